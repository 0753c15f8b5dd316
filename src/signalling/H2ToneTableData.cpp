/*
 * Holds two tone records and the common values in memory and moves them between the image and the
 * dialog. Load fills the common values first, then the tones and the windows of both records. Save
 * writes the common values, recomputes record 0 from record 1 while there is a reference, and then
 * writes the records, so a change to a frequency reaches the tone words only through Save. The
 * constant tables at the top supply the combo lists and the group presets and never touch the
 * records.
 */
#include "H2ToneTableData.h"

#include <cmath>
#include <iterator>

#include "HFieldAccessor.h"
#include "HRecordAccessor.h"

namespace {

using R = HToneTableRecord;

// The number in each item is the row of kPresets that GetPreset reads, so items and rows must be
// changed together. "GE/99 GRP-A", for example, carries 9 and picks the row that starts with
// 682.5.
const HComboItem kGroupItems[H2ToneTableData::GROUP_COUNT] = {
    {"None", 0, 1},         {"MOTOROLA-1", 1, 1},   {"MOTOROLA-2", 2, 1},   {"MOTOROLA-3", 3, 1},
    {"MOTOROLA-4", 4, 1},   {"MOTOROLA-5", 5, 1},   {"MOTOROLA-6", 6, 1},   {"MOTOROLA-10", 7, 1},
    {"MOTOROLA-11", 8, 1},  {"GE/99 GRP-A", 9, 1},  {"GE/99 GRP-B", 10, 1}, {"GE/99 GRP-C", 11, 1},
    {"REACH GRP-A", 12, 1}, {"REACH GRP-B", 13, 1}, {"REACH GRP-C", 14, 1}, {"REACH GRP-D", 15, 1},
    {"REACH GRP-E", 16, 1},
};
// {type, count, first text, start, step, unit, decimal}
const HComboItemTable kGroupTable = {6, H2ToneTableData::GROUP_COUNT, "", 0, 0, "", 0};
// 0.5 % to 3.0 % in steps of 0.1 %.
const HComboItemTable kBandWidthTable = {7, 26, "", 5, 1, " %", 1};

// By tone group: tones 0-10 in Hz.
const double kPresets[H2ToneTableData::GROUP_COUNT][H2ToneTableData::PRESET_COUNT] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {330.5, 349.0, 368.5, 389.0, 410.8, 433.7, 457.9, 483.5, 510.5, 539.0, 0},
    {569.1, 600.9, 634.5, 669.9, 707.3, 746.8, 788.5, 832.5, 879.0, 928.1, 0},
    {1092.4, 288.5, 296.5, 304.7, 313.0, 953.7, 979.9, 1006.9, 1034.7, 1063.2, 0},
    {321.7, 339.6, 358.6, 378.6, 399.8, 422.1, 445.7, 470.5, 496.8, 524.6, 0},
    {553.9, 584.8, 617.4, 651.9, 688.3, 726.8, 767.4, 810.2, 855.5, 903.2, 0},
    {1122.5, 1153.4, 1185.2, 1217.8, 1251.4, 1285.8, 1321.2, 1357.6, 1395.0, 1433.4, 0},
    {1472.9, 1513.5, 1555.2, 1598.0, 1642.0, 1687.2, 1733.7, 1781.5, 1830.5, 1881.0, 0},
    {1930.2, 1989.0, 2043.8, 2094.5, 2155.6, 2212.2, 2271.7, 2334.6, 2401.0, 2468.2, 0},
    {682.5, 592.5, 757.5, 802.5, 847.5, 892.5, 937.5, 547.5, 727.5, 637.5, 742.5},
    {652.5, 607.5, 787.5, 832.5, 877.5, 922.5, 967.5, 517.5, 562.5, 697.5, 742.5},
    {667.5, 712.5, 772.5, 817.5, 862.5, 907.5, 952.5, 532.5, 577.5, 622.5, 742.5},
    {1980.0, 2704.0, 2612.0, 2523.0, 2437.0, 2354.0, 2274.0, 2196.0, 2121.0, 2049.0, 0},
    {1400.0, 1912.0, 1847.0, 1784.0, 1723.0, 1664.0, 1606.0, 1553.0, 1500.0, 1449.0, 0},
    {1177.0, 1608.0, 1553.0, 1500.0, 1449.0, 1400.0, 1352.0, 1306.0, 1261.0, 1219.0, 0},
    {832.0, 1137.0, 1093.0, 1061.0, 1025.0, 990.0, 956.0, 923.0, 892.0, 862.0, 0},
    {588.0, 804.0, 776.0, 750.0, 725.0, 700.0, 676.0, 653.0, 631.0, 609.0, 0},
};

