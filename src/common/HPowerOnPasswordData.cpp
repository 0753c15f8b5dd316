/*
 * Converts the power-on key sequence between the radio image and eight integer fields, using one
 * descriptor table for both directions. The constructor attaches the choice lists and then fills
 * in the defaults, so a new object holds values before any image is read. Load and Save each wrap
 * the image in a short-lived accessor over that table.
 */
#include "HPowerOnPasswordData.h"

#include <iterator>


namespace {

using PW = HPowerOnPasswordData;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kPowerOnPasswordDesc[8] = {
    {FIELD_BITS, 708, 0, 1, 1, "", 1, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 0 enabled (bit clear)
    {FIELD_BITS, 709, 0, 8, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 1 key 1
    {FIELD_BITS, 710, 0, 8, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 2 key 2
    {FIELD_BITS, 711, 0, 8, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 3 key 3
    {FIELD_BITS, 712, 0, 8, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 4 key 4
    {FIELD_BITS, 713, 0, 8, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 5 key 5
    {FIELD_BITS, 714, 0, 8, 14, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 6 key 6
    {FIELD_BITS, 708, 3, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 7 option bit
};

// The radio's key codes; "P" and "PTT" cannot be part of a password.
const HComboItem kKeyItems[] = {
    {"0", 0, 1},   {"1", 1, 1},   {"2", 2, 1},   {"3", 3, 1},   {"4", 4, 1},     {"5", 5, 1},
    {"6", 6, 1},   {"7", 7, 1},   {"8", 8, 1},   {"9", 9, 1},   {"P1", 10, 1},   {"P2", 11, 1},
    {"P3", 12, 1}, {"P4", 13, 1}, {"UP", 14, 1}, {"DOWN", 15, 1}, {"P", 16, 0},  {"PTT", 17, 0},
};
// The count is 18 and takes in the two rows flagged 0. The default key value 14 reads as "UP"
// here.
const HComboItemTable kKeyTable = {6, static_cast<int>(std::size(kKeyItems)), "", 0, 0, "", 0};
const HComboItemTable kEnableTable = {0, 2, "", 0, 0, "", 0};

}  // namespace

HPowerOnPasswordData::HPowerOnPasswordData() : HFieldRecord(kPowerOnPasswordDesc)
{
    InitItemTable();
    SetDefault();
}

HPowerOnPasswordData::~HPowerOnPasswordData() = default;

// Defaults come from the descriptor table, so no image is needed and the pointer is null.
void HPowerOnPasswordData::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void HPowerOnPasswordData::Load(const BYTE* pImage)
{
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
}

void HPowerOnPasswordData::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void HPowerOnPasswordData::InitItemTable()
{
    // Fields 0-6 get lists, in step with the 7 in the base class arguments; field 7 has none.
    SetList(ENABLED, &kEnableTable, DummyItems());
    for (int i = KEY_FIRST; i <= KEY_LAST; ++i)
        SetList(i, &kKeyTable, kKeyItems);
}
