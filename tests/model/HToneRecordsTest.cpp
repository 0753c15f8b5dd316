/*
 * Checks how tone records turn bytes of a memory image into values and back. Most tests prepare an
 * image, select one table or entry through an accessor, let a record load or save through it and
 * compare bytes before and after, so a write outside the record's fields shows up. Others need no
 * image bytes: bounds calculated from tone words, raw defaults and switches stepped through their
 * states. A system record keeps a pointer to its owner and asks it which decode entries are in
 * use, so the owner must outlive it.
 */
#include <set>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "HRecordTestImage.h"
#include "HToneSystemRecord.h"
#include "HToneTableRecord.h"

using namespace HRecordTestImage;

namespace {

using T = HToneTableRecord;
using S = HToneSystemRecord;

// One field table covers tone words, periods and bounds; base and record size decide which of the
// three areas is reached. The accessor works directly on the vector's bytes, so the image must
// stay alive and keep its size while it is used.
HRecordAccessor ToneAccessor(Image& image, int nBase, int nSize, int nTable)
{
    HRecordAccessor acc(T::GetFieldTable(), T::FIELD_COUNT, image.data());
    acc.SetBase(nBase);
    acc.SetRecordSize(nSize);
    acc.SelectRecord(nTable);
    return acc;
}

// The default base and size reach the main entry; the sub record needs SUB_BASE and SUB_SIZE
// instead.
HRecordAccessor SystemAccessor(Image& image, const HFieldDesc* pTable, int nEntry, int nBase = S::ENTRY_BASE,
                               int nSize = S::ENTRY_SIZE)
{
    HRecordAccessor acc(pTable, S::FIELD_COUNT, image.data());
    acc.SetBase(nBase);
    acc.SetRecordSize(nSize);
    acc.SelectRecord(nEntry);
    return acc;
}

// Bounds lie in pairs, lower first: tone 3 has them at BOUND_FIRST + 6 and BOUND_FIRST + 7.
int Lower(const T& r, int t) { return r.GetData(T::BOUND_FIRST + 2 * t); }
int Upper(const T& r, int t) { return r.GetData(T::BOUND_FIRST + 2 * t + 1); }

class FakeOwner : public HToneSystemOwner {
public:
    std::set<int> used;
    BOOL IsDecodeEntryUsed(int nEntry) const override { return used.count(nEntry) ? TRUE : FALSE; }
};

} // namespace

// The expected bounds agree with a count of 10^10 / (whole hertz x count unit), taken 30
// thousandths down and up and rounded. In the first case 10923 x 2197 / 10000 gives 2399 whole
// hertz, the count is 10^10 / (2399 x 2712) = 1537.02 and the window 1490.9 to 1583.1, hence 1491
// and 1583.
TEST(ToneTableRecord, ComputeBoundsFromToneWords)
{
    struct Case {
        const char* what;
        int nWord, nReference, nCountUnit, nTolerance;
        int nLower, nUpper;
    };
    // With reference 2197, word 4 gives 0.88 and so zero whole hertz and no bounds; word 5 gives
    // 1.10 and is the smallest word with a window.
    const Case cases[] = {
        {"2400 Hz", 10923, 2197, 2712, 30, 1491, 1583},
        {"1060 Hz", 4824, 2197, 2712, 30, 3377, 3586},
        {"1060 Hz typed", 4825, 2197, 2712, 30, 3374, 3583},
        {"no tone", 0, 2197, 2712, 30, 0, 0},
        {"count unit 0", 10923, 2197, 0, 30, 0, 0},
        {"below one hertz", 4, 2197, 2712, 30, 0, 0},
        // 65534 x 65535 does not fit in 32 bits: e = 429477 Hz.
        {"product past 32 bits", 65534, 65535, 2712, 30, 8, 9},
        {"product past 32 bits, small unit", 65534, 65535, 1, 30, 22586, 23983},
        // One hertz and the smallest count unit: 10^10 counts, kept below "no bounds".
        {"window past 16 bits", 5, 2197, 1, 30, T::MAX_WORD, T::MAX_WORD},
    };
    for (const Case& c : cases) {
        T r;
        r.SetData(3, c.nWord);
        EXPECT_TRUE(r.ComputeBounds(c.nReference, c.nCountUnit, c.nTolerance)) << c.what;
        EXPECT_EQ(Lower(r, 3), c.nLower) << c.what;
        EXPECT_EQ(Upper(r, 3), c.nUpper) << c.what;
        // Tones without a word never get bounds, whatever was there.
        EXPECT_EQ(Lower(r, 4), 0) << c.what;
    }
}

