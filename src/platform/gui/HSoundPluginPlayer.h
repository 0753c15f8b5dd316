#pragma once
// The tone-sample player the program installs: it loads the sound plugin beside the program
// when the first sample plays and hands every sample to the player in it. Without the plugin,
// or where it cannot be loaded, nothing plays.
#include "HSoundService.h"

namespace HPlatform {

class HSoundPluginPlayer : public HSoundPlayer {
public:
    BOOL Play(const QString& strAbsolutePath) override;
    void Stop() override;

private:
    HSoundPlayer* Loaded(bool bLoad);

    HSoundPlayer* m_pPlayer = nullptr;
    bool m_bTried = false;
};

}  // namespace HPlatform
