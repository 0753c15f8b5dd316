/*
 * Pins down the results of the rounding, file check, text formatting and message box helpers,
 * mostly through tables of inputs and expected values run in a loop. The file tests build real
 * files, a folder and a named pipe in a temporary directory owned by their fixture, then compare
 * the numeric result codes. The message box test queues answers first, opens the boxes, and
 * afterwards reads back what was recorded, so its order of calls matters.
 */
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

#include "HCommonFunc.h"
#include "HStringTable.h"
#include "HTestFifo.h"
#include "HTestMessages.h"

namespace {

TEST(CommonFuncTest, RoundOffRoundsHalvesAwayFromZero)
{
    struct Case { double x; double expected; };
    // 1e10 + 0.5 is exact in a double, so the large cases test the rounding itself and not a loss
    // of precision in the literal.
    const Case cases[] = {
        {2.5, 3.0},   {-2.5, -3.0}, {2.4999, 2.0}, {-2.4999, -2.0}, {-0.5, -1.0}, {0.49, 0.0},
        {7.0, 7.0},   {-7.0, -7.0}, {0.0, 0.0},    {12.5000001, 13.0}, {-12.51, -13.0},
        // beyond the int range: no overflow, still rounded
        {1e10 + 0.5, 1e10 + 1.0}, {-3e9 - 0.5, -3e9 - 1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundOff(c.x), c.expected) << c.x;
}

TEST(CommonFuncTest, RoundUpGivesTheNextMultiple)
{
    struct Case { int a; int b; int expected; };
    // 13 / 4 leaves a remainder, so the quotient 3 becomes 4 and the result 16. For -13 the
    // quotient truncates to -3, one step up gives -2, hence -8 and not -12. INT_MIN / -1 has no
    // int result.
    const Case cases[] = {
        {13, 4, 16}, {12, 4, 12}, {0, 4, 0}, {1, 4, 4}, {129, 64, 192}, {128, 64, 128},
        {-13, 4, -8},            // truncating division, then one step up
        {5, 0, 5},               // no multiple of 0: the value stays
        {INT_MIN, -1, INT_MIN},  // must not trap
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundUp(c.a, c.b), c.expected) << c.a << " " << c.b;
}

class CheckFileTest : public ::testing::Test {
protected:
    // Returns a value, so it can use EXPECT but not ASSERT, which needs a void function. The file
    // is flushed and closed when f goes out of scope, so the size on disk is final once the path
    // is returned.
    QString Make(const QString& name, int size)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, '\x5A'));
        return path;
    }
    // Each test gets its own fixture and so a fresh directory, removed with its contents
    // afterwards.
    QTemporaryDir m_dir;
};

