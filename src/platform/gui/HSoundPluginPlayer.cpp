#include "HSoundPluginPlayer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace HPlatform {

HSoundPlayer* HSoundPluginPlayer::Loaded(bool bLoad)
{
    if (m_pPlayer != nullptr || m_bTried || !bLoad)
        return m_pPlayer;
    m_bTried = true;
    // Beside the program file itself (not a test's stand-in program folder). The plugin stays
    // loaded for the rest of the run.
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libqd71_sound"));
    using Factory = HSoundPlayer* (*)();
    if (auto factory = reinterpret_cast<Factory>(library.resolve("qd71_sound_player")))
        m_pPlayer = factory();
    else
        std::fprintf(stderr, "no sound: %s\n", qPrintable(library.errorString()));
    return m_pPlayer;
}

BOOL HSoundPluginPlayer::Play(const QString& strAbsolutePath)
{
    HSoundPlayer* pPlayer = Loaded(true);
    return pPlayer != nullptr ? pPlayer->Play(strAbsolutePath) : FALSE;
}

void HSoundPluginPlayer::Stop()
{
    if (HSoundPlayer* pPlayer = Loaded(false))
        pPlayer->Stop();
}

}  // namespace HPlatform
