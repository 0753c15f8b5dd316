/*
 * Holds the 5-tone tone tables as tone words and periods and converts them to and from what the
 * user sees and types. The common reference value links a tone word to its frequency, so it has to
 * be loaded before values are shown or changed. SetText limits typed input and stores it,
 * GetDisplayValue converts it back, and Save derives the decode bounds before writing the parts of
 * each table to their own areas of the image.
 */
#include "H5ToneTableData.h"

#include <algorithm>

#include "HFormatEdit.h"
#include "HGlobalFunc.h"
#include "HRecordAccessor.h"

namespace {

using T = HToneTableRecord;

// Limits for typed values: tones in hertz, periods in milliseconds. The longest tone period gives
// a gap of 255 * 1.5, cut to 382, well inside the gap limit.
constexpr int kMinTone = 300;
constexpr int kMaxTone = 3000;
constexpr int kMinPeriod = 5;
constexpr int kMaxTonePeriod = 255;
constexpr int kMaxGapPeriod = 1275;

// The accessor of one part of the tables: tone words, periods or bounds.
HRecordAccessor Part(BYTE* pImage, int nBase, int nSize)
{
    // Base and record size are set here, but the caller still has to select a record before using
    // the accessor.
    HRecordAccessor acc(T::GetFieldTable(), T::FIELD_COUNT, pImage);
    acc.SetBase(nBase);
    acc.SetRecordSize(nSize);
    return acc;
}

}  // namespace

H5ToneTableData::H5ToneTableData() { SetDefault(); }

H5ToneTableData::~H5ToneTableData() = default;

void H5ToneTableData::SetDefault()
{
    // Without an image the accessors can only supply the defaults of their field tables.
    const HRecordAccessor acc(T::GetFieldTable(), T::FIELD_COUNT, nullptr);
    for (HToneTableRecord& table : m_aTable)
        table.SetDefault(acc);
    const HFieldAccessor common(T::GetCommonTable(), T::COMMON_COUNT, nullptr);
    for (int i = 0; i < T::COMMON_COUNT; ++i)
        m_aCommon[static_cast<std::size_t>(i)] = common.GetDefault(i);
}

void H5ToneTableData::Load(const BYTE* pImage)
{
    // The accessors take a writable pointer, so const is cast away even for loading.
    BYTE* p = const_cast<BYTE*>(pImage);
    const HFieldAccessor common(T::GetCommonTable(), T::COMMON_COUNT, p);
    for (int i = 0; i < T::COMMON_COUNT; ++i)
        m_aCommon[static_cast<std::size_t>(i)] = common.GetValue(i);
    HRecordAccessor tones = Part(p, T::TONE_BASE, T::TONE_RECORD_SIZE);
    for (int k = 0; k < TABLE_COUNT; ++k) {
        tones.SelectRecord(k);
        m_aTable[static_cast<std::size_t>(k)].LoadTones(tones);
    }
    HRecordAccessor params = Part(p, T::PARAM_BASE, T::PARAM_RECORD_SIZE);
    for (int k = 0; k < TABLE_COUNT; ++k) {
        params.SelectRecord(k);
        m_aTable[static_cast<std::size_t>(k)].LoadParams(params);
    }
    // The stored bounds are loaded although Save computes them, because they are what Save writes
    // back when the reference is 0.
    HRecordAccessor bounds = Part(p, T::BOUND_BASE, T::BOUND_RECORD_SIZE);
    for (int k = 0; k < TABLE_COUNT; ++k) {
        bounds.SelectRecord(k);
        m_aTable[static_cast<std::size_t>(k)].LoadBounds(bounds);
    }
}

