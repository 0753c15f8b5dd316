#pragma once
// Tone samples. One sample plays at a time, asynchronously: starting a new one replaces the
// one playing, and the call returns at once.
#include <QString>
#include <functional>
#include "HTypes.h"

namespace HPlatform {

// Replaces the player with a function (tests); an empty function restores the real player.
using SoundHook = std::function<BOOL(const QString& path)>;
void SetSoundHook(SoundHook hook);

// Starts playing a RIFF/WAVE file. FALSE when playing could not start: no such file, a folder,
// not a wave file, no audio output, or no application object to play in. Never a default sound.
BOOL PlayWaveAsync(const QString& strPath);

// Stops the sample playing, if any.
void StopWave();

// TRUE when the file begins like a RIFF/WAVE file.
BOOL IsWaveFile(const QString& strPath);

}  // namespace HPlatform
