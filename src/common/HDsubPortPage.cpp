#include "HDsubPortPage.h"

#include <iterator>

#include "HItemCombo.h"
#include "HPropertySheet.h"

namespace {

using DP = HDsubPortData;

// Ports in rows; the input column, then the output column.
const HControlDef kControls[] = {
    {IDC_STATIC, HCTL_STATIC, "Input", 92, 6, 80, 8, 0},
    {IDC_STATIC, HCTL_STATIC, "Output", 178, 6, 80, 8, 0},
    {5601, HCTL_STATIC, "ACC I/O Port &1", 7, 22, 82, 8, 0},
    {5611, HCTL_ENABLECOMBO, nullptr, 92, 20, 80, 120, 0},
    {5617, HCTL_ENABLECOMBO, nullptr, 178, 20, 80, 120, 0},
    {5602, HCTL_STATIC, "ACC I/O Port &2", 7, 40, 82, 8, 0},
    {5612, HCTL_ENABLECOMBO, nullptr, 92, 38, 80, 120, 0},
    {5618, HCTL_ENABLECOMBO, nullptr, 178, 38, 80, 120, 0},
    {5603, HCTL_STATIC, "ACC I/O Port &3", 7, 58, 82, 8, 0},
    {5613, HCTL_ENABLECOMBO, nullptr, 92, 56, 80, 120, 0},
    {5619, HCTL_ENABLECOMBO, nullptr, 178, 56, 80, 120, 0},
    {5604, HCTL_STATIC, "ACC I/O Port &4", 7, 76, 82, 8, 0},
    {5614, HCTL_ENABLECOMBO, nullptr, 92, 74, 80, 120, 0},
    {5620, HCTL_ENABLECOMBO, nullptr, 178, 74, 80, 120, 0},
    {5605, HCTL_STATIC, "ACC Output Port &5", 7, 94, 82, 8, 0},
    {5615, HCTL_ENABLECOMBO, nullptr, 92, 92, 80, 120, HCS_HIDDEN | HCS_DISABLED},
    {5621, HCTL_ENABLECOMBO, nullptr, 178, 92, 80, 120, 0},
    {5606, HCTL_STATIC, "ACC Input Port &6", 7, 112, 82, 8, 0},
    {5616, HCTL_ENABLECOMBO, nullptr, 92, 110, 80, 120, 0},
    {5622, HCTL_ENABLECOMBO, nullptr, 178, 110, 80, 120, HCS_HIDDEN | HCS_DISABLED},
};
const HDialogTemplate kTemplate = {HDsubPortPage::IDD, "Port", 266, 132, kControls,
                                   static_cast<int>(std::size(kControls))};

// Report item p is input combo p, labelled by its port.
const HControlRun kComboRun = {HDsubPortPage::IDC_INPUT_FIRST, HDsubPortPage::IDC_PORT_LABEL_FIRST,
                               HDsubPortPage::PORT_COUNT};
const int kReportKinds[HDsubPortPage::REPORT_COUNT] = {HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
                                                       HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO};
const int kReportIndices[HDsubPortPage::REPORT_COUNT] = {0, 1, 2, 3, 4, 5};

// Ports 1-4 serve as input or output; port 5 is an output and port 6 an input only.
constexpr int kTwoWayPorts = 4;

int ColumnStart(int k) { return k < DP::FIRST_OUTPUT ? 0 : DP::FIRST_OUTPUT; }

}  // namespace

HDsubPortPage::HDsubPortPage(BYTE* pMainMemory, HPropertySheet* pSheet) : HPropertyPage(kTemplate, pMainMemory, pSheet)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

void HDsubPortPage::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL HDsubPortPage::InitCombo()
{
    for (int k = 0; k < COMBO_COUNT; ++k) {
        GetCombo(IDC_INPUT_FIRST + k)->SetItemTable(m_data.GetItemTable(k), m_data.GetItemList(k));
        m_anPrevious[k] = DP::FUNCTION_NONE;
    }
    return TRUE;
}

void HDsubPortPage::SetDataCombo()
{
    // Each function is withheld from the later combos of its column before they are selected,
    // so a function given to two ports shows on the first of them only.
    for (int k = 0; k < COMBO_COUNT; ++k) {
        GetCombo(IDC_INPUT_FIRST + k)->SelectByData(m_data.GetData(k), DP::FUNCTION_NONE);
        UpdateExclusiveItems(k);
    }
}

void HDsubPortPage::SaveDataCombo()
{
    // The two hidden combos included. A code that is not offered, and a function a port
    // before it in the column already has, show "None" and are stored so.
    for (int k = 0; k < COMBO_COUNT; ++k)
        m_data.SetData(k, GetCombo(IDC_INPUT_FIRST + k)->GetStoredData());
}

void HDsubPortPage::StoreData() { m_data.Save(GetMainMemory()); }

int HDsubPortPage::ShownValue(int k) const { return GetCombo(IDC_INPUT_FIRST + k)->GetCurrentValue(); }

void HDsubPortPage::OfferAgain(int nFirst, int nValue)
{
    for (int j = nFirst; j < nFirst + PORT_COUNT; ++j) {
        HEnableItemCombo* pCombo = GetEnableCombo(IDC_INPUT_FIRST + j);
        pCombo->ShowItem(nValue);
        pCombo->RefreshItems();
    }
}

void HDsubPortPage::UpdateExclusiveItems(int k)
{
    if (k < 0 || k >= COMBO_COUNT)
        return;
    const int v = ShownValue(k);
    const int w = m_anPrevious[k];
    const int nFirst = ColumnStart(k);
    for (int j = nFirst; j < nFirst + PORT_COUNT; ++j) {
        HEnableItemCombo* pCombo = GetEnableCombo(IDC_INPUT_FIRST + j);
        pCombo->ShowItem(w);
        if (v != DP::FUNCTION_NONE)
            pCombo->HideItem(v);
        pCombo->RefreshItems();
    }
    m_anPrevious[k] = v;
}

void HDsubPortPage::OnComboSelChange(int nId)
{
    const int k = nId - IDC_INPUT_FIRST;
    if (k < 0 || k >= COMBO_COUNT)
        return;
    const int nPort = k % PORT_COUNT;
    if (nPort < kTwoWayPorts && ShownValue(k) != DP::FUNCTION_NONE) {
        // The port gives up its function in the other column.
        const int nOther = k < DP::FIRST_OUTPUT ? k + DP::FIRST_OUTPUT : k - DP::FIRST_OUTPUT;
        OfferAgain(ColumnStart(nOther), m_anPrevious[nOther]);
        GetCombo(IDC_INPUT_FIRST + nOther)->SelectByData(DP::FUNCTION_NONE, DP::FUNCTION_NONE);
        m_anPrevious[nOther] = DP::FUNCTION_NONE;
    }
    UpdateExclusiveItems(k);
}

void HDsubPortPage::OnShowInitialHelp()
{
    if (GetSheet() && GetSheet()->HasStatusBar())
        GetSheet()->SetMessageString(IDC_INPUT_FIRST);
}

QString HDsubPortPage::GetReportValueCombo(int p)
{
    if (p < 0 || p >= PORT_COUNT)
        return QString();
    if (ShownValue(p) != DP::FUNCTION_NONE)
        return QStringLiteral("Input/%1").arg(GetControlText(IDC_INPUT_FIRST + p));
    if (ShownValue(DP::FIRST_OUTPUT + p) != DP::FUNCTION_NONE)
        return QStringLiteral("Output/%1").arg(GetControlText(IDC_OUTPUT_FIRST + p));
    return GetControlText(IDC_INPUT_FIRST + p);
}
