/*
 * Keeps the choice between 5-tone and 2-tone signalling, a single bit of the radio image, with its
 * list and its default.
 */
#include "HSignallingTypeData.h"

#include <iterator>

#include "HFieldAccessor.h"

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kSignallingTypeDesc[HSignallingTypeData::FIELD_COUNT] = {
    {FIELD_BITS, 676, 4, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 0 signalling type
};

// The two values are all that the one-bit field can hold.
const HComboItem kTypeItems[] = {{"5-TONE", 0, 1}, {"2-TONE", 1, 1}};
const HComboItemTable kTypeTable = {6, static_cast<int>(std::size(kTypeItems)), "", 0, 0, "", 0};

}  // namespace

HSignallingTypeData::HSignallingTypeData() : HFieldRecord(kSignallingTypeDesc)
{
    InitItemTable();
    SetDefault();
}

HSignallingTypeData::~HSignallingTypeData() = default;

void HSignallingTypeData::SetDefault()
{
    DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr));
}

void HSignallingTypeData::Load(const BYTE* pImage)
{
    // The cast only satisfies the accessor, whose pointer is writable because Save uses it too.
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
}

void HSignallingTypeData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void HSignallingTypeData::InitItemTable()
{
    // The field number doubles as the list number, so GetItemTable and GetData take the same
    // index.
    SetList(SIGNALLING_TYPE, &kTypeTable, kTypeItems);
}
