/*
 * Edits the DTMF options in eleven combos whose ids run in step with the field values, so combo k
 * is always value k. Data goes from main memory into m_data, from there to the combos, and back
 * the same way on saving. The four code combos also share m_aExclusive, through which
 * UpdateExclusive keeps a character chosen in one out of the others. The report counts rows in
 * screen order and translates them to combo numbers first.
 */
#include "HDtmfSettingDialog.h"

#include <iterator>

#include "HItemCombo.h"

namespace {

using D = HDtmfSettingDialog;
using S = HDtmfSettingData;

// The loops below need these four fields to stay consecutive in the Field enum.
constexpr int kFirstCode = S::PAGE_SEPARATE;   // the four exclusive combos: 7-10
constexpr int kLastCode = S::PAUSE_CODE;

// Value k fixes both ids: row 10 gets label 3135 and combo 3115. Paging Type and Page Separate
// Code share y 120, which works only while the former is hidden.
#define DTMF_ROW(k, label, y, style)                                                           \
    {D::IDC_FIRST_LABEL + (k), HCTL_STATIC, label, 10, (y) + 2, 84, 8, (style)},               \
    {D::IDC_FIRST_COMBO + (k), HCTL_ENABLECOMBO, nullptr, 98, (y), 70, 80, (style)}

// The pause character first, then the others in value order; the paging type is kept hidden.
const HControlDef kControls[] = {
    DTMF_ROW(10, "&DTMF Pause Code", 8, 0),
    DTMF_ROW(0, "&Pause Time", 24, 0),
    DTMF_ROW(1, "DTMF &Speed", 40, 0),
    DTMF_ROW(2, "DTMF &Monitor", 56, 0),
    DTMF_ROW(3, "&Answer Back", 72, 0),
    DTMF_ROW(4, "&Call Times", 88, 0),
    DTMF_ROW(5, "D&TMF Manual Dialling", 104, 0),
    DTMF_ROW(6, "DTM&F Paging Type", 120, HCS_HIDDEN | HCS_DISABLED),
    DTMF_ROW(7, "Pag&e Separate Code", 120, 0),
    DTMF_ROW(8, "Page &Group Code", 136, 0),
    DTMF_ROW(9, "Page &Reset Code", 152, 0),
    {IDOK, HCTL_BUTTON, "OK", 30, 174, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 98, 174, 50, 14, 0},
};
#undef DTMF_ROW
const HDialogTemplate kTemplate = {D::IDD, "DTMF Setting", 180, 196, kControls, static_cast<int>(std::size(kControls))};

const HControlRun kComboRun = {D::IDC_FIRST_COMBO, D::IDC_FIRST_LABEL, D::COMBO_COUNT};

// Must match the row order of kControls: report row 0 is combo 10, row 1 is combo 0.
const int kScreenOrder[D::COMBO_COUNT] = {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Rows outside the report give -1, which the base answers with an empty text.
int ComboOfRow(int r) { return (r >= 0 && r < D::COMBO_COUNT) ? kScreenOrder[r] : -1; }

}  // namespace

HDtmfSettingDialog::HDtmfSettingDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
}

BOOL HDtmfSettingDialog::OnInitDialog()
{
    // The base goes first, because the state of Pause Time depends on the pause code selected in
    // its combo.
    const BOOL bResult = HDialog::OnInitDialog();
    UpdatePauseTime();
    return bResult;
}

void HDtmfSettingDialog::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL HDtmfSettingDialog::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i) {
        GetCombo(IDC_FIRST_COMBO + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
        // Zero is in no paging list and not yet hidden in the pause list, so the first ShowItem
        // has nothing to bring back.
        m_aExclusive[i] = 0;
    }
    return TRUE;
}

void HDtmfSettingDialog::SetDataCombo()
{
    // All selections are made before any item is hidden, since HideItem spares only a combo's
    // current entry.
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_FIRST_COMBO + i)->SelectByData(m_data.GetData(i), 0);
    for (int a = kFirstCode; a <= kLastCode; ++a)
        UpdateExclusive(a);
}

void HDtmfSettingDialog::SaveDataCombo()
{
    // The hidden paging type is copied too. The off flag has no combo; Save derives it from the
    // pause code.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_FIRST_COMBO + i)->GetStoredData());
}

void HDtmfSettingDialog::StoreData() { m_data.Save(GetMainMemory()); }

void HDtmfSettingDialog::OnComboSelChange(int nId)
{
    if (nId == IDC_PAUSE_CODE)
        UpdatePauseTime();
    // The pause code passes both tests: it rules Pause Time and is one of the exclusive four.
    if (nId >= IDC_PAGE_SEPARATE && nId <= IDC_PAUSE_CODE)
        UpdateExclusive(nId - IDC_FIRST_COMBO);
}

void HDtmfSettingDialog::UpdatePauseTime()
{
    EnableControl(IDC_PAUSE_TIME, GetCombo(IDC_PAUSE_CODE)->GetSelectedData() != S::PAUSE_OFF);
}

void HDtmfSettingDialog::UpdateExclusive(int a)
{
    const int v = GetCombo(IDC_FIRST_COMBO + a)->GetSelectedData();
    for (int i = kFirstCode; i <= kLastCode; ++i) {
        HEnableItemCombo* pCombo = GetEnableCombo(IDC_FIRST_COMBO + i);
        // Show comes before hide, so a value that has not changed ends up hidden again. If combo 7
        // goes from 14 to 11, all four lists regain 14 and the other three lose 11.
        pCombo->ShowItem(m_aExclusive[a]);
        pCombo->HideItem(v);   // never the combo's own current entry
        pCombo->RefreshItems();
    }
    // Stored only after the loop, which still needs the old value to release it.
    m_aExclusive[a] = v;
}

QString HDtmfSettingDialog::GetReportLabelCombo(int r) { return HDialog::GetReportLabelCombo(ComboOfRow(r)); }

QString HDtmfSettingDialog::GetReportValueCombo(int r) { return HDialog::GetReportValueCombo(ComboOfRow(r)); }

QString HDtmfSettingDialog::GetReportLineCombo(int r)
{
    const int k = ComboOfRow(r);
    if (k < 0 || IsReportItemHidden(HREPORT_COMBO, k))
        return QString();
    // The base versions are named because k is already a combo number; the overrides here would
    // map it a second time and turn 0 into 10.
    return FormatPrintLine(HDialog::GetReportLabelCombo(k), HDialog::GetReportValueCombo(k));
}
