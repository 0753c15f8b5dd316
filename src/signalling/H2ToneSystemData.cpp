/*
 * Moves the 16 system records between the image and memory, using one accessor that is pointed at
 * each record in turn. The record class holds the field layout; this code supplies base, record
 * size and entry number, and answers the records' question whether a decode entry is in use.
 */
#include "H2ToneSystemData.h"

#include "HRecordAccessor.h"

namespace {

using S = HToneSystemRecord;

HRecordAccessor SystemAccessor(BYTE* pImage, int nBase, int nSize)
{
    HRecordAccessor acc(S::GetTwoToneTable(), S::FIELD_COUNT, pImage);
    acc.SetBase(nBase);
    acc.SetRecordSize(nSize);
    return acc;
}

}  // namespace

H2ToneSystemData::H2ToneSystemData() { SetDefault(); }

H2ToneSystemData::~H2ToneSystemData() = default;

void H2ToneSystemData::SetDefault()
{
    const HRecordAccessor acc(S::GetTwoToneTable(), S::FIELD_COUNT, nullptr);
    // The records get their owner only here, so the constructor has to call this before anything
    // else uses them.
    for (HToneSystemRecord& r : m_aEntry)
        r.SetDefault(acc, this, S::OWNER_2TONE);
}

void H2ToneSystemData::Load(const BYTE* pImage)
{
    m_decode.Load(pImage);
    HRecordAccessor acc = SystemAccessor(const_cast<BYTE*>(pImage), S::ENTRY_BASE, S::ENTRY_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Load(acc);
    }
}

void H2ToneSystemData::Save(BYTE* pImage)
{
    HRecordAccessor acc = SystemAccessor(pImage, S::ENTRY_BASE, S::ENTRY_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].Save(acc);
    }
    // A second pass writes each system's copy area, which has its own base and size. Load does not
    // read it, so a Load followed by Save rebuilds it from the main records.
    HRecordAccessor sub = SystemAccessor(pImage, S::SUB_BASE, S::SUB_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        sub.SelectRecord(n);
        m_aEntry[static_cast<std::size_t>(n)].SaveSub(sub);
    }
}

int H2ToneSystemData::GetData(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].GetData(nIndex) : -1;
}

void H2ToneSystemData::SetData(int nEntry, int nIndex, int nValue)
{
    if (IsEntry(nEntry))
        m_aEntry[static_cast<std::size_t>(nEntry)].SetData(nIndex, nValue);
}

BOOL H2ToneSystemData::StepValue(int nEntry, int nIndex)
{
    return IsEntry(nEntry) ? m_aEntry[static_cast<std::size_t>(nEntry)].StepValue(nIndex) : FALSE;
}

BOOL H2ToneSystemData::IsDecodeEntryUsed(int nEntry) const { return m_decode.IsEntryUsed(nEntry); }
