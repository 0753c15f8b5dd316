/*
 * Moves the 5-tone system entries between the memory image and their records, and guards access to
 * them by entry number. Load takes the decode entries first, then steps one accessor through the
 * records; Save writes the records and then makes a second pass for their separate second bytes.
 */
#include "H5ToneSystemData.h"

#include "HRecordAccessor.h"

using S = HToneSystemRecord;

H5ToneSystemData::H5ToneSystemData() { SetDefault(); }

H5ToneSystemData::~H5ToneSystemData() = default;

void H5ToneSystemData::SetDefault()
{
    // No image is needed here: the accessor only gives the field table's defaults. Each record
    // also receives this object as its owner, through which it can ask IsDecodeEntryUsed.
    const HRecordAccessor acc(S::GetFiveToneTable(), S::FIELD_COUNT, nullptr);
    for (HToneSystemRecord& entry : m_aEntry)
        entry.SetDefault(acc, this, S::OWNER_5TONE);
}

void H5ToneSystemData::Load(const BYTE* pImage)
{
    m_decode.Load(pImage);
    HRecordAccessor acc(S::GetFiveToneTable(), S::FIELD_COUNT, const_cast<BYTE*>(pImage));
    acc.SetBase(S::ENTRY_BASE);
    acc.SetRecordSize(S::ENTRY_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Load(acc);
    }
}

void H5ToneSystemData::Save(BYTE* pImage)
{
    HRecordAccessor acc(S::GetFiveToneTable(), S::FIELD_COUNT, pImage);
    acc.SetBase(S::ENTRY_BASE);
    acc.SetRecordSize(S::ENTRY_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Save(acc);
    }
    // The same accessor is turned to the second area; base and record size must both change before
    // a record is selected.
    acc.SetBase(S::SUB_BASE);
    acc.SetRecordSize(S::SUB_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].SaveSub(acc);
    }
}

int H5ToneSystemData::GetData(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].GetData(nIndex) : -1;
}

void H5ToneSystemData::SetData(int nEntry, int nIndex, int nValue)
{
    if (IsEntry(nEntry))
        m_aEntry[static_cast<std::size_t>(nEntry)].SetData(nIndex, nValue);
}

BOOL H5ToneSystemData::StepValue(int nEntry, int nIndex)
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].StepValue(nIndex) : FALSE;
}

BOOL H5ToneSystemData::IsDecodeEntryUsed(int nEntry) const { return m_decode.IsEntryUsed(nEntry); }
