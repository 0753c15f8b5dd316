/*
 * Checks which files count as playable wave sounds, what a play request reports, and that a hook
 * can take the player's place. The fixture writes small files into a temporary directory that
 * lasts for one test and asks for a stop before that directory goes. The last test goes round the
 * service: it loads the player library itself and calls the exported function directly.
 */
#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibrary>

#include "HSoundService.h"

namespace {

// A short mono 8-bit wave file.
QByteArray Wave()
{
    // In unsigned 8-bit samples 0x80 is the middle level, so this is silence; 800 samples at 8000
    // a second last 0.1 s.
    const QByteArray samples(800, '\x80');
    QByteArray data;
    const auto u32 = [&data](quint32 v) { for (int i = 0; i < 4; ++i) data += char((v >> (8 * i)) & 0xFF); };
    const auto u16 = [&data](quint16 v) { data += char(v & 0xFF); data += char(v >> 8); };
    data += "RIFF";
    // The size leaves out the first 8 bytes of the file: 836 here, written low byte first as 44 03
    // 00 00.
    u32(36 + samples.size());
    data += "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
    data += "data";
    u32(samples.size());
    data += samples;
    return data;
}

class SoundServiceTest : public ::testing::Test {
protected:
    QString Make(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.path() + '/' + name;
        // f closes when it goes out of scope, so the content is written out before a test uses the
        // path.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    void TearDown() override { HPlatform::StopWave(); }
    QTemporaryDir m_dir;
};

TEST_F(SoundServiceTest, OnlyWaveFilesArePlayed)
{
    QDir(m_dir.path()).mkdir("folder.wav");
    struct Case { QString path; BOOL wave; };
    // The AVI case gives its length of 16 because the text holds zero bytes and would otherwise
    // end before the AVI tag.
    const Case cases[] = {
        {Make("A.wav", Wave()), TRUE},
        {Make("text.wav", "just some text, no header"), FALSE},
        {Make("avi.wav", QByteArray("RIFF\x10\0\0\0AVI LIST", 16)), FALSE},
        {Make("short.wav", "RIFF"), FALSE},
        {Make("empty.wav", ""), FALSE},
        {m_dir.path() + "/folder.wav", FALSE},
        {m_dir.path() + "/missing.wav", FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HPlatform::IsWaveFile(c.path), c.wave) << c.path.toStdString();
        if (!c.wave) {
            EXPECT_FALSE(HPlatform::PlayWaveAsync(c.path)) << c.path.toStdString();
        }
    }
}

TEST_F(SoundServiceTest, AWaveStartsWhereThereIsAnOutput)
{
    const QString first = Make("A.wav", Wave());
    const QString second = Make("B.wav", Wave());
    const BOOL expected = QMediaDevices::audioOutputs().isEmpty() ? FALSE : TRUE;
    EXPECT_EQ(HPlatform::PlayWaveAsync(first), expected);
    EXPECT_EQ(HPlatform::PlayWaveAsync(second), expected);  // replaces the first, returns at once
}

TEST_F(SoundServiceTest, HookStandsInForThePlayer)
{
    QString seen;
    HPlatform::SetSoundHook([&seen](const QString& path) {
        seen = path;
        return TRUE;
    });
    EXPECT_TRUE(HPlatform::PlayWaveAsync("/any/path.wav"));
    EXPECT_EQ(seen, QStringLiteral("/any/path.wav"));
    // The hook refers to the local variable seen, so it has to go before the test returns. Without
    // it the missing file is refused.
    HPlatform::SetSoundHook({});
    EXPECT_FALSE(HPlatform::PlayWaveAsync("/any/path.wav"));
}

// The player lives in a plugin beside the program, loaded when the first sample plays: it must
// be there and give its player, or no sample would ever play.
TEST(SoundPlugin, LiesBesideTheProgramAndGivesItsPlayer)
{
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libqd71_sound"));
    using Factory = HPlatform::HSoundPlayer* (*)();
    // resolve() loads the library on demand and gives null when either the library or the symbol
    // is not found; errorString() then tells why.
    const auto factory = reinterpret_cast<Factory>(library.resolve("qd71_sound_player"));
    ASSERT_NE(factory, nullptr) << library.errorString().toStdString();
    HPlatform::HSoundPlayer* pPlayer = factory();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(factory(), pPlayer);   // one player for the run
    pPlayer->Stop();                 // nothing playing: nothing happens
}

}  // namespace