void H5ToneTableData::Save(BYTE* pImage)
{
    // The common values go back as they were loaded or defaulted; no typed value changes them
    // here.
    HFieldAccessor common(T::GetCommonTable(), T::COMMON_COUNT, pImage);
    for (int i = 0; i < T::COMMON_COUNT; ++i)
        common.SetValue(i, m_aCommon[static_cast<std::size_t>(i)]);
    // A reference of 0 cannot turn tone words into bounds: the stored bounds stay.
    for (HToneTableRecord& table : m_aTable)
        table.ComputeBounds(m_aCommon[T::COMMON_REFERENCE], m_aCommon[T::COMMON_COUNT_UNIT],
                            m_aCommon[T::COMMON_TOLERANCE]);
    HRecordAccessor tones = Part(pImage, T::TONE_BASE, T::TONE_RECORD_SIZE);
    for (int k = 0; k < TABLE_COUNT; ++k) {
        tones.SelectRecord(k);
        m_aTable[static_cast<std::size_t>(k)].SaveTones(tones);
    }
    HRecordAccessor params = Part(pImage, T::PARAM_BASE, T::PARAM_RECORD_SIZE);
    for (int k = 0; k < TABLE_COUNT; ++k) {
        params.SelectRecord(k);
        m_aTable[static_cast<std::size_t>(k)].SaveParams(params);
    }
    // Written after ComputeBounds has run, so the bounds match the tone words stored above.
    HRecordAccessor bounds = Part(pImage, T::BOUND_BASE, T::BOUND_RECORD_SIZE);
    for (int k = 0; k < TABLE_COUNT; ++k) {
        bounds.SelectRecord(k);
        m_aTable[static_cast<std::size_t>(k)].SaveBounds(bounds);
    }
}

int H5ToneTableData::GetCommon(int nIndex) const
{
    return (nIndex >= 0 && nIndex < T::COMMON_COUNT) ? m_aCommon[static_cast<std::size_t>(nIndex)] : 0;
}

int H5ToneTableData::GetData(int nTable, int nIndex) const
{
    return IsTable(nTable) ? m_aTable[static_cast<std::size_t>(nTable)].GetData(nIndex) : 0;
}

int H5ToneTableData::GetDisplayValue(int nTable, int nItem) const
{
    if (!IsTable(nTable) || nItem < 0 || nItem >= ITEM_COUNT)
        return 0;
    const int v = m_aTable[static_cast<std::size_t>(nTable)].GetData(nItem);
    // Periods are already stored in milliseconds and need no conversion.
    if (nItem >= T::TONE_PERIOD)
        return v;
    // Hertz is tone word * reference / 10000, rounded to a whole number: a word of 10604 with a
    // reference of 1000 gives 1060. The product is formed in 64 bits because it can exceed an int.
    const double dProduct = static_cast<double>(static_cast<long long>(v) * m_aCommon[T::COMMON_REFERENCE]);
    return static_cast<int>(RoundValue(dProduct / 10000.0, 0));
}

BOOL H5ToneTableData::SetText(int nTable, int nItem, const QString& strText)
{
    // TRUE is returned here too, so the result does not tell the caller whether anything was
    // stored.
    if (!IsTable(nTable) || nItem < 0 || nItem >= ITEM_COUNT)
        return TRUE;
    HToneTableRecord& table = m_aTable[static_cast<std::size_t>(nTable)];
    double v = LeadingDecimal(strText);
    if (nItem < T::TONE_PERIOD) {
        // 0 passes unchanged as "no tone"; otherwise 250 becomes 300 and 3500 becomes 3000.
        if (v != 0.0 && v < kMinTone)
            v = kMinTone;
        if (v > kMaxTone)
            v = kMaxTone;
        // Without a reference no frequency has a tone word: the stored one stays.
        if (m_aCommon[T::COMMON_REFERENCE] != 0)
            table.SetData(nItem, T::ToneWordOf(v, m_aCommon[T::COMMON_REFERENCE]));
    } else if (nItem == T::TONE_PERIOD) {
        v = std::clamp(v, static_cast<double>(kMinPeriod), static_cast<double>(kMaxTonePeriod));
        // Setting the tone period overwrites any gap period set before. The fraction is cut off:
        // 70 gives 105, 45 gives 67. To keep a different gap, set it after the tone period.
        table.SetData(T::GAP_PERIOD, static_cast<int>(v * 1.5));
        table.SetData(T::TONE_PERIOD, static_cast<int>(v));
    } else {
        // The gap period can be changed alone; the tone period stays as it is.
        v = std::clamp(v, static_cast<double>(kMinPeriod), static_cast<double>(kMaxGapPeriod));
        table.SetData(T::GAP_PERIOD, static_cast<int>(v));
    }
    return TRUE;
}

void H5ToneTableData::CopyTableToUser()
{
    // NO_SOURCE is -1 and ends here, so a paste without a chosen table changes nothing.
    if (!IsTable(m_nCopySource))
        return;
    const HToneTableRecord& source = m_aTable[static_cast<std::size_t>(m_nCopySource)];
    HToneTableRecord& user = m_aTable[USER_TABLE];
    // The values are read now, not when the source was chosen, so edits made to the source in
    // between are copied too.
    for (int i = 0; i < ITEM_COUNT; ++i)
        user.SetData(i, source.GetData(i));
}
