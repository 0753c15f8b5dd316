#include "HDsubChannelData.h"

#include "HRecordAccessor.h"

namespace {

using DC = HDsubChannelData;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kGroupDesc[1] = {
    {FIELD_BITS, 691, 0, 8, 255, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // ACC group
};
const HFieldDesc kRowDesc[1] = {
    {FIELD_BITS, 0, 0, 8, 255, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // channel of a row
};
constexpr int kRowBase = 692;

// The group through a field accessor, the rows through a record accessor, in id order.
template <class Group, class Row>
void ForEachField(BYTE* pImage, Group group, Row row)
{
    HFieldAccessor groupAcc(kGroupDesc, 1, pImage);
    group(groupAcc);
    HRecordAccessor rowAcc(kRowDesc, 1, pImage);
    rowAcc.SetBase(kRowBase);
    rowAcc.SetRecordSize(1);
    for (int r = 0; r < DC::ROW_COUNT; ++r) {
        rowAcc.SelectRecord(r);
        row(rowAcc, DC::ROW_FIRST + r);
    }
}

}  // namespace

HDsubChannelData::HDsubChannelData() : HFieldRecord(kGroupDesc) { SetDefault(); }

HDsubChannelData::~HDsubChannelData() = default;

void HDsubChannelData::SetDefault()
{
    ForEachField(
        nullptr, [&](HFieldAccessor& acc) { m_aValues[GROUP] = acc.GetDefault(0); },
        [&](HFieldAccessor& acc, int nId) { m_aValues[static_cast<std::size_t>(nId)] = acc.GetDefault(0); });
}

void HDsubChannelData::Load(const BYTE* pImage)
{
    ForEachField(
        const_cast<BYTE*>(pImage), [&](HFieldAccessor& acc) { m_aValues[GROUP] = acc.GetValue(0); },
        [&](HFieldAccessor& acc, int nId) { m_aValues[static_cast<std::size_t>(nId)] = acc.GetValue(0); });
}

void HDsubChannelData::Save(BYTE* pImage)
{
    ForEachField(
        pImage, [&](HFieldAccessor& acc) { acc.SetValue(0, m_aValues[GROUP]); },
        [&](HFieldAccessor& acc, int nId) { acc.SetValue(0, m_aValues[static_cast<std::size_t>(nId)]); });
}
