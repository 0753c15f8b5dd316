/*
 * Registers the window versions of the core's services and runs a limited event pass that keeps
 * windows drawn. The pass is installed as the wait hook, and DrawWindowNow repeats it until a
 * window is exposed. A shared flag makes a nested pass return at once.
 */
#include "HWindowServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <thread>

#include "HMessageBoxService.h"
#include "HMessageBoxWindow.h"
#include "HSoundPluginPlayer.h"
#include "HSoundService.h"
#include "HTiming.h"

namespace HPlatform {

namespace {

constexpr int kExposeWaitMs = 2000;  // a window manager maps a new window well within this
constexpr int kExposePollMs = 5;

// Holds back the timers while the window system's events are let through; a timer whose
// event is held back simply fires at its next turn.
class HTimerHold : public QObject {
protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Timer)
            return true;
        return QObject::eventFilter(pObject, pEvent);
    }
};

bool g_bPumping = false;

}  // namespace

void InstallWindowServices()
{
    // Static because the service is given its address, which must stay valid after this call.
    static HSoundPluginPlayer player;
    SetSoundPlayer(&player);
    SetMessageBoxPresenter(ShowMessageBoxWindow);
    HTiming::SetWaitHook(PumpWindowSystem);
}

void PumpWindowSystem()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp == nullptr || g_bPumping || QThread::currentThread() != pApp->thread())
        return;
    g_bPumping = true;
    HTimerHold hold;
    pApp->installEventFilter(&hold);
    // Socket notifiers wait as well, so their slots cannot run inside the caller's work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    pApp->removeEventFilter(&hold);
    g_bPumping = false;
}

void DrawWindowNow(QWidget* pWindow)
{
    if (pWindow == nullptr || !pWindow->isVisible())
        return;
    QWidget* pTop = pWindow->window();
    QElapsedTimer waited;
    waited.start();
    // Pumps before testing, so even an exposed window gets one pass; with 5 ms sleeps the 2000 ms
    // limit allows about 400.
    for (;;) {
        PumpWindowSystem();
        const QWindow* pHandle = pTop->windowHandle();
        if (pHandle == nullptr || pHandle->isExposed() || waited.elapsed() >= kExposeWaitMs)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kExposePollMs));
    }
    // repaint() draws at once instead of queuing a paint event; the last pass then handles what
    // the window system still has waiting.
    pTop->repaint();
    PumpWindowSystem();
}

void SetWindowCaption(QWidget* pWindow, const QString& strCaption)
{
    if (!pWindow)
        return;
    // Two letters and three blanks go from 5 to 2; a caption of blanks alone ends at 0, an empty
    // title.
    qsizetype n = strCaption.size();
    while (n > 0 && strCaption[n - 1] == QLatin1Char(' '))
        --n;
    pWindow->setWindowTitle(strCaption.left(n));
}

}  // namespace HPlatform
