/*
 * Exercises HChannels by loading radio memory images into it, editing items, and saving back over
 * the same bytes. The round-trip tests compare whole images, while the others read single items or
 * fixed offsets after one Load, edit or Save. Many expected numbers rest on the layout
 * PlausibleImage builds: groups of 10, 20, 30 and 5 channels, with channels 0 and 13 off. Some
 * state lives in the globals g_nHiddenMode and g_bAusCbGroupEnable rather than in the table, so
 * the order of Load, assignments to them and Save matters.
 */
#include <QString>
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "HChannelTestImage.h"
#include "HChannels.h"
#include "HDataFile.h"
#include "HGlobals.h"
#include "HImageMap.h"
#include "HToneTables.h"

using namespace HChannelTestImage;
using HRecordTestImage::Differences;
using HRecordTestImage::Filled;
using HRecordTestImage::SecondRoundChanges;
using HRecordTestImage::Get16;

namespace {

// Every image byte the channel table may write: its common bytes, the group arrays, the
// per-channel arrays and the channel records (without the two spare bytes of each page).
std::set<int> ChannelTableBytes(bool bAusCb)
{
    // Plain numbers are used here instead of HImageMap names, so the set is a second statement of
    // the layout. A constant that moves by mistake in the map then shows up as a byte outside the
    // set.
    std::set<int> bytes = {36, 37, 148, 152, 156, 746};
    const auto addRange = [&bytes](int nFirst, int nCount) {
        for (int i = nFirst; i < nFirst + nCount; ++i)
            bytes.insert(i);
    };
    addRange(50, 8);
    addRange(82, 8);
    addRange(114, 8);
    addRange(160, 16);
    // One byte each for the table tones of channels 0-47. The rest follow in the second block: 30
    // bytes reach channel 77 on the ordinary models, 46 bytes from 422 reach channel 93 on the AUS
    // CB model.
    addRange(176, 48);
    if (bAusCb)
        addRange(422, 46);
    else
        addRange(434, 30);
    addRange(896, 16);
    addRange(960, 16);
    addRange(1032, 64);
    // Two timer bytes for each of the 128 channels, so channel n has its pair at 9984 + 2n.
    addRange(9984, 256);
    for (int n = 0; n < 128; ++n)
        addRange(HImageMap::ChannelRecordOffset(n), 42);
    return bytes;
}

// One round in place, in the form SecondRoundChanges takes as its second argument. Saving into the
// buffer that was loaded keeps the bytes the channel table does not own.
void LoadAndSave(Image& image)
{
    HChannels channels;
    channels.Load(image.data());
    channels.Save(image.data());
}

class ChannelsTest : public ::testing::Test {
private:
    // gtest builds a new fixture for each test, so this member lives exactly as long as one test.
    // Tests below assign g_nHiddenMode and g_bAusCbGroupEnable and do not put them back
    // themselves.
    HSavedGlobals m_globals;
};

// ---- Load and Save ----

TEST_F(ChannelsTest, PlausibleImagesSurviveLoadAndSaveByteForByte)
{
    HRadio vhf;
    HRadio uhf;
    uhf.nBand = 2;
    uhf.nRangeFrom = 400000000;
    uhf.nRangeTo = 470000000;
    uhf.nLocalOffset = 1;
    uhf.nStepSet = 1;
    uhf.nSeed = 5;
    HRadio ausCb = AusCbRadio();
    ausCb.nSeed = 9;
    HRadio handheld;
    handheld.nProductType = 2;
    handheld.nStepSet = 2;
    handheld.nSeed = 12;
    for (const HRadio& radio : {vhf, uhf, ausCb, handheld}) {
        // The seeds differ between the radios, so the traced seed tells which one failed.
        SCOPED_TRACE(radio.nSeed);
        const Image saved = PlausibleImage(radio);
        // The round works on a copy, because Save overwrites what Load has read and the comparison
        // needs the bytes as they were before.
        Image image = saved;
        HChannels channels;
        channels.Load(image.data());
        channels.Save(image.data());
        EXPECT_EQ(Differences(saved, image), std::vector<int>{});
    }
}

TEST_F(ChannelsTest, SavingTouchesOnlyTheChannelTablesBytes)
{
    for (const unsigned nSeed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(nSeed);
        const Image noisy = HRecordTestImage::Noisy(nSeed);
        Image image = noisy;
        HChannels channels;
        channels.Load(image.data());
        channels.Save(image.data());
        // Byte 3 holding 10 selects the AUS CB layout of the second tone block. It is read from
        // the noisy image, which is the one Load has seen.
        const std::set<int> owned = ChannelTableBytes(noisy[3] == 10);
        // A byte that is rewritten with the value it already had does not show up as a difference,
        // so one image could hide a stray write; several seeds make that unlikely.
        for (const int nOffset : Differences(noisy, image))
            EXPECT_TRUE(owned.count(nOffset) != 0) << "byte " << nOffset;
    }
}

// The rules rewrite a damaged image once (forced bits, recalculated values, the groups made to
// fit); what they leave must then be stable, or every dialog's OK that reloads the channels
// would change bytes the user never edited.
TEST_F(ChannelsTest, ANoisyImageSettlesAfterOneSave)
{
    for (unsigned nSeed = 1; nSeed <= 300; ++nSeed) {
        SCOPED_TRACE(nSeed);
        EXPECT_EQ(SecondRoundChanges(HRecordTestImage::Noisy(nSeed), LoadAndSave), std::vector<int>{});
    }
}

TEST_F(ChannelsTest, ADefaultImageWithAFewBytesChangedSettlesAfterOneSave)
{
    // A few bytes changed in each of two areas: anywhere, the channel records, the tuning table
    // or the hardware and common values the channel rules read.
    struct Area {
        // The range runs from nFirst up to but not including nEnd, as kAnywhere shows by ending at
        // MEMORY_IMAGE_SIZE.
        int nFirst;
        int nEnd;
    };
    static constexpr Area kAnywhere = {0, MEMORY_IMAGE_SIZE};
    static constexpr Area kRecords = {HImageMap::CHANNEL_RECORDS,
                                      HImageMap::ChannelRecordOffset(HChannels::CHANNEL_MAX)};
    static constexpr Area kTuning = {HImageMap::TUNING_POINTS, HImageMap::TUNING_POINT_16_FREQUENCY + 2};
    static constexpr Area kCommon = {0, HImageMap::CHANNEL_RECORDS};
    static constexpr Area kPairs[][2] = {{kAnywhere, kAnywhere}, {kRecords, kTuning}, {kCommon, kRecords}};
    static constexpr int kBands[] = {0, 1, 2, 3, 6};
    for (unsigned nSeed = 1; nSeed <= 300; ++nSeed) {
        SCOPED_TRACE(nSeed);
        // The image is zeroed first, so any byte GetDefaultImage leaves alone has a fixed value
        // and a seed always gives the same image.
        Image image = Filled(0);
        GetDefaultImage(kBands[nSeed % 5], 0, image.data());
        // Between 1 and 6 bytes per area. With five bands and six byte counts, the 300 seeds run
        // through all 30 combinations ten times. The area pair is tied to the count, since 3
        // divides 6: seed 7 gives 2 bytes in kRecords and in kTuning.
        const int nBytes = 1 + static_cast<int>(nSeed % 6);
        for (unsigned i = 0; i < 2; ++i) {
            const Area& area = kPairs[nSeed % 3][i];
            // The second pass changes the result of the first, so damage in both areas is present
            // together. The seeds 2n and 2n + 1 are not shared with any other round: seed 1 uses 2
            // and 3, seed 2 uses 4 and 5.
            image = HRecordTestImage::Mutated(image, 2 * nSeed + i, nBytes, area.nFirst, area.nEnd);
        }
        EXPECT_EQ(SecondRoundChanges(image, LoadAndSave), std::vector<int>{});
    }
}

TEST_F(ChannelsTest, DividersThatDoNotComeBackFromTheirFrequencyAreKept)
{
    // Channel 4's fields of one side as a damaged image holds them: frequency = step x (coarse x
    // 64 + fine) plus or minus the first IF on receive; a word of 0 reads as the band's default.
    struct Case {
        const char* pszWhat;
        int nStepSet;
        int nLocalOffset;
        int nFirstIfHz;
        int nWhich;
        int nStepCode;
        int nCoarse;
        int nFine;
        int nWord;
    };
    // In the first case N is 8191 x 64 + 63 = 524,287, the largest value the two fields can hold,
    // and any step above 4096 Hz then takes the product past 2,147,483,647. In the third N is 140
    // x 64 + 60 = 9020, and 9020 x 5000 is exactly the 45,100,000 Hz of the IF, which leaves 0 Hz.
    static constexpr Case kCases[] = {
        {"beyond the int range", 2, 0, 45100000, FREQ_TX, 1, 8191, 63, 1},
        {"the word comes out as 0", 0, 0, 45100000, FREQ_TX, 2, 1536, 0, 5},     // 2.5 kHz x 0x18000
        {"0 Hz, the band has a default", 0, 1, 45100000, FREQ_RX, 0, 140, 60, 9},  // 5 kHz x 9020 - IF
        {"the default lies below the IF", 0, 0, 160000000, FREQ_RX, 3, 184, 48, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        HRadio radio;
        radio.nStepSet = c.nStepSet;
        radio.nLocalOffset = c.nLocalOffset;
        radio.nFirstIfHz = c.nFirstIfHz;
        Image image = BaseImage(radio);
        const bool bRx = c.nWhich == FREQ_RX;
        // Both sides have the same layout inside the record, receive from byte 9 and transmit from
        // byte 17: a 16-bit coarse field, the fine byte 2 further on and the word 6 further on.
        const int nRecord = HImageMap::ChannelRecordOffset(4) + (bRx ? 9 : 17);
        const int nStepShift = bRx ? 6 : 4;
        BYTE& step = image[HImageMap::ChannelRecordOffset(4) + 2];
        // Byte 2 of the record holds the step codes of both sides, receive in bits 7-6 and
        // transmit in bits 5-4. Only the two bits of the tested side are replaced.
        step = static_cast<BYTE>((step & ~(3 << nStepShift)) | (c.nStepCode << nStepShift));
        // The coarse divider takes the low 13 bits, hence the limit of 8191. The top three bits of
        // the field belong to something else and are kept.
        Put16(image, nRecord, static_cast<unsigned>(((image[nRecord] & 0xE0) << 8) | c.nCoarse));
        // The fine divider is six bits wide and sits in bits 7-2; the two bits below it are kept.
        image[nRecord + 2] = static_cast<BYTE>((c.nFine << 2) | (image[nRecord + 2] & 3));
        Put16(image, nRecord + 6, static_cast<unsigned>(c.nWord));

        HChannels loaded;
        loaded.Load(image.data());
        loaded.Save(image.data());
        // A second table is filled from the saved bytes, so the checks see what the image holds
        // and not what the first table still has in memory.
        HChannels reloaded;
        reloaded.Load(image.data());
        const int nFrequencyItem = bRx ? CH_RX_FREQUENCY : CH_TX_FREQUENCY;
        EXPECT_EQ(reloaded.GetChannelData(4, nFrequencyItem), loaded.GetChannelData(4, nFrequencyItem));
        // The dividers are compared with the case's own numbers, not with the first table's.
        // Recalculating them from a frequency that does not lead back to them would change both
        // tables alike and go unnoticed.
        EXPECT_EQ(reloaded.GetChannelData(4, bRx ? CH_RX_COARSE : CH_TX_COARSE), c.nCoarse);
        EXPECT_EQ(reloaded.GetChannelData(4, bRx ? CH_RX_FINE : CH_TX_FINE), c.nFine);
        EXPECT_EQ(reloaded.GetChannelData(4, bRx ? CH_RX_WORD : CH_TX_WORD), c.nWord);
        EXPECT_EQ(SecondRoundChanges(image, LoadAndSave), std::vector<int>{});
    }
}

TEST_F(ChannelsTest, ChannelArraysSitWhereTheRadioKeepsThem)
{
    const Image image = PlausibleImage(HRadio{});
    // Four groups of 10, 20, 30 and 5 channels; group 1's count is the first byte.
    EXPECT_EQ(image[51], 10);
    // The count bytes are swapped within each 16-bit word, so group g lies at 50 + (g ^ 1): group
    // 2 with its 30 channels at 53, group 3 with 5 at 52.
    EXPECT_EQ(image[50], 20);
    EXPECT_EQ(image[53], 30);
    EXPECT_EQ(image[52], 5);
    EXPECT_EQ(image[55], 0);
    // In-use flags of groups 0-3 (bits 7-4) clear, as they are stored inverted.
    EXPECT_EQ(image[152], 0x0F);
    // Channel 0 and 13 not in use, and every channel from 65 on beyond the allocation.
    EXPECT_EQ(image[896] & 0x01, 0x01);
    // Channel n is bit n % 8 of byte 896 + n / 8, and a set bit means not in use. Channel 13 is
    // therefore bit 5 of byte 897.
    EXPECT_EQ(image[897] & 0x20, 0x20);
    EXPECT_EQ(image[904], 0xFE);   // channels 64-71: 64 in use, 65-71 not
    EXPECT_EQ(image[911], 0xFF);
    // The current group is group 0 and its first channel in use is its second one.
    EXPECT_EQ(image[36], 0);
    EXPECT_EQ(image[37], 1);
    // Channel tags, three records to a page.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&image[1536 + 34]), 8), QByteArray("CHAN 001"));
    // The tag fills the last 8 of a record's 42 bytes and counts from 1, so channel 3, the first
    // record of the second page, reads 004. The last channel, 127, lies at 1536 + 42 x 128 + 42 =
    // 6954.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&image[1664 + 34]), 8), QByteArray("CHAN 004"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&image[6954 + 34]), 8), QByteArray("CHAN 128"));
    // Group tags are 8 bytes each from 1032 on, so this one belongs to group 1.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&image[1040]), 8), QByteArray("GROUP-02"));
}

TEST_F(ChannelsTest, TheSpareBytesOfEachChannelPageAreKept)
{
    const Image noisy = HRecordTestImage::Noisy(21);
    Image image = noisy;
    HChannels channels;
    channels.Load(image.data());
    channels.Save(image.data());
    // Page 8 starts at 1536, where the channel records begin. Three records of 42 bytes fill 126
    // of a page's 128 bytes.
    for (int page = 8; page < 51; ++page) {
        const int nSpare = 512 + 128 * page + 126;
        EXPECT_EQ(image[nSpare], noisy[nSpare]);
        EXPECT_EQ(image[nSpare + 1], noisy[nSpare + 1]);
    }
    // The last page holds only channels 126 and 127, which end at 6996. The place of a third
    // record and the two spare bytes behind it must stay as they were too.
    for (int i = 6996; i < 7040; ++i)
        EXPECT_EQ(image[i], noisy[i]) << i;
}

TEST_F(ChannelsTest, WordAndByteRecordsOfSingleChannels)
{
    Image image = BaseImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    // Giving all 128 channels to group 0 puts channel 5 inside the allocation whatever the base
    // image says.
    channels.SetGroupChannelCount(0, 128);
    channels.SetChannelData(5, CH_DEC_KIND, TONE_NONE);
    channels.Save(image.data());
    // A decode tone that is not CTCSS stores 255 in both timer bytes.
    EXPECT_EQ(image[9994], 0xFF);
    EXPECT_EQ(image[9995], 0xFF);
    image[9994] = 0x12;
    image[9995] = 0x34;
    channels.Load(image.data());
    // Load takes the two bytes as they stand, although the saved record has no decode tone. The
    // 255 pair seen above is not forced on reading.
    EXPECT_EQ(channels.GetChannelData(5, CH_TONE_DIVIDER), 0x12);
    EXPECT_EQ(channels.GetChannelData(5, CH_TONE_COUNT), 0x34);

    // Table tone bytes: word-swapped from 176, then from 434 (from 422 on the AUS CB model).
    struct Case {
        int nRegion;
        int nChannel;
        int nByte;
    };
    // Within a block, channel n lies at the block's start plus (n - first) ^ 1. Channel 60 is 12
    // places after channel 48, which gives 434 + 13 = 447 or, on the AUS CB model, 422 + 13 = 435.
    // Byte 435 thus means channel 48 on one model and channel 60 on the other.
    for (const Case c : {Case{0, 0, 177}, Case{0, 1, 176}, Case{0, 48, 435}, Case{0, 60, 447}, Case{0, 77, 462},
                         Case{10, 48, 423}, Case{10, 60, 435}, Case{10, 92, 467}}) {
        SCOPED_TRACE(c.nChannel);
        HRadio radio;
        radio.nRegion = c.nRegion;
        Image bytes = BaseImage(radio);
        bytes[c.nByte] = 0x85;   // DCS, tone 5
        HChannels table;
        table.Load(bytes.data());
        EXPECT_EQ(table.GetChannelData(c.nChannel, CH_TABLE_KIND), TONE_DCS);
        EXPECT_EQ(table.GetChannelData(c.nChannel, CH_TABLE_NUMBER), 5);
    }
}

TEST_F(ChannelsTest, TagsReadThroughTheChannelCharacterSet)
{
    Image image = BaseImage(HRadio{});
    const BYTE kTag[8] = {'a', 'b', '#', '1', 0x00, 0x09, 0xE9, 'Z'};
    std::copy(std::begin(kTag), std::end(kTag), image.begin() + 1664 + 34);
    HChannels channels;
    channels.Load(image.data());
    // Reading turns lower case into upper case and shows '#', 0x00, 0x09 and 0xE9 as spaces. The
    // length stays 8, so the Z keeps its column.
    EXPECT_EQ(channels.GetChannelText(3, CH_TAG), QStringLiteral("AB 1   Z"));
    // A tag the caller holds stays as it was when the table loads another image.
    const QString strHeld = channels.GetChannelText(3, CH_TAG);
    image[1664 + 34] = 'x';
    channels.Load(image.data());
    EXPECT_EQ(channels.GetChannelText(3, CH_TAG), QStringLiteral("XB 1   Z"));
    EXPECT_EQ(strHeld, QStringLiteral("AB 1   Z"));
    channels.SetChannelText(3, CH_TAG, QStringLiteral("ab?c"));
    channels.Save(image.data());
    // Writing follows other rules than reading: the '?' becomes a space, lower case is stored as
    // typed and the rest of the 8 bytes is filled with zeros. The explicit length is needed
    // because QByteArray would otherwise end at the first zero.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&image[1664 + 34]), 8), QByteArray("ab c\0\0\0\0", 8));
}

TEST_F(ChannelsTest, ChannelsWithoutAByteRecordKeepTheirTableTone)
{
    Image image = BaseImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    // The ordinary layout has tone bytes for 48 + 30 = 78 channels, so channel 77 is the last one
    // with a byte. The tone of channel 78 exists only in memory, and the next Load has nothing to
    // replace it with and must not clear it.
    channels.SetChannelData(78, CH_TABLE_KIND, TONE_CTCSS);
    channels.SetChannelData(78, CH_TABLE_NUMBER, 9);
    const Image before = image;
    channels.Load(image.data());
    EXPECT_EQ(channels.GetChannelData(78, CH_TABLE_NUMBER), 9);
    EXPECT_EQ(channels.GetChannelData(78, CH_TABLE_KIND), TONE_CTCSS);
}

// ---- Model limits and allocation ----

TEST_F(ChannelsTest, ModelLimitsFollowTheDisplayThatMatters)
{
    struct Case {
        int nProduct;
        int nDisplay;
        int nChannels;
        int nGroups;
    };
    for (const Case c : {Case{0, 0, 8, 1}, Case{0, 1, 128, 8}, Case{1, 1, 128, 8}, Case{2, 0, 8, 1},
                         Case{2, 1, 128, 8}}) {
        // The trace packs both values into one number: 21 is product type 2 with display 1.
        SCOPED_TRACE(c.nProduct * 10 + c.nDisplay);
        HRadio radio;
        radio.nProductType = c.nProduct;
        radio.nDisplay = c.nDisplay;
        Image image = BaseImage(radio);
        if (c.nProduct > 1)
            image[34] |= 0x08;   // the mobile display bit must not count on a handheld
        HChannels channels;
        channels.Load(image.data());
        EXPECT_EQ(channels.GetMaxChannel(), c.nChannels);
        EXPECT_EQ(channels.GetChannelCount(), c.nChannels);
        EXPECT_EQ(channels.GetMaxGroup(), c.nGroups);
        EXPECT_FALSE(channels.ChannelIsEnable(c.nChannels));
        EXPECT_EQ(channels.GetChannelNumber(c.nChannels - 1), c.nChannels - 1);
        // The limit itself is the first number refused. Code that indexes channels relies on the
        // -1 here and for negative numbers.
        EXPECT_EQ(channels.GetChannelNumber(c.nChannels), -1);
        EXPECT_EQ(channels.GetChannelNumber(-1), -1);
        EXPECT_FALSE(channels.GroupIsEnable(c.nGroups));
        EXPECT_FALSE(channels.GroupIsEnable(-1));
    }
}

TEST_F(ChannelsTest, AllocationCountsAndChannelsBeyondIt)
{
    Image image = BaseImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    // All eight counts are set, not just two, so that nothing from the base image adds to the sums
    // checked below.
    for (int g = 0; g < 8; ++g)
        channels.SetGroupChannelCount(g, g == 0 ? 3 : g == 1 ? 5 : 0);
    for (int n = 0; n < 128; ++n)
        channels.SetChannelData(n, CH_IN_USE, 1);
    EXPECT_EQ(channels.GetAllocatedChannelCount(), 8);
    EXPECT_EQ(channels.GetFreeChannelCount(), 120);
    EXPECT_EQ(channels.GetAllocatedBlockCount(), 2);
    EXPECT_EQ(channels.GetGroupStartChannel(1), 3);
    // A group starts at the sum of the counts before it, 3 + 5 = 8 here, and this holds for an
    // empty group as well.
    EXPECT_EQ(channels.GetGroupStartChannel(2), 8);
    channels.Save(image.data());
    // All 128 channels were marked in use, so the allocation alone decides here: being marked is
    // not enough for a channel beyond the last group's share.
    for (int n = 0; n < 128; ++n)
        EXPECT_EQ(channels.ChannelIsEnable(n), n < 8 ? TRUE : FALSE) << n;
    // Written inverted: channels 0-7 in use, 8-127 not.
    EXPECT_EQ(image[896], 0x00);
    for (int i = 897; i < 912; ++i)
        EXPECT_EQ(image[i], 0xFF) << i;
}

TEST_F(ChannelsTest, ParentGroupAndPriorityChannel)
{
    Image image = PlausibleImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    int nGroup = -1;
    // The counts put channels 0-9 in group 0, 10-29 in group 1, 30-59 in group 2 and 60-64 in
    // group 3. Channel 64 is the last one allocated.
    EXPECT_TRUE(channels.GetParentGroupNum(12, nGroup));
    EXPECT_EQ(nGroup, 1);
    EXPECT_TRUE(channels.GetParentGroupNum(64, nGroup));
    EXPECT_EQ(nGroup, 3);
    nGroup = 6;
    EXPECT_FALSE(channels.GetParentGroupNum(13, nGroup));   // not in use: group left alone
    EXPECT_EQ(nGroup, 6);
    EXPECT_FALSE(channels.GetParentGroupNum(70, nGroup));   // beyond the allocation
    EXPECT_EQ(nGroup, 6);

    EXPECT_EQ(channels.GetPriorityChannel(1), 12);
    EXPECT_EQ(channels.GetPriorityChannel(0), -1);
    int nOld = 0;
    int nOldAbsolute = 0;
    // A refused call must leave the old priority channel in place, which the next line checks.
    EXPECT_FALSE(channels.SetPriorityChannel(35, 1, nOld, nOldAbsolute));   // channel of group 2
    EXPECT_EQ(channels.GetPriorityChannel(1), 12);
    EXPECT_TRUE(channels.SetPriorityChannel(25, 1, nOld, nOldAbsolute));
    // The old channel is handed back twice, counted from the start of its group and from the start
    // of the table. Group 1 starts at channel 10, so channel 12 is number 2 in it.
    EXPECT_EQ(nOld, 2);
    EXPECT_EQ(nOldAbsolute, 12);
    EXPECT_EQ(channels.GetPriorityChannel(1), 25);
    channels.ClearPriorityChannel(1);
    EXPECT_EQ(channels.GetPriorityChannel(1), -1);
}

// ---- Typed frequencies ----

TEST_F(ChannelsTest, TypedReceiveFrequencySnapsBothSides)
{
    Image image = PlausibleImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    ASSERT_TRUE(channels.SetChannelDataText(20, CH_RX_FREQUENCY, QStringLiteral("146,521")));
    // The comma is taken as a decimal point. The result is the next multiple of 5 kHz above the
    // typed 146.521, although 146.520 lies closer.
    EXPECT_EQ(channels.GetChannelData(20, CH_RX_FREQUENCY), 146525000);
    EXPECT_EQ(channels.GetChannelData(20, CH_RX_STEP), 0);
    // The transmit side moves along and keeps its distance of 600 kHz: 146.25 and 146.85 MHz
    // become 146.525 and 147.125.
    EXPECT_EQ(channels.GetChannelData(20, CH_TX_FREQUENCY), 147125000);
    EXPECT_EQ(channels.GetChannelData(20, CH_TX_STEP), 1);
    EXPECT_EQ(channels.GetChannelData(20, CH_TX_LOCK), 0);
    EXPECT_EQ(channels.GetChannelData(20, CH_RX_TUNE_LOCK), 0);

    channels.Save(image.data());
    const int r = HImageMap::ChannelRecordOffset(20);
    // Receive: N = (146,525,000 - 45,100,000) / 5000 = 20,285 = 316 x 64 + 61.
    EXPECT_EQ(Get16(image, r + 9), 0x2000u | 316u);
    EXPECT_EQ(image[r + 11], (61 << 2) | 1);
    // N is stored a second time as a whole in the side's word, next to the split into coarse and
    // fine. Both have to change together.
    EXPECT_EQ(Get16(image, r + 15), 20285u);
    // Transmit: N = 147,125,000 / 6250 = 23,540 = 367 x 64 + 52.
    EXPECT_EQ(Get16(image, r + 17), 0x2000u | 367u);
    EXPECT_EQ(image[r + 19], (52 << 2) | 1);
    EXPECT_EQ(Get16(image, r + 23), 23540u);
    EXPECT_EQ(image[r + 2] >> 4, 0x1);   // RX code 0, TX code 1
}

TEST_F(ChannelsTest, TypedFrequencyCasesAndLimits)
{
    // A typed receive frequency takes the transmit side along at 600 kHz, and each side is then
    // limited to 134-174 MHz by itself: 99 gives 134.0 and 134.6, while 200 gives 174.0 twice. A
    // typed transmit frequency leaves the receive side alone.
    struct Case {
        const char* pszText;
        int nItem;
        // Zero, empty text and text that is no number are refused and change nothing. A number
        // outside the range, even a negative one, counts as taken and ends at the nearer limit.
        bool bTaken;
        int nRx;
        int nTx;
    };
    // Channel 20 starts at 146.25 MHz receive, 146.85 MHz transmit.
    const Case cases[] = {
        {"0", CH_RX_FREQUENCY, false, 146250000, 146850000},
        {"abc", CH_RX_FREQUENCY, false, 146250000, 146850000},
        {"", CH_TX_FREQUENCY, false, 146250000, 146850000},
        {"150.0", CH_TX_FREQUENCY, true, 146250000, 150000000},
        {"  150.0025", CH_TX_FREQUENCY, true, 146250000, 150005000},
        {"200", CH_RX_FREQUENCY, true, 174000000, 174000000},
        {"99", CH_RX_FREQUENCY, true, 134000000, 134600000},
        {"-5", CH_RX_FREQUENCY, true, 134000000, 134600000},
        // Beyond 32 bits: must reach the range limit, not a wrapped low number.
        {"4294.967297", CH_RX_FREQUENCY, true, 174000000, 174000000},
        {"99999999", CH_TX_FREQUENCY, true, 146250000, 174000000},
        {"1e300", CH_RX_FREQUENCY, true, 174000000, 174000000},
        {"-4294.967297", CH_TX_FREQUENCY, true, 146250000, 134000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        Image image = PlausibleImage(HRadio{});
        HChannels channels;
        channels.Load(image.data());
        ASSERT_EQ(channels.GetChannelData(20, CH_RX_FREQUENCY), 146250000);
        ASSERT_EQ(channels.GetChannelData(20, CH_TX_FREQUENCY), 146850000);
        EXPECT_EQ(channels.SetChannelDataText(20, c.nItem, QString::fromLatin1(c.pszText)), c.bTaken ? TRUE : FALSE);
        // 4294.967297 MHz is 2^32 + 1 Hz. Cut to 32 bits that is 1 Hz, which would end at 134 MHz,
        // so the expected 174 MHz tells a wrapped value from a limited one.
        EXPECT_EQ(channels.GetChannelData(20, CH_RX_FREQUENCY), c.nRx);
        EXPECT_EQ(channels.GetChannelData(20, CH_TX_FREQUENCY), c.nTx);
    }
}

TEST_F(ChannelsTest, TypedFrequencyMakesAWideChannelNarrowInTheBands)
{
    Image image = PlausibleImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    channels.SetChannelData(4, CH_BANDWIDTH, 1);
    channels.SetChannelData(4, CH_TX_OFF, 0);
    channels.SetChannelDataText(4, CH_TX_FREQUENCY, QStringLiteral("145.0"));
    // 145 MHz lies outside the narrowband ranges, so the wide setting stays. 155 MHz lies inside
    // one, and the same kind of edit then sets the bandwidth to 0.
    EXPECT_EQ(channels.GetChannelData(4, CH_BANDWIDTH), 1);
    channels.SetChannelDataText(4, CH_TX_FREQUENCY, QStringLiteral("155.0"));
    EXPECT_EQ(channels.GetChannelData(4, CH_BANDWIDTH), 0);

    // Not while the customising path runs.
    g_nHiddenMode = 1;
    // The edit before has left the bandwidth at 0, so it is made wide again; otherwise a change to
    // narrow could not be seen.
    channels.SetChannelData(4, CH_BANDWIDTH, 2);
    channels.SetChannelDataText(4, CH_TX_FREQUENCY, QStringLiteral("156.0"));
    EXPECT_EQ(channels.GetChannelData(4, CH_BANDWIDTH), 2);
}

// ---- Typed tones ----

TEST_F(ChannelsTest, TypedTableTones)
{
    struct Case {
        const char* pszText;
        BOOL bTaken;
        int nKind;
        // The number is the tone's place in its table counted from 1, with 0 for no tone: 88.5 Hz
        // is at index 8 and gives 9.
        int nNumber;
    };
    const Case cases[] = {
        {"C- 88.5", TRUE, TONE_CTCSS, 9},
        {"C-67.0", TRUE, TONE_CTCSS, 1},
        {"C-254.1", TRUE, TONE_CTCSS, 50},
        {"C- 88.4", TRUE, TONE_NONE, 0},
        {"D-023", TRUE, TONE_DCS, 1},
        {"D-000", TRUE, TONE_DCS, 107},
        {"D-754", TRUE, TONE_DCS, 106},
        {"D-024", TRUE, TONE_NONE, 0},
        {"-----", TRUE, TONE_NONE, 0},
        {"X-88.5", FALSE, TONE_DCS, 5},
        {"C--88.5", FALSE, TONE_DCS, 5},
        {"------", FALSE, TONE_DCS, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        HChannels channels;
        // No accepted text above leads to DCS number 5, so finding it afterwards proves that a
        // refused text changed nothing. A well-formed text whose tone is not in the table, such as
        // C- 88.4, is accepted and clears the tone instead.
        channels.SetChannelData(3, CH_TABLE_KIND, TONE_DCS);
        channels.SetChannelData(3, CH_TABLE_NUMBER, 5);
        EXPECT_EQ(channels.SetChannelDataText(3, CH_TABLE_KIND, QString::fromLatin1(c.pszText)), c.bTaken);
        EXPECT_EQ(channels.GetChannelData(3, CH_TABLE_KIND), c.nKind);
        EXPECT_EQ(channels.GetChannelData(3, CH_TABLE_NUMBER), c.nNumber);
    }
}

TEST_F(ChannelsTest, EveryToneOfTheTablesCanBeTypedAsTheGridShowsIt)
{
    HChannels channels;
    for (int i = 0; i < HToneTables::CTCSS_TONE_COUNT; ++i) {
        // The table holds tenths of a hertz, and the width of 5 pads short values with a space:
        // 885 becomes "C- 88.5".
        const QString strText = QStringLiteral("C-") + QString::asprintf("%5.1f", HToneTables::CTCSS_TONES[i] / 10.0);
        channels.SetChannelDataText(0, CH_TABLE_KIND, strText);
        EXPECT_EQ(channels.GetChannelData(0, CH_TABLE_NUMBER), i + 1) << strText.toStdString();
        channels.SetChannelData(0, CH_DEC_KIND, 0);
        channels.SetChannelDataText(0, CH_DEC_KIND, strText);
        // The decode code is the tone itself in tenths of a hertz, while the table tone above is a
        // position counted from 1. One text therefore gives 885 here and 9 there.
        EXPECT_EQ(channels.GetChannelData(0, CH_DEC_CODE), HToneTables::CTCSS_TONES[i]) << strText.toStdString();
    }
    for (int i = 0; i < HToneTables::DCS_CODE_COUNT; ++i) {
        // DCS codes are written in octal, hence the %03o.
        const QString strText = QStringLiteral("D-") + QString::asprintf("%03o", HToneTables::DCS_CODES[i]);
        channels.SetChannelDataText(0, CH_TABLE_KIND, strText);
        EXPECT_EQ(channels.GetChannelData(0, CH_TABLE_NUMBER), i + 1) << strText.toStdString();
    }
}

TEST_F(ChannelsTest, TypedEncodeAndDecodeTones)
{
    // Here a CTCSS value outside the table is not dropped, as it is for table tones, but limited
    // to the table's ends: 50 gives 67.0 Hz and 300 gives 254.1 Hz. Of a DCS code only three
    // digits are read, so D-0239 means 023.
    struct Case {
        int nItem;
        const char* pszText;
        BOOL bTaken;
        // DCS codes in the rows are octal literals and CTCSS codes are decimal tenths of a hertz:
        // 023 is 19, 885 is 88.5 Hz.
        int nEncKind, nEncCode, nEncInv;
        int nDecKind, nDecCode, nDecBoth, nDecInv;
    };
    // Channel 1 starts with no decode tone and an encode CTCSS tone of 100.0 Hz.
    const Case cases[] = {
        {CH_ENC_KIND, "C- 88.5", TRUE, 1, 885, 0, 0, 0, 0, 0},
        {CH_ENC_KIND, "C-88,5", TRUE, 1, 885, 0, 0, 0, 0, 0},
        {CH_ENC_KIND, "C- 50", TRUE, 1, 670, 0, 0, 0, 0, 0},
        {CH_ENC_KIND, "C-300", TRUE, 1, 2541, 0, 0, 0, 0, 0},
        {CH_ENC_KIND, "D-023 I", TRUE, 2, 023, 1, 0, 0, 0, 0},
        {CH_ENC_KIND, "D-754 N", TRUE, 2, 0754, 0, 0, 0, 0, 0},
        {CH_ENC_KIND, "D-0239", TRUE, 2, 023, 0, 0, 0, 0, 0},
        {CH_ENC_KIND, "-----", TRUE, 0, 0, 0, 0, 0, 0, 0},
        {CH_ENC_KIND, "E-023", FALSE, 1, 1000, 0, 0, 0, 0, 0},
        {CH_DEC_KIND, "D-023 B", TRUE, 2, 023, 0, 2, 023, 1, 0},
        {CH_DEC_KIND, "D-023 I", TRUE, 2, 023, 0, 2, 023, 0, 1},
        {CH_DEC_KIND, "D-411 N", TRUE, 2, 0411, 0, 2, 0411, 0, 0},
        {CH_DEC_KIND, "C-123.0", TRUE, 1, 1230, 0, 1, 1230, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        HChannels channels;
        channels.SetChannelData(1, CH_ENC_KIND, TONE_CTCSS);
        channels.SetChannelData(1, CH_ENC_CODE, 1000);
        channels.SetChannelData(1, CH_DEC_KIND, TONE_NONE);
        EXPECT_EQ(channels.SetChannelDataText(1, c.nItem, QString::fromLatin1(c.pszText)), c.bTaken);
        EXPECT_EQ(channels.GetChannelData(1, CH_ENC_KIND), c.nEncKind);
        EXPECT_EQ(channels.GetChannelData(1, CH_ENC_CODE), c.nEncCode);
        EXPECT_EQ(channels.GetChannelData(1, CH_ENC_DCS_INV), c.nEncInv);
        EXPECT_EQ(channels.GetChannelData(1, CH_DEC_KIND), c.nDecKind);
        EXPECT_EQ(channels.GetChannelData(1, CH_DEC_CODE), c.nDecCode);
        EXPECT_EQ(channels.GetChannelData(1, CH_DEC_DCS_BOTH), c.nDecBoth);
        EXPECT_EQ(channels.GetChannelData(1, CH_DEC_DCS_INV), c.nDecInv);
    }
}

TEST_F(ChannelsTest, ToneTables)
{
    EXPECT_EQ(HToneTables::CTCSS_TONES.front(), 670);
    EXPECT_EQ(HToneTables::CTCSS_TONES.back(), 2541);
    EXPECT_EQ(HToneTables::FindCtcssTone(885), 8);
    EXPECT_EQ(HToneTables::FindCtcssTone(884), -1);
    EXPECT_TRUE(std::is_sorted(HToneTables::CTCSS_TONES.begin(), HToneTables::CTCSS_TONES.end()));
    EXPECT_EQ(HToneTables::FindDcsCode(023), 0);
    EXPECT_EQ(HToneTables::FindDcsCode(0754), 105);
    // Code 0 comes last, after 754, so the DCS table is not in ascending order and a binary search
    // over it would fail. Its index 106 is the number 107 seen for the typed D-000.
    EXPECT_EQ(HToneTables::FindDcsCode(0), 106);
    EXPECT_EQ(HToneTables::GetDcsCode(107), -1);
    EXPECT_EQ(HToneTables::GetCtcssTone(-1), -1);
}

// ---- The AUS CB model ----

TEST_F(ChannelsTest, AusCbModelQueries)
{
    Image image = PlausibleImage(AusCbRadio());
    HChannels channels;
    channels.Load(image.data());
    // The first argument is the group and the second the mode: only group 0 in mode 0 counts as
    // the AUS CB group.
    EXPECT_TRUE(channels.IsAusCbModel(0, 0));
    EXPECT_FALSE(channels.IsAusCbModel(1, 0));
    EXPECT_FALSE(channels.IsAusCbModel(0, 1));
    EXPECT_TRUE(g_bAusCbGroupEnable);

    struct Case {
        int nChannel;
        int nItem;
        // Mode 1 lifts a lock, as the last row shows for channel 8.
        int nMode;
        BOOL bLocked;
    };
    // Group 0 holds channels 0-9; channel 42 lies in group 2.
    for (const Case c : {Case{8, CH_SIG_TYPE, 0, TRUE}, Case{9, CH_TABLE_KIND, 0, TRUE},
                         Case{8, CH_ENCRYPTION, 0, TRUE}, Case{8, CH_SIG_NUMBER, 0, TRUE},
                         Case{7, CH_SIG_TYPE, 0, FALSE}, Case{5, CH_TX_OFF, 0, TRUE}, Case{5, CH_BANDWIDTH, 0, TRUE},
                         Case{5, CH_POWER_LOW, 0, FALSE}, Case{12, CH_TX_OFF, 0, FALSE},
                         Case{42, CH_SIG_TYPE, 0, FALSE}, Case{8, CH_SIG_TYPE, 1, FALSE}}) {
        // The trace is the channel times 100 plus the item, so the channel can be read off the
        // front as long as item values stay below 100.
        SCOPED_TRACE(c.nChannel * 100 + c.nItem);
        EXPECT_EQ(channels.IsAusCbLocked(c.nChannel, c.nItem, c.nMode), c.bLocked);
    }

    channels.SetChannelData(8, CH_TABLE_KIND, TONE_NONE);
    EXPECT_FALSE(channels.SetChannelDataText(8, CH_TABLE_KIND, QStringLiteral("C- 88.5")));
    EXPECT_EQ(channels.GetChannelData(8, CH_TABLE_KIND), TONE_NONE);
    // Channel 10 is the first channel of group 1, just past the locked group, so the same text is
    // accepted there.
    EXPECT_TRUE(channels.SetChannelDataText(10, CH_TABLE_KIND, QStringLiteral("C- 88.5")));
    EXPECT_EQ(channels.GetChannelData(10, CH_TABLE_NUMBER), 9);
    g_nHiddenMode = 1;
    EXPECT_TRUE(channels.SetChannelDataText(8, CH_TABLE_KIND, QStringLiteral("C- 88.5")));

    // The same questions on a radio of another region.
    Image normal = PlausibleImage(HRadio{});
    HChannels other;
    other.Load(normal.data());
    EXPECT_FALSE(other.IsAusCbModel(0, 0));
    EXPECT_FALSE(other.IsAusCbLocked(8, CH_SIG_TYPE, 0));
    EXPECT_FALSE(other.IsAusCbLocked(5, CH_TX_OFF, 0));
}

TEST_F(ChannelsTest, AusCbGroupSwitchedOff)
{
    Image image = PlausibleImage(AusCbRadio());
    HChannels channels;
    channels.Load(image.data());
    // The state of this group is held in the global, not in the table. Save writes it to the image
    // and Load sets it again from there, so it has to be assigned after Load and before Save.
    g_bAusCbGroupEnable = FALSE;
    channels.Save(image.data());
    EXPECT_EQ(image[152] & 0x80, 0x80);   // group 0 stored not in use
    channels.Load(image.data());
    EXPECT_FALSE(g_bAusCbGroupEnable);
    EXPECT_FALSE(channels.GroupIsEnable(0));
    EXPECT_TRUE(channels.GroupIsEnable(1));
    // The current group moves to the first group in use.
    EXPECT_EQ(channels.GetCommonData(HChannels::COMMON_GROUP), 1);
    // The search wraps around: from group 3 it comes back to the start, passes over group 0, which
    // is off, and stops at group 1.
    EXPECT_EQ(channels.GetNextEnabledGroup(3), 1);
}

TEST_F(ChannelsTest, PrintedPages)
{
    // 63 channels in use in groups in use (65 allocated, channels 0 and 13 off).
    Image image = PlausibleImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    EXPECT_EQ(channels.GetChannelPageCount(64), 1);
    // Pages are rounded up: 63 channels at 10 to a page need 7.
    EXPECT_EQ(channels.GetChannelPageCount(10), 7);
    EXPECT_EQ(channels.GetAusCbPageCount(64), 0);
    // Zero channels to a page must give no pages instead of a division by zero.
    EXPECT_EQ(channels.GetChannelPageCount(0), 0);

    Image aus = PlausibleImage(AusCbRadio());
    HChannels table;
    table.Load(aus.data());
    ASSERT_TRUE(g_bAusCbGroupEnable);
    // Group 0 (10 channels) on its own page, the other 53 counted channels after it.
    EXPECT_EQ(table.GetAusCbPageCount(64), 1);
    EXPECT_EQ(table.GetChannelPageCount(64), 2);
    // Each part is rounded up by itself: 10 / 5 = 2 pages for group 0 and 53 / 5, rounded up, 11
    // for the rest.
    EXPECT_EQ(table.GetChannelPageCount(5), 2 + 11);
}

// ---- Narrowband checks over the allocated channels ----

TEST_F(ChannelsTest, NarrowbandChecksCoverTheAllocatedChannels)
{
    Image image = PlausibleImage(HRadio{});
    HChannels channels;
    channels.Load(image.data());
    // Every channel starts narrow and transmitting, so the checks below can only react to the
    // channels changed after this.
    for (int n = 0; n < 128; ++n) {
        channels.SetChannelData(n, CH_BANDWIDTH, 0);
        channels.SetChannelData(n, CH_TX_OFF, 0);
    }
    EXPECT_FALSE(channels.CheckNarrowbandAll());
    // Channel 13 is not in use, 70 lies beyond the allocation.
    for (const int n : {13, 70}) {
        // SetChannelData stores a wide bandwidth beside a frequency in the narrowband range
        // without narrowing it, as typed text would. That is the only way to build the state the
        // checks look for.
        channels.SetChannelData(n, CH_BANDWIDTH, 1);
        channels.SetChannelData(n, CH_TX_FREQUENCY, 155000000);
    }
    EXPECT_FALSE(channels.CheckNarrowband());
    // The All variants include allocated channels that are not in use, such as 13, but still stop
    // at the end of the allocation: channel 70 stays wide.
    EXPECT_TRUE(channels.CheckNarrowbandAll());
    EXPECT_FALSE(channels.ForceNarrowband());
    EXPECT_EQ(channels.GetChannelData(13, CH_BANDWIDTH), 1);
    EXPECT_TRUE(channels.ForceNarrowbandAll());
    EXPECT_EQ(channels.GetChannelData(13, CH_BANDWIDTH), 0);
    EXPECT_EQ(channels.GetChannelData(70, CH_BANDWIDTH), 1);
    // The result says whether a channel was changed, so a second run returns false even though
    // channel 70 is still wide.
    EXPECT_FALSE(channels.ForceNarrowbandAll());

    channels.SetChannelData(30, CH_BANDWIDTH, 2);
    channels.SetChannelData(30, CH_TX_FREQUENCY, 421000000);
    channels.SetChannelData(31, CH_BANDWIDTH, 2);
    channels.SetChannelData(31, CH_TX_FREQUENCY, 160000000);
    // A channel that does not transmit is passed over, so 31 keeps its bandwidth although channel
    // 30 is made narrow.
    channels.SetChannelData(31, CH_TX_OFF, 1);
    EXPECT_TRUE(channels.CheckNarrowband());
    EXPECT_TRUE(channels.ForceNarrowband());
    EXPECT_EQ(channels.GetChannelData(30, CH_BANDWIDTH), 0);
    EXPECT_EQ(channels.GetChannelData(31, CH_BANDWIDTH), 2);
}

// ---- Faults of erased memory ----

TEST_F(ChannelsTest, ErasedStepSetReadsAsTheFirstSet)
{
    HRadio radio;
    const Image saved = PlausibleImage(radio);
    Image erased = saved;
    // The step set sits in the top two bits of byte 512, so setting both gives 3 whatever was
    // there before.
    erased[512] |= 0xC0;   // step set 3
    HChannels reference;
    reference.Load(saved.data());
    HChannels channels;
    channels.Load(erased.data());
    for (int n = 0; n < 128; ++n) {
        EXPECT_EQ(channels.GetChannelData(n, CH_RX_FREQUENCY), reference.GetChannelData(n, CH_RX_FREQUENCY)) << n;
        EXPECT_EQ(channels.GetChannelData(n, CH_TX_FREQUENCY), reference.GetChannelData(n, CH_TX_FREQUENCY)) << n;
    }
    // Every step code on both sides, typed and saved, without a zero step anywhere.
    for (int nCode = 0; nCode < 4; ++nCode) {
        channels.SetChannelData(1, CH_RX_STEP, nCode);
        // The step code has two bits in the record. 0x3C adds stray bits above them, which must
        // not reach the step lookup or the neighbouring bits of the saved byte.
        channels.SetChannelData(1, CH_TX_STEP, nCode | 0x3C);
        channels.Save(erased.data());
        channels.Load(erased.data());
        EXPECT_GT(channels.GetChannelData(1, CH_TX_FREQUENCY), 0);
    }
    // 150,006,250 Hz is 24,001 x 6250 and no multiple of 5000, so it only comes back unchanged if
    // the 6.25 kHz step is available.
    ASSERT_TRUE(channels.SetChannelDataText(1, CH_TX_FREQUENCY, QStringLiteral("150.00625")));
    EXPECT_EQ(channels.GetChannelData(1, CH_TX_FREQUENCY), 150006250);
}

TEST_F(ChannelsTest, CopyKeepsItsOwnChannels)
{
    Image image = PlausibleImage(HRadio{});
    HChannels original;
    original.Load(image.data());
    HChannels copy(original);
    // The channels and the tuning table refer back to the HChannels that owns them. A plain
    // member-by-member copy would leave them pointing at the original, and at freed memory once
    // that is gone.
    EXPECT_EQ(copy.GetChannel(7).GetOwner(), &copy);
    EXPECT_EQ(copy.GetTuningTable().GetOwner(), &copy);
    EXPECT_EQ(copy.GetChannelData(7, CH_RX_FREQUENCY), original.GetChannelData(7, CH_RX_FREQUENCY));
    EXPECT_EQ(copy.GetTuningTable().GetData(3, 13), original.GetTuningTable().GetData(3, 13));
    // Each table saves into its own copy of the same image, so a difference between the two can
    // only come from the tables.
    Image a = image;
    Image b = image;
    original.Save(a.data());
    copy.Save(b.data());
    EXPECT_EQ(Differences(a, b), std::vector<int>{});
}

} // namespace