// A reference of 0 returns FALSE and keeps every bound, whereas a count unit of 0 returns TRUE
// with bounds of 0. Each slot holds its own number, so a cleared or shifted bound is noticed.
TEST(ToneTableRecord, ReferenceZeroLeavesTheBounds)
{
    T r;
    for (int t = 0; t < T::TONE_COUNT; ++t) {
        r.SetData(t, 5000 + t);
        r.SetData(T::BOUND_FIRST + 2 * t, 100 + t);
        r.SetData(T::BOUND_FIRST + 2 * t + 1, 200 + t);
    }
    EXPECT_FALSE(r.ComputeBounds(0, 2712, 30));
    for (int t = 0; t < T::TONE_COUNT; ++t) {
        EXPECT_EQ(Lower(r, t), 100 + t);
        EXPECT_EQ(Upper(r, t), 200 + t);
    }
}

// The word is hertz x 10000 / reference, rounded to nearest: 1060 Hz gives 4824.76 and so 4825.
// The way back cuts the fraction off: word 10923 gives 2399.78 and so 2399. A reference of 0
// yields word 0 instead of a division by zero.
TEST(ToneTableRecord, ToneWordOfAFrequency)
{
    EXPECT_EQ(T::ToneWordOf(1234.5, 2197), 5619);
    EXPECT_EQ(T::ToneWordOf(1060.0, 2197), 4825);
    EXPECT_EQ(T::ToneWordOf(2400.0, 2197), 10924);
    EXPECT_EQ(T::ToneWordOf(0.0, 2197), 0);
    EXPECT_EQ(T::ToneWordOf(1060.0, 0), 0);
    // FFFF is "no tone": a word that large is held just below it.
    EXPECT_EQ(T::ToneWordOf(3000.0, 1), T::MAX_WORD);
    EXPECT_EQ(T::WholeHertzOf(10923, 2197), 2399);
    EXPECT_EQ(T::WholeHertzOf(65534, 65535), 429477LL);
}

// Loading turns FFFF into 0 for words and bounds and multiplies the stored gap period by 5 (21
// becomes 105). Saving must undo both exactly, or loading and saving a table would alter it.
TEST(ToneTableRecord, LoadAndSaveKeepUnusedDigitsAndPeriods)
{
    Image image = Noisy(14);
    constexpr int kTable = 5;
    const int nTones = T::TONE_BASE + T::TONE_RECORD_SIZE * kTable;
    const int nBounds = T::BOUND_BASE + T::BOUND_RECORD_SIZE * kTable;
    Put16(image, nTones, 0xFFFF);           // digit 0 unused
    Put16(image, nTones + 2, 10923);
    Put16(image, nBounds, 0xFFFF);
    Put16(image, nBounds + 2, 1491);
    image[T::PARAM_BASE + kTable] = 40;
    image[T::PARAM_BASE + 14 + kTable] = 21;
    const Image before = image;

    T r;
    r.LoadTones(ToneAccessor(image, T::TONE_BASE, T::TONE_RECORD_SIZE, kTable));
    r.LoadParams(ToneAccessor(image, T::PARAM_BASE, T::PARAM_RECORD_SIZE, kTable));
    r.LoadBounds(ToneAccessor(image, T::BOUND_BASE, T::BOUND_RECORD_SIZE, kTable));
    EXPECT_EQ(r.GetData(0), 0);
    EXPECT_EQ(r.GetData(1), 10923);
    EXPECT_EQ(r.GetData(T::TONE_PERIOD), 40);
    EXPECT_EQ(r.GetData(T::GAP_PERIOD), 105);
    EXPECT_EQ(Lower(r, 0), 0);
    EXPECT_EQ(Upper(r, 0), 1491);

    HRecordAccessor tones = ToneAccessor(image, T::TONE_BASE, T::TONE_RECORD_SIZE, kTable);
    HRecordAccessor params = ToneAccessor(image, T::PARAM_BASE, T::PARAM_RECORD_SIZE, kTable);
    HRecordAccessor bounds = ToneAccessor(image, T::BOUND_BASE, T::BOUND_RECORD_SIZE, kTable);
    r.SaveTones(tones);
    r.SaveParams(params);
    r.SaveBounds(bounds);
    EXPECT_EQ(Differences(before, image), std::vector<int>{});

    // A tone word of 0 goes to the image as "no tone"; the gap period is kept in 5 ms steps.
    r.SetData(1, 0);
    r.SetData(T::GAP_PERIOD, 107);
    EXPECT_EQ(r.GetData(T::GAP_PERIOD), 105);
    r.SetData(T::GAP_PERIOD, 110);
    r.SaveTones(tones);
    r.SaveParams(params);
    EXPECT_EQ(Get16(image, nTones + 2), 0xFFFFu);
    EXPECT_EQ(image[T::PARAM_BASE + 14 + kTable], 22);
    // 10923 is 2AAB, so both bytes of the word change to FF. The bounds in the image stay, since
    // SaveBounds is not called again.
    EXPECT_EQ(Differences(before, image), (std::vector<int>{nTones + 2, nTones + 3, T::PARAM_BASE + 14 + kTable}));
}

