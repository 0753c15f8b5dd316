/*
 * Moves one tone table between the image and an array of 50 values, and derives the decode window
 * of each tone. Tones, periods and bounds lie in separate image areas, so each group has its own
 * load and save and needs the accessor set to its own base and record size first. Changing a tone
 * word does not refresh its bounds; ComputeBounds has to be called afterwards, before SaveBounds.
 */
#include "HToneTableRecord.h"

#include <algorithm>

#include "HGlobalFunc.h"

namespace {

constexpr int kNone = 0xFFFF;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
constexpr HFieldDesc Word16(int nOffset) { return {FIELD_BITS, nOffset, 0, 16, 65535, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}; }

// Tone words and bounds are 16-bit words in order from the selected record; the two periods
// are bytes 14 apart (the tone periods of all tables, then their gap periods).
constexpr std::array<HFieldDesc, HToneTableRecord::FIELD_COUNT> MakeToneTableDesc()
{
    // Tone and bound rows both start at offset 0 because they are used with different bases. For
    // table 1, tone 2, the lower bound is row 22 at 9088 + 64 + 8 = 9160 and the upper one follows
    // at 9162.
    std::array<HFieldDesc, HToneTableRecord::FIELD_COUNT> rows{};
    for (int t = 0; t < HToneTableRecord::TONE_COUNT; ++t)
        rows[static_cast<std::size_t>(HToneTableRecord::TONE_FIRST + t)] = Word16(2 * t);
    rows[HToneTableRecord::TONE_PERIOD] = {FIELD_BITS, 0, 0, 8, 70, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0};
    // With one-byte records the selected table number shifts both periods: table 2 has its tone
    // period at 9026 and its gap period at 9040.
    rows[HToneTableRecord::GAP_PERIOD] = {FIELD_BITS, 14, 0, 8, 21, "", 0, 0, 1, 0, FIELD_XFORM_MULTIPLY, 5};
    for (int b = 0; b < 2 * HToneTableRecord::TONE_COUNT; ++b)
        rows[static_cast<std::size_t>(HToneTableRecord::BOUND_FIRST + b)] = Word16(2 * b);
    return rows;
}
constexpr std::array<HFieldDesc, HToneTableRecord::FIELD_COUNT> kToneTableDesc = MakeToneTableDesc();

const HFieldDesc kCommonDesc[HToneTableRecord::COMMON_COUNT] = {
    {FIELD_BITS, 9053, 0, 16, 2929, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // reference
    {FIELD_BITS, 9057, 0, 8, 25, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // tolerance
    {FIELD_BITS, 9055, 0, 16, 25, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // count unit
};

// Both limits are inclusive, matching the <= in LoadRange and SaveRange.
constexpr int kLastTone = HToneTableRecord::TONE_FIRST + HToneTableRecord::TONE_COUNT - 1;
constexpr int kLastBound = HToneTableRecord::FIELD_COUNT - 1;

bool IsIndex(int nIndex) { return nIndex >= 0 && nIndex < HToneTableRecord::FIELD_COUNT; }

int ClampWord(double x)
{
    // Written as a negated comparison so that NaN also gives 0. The upper limit is tested before
    // the cast, since converting a double that does not fit an int is undefined.
    if (!(x > 0.0))
        return 0;
    return x >= HToneTableRecord::MAX_WORD ? HToneTableRecord::MAX_WORD : static_cast<int>(x);
}

}  // namespace

HToneTableRecord::HToneTableRecord() = default;

HToneTableRecord::~HToneTableRecord() = default;

const HFieldDesc* HToneTableRecord::GetFieldTable() { return kToneTableDesc.data(); }

const HFieldDesc* HToneTableRecord::GetCommonTable() { return kCommonDesc; }

void HToneTableRecord::SetDefault(const HRecordAccessor& acc)
{
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValue[static_cast<std::size_t>(i)] = acc.GetDefault(i);
}

void HToneTableRecord::LoadRange(const HRecordAccessor& acc, int nFirst, int nLast, bool bNoneIsFfff)
{
    for (int i = nFirst; i <= nLast; ++i) {
        const int v = acc.GetValue(i);
        m_aValue[static_cast<std::size_t>(i)] = (bNoneIsFfff && v == kNone) ? 0 : v;
    }
}

// The reverse of LoadRange, though not byte for byte: a word stored as 0 loads as 0 and is saved
// as 0xFFFF.
void HToneTableRecord::SaveRange(HRecordAccessor& acc, int nFirst, int nLast, bool bNoneIsFfff) const
{
    for (int i = nFirst; i <= nLast; ++i) {
        const int v = m_aValue[static_cast<std::size_t>(i)];
        acc.SetValue(i, (bNoneIsFfff && v == 0) ? kNone : v);
    }
}

void HToneTableRecord::LoadTones(const HRecordAccessor& acc) { LoadRange(acc, TONE_FIRST, kLastTone, true); }

// The periods are single bytes without a "none" marker, so 0 stays 0 in both directions.
void HToneTableRecord::LoadParams(const HRecordAccessor& acc) { LoadRange(acc, TONE_PERIOD, GAP_PERIOD, false); }

void HToneTableRecord::LoadBounds(const HRecordAccessor& acc) { LoadRange(acc, BOUND_FIRST, kLastBound, true); }

void HToneTableRecord::SaveTones(HRecordAccessor& acc) const { SaveRange(acc, TONE_FIRST, kLastTone, true); }

void HToneTableRecord::SaveParams(HRecordAccessor& acc) const { SaveRange(acc, TONE_PERIOD, GAP_PERIOD, false); }

void HToneTableRecord::SaveBounds(HRecordAccessor& acc) const { SaveRange(acc, BOUND_FIRST, kLastBound, true); }

int HToneTableRecord::GetData(int nIndex) const
{
    return IsIndex(nIndex) ? m_aValue[static_cast<std::size_t>(nIndex)] : 0;
}

void HToneTableRecord::SetData(int nIndex, int nValue)
{
    if (!IsIndex(nIndex))
        return;
    // The gap row carries a factor of 5, so the value is cut to what the row can hold: 104 becomes
    // 100.
    if (nIndex == GAP_PERIOD)
        nValue = nValue / 5 * 5;
    m_aValue[static_cast<std::size_t>(nIndex)] = nValue;
}

// The product is formed in 64 bits because 65534 x 65535 exceeds a 32-bit int. Truncation can lose
// a hertz: with reference 2929, ToneWordOf(1000) gives 3414, and 3414 x 2929 / 10000 gives 999.
long long HToneTableRecord::WholeHertzOf(int nToneWord, int nReference)
{
    return static_cast<long long>(nToneWord) * nReference / 10000;
}

int HToneTableRecord::ToneWordOf(double dHz, int nReference)
{
    if (dHz == 0.0 || nReference == 0)
        return 0;
    return ClampWord(RoundValue(dHz / nReference * 10000.0, 0));
}

BOOL HToneTableRecord::ComputeBounds(int nReference, int nCountUnit, int nTolerance)
{
    if (nReference == 0)
        return FALSE;
    for (int t = 0; t < TONE_COUNT; ++t) {
        int& nLower = m_aValue[static_cast<std::size_t>(BOUND_FIRST + 2 * t)];
        int& nUpper = m_aValue[static_cast<std::size_t>(BOUND_FIRST + 2 * t + 1)];
        const int d = m_aValue[static_cast<std::size_t>(TONE_FIRST + t)];
        const long long e = WholeHertzOf(d, nReference);
        // These tests also protect the divisions below. Word 3 at reference 2929 comes to 0 whole
        // hertz and therefore gets no window.
        if (d == 0 || nCountUnit == 0 || e <= 0) {
            nLower = 0;
            nUpper = 0;
            continue;
        }
        // The tone's period in decoder counts, and the window around it.
        const double f = (1.0 / static_cast<double>(e)) * 1.0e6 / (nCountUnit / 1.0e4);
        // For 1000 Hz, a count unit of 10000 and a tolerance of 25, f is 1000 counts and h is 25,
        // so the bounds become 975 and 1025.
        const double h = nTolerance * f / 1000.0;
        // A period too long for a word is capped at 0xFFFE, so a bound cannot turn into the "none"
        // marker when saved.
        nLower = ClampWord(RoundValue(f - h, 0));
        nUpper = ClampWord(RoundValue(f + h, 0));
    }
    return TRUE;
}
