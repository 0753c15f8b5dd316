/*
 * Lets the user pick the signalling type in a single combo box and moves the pick between the main
 * memory image and the window through one record. Data goes from the image to the record to the
 * combo, and back the same way. StoreData writes whatever the record holds, so SaveDataCombo has
 * to run before it.
 */
#include "HSignallingTypeDialog.h"

#include <iterator>

#include "HItemCombo.h"

namespace {

const HControlDef kControls[] = {
    {HSignallingTypeDialog::IDC_SIGNALLING_TYPE_LABEL, HCTL_STATIC, "Signalling", 10, 12, 44, 8, 0},
    {HSignallingTypeDialog::IDC_SIGNALLING_TYPE, HCTL_COMBO, nullptr, 58, 10, 60, 40, 0},
    {IDOK, HCTL_BUTTON, "OK", 12, 34, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 68, 34, 50, 14, 0},
};
const HDialogTemplate kTemplate = {HSignallingTypeDialog::IDD, "Signalling Type", 130, 56, kControls,
                                   static_cast<int>(std::size(kControls))};

const HControlRun kComboRun = {HSignallingTypeDialog::IDC_SIGNALLING_TYPE,
                               HSignallingTypeDialog::IDC_SIGNALLING_TYPE_LABEL, 1};

constexpr int kType = HSignallingTypeData::SIGNALLING_TYPE;

}  // namespace

HSignallingTypeDialog::HSignallingTypeDialog(BYTE* pMainMemory, QWidget* pParent)
    : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
}

// Reloads the record first, so the answer is the image's present value; a pick not yet stored is
// overwritten in the record.
int HSignallingTypeDialog::LoadSignallingType()
{
    m_data.Load(GetMainMemory());
    return m_data.GetData(kType);
}

void HSignallingTypeDialog::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL HSignallingTypeDialog::InitCombo()
{
    GetCombo(IDC_SIGNALLING_TYPE)->SetItemTable(m_data.GetItemTable(kType), m_data.GetItemList(kType));
    return TRUE;
}

void HSignallingTypeDialog::SetDataCombo() { GetCombo(IDC_SIGNALLING_TYPE)->SelectByData(m_data.GetData(kType), 0); }

void HSignallingTypeDialog::SaveDataCombo() { m_data.SetData(kType, GetCombo(IDC_SIGNALLING_TYPE)->GetStoredData()); }

// Kept apart from m_data, so a later LoadSignallingType does not change what GetSignallingType
// returns.
void HSignallingTypeDialog::SaveDataOther() { m_nSelectedType = GetCombo(IDC_SIGNALLING_TYPE)->GetStoredData(); }

void HSignallingTypeDialog::StoreData() { m_data.Save(GetMainMemory()); }
