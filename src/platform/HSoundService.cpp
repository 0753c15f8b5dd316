/*
 * Plays wave files through one shared QSoundEffect, created on the first play that passes the file
 * and output checks. An installed hook takes over PlayWaveAsync before those checks, but StopWave
 * still acts on the real effect.
 */
#include "HSoundService.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace HPlatform {
namespace {

SoundHook& Hook()
{
    static SoundHook hook;
    return hook;
}

// One effect for the whole run, owned by the application so it goes with it.
QSoundEffect* Effect(bool bCreate)
{
    // QPointer turns null when the application deletes the effect, so a later call cannot reach a
    // dead object.
    static QPointer<QSoundEffect> effect;
    if (!effect && bCreate && QCoreApplication::instance())
        effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

}  // namespace

void SetSoundHook(SoundHook hook) { Hook() = std::move(hook); }

BOOL IsWaveFile(const QString& strPath)
{
    if (!QFileInfo(strPath).isFile())
        return FALSE;
    QFile f(strPath);
    if (!f.open(QIODevice::ReadOnly))
        return FALSE;
    // The header is "RIFF", four size bytes, then "WAVE" at offset 8; a shorter file fails the
    // size test.
    const QByteArray head = f.read(12);
    return (head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") ? TRUE : FALSE;
}

BOOL PlayWaveAsync(const QString& strPath)
{
    if (Hook())
        return Hook()(strPath);
    if (!IsWaveFile(strPath))
        return FALSE;
    if (QMediaDevices::audioOutputs().isEmpty())
        return FALSE;
    QSoundEffect* effect = Effect(true);
    if (!effect)
        return FALSE;
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(QFileInfo(strPath).absoluteFilePath()));
    effect->play();  // plays as soon as the sample has loaded
    return TRUE;
}

void StopWave()
{
    // Passing false avoids creating an effect just to stop it.
    if (QSoundEffect* effect = Effect(false))
        effect->stop();
}

}  // namespace HPlatform
