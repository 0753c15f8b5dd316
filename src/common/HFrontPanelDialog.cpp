/*
 * Runs the Front Panel form, where the user picks what two panel LEDs show. Three records are read
 * from the image: the panel settings, which are edited and written back, and the hardware and
 * option records, which only decide what the form offers, locks and reports. Values go from the
 * record to the combos and back by a shared index, so combo i stands for value i throughout.
 * Settings that are hidden take the same path as the visible ones.
 */
#include "HFrontPanelDialog.h"

#include <algorithm>
#include <iterator>

#include "HItemCombo.h"

namespace {

using FP = HFrontPanelData;

// Hidden combos must stay in this list: the loops over COMBO_COUNT fetch a combo for each of the
// six values, shown or not.
const HControlDef kControls[] = {
    {2210, HCTL_STATIC, "Set &Mode", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2200, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2211, HCTL_STATIC, "&Rotary Switch Mode", 0, 0, 0, 0, HCS_HIDDEN},
    {2201, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN},
    {2212, HCTL_STATIC, "&Key Lock", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2202, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2213, HCTL_STATIC, "Key &Holding Time", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2203, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2214, HCTL_STATIC, "Panel LED &A", 0, 0, 0, 0, 0},
    {2204, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2215, HCTL_STATIC, "Panel LED &B", 0, 0, 0, 0, 0},
    {2205, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HFrontPanelDialog::IDD, "Front Panel", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// In the panel LED list an item's position equals its stored value, so 6 is "Encryption" and 14 is
// "REC/PLAY" either way. Inserting an item earlier in that list would shift these.
constexpr int kEncryption = 6;
constexpr int kRecPlay = 14;
constexpr int kKeyHoldItem = FP::KEY_HOLD_TIME;
// Units whose own encryption drives the LED; and units that need an LED display for it.
const int kEncryptionUnits[] = {1, 3, HOptionData::UNIT_777};
const int kEncryptionLedUnits[] = {6, 8, 13, 14, HOptionData::UNIT_265};

template <std::size_t N>
bool Contains(const int (&a)[N], int v)
{
    return std::find(std::begin(a), std::end(a), v) != std::end(a);
}

const HControlRun kComboRun = {HFrontPanelDialog::IDC_COMBO_FIRST, HFrontPanelDialog::IDC_COMBO_LABEL_FIRST,
                               HFrontPanelDialog::COMBO_COUNT};
const int kReportKinds[HFrontPanelDialog::COMBO_COUNT] = {HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
                                                          HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO};
const int kReportIndices[HFrontPanelDialog::COMBO_COUNT] = {0, 1, 2, 3, 4, 5};

}  // namespace

HFrontPanelDialog::HFrontPanelDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, COMBO_COUNT);
}

// All three records must be loaded before InitCombo, which reads the unit, display and product
// type.
void HFrontPanelDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
    m_option.Load(GetMainMemory());
}

// Worked out afresh from the hardware record on each call, so that the form and the report follow
// the same rule.
BOOL HFrontPanelDialog::IsPanelLedLocked() const
{
    const int nProduct = m_hardware.GetData(HHardwareData::PRODUCT_TYPE);
    const int nDisplay = m_hardware.GetData(HHardwareData::DISPLAY_MOBILE);
    const bool bMobile = nProduct == HHardwareData::PRODUCT_MOBILE || nProduct == HHardwareData::PRODUCT_MOBILE_DTMF;
    return (nProduct == HHardwareData::PRODUCT_HANDHELD || (bMobile && nDisplay == 1)) ? TRUE : FALSE;
}

BOOL HFrontPanelDialog::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));

    const int nUnit = m_option.GetData(HOptionData::OPTION_UNIT);
    const int nDisplay = m_hardware.GetData(HHardwareData::DISPLAY_MOBILE);
    // Unit 1 offers the encryption item whatever the display type. Unit 6 offers it only with
    // display type 0, and unit 2, which is in neither list, has it hidden.
    const bool bEncryption = Contains(kEncryptionUnits, nUnit) || (Contains(kEncryptionLedUnits, nUnit) && nDisplay == 0);
    for (const int nId : {IDC_PANEL_LED_A, IDC_PANEL_LED_B}) {
        HEnableItemCombo* pCombo = GetEnableCombo(nId);
        if (!bEncryption)
            pCombo->HideItem(kEncryption);
        if (nUnit == 0)
            pCombo->HideItem(kRecPlay);
        // The refresh comes after both possible HideItem calls, so one rebuild covers them.
        pCombo->RefreshItems();
    }

    const int nProduct = m_hardware.GetData(HHardwareData::PRODUCT_TYPE);
    if (nProduct == HHardwareData::PRODUCT_MOBILE || nProduct == HHardwareData::PRODUCT_MOBILE_DTMF) {
        EnableControl(IDC_SET_MODE, FALSE);
        EnableControl(IDC_COMBO_LABEL_FIRST + static_cast<int>(FP::SET_MODE), FALSE);
    }
    if (IsPanelLedLocked()) {
        // Locking disables the combos but leaves their values in place, and SaveDataCombo still
        // reads them.
        for (const int k : {FP::PANEL_LED_A, FP::PANEL_LED_B}) {
            EnableControl(IDC_COMBO_FIRST + k, FALSE);
            EnableControl(IDC_COMBO_LABEL_FIRST + k, FALSE);
        }
    }
    return TRUE;
}

void HFrontPanelDialog::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SelectByData(m_data.GetData(i), 0);
}

void HFrontPanelDialog::SaveDataCombo()
{
    // A panel-LED function the list does not offer shows "None" and is stored so, also while
    // the combos are locked; the hidden settings' lists cover every value of their bits.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_COMBO_FIRST + i)->GetStoredData());
}

// Writes the values that SaveDataCombo put in the record, so that step has to come first.
void HFrontPanelDialog::StoreData() { m_data.Save(GetMainMemory()); }

QString HFrontPanelDialog::GetReportValueCombo(int k)
{
    if (k == kKeyHoldItem)
        return QString();
    // An empty value is the signal to leave the setting out; FormatReportLine acts on it.
    if ((k == FP::PANEL_LED_A || k == FP::PANEL_LED_B) && IsPanelLedLocked())
        return QString();
    return HDialog::GetReportValueCombo(k);
}

QString HFrontPanelDialog::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    // Drops the whole line for an empty value, so that no label is printed without its setting.
    return strValue.isEmpty() ? QString() : HDialog::FormatReportLine(nKind, k, strLabel, strValue);
}
