/*
 * Edits the ten DTMF code memories, one edit field each, on a private copy of the table.
 * AcquireData loads the table and the options, InitEdit sets up the fields from the options, and
 * the texts then go to the fields and back into the table. Main memory changes only in StoreData.
 * The options decide which fields can be used and are not written back.
 */
#include "HDtmfCodeDialog.h"

#include <iterator>

#include "HFormatEdit.h"

namespace {

// Field n and its label share the offset n from their first ids, and rows are 16 units apart: the
// tenth field, n = 9, is at 8 + 9 * 16 = 152. Its access key is 0, as 1 belongs to the first code.
const HControlDef kControls[] = {
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 0, HCTL_STATIC, "DTMF  &1", 10, 10, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 0, HCTL_DTMFEDIT, nullptr, 54, 8, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 1, HCTL_STATIC, "DTMF  &2", 10, 26, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 1, HCTL_DTMFEDIT, nullptr, 54, 24, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 2, HCTL_STATIC, "DTMF  &3", 10, 42, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 2, HCTL_DTMFEDIT, nullptr, 54, 40, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 3, HCTL_STATIC, "DTMF  &4", 10, 58, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 3, HCTL_DTMFEDIT, nullptr, 54, 56, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 4, HCTL_STATIC, "DTMF  &5", 10, 74, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 4, HCTL_DTMFEDIT, nullptr, 54, 72, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 5, HCTL_STATIC, "DTMF  &6", 10, 90, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 5, HCTL_DTMFEDIT, nullptr, 54, 88, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 6, HCTL_STATIC, "DTMF  &7", 10, 106, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 6, HCTL_DTMFEDIT, nullptr, 54, 104, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 7, HCTL_STATIC, "DTMF  &8", 10, 122, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 7, HCTL_DTMFEDIT, nullptr, 54, 120, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 8, HCTL_STATIC, "DTMF  &9", 10, 138, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 8, HCTL_DTMFEDIT, nullptr, 54, 136, 90, 12, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE_LABEL + 9, HCTL_STATIC, "DTMF  1&0", 10, 154, 40, 8, 0},
    {HDtmfCodeDialog::IDC_FIRST_CODE + 9, HCTL_DTMFEDIT, nullptr, 54, 152, 90, 12, 0},
    {IDOK, HCTL_BUTTON, "OK", 20, 172, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 84, 172, 50, 14, 0},
};
const HDialogTemplate kTemplate = {HDtmfCodeDialog::IDD, "DTMF Code", 156, 194, kControls,
                                   static_cast<int>(std::size(kControls))};

// The methods below reach the fields by the same numbering, so the ids must stay consecutive for
// all ten codes.
const HControlRun kEditRun = {HDtmfCodeDialog::IDC_FIRST_CODE, HDtmfCodeDialog::IDC_FIRST_CODE_LABEL,
                              HDtmfCodeDialog::CODE_COUNT};

// {kind, max length, min, max, format, filter, factor, conversion, unit}: text of DTMF digits.
const HEditFormat kCodeFormat = {2, DTMF_CODE_MAX_DIGITS, 0.0, 0.0, "%s", 10, 0, 0, ""};

// Option value of the keypad microphone: 1 = "Disable".
constexpr int kKeypadMicDisabled = 1;

}  // namespace

HDtmfCodeDialog::HDtmfCodeDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    // Only edit fields hold data here, so the combo run and the last one are null.
    SetReportRuns(&kEditRun, nullptr, nullptr);
}

void HDtmfCodeDialog::AcquireData()
{
    m_table.Load(GetMainMemory());
    // The options must be loaded before InitEdit runs, as it tests the keypad microphone setting.
    m_option.Load(GetMainMemory());
}

BOOL HDtmfCodeDialog::InitEdit()
{
    // Every field gets the format, including those disabled below, since they still show their
    // codes.
    for (int n = 0; n < CODE_COUNT; ++n)
        GetEdit(IDC_FIRST_CODE + n)->SetFormat(kCodeFormat);
    if (m_option.GetData(HOptionData::KEYPAD_MIC) == kKeypadMicDisabled) {
        // Starts at 1, so the first code stays editable when the keypad microphone is disabled;
        // codes 2-10 are greyed with their labels.
        for (int n = 1; n < CODE_COUNT; ++n) {
            EnableControl(IDC_FIRST_CODE + n, FALSE);
            EnableControl(IDC_FIRST_CODE_LABEL + n, FALSE);
        }
    }
    return TRUE;
}

void HDtmfCodeDialog::SetDataEdit()
{
    // The 0 is the text index within the entry; an entry has just that one text.
    for (int n = 0; n < CODE_COUNT; ++n)
        GetEdit(IDC_FIRST_CODE + n)->SetText(m_table.GetText(n, 0));
}

void HDtmfCodeDialog::SaveDataEdit()
{
    // Disabled fields are read back as well, so their codes return to the table with the text they
    // showed.
    for (int n = 0; n < CODE_COUNT; ++n)
        m_table.SetText(n, 0, GetEdit(IDC_FIRST_CODE + n)->GetText());
}

// Save rewrites all ten records, not just edited ones, and works out each digit count from the
// text.
void HDtmfCodeDialog::StoreData() { m_table.Save(GetMainMemory()); }
