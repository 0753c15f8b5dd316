/*
 * Edits ten paging codes, one per row, each with a code text, a status and an action. AcquireData
 * fills m_data from main memory and the SetData methods show it; on the way back the SaveData
 * methods collect the controls into m_data before StoreData writes it out. A row's action combo is
 * enabled only while its status is other than kEncOnly, which UpdateAction checks both on filling
 * and on each status change. The report methods read the controls, so they give what is on screen,
 * not what is stored.
 */
#include "HPagingCodeDialog.h"

#include <iterator>

#include "HFormatEdit.h"
#include "HGlobalFunc.h"
#include "HItemCombo.h"

namespace {

using D = HPagingCodeDialog;

// Row n uses the four base ids plus n and lies 16 units below the row before: the label is at y 24
// + 16n and its fields at 22 + 16n, so row 3 has 72 and 70. The ampersand stands before the last
// digit, which makes 0 the shortcut of the tenth row.
const HControlDef kControls[] = {
    {IDC_STATIC, HCTL_STATIC, "Code", 48, 8, 30, 8, 0},
    {IDC_STATIC, HCTL_STATIC, "Status", 86, 8, 64, 8, 0},
    {IDC_STATIC, HCTL_STATIC, "Action", 158, 8, 56, 8, 0},
    {D::IDC_FIRST_LABEL + 0, HCTL_STATIC, "Page  &1", 8, 24, 36, 8, 0},
    {D::IDC_FIRST_CODE + 0, HCTL_DTMFEDIT, nullptr, 48, 22, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 0, HCTL_COMBO, nullptr, 86, 22, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 0, HCTL_COMBO, nullptr, 158, 22, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 1, HCTL_STATIC, "Page  &2", 8, 40, 36, 8, 0},
    {D::IDC_FIRST_CODE + 1, HCTL_DTMFEDIT, nullptr, 48, 38, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 1, HCTL_COMBO, nullptr, 86, 38, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 1, HCTL_COMBO, nullptr, 158, 38, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 2, HCTL_STATIC, "Page  &3", 8, 56, 36, 8, 0},
    {D::IDC_FIRST_CODE + 2, HCTL_DTMFEDIT, nullptr, 48, 54, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 2, HCTL_COMBO, nullptr, 86, 54, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 2, HCTL_COMBO, nullptr, 158, 54, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 3, HCTL_STATIC, "Page  &4", 8, 72, 36, 8, 0},
    {D::IDC_FIRST_CODE + 3, HCTL_DTMFEDIT, nullptr, 48, 70, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 3, HCTL_COMBO, nullptr, 86, 70, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 3, HCTL_COMBO, nullptr, 158, 70, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 4, HCTL_STATIC, "Page  &5", 8, 88, 36, 8, 0},
    {D::IDC_FIRST_CODE + 4, HCTL_DTMFEDIT, nullptr, 48, 86, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 4, HCTL_COMBO, nullptr, 86, 86, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 4, HCTL_COMBO, nullptr, 158, 86, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 5, HCTL_STATIC, "Page  &6", 8, 104, 36, 8, 0},
    {D::IDC_FIRST_CODE + 5, HCTL_DTMFEDIT, nullptr, 48, 102, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 5, HCTL_COMBO, nullptr, 86, 102, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 5, HCTL_COMBO, nullptr, 158, 102, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 6, HCTL_STATIC, "Page  &7", 8, 120, 36, 8, 0},
    {D::IDC_FIRST_CODE + 6, HCTL_DTMFEDIT, nullptr, 48, 118, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 6, HCTL_COMBO, nullptr, 86, 118, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 6, HCTL_COMBO, nullptr, 158, 118, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 7, HCTL_STATIC, "Page  &8", 8, 136, 36, 8, 0},
    {D::IDC_FIRST_CODE + 7, HCTL_DTMFEDIT, nullptr, 48, 134, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 7, HCTL_COMBO, nullptr, 86, 134, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 7, HCTL_COMBO, nullptr, 158, 134, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 8, HCTL_STATIC, "Page  &9", 8, 152, 36, 8, 0},
    {D::IDC_FIRST_CODE + 8, HCTL_DTMFEDIT, nullptr, 48, 150, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 8, HCTL_COMBO, nullptr, 86, 150, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 8, HCTL_COMBO, nullptr, 158, 150, 56, 60, 0},
    {D::IDC_FIRST_LABEL + 9, HCTL_STATIC, "Page  1&0", 8, 168, 36, 8, 0},
    {D::IDC_FIRST_CODE + 9, HCTL_DTMFEDIT, nullptr, 48, 166, 30, 12, 0},
    {D::IDC_FIRST_STATUS + 9, HCTL_COMBO, nullptr, 86, 166, 64, 40, 0},
    {D::IDC_FIRST_ACTION + 9, HCTL_COMBO, nullptr, 158, 166, 56, 60, 0},
    {IDOK, HCTL_BUTTON, "OK", 50, 190, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 122, 190, 50, 14, 0},
};
const HDialogTemplate kTemplate = {D::IDD, "Paging Code", 222, 212, kControls, static_cast<int>(std::size(kControls))};

// {kind, max length, min, max, format, filter, factor, conversion, unit}: 0-9, A-D and the extra digit.
const HEditFormat kCodeFormat = {2, HPagingCodeEntry::CODE_LENGTH, 0.0, 0.0, "%s", 11, 0, 0, ""};

// The status value at which the action has no effect; UpdateAction compares against it.
constexpr int kEncOnly = 0;
// Entry values: 0 the decode action (bits 6-7), 1 whether the code is also decoded (bit 5).
constexpr int kActionValue = 0;
// Values and lists are numbered in opposite order: the status is value 1 but has the first ten
// lists, the action is value 0 but has the last ten.
constexpr int kStatusValue = 1;

}  // namespace

