/*
 * Edits the power-saving record in a form of ten combos, three edits and one check box.
 * AcquireData fills the data and hardware records, which InitCombo then needs to choose lists and
 * hide controls. The SetData methods copy the record to the controls, the SaveData methods copy
 * the controls back, and StoreData alone writes the image and the global over-write flag. Control
 * ids run in field order, so the combo loops and the report reach a field by adding its number to
 * a base id.
 */
#include "HPowerSavingDialog.h"

#include <algorithm>
#include <iterator>

#include "HFormatEdit.h"
#include "HGlobals.h"
#include "HItemCombo.h"
#include "HTypeCapitals.h"

namespace {

using PS = HPowerSavingData;

// The order matters: combo k must stand for field k. IDC_RX_LAMP, for instance, comes out as 2153
// + 8 = 2161, and RX_LAMP is field 8.
enum {
    IDC_BEEP_LEVEL = HPowerSavingDialog::IDC_EDIT_FIRST,
    IDC_AF_MIN,
    IDC_TAG,
    IDC_TRANSMIT = HPowerSavingDialog::IDC_COMBO_FIRST,
    IDC_PENALTY,
    IDC_RELEASE,
    IDC_APO,
    IDC_RX_SAVE,
    IDC_MIC_GAIN,
    IDC_EXT_MIC_GAIN,
    IDC_LAMP,
    IDC_RX_LAMP,
    IDC_SYSTEM_SAVE,
    IDC_BEEP_LEVEL_LABEL = HPowerSavingDialog::IDC_EDIT_LABEL_FIRST,
    IDC_AF_MIN_LABEL,
    IDC_TAG_LABEL,
    // Simply continues the edit labels: 6600 + 3 = 6603, which has to equal IDC_COMBO_LABEL_FIRST.
    // Another edit label above would shift all the combo labels off their base.
    IDC_TRANSMIT_LABEL,
    IDC_PENALTY_LABEL,
    IDC_RELEASE_LABEL,
    IDC_APO_LABEL,
    IDC_RX_SAVE_LABEL,
    IDC_MIC_GAIN_LABEL,
    IDC_EXT_MIC_GAIN_LABEL,
    IDC_LAMP_LABEL,
    IDC_RX_LAMP_LABEL,
    IDC_SYSTEM_SAVE_LABEL,
};

const HControlDef kControls[] = {
    {IDC_TRANSMIT_LABEL, HCTL_STATIC, "&Transmit Timer", 0, 0, 0, 0, 0},
    {IDC_TRANSMIT, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_PENALTY_LABEL, HCTL_STATIC, "&Penalty Timer", 0, 0, 0, 0, 0},
    {IDC_PENALTY, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_RELEASE_LABEL, HCTL_STATIC, "&Release Timer", 0, 0, 0, 0, 0},
    {IDC_RELEASE, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_APO_LABEL, HCTL_STATIC, "&APO Time Mode", 0, 0, 0, 0, 0},
    {IDC_APO, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_RX_SAVE_LABEL, HCTL_STATIC, "Re&ceive Save Mode", 0, 0, 0, 0, 0},
    {IDC_RX_SAVE, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_MIC_GAIN_LABEL, HCTL_STATIC, "&MIC Gain", 0, 0, 0, 0, 0},
    {IDC_MIC_GAIN, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_EXT_MIC_GAIN_LABEL, HCTL_STATIC, "&Ext Mic gain", 0, 0, 0, 0, 0},
    {IDC_EXT_MIC_GAIN, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_LAMP_LABEL, HCTL_STATIC, "&Lamp Mode", 0, 0, 0, 0, 0},
    {IDC_LAMP, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_RX_LAMP_LABEL, HCTL_STATIC, "R&X Lamp", 0, 0, 0, 0, 0},
    {IDC_RX_LAMP, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_SYSTEM_SAVE_LABEL, HCTL_STATIC, "&System Save", 0, 0, 0, 0, 0},
    {IDC_SYSTEM_SAVE, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_BEEP_LEVEL_LABEL, HCTL_STATIC, "&Beep Level", 0, 0, 0, 0, 0},
    {IDC_BEEP_LEVEL, HCTL_TAGEDIT, nullptr, 0, 0, 0, 0, 0},
    {IDC_AF_MIN_LABEL, HCTL_STATIC, "AF &Vr Min Level", 0, 0, 0, 0, 0},
    {IDC_AF_MIN, HCTL_TAGEDIT, nullptr, 0, 0, 0, 0, 0},
    {IDC_TAG_LABEL, HCTL_STATIC, "P&ower ON Tag", 0, 0, 0, 0, 0},
    {IDC_TAG, HCTL_TAGEDIT, nullptr, 0, 0, 0, 0, 0},
    {HPowerSavingDialog::IDC_OVER_WRITE, HCTL_CHECK, "Over &Write", 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HPowerSavingDialog::IDD, "Power Saving", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// {kind, length, min, max, format, filter, factor, conversion, unit}
const HEditFormat kEditFormats[HPowerSavingDialog::EDIT_COUNT] = {
    {0, 2, 0.0, 15.0, "%d", 1, 1, 1, ""},  // beep level, shown 1-16
    {0, 3, 0.0, 31.0, "%d", 1, 0, 0, ""},  // AF volume minimum
    {2, PS::TAG_LENGTH, 0.0, 0.0, "%s", 10, 0, 0, ""},
};

// Pairs the first edit id with the first label id, so edit k at 2150 + k belongs to the label at
// 6600 + k.
const HControlRun kEditRun = {HPowerSavingDialog::IDC_EDIT_FIRST, HPowerSavingDialog::IDC_EDIT_LABEL_FIRST,
                              HPowerSavingDialog::EDIT_COUNT};
const HControlRun kComboRun = {HPowerSavingDialog::IDC_COMBO_FIRST, HPowerSavingDialog::IDC_COMBO_LABEL_FIRST,
                               HPowerSavingDialog::COMBO_COUNT};

// Read together with kReportIndices, position by position: item 0 is edit 2 (the tag), item 1 is
// combo 0 (the transmit timer) and item 6 is edit 0 (the beep level). A change to one array needs
// the same change in the other.
const int kReportKinds[HPowerSavingDialog::REPORT_COUNT] = {
    HREPORT_EDIT, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_EDIT,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_EDIT, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
};
const int kReportIndices[HPowerSavingDialog::REPORT_COUNT] = {2, 0, 1, 2, 3, 4, 0, 5, 6, 1, 7, 8, 9};

// The power-saving combos only a handheld has.
const int kHandheldCombos[] = {IDC_APO, IDC_RX_SAVE, IDC_LAMP, IDC_RX_LAMP, IDC_SYSTEM_SAVE};

// Expects a control id, not a field number; callers that hold a field number add IDC_COMBO_FIRST
// first.
bool IsHandheldCombo(int nId)
{
    return std::find(std::begin(kHandheldCombos), std::end(kHandheldCombos), nId) != std::end(kHandheldCombos);
}

// The distance from a combo to its label, 6603 - 2153 = 4450; IDC_APO at 2156 thus finds its label
// at 6606.
constexpr int kLabelOffset = HPowerSavingDialog::IDC_COMBO_LABEL_FIRST - HPowerSavingDialog::IDC_COMBO_FIRST;

}  // namespace

HPowerSavingDialog::HPowerSavingDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    // The check box belongs to neither run and has no row in the report table, so it is not a
    // report item.
    SetReportRuns(&kEditRun, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

void HPowerSavingDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
}

BOOL HPowerSavingDialog::InitCombo()
{
    for (int k = 0; k < COMBO_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SetItemTable(m_data.GetItemTable(k), m_data.GetItemList(k));
    // The comparison relies on the order of the product type values: everything up to
    // PRODUCT_MOBILE_DTMF counts as not handheld. Hidden combos still take part in SetDataCombo
    // and SaveDataCombo.
    if (m_hardware.GetData(HHardwareData::PRODUCT_TYPE) <= HHardwareData::PRODUCT_MOBILE_DTMF) {
        for (const int nId : kHandheldCombos) {
            ShowControl(nId, FALSE);
            ShowControl(nId + kLabelOffset, FALSE);
        }
    }
    if (m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) == 0) {
        EnableControl(IDC_TAG, FALSE);
        EnableControl(IDC_TAG_LABEL, FALSE);
    }
    return TRUE;
}

BOOL HPowerSavingDialog::InitEdit()
{
    for (int k = 0; k < EDIT_COUNT; ++k) {
        GetEdit(IDC_EDIT_FIRST + k)->SetFormat(kEditFormats[k]);
        // Applied to all three edits, although the tag is the one with a text format.
        TypeCapitals(GetEdit(IDC_EDIT_FIRST + k));
    }
    return TRUE;
}

// Selection goes by stored value, not by row: a gain of 160 picks "+6dB", which is row 1 of its
// list.
void HPowerSavingDialog::SetDataCombo()
{
    for (int k = 0; k < COMBO_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SelectByData(m_data.GetData(k), 0);
}

void HPowerSavingDialog::SetDataEdit()
{
    // The raw value is passed in; the edit's format makes the default 9 appear as 10.
    GetEdit(IDC_BEEP_LEVEL)->SetValue(m_data.GetData(PS::BEEP_LEVEL));
    GetEdit(IDC_AF_MIN)->SetValue(m_data.GetData(PS::AF_MIN_LEVEL));
    GetEdit(IDC_TAG)->SetText(m_data.GetText(0));
}

void HPowerSavingDialog::SetDataCheck() { SetCheck(IDC_OVER_WRITE, g_bOverWrite ? TRUE : FALSE); }

// OnOverWrite reads the check box, so SetDataCheck has to have set it before this runs.
void HPowerSavingDialog::SetDataOther() { OnOverWrite(); }

void HPowerSavingDialog::OnCheckClicked(int nId)
{
    if (nId == IDC_OVER_WRITE)
        OnOverWrite();
}

// Asks the control itself, because m_bOverWrite is not updated until SaveDataCheck.
void HPowerSavingDialog::OnOverWrite()
{
    const BOOL bChecked = IsChecked(IDC_OVER_WRITE);
    EnableControl(IDC_TAG, bChecked);
    EnableControl(IDC_TAG_LABEL, bChecked);
}

void HPowerSavingDialog::SaveDataCombo()
{
    // What the combos show: the AUS CB transmit timer above 3 min falls back to 0.5 min; a
    // microphone gain the list lacks shows nothing and is kept.
    for (int k = 0; k < COMBO_COUNT; ++k)
        m_data.SetData(k, GetCombo(IDC_COMBO_FIRST + k)->GetStoredData());
}

void HPowerSavingDialog::SaveDataEdit()
{
    m_data.SetData(PS::BEEP_LEVEL, static_cast<int>(GetEdit(IDC_BEEP_LEVEL)->GetValue()));
    m_data.SetData(PS::AF_MIN_LEVEL, static_cast<int>(GetEdit(IDC_AF_MIN)->GetValue()));
    // The tag is read whether or not its edit is enabled, so an untouched tag goes back as it was
    // loaded.
    m_data.SetText(0, GetEdit(IDC_TAG)->GetText());
}

// Held in a member for now; the global flag changes together with the image in StoreData.
void HPowerSavingDialog::SaveDataCheck() { m_bOverWrite = IsChecked(IDC_OVER_WRITE); }

// Writes what the SaveData methods collected, so they must have run first; otherwise the loaded
// values go back.
void HPowerSavingDialog::StoreData()
{
    m_data.Save(GetMainMemory());
    g_bOverWrite = m_bOverWrite ? TRUE : FALSE;
}

// The five combos give an empty value on handhelds too, and FormatReportLine then drops their
// lines.
QString HPowerSavingDialog::GetReportValueCombo(int k)
{
    if (IsHandheldCombo(IDC_COMBO_FIRST + k))
        return QString();
    return HDialog::GetReportValueCombo(k);
}

// Without this an item with no value would be handed on as a label alone. It also catches an empty
// tag.
QString HPowerSavingDialog::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    if (strValue.isEmpty())
        return QString();
    return HDialog::FormatReportLine(nKind, k, strLabel, strValue);
}
