/*
 * Edits the scan record in a form of nine combos, one for each field. AcquireData loads the
 * hardware and scan records from the image, InitCombo attaches the lists and disables what the
 * model lacks, and SetDataCombo and SaveDataCombo copy values between record and combos. The image
 * changes only in StoreData. Combo ids, field numbers and report items all share one order, so a
 * new field has to be added at the same place in each.
 */
#include "HScanDialog.h"

#include <iterator>

#include "HChannels.h"
#include "HItemCombo.h"

namespace {

// Both halves count up in field order: the scan list is field 7, so its combo is 2101 + 7 = 2108
// and its label 2121 + 7 = 2128.
enum {
    IDC_DUAL_WATCH = HScanDialog::IDC_COMBO_FIRST,
    IDC_RESUME_1,
    IDC_RESUME_2,
    IDC_TALK_BACK,
    IDC_REVERT,
    IDC_SCAN_EDIT,
    IDC_SCAN_BEEP,
    IDC_SCAN_LIST,
    IDC_SCAN_DISPLAY,
    IDC_DUAL_WATCH_LABEL = HScanDialog::IDC_COMBO_LABEL_FIRST,
    IDC_RESUME_1_LABEL,
    IDC_RESUME_2_LABEL,
    IDC_TALK_BACK_LABEL,
    IDC_REVERT_LABEL,
    IDC_SCAN_EDIT_LABEL,
    IDC_SCAN_BEEP_LABEL,
    IDC_SCAN_LIST_LABEL,
    IDC_SCAN_DISPLAY_LABEL,
};

// Marks controls that stay out of sight but still exist, so the loops over all nine combos can
// fill them and read them back.
constexpr UINT kKept = HCS_HIDDEN | HCS_DISABLED;

const HControlDef kControls[] = {
    {IDC_DUAL_WATCH_LABEL, HCTL_STATIC, "&Dual Watch Timer", 0, 0, 0, 0, 0},
    {IDC_DUAL_WATCH, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_RESUME_1_LABEL, HCTL_STATIC, "Scan Resume Time&1", 0, 0, 0, 0, 0},
    {IDC_RESUME_1, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_RESUME_2_LABEL, HCTL_STATIC, "Scan Resume Time&2", 0, 0, 0, 0, 0},
    {IDC_RESUME_2, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_TALK_BACK_LABEL, HCTL_STATIC, "&Talk Back", 0, 0, 0, 0, 0},
    {IDC_TALK_BACK, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_REVERT_LABEL, HCTL_STATIC, "&Revert Channel", 0, 0, 0, 0, 0},
    {IDC_REVERT, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_SCAN_EDIT_LABEL, HCTL_STATIC, "Scan &Edit", 0, 0, 0, 0, kKept},
    {IDC_SCAN_EDIT, HCTL_COMBO, nullptr, 0, 0, 0, 0, kKept},
    {IDC_SCAN_BEEP_LABEL, HCTL_STATIC, "&Scan Beep", 0, 0, 0, 0, 0},
    {IDC_SCAN_BEEP, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_SCAN_LIST_LABEL, HCTL_STATIC, "Sca&n List", 0, 0, 0, 0, kKept},
    {IDC_SCAN_LIST, HCTL_COMBO, nullptr, 0, 0, 0, 0, kKept},
    {IDC_SCAN_DISPLAY_LABEL, HCTL_STATIC, "Sca&n Display", 0, 0, 0, 0, 0},
    {IDC_SCAN_DISPLAY, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HScanDialog::IDD, "Scanning", 0, 0, kControls, static_cast<int>(std::size(kControls))};

// Ties combo 2101 + k to label 2121 + k for the reports.
const HControlRun kComboRun = {HScanDialog::IDC_COMBO_FIRST, HScanDialog::IDC_COMBO_LABEL_FIRST, HScanData::FIELD_COUNT};

// Report item i is combo i.
const int kReportKinds[HScanDialog::REPORT_ITEMS] = {HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
                                                     HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
                                                     HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO};
const int kReportIndices[HScanDialog::REPORT_ITEMS] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

HScanDialog::HScanDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    // The form has combos only, so the other two runs are null.
    SetReportRuns(nullptr, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_ITEMS);
}

// Has to come before InitCombo, which asks m_hardware about the display.
void HScanDialog::AcquireData()
{
    m_hardware.Load(GetMainMemory());
    m_data.Load(GetMainMemory());
}

BOOL HScanDialog::InitCombo()
{
    for (int k = 0; k < HScanData::FIELD_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SetItemTable(m_data.GetItemTable(k), m_data.GetItemList(k));
    // An LED radio has no display to show the scan on.
    if (m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) == 0)
        EnableControl(IDC_SCAN_DISPLAY, FALSE);
    // A temporary copy of the channel data, loaded just to ask whether the image is for an AUS CB
    // model.
    HChannels channels;
    channels.Load(GetMainMemory());
    if (channels.IsAusCbModel(0, 0)) {
        // Disabled combos are still filled and read back, so their settings stay part of what is
        // saved.
        for (const int nId : {IDC_TALK_BACK, IDC_TALK_BACK_LABEL, IDC_REVERT, IDC_REVERT_LABEL})
            EnableControl(nId, FALSE);
    }
    return TRUE;
}

// Looks the stored value up in the list rather than using it as a row: a dual watch value of 6
// selects "2 sec", the second row.
void HScanDialog::SetDataCombo()
{
    for (int k = 0; k < HScanData::FIELD_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SelectByData(m_data.GetData(k), 0);
}

void HScanDialog::SaveDataCombo()
{
    // A value without an entry is stored as the entry shown for it ("HOME" as "Start
    // Channel"); a list that shows nothing for it (the dual-watch list) keeps it.
    for (int k = 0; k < HScanData::FIELD_COUNT; ++k)
        m_data.SetData(k, GetCombo(IDC_COMBO_FIRST + k)->GetStoredData());
}

// Writes all nine fields, the hidden two included. SaveDataCombo must have run first, or the
// values from AcquireData are written back.
void HScanDialog::StoreData() { m_data.Save(GetMainMemory()); }