// SetDefault takes the field table's defaults without the conversions of loading: the gap period
// is 21, not 105, and an unused word is 65535, not 0. No image is read for this, which is why the
// accessors get a null pointer.
TEST(ToneTableRecord, DefaultsAreTheRawRowDefaults)
{
    const HRecordAccessor acc(T::GetFieldTable(), T::FIELD_COUNT, nullptr);
    T r;
    r.SetDefault(acc);
    EXPECT_EQ(r.GetData(0), 65535);
    EXPECT_EQ(r.GetData(T::TONE_PERIOD), 70);
    EXPECT_EQ(r.GetData(T::GAP_PERIOD), 21);
    EXPECT_EQ(r.GetData(49), 65535);
    EXPECT_EQ(r.GetData(50), 0);
    const HFieldAccessor common(T::GetCommonTable(), T::COMMON_COUNT, nullptr);
    EXPECT_EQ(common.GetDefault(T::COMMON_REFERENCE), 2929);
    EXPECT_EQ(common.GetDefault(T::COMMON_TOLERANCE), 25);
    EXPECT_EQ(common.GetDefault(T::COMMON_COUNT_UNIT), 25);
}

TEST(ToneTableRecord, CommonValuesLieBesideTheTables)
{
    Image image = Filled(0);
    Put16(image, 9053, 2197);
    Put16(image, 9055, 2712);
    image[9057] = 30;
    const HFieldAccessor common(T::GetCommonTable(), T::COMMON_COUNT, image.data());
    EXPECT_EQ(common.GetValue(T::COMMON_REFERENCE), 2197);
    EXPECT_EQ(common.GetValue(T::COMMON_TOLERANCE), 30);
    EXPECT_EQ(common.GetValue(T::COMMON_COUNT_UNIT), 2712);
}

