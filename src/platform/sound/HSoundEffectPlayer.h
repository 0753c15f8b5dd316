#pragma once
// The tone-sample player on the desktop's audio output (QSoundEffect), built as the sound
// plugin; qd71_sound_player() is what the window part looks up in it.
#include "HSoundService.h"

namespace HPlatform {

class HSoundEffectPlayer : public HSoundPlayer {
public:
    BOOL Play(const QString& strAbsolutePath) override;
    void Stop() override;
};

}  // namespace HPlatform

extern "C" HPlatform::HSoundPlayer* qd71_sound_player();
