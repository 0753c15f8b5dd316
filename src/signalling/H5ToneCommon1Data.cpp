/*
 * Ties 32 small settings to their bits in the image and gives the first 14 of them their lists. A
 * row's position in kCommon1Desc is its field number, and the same number selects the list, so the
 * table, the Field enum and InitItemTable must agree. The constructor sets up lists and defaults
 * without an image; Load and Save then pass the whole set through an accessor on the same table.
 */
#include "H5ToneCommon1Data.h"

#include <iterator>

#include "HGlobalFunc.h"
#include "HGlobals.h"

namespace {

using C = H5ToneCommon1Data;

// Leaves only the place, width, default and inversion to each row and fixes the other columns. Two
// rows can share a byte: with the defaults 10 and 14 for the group and repeat tones, byte 7300
// holds 0xAE.
#define C1_ROW(offset, bit, width, def, invert) {FIELD_BITS, offset, bit, width, def, " ", invert, 0, 1, 0, FIELD_XFORM_NONE, 0}

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kCommon1Desc[C::FIELD_COUNT] = {
    C1_ROW(7300, 4, 4, 10, 0),   // 0 group tone
    C1_ROW(7300, 0, 4, 14, 0),   // 1 repeat tone
    C1_ROW(7301, 4, 4, 15, 0),   // 2 last gap tone
    C1_ROW(7302, 0, 8, 0, 0),    // 3-7 Call 1-5 encode entry
    C1_ROW(7303, 0, 8, 0, 0),
    C1_ROW(7304, 0, 8, 0, 0),
    C1_ROW(7305, 0, 8, 0, 0),
    C1_ROW(7306, 0, 8, 0, 0),
    C1_ROW(7307, 0, 8, 0, 0),    // 8 Call EMG encode entry
    C1_ROW(7323, 1, 1, 1, 0),    // 9 unmute/mute
    C1_ROW(7323, 0, 1, 1, 0),    // 10 with CTCSS/DCS encode
    C1_ROW(7323, 4, 1, 1, 0),    // 11 ANI side tone
    C1_ROW(7323, 3, 1, 1, 0),    // 12 CALL side tone
    C1_ROW(7323, 2, 1, 1, 0),    // 13 emergency side tone
    C1_ROW(7296, 7, 1, 0, 1),    // 14 tag display
    C1_ROW(7298, 7, 1, 0, 1),    // 15 ANI display
    C1_ROW(7297, 0, 1, 0, 1),    // 16-23 display digit 1-8
    C1_ROW(7297, 1, 1, 0, 1),
    C1_ROW(7297, 2, 1, 0, 1),
    C1_ROW(7297, 3, 1, 0, 1),
    C1_ROW(7297, 4, 1, 0, 1),
    C1_ROW(7297, 5, 1, 0, 1),
    C1_ROW(7297, 6, 1, 0, 1),
    C1_ROW(7297, 7, 1, 0, 1),
    C1_ROW(7299, 0, 1, 0, 1),    // 24-31 compare digit 1-8
    C1_ROW(7299, 1, 1, 0, 1),
    C1_ROW(7299, 2, 1, 0, 1),
    C1_ROW(7299, 3, 1, 0, 1),
    C1_ROW(7299, 4, 1, 0, 1),
    C1_ROW(7299, 5, 1, 0, 1),
    C1_ROW(7299, 6, 1, 0, 1),
    C1_ROW(7299, 7, 1, 0, 1),
};
#undef C1_ROW

// Covers all 16 values of a 4-bit field, so whatever stands in the group or repeat tone has an
// item.
const HComboItem kToneItems[] = {
    {"Tone 0", 0, 1},  {"Tone 1", 1, 1},  {"Tone 2", 2, 1},  {"Tone 3", 3, 1},
    {"Tone 4", 4, 1},  {"Tone 5", 5, 1},  {"Tone 6", 6, 1},  {"Tone 7", 7, 1},
    {"Tone 8", 8, 1},  {"Tone 9", 9, 1},  {"Tone A", 10, 1}, {"Tone B", 11, 1},
    {"Tone C", 12, 1}, {"Tone D", 13, 1}, {"Tone E", 14, 1}, {"Tone F", 15, 1},
};
// 15 is the end mark of a code, so it cannot be a last-gap tone: it means "no tone".
const HComboItem kLastGapItems[] = {
    {"No Tone", 15, 1}, {"Tone 0", 0, 1},  {"Tone 1", 1, 1},  {"Tone 2", 2, 1},
    {"Tone 3", 3, 1},   {"Tone 4", 4, 1},  {"Tone 5", 5, 1},  {"Tone 6", 6, 1},
    {"Tone 7", 7, 1},   {"Tone 8", 8, 1},  {"Tone 9", 9, 1},  {"Tone A", 10, 1},
    {"Tone B", 11, 1},  {"Tone C", 12, 1}, {"Tone D", 13, 1}, {"Tone E", 14, 1},
};
// The label counts from 1 and the stored value from 0: "ENC No.1" is 0 and "ENC No.32" is 31. The
// order matters, because a shorter list is made by lowering the count, which drops items from the
// end.
const HComboItem kEncodeItems[C::ENCODE_ENTRIES] = {
    {"ENC No.1", 0, 1}, {"ENC No.2", 1, 1}, {"ENC No.3", 2, 1}, {"ENC No.4", 3, 1},
    {"ENC No.5", 4, 1}, {"ENC No.6", 5, 1}, {"ENC No.7", 6, 1}, {"ENC No.8", 7, 1},
    {"ENC No.9", 8, 1}, {"ENC No.10", 9, 1}, {"ENC No.11", 10, 1}, {"ENC No.12", 11, 1},
    {"ENC No.13", 12, 1}, {"ENC No.14", 13, 1}, {"ENC No.15", 14, 1}, {"ENC No.16", 15, 1},
    {"ENC No.17", 16, 1}, {"ENC No.18", 17, 1}, {"ENC No.19", 18, 1}, {"ENC No.20", 19, 1},
    {"ENC No.21", 20, 1}, {"ENC No.22", 21, 1}, {"ENC No.23", 22, 1}, {"ENC No.24", 23, 1},
    {"ENC No.25", 24, 1}, {"ENC No.26", 25, 1}, {"ENC No.27", 26, 1}, {"ENC No.28", 27, 1},
    {"ENC No.29", 28, 1}, {"ENC No.30", 29, 1}, {"ENC No.31", 30, 1}, {"ENC No.32", 31, 1},
};
// The default of 1 in the field table therefore means "Unmute".
const HComboItem kMuteItems[] = {{"Mute", 0, 1}, {"Unmute", 1, 1}};
const HComboItem kTwoStateItems[] = {{"Disable", 0, 1}, {"Enable", 1, 1}};

// {type, count, first text, start, step, unit, decimal}
const HComboItemTable kToneTable = {6, static_cast<int>(std::size(kToneItems)), "", 0, 0, "", 0};
// "No Tone" comes first in the list although its value is 15, so position and stored value differ:
// position 1 is tone 0. The field's default of 15 selects "No Tone".
const HComboItemTable kLastGapTable = {6, static_cast<int>(std::size(kLastGapItems)), "", 0, 0, "", 0};
// Serves as the pattern for m_encodeTable. The count there depends on the model, while this
// constant keeps the full 32.
const HComboItemTable kEncodeTable = {6, C::ENCODE_ENTRIES, "", 0, 0, "", 0};
const HComboItemTable kMuteTable = {6, static_cast<int>(std::size(kMuteItems)), "", 0, 0, "", 0};
const HComboItemTable kTwoStateTable = {6, static_cast<int>(std::size(kTwoStateItems)), "", 0, 0, "", 0};

}  // namespace