// Default records are saved over FF, so bits that no field covers stay 1. Byte 5 shows it: bit 6
// is LIT in the five-tone table and is cleared, giving A0, while the two-tone table has no LIT and
// leaves E0.
TEST(ToneSystemRecord, DefaultsOfBothSystems)
{
    struct Case {
        const HFieldDesc* pTable;
        int nKind;
        int nCallTable;
        BYTE byte4, byte5, byte6;   // over an image of FF
    };
    const Case cases[] = {
        {S::GetTwoToneTable(), S::OWNER_2TONE, 12, 0xFC, 0xE0, 0xFC},
        {S::GetFiveToneTable(), S::OWNER_5TONE, 0, 0xF0, 0xA0, 0xF0},
    };
    for (const Case& c : cases) {
        Image image = Filled(0xFF);
        const Image before = image;
        FakeOwner owner;
        S r;
        r.SetDefault(SystemAccessor(image, c.pTable, 0), &owner, c.nKind);
        EXPECT_EQ(r.GetOwnerKind(), c.nKind);
        // CALL_TABLE_COPY is expected to be 0 for both kinds, yet byte 6 ends in C for the
        // two-tone kind below, because Save writes CALL_TABLE into the copy's bits.
        for (int i = 0; i < S::FIELD_COUNT; ++i) {
            int nExpected = 0;
            if (i == S::MONI_SW || i == S::ANI_TRANS)
                nExpected = 3;
            else if (i == S::STATUS_DIGIT)
                nExpected = 1;
            else if (i == S::CALL_TABLE)
                nExpected = c.nCallTable;
            EXPECT_EQ(r.GetData(i), nExpected) << "value " << i << " kind " << c.nKind;
        }
        for (int n : {0, 15}) {
            HRecordAccessor acc = SystemAccessor(image, c.pTable, n);
            r.Save(acc);
            HRecordAccessor sub = SystemAccessor(image, c.pTable, n, S::SUB_BASE, S::SUB_SIZE);
            r.SaveSub(sub);
            const int e = S::ENTRY_BASE + S::ENTRY_SIZE * n;
            const std::vector<BYTE> entry(image.begin() + e, image.begin() + e + S::ENTRY_SIZE);
            // 9F is 1 00 1 1 1 11: the inverted switches at 0 are stored as 1, STATUS_MODE is 00,
            // STATUS_DIGIT is 1 and MONI_SW is 3.
            const std::vector<BYTE> expected = {0x9F, 0x0F, 0xF0, 0xE0, c.byte4, c.byte5, c.byte6, 0xE0, 0xFF, 0xFF};
            EXPECT_EQ(entry, expected) << "entry " << n << " kind " << c.nKind;
        }
        // Nothing outside the two entries changed: the bytes at 226-241 and byte 9 included.
        for (int nOffset : Differences(before, image)) {
            // Both results mean something only from ENTRY_BASE on, so the check below tests that
            // first.
            const int nRel = (nOffset - S::ENTRY_BASE) % S::ENTRY_SIZE;
            const int nEntry = (nOffset - S::ENTRY_BASE) / S::ENTRY_SIZE;
            EXPECT_TRUE(nOffset >= S::ENTRY_BASE && nRel != 9 && (nEntry == 0 || nEntry == 15)) << nOffset;
        }
    }
}

// The call table number is held twice, in the low nibbles of bytes 4 and 6. Loading keeps a
// mismatch visible as 5 and 9; saving writes CALL_TABLE to both, so A9 becomes A5 with its high
// nibble kept.
TEST(ToneSystemRecord, SaveMakesTheCallTableCopyEqual)
{
    Image image = Noisy(121);
    constexpr int kEntry = 7;
    const int e = S::ENTRY_BASE + S::ENTRY_SIZE * kEntry;
    image[e + 4] = 0x35;
    image[e + 6] = 0xA9;
    const Image before = image;
    S r;
    r.Load(SystemAccessor(image, S::GetTwoToneTable(), kEntry));
    EXPECT_EQ(r.GetData(S::CALL_TABLE), 5);
    EXPECT_EQ(r.GetData(S::CALL_TABLE_COPY), 9);
    EXPECT_EQ(r.GetData(S::LIT), -1);   // the 2-tone table has no LIT
    HRecordAccessor acc = SystemAccessor(image, S::GetTwoToneTable(), kEntry);
    r.Save(acc);
    EXPECT_EQ(image[e + 6], 0xA5);
    EXPECT_EQ(Differences(before, image), std::vector<int>{e + 6});
}

