#pragma once
// Tone samples. One sample plays at a time, asynchronously: starting a new one replaces the
// one playing, and the call returns at once. The player itself needs the audio libraries:
// the program's window part installs it at start-up (InstallWindowServices); without one,
// nothing plays.
#include <QString>
#include <functional>
#include "HTypes.h"

namespace HPlatform {

// Replaces the player with a function (tests); an empty function restores the real player.
using SoundHook = std::function<BOOL(const QString& path)>;
void SetSoundHook(SoundHook hook);

// What plays the samples: Play gets the absolute path of a file that begins like a wave file.
class HSoundPlayer {
public:
    virtual ~HSoundPlayer() = default;
    virtual BOOL Play(const QString& strAbsolutePath) = 0;
    virtual void Stop() = 0;
};
// The player installed once by the window part (not owned); null removes it.
void SetSoundPlayer(HSoundPlayer* pPlayer);

// Starts playing a RIFF/WAVE file. FALSE when playing could not start: no such file, a folder,
// not a wave file, no audio output, or no player installed. Never a default sound.
BOOL PlayWaveAsync(const QString& strPath);

// Stops the sample playing, if any.
void StopWave();

// TRUE when the file begins like a RIFF/WAVE file.
BOOL IsWaveFile(const QString& strPath);

}  // namespace HPlatform
