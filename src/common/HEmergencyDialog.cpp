/*
 * Shows and edits the emergency settings in a dialog and formats them for the report. AcquireData
 * loads the channel table and the record, the Init and SetData methods prepare and fill the
 * controls, and the SaveData methods bring the shown values back to m_data for StoreData to write.
 * Combos map to record fields by position, while channel and group go through m_channelRef, which
 * is attached to both edits and works with m_channels. The mode and LED combos also switch other
 * controls on and off.
 */
#include "HEmergencyDialog.h"

#include <iterator>

#include "HFormatEdit.h"
#include "HGlobalFunc.h"
#include "HItemCombo.h"
#include "HTypeCapitals.h"

namespace {

using ED = HEmergencyData;

// The order is that of fields 0 to 15 in HEmergencyData: combo k shows field k, and MIC is 10 in
// both. An id inserted here alone would shift the combos after it onto the wrong fields.
enum {
    IDC_MODE = HEmergencyDialog::IDC_COMBO_FIRST,
    IDC_AF_MUTE,
    IDC_LCD,
    IDC_LED,
    IDC_LED_BLINK,
    IDC_LED_COLOR,
    IDC_TIME,
    IDC_RX_TIME,
    IDC_TX_TIME,
    IDC_KEY_HOLD,
    IDC_MIC,
    IDC_KEY_INHIBIT,
    IDC_DISPLAY,
    IDC_RECEIVE_FLASH,
    IDC_LONE_WORKER,
    IDC_SILENT,
};
// Distance from a combo's id to its label's id, the same for the sixteen combos, so a combo and
// its label can be switched together.
constexpr int kLabel = HEmergencyDialog::IDC_COMBO_LABEL_FIRST - HEmergencyDialog::IDC_COMBO_FIRST;

const HControlDef kControls[] = {
    {IDC_MODE + kLabel, HCTL_STATIC, "Emergency &Channel", 0, 0, 0, 0, 0},
    {IDC_MODE, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {HEmergencyDialog::IDC_CHANNEL_LABEL, HCTL_STATIC, "Emergency Channel &Group", 0, 0, 0, 0, 0},
    {HEmergencyDialog::IDC_CHANNEL, HCTL_DTMFEDIT, nullptr, 0, 0, 0, 0, 0},
    {HEmergencyDialog::IDC_GROUP, HCTL_EDIT, nullptr, 0, 0, 0, 0, HCS_DISABLED},
    {IDC_AF_MUTE + kLabel, HCTL_STATIC, "Emergency &AF Mute", 0, 0, 0, 0, 0},
    {IDC_AF_MUTE, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_LCD + kLabel, HCTL_STATIC, "Emergency &LCD", 0, 0, 0, 0, 0},
    {IDC_LCD, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_LED + kLabel, HCTL_STATIC, "Emergency L&ED", 0, 0, 0, 0, 0},
    {IDC_LED, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_LED_BLINK + kLabel, HCTL_STATIC, "LED &Blink", 0, 0, 0, 0, 0},
    {IDC_LED_BLINK, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_LED_COLOR + kLabel, HCTL_STATIC, "LED C&olor", 0, 0, 0, 0, 0},
    {IDC_LED_COLOR, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_TIME + kLabel, HCTL_STATIC, "Emergency &Time", 0, 0, 0, 0, 0},
    {IDC_TIME, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_RX_TIME + kLabel, HCTL_STATIC, "Emergency &RX Time", 0, 0, 0, 0, 0},
    {IDC_RX_TIME, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_TX_TIME + kLabel, HCTL_STATIC, "Emergency T&X Time", 0, 0, 0, 0, 0},
    {IDC_TX_TIME, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_KEY_HOLD + kLabel, HCTL_STATIC, "Emrg Key &Hold Time", 0, 0, 0, 0, 0},
    {IDC_KEY_HOLD, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_MIC + kLabel, HCTL_STATIC, "Emergency &MIC", 0, 0, 0, 0, HCS_HIDDEN},
    {IDC_MIC, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN},
    {IDC_KEY_INHIBIT + kLabel, HCTL_STATIC, "Emergency &Key INH", 0, 0, 0, 0, 0},
    {IDC_KEY_INHIBIT, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_DISPLAY + kLabel, HCTL_STATIC, "Emergency &Display", 0, 0, 0, 0, 0},
    {IDC_DISPLAY, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_RECEIVE_FLASH + kLabel, HCTL_STATIC, "Emergency Rece&ive Flash", 0, 0, 0, 0, 0},
    {IDC_RECEIVE_FLASH, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {HEmergencyDialog::IDC_CODE_LABEL, HCTL_STATIC, "DTM&F Emergency Code", 0, 0, 0, 0, 0},
    {HEmergencyDialog::IDC_CODE, HCTL_DTMFEDIT, nullptr, 0, 0, 0, 0, 0},
    {IDC_LONE_WORKER + kLabel, HCTL_STATIC, "Lone &Worker Timer", 0, 0, 0, 0, 0},
    {IDC_LONE_WORKER, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_SILENT + kLabel, HCTL_STATIC, "Emergency &Silent Mode", 0, 0, 0, 0, 0},
    {IDC_SILENT, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HEmergencyDialog::IDD, "Emergency", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// {kind, length, min, max, format, filter, factor, conversion, unit}; channels and groups from 1.
const HEditFormat kEditFormats[HEmergencyDialog::EDIT_COUNT] = {
    {0, 3, 0.0, 255.0, "%d", 1, 1, 1, ""},
    {0, 3, 0.0, 255.0, "Group %d", 1, 1, 1, ""},
    {2, ED::CODE_DIGITS, 0.0, 0.0, "%s", 10, 0, 0, ""},
};

// The label run is not used for the edits: see GetReportLabelEdit.
const HControlRun kEditRun = {HEmergencyDialog::IDC_CHANNEL, HEmergencyDialog::IDC_CHANNEL_LABEL,
                              HEmergencyDialog::EDIT_COUNT};
const HControlRun kComboRun = {HEmergencyDialog::IDC_COMBO_FIRST, HEmergencyDialog::IDC_COMBO_LABEL_FIRST,
                               HEmergencyDialog::COMBO_COUNT};

// Report order, not id order. Equal positions in the two arrays describe one item: entry 1 is edit
// 0, entry 3 is combo 1 and entry 15 is edit 2. Change both together.
const int kReportKinds[HEmergencyDialog::REPORT_COUNT] = {
    HREPORT_COMBO, HREPORT_EDIT,  HREPORT_EDIT,  HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_COMBO, HREPORT_EDIT,  HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
};
// The code edit stands between combos 13 and 14. Combo 10, MIC, is put last and reports an empty
// value.
const int kReportIndices[HEmergencyDialog::REPORT_COUNT] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 2, 14, 15, 10};

constexpr int kChannelEdit = 0;
constexpr int kGroupEdit = 1;
constexpr int kCodeEdit = 2;
constexpr int kMicCombo = ED::MIC;

}  // namespace

// The "Group %d" text matches the group edit's entry in kEditFormats; keep the two alike.
HEmergencyDialog::HEmergencyDialog(BYTE* pMainMemory, QWidget* pParent)
    : HDialog(kTemplate, pMainMemory, pParent), m_channelRef("Group %d")
{
    SetReportRuns(&kEditRun, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

void HEmergencyDialog::AcquireData()
{
    // The channel table first: it sets the firmware version the record's lists follow.
    m_channels.Load(GetMainMemory());
    m_data.Load(GetMainMemory());
}

// Needs AcquireData first: tables and items come from m_data, and its mode list varies with the
// firmware.
BOOL HEmergencyDialog::InitCombo()
{
    for (int k = 0; k < COMBO_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SetItemTable(m_data.GetItemTable(k), m_data.GetItemList(k));
    // An LED radio has no display for the emergency.
    if (m_channels.GetHardwareData(HHardwareData::DISPLAY_MOBILE) == 0) {
        // The combo is disabled but keeps its selection, and SaveDataCombo still stores it.
        EnableControl(IDC_LCD, FALSE);
        EnableControl(IDC_LCD + kLabel, FALSE);
    }
    return TRUE;
}

// The edits have consecutive ids in the order channel, group, code, so k picks both control and
// format. The channel and group edits are attached here, before SetDataEdit calls Show.
BOOL HEmergencyDialog::InitEdit()
{
    for (int k = 0; k < EDIT_COUNT; ++k) {
        GetEdit(IDC_CHANNEL + k)->SetFormat(kEditFormats[k]);
        TypeCapitals(GetEdit(IDC_CHANNEL + k));
    }
    m_channelRef.Attach(GetEdit(IDC_CHANNEL), GetEdit(IDC_GROUP));
    return TRUE;
}

void HEmergencyDialog::SetDataCombo()
{
    for (int k = 0; k < COMBO_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SelectByData(m_data.GetData(k), 0);
    // What the combos show, not what is stored, decides which controls are enabled. A stored value
    // missing from a list shows the entry for 0, and the controls follow that entry.
    EnableLedSettings(GetCombo(IDC_LED)->GetCurrentValue());
    EnableChannel(GetCombo(IDC_MODE)->GetCurrentValue());
}

// Opens the channel edit for Direct: modes 0 and 2 disable it, 1 enables it. The group edit is
// left alone, since the template disables it and UpdateGroupNum refreshes it.
void HEmergencyDialog::EnableChannel(int nMode)
{
    const BOOL bDirect = (nMode != ED::MODE_PRI && nMode != ED::MODE_CURRENT) ? TRUE : FALSE;
    EnableControl(IDC_CHANNEL, bDirect);
    EnableControl(IDC_CHANNEL_LABEL, bDirect);
}

// Blink and colour are greyed while the LED value is 0, but their selections stay and are still
// saved.
void HEmergencyDialog::EnableLedSettings(int nLed)
{
    const BOOL bLed = nLed != 0 ? TRUE : FALSE;
    for (const int nId : {IDC_LED_BLINK, IDC_LED_COLOR}) {
        EnableControl(nId, bLed);
        EnableControl(nId + kLabel, bLed);
    }
}

// Repeats for a user's choice what SetDataCombo does when the dialog is filled, so a new
// dependency between controls belongs in both places.
void HEmergencyDialog::OnComboSelChange(int nId)
{
    if (nId == IDC_MODE)
        EnableChannel(GetCombo(IDC_MODE)->GetCurrentValue());
    else if (nId == IDC_LED)
        EnableLedSettings(GetCombo(IDC_LED)->GetCurrentValue());
}

void HEmergencyDialog::SetDataEdit()
{
    m_channelRef.Show(m_channels, m_data.GetData(ED::GROUP), m_data.GetData(ED::CHANNEL));
    GetEdit(IDC_CODE)->SetText(m_data.GetText(0));
}

// A new channel can belong to another group, so the group edit is refreshed once the channel is
// committed.
void HEmergencyDialog::OnEditCommit(int nId)
{
    if (nId == IDC_CHANNEL)
        UpdateGroupNum();
}

void HEmergencyDialog::UpdateGroupNum() { m_channelRef.Update(m_channels); }

// The hidden MIC combo is included, so its field is carried through like the others.
void HEmergencyDialog::SaveDataCombo()
{
    for (int k = 0; k < COMBO_COUNT; ++k)
        m_data.SetData(k, GetCombo(IDC_COMBO_FIRST + k)->GetStoredData());
}

void HEmergencyDialog::SaveDataEdit()
{
    // Both start at 0, which is what gets stored for a value that Take does not set.
    int nGroup = 0;
    int nChannel = 0;
    // This runs in each mode, also when the channel edit is disabled, so the group and channel
    // fields are written back every time.
    m_channelRef.Take(m_channels, nGroup, nChannel);
    m_data.SetData(ED::GROUP, nGroup);
    m_data.SetData(ED::CHANNEL, nChannel);
    m_data.SetText(0, GetEdit(IDC_CODE)->GetText());
}

void HEmergencyDialog::StoreData() { m_data.Save(GetMainMemory()); }

// ---------------------------------------------------------------------------------------
// Report

QString HEmergencyDialog::GetReportLabelEdit(int k)
{
    if (k < 0 || k >= EDIT_COUNT)
        return QString();
    // Channel and group share one label, so three edits have two labels and the label id cannot be
    // worked out as a first id plus k.
    return RemoveMnemonic(GetControlText(k == kCodeEdit ? IDC_CODE_LABEL : IDC_CHANNEL_LABEL));
}

QString HEmergencyDialog::GetReportValueEdit(int k)
{
    // Channel and group are reported as one value, such as "12 (Group 3)". The two-argument arg()
    // fills both places in one pass, so a percent sign in the channel text cannot take up the
    // group.
    if (k == kChannelEdit)
        return QStringLiteral("%1 (%2)").arg(GetControlText(IDC_CHANNEL), GetControlText(IDC_GROUP));
    // The group is already in the channel's value; the empty string makes FormatReportLine return
    // no text for it.
    if (k == kGroupEdit)
        return QString();
    return HDialog::GetReportValueEdit(k);
}

QString HEmergencyDialog::GetReportValueCombo(int k)
{
    // The MIC combo is hidden in the dialog, and the empty value leaves it without a report line
    // as well.
    if (k == kMicCombo)
        return QString();
    return HDialog::GetReportValueCombo(k);
}

QString HEmergencyDialog::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    // An empty value gives an empty line, label included. That covers the group edit and the MIC
    // combo, and also an emergency code that has not been entered.
    if (strValue.isEmpty())
        return QString();
    if (nKind == HREPORT_EDIT && k == kChannelEdit)
        return FormatPrintLine3(strLabel, strValue);
    return HDialog::FormatReportLine(nKind, k, strLabel, strValue);
}
