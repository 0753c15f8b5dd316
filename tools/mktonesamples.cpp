// Build-time generator of the call beep samples: one short wave file per beep tone that has a
// sample, named after the tone's text, in the given folder.
//
//   mktonesamples --dir <folder>
//
// Each tone is a pair of short sine bursts at a pitch of its own, so that the seven samples
// are told apart by ear.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "HBeepTones.h"

namespace {

constexpr int kRate = 22050;
constexpr double kBurstSeconds = 0.09;
constexpr double kGapSeconds = 0.05;
constexpr double kFadeSeconds = 0.005;
constexpr double kAmplitude = 0.45 * 32767.0;

void Put16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v)
{
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Mono 16-bit PCM: burst, gap, burst a fifth higher.
QByteArray Beep(double dHz)
{
    QByteArray samples;
    const auto burst = [&samples](double f) {
        const int n = static_cast<int>(kBurstSeconds * kRate);
        const int nFade = static_cast<int>(kFadeSeconds * kRate);
        for (int i = 0; i < n; ++i) {
            const double dEnvelope = std::min({1.0, static_cast<double>(i) / nFade, static_cast<double>(n - 1 - i) / nFade});
            const double x = kAmplitude * dEnvelope * std::sin(2.0 * M_PI * f * i / kRate);
            Put16(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x))));
        }
    };
    burst(dHz);
    for (int i = 0; i < static_cast<int>(kGapSeconds * kRate); ++i)
        Put16(samples, 0);
    burst(dHz * 1.5);

    QByteArray wave("RIFF");
    Put32(wave, static_cast<std::uint32_t>(36 + samples.size()));
    wave.append("WAVEfmt ");
    Put32(wave, 16);
    Put16(wave, 1);                 // PCM
    Put16(wave, 1);                 // mono
    Put32(wave, kRate);
    Put32(wave, kRate * 2);         // bytes per second
    Put16(wave, 2);                 // block size
    Put16(wave, 16);                // bits per sample
    wave.append("data");
    Put32(wave, static_cast<std::uint32_t>(samples.size()));
    wave.append(samples);
    return wave;
}

int Fail(const QString& strWhy)
{
    std::fprintf(stderr, "mktonesamples: %s\n", qPrintable(strWhy));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int nDir = static_cast<int>(args.indexOf(QStringLiteral("--dir")));
    if (nDir < 0 || nDir + 1 >= args.size())
        return Fail(QStringLiteral("usage: mktonesamples --dir <folder>"));
    const QString strDir = args[nDir + 1];
    if (!QDir().mkpath(strDir))
        return Fail(QStringLiteral("cannot make ") + strDir);
    for (int v = 0; v < HBeepTones::COUNT; ++v) {
        if (!HBeepTones::HasSample(v))
            continue;
        // A whole tone apart from 660 Hz up.
        const QByteArray wave = Beep(660.0 * std::pow(2.0, v / 6.0));
        QSaveFile file(QDir(strDir).filePath(HBeepTones::TEXTS.Text(v) + QStringLiteral(".wav")));
        if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size() || !file.commit())
            return Fail(QStringLiteral("cannot write ") + file.fileName());
    }
    return 0;
}
