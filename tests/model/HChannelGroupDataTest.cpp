/*
 * Loads radio images into HChannels and checks how the channel groups are read, fitted to the
 * radio model, changed and saved. The tests start from a base image with chosen group counts,
 * patch single bytes, call Load and then look at the getters, the globals or the saved bytes. Two
 * things run through the code: counts, priorities and current channels are stored with
 * neighbouring bytes swapped, and flags are stored inverted. Loading also writes global variables,
 * so the fixture keeps a member that guards them.
 */
#include <QString>
#include <array>

#include <gtest/gtest.h>

#include "HChannelTestImage.h"
#include "HChannels.h"
#include "HGlobals.h"

using namespace HChannelTestImage;

namespace {

// Common ground of the tests. The base image gets the eight counts, and the 16 bytes from 896 are
// cleared so that all 128 channels count as in use.
class ChannelGroups : public ::testing::Test {
protected:
    // A radio image whose group bytes are set by the test: counts, every channel in use.
    Image GroupImage(const std::array<int, 8>& aCounts, const HRadio& radio = HRadio{})
    {
        Image image = BaseImage(radio);
        // g ^ 1 swaps neighbours: the count of group 0 goes to byte 51, that of group 1 to byte 50
        // and that of group 7 to byte 56.
        for (int g = 0; g < 8; ++g)
            image[50 + (g ^ 1)] = static_cast<BYTE>(aCounts[static_cast<std::size_t>(g)]);
        for (int i = 896; i < 912; ++i)
            image[i] = 0x00;   // in use (stored inverted)
        return image;
    }

