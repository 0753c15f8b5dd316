/*
 * Shows the voting fields in a form of five combos, one edit and two check boxes, and writes them
 * back to the radio image. Values go from main memory into m_data, from there into the controls,
 * and on saving the same way back; the steps are overrides of HDialog. Control ids run in the
 * order of the fields, so one loop counter serves both, while the report has its own tables
 * because the form is ordered differently.
 */
#include "HVoteMenuDialog.h"

#include <iterator>

#include "HFormatEdit.h"
#include "HItemCombo.h"

namespace {

using VD = HVoteMenuData;

// Each run starts at a constant of the dialog and counts up, and its order must follow the fields:
// IDC_VOTING_DISPLAY is 7782 + 4 = 7786 and serves field 4. An id inserted in the middle shifts
// the later ones of its run onto other fields.
enum {
    IDC_FAST_THRESHOLD = HVoteMenuDialog::IDC_COMBO_FIRST,
    IDC_REVOTE_THRESHOLD,
    IDC_REVOTE_RESUME,
    IDC_FORCED_REVOTE,
    IDC_VOTING_DISPLAY,
    IDC_FAST_THRESHOLD_LABEL = HVoteMenuDialog::IDC_COMBO_LABEL_FIRST,
    IDC_REVOTE_THRESHOLD_LABEL,
    IDC_REVOTE_RESUME_LABEL,
    IDC_FORCED_REVOTE_LABEL,
    IDC_VOTING_DISPLAY_LABEL,
    IDC_REVOTE_AFTER_TX = HVoteMenuDialog::IDC_CHECK_FIRST,
    IDC_WITHOUT_CTCSS,
};

// Each label stands right before its control, and each group box needs its own GROUPEND. The
// letters marked with & are all different, so a new text needs a letter not yet taken.
const HControlDef kControls[] = {
    {IDC_STATIC, HCTL_GROUPBOX, "Threshold Levels", 0, 0, 0, 0, 0},
    {IDC_FAST_THRESHOLD_LABEL, HCTL_STATIC, "&Fast Vote Threshold", 0, 0, 0, 0, 0},
    {IDC_FAST_THRESHOLD, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_REVOTE_THRESHOLD_LABEL, HCTL_STATIC, "&Re-Vote Threshold", 0, 0, 0, 0, 0},
    {IDC_REVOTE_THRESHOLD, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_STATIC, HCTL_GROUPEND, nullptr, 0, 0, 0, 0, 0},
    {IDC_STATIC, HCTL_GROUPBOX, "Revote Times", 0, 0, 0, 0, 0},
    {IDC_REVOTE_RESUME_LABEL, HCTL_STATIC, "Re-&Vote Resume Time", 0, 0, 0, 0, 0},
    {IDC_REVOTE_RESUME, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_FORCED_REVOTE_LABEL, HCTL_STATIC, "F&orced Re-Vote Time", 0, 0, 0, 0, 0},
    {IDC_FORCED_REVOTE, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {HVoteMenuDialog::IDC_LET_LABEL, HCTL_STATIC, "&LET", 0, 0, 0, 0, 0},
    {HVoteMenuDialog::IDC_LET, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {IDC_STATIC, HCTL_GROUPEND, nullptr, 0, 0, 0, 0, 0},
    {IDC_STATIC, HCTL_GROUPBOX, "Options", 0, 0, 0, 0, 0},
    {IDC_REVOTE_AFTER_TX, HCTL_CHECK, "Re-Vote &After Transmission", 0, 0, 0, 0, 0},
    {IDC_WITHOUT_CTCSS, HCTL_CHECK, "Voting &Without CTCSS", 0, 0, 0, 0, 0},
    {IDC_VOTING_DISPLAY_LABEL, HCTL_STATIC, "Voting &Display", 0, 0, 0, 0, 0},
    {IDC_VOTING_DISPLAY, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_STATIC, HCTL_GROUPEND, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HVoteMenuDialog::IDD, "Vote Menu", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// The LET in 10 ms units, shown in ms: 0-2550 msec.
const HEditFormat kLetFormat = {0, 4, 0.0, 255.0, "%d", 1, 10, 3, "msec"};

// First control id, first label id and length of the run; control k pairs with label k.
const HControlRun kComboRun = {HVoteMenuDialog::IDC_COMBO_FIRST, HVoteMenuDialog::IDC_COMBO_LABEL_FIRST,
                               HVoteMenuDialog::COMBO_COUNT};
const HControlRun kEditRun = {HVoteMenuDialog::IDC_LET, HVoteMenuDialog::IDC_LET_LABEL, 1};
// A check box carries its own text, so the same ids serve as controls and labels.
const HControlRun kCheckRun = {HVoteMenuDialog::IDC_CHECK_FIRST, HVoteMenuDialog::IDC_CHECK_FIRST,
                               HVoteMenuDialog::CHECK_COUNT};

// The order of the form, top to bottom.
const int kReportKinds[HVoteMenuDialog::REPORT_ITEMS] = {HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
                                                         HREPORT_EDIT,  HREPORT_CHECK, HREPORT_CHECK, HREPORT_COMBO};
// Position within the run of the kind given above: item 4 is edit 0, the LET, and item 7 is combo
// 4, Voting Display, which comes last on the form.
const int kReportIndices[HVoteMenuDialog::REPORT_ITEMS] = {0, 1, 2, 3, 0, 0, 1, 4};

}  // namespace

HVoteMenuDialog::HVoteMenuDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    // All three arguments have the same type, so the compiler would not notice a swapped order.
    SetReportRuns(&kEditRun, &kComboRun, &kCheckRun);
    SetReportTable(kReportKinds, kReportIndices, REPORT_ITEMS);
}

// Works on a copy: changes made on the form reach main memory only through StoreData.
void HVoteMenuDialog::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL HVoteMenuDialog::InitCombo()
{
    // Here k is both the field index and the offset of the control id, which holds because fields
    // 0-4 are exactly the combos.
    for (int k = 0; k < COMBO_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SetItemTable(m_data.GetItemTable(k), m_data.GetItemList(k));
    return TRUE;
}

BOOL HVoteMenuDialog::InitEdit()
{
    // The limits 0-255 match the 8-bit field. The default 14 shows as 140 msec.
    GetEdit(IDC_LET)->SetFormat(kLetFormat);
    return TRUE;
}

void HVoteMenuDialog::SetDataCombo()
{
    for (int k = 0; k < COMBO_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SelectByData(m_data.GetData(k), 0);
}

// Passes the field in its 10 ms units; the edit's format makes msec of it, and SaveDataEdit takes
// it back in the same units.
void HVoteMenuDialog::SetDataEdit() { GetEdit(IDC_LET)->SetValue(m_data.GetData(VD::LET_TIME)); }

void HVoteMenuDialog::SetDataCheck()
{
    // Field 6 + k: k = 1 reaches field 7, VOTING_WITHOUT_CTCSS, so the two fields must stay
    // neighbours in the order of the check ids.
    for (int k = 0; k < CHECK_COUNT; ++k)
        SetCheck(IDC_CHECK_FIRST + k, m_data.GetData(VD::REVOTE_AFTER_TX + k) == 1 ? TRUE : FALSE);
}

void HVoteMenuDialog::SaveDataCombo()
{
    // A code a list cannot show is stored as the entry shown for it (threshold code 9 as
    // "-120 dBm", Voting Display code 3 as "Group").
    for (int k = 0; k < COMBO_COUNT; ++k)
        m_data.SetData(k, GetCombo(IDC_COMBO_FIRST + k)->GetStoredData());
}

void HVoteMenuDialog::SaveDataEdit() { m_data.SetData(VD::LET_TIME, static_cast<int>(GetEdit(IDC_LET)->GetValue())); }

void HVoteMenuDialog::SaveDataCheck()
{
    for (int k = 0; k < CHECK_COUNT; ++k)
        m_data.SetData(VD::REVOTE_AFTER_TX + k, IsChecked(IDC_CHECK_FIRST + k) ? 1 : 0);
}

// Writes whatever m_data holds, so the SaveData methods must run first, or the values loaded
// earlier go back.
void HVoteMenuDialog::StoreData() { m_data.Save(GetMainMemory()); }

QString HVoteMenuDialog::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    // Tested before the base class formats the line, so a label alone prints nothing.
    if (strValue.isEmpty())
        return QString();
    return HDialog::FormatReportLine(nKind, k, strLabel, strValue);
}

void HVoteMenuDialog::GetReportItem(int i, QString& strLabel, QString& strValue)
{
    if (i < 0 || i >= REPORT_ITEMS)
        return;
    strLabel = GetReportLabel(i);
    strValue = GetReportValue(i);
}
