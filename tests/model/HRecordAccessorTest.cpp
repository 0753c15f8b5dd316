/*
 * The tests pin down how record accessors map table rows to bits of a byte image, and how the
 * accessor classes convert the values and texts stored there. A test binds field rows and an image
 * to an accessor, sets base and record size where needed, selects a record and reads or writes by
 * row index. Addresses are checked by writing into a zeroed image, finding what changed and
 * comparing that with literals or HImageMap. Base, stride and selection stay in the accessor
 * between calls, so their order matters. The last tests hold the bulk calls to the row-by-row
 * results.
 */
#include <climits>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "HChannelAccessor.h"
#include "HChannelGroupAccessor.h"
#include "HChannelRecord.h"
#include "HDtmfCodeAccessor.h"
#include "HEmergencyAccessor.h"
#include "HFieldTestRows.h"
#include "HHardwareAccessor.h"
#include "HImageMap.h"
#include "HMarketingAccessor.h"
#include "HPowerSavingAccessor.h"
#include "HProgPasswordAccessor.h"
#include "HRecordTestImage.h"
#include "HToneCodeItemTable.h"
#include "HTuningAccessor.h"

using namespace HFieldTestRows;

namespace {

// The only image byte that writing 0xFF through row nRow of a zeroed image changes.
int ReachedByte(HRecordAccessor& a, std::vector<BYTE>& image, int nRow = 0)
{
    // The image is wiped first, so a test that uses this helper loses whatever it had stored
    // there. The accessor keeps its base and selected record, which decide the byte that is
    // reached.
    std::fill(image.begin(), image.end(), 0);
    a.SetValue(nRow, 0xFF);
    return OnlyChangedByte(image);
}

// The image byte and bit that writing 1 through a one-bit row reaches.
HImageMap::HBitPosition ReachedBit(HRecordAccessor& a, std::vector<BYTE>& image)
{
    std::fill(image.begin(), image.end(), 0);
    a.SetValue(0, 1);
    const int nByte = OnlyChangedByte(image);
    if (nByte < 0)
        return {-1, -1};
    // The loop shifts until the set bit arrives at position 0: 0x10 needs four shifts, so the bit
    // is 4. It ends because the changed byte is not zero, and the early return above keeps a
    // negative index away from the image.
    int nBit = 0;
    while ((image[nByte] >> nBit) != 1)
        ++nBit;
    return {nByte, nBit};
}

// ---- Record selection ----

TEST(RecordAccessor, ByteRecordsCountFromTheBase)
{
    const HFieldDesc rows[] = {Number(2, 0, 8), Number(9, 4, 4)};
    std::vector<BYTE> image = Image();
    // Record 3 starts at 7325 + 30 = 7355, so row 0 lies at 7357 and row 1 in the high nibble of
    // 7364.
    image[7325 + 3 * 10 + 2] = 0x42;
    image[7325 + 3 * 10 + 9] = 0xB0;
    HRecordAccessor a(rows, 2, image.data());
    a.SetBase(7325);
    a.SetRecordSize(10);
    a.SelectRecord(3);
    EXPECT_EQ(a.GetValue(0), 0x42);
    EXPECT_EQ(a.GetValue(1), 0xB);
    a.SelectRecord(0);
    EXPECT_EQ(a.GetValue(0), 0);
}

TEST(RecordAccessor, BitRecordsSplitIntoByteAndBitBases)
{
    const HFieldDesc row = Number(0, 0, 3);
    std::vector<BYTE> image = Image();
    HRecordAccessor a(&row, 1, image.data());
    a.SetBase(600);
    a.SetRecordBits(12);
    a.SelectBitRecord(3);  // bit 36: byte 604, bit 4
    // The bit base of the record is added to the bit position of the row, so a row at bit 0 lands
    // at bit 4 here.
    a.SetValue(0, 5);
    EXPECT_EQ(OnlyChangedByte(image), 604);
    EXPECT_EQ(image[604], 5 << 4);
}

TEST(RecordAccessor, TheBitBase)
{
    const HFieldDesc rows[] = {Number(0, 0, 1), Number(0, 7, 1)};
    std::vector<BYTE> image = Image();
    // A one-bit row at bit 7 of record bit base 1 is bit 0 of the following byte.
    HRecordAccessor top(&rows[1], 1, image.data());
    top.SetBase(700);
    top.SetRecordBits(1);
    top.SelectBitRecord(1);
    EXPECT_EQ(ReachedBit(top, image), (HImageMap::HBitPosition{701, 0}));

    HRecordAccessor a(&rows[0], 1, image.data());
    a.SetBase(800);
    a.SetRecordBits(1);
    a.SelectBitRecord(5);
    // SetRecordBits and SelectRecord leave the bit base of the last bit selection.
    a.SetRecordBits(1);
    // Record 9 still lands on byte 800, which shows that no byte stride is in force after
    // SetRecordBits.
    a.SelectRecord(9);
    EXPECT_EQ(ReachedBit(a, image), (HImageMap::HBitPosition{800, 5}));
    // SetRecordSize clears it.
    a.SetRecordSize(2);
    // Two bytes per record put record 1 at 802, and the bit is 0 again instead of 5.
    a.SelectRecord(1);
    EXPECT_EQ(ReachedBit(a, image), (HImageMap::HBitPosition{802, 0}));
}

// ---- Channel accessor ----

TEST(ChannelAccessor, RecordsWithThePageGapMatchTheMap)
{
    const HFieldDesc row = Number(0, 0, 8);
    std::vector<BYTE> image = Image();
    HChannelAccessor a(&row, 1, image.data());
    a.SetBase(HImageMap::CHANNEL_RECORDS);
    a.SetRecordSize(HImageMap::CHANNEL_RECORD_SIZE);
    // After each group of three records two more bytes are skipped, so a group takes 3 * 42 + 2 =
    // 128 bytes. Channel 127 follows 42 full groups: 1536 + 127 * 42 + 42 * 2 = 6954.
    a.SetGap(3, 2);
    // The literal offsets anchor the result on their own; the loop over the map would not notice
    // an error that the map and the accessor had in common.
    const std::pair<int, int> seeds[] = {{0, 1536}, {1, 1578}, {2, 1620}, {3, 1664}, {127, 6954}};
    for (auto [nChannel, nOffset] : seeds) {
        a.SelectRecord(nChannel);
        EXPECT_EQ(ReachedByte(a, image), nOffset) << nChannel;
    }
    for (int n = 0; n < HImageMap::CHANNEL_COUNT; ++n) {
        a.SelectRecord(n);
        EXPECT_EQ(ReachedByte(a, image), HImageMap::ChannelRecordOffset(n)) << n;
    }
    // Without a gap the records are contiguous.
    a.SetGap(0, 0);
    a.SelectRecord(3);
    EXPECT_EQ(ReachedByte(a, image), 1536 + 3 * 42);
}

TEST(ChannelAccessor, WordSwappedBitRecordsMatchTheMap)
{
    const HFieldDesc row = Number(0, 0, 1);
    std::vector<BYTE> image = Image();
    HChannelAccessor a(&row, 1, image.data());
    a.SetBase(HImageMap::CHANNEL_FLAGS_58);
    a.SetRecordBits(1);
    a.SetWordSwap(1);
    // Bits count upwards within a byte, but the two bytes of each pair trade places. Channel 127
    // belongs to byte 15 of the flags, which becomes byte 14, so it is found at 160 + 14 = 174,
    // bit 7.
    const std::pair<int, HImageMap::HBitPosition> seeds[] = {
        {0, {161, 0}}, {7, {161, 7}}, {8, {160, 0}}, {16, {163, 0}}, {127, {174, 7}}};
    for (const auto& [nChannel, pos] : seeds) {
        a.SelectBitRecord(nChannel);
        EXPECT_EQ(ReachedBit(a, image), pos) << nChannel;
    }
    for (int n = 0; n < HImageMap::CHANNEL_COUNT; ++n) {
        a.SelectBitRecord(n);
        EXPECT_EQ(ReachedBit(a, image), HImageMap::ChannelFlag58Bit(n)) << n;
    }
    // Plain order, as the in-use flags use.
    a.SetBase(HImageMap::CHANNEL_IN_USE_FLAGS);
    // The swap stays set until it is changed, so it has to be cleared before a table in plain
    // order is read.
    a.SetWordSwap(0);
    for (int n = 0; n < HImageMap::CHANNEL_COUNT; ++n) {
        a.SelectBitRecord(n);
        EXPECT_EQ(ReachedBit(a, image), HImageMap::ChannelInUseBit(n)) << n;
    }
}

TEST(ChannelAccessor, ChannelBytesThroughSwappedRowsMatchTheMap)
{
    // The records reach the word-swapped channel bytes with a row at +1 for even channels and
    // one at -1 for odd ones.
    const HFieldDesc rows[] = {Number(1, 0, 8), Number(-1, 0, 8)};
    std::vector<BYTE> image = Image();
    HChannelAccessor a(rows, 2, image.data());
    a.SetRecordSize(1);
    for (bool bAusCb : {false, true}) {
        for (int n = 0; n < HImageMap::CHANNEL_COUNT; ++n) {
            // A negative offset means the map has no byte for this channel in the chosen layout,
            // so there is nothing to compare.
            const int nExpected = HImageMap::ChannelByteOffset(n, bAusCb);
            if (nExpected < 0)
                continue;
            // The first 48 channels and the later ones have separate bases, and the record number
            // restarts at 0 for the second group. Since 48 is even, n % 2 still picks the right
            // row after the subtraction.
            const bool bLow = n < 48;
            a.SetBase(bLow ? HImageMap::CHANNEL_BYTES_LOW
                           : (bAusCb ? HImageMap::CHANNEL_BYTES_HIGH_AUS_CB : HImageMap::CHANNEL_BYTES_HIGH));
            a.SelectRecord(bLow ? n : n - 48);
            EXPECT_EQ(ReachedByte(a, image, n % 2), nExpected) << n << (bAusCb ? " AUS CB" : "");
        }
    }
}

using AccessorFactory = std::function<std::unique_ptr<HRecordAccessor>(const HFieldDesc*, int, BYTE*)>;

// Wraps the construction of a T in a lambda that returns a base pointer, so one loop can run the
// same checks on several accessor classes. The conversions under test are therefore reached
// through the base interface.
template <class T>
AccessorFactory Make()
{
    return [](const HFieldDesc* t, int n, BYTE* p) { return std::make_unique<T>(t, n, p); };
}

// Pairs a stored byte with its signed value; the test uses it in both directions.
struct SignCase {
    BYTE stored;
    int nValue;
};

TEST(SignMagnitude, ChannelAndTuningReadAndWriteTheSameWay)
{
    // Bit 7 is the sign and the low seven bits are the magnitude, so 0x85 is -5. The second row
    // has no transform and returns the same byte as a plain number.
    const HFieldDesc rows[] = {WithTransform(Number(900, 0, 8), 5), Number(901, 0, 8)};
    const SignCase reads[] = {{0x85, -5}, {0x05, 5}, {0x80, 0}, {0xFF, -127}, {0x7F, 127}, {0x00, 0}};
    // Reading and writing need separate lists because they are not exact inverses: 0x80 reads as
    // 0, but 0 is written as 0x00. A magnitude keeps just its low seven bits, so 200 (0xC8) is
    // stored as 0x48 and -128 as a bare sign bit.
    const SignCase writes[] = {{0x85, -5}, {0x05, 5}, {0x00, 0}, {0xFF, -127}, {0x80, -128}, {0x48, 200}};
    for (const AccessorFactory& make : {Make<HChannelAccessor>(), Make<HTuningAccessor>()}) {
        std::vector<BYTE> image = Image();
        auto a = make(rows, 2, image.data());
        for (const SignCase& c : reads) {
            image[900] = c.stored;
            image[901] = c.stored;
            EXPECT_EQ(a->GetValue(0), c.nValue) << int(c.stored);
            EXPECT_EQ(a->GetValue(1), c.stored) << "a row without the transform is plain";
        }
        for (const SignCase& c : writes) {
            a->SetValue(0, c.nValue);
            EXPECT_EQ(image[900], c.stored) << c.nValue;
        }
        EXPECT_EQ(a->GetValue(2), -1) << "an invalid index is not sign-converted";
        // A write through a read-only row is dropped without a report, so the byte set just before
        // it has to survive.
        HFieldDesc ro = ReadOnly(rows[0]);
        auto b = make(&ro, 1, image.data());
        image[900] = 0x11;
        b->SetValue(0, -3);
        EXPECT_EQ(image[900], 0x11);
    }
}

TEST(ChannelAccessor, TagCharacters)
{
    const HFieldDesc row = Text(34, 8);
    std::vector<BYTE> image = Image();
    HChannelAccessor a(&row, 1, image.data());
    a.SetBase(1536);
    a.SetRecordSize(42);
    a.SelectRecord(1);
    const BYTE tag[] = {'a', 'b', '#', '1', 0x00, 0x09, 0xE9, 'Z'};
    std::copy(std::begin(tag), std::end(tag), image.begin() + 1578 + 34);
    // A zero byte does not end the text: it reads as a blank and the 'Z' behind it is still
    // returned. Lower case is raised on reading.
    EXPECT_EQ(a.GetText(0), QStringLiteral("AB 1   Z"));

    // Letters are stored in the case they were typed, and the unused rest of the field is filled
    // with zero bytes, which read back as blanks.
    a.SetText(0, QStringLiteral("ab?c"));
    EXPECT_EQ(Bytes(image, 1578 + 34, 8), (std::vector<BYTE>{'a', 'b', ' ', 'c', 0, 0, 0, 0}));
    EXPECT_EQ(a.GetText(0), QStringLiteral("AB C    "));
    // The five UTF-8 bytes before the percent sign form two characters, so two blanks are stored,
    // not five.
    a.SetText(0, QString::fromUtf8("\xC3\xA9\xE2\x82\xAC%"));
    EXPECT_EQ(Bytes(image, 1578 + 34, 3), (std::vector<BYTE>{' ', ' ', '%'}));
}

TEST(ChannelAccessor, EveryByteDecodesToAShowableUpperCaseCharacter)
{
    // Bytes 0x80-0xFF must not sneak through as negative chars or locale letters.
    const QString blanked = QStringLiteral("!\"#$&',.;?@^{|}~");
    // The character conversions depend on neither rows nor image, so an accessor without both is
    // enough here.
    HChannelAccessor a(nullptr, 0, nullptr);
    for (int b = 0; b < 256; ++b) {
        const QChar ch = a.DecodeChar(static_cast<BYTE>(b));
        const char16_t u = ch.unicode();
        EXPECT_TRUE(u >= 0x20 && u <= 0x7F) << b;
        EXPECT_FALSE(u >= 'a' && u <= 'z') << b;
        EXPECT_FALSE(blanked.contains(ch)) << b;
        // Control codes, bytes from 0x80 up and the listed punctuation all decode to a blank.
        if (b >= 0x80 || b < 0x20 || blanked.contains(QChar(b))) {
            EXPECT_EQ(u, u' ') << b;
        }
        const BYTE stored = a.EncodeChar(QChar(static_cast<char16_t>(b)));
        EXPECT_TRUE(stored == b || stored == ' ') << b;
        // The blank itself is part of the condition because it is stored as a blank without having
        // been replaced.
        EXPECT_EQ(stored == ' ', b >= 0x80 || b < 0x20 || blanked.contains(QChar(b)) || b == ' ') << b;
    }
    // Case is changed on reading alone: 'i' decodes to 'I' but is encoded as it is.
    EXPECT_EQ(a.DecodeChar('i'), QChar(u'I'));
    EXPECT_EQ(a.EncodeChar(QChar(u'i')), 'i');
}

// ---- Group accessor ----

TEST(ChannelGroupAccessor, BitRecordsCountFromTheTopBit)
{
    const HFieldDesc row = Number(0, 0, 1);
    std::vector<BYTE> image = Image();
    HChannelGroupAccessor a(&row, 1, image.data());
    a.SetBase(HImageMap::GROUP_FLAGS_1);
    a.SetRecordBits(1);
    for (int g = 0; g < HImageMap::GROUP_COUNT; ++g) {
        a.SelectBitRecord(g);
        // Group g is found at bit 7 - g, the reverse of the channel flags, where record 0 is bit
        // 0.
        EXPECT_EQ(ReachedBit(a, image), HImageMap::GroupFlagBit(HImageMap::GROUP_FLAGS_1, g)) << g;
    }
    a.SetBase(HImageMap::GROUP_VOTE_FLAGS);
    for (int g = 0; g < HImageMap::GROUP_COUNT; ++g) {
        // The vote flags run the other way round, so the record number is mirrored as well:
        // selecting 7 - g reaches bit g.
        a.SelectBitRecord(7 - g);
        EXPECT_EQ(ReachedBit(a, image), HImageMap::GroupVoteFlagBit(g)) << g;
    }
    a.SetBase(HImageMap::GROUP_FLAGS_1);
    a.SelectBitRecord(8);  // the next byte starts again at its top bit
    EXPECT_EQ(ReachedBit(a, image), (HImageMap::HBitPosition{149, 7}));
}

TEST(ChannelGroupAccessor, TagCharacters)
{
    const HFieldDesc row = Text(0, 8);
    std::vector<BYTE> image = Image();
    HChannelGroupAccessor a(&row, 1, image.data());
    a.SetBase(HImageMap::GROUP_NAMES);
    a.SetRecordSize(HImageMap::GROUP_NAME_SIZE);
    a.SelectRecord(2);
    const BYTE tag[] = {'g', '#', '.', '!', 0xE9, 'x', 0, 'y'};
    std::copy(std::begin(tag), std::end(tag), image.begin() + HImageMap::GroupNameOffset(2));
    // Unlike the channel tag, this text ends at the zero byte, so the 'y' is not returned. '!' is
    // kept, while '#' and '.' become blanks. The byte 0xE9 is read as a Latin-1 letter, and its
    // case stays as it is.
    EXPECT_EQ(a.GetText(0), QString::fromUtf8("G  !\xC3\xA9X"));
    a.SetText(0, QStringLiteral("a#b."));  // stored as typed
    EXPECT_EQ(Bytes(image, HImageMap::GroupNameOffset(2), 8), (std::vector<BYTE>{'a', '#', 'b', '.', 0, 0, 0, 0}));
}

// ---- Power saving and programming password ----

TEST(PowerSavingAccessor, UnshowableCharactersBecomeBlanksBothWays)
{
    const HFieldDesc row = Text(HImageMap::POWER_ON_MESSAGE, 8);
    std::vector<BYTE> image = Image();
    HPowerSavingAccessor a(&row, 1, image.data());
    const BYTE msg[] = {'s', 'E', '!', 0x00, 0xC8, '~', '%', 0x1F};
    std::copy(std::begin(msg), std::end(msg), image.begin() + HImageMap::POWER_ON_MESSAGE);
    // Case is kept in this message. The zero byte turns into a blank and does not cut off the
    // characters after it.
    EXPECT_EQ(a.GetText(0), QStringLiteral("sE    % "));
    a.SetText(0, QString::fromUtf8("a@b\xC3\xA9\tZ"));
    EXPECT_EQ(Bytes(image, HImageMap::POWER_ON_MESSAGE, 8), (std::vector<BYTE>{'a', ' ', 'b', ' ', ' ', 'Z', 0, 0}));
}

TEST(ProgPasswordAccessor, DigitCodesOnePerByte)
{
    const HFieldDesc row = Text(HImageMap::PROG_PASSWORD, 6);
    std::vector<BYTE> image = Image();
    HProgPasswordAccessor a(&row, 1, image.data());
    // 0x0E and 0x0F are the digits '*' and '#', while 0xFF ends the text, so the 2 and 3 behind it
    // are ignored.
    const BYTE stored[] = {0x01, 0x0E, 0x0F, 0xFF, 0x02, 0x03};
    std::copy(std::begin(stored), std::end(stored), image.begin() + HImageMap::PROG_PASSWORD);
    EXPECT_EQ(a.GetText(0), QStringLiteral("1*#"));
    std::fill_n(image.begin() + HImageMap::PROG_PASSWORD, 6, 0xFF);
    EXPECT_TRUE(a.GetText(0).isEmpty());
    a.SetText(0, QStringLiteral("9AD#"));
    // The seventh byte lies just behind the field and shows that the padding stops after six.
    EXPECT_EQ(Bytes(image, HImageMap::PROG_PASSWORD, 7), (std::vector<BYTE>{9, 10, 13, 15, 0, 0, 0}));
    // The padding value 0 is also the digit 0, so a four-digit text reads back with two zeros
    // added.
    EXPECT_EQ(a.GetText(0), QStringLiteral("9AD#00"));
    a.SetText(0, QStringLiteral("x"));
    EXPECT_EQ(image[HImageMap::PROG_PASSWORD], 0);
}

// ---- Nibble-packed texts ----

TEST(DtmfCodeAccessor, DigitsStartInTheLowNibble)
{
    const HFieldDesc rows[] = {Text(0, 3), Number(0, 4, 4), Text(0, 15), ReadOnly(Text(0, 3)), Text(0, 3, 0x0F)};
    std::vector<BYTE> image = Image();
    HDtmfCodeAccessor a(rows, 5, image.data());
    a.SetBase(HImageMap::DTMF_CODES);
    a.SetRecordSize(HImageMap::DTMF_CODE_SIZE);
    a.SelectRecord(2);
    const int p = HImageMap::DtmfCodeOffset(2);
    // The digits run from the low nibble of the first byte to the high and then the low nibble of
    // the second: 0x31 0x23 holds 1, 2, 3, with the length 3 on top.
    image[p] = 0x31;
    image[p + 1] = 0x23;
    EXPECT_EQ(a.GetText(0), QStringLiteral("123"));
    EXPECT_EQ(a.GetValue(1), 3) << "the high nibble of the first byte is the length";

    // Writing a text leaves the length nibble alone: it stays 3 although one digit is given. A
    // caller has to write the length through its own row.
    a.SetText(0, QStringLiteral("9"));
    EXPECT_EQ(Bytes(image, p, 3), (std::vector<BYTE>{0x39, 0x00, 0x00}));
    a.SetText(0, QStringLiteral("*#AD7"));  // longer than the field: only 3 digits stored
    EXPECT_EQ(Bytes(image, p, 3), (std::vector<BYTE>{0x3E, 0xFA, 0x00}));

    // Fifteen digits fill the 8 bytes after the length nibble; every nibble decodes.
    a.SetText(2, QStringLiteral("0123456789ABCD*"));
    EXPECT_EQ(Bytes(image, p, 9), (std::vector<BYTE>{0x30, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0x00}));
    EXPECT_EQ(a.GetText(2), QStringLiteral("0123456789ABCD*"));
    // The zero padding looks like real digits, so the text alone does not tell how long the code
    // is.
    a.SetText(2, QStringLiteral("1"));
    EXPECT_EQ(a.GetText(2), QStringLiteral("100000000000000"));

    // The row is read-only, so the byte keeps length 3 and the first digit 1 from the write
    // before.
    a.SetText(3, QStringLiteral("555"));
    EXPECT_EQ(image[p], 0x31);
    a.SetText(4, QStringLiteral("5"));  // pad nibble from the transform column
    EXPECT_EQ(Bytes(image, p, 2), (std::vector<BYTE>{0x35, 0xFF}));
    EXPECT_EQ(a.GetText(4), QStringLiteral("5##"));
}

TEST(MarketingAccessor, SerialNumberCharacters)
{
    const HFieldDesc rows[] = {Text(0, 4), Text(0, 8)};
    std::vector<BYTE> image = Image();
    HMarketingAccessor a(rows, 2, image.data());
    a.SetBase(HImageMap::SERIAL_NUMBER);
    a.SetRecordSize(0);
    a.SelectRecord(0);
    const int p = HImageMap::SERIAL_NUMBER;
    // The first character is the high nibble 1. The second is a letter from the low nibble, where
    // 0xD is 13 and stands for 'Q'. The following nibbles are hexadecimal digits.
    image[p] = 0x1D;
    image[p + 1] = 0x2F;
    image[p + 2] = 0x77;
    EXPECT_EQ(a.GetText(0), QStringLiteral("1Q2F"));
    // The letter 'B' has code 0 and missing digits are stored as 0, giving 0x10 0x00. The 0x77
    // lies behind this four-character row and has to stay.
    a.SetText(0, QStringLiteral("1B"));
    EXPECT_EQ(Bytes(image, p, 3), (std::vector<BYTE>{0x10, 0x00, 0x77}));

    // The letter skips O and P: B-N are 0-12, Q-S 13-15.
    const std::pair<char, int> letters[] = {{'B', 0}, {'C', 1}, {'N', 12}, {'Q', 13}, {'S', 15}};
    for (auto [ch, nNibble] : letters) {
        // The letter is the second character of the text, so its code lands in the low nibble of
        // the first byte.
        a.SetText(1, QStringLiteral("4%1A0b9f7").arg(ch));
        EXPECT_EQ(image[p] & 0x0F, nNibble) << ch;
        EXPECT_EQ(a.GetText(1).at(1), QChar(ch)) << ch;
    }
    // Hexadecimal digits are accepted in lower case but come back in upper case.
    a.SetText(1, QStringLiteral("4CA0b9f7"));
    EXPECT_EQ(Bytes(image, p, 4), (std::vector<BYTE>{0x41, 0xA0, 0xB9, 0xF7}));
    EXPECT_EQ(a.GetText(1), QStringLiteral("4CA0B9F7"));
    a.SetText(1, QStringLiteral("4CZZ"));  // not hexadecimal: 0
    EXPECT_EQ(Bytes(image, p, 4), (std::vector<BYTE>{0x41, 0x00, 0x00, 0x00}));
}

// ---- Hardware bias ----

TEST(HardwareAccessor, BiasTransform)
{
    // Transform 5 depends on the accessor class: it means sign and magnitude for the channel and
    // tuning accessors, but here it adds the row's argument, 1, on reading and subtracts it on
    // writing. A stored 0 therefore reads as 1, and 4 is stored as 3.
    const HFieldDesc rows[] = {WithTransform(Number(598, 0, 8), 5, 1), Number(599, 0, 8)};
    std::vector<BYTE> image = Image();
    HHardwareAccessor a(rows, 2, image.data());
    EXPECT_EQ(a.GetValue(0), 1);
    a.SetValue(0, 4);
    EXPECT_EQ(image[598], 3);
    EXPECT_EQ(a.GetValue(0), 4);
    image[599] = 7;
    EXPECT_EQ(a.GetValue(1), 7);
    EXPECT_EQ(a.GetValue(2), -1) << "an invalid index gets no bias";
}

// ---- Coded values of the emergency and tone-code records ----

struct CodedCase {
    // The width decides the coding: it gives the modulus for transform 5 and the position of the
    // flag bit for transform 6.
    int nWidth;
    int nTransform;
    int nValue;
    int nStored;
};

TEST(CodedValues, EmergencyAndToneCodesShareTransformsFiveAndSix)
{
    // With two bits, transform 5 stores the negative value modulo 4, so 1 becomes 3 and 3 becomes
    // 1. Transform 6 stores 0 as 0 and any other listed value as value - 1 with the top bit of the
    // field set: in three bits 4 becomes 3 + 4 = 7, and in four bits 8 becomes 7 + 8 = 15.
    const CodedCase cases[] = {
        {2, 5, 0, 0}, {2, 5, 1, 3}, {2, 5, 2, 2}, {2, 5, 3, 1},
        {3, 6, 0, 0}, {3, 6, 1, 4}, {3, 6, 2, 5}, {3, 6, 4, 7},
        {1, 6, 1, 1}, {4, 6, 8, 15},
    };
    for (const AccessorFactory& make : {Make<HEmergencyAccessor>(), Make<HToneCodeItemTable>()}) {
        for (const CodedCase& c : cases) {
            const HFieldDesc row = WithTransform(Number(672, 1, c.nWidth), c.nTransform);
            std::vector<BYTE> image = Image();
            // The fields start at bit 1 and are at most four bits wide, so bits 0 and 7 lie
            // outside each of them.
            image[672] = 0x81;  // bits outside the field stay
            auto a = make(&row, 1, image.data());
            a->SetValue(0, c.nValue);
            // A width of 2 gives the mask 3 << 1 = 6, which covers bits 1 and 2.
            const int nMask = ((1 << c.nWidth) - 1) << 1;
            EXPECT_EQ((image[672] & nMask) >> 1, c.nStored) << c.nTransform << "/" << c.nValue;
            EXPECT_EQ(image[672] & ~nMask & 0xFF, 0x81 & ~nMask & 0xFF);
            EXPECT_EQ(a->GetValue(0), c.nValue);
        }
        // A stored count without its flag reads unchanged.
        const HFieldDesc row = WithTransform(Number(672, 0, 3), 6);
        std::vector<BYTE> image = Image();
        auto a = make(&row, 1, image.data());
        // The flag of a three-bit field is bit 2, value 4. The numbers 1 to 3 lack it, so they are
        // not raised by one as the flagged 4 to 7 are.
        for (int n : {1, 2, 3}) {
            image[672] = static_cast<BYTE>(n);
            EXPECT_EQ(a->GetValue(0), n);
        }
        EXPECT_EQ(a->GetValue(1), -1);
    }
}

TEST(EmergencyAccessor, CodeTextIsPackedLikeTheDtmfCodes)
{
    const HFieldDesc rows[] = {Number(778, 4, 4), Text(778, 15)};
    std::vector<BYTE> image = Image();
    HEmergencyAccessor a(rows, 2, image.data());
    // The length goes into the high nibble before the text is written; the last check shows that
    // the text left it alone.
    a.SetValue(0, 3);
    a.SetText(1, QStringLiteral("9*#"));
    EXPECT_EQ(Bytes(image, 778, 3), (std::vector<BYTE>{0x39, 0xEF, 0x00}));
    // The row returns all fifteen digits with zeros behind the code, so the test compares just the
    // first three.
    EXPECT_EQ(a.GetText(1).left(3), QStringLiteral("9*#"));
    EXPECT_EQ(a.GetText(1).size(), 15);
    EXPECT_EQ(a.GetValue(0), 3);
}

TEST(ToneCodeItemTable, ToneDigitTexts)
{
    // For transforms 7 and 8 the argument 15 is the nibble that ends a text and fills the unused
    // places. Transform 7 starts in the high nibble of the first byte, transform 8 in the low
    // nibble.
    const HFieldDesc rows[] = {
        WithTransform(Text(0, 8), 7, 15),
        WithTransform(Text(0, 8), 8, 15),
        Text(6, 8),  // a name, read as the base does
        ReadOnly(WithTransform(Text(0, 8), 7, 15)),
    };
    std::vector<BYTE> image = Image();
    HToneCodeItemTable a(rows, 4, image.data());
    a.SetBase(HImageMap::ENCODE_ENTRIES);
    a.SetRecordSize(HImageMap::ENCODE_ENTRY_SIZE);
    a.SelectRecord(1);
    const int p = HImageMap::EncodeEntryOffset(1);

    const BYTE digits[] = {0x12, 0x3F, 0xFF, 0xFF};
    std::copy(std::begin(digits), std::end(digits), image.begin() + p);
    EXPECT_EQ(a.GetText(0), QStringLiteral("123"));
    // The field is cleared first so that the filling with nibble 15 has to come from SetText and
    // not from the bytes left there.
    std::fill_n(image.begin() + p, 4, 0x00);
    a.SetText(0, QStringLiteral("123"));
    EXPECT_EQ(Bytes(image, p, 4), (std::vector<BYTE>(std::begin(digits), std::end(digits))));
    a.SetText(0, QString());
    EXPECT_EQ(Bytes(image, p, 4), (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(a.GetText(0).isEmpty());
    // The fifth byte stays 0x00, so the digit 3 that does not fit is dropped and does not spill
    // into the next field.
    a.SetText(0, QStringLiteral("ABCDE0123"));  // nine digits: the ninth is not stored
    EXPECT_EQ(Bytes(image, p, 5), (std::vector<BYTE>{0xAB, 0xCD, 0xE0, 0x12, 0x00}));

    // First nibble 15: empty, whatever follows.
    const BYTE ended[] = {0xF1, 0x23, 0x45, 0x67};
    std::copy(std::begin(ended), std::end(ended), image.begin() + p);
    EXPECT_TRUE(a.GetText(0).isEmpty());

    // Transform 8 keeps the high nibble of the first byte and the low nibble of the fifth.
    image[p] = 0xA7;
    image[p + 4] = 0x5C;
    a.SetText(1, QStringLiteral("123"));
    // The eight digits take the nibbles from the low half of the first byte to the high half of
    // the fifth: 1, 2, 3 and five times 15. The A and the C around them belong to other fields.
    EXPECT_EQ(Bytes(image, p, 5), (std::vector<BYTE>{0xA1, 0x23, 0xFF, 0xFF, 0xFC}));
    EXPECT_EQ(a.GetText(1), QStringLiteral("123"));

    // A character outside 0-9, A-E ends the stored text.
    a.SetText(1, QStringLiteral("1x3"));
    // The 'x' converts to 15, the ending nibble, so reading stops before the 3.
    EXPECT_EQ(a.GetText(1), QStringLiteral("1"));

    a.SetText(2, QStringLiteral("NAME"));
    EXPECT_EQ(Bytes(image, p + 6, 8), (std::vector<BYTE>{'N', 'A', 'M', 'E', 0, 0, 0, 0}));
    EXPECT_EQ(a.GetText(2), QStringLiteral("NAME"));

    // Row 3 is read-only and rows 4 and -1 do not exist, so none of the three writes may change a
    // byte anywhere in the image.
    const std::vector<BYTE> before = image;
    a.SetText(3, QStringLiteral("9"));
    a.SetText(4, QStringLiteral("9"));
    a.SetText(-1, QStringLiteral("9"));
    EXPECT_EQ(image, before);
    EXPECT_TRUE(a.GetText(4).isEmpty());
}

TEST(ToneCodeItemTable, DigitConversions)
{
    const char16_t expected[] = u"0123456789ABCDE";
    for (int n = 0; n < 15; ++n) {
        EXPECT_EQ(HToneCodeItemTable::DigitToChar(n), QChar(expected[n]));
        EXPECT_EQ(HToneCodeItemTable::CharToDigit(QChar(expected[n])), n);
    }
    EXPECT_TRUE(HToneCodeItemTable::DigitToChar(15).isNull());
    EXPECT_TRUE(HToneCodeItemTable::DigitToChar(-1).isNull());
    // 'F' is not a digit of these codes: it converts to 15, the same result as for other unusable
    // characters and the value that ends a text.
    EXPECT_EQ(HToneCodeItemTable::CharToDigit(QChar(u'F')), 15);
}

// ---- The decoded plan ----

// Rows of every kind the bulk path meets: plain, shifted in place or not, inverted, sign-magnitude,
// scaled, BCD, text, read-only, spans of three and five bytes, least significant byte first.
std::vector<HFieldDesc> MixedRows()
{
    // Byte order 0 puts the least significant byte first. The field is twelve bits wide, so it
    // spans more than one byte and the order matters.
    HFieldDesc lsbFirst = Number(9, 3, 12);
    lsbFirst.nByteOrder = 0;
    HFieldDesc inPlace = WithTransform(Number(2, 1, 3), FIELD_XFORM_SHIFT, 2);
    inPlace.nNoShift = 1;
    // Some rows share bits on purpose: in byte 2 one covers bits 0-2 and another bits 1-3. What is
    // left after writing them can depend on the order, so the bulk path has to write in table
    // order.
    return {
        Number(0, 0, 8),
        Number(1, 5, 3),
        Inverted(Number(1, 0, 1)),
        WithTransform(Number(2, 0, 3), FIELD_XFORM_SHIFT, 2),
        inPlace,
        WithTransform(Number(3, 0, 8), FIELD_XFORM_VARIANT5),
        WithTransform(Number(4, 0, 16), FIELD_XFORM_MULTIPLY, 100),
        WithTransform(Number(6, 0, 8), FIELD_XFORM_DIVIDE, 4),
        Bcd(7, 0, 8),
        Text(20, 4),
        ReadOnly(Number(8, 0, 8)),
        lsbFirst,
        Number(11, 6, 20),
        Number(14, 7, 32),
        WithTransform(Number(18, 0, 8), FIELD_XFORM_SHIFT, 70),   // malformed: holds nothing
    };
}

// The plan and the bulk calls give what the accessor gives row by row, for every record and
// bit offset, on noisy images; and writing through them changes the same bytes the same way.
TEST(FieldPlan, BulkValuesMatchTheRowByRowPath)
{
    struct Table {
        const char* pszName;
        std::vector<HFieldDesc> rows;
    };
    const Table tables[] = {
        {"channel table", std::vector<HFieldDesc>(HChannelRecord::DescTable(), HChannelRecord::DescTable() + HChannelRecord::TABLE_ROWS)},
        {"mixed rows", MixedRows()},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.pszName);
        const int nRows = static_cast<int>(t.rows.size());
        // The plan is built once from the rows and then used for every seed and record, so it must
        // not depend on the selected record.
        const HFieldPlan plan(t.rows.data(), nRows);
        for (unsigned seed = 1; seed <= 4; ++seed) {
            HRecordTestImage::Image image = HRecordTestImage::Noisy(seed);
            // Both images start out equal, and each accessor works on its own, so a difference
            // found later comes from the write path.
            HRecordTestImage::Image bulkImage = image;
            HChannelAccessor single(t.rows.data(), nRows, image.data());
            HChannelAccessor bulk(t.rows.data(), nRows, bulkImage.data());
            bulk.UsePlan(&plan);
            for (HChannelAccessor* a : {&single, &bulk}) {
                a->SetBase(1000);
                // Thirteen bits per record move the bit offset on by 5 each time, so eight records
                // in a row meet all eight offsets and the sixteen records meet each offset twice.
                // Record 3 starts at bit 39, which is byte 1004, bit 7.
                a->SetRecordBits(13);
            }
            for (int r = 0; r < 16; ++r) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", record " << r);
                single.SelectBitRecord(r);
                bulk.SelectBitRecord(r);
                std::vector<int> expected(static_cast<size_t>(nRows));
                for (int i = 0; i < nRows; ++i)
                    expected[static_cast<size_t>(i)] = single.GetValue(i);
                // The filler 12345 would expose a row that GetValues skipped.
                std::vector<int> values(static_cast<size_t>(nRows), 12345);
                bulk.GetValues(0, nRows, values.data());
                // A mismatch ends the test here, because the writes below would then only add
                // further differences.
                ASSERT_EQ(values, expected);

                // New values of every sign and size, written both ways.
                std::mt19937 gen(seed * 100 + static_cast<unsigned>(r));
                // The signed shift by 0 to 30 places spreads the values from the full 32-bit range
                // down to a few bits, including numbers too large for their fields. The generator
                // is seeded from seed and record, so a failure can be repeated.
                for (int& v : values)
                    v = static_cast<int>(gen()) >> (gen() % 31);
                for (int i = 0; i < nRows; ++i)
                    single.SetValue(i, values[static_cast<size_t>(i)]);
                // The images are not refilled between records, so the next record also reads bytes
                // written in this round.
                bulk.SetValues(0, nRows, values.data());
                ASSERT_EQ(HRecordTestImage::Differences(bulkImage, image), std::vector<int>());
            }
        }
    }
}

// A plan of another table, or of fewer rows than the accessor uses, is not taken.
TEST(FieldPlan, OnlyThePlanOfTheAccessorsOwnTableIsTaken)
{
    const std::vector<HFieldDesc> rows = MixedRows();
    std::vector<HFieldDesc> copy = rows;
    // The first row now points at byte 5 instead of byte 0, so a plan built from this copy would
    // read a different byte.
    copy[0] = Number(5, 0, 8);
    const HFieldPlan otherTable(copy.data(), static_cast<int>(copy.size()));
    const HFieldPlan fewerRows(rows.data(), 1);
    HRecordTestImage::Image image = HRecordTestImage::Noisy(7);
    for (const HFieldPlan* pPlan : {&otherTable, &fewerRows}) {
        HChannelAccessor a(rows.data(), static_cast<int>(rows.size()), image.data());
        a.UsePlan(pPlan);
        // A byte cannot read as -1, so a call that stored nothing would also fail the check.
        int v = -1;
        a.GetValues(0, 1, &v);
        EXPECT_EQ(v, image[0]);
    }
}

} // namespace
