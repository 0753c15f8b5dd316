/*
 * Drives HFieldAccessor with hand-made descriptor rows over plain byte images and compares the
 * numbers, texts or bytes that result. Two tables feed the parameterised read and write tests: a
 * case's bytes are copied to kAt, its row is moved by the same distance, and the accessor works on
 * that single row. The separate tests after them cover what one row cannot show: round trips,
 * index and count limits, a null image, defaults, text padding and moving an accessor to another
 * image.
 */
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "HFieldAccessor.h"
#include "HFieldTestRows.h"
#include "HRecordAccessor.h"

using namespace HFieldTestRows;

namespace {

constexpr int kAt = 100;  // where the cases place their bytes

struct ReadCase {
    const char* pszName;
    std::vector<BYTE> bytes;  // placed at kAt
    HFieldDesc d;             // offsets relative to kAt
    int nExpected;            // GetValue
};

// Sets the in-place flag, with which a value stays at its bit position instead of being shifted
// down. The flag is a parameter so that a case can pass 0x100, whose low byte is 0 and which
// therefore counts as off.
HFieldDesc NoShift(HFieldDesc d, int nFlag = 1)
{
    d.nNoShift = nFlag;
    return d;
}

HFieldDesc LittleEndian(HFieldDesc d)
{
    d.nByteOrder = 0;
    return d;
}

HFieldDesc NoStorage(HFieldDesc d)
{
    d.nEncoding = FIELD_NONE;
    return d;
}

// Bits are numbered from the low end of the last byte the field spans, with the bytes joined most
// significant first unless the row says otherwise. For {0x01, 0x80} at bit 6 with width 4, 0x0180
// >> 6 gives 6. Transforms apply after extraction: 0xFFFF times 100000 is 6553500000, beyond int,
// so INT_MAX is expected.
const std::vector<ReadCase> kReadCases = {
    {"top three bits of a byte", {0xB5}, Number(0, 5, 3), 5},
    {"low three bits of a byte", {0xB5}, Number(0, 0, 3), 5},
    {"three bits at the top of a word", {0xA5, 0x3C}, Number(0, 5, 3), 5},
    {"thirteen bits below them", {0xA5, 0x3C}, Number(0, 0, 13), 0x053C},
    {"bits counted from the last byte of the span", {0x01, 0x80}, Number(0, 6, 4), 6},
    {"sixteen bits across three bytes", {0x12, 0x34, 0x56}, Number(0, 4, 16), 0x2345},
    {"bit position 8 starts in the next byte", {0xAB, 0xCD}, Number(0, 8, 4), 0xD},
    {"shift transform keeps the two low bits out", {0x12, 0x37}, WithTransform(Number(0, 0, 14), 2, 2), 0x048D},
    {"multiply to Hz", {0x05, 0xD6}, WithTransform(Number(0, 0, 16), 3, 100000), 1494 * 100000},
    {"erased frequency saturates instead of wrapping", {0xFF, 0xFF}, WithTransform(Number(0, 0, 16), 3, 100000),
     INT_MAX},
    {"negative factor saturates low", {0xFF, 0xFF}, WithTransform(Number(0, 0, 16), 3, -100000), INT_MIN},
    {"multiply of a negative 32-bit value", {0xFF, 0xFF, 0xFF, 0xFE}, WithTransform(Number(0, 0, 32), 3, 5), -10},
    {"32-bit multiply saturates low", {0x80, 0x00, 0x00, 0x00}, WithTransform(Number(0, 0, 32), 3, 2), INT_MIN},
    {"factor 0 leaves the value", {0x00, 0x0F}, WithTransform(Number(0, 0, 16), 3, 0), 15},
    {"divide truncates", {0x00, 0x0F}, WithTransform(Number(0, 0, 16), 4, 4), 3},
    {"divide of a negative value truncates toward zero", {0xFF, 0xFF, 0xFF, 0xF1}, WithTransform(Number(0, 0, 32), 4, 4),
     -3},
    {"divisor 0 leaves the value", {0x00, 0x0F}, WithTransform(Number(0, 0, 16), 4, 0), 15},
    {"32-bit field with its top bit set reads negative", {0xFF, 0xFF, 0xFF, 0xFE}, Number(0, 0, 32), -2},
    {"32-bit field reads all bits", {0x7F, 0xFF, 0xFF, 0xFF}, Number(0, 0, 32), INT_MAX},
    {"inverted flag stored 0 reads 1", {0x00}, Inverted(Number(0, 3, 1)), 1},
    {"inverted flag stored 1 reads 0", {0x08}, Inverted(Number(0, 3, 1)), 0},
    {"width 0 reads 0", {0xFF}, Number(0, 0, 0), 0},
    {"width 0 above bit 0 reads 0", {0xFF}, Number(0, 3, 0), 0},
    {"in-place row keeps the value at its bit position", {0xA5}, NoShift(Number(0, 4, 4)), 0xA0},
    {"only the low byte of the in-place flag counts", {0xA5}, NoShift(Number(0, 4, 4), 0x100), 0xA},
    {"least significant byte first", {0x34, 0x12}, LittleEndian(Number(0, 0, 16)), 0x1234},
    {"BCD firmware version", {0x01, 0x46}, Bcd(0, 0, 16), 146},
    {"BCD nibble above 9 counts with its own value", {0x1A}, Bcd(0, 0, 8), 20},
    {"BCD of an odd width uses the partial top nibble", {0x02, 0x34}, Bcd(0, 0, 10), 234},
    {"no storage reads -1", {0x55}, NoStorage(Number(0, 0, 8)), -1},
    {"text row has no number", {0x41}, Text(0, 1), -1},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ReadCase. It makes a failure show the case name instead of raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class FieldReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldReadTest, GetValue)
{
    const ReadCase& c = GetParam();
    std::vector<BYTE> image = Image();
    std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + kAt);
    // Works on a copy, since the case table is const and the offset has to move along with the
    // bytes.
    HFieldDesc d = c.d;
    d.nOffset += kAt;
    HFieldAccessor a(&d, 1, image.data());
    EXPECT_EQ(a.GetValue(0), c.nExpected);
}

