#include "HWindowServices.h"

#include "HMessageBoxService.h"
#include "HMessageBoxWindow.h"
#include "HSoundEffectPlayer.h"
#include "HSoundService.h"

namespace HPlatform {

void InstallWindowServices()
{
    static HSoundEffectPlayer player;
    SetSoundPlayer(&player);
    SetMessageBoxPresenter(ShowMessageBoxWindow);
}

}  // namespace HPlatform
