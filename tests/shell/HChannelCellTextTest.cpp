// The column texts of the channel grid, worked out from a channel store without any window.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <vector>

#include "HChannelCellText.h"
#include "HChannels.h"
#include "HGlobals.h"
#include "HGridTestImage.h"

namespace {

// One channel item and the raw value to store in it, as passed to SetChannelData.
struct Item {
    int nItem;
    int nValue;
};

// Holds one channel store and a text object that reads from it. A test writes raw values into
// channel 5 through Channel and compares the texts the getters return; no grid is involved. The
// vote rule depends on globals, so these are cleared before each test.
class HChannelCellTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_channels.SetHardwareData(HHardwareData::DISPLAY_MOBILE, 1);  // 128 channels
        ClearVote();
    }

    static void ClearVote()
    {
        g_nFirmwareVersion = 0;
        g_nMarketType = 0;
        std::fill(std::begin(g_aGroupVoteFlag), std::end(g_aGroupVoteFlag), 0);
    }
    // Meets all three conditions of the vote rule for one group: 147 is the first firmware number
    // above 146. Flags of other groups stay as they are, so a caller that needs only this group
    // calls ClearVote first.
    static void AllowVote(int nGroup)
    {
        g_nFirmwareVersion = 147;
        g_nMarketType = 8;
        g_aGroupVoteFlag[nGroup] = 1;
    }

    // Channel 5 with the given items, every other item as it was defaulted.
    void Channel(const std::vector<Item>& items)
    {
        // The defaults wipe what the previous case stored. The hardware value is then written
        // again, so each case has the large model's channel count whatever the defaults put there.
        m_channels.SetDefault();
        m_channels.SetHardwareData(HHardwareData::DISPLAY_MOBILE, 1);
        for (const Item& item : items)
            m_channels.SetChannelData(5, item.nItem, item.nValue);
    }

    HGridTestImage::HSavedGlobals m_globals;
    HChannels m_channels;
    // Must stay declared after m_channels, because members are built in order of declaration and
    // this one takes the store. Tests change the store later and expect the new values, so the
    // texts have to be worked out at the time of the call.
    HChannelCellText m_text{m_channels, 0, QStringLiteral(".")};
};

using Getter = std::function<QString(const HChannelCellText&, int)>;

// One row of the text table: the items to store, the getter to call and the text it must return.
// The name appears in the failure message.
struct TextCase {
    const char* name;
    std::vector<Item> items;
    Getter getter;
    const char* expected;
};

// These wrappers give the getters one plain signature, so a table row can name the column it
// checks.
QString Receive(const HChannelCellText& t, int ch) { return t.GetReceiveText(ch); }
QString Transmit(const HChannelCellText& t, int ch) { return t.GetTransmitText(ch); }
QString Dec(const HChannelCellText& t, int ch) { return t.GetDecText(ch); }
QString Enc(const HChannelCellText& t, int ch) { return t.GetEncText(ch); }
QString Table(const HChannelCellText& t, int ch) { return t.GetTableText(ch); }

}  // namespace