// A clear bit means 1 for inverted switches: bit 7 of 6A is clear and AUTO_RESET reads 1, bit 3 is
// set and PTT_SW reads 0. STATUS_MODE, MONI_SW and CALL_TONE are stored as they are, and so is
// LIT, bit 6 of 4B.
TEST(ToneSystemRecord, LoadReadsInvertedBitsAsValues)
{
    Image image = Filled(0);
    const int e = S::ENTRY_BASE;
    image[e + 0] = 0x6A;   // 0 1 1 0 1 0 10: reset on, status 3, rep enc on, PTT off, digit 0, moni 2
    image[e + 8] = 0xFE;   // decode 1 belongs to the system
    image[e + 5] = 0x4B;   // call back on, LIT, call tone 11
    S five;
    five.Load(SystemAccessor(image, S::GetFiveToneTable(), 0));
    EXPECT_EQ(five.GetData(S::AUTO_RESET), 1);
    EXPECT_EQ(five.GetData(S::STATUS_MODE), 3);
    EXPECT_EQ(five.GetData(S::REP_ENC), 1);
    EXPECT_EQ(five.GetData(S::PTT_SW), 0);
    EXPECT_EQ(five.GetData(S::STATUS_DIGIT), 0);
    EXPECT_EQ(five.GetData(S::MONI_SW), 2);
    EXPECT_EQ(five.GetData(S::CALL_BACK), 1);
    EXPECT_EQ(five.GetData(S::LIT), 1);
    EXPECT_EQ(five.GetData(S::CALL_TONE), 11);
    EXPECT_EQ(five.GetData(S::DECODE_FIRST), 1);
    EXPECT_EQ(five.GetData(S::DECODE_FIRST + 1), 0);
}

// A step adds one and returns to 0 after the last state: MONI_SW has four states, CH_SW three, so
// CH_SW at 3 is already past the end and also goes to 0. The last seven cases cannot be stepped
// and keep their value.
TEST(ToneSystemRecord, StepValueWrapsEachSwitch)
{
    struct Case {
        int nIndex, nFrom, nTo;
        bool bChanged;
    };
    const Case cases[] = {
        {S::MONI_SW, 3, 0, true},     {S::MONI_SW, 1, 2, true},   {S::CH_SW, 2, 0, true},
        {S::CH_SW, 3, 0, true},       {S::STATUS_MODE, 1, 2, true}, {S::REP_ENC, 1, 0, true},
        {S::STATUS_DIGIT, 0, 1, true}, {S::FLOW, 3, 0, true},      {S::ANI_TRANS, 2, 3, true},
        {S::AUTO_RESET, 0, 1, true},  {S::PTT_SW, 1, 0, true},    {S::DUTY, 0, 1, true},
        {S::COMP, 1, 0, true},        {S::CALL_BACK, 0, 1, true}, {S::LIT, 1, 0, true},
        {S::REP_TABLE, 4, 4, false},  {S::REP_TONE, 9, 9, false}, {S::CALL_TABLE, 12, 12, false},
        {S::CALL_TONE, 3, 3, false},  {S::CALL_TABLE_COPY, 1, 1, false}, {S::ID_TONE, 2, 2, false},
        {S::SUB, 0, 0, false},
    };
    for (const Case& c : cases) {
        S r;
        r.SetData(c.nIndex, c.nFrom);
        EXPECT_EQ(r.StepValue(c.nIndex) != FALSE, c.bChanged) << c.nIndex;
        EXPECT_EQ(r.GetData(c.nIndex), c.nTo) << c.nIndex;
    }
    S r;
    EXPECT_FALSE(r.StepValue(-1));
    EXPECT_FALSE(r.StepValue(S::FIELD_COUNT));
}

// A decode slot toggles between 0 and 1 only if the owner reports that entry as in use; otherwise
// the step is refused and the value stays.
TEST(ToneSystemRecord, DecodeSlotStepsOnlyForAnEntryInUse)
{
    Image image = Filled(0);
    FakeOwner owner;
    owner.used = {2};
    S r;
    r.SetDefault(SystemAccessor(image, S::GetTwoToneTable(), 0), &owner, S::OWNER_2TONE);
    EXPECT_FALSE(r.StepValue(S::DECODE_FIRST + 1));
    EXPECT_EQ(r.GetData(S::DECODE_FIRST + 1), 0);
    EXPECT_TRUE(r.StepValue(S::DECODE_FIRST + 2));
    EXPECT_EQ(r.GetData(S::DECODE_FIRST + 2), 1);
    EXPECT_TRUE(r.StepValue(S::DECODE_FIRST + 2));
    EXPECT_EQ(r.GetData(S::DECODE_FIRST + 2), 0);
    // A record nobody owns has no decode entries in use.
    S orphan;
    EXPECT_FALSE(orphan.StepValue(S::DECODE_FIRST + 2));
    static_assert(!std::is_copy_constructible_v<S> && !std::is_copy_assignable_v<S>,
                  "a copied record would keep its owner's pointer");
}
