/*
 * Checks a tone sample's header and passes its absolute path to the installed player. A hook, when
 * set, takes the request first, before the file is looked at. Hook and player live in
 * function-local statics.
 */
#include "HSoundService.h"

#include <QFile>
#include <QFileInfo>

namespace HPlatform {
namespace {

SoundHook& Hook()
{
    static SoundHook hook;
    return hook;
}

HSoundPlayer*& Player()
{
    static HSoundPlayer* pPlayer = nullptr;
    return pPlayer;
}

}  // namespace

void SetSoundHook(SoundHook hook) { Hook() = std::move(hook); }
void SetSoundPlayer(HSoundPlayer* pPlayer) { Player() = pPlayer; }

BOOL IsWaveFile(const QString& strPath)
{
    if (!QFileInfo(strPath).isFile())
        return FALSE;
    QFile f(strPath);
    if (!f.open(QIODevice::ReadOnly))
        return FALSE;
    const QByteArray head = f.read(12);
    // Bytes 4 to 7, the RIFF chunk size, are not compared; a file under 12 bytes fails.
    return (head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") ? TRUE : FALSE;
}

BOOL PlayWaveAsync(const QString& strPath)
{
    if (Hook())
        return Hook()(strPath);
    if (!IsWaveFile(strPath) || !Player())
        return FALSE;
    return Player()->Play(QFileInfo(strPath).absoluteFilePath());
}

void StopWave()
{
    if (Player())
        Player()->Stop();
}

}  // namespace HPlatform