TEST_F(HChannelCellTextTest, TextsOfChannelValues)
{
    // Frequencies are stored in hertz and shown in megahertz: 146520000 becomes 146.52000, and
    // 29700000 gets a leading blank to keep nine characters. CTCSS codes are tenths of a hertz, so
    // 670 reads 67.0. DCS codes are octal literals shown in octal: 0754 is 492 in decimal but
    // reads D-754. Table positions end at 50 for CTCSS and 107 for DCS; the next one gives an
    // empty text, while position 0 and kind 0 give dashes.
    const TextCase cases[] = {
        // Frequencies: nine characters, five decimals.
        {"rx 146.52", {{CH_RX_FREQUENCY, 146520000}}, Receive, "146.52000"},
        {"rx 29.7 padded", {{CH_RX_FREQUENCY, 29700000}}, Receive, " 29.70000"},
        {"rx uhf", {{CH_RX_FREQUENCY, 470000000}}, Receive, "470.00000"},
        {"tx", {{CH_TX_FREQUENCY, 147125000}}, Transmit, "147.12500"},
        {"tx off hides tx", {{CH_TX_FREQUENCY, 147125000}, {CH_TX_OFF, 1}}, Transmit, "---.-----"},
        // Decode tones and their DCS suffix: inverted wins over both polarities.
        {"dec none", {{CH_DEC_KIND, 0}, {CH_DEC_CODE, 670}}, Dec, "-----"},
        {"dec ctcss 67", {{CH_DEC_KIND, 1}, {CH_DEC_CODE, 670}}, Dec, "C- 67.0"},
        {"dec dcs both", {{CH_DEC_KIND, 2}, {CH_DEC_CODE, 023}, {CH_DEC_DCS_BOTH, 1}}, Dec, "D-023 B"},
        {"dec dcs inv", {{CH_DEC_KIND, 2}, {CH_DEC_CODE, 023}, {CH_DEC_DCS_BOTH, 1}, {CH_DEC_DCS_INV, 1}}, Dec, "D-023 I"},
        {"dec dcs normal", {{CH_DEC_KIND, 2}, {CH_DEC_CODE, 0754}}, Dec, "D-754 N"},
        {"dec damaged kind", {{CH_DEC_KIND, 3}, {CH_DEC_CODE, 670}}, Dec, ""},
        // Encode tones: only "inverted" or "normal".
        {"enc ctcss 254.1", {{CH_ENC_KIND, 1}, {CH_ENC_CODE, 2541}}, Enc, "C-254.1"},
        {"enc dcs both is not encode", {{CH_ENC_KIND, 2}, {CH_ENC_CODE, 0114}, {CH_DEC_DCS_BOTH, 1}}, Enc, "D-114 N"},
        {"enc dcs inv", {{CH_ENC_KIND, 2}, {CH_ENC_CODE, 0114}, {CH_ENC_DCS_INV, 1}}, Enc, "D-114 I"},
        // The tone-table tone: a 1-based position into the tone tables.
        {"table ctcss 9", {{CH_TABLE_KIND, 1}, {CH_TABLE_NUMBER, 9}}, Table, "C- 88.5"},
        {"table ctcss last", {{CH_TABLE_KIND, 1}, {CH_TABLE_NUMBER, 50}}, Table, "C-254.1"},
        {"table dcs first", {{CH_TABLE_KIND, 2}, {CH_TABLE_NUMBER, 1}}, Table, "D-023"},
        {"table dcs 000", {{CH_TABLE_KIND, 2}, {CH_TABLE_NUMBER, 107}}, Table, "D-000"},
        {"table index 0", {{CH_TABLE_KIND, 1}, {CH_TABLE_NUMBER, 0}}, Table, "-----"},
        {"table kind 0", {{CH_TABLE_KIND, 0}, {CH_TABLE_NUMBER, 5}}, Table, "-----"},
        {"table ctcss past the table", {{CH_TABLE_KIND, 1}, {CH_TABLE_NUMBER, 51}}, Table, ""},
        {"table dcs past the table", {{CH_TABLE_KIND, 2}, {CH_TABLE_NUMBER, 108}}, Table, ""},
        {"table damaged index", {{CH_TABLE_KIND, 2}, {CH_TABLE_NUMBER, 127}}, Table, ""},
        {"table damaged kind", {{CH_TABLE_KIND, 3}, {CH_TABLE_NUMBER, 1}}, Table, ""},
    };
    for (const TextCase& c : cases) {
        // Starts from defaults for each row, so a tone or flag of the row before cannot leak into
        // this one.
        Channel(c.items);
        EXPECT_EQ(c.getter(m_text, 5), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST_F(HChannelCellTextTest, DecimalSeparatorOfTheUser)
{
    // A second text object over the same store. It is built before the values are set and still
    // has to show them, with only the separator differing from m_text.
    HChannelCellText comma(m_channels, 0, QStringLiteral(","));
    Channel({{CH_RX_FREQUENCY, 146520000}, {CH_TX_FREQUENCY, 29700000}});
    EXPECT_EQ(comma.GetReceiveText(5), QStringLiteral("146,52000"));
    EXPECT_EQ(comma.GetTransmitText(5), QStringLiteral(" 29,70000"));
}

TEST_F(HChannelCellTextTest, TableColumnsAndDamagedValues)
{
    using G = QString (HChannelCellText::*)(int) const;
    struct Case {
        int nItem;
        G getter;
        std::vector<const char*> texts;  // by value 0, 1, ...; the value after the last is damaged
    };
    // The position of a text in its list is the raw value that must produce it. For the bandwidth,
    // 0, 1 and 2 give N, W5 and W4, and 3 is the first damaged value.
    const Case cases[] = {
        {CH_BANDWIDTH, &HChannelCellText::GetWNText, {"N", "W5", "W4"}},
        {CH_POWER_HIGH, &HChannelCellText::GetPowerHText, {"H", "L"}},
        {CH_POWER_LOW, &HChannelCellText::GetPowerLText, {"LH", "LM", "EL"}},
        {CH_ENCRYPTION, &HChannelCellText::GetEncrText, {"OFF", "Key ON", "Power On", "All On"}},
        {CH_BUSY_LOCKOUT, &HChannelCellText::GetLockOutText, {"--", "BC", "BT"}},
        {CH_SIG_TYPE, &HChannelCellText::GetSigTypeText, {"------", "Option", "Signal", "Page"}},
    };
    for (const Case& c : cases) {
        const int nCount = static_cast<int>(c.texts.size());
        for (int v = 0; v < nCount; ++v) {
            Channel({{c.nItem, v}});
            EXPECT_EQ((m_text.*c.getter)(5), QString::fromLatin1(c.texts[v])) << c.nItem << " = " << v;
        }
        // Tries the value just past the list, a full byte and a negative one. Each must give an
        // empty text instead of reading outside the table.
        for (int v : {nCount, 255, -1}) {
            Channel({{c.nItem, v}});
            EXPECT_EQ((m_text.*c.getter)(5), QString()) << c.nItem << " = " << v;
        }
    }
    // The squelch text is the number itself; 12 is also the last position of the squelch table
    // checked at the end.
    Channel({{CH_SQUELCH, 12}});
    EXPECT_EQ(m_text.GetSqlText(5), QStringLiteral("12"));
}

TEST_F(HChannelCellTextTest, SignallingNumber)
{
    struct Case { int number; int type; int optionB; const char* expected; };
    // A number other than 0 is shown as it is, whatever the type. For number 0 the text is "On"
    // only with type 1 and option B at 6 or 7: type 1 with option 5 gives "-", and so does type 2
    // with option 6.
    const Case cases[] = {
        {5, 2, 0, "5"}, {16, 1, 7, "16"}, {0, 1, 6, "On"}, {0, 1, 7, "On"},
        {0, 1, 5, "-"}, {0, 2, 6, "-"},   {0, 0, 6, "-"},
    };
    for (const Case& c : cases) {
        Channel({{CH_SIG_NUMBER, c.number}, {CH_SIG_TYPE, c.type}});
        // Has to follow Channel, which resets the whole store to its defaults.
        m_channels.SetCommonData(HChannels::COMMON_OPTION_B, c.optionB);
        EXPECT_EQ(m_text.GetSigNoText(5), QString::fromLatin1(c.expected)) << c.number << "/" << c.type << "/" << c.optionB;
    }
}

TEST_F(HChannelCellTextTest, ScanAndVoteFollowTheVoteRule)
{
    struct Case {
        bool vote;
        int scan, scanB, voteB, voteA;
        int scanValue;
        const char* voteText;
        const char* scanText;  // the SC text with vote
    };
    // With vote allowed the scan value is twice CH_SCAN plus CH_SCAN_B: 1 and 0 give 2, 1 and 1
    // give 3. Without vote it is CH_SCAN alone, so 0 and 1 give 0. The vote text is D for bit B
    // alone, U for both bits and "-" for bit A alone. It is also "-" when neither scan bit is set
    // or vote is not allowed.
    const Case cases[] = {
        {true, 1, 0, 1, 0, 2, "D", "U"},   {true, 0, 1, 1, 0, 1, "D", "D"}, {true, 1, 1, 1, 1, 3, "U", "B"},
        {true, 0, 0, 1, 0, 0, "-", "-"},   {true, 1, 0, 0, 1, 2, "-", "U"}, {false, 1, 0, 1, 0, 1, "-", "D"},
        {false, 0, 1, 1, 1, 0, "-", "-"},  {false, 1, 1, 1, 1, 1, "-", "D"},
        // A damaged vote bit never reads past the vote table.
        {true, 1, 0, 2, 0, 2, "", "U"},
    };
    for (const Case& c : cases) {
        ClearVote();
        if (c.vote)
            AllowVote(0);
        Channel({{CH_SCAN, c.scan}, {CH_SCAN_B, c.scanB}, {CH_VOTE_B, c.voteB}, {CH_VOTE_A, c.voteA}});
        EXPECT_EQ(m_text.GetScanValue(5), c.scanValue) << c.vote << c.scan << c.scanB << c.voteB << c.voteA;
        EXPECT_EQ(m_text.GetVoteText(5), QString::fromLatin1(c.voteText)) << c.vote << c.scan << c.scanB << c.voteB;
        // ScanModeText looks only at the value, so it is checked even in the rows without vote.
        EXPECT_EQ(HChannelCellText::ScanModeText(c.scanValue), QString::fromLatin1(c.scanText));
    }
    // The rule asks for firmware above 1.46 of radio type 8, for the group shown.
    struct Rule { int firmware; int market; int flagGroup; int shownGroup; BOOL allowed; };
    // Each refused row breaks one condition: firmware 146 is not above the limit, market type 7 is
    // the wrong one, and a flag on group 1 does not help group 0. Groups 8 and -1 must be refused
    // although the flag of group 0 is set.
    const Rule rules[] = {{147, 8, 0, 0, TRUE}, {146, 8, 0, 0, FALSE}, {147, 7, 0, 0, FALSE},
                          {147, 8, 1, 0, FALSE}, {147, 8, 3, 3, TRUE}, {147, 8, 0, 8, FALSE}, {147, 8, 0, -1, FALSE}};
    for (const Rule& r : rules) {
        // Clears the flag of the row before, so only flagGroup is set when the rule is asked.
        ClearVote();
        g_nFirmwareVersion = r.firmware;
        g_nMarketType = r.market;
        g_aGroupVoteFlag[r.flagGroup] = 1;
        EXPECT_EQ(IsVoteAllowed(r.shownGroup), r.allowed) << r.firmware << " " << r.market << " " << r.shownGroup;
    }
}

TEST_F(HChannelCellTextTest, FlagsAndChannelNumbers)
{
    using B = BOOL (HChannelCellText::*)(int) const;
    const std::pair<int, B> flags[] = {
        {CH_TOT, &HChannelCellText::IsTot},           {CH_ANI, &HChannelCellText::IsAni},
        {CH_SHIFT_TX, &HChannelCellText::IsShiftTx},  {CH_SHIFT_RX, &HChannelCellText::IsShiftRx},
        {CH_SHIFT_OPT, &HChannelCellText::IsShiftOpt}, {CH_ARTS, &HChannelCellText::IsArts},
        {CH_FLAT_AF, &HChannelCellText::IsFlatAf},    {CH_EXT_MIC, &HChannelCellText::IsExtMic},
        {CH_ANI_MONITOR, &HChannelCellText::IsAniMonitor},
    };
    // Each flag is checked twice: first it is 0 and the others are 1, then it is 1 and the others
    // are 0. A getter tied to a neighbouring item fails both times.
    for (const auto& [nItem, getter] : flags) {
        // Set every other flag, so a getter reading the wrong item is caught.
        std::vector<Item> items;
        for (const auto& [other, unused] : flags)
            items.push_back({other, other == nItem ? 0 : 1});
        Channel(items);
        EXPECT_FALSE((m_text.*getter)(5)) << nItem;
        for (Item& item : items)
            item.nValue = item.nItem == nItem ? 1 : 0;
        Channel(items);
        EXPECT_TRUE((m_text.*getter)(5)) << nItem;
    }

    Channel({});
    // The text is the index plus 1, right-aligned to three characters: index 98 gives " 99" and
    // index 127 gives "128".
    EXPECT_EQ(m_text.GetChnText(0), QStringLiteral("  1"));
    EXPECT_EQ(m_text.GetChnText(98), QStringLiteral(" 99"));
    EXPECT_EQ(m_text.GetChnText(127), QStringLiteral("128"));
    m_channels.SetChannelText(5, CH_TAG, QStringLiteral("BASE 1"));
    EXPECT_EQ(m_text.GetTagText(5), QStringLiteral("BASE 1"));
    // A small model has 8 channels: the ninth has no number.
    m_channels.SetHardwareData(HHardwareData::DISPLAY_MOBILE, 0);
    EXPECT_EQ(m_text.GetChnText(7), QStringLiteral("  8"));
    EXPECT_EQ(m_text.GetChnText(8), QStringLiteral("  0"));
}

TEST_F(HChannelCellTextTest, PriorityAnswersForTheGroupShown)
{
    // Two groups of ten put channels 0 to 9 in group 0 and 10 to 19 in group 1. Channels are
    // counted over all groups here, so 14 is the fifth channel of group 1.
    m_channels.SetGroupChannelCount(0, 10);
    m_channels.SetGroupChannelCount(1, 10);
    int nOld = 0, nOldAbsolute = 0;
    ASSERT_TRUE(m_channels.SetPriorityChannel(3, 0, nOld, nOldAbsolute));
    ASSERT_TRUE(m_channels.SetPriorityChannel(14, 1, nOld, nOldAbsolute));
    struct Case { int group; int channel; BOOL pri; };
    // A priority channel counts only while its own group is shown: 14 is refused under group 0 and
    // 3 under group 1. Group 9 has no priority channel to match.
    const Case cases[] = {{0, 3, TRUE}, {0, 4, FALSE}, {0, 14, FALSE}, {1, 14, TRUE}, {1, 3, FALSE}, {9, 3, FALSE}};
    for (const Case& c : cases) {
        m_text.SetGroup(c.group);
        EXPECT_EQ(m_text.IsPri(c.channel), c.pri) << c.group << "/" << c.channel;
    }
    m_channels.ClearPriorityChannel(1);
    m_text.SetGroup(1);
    // With no priority channel set, index -1 must not match either, as it would if -1 stood for
    // "none" and were simply compared.
    EXPECT_FALSE(m_text.IsPri(-1));
    EXPECT_FALSE(m_text.IsPri(14));
}

TEST(HGridTablesTest, FindGivesTheFirstMatch)
{
    EXPECT_EQ(HGridTables::VOTE_MODE.Find(QStringLiteral("-")), 0);
    EXPECT_EQ(HGridTables::VOTE_MODE.Find(QStringLiteral("U")), 3);
    EXPECT_EQ(HGridTables::SCAN_MODE.Find(QStringLiteral("B")), 3);
    EXPECT_EQ(HGridTables::CHECK.Find(QStringLiteral("v")), 1);
    EXPECT_EQ(HGridTables::SQUELCH.Find(QStringLiteral("12")), 12);
    EXPECT_EQ(HGridTables::SQUELCH.Count(), 13);
    // The search is case-sensitive: the table holds "W5", so "w5" is not found and gives -1.
    EXPECT_EQ(HGridTables::BANDWIDTH.Find(QStringLiteral("w5")), -1);
    // The encryption texts take positions 0 to 3, so 4 is the first one outside and gives an empty
    // text.
    EXPECT_EQ(HGridTables::ENCRYPTION.Text(4), QString());
}
