/*
 * Connects the core sound and message-box interfaces to their window versions.
 */
#include "HWindowServices.h"

#include "HMessageBoxService.h"
#include "HMessageBoxWindow.h"
#include "HSoundPluginPlayer.h"
#include "HSoundService.h"

namespace HPlatform {

void InstallWindowServices()
{
    // Static because SetSoundPlayer keeps only the pointer.
    static HSoundPluginPlayer player;
    SetSoundPlayer(&player);
    SetMessageBoxPresenter(ShowMessageBoxWindow);
}

}  // namespace HPlatform
