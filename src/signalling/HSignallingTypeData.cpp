#include "HSignallingTypeData.h"

#include <iterator>

#include "HFieldAccessor.h"

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kSignallingTypeDesc[HSignallingTypeData::FIELD_COUNT] = {
    {FIELD_BITS, 676, 4, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 0 signalling type
};

const HComboItem kTypeItems[] = {{"5-TONE", 0, 1}, {"2-TONE", 1, 1}};
const HComboItemTable kTypeTable = {6, static_cast<int>(std::size(kTypeItems)), "", 0, 0, "", 0};

bool IsField(int nId) { return nId >= 0 && nId < HSignallingTypeData::FIELD_COUNT; }

}  // namespace

HSignallingTypeData::HSignallingTypeData()
{
    InitItemTable();
    SetDefault();
}

HSignallingTypeData::~HSignallingTypeData() = default;

void HSignallingTypeData::SetDefault()
{
    const HFieldAccessor acc(kSignallingTypeDesc, FIELD_COUNT, nullptr);
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValue[i] = acc.GetDefault(i);
}

void HSignallingTypeData::Load(const BYTE* pImage)
{
    const HFieldAccessor acc(kSignallingTypeDesc, FIELD_COUNT, const_cast<BYTE*>(pImage));
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValue[i] = acc.GetValue(i);
}

void HSignallingTypeData::Save(BYTE* pImage)
{
    HFieldAccessor acc(kSignallingTypeDesc, FIELD_COUNT, pImage);
    for (int i = 0; i < FIELD_COUNT; ++i)
        acc.SetValue(i, m_aValue[i]);
}

int HSignallingTypeData::GetData(int nId) const { return IsField(nId) ? m_aValue[nId] : -1; }

void HSignallingTypeData::SetData(int nId, int nValue)
{
    if (IsField(nId))
        m_aValue[nId] = nValue;
}

void HSignallingTypeData::InitItemTable()
{
    m_apItemTable[SIGNALLING_TYPE] = &kTypeTable;
    m_apItemList[SIGNALLING_TYPE] = kTypeItems;
}

const HComboItemTable* HSignallingTypeData::GetItemTable(int nId) const
{
    return IsField(nId) ? m_apItemTable[nId] : nullptr;
}

const HComboItem* HSignallingTypeData::GetItemList(int nId) const
{
    return IsField(nId) ? m_apItemList[nId] : nullptr;
}
