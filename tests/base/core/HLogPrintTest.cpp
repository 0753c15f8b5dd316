/*
 * Checks the log by writing a settings file into a temporary program folder, opening the log,
 * printing, and reading the files back. Settings are read by Open, so each change of them is
 * followed by a new Open before anything is printed. The tests cover level and channel filters,
 * the choice of file, refused names, failed writes and several threads at once. The last test
 * calls the byte formatter directly and needs no log.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "HLogPrint.h"
#include "HTempDir.h"

namespace {

// Goes to channel 0 as level 3 when the log opens, so it is expected only where LOG_LEVEL0 is 3 or
// more; the tests with level 1 or 2 find no banner.
const char kBanner[] = "**************The log output begins.[Ver.3.05][Inner Ver.-] *****************";

class LogPrintTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Back to a closed log for the tests that follow.
        QFile::remove(m_dir.File("INI_LOG.ini"));
        // The log state belongs to the process and outlives the fixture; with the settings file
        // gone, Open finds no default name and switches logging off.
        HLogPrint::Open();
    }

    void Configure(const QString& body)
    {
        // Replaces the whole file, so no key of an earlier call stays. The log does not notice
        // until the next Open.
        QFile f(m_dir.File("INI_LOG.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[LOG_INFO]\r\n" + body).toUtf8());
    }

    QStringList Lines(const QString& name) const
    {
        QFile f(m_dir.File(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Each log line ends with a line feed, so the split leaves an empty last piece, which is
        // dropped to make the size equal the number of lines.
        QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The message part of each line: between the tag and the location.
    QStringList Messages(const QString& name) const
    {
        static const QRegularExpression re(QStringLiteral("^\\S+ \\S+ (\\[..\\]) (.*) \\(File:\\[.*\\] Line:\\[-?\\d+\\]\\)$"));
        QStringList out;
        for (const QString& line : Lines(name)) {
            // A line of another shape is kept with a mark and not skipped, so it shows up in the
            // comparison.
            const auto m = re.match(line);
            out << (m.hasMatch() ? m.captured(1) + ' ' + m.captured(2) : QStringLiteral("<bad line> ") + line);
        }
        return out;
    }

    // Folders are listed too, so an unexpected one is noticed, and sorting by name gives a fixed
    // order to compare.
    QStringList Files() const { return QDir(m_dir.Path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

    void PrintEveryLevel(int channel)
    {
        // Runs past both ends of the levels 1 to 6, so each use also shows that -1, 0 and 7 are
        // not written.
        for (int level = -1; level <= 7; ++level)
            HLogPrint::Print(level, channel, "src/x.cpp", 10, "level %d", level);
    }

    HTempProgramDir m_dir;
};

TEST_F(LogPrintTest, OffWithoutConfigurationOrDefaultName)
{
    // The default name is what turns the log on: no file, no such key and an empty value all leave
    // it off, even when channel 0 has a level and a name of its own.
    const char* bodies[] = {nullptr, "LOG_LEVEL0=6\r\n", "DEF_LOG_NAME=\r\nLOG_LEVEL0=6\r\nLOG_NAME0=x.log\r\n"};
    for (const char* body : bodies) {
        if (body)
            Configure(body);
        EXPECT_FALSE(HLogPrint::Open()) << (body ? body : "no file");
        PrintEveryLevel(0);
        HLogPrint::Write(1, 0, __FILE__, __LINE__, "written?");
        const QStringList expected = body ? QStringList{"INI_LOG.ini"} : QStringList{};
        EXPECT_EQ(Files(), expected) << (body ? body : "no file");
    }
}

TEST_F(LogPrintTest, ChannelLevelFiltersAndBannerComesFirst)
{
    Configure("DEF_LOG_NAME=qd71.log\r\nLOG_LEVEL0=3\r\n");
    ASSERT_TRUE(HLogPrint::Open());
    PrintEveryLevel(0);
    EXPECT_EQ(Messages("qd71.log"), (QStringList{QStringLiteral("[D1] ") + kBanner, "[ER] level 1", "[WR] level 2",
                                                 "[D1] level 3"}));
}

TEST_F(LogPrintTest, ChannelsWithTheirOwnFilesAndLevels)
{
    // Channel 7 has a level but no name, channel 8 has both, and channel 9 has a name but no
    // level. Channel 0 has its own file, so the banner goes there and not to the default file.
    Configure("DEF_LOG_NAME=qd71.log\r\nLOG_LEVEL0=6\r\nLOG_NAME0=other.log\r\n"
              "LOG_LEVEL7=1\r\nLOG_LEVEL8=2\r\nLOG_NAME8=eight.log\r\nLOG_NAME9=nine.log\r\nLOG_LEVEL100=6\r\n");
    ASSERT_TRUE(HLogPrint::Open());
    PrintEveryLevel(0);
    PrintEveryLevel(7);   // level 1 only, to the default file
    PrintEveryLevel(8);   // levels 1-2 to its own file
    PrintEveryLevel(9);   // a name but no level: nothing
    PrintEveryLevel(100); // no such channel
    PrintEveryLevel(-1);
    // Level 1 passes the lowest filter in use, so it is the channel number that must keep these
    // two lines out of the files.
    HLogPrint::Write(1, 100, __FILE__, __LINE__, "channel 100");
    HLogPrint::Write(1, -5, __FILE__, __LINE__, "channel -5");

    EXPECT_EQ(Messages("other.log"),
              (QStringList{QStringLiteral("[D1] ") + kBanner, "[ER] level 1", "[WR] level 2", "[D1] level 3",
                           "[D2] level 4", "[D3] level 5", "[D4] level 6"}));
    EXPECT_EQ(Messages("qd71.log"), (QStringList{"[ER] level 1"}));
    EXPECT_EQ(Messages("eight.log"), (QStringList{"[ER] level 1", "[WR] level 2"}));
    // nine.log is absent because a file is created only when a line is written to it.
    EXPECT_EQ(Files(), (QStringList{"INI_LOG.ini", "eight.log", "other.log", "qd71.log"}));
}

TEST_F(LogPrintTest, LineFormatAndLiteralPercent)
{
    Configure("DEF_LOG_NAME=qd71.log\r\nLOG_LEVEL0=4\r\n");
    ASSERT_TRUE(HLogPrint::Open());
    // Write takes the text as it stands, with its percent signs, while Print treats it as a
    // format. Handing this text to a formatter would read arguments that were not passed.
    HLogPrint::Write(2, 0, "/src/serial/HSerialPort.cpp", 123, "%d %s 100% \"%%\"");
    HLogPrint::Print(4, 0, "a.cpp", -7, "[%s]%03d %d%%", "WM_LOADDATA", 5, 42);
    HLOG(1, "via the macro %c", 'x');

    const QStringList lines = Lines("qd71.log");
    // The banner and the three lines above; level 4 lets both the banner and the [D2] line
    // through.
    ASSERT_EQ(lines.size(), 4);
    const QRegularExpression re(QStringLiteral(
        "^(\\d{4})/(\\d{2})/(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})\\.(\\d{3}) \\[WR\\] %d %s 100% \"%%\" "
        "\\(File:\\[/src/serial/HSerialPort\\.cpp\\] Line:\\[123\\]\\)$"));
    const auto m = re.match(lines[1]);
    ASSERT_TRUE(m.hasMatch()) << lines[1].toStdString();
    EXPECT_GE(m.captured(1).toInt(), 2020);
    EXPECT_LE(m.captured(2).toInt(), 12);
    EXPECT_LE(m.captured(4).toInt(), 23);
    EXPECT_TRUE(lines[2].endsWith(" [D2] [WM_LOADDATA]005 42% (File:[a.cpp] Line:[-7])")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains(" [ER] via the macro x (File:[")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains("HLogPrintTest.cpp] Line:[")) << lines[3].toStdString();
}

TEST_F(LogPrintTest, NamesOutsideTheLogFolderAreRefused)
{
    const QString parent = QDir(m_dir.Path() + "..").absolutePath() + '/';
    // The parent folder may be shared with other runs, so the process id keeps their files from
    // being mistaken for this one's.
    const QString outside = QStringLiteral("qd71_refused_%1.log").arg(QCoreApplication::applicationPid());
    const QString names[] = {"../" + outside, "sub/" + outside, parent + outside, "..\\" + outside, "..", "."};
    // With the folder present, a name below it must be refused for what it is and not because the
    // path is missing.
    QDir(m_dir.Path()).mkdir("sub");
    for (const QString& name : names) {
        // As the default name: no log at all.
        Configure("DEF_LOG_NAME=" + name + "\r\nLOG_LEVEL0=6\r\n");
        EXPECT_FALSE(HLogPrint::Open()) << name.toStdString();
        HLogPrint::Print(1, 0, "f", 1, "lost");

        // As a channel name: that channel writes to the default file.
        Configure("DEF_LOG_NAME=qd71.log\r\nLOG_LEVEL0=1\r\nLOG_NAME0=" + name + "\r\n");
        EXPECT_TRUE(HLogPrint::Open()) << name.toStdString();
        HLogPrint::Print(1, 0, "f", 1, "kept");
        EXPECT_EQ(Messages("qd71.log"), QStringList{"[ER] kept"}) << name.toStdString();
        // The next round expects a single line, so this round's file has to go.
        QFile::remove(m_dir.File("qd71.log"));
    }
    EXPECT_FALSE(QFile::exists(parent + outside));
    EXPECT_TRUE(QDir(m_dir.File("sub")).isEmpty());
    EXPECT_EQ(Files(), (QStringList{"INI_LOG.ini", "sub"}));
}

TEST_F(LogPrintTest, FileIsOpenedPerLineAndAFailedLineIsDropped)
{
    Configure("DEF_LOG_NAME=qd71.log\r\nLOG_LEVEL0=1\r\nLOG_LEVEL1=1\r\nLOG_NAME1=blocked.log\r\n"
              "LOG_LEVEL2=1\r\nLOG_NAME2=\r\n");
    ASSERT_TRUE(HLogPrint::Open());
    HLogPrint::Print(1, 0, "f", 1, "first");
    // On Unix an open file can be removed and still be written to, unseen. Finding "second" in a
    // new file therefore shows that the file was opened again.
    ASSERT_TRUE(QFile::remove(m_dir.File("qd71.log")));  // nothing keeps it open
    HLogPrint::Print(1, 0, "f", 2, "second");
    EXPECT_EQ(Messages("qd71.log"), QStringList{"[ER] second"});

    // A folder where the file should be: the line is lost, the next one tries again.
    ASSERT_TRUE(QDir(m_dir.Path()).mkdir("blocked.log"));
    HLogPrint::Print(1, 1, "f", 3, "lost");
    ASSERT_TRUE(QDir(m_dir.Path()).rmdir("blocked.log"));
    HLogPrint::Print(1, 1, "f", 4, "found");
    EXPECT_EQ(Messages("blocked.log"), QStringList{"[ER] found"});

    // An empty channel name names no file.
    HLogPrint::Print(1, 2, "f", 5, "nowhere");
    // An empty name differs from a missing or refused one: those channels fall back to the default
    // file, while this line is written nowhere.
    EXPECT_EQ(Files(), (QStringList{"INI_LOG.ini", "blocked.log", "qd71.log"}));
    EXPECT_EQ(Messages("qd71.log"), QStringList{"[ER] second"});
}

TEST_F(LogPrintTest, LinesOfThreadsDoNotInterleave)
{
    Configure("DEF_LOG_NAME=qd71.log\r\nLOG_LEVEL0=2\r\n");
    ASSERT_TRUE(HLogPrint::Open());
    // Long lines give threads more chance to cut into each other if a line were not written as a
    // whole.
    const QString payload(300, 'x');
    std::vector<std::thread> threads;
    // The thread number is copied because the loop goes on changing it. The payload can be shared
    // by reference, since all threads are joined before it goes out of scope.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &payload] {
            for (int i = 0; i < 100; ++i)
                HLogPrint::Print(2, 0, "t.cpp", i, "thread %d line %d %s", t, i, payload.toUtf8().constData());
        });
    for (auto& th : threads)
        th.join();
    const QStringList messages = Messages("qd71.log");
    ASSERT_EQ(messages.size(), 400);
    int seen[4] = {};
    static const QRegularExpression re(QStringLiteral("^\\[WR\\] thread (\\d) line (\\d+) x{300}$"));
    for (const QString& msg : messages) {
        const auto m = re.match(msg);
        ASSERT_TRUE(m.hasMatch()) << msg.left(80).toStdString();
        const int t = m.captured(1).toInt();
        // Holds the next line number expected from each thread. Together with the total of 400,
        // this means that none of the 4 * 100 lines was lost or repeated.
        EXPECT_EQ(m.captured(2).toInt(), seen[t]++);  // each thread's lines in its own order
    }
}

TEST(LogFormatBytesTest, PasswordsAreMasked)
{
    const BYTE bytes[] = {0x41, 0x02, 0xAB, 0x0F, 0x00};
    struct Case { int len; int offset; const char* expected; };
    // The offset is the image position of the first byte, and positions 709 to 720 are masked,
    // both ends included. From 708, the first byte is shown and the second hidden; from 720 it is
    // the other way round. A negative offset covers bytes that come before the image.
    const Case cases[] = {
        {3, -2, "41 02 AB"},
        {5, 0, "41 02 AB 0F 00"},
        {2, 708, "41 **"},
        {2, 720, "** 02"},
        {5, 707, "41 02 ** ** **"},
        {5, 721, "41 02 AB 0F 00"},
        {0, 709, ""},
        {-3, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HLogPrint::FormatBytes(bytes, c.len, c.offset), QString::fromLatin1(c.expected)) << c.offset;
    EXPECT_EQ(HLogPrint::FormatBytes(nullptr, 4, 0), QString());

    // A FLASH page 1 reply (command, page, 128 data bytes from image 640, sum) holds both passwords.
    BYTE frame[131] = {0x42, 0x01};
    for (int i = 2; i < 130; ++i)
        frame[i] = static_cast<BYTE>(0x10 + (i % 7));
    // Position 709 lies at frame index 2 + 709 - 640 = 71, so the twelve bytes fill indexes 71 to
    // 82.
    for (int k = 0; k < 12; ++k)
        frame[2 + 709 - 640 + k] = static_cast<BYTE>(0x31 + k);  // "123456789:;<"
    frame[130] = 0x5C;
    // The two leading bytes are not image data, so the start is moved back by 2: frame[0] counts
    // as 638 and frame[2] as 640. The sum at index 130 then counts as 768, outside the masked
    // range.
    const QStringList tokens = HLogPrint::FormatBytes(frame, 131, 640 - 2).split(' ');
    ASSERT_EQ(tokens.size(), 131);
    EXPECT_EQ(tokens.first(), QStringLiteral("42"));
    EXPECT_EQ(tokens.last(), QStringLiteral("5C"));
    for (int i = 0; i < 131; ++i) {
        const int offset = 638 + i;
        const bool secret = offset >= 709 && offset <= 720;
        EXPECT_EQ(tokens[i] == QStringLiteral("**"), secret) << offset;
        if (!secret) {
            EXPECT_EQ(tokens[i], QStringLiteral("%1").arg(frame[i], 2, 16, QLatin1Char('0')).toUpper()) << offset;
        }
    }
}

}  // namespace