// Indexes outside the tones hold plain values, so GetFrequency and SetFrequency use this test to
// keep the factor of 10 and the tone word conversion away from them.
bool IsTone(int nTone) { return nTone >= 0 && nTone < R::TONE_COUNT; }

// Cuts the fraction of a decimal entry: 1092.4 x 10 is 10923.999... in binary and must not
// lose its last digit.
int CutFraction(double x) { return static_cast<int>(std::trunc(x + (x >= 0 ? 1e-6 : -1e-6))); }

// Moves the base forward by 12 records, so that SelectRecord can take the Record values directly:
// 0 lands on tone table 12 and 1 on tone table 13.
HRecordAccessor TableAccessor(BYTE* pImage, int nBase, int nSize)
{
    HRecordAccessor acc(R::GetFieldTable(), R::FIELD_COUNT, pImage);
    acc.SetBase(nBase + nSize * H2ToneTableData::FIRST_TABLE);
    acc.SetRecordSize(nSize);
    return acc;
}

}  // namespace

H2ToneTableData::H2ToneTableData()
{
    // In a constructor the virtual call reaches this class's own version, not an override in a
    // derived class.
    InitItemTable();
    SetDefault();
}

H2ToneTableData::~H2ToneTableData() = default;

void H2ToneTableData::SetDefault()
{
    // No image is attached: the defaults come from the field tables alone, here and for the common
    // values below.
    const HRecordAccessor acc(R::GetFieldTable(), R::FIELD_COUNT, nullptr);
    for (HToneTableRecord& r : m_aRecord)
        r.SetDefault(acc);
    const HFieldAccessor common(R::GetCommonTable(), R::COMMON_COUNT, nullptr);
    for (int i = 0; i < R::COMMON_COUNT; ++i)
        m_aCommon[static_cast<std::size_t>(i)] = common.GetDefault(i);
}

void H2ToneTableData::Load(const BYTE* pImage)
{
    // The accessors take a writable pointer because Save uses them too; Load makes only reading
    // calls through it.
    BYTE* p = const_cast<BYTE*>(pImage);
    const HFieldAccessor common(R::GetCommonTable(), R::COMMON_COUNT, p);
    for (int i = 0; i < R::COMMON_COUNT; ++i)
        m_aCommon[static_cast<std::size_t>(i)] = common.GetValue(i);
    HRecordAccessor tones = TableAccessor(p, R::TONE_BASE, R::TONE_RECORD_SIZE);
    HRecordAccessor bounds = TableAccessor(p, R::BOUND_BASE, R::BOUND_RECORD_SIZE);
    for (int k = 0; k < RECORD_COUNT; ++k) {
        tones.SelectRecord(k);
        m_aRecord[static_cast<std::size_t>(k)].LoadTones(tones);
    }
    for (int k = 0; k < RECORD_COUNT; ++k) {
        bounds.SelectRecord(k);
        m_aRecord[static_cast<std::size_t>(k)].LoadBounds(bounds);
    }
}

void H2ToneTableData::Save(BYTE* pImage)
{
    HFieldAccessor common(R::GetCommonTable(), R::COMMON_COUNT, pImage);
    for (int i = 0; i < R::COMMON_COUNT; ++i)
        common.SetValue(i, m_aCommon[static_cast<std::size_t>(i)]);

    // The reference comes from the members, not from the image, so a changed common value already
    // counts for this save.
    const int nReference = m_aCommon[R::COMMON_REFERENCE];
    HToneTableRecord& words = m_aRecord[RECORD_WORDS];
    // Without a reference no tone word can be derived: the radio's words and windows stay.
    const bool bDerive = nReference != 0;
    if (bDerive) {
        // A stored 3305 is read back as 330.5 Hz and turned into a word. The limit applies to the
        // word only: an entry of 200.0 Hz gets the word of 288.5 Hz, while record 1 still saves
        // 2000. A 0 stays 0 through the limit.
        for (int t = 0; t < R::TONE_COUNT; ++t)
            words.SetData(t, R::ToneWordOf(LimitFrequency(GetFrequency(RECORD_FREQUENCIES, t)), nReference));
        // Gets no frequencies as arguments and works on the record itself, so the new words must
        // be set before this call.
        words.ComputeBounds(nReference, m_aCommon[R::COMMON_COUNT_UNIT], m_aCommon[R::COMMON_TOLERANCE]);
    }

    HRecordAccessor tones = TableAccessor(pImage, R::TONE_BASE, R::TONE_RECORD_SIZE);
    for (int k = 0; k < RECORD_COUNT; ++k) {
        if (k == RECORD_WORDS && !bDerive)
            continue;
        tones.SelectRecord(k);
        m_aRecord[static_cast<std::size_t>(k)].SaveTones(tones);
    }
    // Only the windows of record 0 are written. Those that Load read for record 1 never go back to
    // the image.
    if (bDerive) {
        HRecordAccessor bounds = TableAccessor(pImage, R::BOUND_BASE, R::BOUND_RECORD_SIZE);
        bounds.SelectRecord(RECORD_WORDS);
        words.SaveBounds(bounds);
    }
}