// m_encodeTable is copied from the constant before the body runs, because InitItemTable sets only
// its count and relies on the other columns being filled.
H5ToneCommon1Data::H5ToneCommon1Data() : HFieldRecord(kCommon1Desc), m_encodeTable(kEncodeTable)
{
    InitItemTable();
    SetDefault();
}

H5ToneCommon1Data::~H5ToneCommon1Data() = default;

// The accessor gets no image, since the defaults stand in the field table.
void H5ToneCommon1Data::SetDefault() { DefaultValues(HFieldAccessor(m_pTable, FIELD_COUNT, nullptr)); }

void H5ToneCommon1Data::Load(const BYTE* pImage)
{
    // The cast is there because the accessor takes a writable pointer; only values are read
    // through it.
    LoadValues(HFieldAccessor(m_pTable, FIELD_COUNT, const_cast<BYTE*>(pImage)));
}

void H5ToneCommon1Data::Save(BYTE* pImage)
{
    HFieldAccessor acc(m_pTable, FIELD_COUNT, pImage);
    SaveValues(acc);
}

void H5ToneCommon1Data::InitItemTable()
{
    // The model is taken from the globals at the moment of the call. If they change later, the
    // count stays as it was until this method runs again.
    const bool bAusCb = IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType) != FALSE;
    // With 30 entries the list ends at "ENC No.30", whose stored value is 29.
    m_encodeTable.nCount = bAusCb ? AUS_CB_ENCODE_ENTRIES : ENCODE_ENTRIES;
    SetList(GROUP_TONE, &kToneTable, kToneItems);
    SetList(REPEAT_TONE, &kToneTable, kToneItems);
    SetList(LAST_GAP_TONE, &kLastGapTable, kLastGapItems);
    // All six call fields share one table, so the changed count applies to Call 1-5 and Call EMG
    // alike. The loop relies on their field numbers, 3 to 8, being consecutive.
    for (int i = CALL1_ENCODE; i <= EMG_ENCODE; ++i)
        SetList(i, &m_encodeTable, kEncodeItems);
    SetList(UNMUTE_MUTE, &kMuteTable, kMuteItems);
    // Covers fields 10 to 13, which completes the 14 lists. The fields from TAG_DISPLAY on get
    // none.
    for (int i = WITH_CTCSS_DCS; i <= EMERGENCY_SIDE_TONE; ++i)
        SetList(i, &kTwoStateTable, kTwoStateItems);
}