TEST_F(CheckFileTest, SizeAndPresence)
{
    const QString full = Make("full.Q71", 12703);
    const QString shorter = Make("short.Q71", 12702);
    const QString longer = Make("long.Q71", 12704);
    const QString empty = Make("empty.Q71", 0);
    const QString one = Make("one.bin", 1);
    QDir(m_dir.path()).mkdir("folder.Q71");
    const QString folder = m_dir.path() + "/folder.Q71";

    struct Case { QString path; int size; int expected; };
    // Result 0 is a match, 1 a path that is no readable file, 2 an empty file and 3 a wrong size.
    // The size is compared before emptiness: the empty file gives 3 against 12703 but 2 against 0.
    // A folder stays 1 even for 4096, a size directories often report on Linux.
    const Case cases[] = {
        {full, 12703, 0},  {shorter, 12703, 3}, {longer, 12703, 3}, {empty, 12703, 3},
        {empty, 0, 2},     {one, 1, 0},         {m_dir.path() + "/missing.Q71", 12703, 1},
        {QString(), 12703, 1}, {folder, 12703, 1}, {folder, 4096, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckFile(c.path, c.size), c.expected) << c.path.toStdString() << " " << c.size;

    EXPECT_EQ(CheckFileReadable(full), 0);
    EXPECT_EQ(CheckFileReadable(one), 0);
    EXPECT_EQ(CheckFileReadable(empty), 2);
    EXPECT_EQ(CheckFileReadable(m_dir.path() + "/missing.Q71"), 1);
    EXPECT_EQ(CheckFileReadable(QString()), 1);
    EXPECT_EQ(CheckFileReadable(folder), 1);

    // A named pipe is no file to read: it is looked at, never opened (that would wait).
    const QString pipePath = m_dir.path() + "/pipe.Q71";
    HTestFifo pipe(pipePath);
    ASSERT_TRUE(pipe.Made());
    // A pipe reports size 0, so 12703 fails on the size, while 0 gets past that comparison and is
    // turned down for not being a regular file.
    EXPECT_EQ(CheckFile(pipePath, 12703), 3);
    EXPECT_EQ(CheckFile(pipePath, 0), 1);
    EXPECT_EQ(CheckFileReadable(pipePath), 1);
    // Must follow the checks above, since it tells whether any of them opened the pipe.
    EXPECT_FALSE(pipe.Stop()) << "the pipe was opened";
}

TEST_F(CheckFileTest, UnreadableFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop reads for root";
    const QString locked = Make("locked.Q71", 12703);
    const QString lockedShort = Make("locked_short.Q71", 12702);
    // Permissions are cleared only after Make has written the contents.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    ASSERT_TRUE(QFile::setPermissions(lockedShort, QFileDevice::Permissions()));
    EXPECT_EQ(CheckFile(locked, 12703), 1);
    EXPECT_EQ(CheckFileReadable(locked), 1);
    EXPECT_EQ(CheckFile(lockedShort, 12703), 3);  // the size is looked at before any open
}

TEST(FormatStringTest, InsertsAreSubstitutedOnce)
{
    struct Case { const char* text; const char* s1; const char* s2; const char* expected; };
    const Case cases[] = {
        {"File %1 and %1", "a", "b", "File a and a"},
        {"%2 before %1", "one", "two", "two before one"},
        {"%1", "has %2 in it", "X", "has %2 in it"},  // an insert is not scanned again
        {"%1%2", "%1", "%2", "%1%2"},
        {"100% sure %1", "ok", "", "100% sure ok"},
        {"end %", "a", "b", "end %"},
        {"%3 stays", "a", "b", "%3 stays"},
        {"null %1|", nullptr, nullptr, "null |"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatString2(c.text, c.s1, c.s2), QString::fromUtf8(c.expected)) << c.text;

    // With a single insert, %2 is ordinary text and stays.
    EXPECT_EQ(FormatString1("%1 and %2", "x"), QStringLiteral("x and %2"));
    EXPECT_EQ(FormatString1("%1", "%1%1"), QStringLiteral("%1%1"));
}

TEST(MessageBoxTest, TextStyleHelpAndAnswer)
{
    ASSERT_TRUE(HasStringId(61466));
    ASSERT_TRUE(HasStringId(120));
    HTestMessages messages;
    // Answers are used up in order; the fourth box below finds none left and gets IDOK.
    messages.Answer(IDYES);
    messages.Answer(IDCANCEL);
    messages.Answer(IDOK);

    EXPECT_EQ(MessageBoxById(120, MB_YESNO, MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBoxFormat1(61466, MB_OKCANCEL | MB_DEFBUTTON2, MB_ICONEXCLAMATION, "/opt/qd71/x.Q71"), IDCANCEL);
    // The insert "%2" must appear literally and not be replaced by "second".
    EXPECT_EQ(MessageBoxFormat2(61466, MB_OK, MB_ICONSTOP, "%2", "second"), IDOK);
    EXPECT_EQ(MessageBoxFormat1(61466, MB_OK, MB_ICONINFORMATION, QString()), IDOK);  // unscripted: safe answer

    // Stops the test here on a wrong count, as boxes[3] would otherwise be read out of range.
    ASSERT_EQ(messages.Count(), 4);
    const auto& boxes = messages.Boxes();
    EXPECT_EQ(boxes[0].text, QStringLiteral("3.05"));
    EXPECT_EQ(boxes[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(boxes[0].helpId, 120u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("File not found\nFile path : \n/opt/qd71/x.Q71"));
    EXPECT_EQ(boxes[1].style, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[1].helpId, 0u);
    EXPECT_EQ(boxes[2].text, QStringLiteral("File not found\nFile path : \n%2"));
    EXPECT_EQ(boxes[2].style, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(boxes[3].text, QStringLiteral("File not found\nFile path : \n"));
}

}  // namespace
