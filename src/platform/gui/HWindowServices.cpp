#include "HWindowServices.h"

#include <QWidget>

#include "HMessageBoxService.h"
#include "HMessageBoxWindow.h"
#include "HSoundPluginPlayer.h"
#include "HSoundService.h"

namespace HPlatform {

void InstallWindowServices()
{
    static HSoundPluginPlayer player;
    SetSoundPlayer(&player);
    SetMessageBoxPresenter(ShowMessageBoxWindow);
}

void SetWindowCaption(QWidget* pWindow, const QString& strCaption)
{
    if (!pWindow)
        return;
    qsizetype n = strCaption.size();
    while (n > 0 && strCaption[n - 1] == QLatin1Char(' '))
        --n;
    pWindow->setWindowTitle(strCaption.left(n));
}

}  // namespace HPlatform