    // GoogleTest builds a new fixture for each test, so this object lives exactly as long as one
    // test. Tests here set globals such as g_nFirmwareVersion and g_aGroupVoteMode, which would
    // otherwise reach the next test.
    HSavedGlobals m_globals;
};

std::array<int, 8> Counts(const HChannels& channels)
{
    std::array<int, 8> aCounts{};
    for (int g = 0; g < 8; ++g)
        aCounts[static_cast<std::size_t>(g)] = channels.GetGroupChannelCount(g);
    return aCounts;
}

// The counts add up to 36 on loading and to 108 on saving, both within the 128 channels, so no
// group is shortened and the stored order can be seen clearly.
TEST_F(ChannelGroups, GroupBytesAreWordSwapped)
{
    Image image = GroupImage({1, 2, 3, 4, 5, 6, 7, 8});
    image[82 + 1] = 0;      // group 0 priority: its first channel
    // Group 3 is byte 2 of its array, as 3 ^ 1 is 2. The value is a position inside the group, not
    // a channel number.
    image[114 + 2] = 2;     // group 3 current channel
    HChannels channels;
    channels.Load(image.data());
    EXPECT_EQ(Counts(channels), (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(channels.GetGroupData(0, GROUP_PRIORITY), 0);
    EXPECT_EQ(channels.GetGroupData(3, GROUP_CURRENT), 2);

    // And back: every byte array and flag at its place.
    for (int g = 0; g < 8; ++g) {
        channels.SetGroupChannelCount(g, 10 + g);
        channels.SetGroupData(g, GROUP_PRIORITY, g == 5 ? 3 : GROUP_NO_PRIORITY);
        channels.SetGroupText(g, GROUP_TAG, QString::asprintf("TAG%d", g));
        // The choice is a sum: 1 is VTS and 2 is scan. So group 6 gets both, group 1 scan only and
        // group 2 VTS only.
        channels.SetGroupData(g, GROUP_SCAN_VOTE, g == 6 ? 3 : g == 1 ? 2 : g == 2 ? 1 : 0);
    }
    channels.Save(image.data());
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(image[50 + (g ^ 1)], 10 + g) << g;
        EXPECT_EQ(image[82 + (g ^ 1)], g == 5 ? 3 : 255) << g;
        // The tags are not swapped: group g starts at 1032 + 8 * g, and four letters are filled up
        // with four zeros.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&image[1032 + 8 * g]), 8),
                  QByteArray(QString::asprintf("TAG%d", g).toLatin1()) + QByteArray(4, '\0'));
    }
    // Flags stored inverted, group 0 in bit 7: VTS on groups 2 and 6, scan on 1 and 6.
    EXPECT_EQ(image[148], 0xFF & ~0x20 & ~0x02);
    // Group 1 is bit 6 and group 6 is bit 1, so the byte is 0xBD.
    EXPECT_EQ(image[156], 0xFF & ~0x40 & ~0x02);
    EXPECT_EQ(image[152], 0x00);   // every group has channels: all in use
}

TEST_F(ChannelGroups, VoteFlagsCountFromTheLowBit)
{
    // Vote groups exist on this firmware and radio type only.
    HRadio radio;   // firmware 147, radio type 8
    Image image = GroupImage({10, 10, 10, 10, 10, 10, 10, 10}, radio);
    // All ones mean that no group has VTS or scan, as these flags are inverted. They have to be
    // off, because either of them takes precedence over the vote.
    image[148] = 0xFF;
    image[156] = 0xFF;
    // Group 0 is bit 0 here, the opposite direction to the flags in bytes 148 and 156.
    image[746] = static_cast<BYTE>(~0x05);   // groups 0 and 2 vote
    HChannels channels;
    channels.Load(image.data());
    // The flag array holds 0 or 1, while the mode array holds the packed choice, where 7 stands
    // for vote.
    EXPECT_EQ(g_aGroupVoteFlag[0], 1);
    EXPECT_EQ(g_aGroupVoteFlag[1], 0);
    EXPECT_EQ(g_aGroupVoteFlag[2], 1);
    EXPECT_EQ(g_aGroupVoteMode[0], 7);
    EXPECT_EQ(g_aGroupVoteMode[1], 0);
    EXPECT_EQ(channels.GetGroupData(2, GROUP_SCAN_VOTE), 7);
    channels.SetGroupData(1, GROUP_SCAN_VOTE, 7);
    channels.SetGroupData(0, GROUP_SCAN_VOTE, 0);
    channels.Save(image.data());
    // Now groups 1 and 2 vote, so bits 1 and 2 are clear and the byte is 0xF9.
    EXPECT_EQ(image[746], static_cast<BYTE>(~0x06));
    EXPECT_EQ(g_aGroupVoteMode[1], 7);
    EXPECT_EQ(g_aGroupVoteMode[0], 0);
}

// Packing turns three flags into one choice and unpacking turns it back. VTS counts 1 and scan 2;
// the vote gives 7 only when both are off, so flags 1, 1, 1 pack to 3 and come back without the
// vote.
TEST_F(ChannelGroups, PackedScanVoteChoice)
{
    struct Case {
        int nVts;
        int nScan;
        int nVote;
        int nPacked;
        bool bVoteFirmware;
        int nVtsAfter;
        int nScanAfter;
        int nVoteAfter;
    };
    const Case cases[] = {
        {1, 1, 1, 3, true, 1, 1, 0}, {1, 0, 0, 1, true, 1, 0, 0}, {0, 1, 1, 2, true, 0, 1, 0},
        {0, 0, 1, 7, true, 0, 0, 1}, {0, 0, 0, 0, true, 0, 0, 0},
        // Without vote groups the choice 7 reads as its bits: scan and VTS.
        {0, 0, 1, 7, false, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPacked);
        // Only unpacking depends on the firmware. With 146 the vote is still packed as 7, but then
        // read as bits 1 and 2.
        g_nFirmwareVersion = c.bVoteFirmware ? 147 : 146;
        g_nMarketType = 8;
        HChannelGroupEntry group;
        group.SetData(GROUP_VTS, c.nVts);
        group.SetData(GROUP_SCAN, c.nScan);
        group.SetData(GROUP_VOTE, c.nVote);
        group.PackScanVote();
        EXPECT_EQ(group.GetData(GROUP_SCAN_VOTE), c.nPacked);
        // The argument is the group whose entry in g_aGroupVoteMode is updated along the way; the
        // group entry itself does not know its number.
        group.UnpackScanVote(4);
        EXPECT_EQ(group.GetData(GROUP_VTS), c.nVtsAfter);
        EXPECT_EQ(group.GetData(GROUP_SCAN), c.nScanAfter);
        EXPECT_EQ(group.GetData(GROUP_VOTE), c.nVoteAfter);
        EXPECT_EQ(g_aGroupVoteMode[4], c.nVoteAfter != 0 ? 7 : 0);
    }
}

TEST_F(ChannelGroups, NormalizeFitsTheGroupsToTheModel)
{
    struct Case {
        int nDisplay;
        std::array<int, 8> aStored;
        std::array<int, 8> aCounts;
        std::array<int, 8> aInUse;
    };
    // Groups are filled in order until the channels run out: 100 leaves 28 of the next 50 and
    // nothing for the third. If no group has a channel, the first one gets all 128. Empty groups
    // between used ones are allowed and stay where they are.
    const Case cases[] = {
        {1, {100, 50, 10, 0, 0, 0, 0, 0}, {100, 28, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0}, {128, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {1, {255, 255, 255, 255, 255, 255, 255, 255}, {128, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {1, {0, 3, 0, 5, 0, 0, 0, 0}, {0, 3, 0, 5, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 0, 0, 0}},
        // A radio without a display: 8 channels in one group.
        {0, {20, 5, 5, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {0, {0, 5, 0, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Makes one number of the case for the failure message, for example 100501 for counts 100
        // and 50 with a display.
        SCOPED_TRACE(c.aStored[0] * 1000 + c.aStored[1] * 10 + c.nDisplay);
        HRadio radio;
        radio.nDisplay = c.nDisplay;
        Image image = GroupImage(c.aStored, radio);
        HChannels channels;
        channels.Load(image.data());
        EXPECT_EQ(Counts(channels), c.aCounts);
        for (int g = 0; g < 8; ++g)
            EXPECT_EQ(channels.GetGroupData(g, GROUP_IN_USE), c.aInUse[static_cast<std::size_t>(g)]) << g;
    }
}

// Group 0 covers channels 0-9 and group 1 channels 10-29. Priority and current channel are stored
// as positions in the group, so 4 in group 1 means channel 14.
TEST_F(ChannelGroups, NormalizeFollowsTheChannelsInUse)
{
    Image image = GroupImage({10, 20, 0, 0, 0, 0, 0, 0});
    image[896] = 0x0F;   // channels 0-3 not in use
    image[82 + 1] = 2;   // group 0 priority: channel 2, not in use
    image[82 + 0] = 4;   // group 1 priority: channel 14
    image[114 + 1] = 1;  // group 0 current: channel 1, not in use
    image[114 + 0] = 7;  // group 1 current: channel 17
    image[114 + 3] = 9;  // group 2 current, but group 2 has no channels
    HChannels channels;
    channels.Load(image.data());
    // -1 means no priority: the stored one pointed to a channel that is not in use.
    EXPECT_EQ(channels.GetPriorityChannel(0), -1);
    EXPECT_EQ(channels.GetPriorityChannel(1), 14);
    // Channel 1 is not in use, so the current channel moves to 4, the first of the group that is.
    EXPECT_EQ(channels.GetGroupData(0, GROUP_CURRENT), 4);
    EXPECT_EQ(channels.GetGroupData(1, GROUP_CURRENT), 7);
    EXPECT_EQ(channels.GetGroupData(2, GROUP_CURRENT), 0);
    // The table's current group and channel: group 0, its first channel in use.
    EXPECT_EQ(channels.GetCommonData(HChannels::COMMON_GROUP), 0);
    EXPECT_EQ(channels.GetCommonData(HChannels::COMMON_CHANNEL), 4);

    // A group none of whose channels is in use goes to its first channel.
    image[896] = 0xFF;
    // Together with the byte before it this switches off channels 0-9, exactly group 0.
    image[897] = 0x03;
    channels.Load(image.data());
    EXPECT_EQ(channels.GetGroupData(0, GROUP_CURRENT), 0);
}

// Bit 7 of byte 152 is the inverted in-use flag of group 0. On the AUS CB radio it decides whether
// that group can be used; on region 0 the same 0x80 has no effect, since the counts decide.
TEST_F(ChannelGroups, AusCbGroupEnableFollowsGroupZero)
{
    struct Case {
        int nRegion;
        BYTE nInUseByte;
        BOOL bEnable;
    };
    for (const Case c : {Case{10, 0x00, TRUE}, Case{10, 0x80, FALSE}, Case{0, 0x80, TRUE}}) {
        SCOPED_TRACE(c.nRegion * 1000 + c.nInUseByte);
        HRadio radio = c.nRegion == 10 ? AusCbRadio() : HRadio{};
        Image image = GroupImage({10, 20, 0, 0, 0, 0, 0, 0}, radio);
        image[152] = c.nInUseByte;
        HChannels channels;
        channels.Load(image.data());
        EXPECT_EQ(g_bAusCbGroupEnable, c.bEnable);
        // Switched off, the AUS CB group is never in use, whatever its count.
        EXPECT_EQ(channels.GroupIsEnable(0), c.bEnable);
        EXPECT_TRUE(channels.GroupIsEnable(1));
    }
}

// The search starts after the given group, skips empty groups and wraps round after group 7. If no
// other group is in use it comes back to the one it started from.
TEST_F(ChannelGroups, NextEnabledGroup)
{
    struct Case {
        std::array<int, 8> aCounts;
        int nFrom;
        int nNext;
    };
    const Case cases[] = {
        {{5, 0, 5, 0, 0, 0, 0, 0}, 2, 0},
        {{0, 0, 5, 0, 0, 0, 0, 0}, 2, 2},
        {{5, 0, 5, 0, 0, 5, 0, 0}, 2, 5},
        {{5, 0, 5, 0, 0, 5, 0, 0}, 5, 0},
        {{5, 5, 5, 5, 5, 5, 5, 5}, 7, 0},
    };
    for (const Case& c : cases) {
        Image image = GroupImage(c.aCounts);
        HChannels channels;
        channels.Load(image.data());
        EXPECT_EQ(channels.GetNextEnabledGroup(c.nFrom), c.nNext) << c.nFrom;
    }
}

TEST_F(ChannelGroups, TruncateKeepsTheFirstGroups)
{
    Image image = GroupImage({0, 0, 0, 12, 6, 0, 0, 0});
    image[82 + 2] = 3;   // group 3 priority
    HChannels channels;
    channels.Load(image.data());
    // Precondition of the first half: group 0 must be unused, or it would simply be kept.
    ASSERT_FALSE(channels.GroupIsEnable(0));
    channels.TruncateGroups(2);
    // None of groups 0-1 was in use: group 3, the first later one in use, becomes group 0.
    EXPECT_EQ(Counts(channels), (std::array<int, 8>{12, 0, 0, 0, 0, 0, 0, 0}));
    // The priority moves along with the group, and the place it left is reset to 255, which is no
    // priority.
    EXPECT_EQ(channels.GetGroupData(0, GROUP_PRIORITY), 3);
    EXPECT_TRUE(channels.GroupIsEnable(0));
    EXPECT_EQ(channels.GetGroupData(3, GROUP_PRIORITY), 255);
    EXPECT_FALSE(channels.GroupIsEnable(4));

    Image other = GroupImage({4, 0, 0, 12, 6, 0, 0, 0});
    // Loads over the truncated table, so the same object can be used again. Group 0 is in use this
    // time, so groups 3 and 4 are dropped without a move.
    channels.Load(other.data());
    channels.TruncateGroups(3);
    EXPECT_EQ(Counts(channels), (std::array<int, 8>{4, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ChannelGroups, StartChannelsAndParentGroups)
{
    Image image = GroupImage({10, 20, 30, 0, 5, 0, 0, 3});
    HChannels channels;
    channels.Load(image.data());
    const HChannelGroupData& groups = channels.GetGroups();
    // Running sums of the counts. An empty group starts where the next one does, as groups 3 and 4
    // both start at 60, and index 8 gives the total of 68.
    const int kStarts[] = {0, 10, 30, 60, 60, 65, 65, 65, 68};
    for (int g = 0; g <= 8; ++g)
        EXPECT_EQ(groups.GetGroupStartChannel(g), kStarts[g]) << g;
    // An erased power-on group (0x1F) still adds up only the 8 groups there are.
    EXPECT_EQ(groups.GetGroupStartChannel(31), 68);
    EXPECT_EQ(groups.GetGroupStartChannel(-1), 0);

    struct Case {
        int nChannel;
        BOOL bResult;
        int nGroup;
    };
    // Channel 60 belongs to group 4, because the empty group 3 cannot own a channel. Channel 68 is
    // past the end: the result is FALSE and the group variable keeps its -7.
    for (const Case c : {Case{0, TRUE, 0}, Case{9, TRUE, 0}, Case{10, TRUE, 1}, Case{59, TRUE, 2},
                         Case{60, TRUE, 4}, Case{64, TRUE, 4}, Case{67, TRUE, 7}, Case{68, FALSE, -7}}) {
        int nGroup = -7;
        EXPECT_EQ(groups.GetParentGroup(c.nChannel, nGroup), c.bResult) << c.nChannel;
        EXPECT_EQ(nGroup, c.nGroup) << c.nChannel;
    }
}

TEST_F(ChannelGroups, DefaultsAndItemTables)
{
    // A leftover vote mode from before; building the group data must clear it, so the constructor
    // changes a global.
    g_aGroupVoteMode[3] = 7;
    HChannelGroupData groups;
    EXPECT_EQ(g_aGroupVoteMode[3], 0);
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(groups.GetGroupText(g, GROUP_TAG), QString::asprintf("GROUP%03d", g + 1));
        EXPECT_EQ(groups.GetGroupData(g, GROUP_PRIORITY), 0);   // a defaulted group has priority 0, not none
        ASSERT_NE(groups.GetItemTable(g), nullptr);
        EXPECT_EQ(groups.GetItemTable(g), groups.GetItemTable(0));
        EXPECT_EQ(groups.GetItemList(g), groups.GetItemList(0));
    }
    EXPECT_EQ(groups.GetItemTable(8), nullptr);
    const HComboItemTable* pTable = groups.GetItemTable(0);
    const HComboItem* pItems = groups.GetItemList(0);
    ASSERT_EQ(pTable->nType, 6);
    ASSERT_EQ(pTable->nCount, 5);
    // The values are the packed choices, so "Vote" is 7 and not the position 4.
    const std::pair<const char*, int> kExpected[] = {{"None", 0}, {"VTS", 1}, {"SCAN", 2}, {"SCAN VTS", 3}, {"Vote", 7}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(pItems[i].szText, kExpected[i].first);
        EXPECT_EQ(pItems[i].nValue, kExpected[i].second);
    }
    HChannels channels;
    // The same address comes from a second object, so the table is shared and not built per
    // object.
    EXPECT_EQ(channels.GetGroupItemTable(3), pTable);
}

TEST_F(ChannelGroups, TagsReadInCapitalsWithoutHashAndPoint)
{
    Image image = GroupImage({10, 0, 0, 0, 0, 0, 0, 0});
    // Eight characters without a closing zero. The "#" and the "." are read as blanks, so the
    // length stays eight.
    const char kTag[8] = {'g', 'r', '#', '.', '1', ' ', 'z', 'Z'};
    std::copy(std::begin(kTag), std::end(kTag), image.begin() + 1032);
    // The tag of group 1 follows directly, so reading beyond eight bytes would add its "a" to the
    // first tag. The zero after it ends the second tag.
    image[1040] = 'a';
    image[1041] = 0;
    HChannels channels;
    channels.Load(image.data());
    EXPECT_EQ(channels.GetGroupText(0, GROUP_TAG), QStringLiteral("GR  1 ZZ"));
    EXPECT_EQ(channels.GetGroupText(1, GROUP_TAG), QStringLiteral("A"));
}

} // namespace
