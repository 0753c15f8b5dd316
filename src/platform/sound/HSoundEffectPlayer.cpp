#include "HSoundEffectPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace HPlatform {
namespace {

// One effect for the whole run, owned by the application so it goes with it.
QSoundEffect* Effect(bool bCreate)
{
    static QPointer<QSoundEffect> effect;
    if (!effect && bCreate && QCoreApplication::instance())
        effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

}  // namespace

BOOL HSoundEffectPlayer::Play(const QString& strAbsolutePath)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return FALSE;
    QSoundEffect* effect = Effect(true);
    if (!effect)
        return FALSE;
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(strAbsolutePath));
    effect->play();  // plays as soon as the sample has loaded
    return TRUE;
}

void HSoundEffectPlayer::Stop()
{
    if (QSoundEffect* effect = Effect(false))
        effect->stop();
}

}  // namespace HPlatform

extern "C" __attribute__((visibility("default"))) HPlatform::HSoundPlayer* qd71_sound_player()
{
    static HPlatform::HSoundEffectPlayer player;
    return &player;
}
