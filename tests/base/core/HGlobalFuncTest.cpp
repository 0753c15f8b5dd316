/*
 * Checks the program-wide start values and the helpers that depend on them, then menu text,
 * number, tone sample and grid width functions. Tests that change shared state put it back: a
 * guard object for the firmware values, and fixture set-up and tear-down for the sound hook and
 * the profile name. Sound and grid are replaced by recorders, so the tests can compare what was
 * asked for and in which order. Files and settings go to a temporary program folder.
 */
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include "HCommonFunc.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HProfile.h"
#include "HSoundService.h"
#include "HStringTable.h"
#include "HTempDir.h"
#include "HTestMessages.h"

namespace {

// Keeps the program-wide values a test changes.
class GlobalsGuard {
public:
    GlobalsGuard()
        : m_nVersion(g_nFirmwareVersion), m_nMarket(g_nMarketType), m_nType(g_nFirmwareType), m_nHidden(g_nHiddenMode)
    {
    }
    // Runs on every way out of a test, including the early return of a failed ASSERT, so changed
    // values do not reach the next test.
    ~GlobalsGuard()
    {
        g_nFirmwareVersion = m_nVersion;
        g_nMarketType = m_nMarket;
        g_nFirmwareType = m_nType;
        g_nHiddenMode = m_nHidden;
    }

private:
    int m_nVersion, m_nMarket, m_nType, m_nHidden;
};

TEST(GlobalsTest, StartValues)
{
    // These are shared by the whole process, so this test relies on the others restoring what they
    // change.
    EXPECT_EQ(g_strUntitled, QStringLiteral("<none>"));
    EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
    EXPECT_EQ(g_nBaudRate, 9600);
    EXPECT_EQ(g_nComPort, 1);
    EXPECT_EQ(g_nHiddenMode, 0);
    EXPECT_EQ(g_pComPortList, nullptr);
    EXPECT_EQ(std::size(g_aItemVisible), 19u);
    for (int v : g_aItemVisible)
        EXPECT_EQ(v, 1);
    EXPECT_EQ(std::size(g_aGroupVoteFlag), 8u);
    EXPECT_EQ(std::size(g_aGroupVoteMode), 9u);
}

TEST(PredicateTest, ExtendedFirmware)
{
    GlobalsGuard guard;
    struct Case { int market; int version; int type; BOOL expected; };
    // Market 7 counts as extended from version 146 and market 8 from 147, while 6 and 9 do not
    // reach it even at 999. Type 10 is enough by itself, as {1, 100, 10} shows; its neighbours 9
    // and 11 leave the decision to market and version.
    const Case cases[] = {
        {7, 145, 0, FALSE}, {7, 146, 0, TRUE}, {7, 300, 0, TRUE},
        {8, 146, 0, FALSE}, {8, 147, 0, TRUE},
        {6, 999, 0, FALSE}, {9, 999, 0, FALSE},
        {1, 100, 10, TRUE}, {7, 100, 10, TRUE}, {7, 146, 9, TRUE}, {8, 146, 11, FALSE},
    };
    for (const Case& c : cases) {
        g_nMarketType = c.market;
        g_nFirmwareVersion = c.version;
        g_nFirmwareType = c.type;
        EXPECT_EQ(IsExtendedFirmware(), c.expected) << c.market << " " << c.version << " " << c.type;
    }
}

TEST(PredicateTest, AusCbRegionAndActiveAndMode)
{
    // The last argument has to be 10 and the first may be 0 or 2 but not 1. The two in the middle
    // make no difference between the first two calls.
    EXPECT_TRUE(IsAusCbRegion(0, 0, 0, 10));
    EXPECT_TRUE(IsAusCbRegion(2, 146, 7, 10));
    EXPECT_FALSE(IsAusCbRegion(1, 146, 7, 10));
    EXPECT_FALSE(IsAusCbRegion(0, 146, 7, 9));

    GlobalsGuard guard;
    struct Case { int type; int hidden; int flag; BOOL active; };
    // With type 10 the result is false only when the hidden mode and the flag are both set; a flag
    // of 5 counts like 1. With type 9 it is false in both rows.
    const Case cases[] = {
        {10, 0, 0, TRUE}, {10, 0, 1, TRUE}, {10, 1, 0, TRUE}, {10, 1, 1, FALSE}, {10, 1, 5, FALSE},
        {9, 0, 0, FALSE}, {9, 1, 1, FALSE},
    };
    for (const Case& c : cases) {
        g_nFirmwareType = c.type;
        g_nHiddenMode = c.hidden;
        EXPECT_EQ(IsAusCbActive(c.flag), c.active) << c.type << " " << c.hidden << " " << c.flag;
        EXPECT_EQ(IsNormalMode(), c.hidden == 0 ? TRUE : FALSE);
    }
}

TEST(HelperTest, RemoveMnemonic)
{
    struct Case { const char* text; const char* expected; };
    // One bracketed marker is chosen and all its copies are removed, so "Scan(&S)(&S)" loses both.
    // Once such a marker is found, other ampersands stay, as in "A&B(&C)". Without one, every
    // ampersand is dropped, which turns "a&&b&" into "ab".
    const Case cases[] = {
        {"Scan(&S)", "Scan"},
        {"Scan(&S)(&S)", "Scan"},
        {"&File", "File"},
        {"A&B(&C)", "A&B"},
        {"(&s)(&S)", "(&s)"},          // an upper-case marker is looked for first
        {"x(&b)(&a)", "x(&b)"},        // then the lower-case markers from 'a'
        {"X(&a)Y(&B)", "X(&a)Y"},
        {"Ch(&1) &Tone", "Ch &Tone"},  // digits count as markers
        {"a&&b&", "ab"},
        {"Tone(&_)", "Tone(_)"},       // '_' lies between the two ranges: not a marker
        {"(&a)(&_)", "(&_)"},
        {"No mnemonic", "No mnemonic"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveMnemonic(c.text), QString::fromUtf8(c.expected)) << c.text;
}

TEST(HelperTest, RoundValueToSignMagnitudeClampByte)
{
    struct Round { double x; int scale; double expected; };
    // The scale is not simply a number of decimals: 1.26 at scale 2 gives 1.25, while 2.34 at
    // scale 1 gives 2.3. Negative values also differ from RoundOff, since -2.7 becomes -2.0 here.
    const Round rounds[] = {
        {1.25, 0, 1.0}, {1.5, 0, 2.0}, {1.26, 2, 1.25}, {-2.7, 0, -2.0}, {2.35, 1, 2.4}, {2.34, 1, 2.3},
        {67.0, 1, 67.0}, {0.0, 5, 0.0}, {123.44, 1, 123.4}, {3.9999, 0, 4.0},
    };
    // Allows a few units in the last place, because values such as 2.4 have no exact binary form.
    for (const Round& r : rounds)
        EXPECT_DOUBLE_EQ(RoundValue(r.x, r.scale), r.expected) << r.x << " " << r.scale;

    struct Sign { int v; BYTE expected; };
    // Bit 7 holds the sign and the lower bits the size, so -5 is 0x80 | 0x05 = 0x85. Larger values
    // are not clamped: 300 is 0x12C and keeps only its low byte, 0x2C.
    const Sign signs[] = {{-5, 0x85}, {5, 0x05}, {0, 0x00}, {-1, 0x81}, {-127, 0xFF}, {127, 0x7F}, {300, 0x2C}};
    for (const Sign& s : signs)
        EXPECT_EQ(ToSignMagnitude(s.v), s.expected) << s.v;

    struct Clamp { int v; BYTE low; BYTE high; BYTE expected; };
    // The limits have to be applied to the int before it is narrowed. As a byte, 256 would be 0
    // and -1 would be 255, the opposite ends of the range from those expected here.
    const Clamp clamps[] = {
        {300, 10, 200, 200}, {5, 10, 200, 10}, {100, 10, 200, 100}, {-1, 0, 255, 0}, {256, 0, 255, 255},
        {200, 10, 200, 200}, {10, 10, 200, 10}, {-200, 0x80, 0xF0, 0x80},
    };
    for (const Clamp& c : clamps)
        EXPECT_EQ(ClampByte(c.v, c.low, c.high), c.expected) << c.v;
}

// Tone samples: the player is replaced by a recorder.
class ToneSampleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook is process-wide and holds a pointer to this fixture, so TearDown has to clear
        // it before the fixture is destroyed. It reads m_bPlayerWorks at each call, which lets a
        // test change the outcome later.
        HPlatform::SetSoundHook([this](const QString& path) {
            m_played << path;
            return m_bPlayerWorks;
        });
        QDir(m_dir.Path()).mkdir("Tone_sample");
        QFile f(m_dir.File("Tone_sample/A.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the text contains zero bytes; without it the write would
        // stop after "RIFF".
        f.write("RIFF\0\0\0\0WAVE", 12);
        QDir(m_dir.Path()).mkpath("Tone_sample/D.wav");  // a folder of that name
    }
    void TearDown() override { HPlatform::SetSoundHook({}); }

    HTempProgramDir m_dir;
    QStringList m_played;
    BOOL m_bPlayerWorks = TRUE;
};

TEST_F(ToneSampleTest, PlaysTheSampleBesideTheProgram)
{
    // Confirms that the temporary folder has taken the place of the program folder, where the
    // samples are looked for.
    EXPECT_EQ(GetModuleDirectory(), m_dir.Path());
    HTestMessages messages;
    EXPECT_TRUE(PlayToneSample("A"));
    EXPECT_EQ(m_played, QStringList{m_dir.File("Tone_sample/A.wav")});
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(ToneSampleTest, NoToneEntryPlaysAndShowsNothing)
{
    HTestMessages messages;
    // Returns FALSE as a failed sample does, but without a message, so the result alone does not
    // tell the two apart.
    EXPECT_FALSE(PlayToneSample("-"));
    EXPECT_TRUE(m_played.isEmpty());
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(ToneSampleTest, SampleThatCannotPlayIsReportedWithItsPath)
{
    struct Case { const char* name; BOOL playerWorks; bool reachesPlayer; };
    const Case cases[] = {
        {"B", TRUE, false},   // no such file
        {"D", TRUE, false},   // a folder, not a file
        {"A", FALSE, true},   // the player could not start
    };
    for (const Case& c : cases) {
        m_played.clear();
        m_bPlayerWorks = c.playerWorks;
        // Created anew for each case, so the count of 1 below belongs to this case alone.
        HTestMessages messages;
        EXPECT_FALSE(PlayToneSample(c.name)) << c.name;
        // The missing file and the folder must be turned away before the player is called; only
        // the existing file gets that far. The user sees the same kind of message in all three
        // cases.
        EXPECT_EQ(!m_played.isEmpty(), c.reachesPlayer) << c.name;
        ASSERT_EQ(messages.Count(), 1) << c.name;
        const QString path = m_dir.File(QStringLiteral("Tone_sample/%1.wav").arg(c.name));
        EXPECT_EQ(messages.Boxes()[0].text, QStringLiteral("File not found\nFile path : \n") + path);
        EXPECT_EQ(messages.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
    }
    EXPECT_FALSE(PlayWaveFile(QString()));
}

// A grid that records what it is told.
class FakeGrid : public HGridColumns {
public:
    explicit FakeGrid(std::vector<int> widths) : m_widths(std::move(widths)) {}
    int GetColumnCount() const override { return static_cast<int>(m_widths.size()); }
    // at() throws on a column outside the grid, so a wrong index makes the test fail instead of
    // reading stray memory.
    int GetColumnWidth(int nCol) const override { return m_widths.at(nCol); }
    void SetColumnWidth(int nCol, int nWidth) override
    {
        m_widths.at(nCol) = nWidth;
        // Widths and properties go into one list, so a test can check their order relative to each
        // other.
        m_calls.push_back("W" + std::to_string(nCol));
    }
    void SetPropertyById(int nDispId, int nValue) override
    {
        m_calls.push_back("P" + std::to_string(nDispId) + "=" + std::to_string(nValue));
    }
    std::vector<int> m_widths;
    std::vector<std::string> m_calls;
};

class GridWidthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile name is shared by the whole process; the old one is kept for TearDown.
        m_strOldProfile = HProfile::GetProfileName();
        HProfile::SetProfileName(m_dir.File("QD71Win.ini"));
    }
    void TearDown() override { HProfile::SetProfileName(m_strOldProfile); }

    void Store(const QString& text) { HProfile::WriteProfileString("Main Screen", "Grid_Width", text); }

    // A table whose current widths are the grid's; hidden columns have width 0.
    static std::vector<HGridColumnRow> Table(const std::vector<int>& groups, const std::vector<int>& widths)
    {
        std::vector<HGridColumnRow> table;
        for (size_t i = 0; i < groups.size(); ++i)
            table.push_back({groups[i], widths[i], 0});
        // LoadGridWidth gets only a pointer to the rows, so the width of -1 marks the end. A
        // hidden column has width 0 and must not be taken for it.
        table.push_back({0, -1, 0});
        return table;
    }

    static QString Numbers(int first, int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QString::number(first + i) + ',';
        return text;
    }

    HTempProgramDir m_dir;
    QString m_strOldProfile;
};

TEST_F(GridWidthTest, SaveWritesEveryWidthWithATrailingComma)
{
    // The hidden column is written as 0 and not left out, since widths are matched to columns by
    // position.
    FakeGrid grid({600, 1200, 0, 845});
    SaveGridWidth(grid, "2-Tone Decode");
    EXPECT_EQ(HProfile::GetProfileString("2-Tone Decode", "Grid_Width"), QStringLiteral("600,1200,0,845,"));
}

TEST_F(GridWidthTest, MainGridListsShortAndLong)
{
    // All 27 columns share one group, so the stored list counts only if it covers them all: 26
    // numbers change nothing, 27 are applied, and the surplus of 30 is ignored.
    const std::vector<int> groups(27, 0);
    std::vector<int> design(27, 500);
    design[4] = 0;  // hidden at the time
    struct Case { int stored; bool applied; };
    const Case cases[] = {{0, false}, {20, false}, {26, false}, {27, true}, {30, true}};
    for (const Case& c : cases) {
        Store(Numbers(1000, c.stored));
        FakeGrid grid(design);
        auto table = Table(groups, design);
        LoadGridWidth(grid, "Main Screen", table.data());
        // The first case stores no width at all, yet both properties must still be set.
        ASSERT_GE(grid.m_calls.size(), 2u);
        EXPECT_EQ(grid.m_calls[0], "P66=1");  // before any width
        EXPECT_EQ(grid.m_calls[1], "P173=300");
        for (int i = 0; i < 27; ++i) {
            const int expected = (c.applied && i != 4) ? 1000 + i : design[i];
            EXPECT_EQ(grid.m_widths[i], expected) << "stored " << c.stored << " column " << i;
        }
    }
}

TEST_F(GridWidthTest, OlderShorterListFillsWholeGroupsOnly)
{
    // The groups end after 2, 5 and 7 columns. With 4 numbers stored, the second group lacks its
    // fifth column, so only the first 2 are taken; with 6 the third group is incomplete and 5 are
    // taken.
    const std::vector<int> groups = {0, 0, 1, 1, 1, 2, 2};
    const std::vector<int> design(7, 500);
    struct Case { int stored; int taken; };
    const Case cases[] = {{1, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {6, 5}};
    for (const Case& c : cases) {
        Store(Numbers(1000, c.stored));
        FakeGrid grid(design);
        auto table = Table(groups, design);
        LoadGridWidth(grid, "Main Screen", table.data());
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(grid.m_widths[i], i < c.taken ? 1000 + i : 500) << "stored " << c.stored << " column " << i;
    }
}

TEST_F(GridWidthTest, MalformedNumbersAndExtraGridColumns)
{
    // The four entries complete the group, so each is then judged by itself: 700 is applied, while
    // the text, the negative number and the empty entry leave 500 in place.
    Store("abc,700,-5,,");
    FakeGrid grid({500, 500, 500, 500, 500, 500});  // two columns more than the table knows
    auto table = Table({0, 0, 0, 0}, {500, 500, 500, 500});
    LoadGridWidth(grid, "Main Screen", table.data());
    EXPECT_EQ(grid.m_widths, (std::vector<int>{500, 700, 500, 500, 500, 500}));

    // The round trip through the settings file.
    FakeGrid saved({610, 0, 1220, 830});
    SaveGridWidth(saved, "Main Screen");
    FakeGrid loaded({500, 0, 500, 500});
    auto table2 = Table({0, 0, 0, 0}, {500, 0, 500, 500});
    LoadGridWidth(loaded, "Main Screen", table2.data());
    EXPECT_EQ(loaded.m_widths, (std::vector<int>{610, 0, 1220, 830}));
}

TEST_F(GridWidthTest, ApplySkipsHiddenColumnsAndUnsetWidths)
{
    FakeGrid grid({100, 0, 300, 400});
    // The columns of a row are group, current width and width to apply. Only the first row
    // qualifies: the second is hidden, and the third and fourth have nothing above 0 to apply. The
    // last row ends the table.
    const HGridColumnRow table[] = {{0, 100, 111}, {0, 0, 222}, {0, 300, 0}, {0, 400, -3}, {0, -1, 0}};
    ApplyGridWidth(grid, table);
    EXPECT_EQ(grid.m_widths, (std::vector<int>{111, 0, 300, 400}));
    EXPECT_EQ(grid.m_calls, (std::vector<std::string>{"W0"}));
}

}  // namespace