// Undoes the scaling of SetFrequency for the tones of record 1: a stored 10924 comes back as
// 1092.4.
double H2ToneTableData::GetFrequency(int nRecord, int nTone) const
{
    const int v = GetRecord(nRecord).GetData(nTone);
    return (nRecord == RECORD_FREQUENCIES && IsTone(nTone)) ? v / 10.0 : v;
}

// Digits beyond 0.1 Hz are cut, not rounded: 330.57 Hz in record 1 is stored as 3305. For a tone
// of record 0 the result depends on the current reference, so the common values must be loaded or
// set before.
void H2ToneTableData::SetFrequency(int nRecord, int nTone, double dHz)
{
    HToneTableRecord& r = m_aRecord[nRecord == 0 ? 0 : 1];
    if (!IsTone(nTone))
        r.SetData(nTone, CutFraction(dHz));
    else if (nRecord == RECORD_FREQUENCIES)
        r.SetData(nTone, CutFraction(dHz * 10.0));
    else
        r.SetData(nTone, R::ToneWordOf(dHz, m_aCommon[R::COMMON_REFERENCE]));
}

// An index out of range gives -1 here and is ignored by SetData, so neither reaches past the
// array.
int H2ToneTableData::GetData(int nIndex) const
{
    return (nIndex >= 0 && nIndex < R::COMMON_COUNT) ? m_aCommon[static_cast<std::size_t>(nIndex)] : -1;
}

void H2ToneTableData::SetData(int nIndex, int nValue)
{
    if (nIndex >= 0 && nIndex < R::COMMON_COUNT)
        m_aCommon[static_cast<std::size_t>(nIndex)] = nValue;
}

void H2ToneTableData::InitItemTable()
{
    m_apItemTable[LIST_TONE_GROUP] = &kGroupTable;
    m_apItemList[LIST_TONE_GROUP] = kGroupItems;
    // The band width texts need no item array, because start, step and decimal describe them
    // fully. Position 3 gives 5 + 3 = 8, shown as 0.8 %, and the last position, 25, gives 30,
    // shown as 3.0 %.
    m_apItemTable[LIST_BAND_WIDTH] = &kBandWidthTable;
    m_apItemList[LIST_BAND_WIDTH] = DummyItems();
}

const HComboItemTable* H2ToneTableData::GetItemTable(int nIndex) const
{
    return (nIndex >= 0 && nIndex < LIST_COUNT) ? m_apItemTable[static_cast<std::size_t>(nIndex)] : nullptr;
}

const HComboItem* H2ToneTableData::GetItemList(int nIndex) const
{
    return (nIndex >= 0 && nIndex < LIST_COUNT) ? m_apItemList[static_cast<std::size_t>(nIndex)] : nullptr;
}

// An index out of range gives the same 0.0 as a gap in the table, so callers need a single test
// for both. Tone 10 is filled only in the three GE/99 groups.
double H2ToneTableData::GetPreset(int nGroup, int nTone)
{
    if (nGroup < 0 || nGroup >= GROUP_COUNT || nTone < 0 || nTone >= PRESET_COUNT)
        return 0.0;
    return kPresets[nGroup][nTone];
}

// Zero is tested first because it marks an unused tone; the lower limit would otherwise turn it
// into a real tone of 288.5 Hz. Other values are clamped: 100 becomes 288.5 and 3500 becomes 3000.
double H2ToneTableData::LimitFrequency(double dHz)
{
    if (dHz == 0.0)
        return 0.0;
    if (dHz < MIN_HZ)
        return MIN_HZ;
    return dHz > MAX_HZ ? MAX_HZ : dHz;
}
