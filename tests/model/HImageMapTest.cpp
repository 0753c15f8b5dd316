/*
 * Checks the arithmetic that turns channel, group and table indexes into byte offsets of a radio
 * memory image, using literal offsets as the independent reference. The tests build on each
 * other's subject: first the split into EEPROM, flash and tail, then the per-channel and per-group
 * places, then whole arrays and fixed regions. Two of them paint a vector with one slot per image
 * byte, so a collision shows up as a slot that already has an owner. The last test walks the list
 * of descriptor tables and looks up three known entries. No state passes between tests.
 */
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HImageMap.h"

using namespace HImageMap;

namespace {

TEST(ImageMap, AddressModel)
{
    // Both sides of each border are probed, so an off-by-one in a comparison fails here. The last
    // valid offset is 12702; -1 and 12703 must give Outside rather than a neighbouring area.
    const std::pair<int, HMemoryArea> areas[] = {
        {-1, HMemoryArea::Outside}, {0, HMemoryArea::Eeprom},   {511, HMemoryArea::Eeprom},
        {512, HMemoryArea::Flash},  {12671, HMemoryArea::Flash}, {12672, HMemoryArea::Tail},
        {12702, HMemoryArea::Tail}, {12703, HMemoryArea::Outside}};
    for (auto [nOffset, area] : areas)
        EXPECT_EQ(AreaOf(nOffset), area) << nOffset;

    // A page number is (offset - 512) / 128: offset 1536 gives 1024 / 128 = 8, and 12671 gives
    // 12159 / 128 = 94. Offsets in the EEPROM and the tail have no page and give -1.
    const std::pair<int, int> pages[] = {{511, -1}, {512, 0}, {639, 0}, {640, 1}, {1536, 8}, {12671, 94}, {12672, -1}};
    for (auto [nOffset, nPage] : pages)
        EXPECT_EQ(FlashPageOf(nOffset), nPage) << nOffset;
    // Page 94 starts at 512 + 94 * 128 = 12544 and ends at 12672, so the flash pages fill the area
    // exactly up to the tail.
    EXPECT_EQ(FlashPageOffset(94) + FLASH_PAGE_SIZE, TAIL_START);
    // The index one past the last word must land on the first flash byte, which proves that the
    // EEPROM words leave no gap before it.
    EXPECT_EQ(EepromWordOffset(EEPROM_WORD_COUNT), FLASH_START);
}

TEST(ImageMap, ChannelRecords)
{
    // Channel 3 is the telling case: three records of 42 bytes take 126 of the 128 bytes in a
    // page, so it starts at 1664 and not at 1536 + 126 = 1662. Channel 127 is the second record of
    // page 50: 6912 + 42 = 6954.
    const std::pair<int, int> seeds[] = {{0, 1536}, {1, 1578}, {2, 1620}, {3, 1664}, {127, 6954}};
    for (auto [nChannel, nOffset] : seeds)
        EXPECT_EQ(ChannelRecordOffset(nChannel), nOffset) << nChannel;

    // Three records per page, none across a page boundary, none overlapping, the last two bytes
    // of each page (1662-1663 for the first) and everything from 6996 left alone.
    std::vector<int> owner(IMAGE_SIZE, -1);
    for (int n = 0; n < CHANNEL_COUNT; ++n) {
        const int nStart = ChannelRecordOffset(n);
        // Comparing the pages of the first and last byte is enough, because a record is shorter
        // than a page and can cross one boundary at most.
        EXPECT_EQ(FlashPageOf(nStart), FlashPageOf(nStart + CHANNEL_RECORD_SIZE - 1)) << n;
        EXPECT_EQ(ChannelRecordPage(n), FlashPageOf(nStart)) << n;
        for (int i = nStart; i < nStart + CHANNEL_RECORD_SIZE; ++i) {
            EXPECT_EQ(owner[i], -1) << "byte " << i;
            owner[i] = n;
        }
    }
    EXPECT_EQ(owner[1661], 2);
    EXPECT_EQ(owner[1662], -1);
    EXPECT_EQ(owner[1663], -1);
    EXPECT_EQ(owner[6995], 127);
    EXPECT_EQ(owner[6996], -1);
    EXPECT_EQ(ChannelRecordPage(0), 8);
    EXPECT_EQ(ChannelRecordPage(127), 50);
}

TEST(ImageMap, ChannelBytes)
{
    // The bytes are swapped in pairs, so the low bit of the index is flipped: channel 0 is at 177
    // and channel 1 at 176. From channel 48 a second array takes over, at 434 or, for AUS CB, at
    // 422: channel 77 gives 29 with its low bit flipped, 28, hence 462 or 450. Channels without a
    // byte, and a negative channel, give -1.
    const struct {
        int nChannel;
        bool bAusCb;
        int nOffset;
    } seeds[] = {{0, false, 177},  {1, false, 176},  {47, false, 222}, {48, false, 435}, {49, false, 434},
                 {77, false, 462}, {78, false, -1},  {127, false, -1}, {0, true, 177},   {48, true, 423},
                 {77, true, 450},  {91, true, 464},  {92, true, 467},  {93, true, -1},   {-1, false, -1}};
    for (const auto& s : seeds)
        EXPECT_EQ(ChannelByteOffset(s.nChannel, s.bAusCb), s.nOffset) << s.nChannel << (s.bAusCb ? " AUS CB" : "");

    // Every channel that has a byte has its own, inside its array.
    for (bool bAusCb : {false, true}) {
        // The set starts anew for each layout, since the normal and the AUS CB arrays share
        // addresses from 434 to 463 and would otherwise count as duplicates.
        std::set<int> seen;
        for (int n = 0; n < CHANNEL_COUNT; ++n) {
            const int nOffset = ChannelByteOffset(n, bAusCb);
            if (nOffset < 0)
                continue;
            EXPECT_TRUE(seen.insert(nOffset).second) << n;
            if (n < 48)
                EXPECT_TRUE(nOffset >= 176 && nOffset <= 223) << n;
            else if (bAusCb)
                EXPECT_TRUE(nOffset >= 422 && nOffset <= 467) << n;
            else
                EXPECT_TRUE(nOffset >= 434 && nOffset <= 463) << n;
        }
        // The normal layout serves 48 + 30 = 78 channels. AUS CB serves 48 + 45 = 93, one fewer
        // than its 46 bytes could hold, because of the pairwise swap.
        EXPECT_EQ(seen.size(), bAusCb ? 93u : 78u);
    }
}

TEST(ImageMap, ChannelBitsAndWords)
{
    // This bit array is byte-swapped like the channel bytes: channel 0 is in byte 161 and channel
    // 8 in byte 160. Channel 127 falls in byte 15, swapped to 14, hence 174 bit 7.
    EXPECT_EQ(ChannelFlag58Bit(8), (HBitPosition{160, 0}));
    EXPECT_EQ(ChannelFlag58Bit(0), (HBitPosition{161, 0}));
    EXPECT_EQ(ChannelFlag58Bit(16), (HBitPosition{163, 0}));
    EXPECT_EQ(ChannelFlag58Bit(127), (HBitPosition{174, 7}));
    // Here the bytes run in plain order, so channel 127 is in 896 + 15 = 911. The two kinds of bit
    // array must not share one formula.
    EXPECT_EQ(ChannelInUseBit(0), (HBitPosition{896, 0}));
    EXPECT_EQ(ChannelInUseBit(127), (HBitPosition{911, 7}));
    EXPECT_EQ(ChannelFlag56Bit(9), (HBitPosition{961, 1}));
    EXPECT_EQ(ChannelWordOffset(0), 9984);
    EXPECT_EQ(ChannelWordOffset(127) + 1, 10239);
}

TEST(ImageMap, Groups)
{
    // Group bytes are swapped in pairs as well, which puts group 1 before group 0.
    EXPECT_EQ(GroupByteOffset(GROUP_ARRAY_1, 1), 50);
    EXPECT_EQ(GroupByteOffset(GROUP_ARRAY_1, 0), 51);
    EXPECT_EQ(GroupByteOffset(GROUP_ARRAY_2, 7), 88);
    EXPECT_EQ(GroupByteOffset(GROUP_ARRAY_3, 6), 121);
    // These flags count down from bit 7, so group 0 is bit 7 and group 7 is bit 0; the vote flags
    // below count upwards, with group 3 at bit 3.
    EXPECT_EQ(GroupFlagBit(GROUP_FLAGS_1, 0), (HBitPosition{148, 7}));
    EXPECT_EQ(GroupFlagBit(GROUP_FLAGS_3, 7), (HBitPosition{156, 0}));
    EXPECT_EQ(GroupVoteFlagBit(3), (HBitPosition{746, 3}));
    EXPECT_EQ(GroupNameOffset(7) + GROUP_NAME_SIZE, 1096);
}

TEST(ImageMap, ArraysEndWhereTheirRegionsEnd)
{
    // Last byte of the last element of each array.
    const std::pair<int, int> ends[] = {
        {DtmfCodeOffset(DTMF_CODE_COUNT - 1) + DTMF_CODE_SIZE - 1, 865},
        {PagingCodeOffset(PAGING_CODE_COUNT - 1) + PAGING_CODE_SIZE - 1, 885},
        {ToneSystemOffset(TONE_SYSTEM_COUNT - 1) + TONE_SYSTEM_SIZE - 1, 7484},
        {ToneSystemByteOffset(TONE_SYSTEM_COUNT - 1), 241},
        {EncodeEntryOffset(ENCODE_ENTRY_COUNT - 1) + ENCODE_ENTRY_SIZE - 1, 8060},
        {ShortEncodeEntryOffset(ENCODE_ENTRY_COUNT - 1) + SHORT_ENCODE_ENTRY_SIZE - 1, 433},
        {DecodeEntryOffset(DECODE_ENTRY_COUNT - 1) + DECODE_ENTRY_SIZE - 1, 8244},
        {DECODE_ENTRY_NINTH + DECODE_ENTRY_SIZE - 1, 8451},
        {ToneTableOffset(TONE_TABLE_COUNT - 1) + TONE_TABLE_SIZE - 1, 9023},
        {DecodeBoundsOffset(TONE_TABLE_COUNT - 1) + DECODE_BOUNDS_SIZE - 1, 9983},
        {TuningPointOffset(15) + TUNING_POINT_SIZE - 1, 12545},
        {TuningPointOffset(16) + 1, 12547},
        {AdjustGroupOffset(ADJUST_GROUP_COUNT - 1) + ADJUST_GROUP_SIZE - 1, 499},
        {ShippingAdjustGroupOffset(ADJUST_GROUP_COUNT - 1) + SHIPPING_ADJUST_GROUP_SIZE - 1, 12604},
        {EEPROM_BACKUP + EEPROM_BACKUP_SIZE - 1, 12031},
    };
    // Checking only the final byte catches a wrong base, element size or count at once. Tuning
    // point 16 is the exception in size: it has two bytes, 12546 and 12547, after sixteen full
    // points.
    for (auto [nComputed, nExpected] : ends)
        EXPECT_EQ(nComputed, nExpected);
}

TEST(ImageMap, FixedRegionsDoNotOverlap)
{
    // A region covers nStart up to but not including nStart + nLength. ADJUST_DATA_END is an
    // inclusive end, which is why its length in the list adds 1.
    struct Region {
        const char* pszName;
        int nStart;
        int nLength;
    };
    const Region regions[] = {
        {"firmware", FIRMWARE_VERSION, 2},
        {"variant", FIRMWARE_VARIANT, 1},
        {"region", REGION_CODE, 1},
        {"adjust sum", ADJUST_SUM, 2},
        {"adjust data", ADJUST_DATA, ADJUST_DATA_END - ADJUST_DATA + 1},
        {"cleared", DOWNLOAD_CLEARED, DOWNLOAD_CLEARED_SIZE},
        {"erased", DOWNLOAD_ERASED, DOWNLOAD_ERASED_SIZE},
        {"adjust groups", ADJUST_GROUPS, ADJUST_GROUP_SIZE * ADJUST_GROUP_COUNT},
        {"header", EEPROM_HEADER, EEPROM_HEADER_SIZE},
        {"marker", DOWNLOAD_MARKER, 2},
        {"channel records", CHANNEL_RECORDS, ChannelRecordOffset(127) + CHANNEL_RECORD_SIZE - CHANNEL_RECORDS},
        {"power-on message", POWER_ON_MESSAGE, POWER_ON_MESSAGE_SIZE},
        {"group names", GROUP_NAMES, GROUP_NAME_SIZE * GROUP_COUNT},
        {"password", PROG_PASSWORD, PROG_PASSWORD_SIZE},
        {"channel words", CHANNEL_WORDS, 2 * CHANNEL_COUNT},
        {"backup", EEPROM_BACKUP, EEPROM_BACKUP_SIZE},
        {"flash copy 1", FLASH_ADJUST_COPY_1, FLASH_ADJUST_COPY_1_SIZE},
        {"flash copy 2", FLASH_ADJUST_COPY_2, FLASH_ADJUST_COPY_2_SIZE},
        {"tuning", TUNING_POINTS, TuningPointOffset(16) + 2 - TUNING_POINTS},
        {"shipping header", SHIPPING_HEADER, EEPROM_HEADER_SIZE},
        {"flash sum", FLASH_ADJUST_SUM, 2},
        {"shipping adjust", SHIPPING_ADJUST, SHIPPING_ADJUST_SIZE},
        {"shipping groups", SHIPPING_ADJUST_GROUPS, SHIPPING_ADJUST_GROUP_SIZE * ADJUST_GROUP_COUNT},
        {"low", FREQUENCY_LOW, 4},
        {"high", FREQUENCY_HIGH, 4},
        {"split", MISC_SPLIT, 4},
        {"tail adjust", TAIL_ADJUST, TAIL_ADJUST_SIZE},
    };
    std::vector<const char*> owner(IMAGE_SIZE, nullptr);
    for (const Region& r : regions) {
        // These two are assertions and not expectations because the loop below indexes the vector
        // with these bounds; a region outside the image must stop the test first.
        ASSERT_GE(r.nStart, 0) << r.pszName;
        ASSERT_LE(r.nStart + r.nLength, IMAGE_SIZE) << r.pszName;
        for (int i = r.nStart; i < r.nStart + r.nLength; ++i) {
            EXPECT_EQ(owner[i], nullptr) << r.pszName << " overlaps " << owner[i] << " at " << i;
            owner[i] = r.pszName;
        }
    }
    // Everything in the tail is named.
    for (int i = TAIL_START; i < IMAGE_SIZE; ++i)
        EXPECT_NE(owner[i], nullptr) << i;
}

TEST(ImageMap, ChecksumAreas)
{
    // Each sum covers 14 big-endian words and never its own place.
    int nEeprom = 0;
    for (const HByteRange& r : EEPROM_ADJUST_SUM_RANGES) {
        nEeprom += r.nLength;
        // The two bytes of the sum must lie wholly before or wholly after the range, otherwise
        // storing the sum would change its own input.
        EXPECT_TRUE(ADJUST_SUM + 2 <= r.nStart || ADJUST_SUM >= r.nStart + r.nLength);
    }
    int nFlash = 0;
    for (const HByteRange& r : FLASH_ADJUST_SUM_RANGES) {
        nFlash += r.nLength;
        EXPECT_TRUE(FLASH_ADJUST_SUM + 2 <= r.nStart || FLASH_ADJUST_SUM >= r.nStart + r.nLength);
        EXPECT_EQ(AreaOf(r.nStart), HMemoryArea::Flash);
    }
    EXPECT_EQ(nEeprom, 28);
    EXPECT_EQ(nFlash, 28);
    EXPECT_EQ(FLASH_ADJUST_SUM_RANGES[0].nStart, 12560) << "the shipping copy comes first";
}

TEST(ImageMap, DescriptorTableList)
{
    // An owner may have several tables, told apart by their role, so owners are only counted while
    // the pair of owner and role must be unique.
    std::set<std::string> owners;
    std::set<std::string> tables;
    for (const HDescTableInfo& t : DESCRIPTOR_TABLES) {
        ASSERT_NE(t.pszOwner, nullptr);
        EXPECT_EQ(t.pszOwner[0], 'H');
        EXPECT_GT(t.nRows, 0) << t.pszOwner;
        // The count can exceed the number of rows, as for H5ToneDecodeData with 29 rows and 33
        // items, but it can never be smaller.
        EXPECT_GE(t.nCount, t.nRows) << t.pszOwner;
        EXPECT_LE(t.nCount, 255) << t.pszOwner;
        EXPECT_NE(std::strlen(t.pszWhere), 0u) << t.pszOwner;
        EXPECT_EQ(std::string(AccessorClassName(t.nAccessor)).rfind('H', 0), 0u) << t.pszOwner;
        EXPECT_TRUE(tables.insert(std::string(t.pszOwner) + "/" + t.pszRole).second)
            << t.pszOwner << " lists the same table twice";
        owners.insert(t.pszOwner);
    }
    EXPECT_EQ(owners.size(), 38u);

    // Gives the first entry whose owner and role both match, or null. An empty role is a real key
    // here, and callers assert on the result before they dereference it.
    auto find = [](const char* pszOwner, const char* pszRole) -> const HDescTableInfo* {
        for (const HDescTableInfo& t : DESCRIPTOR_TABLES) {
            if (std::strcmp(t.pszOwner, pszOwner) == 0 && std::strcmp(t.pszRole, pszRole) == 0)
                return &t;
        }
        return nullptr;
    };
    const HDescTableInfo* pChannels = find("HChannels", "channel records");
    ASSERT_NE(pChannels, nullptr);
    EXPECT_EQ(pChannels->nAccessor, HAccessorKind::Channel);
    EXPECT_EQ(pChannels->nRows, 65);
    const HDescTableInfo* pHardware = find("HHardwareData", "");
    ASSERT_NE(pHardware, nullptr);
    EXPECT_STREQ(AccessorClassName(pHardware->nAccessor), "HHardwareAccessor");
    EXPECT_EQ(pHardware->nCount, 25);
    const HDescTableInfo* pDecode = find("H5ToneDecodeData", "");
    ASSERT_NE(pDecode, nullptr);
    EXPECT_EQ(pDecode->nAccessor, HAccessorKind::ToneCodeItemTable);
    EXPECT_EQ(pDecode->nRows, 29);
    EXPECT_EQ(pDecode->nCount, 33);
}

} // namespace
