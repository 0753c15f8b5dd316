/*
 * Moves the power-saving settings between the radio image and memory: twelve numbers through the
 * base record, and one text, the power-on tag, through a member of its own. Both kinds are
 * described in a single table, with the text in the row after the last number. The constructor
 * picks the choice lists from the global firmware settings and then sets the defaults. SetDefault,
 * Load and Save therefore each handle the numbers first and the tag in a separate step.
 */
#include "HPowerSavingData.h"

#include <iterator>

#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HPowerSavingAccessor.h"

namespace {

// Rows 0-11 are the numeric fields, so the tag is row 12. An accessor that has to reach it must be
// given FIELD_COUNT + 1 rows.
constexpr int kTagRow = HPowerSavingData::FIELD_COUNT;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kPowerSavingDesc[HPowerSavingData::FIELD_COUNT + 1] = {
    {FIELD_BITS, 642, 5, 3, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 0 transmit timer
    {FIELD_BITS, 642, 2, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 1 penalty timer
    {FIELD_BITS, 642, 0, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 2 release timer
    {FIELD_BITS, 643, 6, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 3 APO time mode
    {FIELD_BITS, 643, 0, 3, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 4 receive save mode
    {FIELD_BITS, 677, 0, 8, 80, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 5 MIC gain
    {FIELD_BITS, 740, 0, 8, 80, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 6 external MIC gain
    {FIELD_BITS, 669, 2, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 7 lamp mode
    {FIELD_BITS, 670, 4, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 8 RX lamp
    {FIELD_BITS, 670, 7, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 9 system save
    {FIELD_BITS, 45, 0, 4, 9, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 10 beep level
    {FIELD_BITS, 46, 0, 8, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 11 AF volume minimum
    {FIELD_TEXT, 1024, 0, HPowerSavingData::TAG_LENGTH, 0, "SELFTEST", 0, 0, 1, 0, 0, 0},  // 12 power-on tag
};

// Eight entries cover all the values of a 3-bit field; the default 3 reads as "3   min".
const HComboItem kTransmitItems[] = {
    {"0.5 min", 0, 1}, {"1   min", 1, 1}, {"2   min", 2, 1}, {"3   min", 3, 1},
    {"4   min", 4, 1}, {"5   min", 5, 1}, {"6   min", 6, 1}, {"7   min", 7, 1},
};
const HComboItem kPenaltyItems[] = {{"0  sec", 0, 1}, {"6  sec", 1, 1}, {"20 sec", 2, 1}, {"60 sec", 3, 1}};
const HComboItem kReleaseItems[] = {{"0 sec", 0, 1}, {"2 sec", 1, 1}, {"3 sec", 2, 1}, {"5 sec", 3, 1}};
const HComboItem kApoItems[] = {{"Disable", 0, 1}, {"8 h", 1, 1}};
const HComboItem kRxSaveItems[] = {
    {"ABS", 0, 1}, {"1:1", 1, 1}, {"1:2", 2, 1}, {"1:3", 3, 1}, {"1:4", 4, 1}, {"1:5", 5, 1}, {"1:6", 6, 1}, {"1:7", 7, 1},
};
// The stored byte is a linear gain with 80 as 0 dB: 80 x 2 = 160 is about +6 dB and 80 / 2 = 40
// about -6 dB. The values are not row numbers, and most byte values have no entry.
const HComboItem kGainItems[] = {
    {"+10dB", 253, 1}, {"+6dB", 160, 1}, {"+3dB", 113, 1}, {"standard", 80, 1},
    {"-3dB", 57, 1},   {"-6dB", 40, 1},  {"-10dB", 25, 1},
};
const HComboItem kLampItems[] = {{"Key on", 0, 1}, {"5 sec", 1, 1}};

// Takes the array by reference, so its length is known at compile time; a plain pointer would not
// compile.
constexpr int Rows(const auto& a) { return static_cast<int>(std::size(a)); }

const HComboItemTable kTransmitTable = {6, Rows(kTransmitItems), "", 0, 0, "", 0};
// The AUS CB model allows 3 minutes at the most.
const HComboItemTable kTransmitAusCbTable = {6, 4, "", 0, 0, "", 0};
const HComboItemTable kPenaltyTable = {6, Rows(kPenaltyItems), "", 0, 0, "", 0};
const HComboItemTable kReleaseTable = {6, Rows(kReleaseItems), "", 0, 0, "", 0};
const HComboItemTable kApoTable = {6, Rows(kApoItems), "", 0, 0, "", 0};
const HComboItemTable kRxSaveTable = {6, Rows(kRxSaveItems), "", 0, 0, "", 0};
const HComboItemTable kGainTable = {6, Rows(kGainItems), "", 0, 0, "", 0};
const HComboItemTable kLampTable = {6, Rows(kLampItems), "", 0, 0, "", 0};
const HComboItemTable kDisableEnableTable = {0, 2, "", 0, 0, "", 0};

}  // namespace

HPowerSavingData::HPowerSavingData() : HFieldRecord(kPowerSavingDesc)
{
    InitItemTable();
    SetDefault();
}

HPowerSavingData::~HPowerSavingData() = default;

// The accessor gets no image because the defaults, "SELFTEST" for the tag among them, stand in the
// table.
void HPowerSavingData::SetDefault()
{
    const HPowerSavingAccessor acc(m_pTable, FIELD_COUNT + 1, nullptr);
    DefaultValues(acc);
    m_strTag = acc.GetDefaultText(kTagRow);
}

void HPowerSavingData::Load(const BYTE* pImage)
{
    const HPowerSavingAccessor acc(m_pTable, FIELD_COUNT + 1, const_cast<BYTE*>(pImage));
    LoadValues(acc);
    // The tag lives outside the numeric values, so it needs its own read here and its own write in
    // Save.
    m_strTag = acc.GetText(kTagRow);
}

void HPowerSavingData::Save(BYTE* pImage)
{
    HPowerSavingAccessor acc(m_pTable, FIELD_COUNT + 1, pImage);
    SaveValues(acc);
    acc.SetText(kTagRow, m_strTag);
}

// Only id 0 exists; another id gives an empty string, and SetText ignores it.
QString HPowerSavingData::GetText(int nId) const { return nId == 0 ? m_strTag : QString(); }

// Longer text is cut to the 8 characters the image has room for: "SELFTEST12" becomes "SELFTEST".
void HPowerSavingData::SetText(int nId, const QString& strText)
{
    if (nId == 0)
        m_strTag = strText.left(TAG_LENGTH);
}

void HPowerSavingData::InitItemTable()
{
    // The model is read from globals at this moment, so the list stays as chosen until this method
    // runs again.
    const bool bAusCb = IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType) != FALSE;
    // Both tables share one item array. The AUS CB table counts only 4 rows, which ends the list
    // at value 3, "3   min".
    SetList(TRANSMIT_TIMER, bAusCb ? &kTransmitAusCbTable : &kTransmitTable, kTransmitItems);
    SetList(PENALTY_TIMER, &kPenaltyTable, kPenaltyItems);
    SetList(RELEASE_TIMER, &kReleaseTable, kReleaseItems);
    SetList(APO_TIME_MODE, &kApoTable, kApoItems);
    SetList(RX_SAVE_MODE, &kRxSaveTable, kRxSaveItems);
    SetList(MIC_GAIN, &kGainTable, kGainItems);
    SetList(EXT_MIC_GAIN, &kGainTable, kGainItems);
    SetList(LAMP_MODE, &kLampTable, kLampItems);
    SetList(RX_LAMP, &kDisableEnableTable, DummyItems());
    SetList(SYSTEM_SAVE, &kDisableEnableTable, DummyItems());
}
