/*
 * Edits the power-on password: an enable switch and the six keys of its sequence. AcquireData
 * loads the password record, which is edited and saved, and the option record, which only tells
 * whether the keypad microphone is in use. InitCombo fits the key lists to that answer, and
 * ApplyEnableRule greys the keys while the switch is off. Reports show the state of the switch but
 * mask the keys.
 */
#include "HPassPowerOnPage.h"

#include <iterator>

#include "HItemCombo.h"
#include "HPropertySheet.h"

namespace {

using PW = HPowerOnPasswordData;

const HControlDef kControls[] = {
    {5691, HCTL_STATIC, "&Power ON Password", 0, 0, 0, 0, 0},
    {5701, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {5692, HCTL_STATIC, "Password &1", 0, 0, 0, 0, 0},
    {5702, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {5693, HCTL_STATIC, "Password &2", 0, 0, 0, 0, 0},
    {5703, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {5694, HCTL_STATIC, "Password &3", 0, 0, 0, 0, 0},
    {5704, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {5695, HCTL_STATIC, "Password &4", 0, 0, 0, 0, 0},
    {5705, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {5696, HCTL_STATIC, "Password &5", 0, 0, 0, 0, 0},
    {5706, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {5697, HCTL_STATIC, "Password &6", 0, 0, 0, 0, 0},
    {5707, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HPassPowerOnPage::IDD, "Power On Password", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// Switch and keys form one run, so combo 0 is the switch and combo k shows key k with label 5691 +
// k.
const HControlRun kComboRun = {HPassPowerOnPage::IDC_ENABLE, HPassPowerOnPage::IDC_LABEL_FIRST,
                               HPassPowerOnPage::COMBO_COUNT};
const int kReportKinds[HPassPowerOnPage::REPORT_COUNT] = {
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
};
const int kReportIndices[HPassPowerOnPage::REPORT_COUNT] = {0, 1, 2, 3, 4, 5, 6};

constexpr int kMicDisabled = 1;  // option value of "Mobile Keypad MIC": Disable
constexpr int kLastDigitKey = 9;

}  // namespace

HPassPowerOnPage::HPassPowerOnPage(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kTemplate, pMainMemory, pSheet)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

// The rule reads the switch's selection, so the base class must set up the form first.
BOOL HPassPowerOnPage::OnInitDialog()
{
    HPropertyPage::OnInitDialog();
    ApplyEnableRule();
    return TRUE;
}

void HPassPowerOnPage::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_option.Load(GetMainMemory());
}

// The lists must be in place before digits are hidden in them. The switch is left out of the
// hiding because its list holds states, not keys.
BOOL HPassPowerOnPage::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_ENABLE + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    if (m_option.GetData(HOptionData::KEYPAD_MIC) == kMicDisabled) {
        // Without the keypad microphone there are no digit keys to press.
        for (int i = PW::KEY_FIRST; i <= PW::KEY_LAST; ++i) {
            HEnableItemCombo* pCombo = GetEnableCombo(IDC_ENABLE + i);
            // Key codes 0 to 9 are the digits. The list is refreshed once, after all ten have been
            // hidden.
            for (int nKey = 0; nKey <= kLastDigitKey; ++nKey)
                pCombo->HideItem(nKey);
            pCombo->RefreshItems();
        }
    }
    return TRUE;
}

void HPassPowerOnPage::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_ENABLE + i)->SelectByData(m_data.GetData(i), 0);
}

void HPassPowerOnPage::SaveDataCombo()
{
    // The keys are taken also while they are greyed: a password switched off keeps its keys.
    // A key code outside the list is stored as the key shown for it; a digit withheld with the
    // keypad microphone off shows nothing and is kept.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_ENABLE + i)->GetStoredData());
}

// The option record is not written back, as nothing on this page changes it.
void HPassPowerOnPage::StoreData() { m_data.Save(GetMainMemory()); }

void HPassPowerOnPage::OnComboSelChange(int nId)
{
    if (nId == IDC_ENABLE)
        ApplyEnableRule();
}

// Any value other than 0 counts as on. The index serves as record field and control offset at
// once: field 1 is combo 5702 with label 5692.
void HPassPowerOnPage::ApplyEnableRule()
{
    const BOOL bEnable = GetCombo(IDC_ENABLE)->GetSelectedData() != 0 ? TRUE : FALSE;
    for (int i = PW::KEY_FIRST; i <= PW::KEY_LAST; ++i) {
        EnableControl(IDC_ENABLE + i, bEnable);
        EnableControl(IDC_LABEL_FIRST + i, bEnable);
    }
}

void HPassPowerOnPage::OnShowInitialHelp()
{
    // The page can be built without a sheet, and a sheet may have no status bar, so both are
    // checked before the prompt is set.
    if (GetSheet() && GetSheet()->HasStatusBar())
        GetSheet()->SetMessageString(IDC_ENABLE);
}

// Masks the keys whether the password is on or off, and without looking at the stored value, so
// the report does not reveal a key's content. An index outside the seven fields gives an empty
// text.
QString HPassPowerOnPage::GetReportValueCombo(int k)
{
    if (k >= PW::KEY_FIRST && k <= PW::KEY_LAST)
        return QStringLiteral("----------");
    if (k == PW::ENABLED)
        return HPropertyPage::GetReportValueCombo(k);
    return QString();
}