// No report runs are registered, since the report methods below fetch the control texts
// themselves.
HPagingCodeDialog::HPagingCodeDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent) {}

void HPagingCodeDialog::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL HPagingCodeDialog::InitCombo()
{
    // Lists 0-9 are the status lists of the rows, 10-19 their action lists.
    for (int n = 0; n < ROW_COUNT; ++n) {
        GetCombo(IDC_FIRST_STATUS + n)->SetItemTable(m_data.GetItemTable(n), m_data.GetItemList(n));
        // Row 3, for example, takes list 3 for its status and list 13 for its action.
        GetCombo(IDC_FIRST_ACTION + n)
            ->SetItemTable(m_data.GetItemTable(ROW_COUNT + n), m_data.GetItemList(ROW_COUNT + n));
    }
    return TRUE;
}

BOOL HPagingCodeDialog::InitEdit()
{
    // One extra digit serves all ten rows, so it is read once before the loop.
    const QChar chExtra = m_data.GetExtraDigitChar();
    for (int n = 0; n < ROW_COUNT; ++n) {
        HFormatEdit* pEdit = GetEdit(IDC_FIRST_CODE + n);
        pEdit->SetFormat(kCodeFormat);
        // SetExtraChar belongs to HDtmfEdit, while GetEdit returns the more general type. An edit
        // of another kind would just keep the plain format.
        if (HDtmfEdit* pDtmf = dynamic_cast<HDtmfEdit*>(pEdit))
            pDtmf->SetExtraChar(chExtra.unicode());
    }
    return TRUE;
}

void HPagingCodeDialog::SetDataCombo()
{
    for (int n = 0; n < ROW_COUNT; ++n) {
        GetCombo(IDC_FIRST_STATUS + n)->SelectByData(m_data.GetData(n, kStatusValue), 0);
        GetCombo(IDC_FIRST_ACTION + n)->SelectByData(m_data.GetData(n, kActionValue), 0);
        // Must follow the selection of the status, which UpdateAction reads back from the combo.
        UpdateAction(n);
    }
}

void HPagingCodeDialog::SetDataEdit()
{
    // The code is text 0 of its entry, counted apart from the two combo values.
    for (int n = 0; n < ROW_COUNT; ++n)
        GetEdit(IDC_FIRST_CODE + n)->SetText(m_data.GetText(n, 0));
}

void HPagingCodeDialog::SaveDataCombo()
{
    // Both values are handed over for every row, whatever the status, so a disabled action combo
    // is not skipped.
    for (int n = 0; n < ROW_COUNT; ++n) {
        m_data.SetData(n, kStatusValue, GetCombo(IDC_FIRST_STATUS + n)->GetStoredData());
        m_data.SetData(n, kActionValue, GetCombo(IDC_FIRST_ACTION + n)->GetStoredData());
    }
}

void HPagingCodeDialog::SaveDataEdit()
{
    // The edit lets letters through as typed; the image knows only the capitals.
    for (int n = 0; n < ROW_COUNT; ++n)
        m_data.SetText(n, 0, GetEdit(IDC_FIRST_CODE + n)->GetText().toUpper());
}

// Writes only what m_data holds; the combos and edits must have been collected before this, or
// their changes are missing from the image.
void HPagingCodeDialog::StoreData() { m_data.Save(GetMainMemory()); }

void HPagingCodeDialog::OnComboSelChange(int nId)
{
    // The id gives the row: 3325 is row 4. A change in an action combo affects no other control
    // and is ignored.
    if (nId >= IDC_FIRST_STATUS && nId < IDC_FIRST_STATUS + ROW_COUNT)
        UpdateAction(nId - IDC_FIRST_STATUS);
}

void HPagingCodeDialog::UpdateAction(int n)
{
    // Reads the selection on screen rather than m_data, which still has the old status while the
    // user is editing.
    EnableControl(IDC_FIRST_ACTION + n, GetCombo(IDC_FIRST_STATUS + n)->GetSelectedData() != kEncOnly);
}

QString HPagingCodeDialog::GetReportLabelCode(int n)
{
    if (!IsRow(n))
        return QString();
    // leftJustified pads but does not cut, so the longer "Page  10" stays whole.
    return RemoveMnemonic(GetControlText(IDC_FIRST_LABEL + n)).leftJustified(6);
}

QString HPagingCodeDialog::GetReportValueCode(int n)
{
    const QStringList columns = GetReportColumnsCode(n);
    // A row outside 0-9 gives an empty list, so this test also guards the indexing below.
    if (columns.size() != 3)
        return QString();
    // With "12", "ENC Only" and "Normal" the parts are 3, 9 and 6 wide with two gaps of 2, 22
    // characters in all. A longer text is not cut and shifts what follows.
    return columns[0].leftJustified(3) + "  " + columns[1].leftJustified(9) + "  " + columns[2].leftJustified(6);
}

QString HPagingCodeDialog::GetReportLineCode(int n)
{
    // Tested here as well, because FormatPrintLine would otherwise be called with two empty texts.
    if (!IsRow(n))
        return QString();
    return FormatPrintLine(GetReportLabelCode(n), GetReportValueCode(n));
}

QStringList HPagingCodeDialog::GetReportColumnsCode(int n)
{
    if (!IsRow(n))
        return QStringList();
    // The order code, status, action is relied on by GetReportValueCode, which picks the columns
    // by index.
    return {GetControlText(IDC_FIRST_CODE + n), GetControlText(IDC_FIRST_STATUS + n),
            GetControlText(IDC_FIRST_ACTION + n)};
}
