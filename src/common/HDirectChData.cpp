/*
 * Converts between pairs of image bytes and the group and channel values of four entries. One
 * field table describes a single entry, and MakeAccessor adds the base and record size that place
 * it in the image. Load and Save select the records in turn and let each entry move its own values
 * through the accessor.
 */
#include "HDirectChData.h"

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kDirectChDesc[HDirectChEntry::VALUE_COUNT] = {
    {FIELD_BITS, 0, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 0 group
    {FIELD_BITS, 1, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 1 channel within the group
};

// An entry starts at BASE plus its index times RECORD_SIZE: entry 3 starts at 725 + 6, so its
// group is byte 731 and its channel byte 732.
HRecordAccessor MakeAccessor(BYTE* pImage)
{
    HRecordAccessor acc(kDirectChDesc, HDirectChEntry::VALUE_COUNT, pImage);
    acc.SetBase(HDirectChData::BASE);
    acc.SetRecordSize(HDirectChData::RECORD_SIZE);
    return acc;
}

}  // namespace

HDirectChEntry::HDirectChEntry() = default;
HDirectChEntry::~HDirectChEntry() = default;

void HDirectChEntry::SetDefault(const HRecordAccessor& acc)
{
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValues[static_cast<std::size_t>(i)] = acc.GetDefault(i);
}

void HDirectChEntry::Load(const HRecordAccessor& acc)
{
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValues[static_cast<std::size_t>(i)] = acc.GetValue(i);
}

void HDirectChEntry::Save(HRecordAccessor& acc) const
{
    for (int i = 0; i < VALUE_COUNT; ++i)
        acc.SetValue(i, m_aValues[static_cast<std::size_t>(i)]);
}

int HDirectChEntry::GetData(int nIndex) const
{
    return (nIndex >= 0 && nIndex < VALUE_COUNT) ? m_aValues[static_cast<std::size_t>(nIndex)] : -1;
}

void HDirectChEntry::SetData(int nIndex, int nValue)
{
    if (nIndex >= 0 && nIndex < VALUE_COUNT)
        m_aValues[static_cast<std::size_t>(nIndex)] = nValue;
}

// Until Load runs, each entry holds the table defaults, group 0 and channel 0.
HDirectChData::HDirectChData() { SetDefault(); }
HDirectChData::~HDirectChData() = default;

void HDirectChData::SetDefault()
{
    // Defaults come from the field table, so neither an image nor a selected record is needed.
    const HRecordAccessor acc = MakeAccessor(nullptr);
    for (HDirectChEntry& entry : m_aEntries)
        entry.SetDefault(acc);
}

void HDirectChData::Load(const BYTE* pImage)
{
    // The accessor takes a writable pointer because Save shares it; Load only reads values through
    // it.
    HRecordAccessor acc = MakeAccessor(const_cast<BYTE*>(pImage));
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntries[static_cast<std::size_t>(n)].Load(acc);
    }
}

void HDirectChData::Save(BYTE* pImage)
{
    HRecordAccessor acc = MakeAccessor(pImage);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        m_aEntries[static_cast<std::size_t>(n)].Save(acc);
    }
}

int HDirectChData::GetData(int nEntry, int nIndex) const
{
    return IsEntry(nEntry) ? m_aEntries[static_cast<std::size_t>(nEntry)].GetData(nIndex) : -1;
}

void HDirectChData::SetData(int nEntry, int nIndex, int nValue)
{
    if (IsEntry(nEntry))
        m_aEntries[static_cast<std::size_t>(nEntry)].SetData(nIndex, nValue);
}
