/*
 * Edits the option settings of a radio's memory image, while the fitted option unit is shown
 * greyed. AcquireData loads three records: the option record is edited and saved, and the hardware
 * and marketing records are read to decide what can be used. Values pass between option record and
 * combos by index, with the unit code translated on the way in and out. The rule for the
 * option-board key depends on the unit shown and is applied again whenever that may have changed.
 */
#include "HOptionDialog.h"

#include <iterator>

#include "HItemCombo.h"

namespace {

using OPT = HOptionData;

// Contrast and dimmer are named here with their labels because InitCombo greys them together.
enum {
    IDC_LCD_CONTRAST = 2051,
    IDC_DIMMER = 2055,
    IDC_LCD_CONTRAST_LABEL = 2071,
    IDC_DIMMER_LABEL = 2075,
};

// The recorder settings stay in the form, hidden, so their values still go through OK. The
// option unit is fitted at the factory and cannot be changed here: it keeps even a code its
// list lacks.
const HControlDef kControls[] = {
    {2071, HCTL_STATIC, "LCD C&ontrast", 0, 0, 0, 0, 0},
    {2051, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2072, HCTL_STATIC, "L&ighting", 0, 0, 0, 0, 0},
    {2052, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2073, HCTL_STATIC, "&Beep", 0, 0, 0, 0, 0},
    {2053, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2074, HCTL_STATIC, "&SQL Level Offset", 0, 0, 0, 0, 0},
    {2054, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2075, HCTL_STATIC, "Di&mmer Level ", 0, 0, 0, 0, 0},
    {2055, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2076, HCTL_STATIC, "Option &Unit", 0, 0, 0, 0, 0},
    {2056, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_KEEPUNLISTED},
    {2077, HCTL_STATIC, "Mobile &Keypad MIC", 0, 0, 0, 0, 0},
    {2057, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2078, HCTL_STATIC, "Rec Mo&de", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2058, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2079, HCTL_STATIC, "&Play Mode", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2059, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2080, HCTL_STATIC, "Power On &REC ON", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2060, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2081, HCTL_STATIC, "Option Board Ke&y", 0, 0, 0, 0, 0},
    {2061, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HOptionDialog::IDD, "Marketing Parameters", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// Option value shown by combo i; combo i's list is the record's item table i.
const int kValueOf[HOptionDialog::COMBO_COUNT] = {0, 1, 2, 3, 4, OPT::OPTION_UNIT, 6, 7, 8, 9, 10};
constexpr int kUnitCombo = 5;

// The record keeps the two newest units as extended codes; the list shows them as 254 and 255.
constexpr int kUnitShown254 = 254;
constexpr int kUnitShown255 = 255;
// Translates a record code to its list number; other codes pass through. It must stay the reverse
// of UnitStored, because the greyed unit combo is still read and saved with the rest.
int UnitShown(int nCode)
{
    if (nCode == OPT::UNIT_265)
        return kUnitShown254;
    if (nCode == OPT::UNIT_777)
        return kUnitShown255;
    return nCode;
}
// UNIT_265 is shown as 254 and comes back from here as UNIT_265. Without this step the list number
// itself would land in the record.
int UnitStored(int nShown)
{
    if (nShown == kUnitShown254)
        return OPT::UNIT_265;
    if (nShown == kUnitShown255)
        return OPT::UNIT_777;
    return nShown;
}

// Versions are whole numbers, a hundred times the printed one: 106 is firmware 1.06.
constexpr int kBoardKeyFirmware = 106;
// These are list numbers and not record codes, since the rule compares them with the unit combo.
// UNIT_265 is therefore matched as 254.
const int kBoardKeyUnits[] = {10, 11, kUnitShown254};  // RQ-352, RQT-418, NPH-274

const HControlRun kComboRun = {HOptionDialog::IDC_COMBO_FIRST, HOptionDialog::IDC_COMBO_LABEL_FIRST,
                               HOptionDialog::COMBO_COUNT};
const int kReportKinds[HOptionDialog::COMBO_COUNT] = {HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
                                                      HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
                                                      HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO};
const int kReportIndices[HOptionDialog::COMBO_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

HOptionDialog::HOptionDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, COMBO_COUNT);
}

// The item tables are built after the loads because the unit list depends on the firmware that
// loading makes current.
void HOptionDialog::AcquireData()
{
    m_option.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
    m_marketing.Load(GetMainMemory());
    // Loading made this image's firmware the current one: the unit list follows it.
    m_option.InitItemTable();
}

BOOL HOptionDialog::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SetItemTable(m_option.GetItemTable(i), m_option.GetItemList(i));
    // The unit is fitted at the factory.
    EnableControl(IDC_OPTION_UNIT, FALSE);
    // The unit is combo 5, so its label is 2071 + 5 = 2076.
    EnableControl(IDC_COMBO_LABEL_FIRST + kUnitCombo, FALSE);
    // The greyed combos are still filled and saved, so their values are not lost on such a radio.
    if (m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) == 0) {
        // An LED display has neither contrast nor dimmer.
        for (const int nId : {IDC_LCD_CONTRAST, IDC_LCD_CONTRAST_LABEL, IDC_DIMMER, IDC_DIMMER_LABEL})
            EnableControl(nId, FALSE);
    }
    // The combos have their lists but not yet the record's values at this point; SetDataCombo
    // applies the rule again once they do.
    OnSelChangeOptionUnit();
    return TRUE;
}

// Fills the combos from the record through kValueOf, translating the unit alone.
void HOptionDialog::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i) {
        const int nValue = m_option.GetData(kValueOf[i]);
        GetCombo(IDC_COMBO_FIRST + i)->SelectByData(i == kUnitCombo ? UnitShown(nValue) : nValue, 0);
    }
    // Must follow the loop, because the rule reads the unit just selected.
    OnSelChangeOptionUnit();
}

// Reads all eleven combos, greyed and hidden ones included, so settings the user cannot reach make
// the round trip too.
void HOptionDialog::SaveDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i) {
        const int nValue = GetCombo(IDC_COMBO_FIRST + i)->GetStoredData();
        m_option.SetData(kValueOf[i], i == kUnitCombo ? UnitStored(nValue) : nValue);
    }
}

// The hardware and marketing records are not written back; this dialog only consults them.
void HOptionDialog::StoreData() { m_option.Save(GetMainMemory()); }

void HOptionDialog::OnComboSelChange(int nId)
{
    if (nId == IDC_OPTION_UNIT)
        OnSelChangeOptionUnit();
}

// Both conditions must hold. Firmware 105 greys the key whatever the unit is; firmware 106 enables
// it with unit 11 and greys it with unit 12. The key's value is not cleared when it is greyed.
void HOptionDialog::OnSelChangeOptionUnit()
{
    BOOL bEnable = FALSE;
    if (m_marketing.GetData(HMarketingData::FIRMWARE_VERSION) >= kBoardKeyFirmware) {
        const int nShown = GetCombo(IDC_OPTION_UNIT)->GetCurrentValue();
        for (const int nUnit : kBoardKeyUnits)
            bEnable = bEnable || nShown == nUnit;
    }
    EnableControl(IDC_OPTION_BOARD_KEY, bEnable);
    // The label is found by offset: 2071 + (2061 - 2051) = 2081.
    EnableControl(IDC_COMBO_LABEL_FIRST + (IDC_OPTION_BOARD_KEY - IDC_COMBO_FIRST), bEnable);
}
