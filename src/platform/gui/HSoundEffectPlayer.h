#pragma once
// The tone-sample player on the desktop's audio output (QSoundEffect).
#include "HSoundService.h"

namespace HPlatform {

class HSoundEffectPlayer : public HSoundPlayer {
public:
    BOOL Play(const QString& strAbsolutePath) override;
    void Stop() override;
};

}  // namespace HPlatform
