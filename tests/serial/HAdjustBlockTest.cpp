/*
 * Builds raw memory images and runs them through the two adjustment blocks, comparing sums, item
 * values and written bytes with figures worked out by hand. Block A covers the primary places at
 * bytes 4-33 and a tail from 12684; block B covers the backup, split over 12558-12579, 12288-12292
 * and 12303-12305, and five frequency groups from 12580. AcquireData loads the items from an image
 * into the block object, where GetData and SetData reach them. SaveData of A writes them back,
 * while RestoreAdjustData of B writes its items into the places of A. Since the items live in the
 * object between calls, what was loaded last decides what is written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HAdjustBlockA.h"
#include "HAdjustBlockB.h"

namespace {

using Image = std::vector<BYTE>;

Image MakeImage(BYTE nFill = 0)
{
    // Parentheses matter here: with braces the vector would take the size and the fill as a list
    // of two elements.
    return Image(MEMORY_IMAGE_SIZE, nFill);
}

WORD ReadWord(const Image& image, int nOffset)
{
    // The high byte is promoted to int before the shift, so no bits are lost: 0x12 and 0x34 give
    // 0x1234.
    return static_cast<WORD>(image[nOffset] << 8 | image[nOffset + 1]);
}

// Every byte holds a value of its own, so a row that looks at the wrong byte is seen.
Image PatternImage()
{
    Image image = MakeImage();
    // The factor 7 is odd, so any 256 consecutive offsets get 256 different values, after which
    // the pattern repeats. Byte 6 holds 45 and its backup at 12560 holds 115, so mixing up the two
    // copies shows.
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
        image[i] = static_cast<BYTE>((i * 7 + 3) & 0xFF);
    return image;
}

// ---- checksums ------------------------------------------------------------------------------

struct PrimarySumCase {
    const char* pszName;
    BYTE nFill;      // bytes 6-33
    int nSetOffset;  // one byte set on top of the fill (-1 none)
    BYTE nSetValue;
    WORD nExpected;
};

TEST(HAdjustBlockATest, PrimarySumIsBigEndianWordsOfBytes6To33)
{
    // In the erased row each word is -1 modulo 65536, so fourteen of them give -14, which is
    // 0xFFF2. The rows for bytes 4 and 34 pin the range from both sides.
    const PrimarySumCase cases[] = {
        {"all zero", 0x00, -1, 0, 0x0000},
        {"erased: 14 x 0xFFFF modulo 65536", 0xFF, -1, 0, 0xFFF2},
        {"a high byte counts 256 times", 0x00, 6, 0x01, 0x0100},
        {"a low byte counts once", 0x00, 7, 0x01, 0x0001},
        {"byte 33 closes the range", 0x00, 33, 0x05, 0x0005},
        {"bytes 4-5 (the sum itself) do not count", 0x00, 4, 0x77, 0x0000},
        {"byte 34 lies outside", 0x00, 34, 0x77, 0x0000},
    };
    for (const PrimarySumCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Image image = MakeImage();
        for (int i = 6; i <= 33; ++i)
            image[i] = c.nFill;
        if (c.nSetOffset >= 0)
            image[c.nSetOffset] = c.nSetValue;
        EXPECT_EQ(HAdjustBlockA::CalcChecksum(image.data()), c.nExpected);

        HAdjustBlockA block;
        // UpdateChecksum overwrites bytes 4-5, so the 0x77 placed at byte 4 by one row is gone
        // before the stored word is compared.
        block.UpdateChecksum(image.data());
        EXPECT_EQ(ReadWord(image, 4), c.nExpected);
        EXPECT_TRUE(block.ChecksumCheck(image.data()));
        // Byte 20 is the high byte of its word, so flipping its lowest bit moves the sum by 256 in
        // one direction and cannot cancel out modulo 65536.
        image[20] ^= 0x01;  // one bit of an item changes the sum
        EXPECT_FALSE(block.ChecksumCheck(image.data()));
    }
}

TEST(HAdjustBlockATest, ZeroImagePassesAndPatternSumMatchesHandSum)
{
    Image zero = MakeImage();
    HAdjustBlockA block;
    // An image of zeros sums to 0 and also stores 0 at bytes 4-5, so it counts as valid without an
    // update.
    EXPECT_TRUE(block.ChecksumCheck(zero.data()));

    Image image = PatternImage();
    unsigned nSum = 0;
    // The total is kept wider than 16 bits and cut at the comparison; 14 words of at most 65535
    // stay far below the limit of unsigned.
    for (int i = 6; i < 34; i += 2)
        nSum += image[i] * 256u + image[i + 1];
    block.UpdateChecksum(image.data());
    EXPECT_EQ(ReadWord(image, 4), nSum & 0xFFFF);
}

TEST(HAdjustBlockBTest, BackupSumPairsBytesAcrossTheThreeRanges)
{
    // 28 bytes in the order 12560..12579, 12288..12292, 12303..12305: the 13th word is made of
    // 12292 and 12303, the 14th of 12304 and 12305.
    struct Case {
        int nOffset;
        BYTE nValue;
        WORD nExpected;
    };
    // The place in the joined sequence decides the weight, not the parity of the offset: 12292 is
    // the 25th byte and counts 256 times, while 12303 is the 26th and counts once.
    const Case cases[] = {
        {12560, 0x01, 0x0100}, {12579, 0x01, 0x0001}, {12288, 0x01, 0x0100}, {12291, 0x02, 0x0002},
        {12292, 0x03, 0x0300}, {12303, 0x04, 0x0004}, {12304, 0x05, 0x0500}, {12305, 0x06, 0x0006},
        {12293, 0x55, 0x0000},  // between the two copies: not summed
        {12558, 0x55, 0x0000},  // the sum itself
        {12580, 0x55, 0x0000},  // the groups are not summed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nOffset);
        Image image = MakeImage();
        image[c.nOffset] = c.nValue;
        EXPECT_EQ(HAdjustBlockB::CalcChecksum(image.data()), c.nExpected);
    }

    Image image = MakeImage();
    image[12292] = 0x12;
    image[12303] = 0x34;
    HAdjustBlockB block;
    // The stored word is still 0 while the data sums to 0x1234, so the check has to fail until
    // UpdateChecksum has run.
    EXPECT_FALSE(block.ChecksumCheck(image.data()));
    block.UpdateChecksum(image.data());
    EXPECT_EQ(ReadWord(image, 12558), 0x1234);
    EXPECT_TRUE(block.ChecksumCheck(image.data()));
}

TEST(HAdjustBlockBTest, ExactCopyOfPrimaryHasTheSameSum)
{
    Image image = PatternImage();
    // Primary 6-25, 26-30 and 31-33 go to the three backup ranges in summing order, so both sums
    // pair the same bytes, such as 30 with 31. Bytes 4-5 stay behind because neither sum includes
    // its own word.
    for (int x = 6; x <= 25; ++x)
        image[12554 + x] = image[x];
    for (int i = 0; i < 5; ++i)
        image[12288 + i] = image[26 + i];
    for (int i = 0; i < 3; ++i)
        image[12303 + i] = image[31 + i];
    EXPECT_EQ(HAdjustBlockA::CalcChecksum(image.data()), HAdjustBlockB::CalcChecksum(image.data()));
}

// ---- item places ------------------------------------------------------------------------------

TEST(HAdjustBlockATest, ItemsReadTheirBytes)
{
    struct Case {
        int nItem;
        int nOffset;
        int nBytes;
    };
    // Item order is not byte order: item 8 sits at 17, after items 9 to 11 at 14 to 16. In the
    // tail, the rows for 28 to 43 fit two interleaved runs, even items 28 + 2k at 12684 + k and
    // odd items 29 + 2k at 12692 + k, so item 42 with k = 7 is at 12691.
    const Case cases[] = {
        {0, 6, 1},    {7, 13, 1},   {8, 17, 1},  {9, 14, 1},   {11, 16, 1},  {12, 18, 1},
        {19, 25, 1},  {20, 26, 2},  {21, 28, 1}, {23, 30, 1},  {24, 31, 1},  {25, 32, 1},
        {26, 4, 2},   {27, 33, 1},  {28, 12684, 1}, {29, 12692, 1}, {30, 12685, 1},
        {42, 12691, 1}, {43, 12699, 1}, {44, 12700, 1}, {46, 12702, 1},
    };
    const Image image = PatternImage();
    HAdjustBlockA block;
    block.AcquireData(image.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nItem);
        const int nExpected = c.nBytes == 2 ? ReadWord(image, c.nOffset) : image[c.nOffset];
        EXPECT_EQ(block.GetData(c.nItem), nExpected);
    }
}

TEST(HAdjustBlockATest, SaveWritesItems0To27AndNeverTheTail)
{
    Image image = PatternImage();
    const Image before = image;
    HAdjustBlockA block;
    block.AcquireData(image.data());
    // The tail items are changed too; otherwise a SaveData that wrote the tail would put back the
    // bytes it had read and go unnoticed.
    for (int i = 0; i < HAdjustBlockA::ITEM_COUNT; ++i)
        block.SetData(i, 0xA5);
    // Set after the loop, which would overwrite it. Two different bytes also show the order in
    // which the word is stored.
    block.SetData(HAdjustBlockA::RX_TUNE_FREQUENCY, 0x1234);
    // SaveData stores the checksum item as it was set and computes no sum, so a caller who changes
    // items has to call UpdateChecksum for a valid image.
    block.SaveData(image.data());

    EXPECT_EQ(ReadWord(image, 4), 0x00A5);   // the checksum item is an item like the others
    EXPECT_EQ(ReadWord(image, 26), 0x1234);
    for (int x = 6; x <= 33; ++x) {
        if (x != 26 && x != 27) {
            EXPECT_EQ(image[x], 0xA5) << x;
        }
    }
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i) {
        if (i < 4 || i > 33) {
            ASSERT_EQ(image[i], before[i]) << "byte " << i;  // the tail included
        }
    }
}

TEST(HAdjustBlockBTest, ItemsReadTheirBytes)
{
    struct Case {
        int nItem;
        int nOffset;
        int nBytes;
        int nScale;
    };
    // A group takes five bytes but four items: a frequency word and three single bytes. Group 1
    // therefore starts at item 32 and byte 12585. The word counts in units of 100 kHz and GetData
    // returns Hz, hence the scale of 100000.
    const Case cases[] = {
        {0, 12560, 1, 1},  {7, 12567, 1, 1},  {8, 12571, 1, 1},  {9, 12568, 1, 1},  {11, 12570, 1, 1},
        {12, 12572, 1, 1}, {19, 12579, 1, 1}, {20, 12288, 2, 1}, {21, 12290, 1, 1}, {23, 12292, 1, 1},
        {24, 12303, 1, 1}, {25, 12304, 1, 1}, {26, 12558, 2, 1}, {27, 12305, 1, 1},
        {28, 12580, 2, 100000}, {29, 12582, 1, 1}, {31, 12584, 1, 1},
        {32, 12585, 2, 100000}, {44, 12600, 2, 100000}, {47, 12604, 1, 1},
    };
    Image image = PatternImage();
    // Frequencies that fit in Hz.
    for (int g = 0; g < 5; ++g) {
        // The plain pattern would put 0xFF06 at 12580, and 65286 * 100000 does not fit in an int.
        // 0x1120 is 4384, which gives 438400000.
        image[12580 + 5 * g] = 0x11;
        image[12581 + 5 * g] = static_cast<BYTE>(0x20 + g);
    }
    HAdjustBlockB block;
    block.AcquireData(image.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nItem);
        const int nRaw = c.nBytes == 2 ? ReadWord(image, c.nOffset) : image[c.nOffset];
        EXPECT_EQ(block.GetData(c.nItem), nRaw * c.nScale);
    }
    EXPECT_EQ(HAdjustBlockB::GroupItem(4, 3), 47);
}

TEST(HAdjustBlockBTest, UpdateChecksumKeepsEveryOtherByteEvenErasedFrequencies)
{
    struct Case {
        const char* pszName;
        BYTE nHigh;
        BYTE nLow;
    };
    // The limit lies between two neighbouring words: 21474 * 100000 = 2147400000 still fits below
    // 2147483647, and 21475 * 100000 = 2147500000 does not. Writing back from the limited Hz value
    // would change the stored word.
    const Case cases[] = {
        {"erased 0xFFFF (6553.5 MHz, beyond a 32-bit Hz value)", 0xFF, 0xFF},
        {"21475 (just beyond)", 0x53, 0xE3},
        {"21474 (the largest that fits)", 0x53, 0xE2},
        {"a real 440.0 MHz", 0x11, 0x30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Image image = PatternImage();
        for (int g = 0; g < 5; ++g) {
            image[12580 + 5 * g] = c.nHigh;
            image[12581 + 5 * g] = c.nLow;
        }
        const Image before = image;
        HAdjustBlockB block;
        block.UpdateChecksum(image.data());
        for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i) {
            if (i != 12558 && i != 12559) {
                ASSERT_EQ(image[i], before[i]) << "byte " << i;
            }
        }
        EXPECT_EQ(ReadWord(image, 12558), HAdjustBlockB::CalcChecksum(before.data()));
        EXPECT_GT(block.GetData(28), 0);  // saturates, never wraps negative
    }
}

TEST(HAdjustBlockBTest, RestoreCopiesTheBackupIntoThePrimaryPlaces)
{
    Image image = PatternImage();
    HAdjustBlockB backup;
    backup.UpdateChecksum(image.data());  // a good backup
    HAdjustBlockA primary;
    ASSERT_FALSE(primary.ChecksumCheck(image.data()));  // the pattern's primary block is not
    const Image before = image;

    ASSERT_TRUE(backup.ChecksumCheck(image.data()));
    // No AcquireData call comes first here, so the items written are those loaded by the earlier
    // UpdateChecksum or ChecksumCheck. The sum word moves along with the data, which is why the
    // primary block is valid afterwards without an update.
    backup.RestoreAdjustData(image.data());

    EXPECT_TRUE(primary.ChecksumCheck(image.data()));
    for (int x = 4; x <= 25; ++x)
        EXPECT_EQ(image[x], before[12554 + x]) << x;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(image[26 + i], before[12288 + i]) << 26 + i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(image[31 + i], before[12303 + i]) << 31 + i;
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i) {
        if (i < 4 || i > 33) {
            ASSERT_EQ(image[i], before[i]) << "byte " << i;
        }
    }
}

TEST(HAdjustBlockBTest, RestoreUsesTheValuesLastAcquired)
{
    Image source = PatternImage();
    HAdjustBlockB backup;
    backup.AcquireData(source.data());
    // The target is all zeros, so a restore that read the backup from its own argument would write
    // zeros and fail the comparisons below.
    Image target = MakeImage();
    backup.RestoreAdjustData(target.data());
    EXPECT_EQ(target[17], source[12571]);  // item 8 goes where primary item 8 lives
    EXPECT_EQ(target[14], source[12568]);
    EXPECT_EQ(ReadWord(target, 4), ReadWord(source, 12558));
}

// ---- gradient and RSSI texts ------------------------------------------------------------------

TEST(HAdjustBlockATest, CalcGradient)
{
    struct Case {
        int nCentre;   // item 20
        int nValue;    // item 21
        int nFrequency;
        int nReading;
        int nExpected;
    };
    // The result is the change in reading times 100, divided by the distance from the centre,
    // without its sign, rounded and limited to 255. The first row has a distance of 0, where the
    // division is not possible and 0 is stored.
    const Case cases[] = {
        {4400, 100, 4400, 180, 0},    // at the centre frequency
        {4400, 100, 4398, 103, 150},  // 3 * 100 / -2 = -150, made positive
        {4400, 100, 4401, 103, 255},  // 300 is limited
        {4400, 100, 4408, 101, 13},   // 12.5 rounds away from zero
        {4400, 100, 4408, 99, 13},    // -12.5 as well
        {4400, 100, 4403, 101, 33},   // 33.3
        {4400, 100, 4403, 102, 67},   // 66.7
        {4400, 100, 4500, 100, 0},    // no change in the reading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFrequency << " " << c.nReading);
        HAdjustBlockA block;
        block.SetData(HAdjustBlockA::RX_TUNE_FREQUENCY, c.nCentre);
        block.SetData(HAdjustBlockA::RX_TUNE_VALUE, c.nValue);
        // The preset 77 proves that an expected 0 was really written and is not just the initial
        // value.
        block.SetData(HAdjustBlockA::RX_TUNE_SLOPE_HIGH, 77);
        block.CalcGradient(HAdjustBlockA::RX_TUNE_SLOPE_HIGH, c.nFrequency, c.nReading);
        EXPECT_EQ(block.GetData(HAdjustBlockA::RX_TUNE_SLOPE_HIGH), c.nExpected);
        EXPECT_EQ(block.GetData(HAdjustBlockA::RX_TUNE_SLOPE_LOW), 0);  // only the named item
    }
}

TEST(HAdjustBlockATest, RssiTexts)
{
    struct Case {
        int nValue;
        int nUnit;
        const char* pszText;
    };
    // Bit 7 is a sign and the lower seven bits are the size, so 0x85 is -5 and 0x80 is a zero
    // shown without a minus. PD is 6 dB below EMF (10 gives 4), dBm is 113 below (40 gives -73),
    // and microvolts are 10^(dB/20), so 30 gives 31.62.
    const Case cases[] = {
        {0x85, 0, "-5 dBuV (EMF)"},   {40, 4, "-73 dBm"},         {20, 2, "10.00 uV (EMF)"},
        {30, 2, "31.62 uV (EMF)"},    {26, 3, "10.00 uV (PD)"},   {10, 1, "4 dBuV (PD)"},
        {0x80, 0, "0 dBuV (EMF)"},    {0x81, 2, "0.89 uV (EMF)"}, {0x8A, 4, "-123 dBm"},
        {40, 5, ""},                  {40, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nValue << " unit " << c.nUnit);
        HAdjustBlockA block;
        block.SetData(HAdjustBlockA::RSSI_SQL_WIDE, c.nValue);
        block.SetRssiUnit(c.nUnit);
        // An unknown unit is kept as given, not clamped; it shows up only as an empty text.
        EXPECT_EQ(block.GetRssiUnit(), c.nUnit);
        EXPECT_EQ(block.GetRssiText(HAdjustBlockA::RSSI_SQL_WIDE), QString::fromLatin1(c.pszText));
    }
}

}  // namespace