// Test names may hold only letters, digits and underscores, so the index is used rather than the
// descriptive pszName. Inserting a row renumbers the cases after it.
INSTANTIATE_TEST_SUITE_P(Rows, FieldReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The row's offset is relative to kAt, as in ReadCase. Both byte lists must have the same length,
// because the comparison covers the size of the first plus two guards.
struct WriteCase {
    const char* pszName;
    std::vector<BYTE> before;  // placed at kAt, framed by guard bytes
    HFieldDesc d;
    int nValue;
    std::vector<BYTE> after;
};

// Writing reverses the read steps and must leave neighbouring bits alone. Storing 2 in the top
// three bits of 0xB5 (10110101) replaces 101 with 010 and gives 0x55. A multiplying row divides on
// write: 149450000 / 100000 truncates to 1494, stored as 0x05D6. Rows that refuse the write expect
// their bytes unchanged.
const std::vector<WriteCase> kWriteCases = {
    {"top three bits keep the low five", {0xB5}, Number(0, 5, 3), 2, {0x55}},
    {"bits above the width are dropped", {0x00}, Number(0, 5, 3), 0x1F, {0xE0}},
    {"-1 fills a nibble only", {0xA5}, Number(0, 0, 4), -1, {0xAF}},
    {"a field across the byte boundary", {0x00, 0x00}, Number(0, 6, 4), 0xF, {0x03, 0xC0}},
    {"bit position 8 writes the next byte", {0xAB, 0xCD}, Number(0, 8, 4), 0x2, {0xAB, 0xC2}},
    {"shift transform round trip keeps the low bits", {0x12, 0x37}, WithTransform(Number(0, 0, 14), 2, 2), 0x048D,
     {0x12, 0x37}},
    {"shift transform clears only its own bits", {0x12, 0x37}, WithTransform(Number(0, 0, 14), 2, 2), 0, {0x00, 0x03}},
    {"divide on write truncates", {0x00, 0x00}, WithTransform(Number(0, 0, 16), 3, 100000), 1494 * 100000 + 50000,
     {0x05, 0xD6}},
    {"factor 0 stores the value", {0x00, 0x00}, WithTransform(Number(0, 0, 16), 3, 0), 0x1234, {0x12, 0x34}},
    {"multiply on write", {0x00}, WithTransform(Number(0, 0, 8), 4, 4), 3, {12}},
    {"inverted flag 1 stores 0", {0xFF}, Inverted(Number(0, 3, 1)), 1, {0xF7}},
    {"inverted flag 0 stores 1", {0x00}, Inverted(Number(0, 3, 1)), 0, {0x08}},
    {"inverted flag: any non-zero value is 1", {0xFF}, Inverted(Number(0, 3, 1)), 7, {0xF7}},
    {"32-bit negative value", {0, 0, 0, 0}, Number(0, 0, 32), -2, {0xFF, 0xFF, 0xFF, 0xFE}},
    {"32-bit at a bit offset spans five bytes", {0, 0, 0, 0, 0}, Number(0, 4, 32), -1, {0x0F, 0xFF, 0xFF, 0xFF, 0xF0}},
    {"in-place row is not shifted down", {0x05}, NoShift(Number(0, 4, 4)), 0xA0, {0xA5}},
    {"least significant byte first", {0, 0}, LittleEndian(Number(0, 0, 16)), 0x1234, {0x34, 0x12}},
    {"read-only row", {0x12, 0x34}, ReadOnly(Number(0, 0, 16)), 0, {0x12, 0x34}},
    {"width 0 writes nothing", {0x5A}, Number(0, 0, 0), -1, {0x5A}},
    {"width 0 above bit 0 writes nothing", {0x00}, Number(0, 3, 0), -1, {0x00}},
    {"no storage writes nothing", {0x5A}, NoStorage(Number(0, 0, 8)), 0, {0x5A}},
    {"text row takes no number", {0x41}, Text(0, 1), 0, {0x41}},
    {"BCD digits", {0x01, 0x46}, Bcd(0, 0, 16), 147, {0x01, 0x47}},
    {"BCD keeps the other nibble of a 4-bit field", {0xA0}, Bcd(0, 0, 4), 7, {0xA7}},
    {"BCD read-only", {0x01, 0x46}, ReadOnly(Bcd(0, 0, 16)), 147, {0x01, 0x46}},
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class FieldWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FieldWriteTest, SetValue)
{
    const WriteCase& c = GetParam();
    constexpr BYTE kGuard = 0x5A;
    std::vector<BYTE> image = Image();
    const int nSize = static_cast<int>(c.before.size());
    // Guards directly before and after the field expose a write that spills out of its span, even
    // by one byte.
    image[kAt - 1] = kGuard;
    image[kAt + nSize] = kGuard;
    std::copy(c.before.begin(), c.before.end(), image.begin() + kAt);
    HFieldDesc d = c.d;
    d.nOffset += kAt;
    HFieldAccessor a(&d, 1, image.data());
    a.SetValue(0, c.nValue);
    // The guards are part of the expected bytes, so a single comparison checks both the field and
    // its surroundings.
    std::vector<BYTE> expected = {kGuard};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    expected.push_back(kGuard);
    EXPECT_EQ(Bytes(image, kAt - 1, nSize + 2), expected) << c.pszName;
}

INSTANTIATE_TEST_SUITE_P(Rows, FieldWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FieldAccessor, WriteThenReadGivesTheValueBackWithinTheRange)
{
    // Every value of a field in awkward places reads back as written, and its neighbours stay.
    const HFieldDesc rows[] = {Number(200, 3, 7), Number(210, 6, 11), Number(220, 0, 32), Bcd(230, 4, 12),
                               WithTransform(Number(240, 0, 14), 2, 2)};
    // Zero or the lowest value, something between, and the highest the row can hold: 127 for 7
    // bits, 2047 for 11, 999 for three BCD digits and 16383 for 14 bits. The order must match the
    // rows above.
    const int aValues[][3] = {{0, 77, 127}, {0, 1000, 2047}, {INT_MIN, -1, INT_MAX}, {0, 505, 999}, {0, 9999, 16383}};
    for (int r = 0; r < 5; ++r) {
        for (int nValue : aValues[r]) {
            // A fresh image per value, filled with a non-zero pattern so that writing 0 has old
            // bits to clear.
            std::vector<BYTE> image(MEMORY_IMAGE_SIZE, 0xC3);
            HFieldAccessor a(&rows[r], 1, image.data());
            a.SetValue(0, nValue);
            EXPECT_EQ(a.GetValue(0), nValue) << "row " << r;
            EXPECT_EQ(image[rows[r].nOffset - 1], 0xC3);
            // The widest row here takes four bytes, so offset + 5 lies outside each of them.
            EXPECT_EQ(image[rows[r].nOffset + 5], 0xC3);
        }
    }
}

TEST(FieldAccessor, InvalidIndexesReadAsMissingAndWriteNothing)
{
    const HFieldDesc rows[] = {Number(10, 0, 8), Text(20, 4, 0, "ABCD"), Bcd(30, 0, 8)};
    std::vector<BYTE> image = Image();
    image[10] = 0x11;
    HFieldAccessor a(rows, 2, image.data());  // row 2 exists in the table but not in the count
    const std::vector<BYTE> before = image;
    // Covers just below and just past the count, the largest byte value and both ends of int.
    for (int nIndex : {-1, 2, 3, 255, INT_MIN, INT_MAX}) {
        EXPECT_EQ(a.GetValue(nIndex), -1) << nIndex;
        EXPECT_EQ(a.GetBits(nIndex), -1) << nIndex;
        EXPECT_EQ(a.GetBcdValue(nIndex), -1) << nIndex;
        EXPECT_EQ(a.GetDefault(nIndex), -1) << nIndex;
        EXPECT_TRUE(a.GetText(nIndex).isEmpty()) << nIndex;
        EXPECT_TRUE(a.GetDefaultText(nIndex).isEmpty()) << nIndex;
        a.SetValue(nIndex, 0x7F);
        a.SetBits(nIndex, 0x7F);
        a.SetBcdValue(nIndex, 12);
        a.SetText(nIndex, QStringLiteral("ZZZZ"));
    }
    // The whole image is compared, so a write through a bad index is caught wherever in it the
    // write lands.
    EXPECT_EQ(image, before);
    EXPECT_EQ(a.GetValue(0), 0x11);
}

TEST(FieldAccessor, CountIsHeldInOneByteWithoutWrapping)
{
    // More rows than the count can express, so index 255 is refused because of the count and not
    // for lack of a row.
    std::vector<HFieldDesc> rows(300, Number(10, 0, 8));
    std::vector<BYTE> image = Image();
    image[10] = 9;
    // 256 is held as 255, which leaves 254 as the last valid index.
    HFieldAccessor a(rows.data(), 256, image.data());
    EXPECT_EQ(a.GetValue(0), 9);    // a wrapped count of 0 would refuse every row
    EXPECT_EQ(a.GetValue(254), 9);
    EXPECT_EQ(a.GetValue(255), -1);
    // A negative count acts as an empty table, so even row 0 is refused.
    HFieldAccessor b(rows.data(), -5, image.data());
    EXPECT_EQ(b.GetValue(0), -1);
}

TEST(FieldAccessor, WithoutImageOnlyDefaultsAreRead)
{
    const HFieldDesc rows[] = {[] {
        HFieldDesc d = Number(10, 0, 8);
        d.nDefault = 42;
        return d;
    }(), Text(20, 8, 0, "SELFTEST")};
    // Defaults live in the descriptor rows and need no image, while values and texts read as
    // missing.
    HFieldAccessor a(rows, 2, nullptr);
    EXPECT_EQ(a.GetDefault(0), 42);
    EXPECT_EQ(a.GetDefaultText(1), QStringLiteral("SELFTEST"));
    EXPECT_EQ(a.GetValue(0), -1);
    EXPECT_TRUE(a.GetText(1).isEmpty());
    a.SetValue(0, 1);  // must not touch memory
    a.SetText(1, QStringLiteral("X"));
}

TEST(FieldAccessor, DefaultsComeFromTheRowWithoutTransform)
{
    HFieldDesc d = WithTransform(Number(10, 0, 16), 3, 100000);
    d.nDefault = 1494;
    HFieldAccessor a(&d, 1, nullptr);
    // The default is in stored units: 1494 comes back as it is, not as the 149400000 that a stored
    // 1494 would read as.
    EXPECT_EQ(a.GetDefault(0), 1494);
}

TEST(FieldAccessor, DefaultTextIsCutToTheWidth)
{
    // Width 4 cuts the text, 12 uses the full default array, 20 exceeds it but stops at the NUL
    // after "AB", and 0 and -1 leave nothing to read.
    const HFieldDesc rows[] = {Text(0, 4, 0, "SELFTEST"), Text(0, 12, 0, "ABCDEFGHIJKL"), Text(0, 20, 0, "AB"),
                               Text(0, 0, 0, "AB"), Text(0, -1, 0, "AB")};
    HFieldAccessor a(rows, 5, nullptr);
    EXPECT_EQ(a.GetDefaultText(0), QStringLiteral("SELF"));
    // Twelve characters without a NUL: nothing of the next column leaks in.
    EXPECT_EQ(a.GetDefaultText(1), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(a.GetDefaultText(2), QStringLiteral("AB"));
    EXPECT_TRUE(a.GetDefaultText(3).isEmpty());
    EXPECT_TRUE(a.GetDefaultText(4).isEmpty());
}

TEST(FieldAccessor, TextsStopAtNulAndArePaddedOnWrite)
{
    // The second row's transform 0x120 has the low byte 0x20, a space; the first row pads with 0.
    // The bytes at 308 and 318, just behind these two fields, act as guards.
    const HFieldDesc rows[] = {Text(300, 8), Text(310, 8, 0x120), ReadOnly(Text(320, 4))};
    std::vector<BYTE> image = Image();
    image[308] = 0x77;
    image[318] = 0x77;
    HFieldAccessor a(rows, 3, image.data());

    a.SetText(0, QStringLiteral("abc"));
    EXPECT_EQ(Bytes(image, 300, 10), (std::vector<BYTE>{'a', 'b', 'c', 0, 0, 0, 0, 0, 0x77, 0}));
    EXPECT_EQ(a.GetText(0), QStringLiteral("abc"));

    // Ten characters into eight bytes: the rest is dropped and no terminator is stored, so reading
    // has to stop at the width.
    a.SetText(0, QStringLiteral("0123456789"));
    EXPECT_EQ(Bytes(image, 300, 10), (std::vector<BYTE>{'0', '1', '2', '3', '4', '5', '6', '7', 0x77, 0}));
    EXPECT_EQ(a.GetText(0), QStringLiteral("01234567"));

    // The pad is the low byte of the transform column.
    a.SetText(1, QStringLiteral("AB"));
    EXPECT_EQ(Bytes(image, 310, 9), (std::vector<BYTE>{'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', 0x77}));
    // An empty text still fills the field with pad bytes, and reading does not trim them.
    a.SetText(1, QString());
    EXPECT_EQ(a.GetText(1), QStringLiteral("        "));

    image[320] = 'Q';
    // A read-only row ignores the write but can still be read.
    a.SetText(2, QStringLiteral("ZZZZ"));
    EXPECT_EQ(image[320], 'Q');
    EXPECT_EQ(a.GetText(2), QStringLiteral("Q"));
}

TEST(FieldAccessor, BaseCharactersAreLatin1BytesBothWays)
{
    const HFieldDesc row = Text(400, 4);
    std::vector<BYTE> image = Image();
    HFieldAccessor a(&row, 1, image.data());
    // Each character takes one byte: U+00E9 becomes 0xE9, while the euro sign has no Latin-1 code
    // and becomes '?'. That loss is permanent, so the text read back differs from the one written.
    a.SetText(0, QString::fromUtf8("\xC3\xA9\xE2\x82\xAC!"));  // e-acute, euro sign, "!"
    EXPECT_EQ(Bytes(image, 400, 4), (std::vector<BYTE>{0xE9, '?', '!', 0}));
    EXPECT_EQ(a.GetText(0), QString::fromUtf8("\xC3\xA9?!"));
}

TEST(FieldAccessor, AttachRetargetsAndClearsTheRecordBases)
{
    const HFieldDesc first = Number(0, 0, 8);
    const HFieldDesc second = Number(1, 0, 8);
    std::vector<BYTE> image = Image();
    std::vector<BYTE> other = Image();
    image[50] = 5;
    other[1] = 7;
    HRecordAccessor a(&first, 1, image.data());
    // Base 50 plus record 0 plus field offset 0 leads to image[50], which holds 5.
    a.SetBase(50);
    a.SetRecordSize(1);
    a.SelectRecord(0);
    EXPECT_EQ(a.GetValue(0), 5);
    // Attach must drop the base along with the old table and image. With base 50 still in force
    // the read would hit other[51], which is 0, instead of other[1].
    a.Attach(&second, 1, other.data());
    EXPECT_EQ(a.GetValue(0), 7);
}

} // namespace
