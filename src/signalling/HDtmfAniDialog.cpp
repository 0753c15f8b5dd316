/*
 * Edits the ANI type, three DTMF settings and the code on a private copy of the data. AcquireData
 * loads that copy from main memory, the SetData methods show it, the SaveData methods read the
 * controls back and StoreData writes it out. The copy must therefore be loaded before the controls
 * are filled, and read back before it is stored. The type combo decides whether the other controls
 * can be used.
 */
#include "HDtmfAniDialog.h"

#include <iterator>

#include "HFormatEdit.h"
#include "HItemCombo.h"

namespace {

using D = HDtmfAniDialog;

// From the top: Transmit, Speed, Delay, Code; the type below them, further left.
const HControlDef kControls[] = {
    {D::IDC_ANI_TYPE_LABEL + 1, HCTL_STATIC, "ANI &Transmit", 16, 12, 56, 8, 0},
    {D::IDC_ANI_TRANSMIT, HCTL_COMBO, nullptr, 76, 10, 84, 60, 0},
    {D::IDC_ANI_TYPE_LABEL + 3, HCTL_STATIC, "ANI &Speed", 16, 30, 56, 8, 0},
    {D::IDC_ANI_SPEED, HCTL_COMBO, nullptr, 76, 28, 84, 60, 0},
    {D::IDC_ANI_TYPE_LABEL + 2, HCTL_STATIC, "ANI &Delay", 16, 48, 56, 8, 0},
    {D::IDC_ANI_DELAY, HCTL_COMBO, nullptr, 76, 46, 84, 60, 0},
    {D::IDC_ANI_CODE_LABEL, HCTL_STATIC, "ANI &Code", 16, 66, 56, 8, 0},
    {D::IDC_ANI_CODE, HCTL_DTMFEDIT, nullptr, 76, 64, 84, 12, 0},
    {D::IDC_ANI_TYPE_LABEL, HCTL_STATIC, "&ANI Type", 8, 88, 56, 8, 0},
    {D::IDC_ANI_TYPE, HCTL_COMBO, nullptr, 68, 86, 70, 40, 0},
    {IDOK, HCTL_BUTTON, "OK", 30, 110, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 94, 110, 50, 14, 0},
};
const HDialogTemplate kTemplate = {D::IDD, "DTMF ANI Setting", 172, 132, kControls,
                                   static_cast<int>(std::size(kControls))};

// Combo i and label i are found by adding i to the first id, so the ids must follow the value
// order of HDtmfAniData. The order on screen is free: Speed stands above Delay although its id is
// higher.
const HControlRun kComboRun = {D::IDC_ANI_TYPE, D::IDC_ANI_TYPE_LABEL, D::COMBO_COUNT};
const HControlRun kEditRun = {D::IDC_ANI_CODE, D::IDC_ANI_CODE_LABEL, 1};

// {kind, max length, min, max, format, filter, factor, conversion, unit}: text of DTMF digits.
const HEditFormat kCodeFormat = {2, 15, 0.0, 0.0, "%s", 10, 0, 0, ""};

// Equals the item data of "DTMF" in the type list, not a list position.
constexpr int kDtmfType = 0;

}  // namespace

HDtmfAniDialog::HDtmfAniDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(&kEditRun, &kComboRun, nullptr);
}

BOOL HDtmfAniDialog::OnInitDialog()
{
    const BOOL bResult = HDialog::OnInitDialog();
    // Has to follow the base call, because IsDtmfType reads the selection of the type combo.
    EnableControls(IsDtmfType());
    return bResult;
}

void HDtmfAniDialog::EnableControls(bool bEnable)
{
    // Starts at 1 to leave the type combo out; if it were disabled too, the user could not switch
    // back from MDC1200.
    for (int i = 1; i < COMBO_COUNT; ++i) {
        EnableControl(IDC_ANI_TYPE + i, bEnable);
        EnableControl(IDC_ANI_TYPE_LABEL + i, bEnable);
    }
    EnableControl(IDC_ANI_CODE, bEnable);
    EnableControl(IDC_ANI_CODE_LABEL, bEnable);
}

bool HDtmfAniDialog::IsDtmfType() const { return GetCombo(IDC_ANI_TYPE)->GetSelectedData() == kDtmfType; }

void HDtmfAniDialog::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL HDtmfAniDialog::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_ANI_TYPE + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    return TRUE;
}

BOOL HDtmfAniDialog::InitEdit()
{
    GetEdit(IDC_ANI_CODE)->SetFormat(kCodeFormat);
    return TRUE;
}

void HDtmfAniDialog::SetDataCombo()
{
    // Selects by stored value rather than by position, and combo i shows value i.
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_ANI_TYPE + i)->SelectByData(m_data.GetData(i), 0);
}

void HDtmfAniDialog::SetDataEdit() { GetEdit(IDC_ANI_CODE)->SetText(m_data.GetText(0)); }

void HDtmfAniDialog::SaveDataCombo()
{
    // All four combos are read whether enabled or not, so the DTMF settings are kept under
    // MDC1200.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_ANI_TYPE + i)->GetStoredData());
}

void HDtmfAniDialog::SaveDataEdit() { m_data.SetText(0, GetEdit(IDC_ANI_CODE)->GetText()); }

// The dialog sets no code length; Save derives it from the text.
void HDtmfAniDialog::StoreData() { m_data.Save(GetMainMemory()); }

void HDtmfAniDialog::OnComboSelChange(int nId)
{
    if (nId == IDC_ANI_TYPE)
        EnableControls(IsDtmfType());
}
