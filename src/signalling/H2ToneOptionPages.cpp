/*
 * Shows the two option records as dialog pages. AcquireData fills the record from the image, the
 * Init methods give the controls their lists and formats, the SetData methods show the values, the
 * SaveData methods read them back and StoreData writes the record to the image. Controls are found
 * by arithmetic, first ID plus index, so the IDs in the templates must stay consecutive and in the
 * order of the record's values. The values stay in stored units throughout; scaling to seconds or
 * milliseconds is left to the edit formats.
 */
#include "H2ToneOptionPages.h"

#include <iterator>

#include "HFormatEdit.h"
#include "HItemCombo.h"

namespace {

using DP = H2ToneDecOptPage;
using EP = H2ToneEncOptPage;

const HControlDef kDecOptControls[] = {
    {6071, HCTL_GROUPBOX, "Auto Reset", 7, 7, 209, 56, 0},
    {5921, HCTL_STATIC, "Auto Reset &Beep", 16, 24, 80, 8, 0},
    {6001, HCTL_COMBO, nullptr, 104, 22, 100, 60, 0},
    {5925, HCTL_STATIC, "Auto &Reset Time", 16, 42, 80, 8, 0},
    {6005, HCTL_DTMFEDIT, nullptr, 104, 40, 60, 12, 0},
    {6072, HCTL_GROUPBOX, "Call Beep", 7, 72, 209, 76, 0},
    {5922, HCTL_STATIC, "&Number of Repeat", 16, 89, 80, 8, 0},
    {6002, HCTL_COMBO, nullptr, 104, 87, 100, 120, 0},
    {5923, HCTL_STATIC, "Beep Rpt &Interval", 16, 107, 80, 8, 0},
    {6003, HCTL_COMBO, nullptr, 104, 105, 100, 120, 0},
    {5924, HCTL_STATIC, "&CALL BEEP Level", 16, 125, 80, 8, 0},
    {6004, HCTL_COMBO, nullptr, 104, 123, 100, 120, 0},
};
const HDialogTemplate kDecOptTemplate = {DP::IDD, "Decode Option", 223, 185, kDecOptControls,
                                         static_cast<int>(std::size(kDecOptControls))};
// Control and label are paired by offset: combo 6003 is the third, so it belongs to label 5923 and
// to value 2.
const HControlRun kDecOptComboRun = {DP::IDC_COMBO_FIRST, DP::IDC_LABEL_FIRST, DP::COMBO_COUNT};
const HControlRun kDecOptEditRun = {DP::IDC_RESET_TIME, DP::IDC_RESET_TIME_LABEL, 1};
// Kind and index are read as pairs, giving combo 0, edit 0, then combos 1-3. This puts the auto
// reset time right after the auto reset beep, as on the page, although it is the record's last
// value.
const int kDecOptReportKinds[DP::REPORT_COUNT] = {HREPORT_COMBO, HREPORT_EDIT, HREPORT_COMBO, HREPORT_COMBO,
                                                  HREPORT_COMBO};
const int kDecOptReportIndices[DP::REPORT_COUNT] = {0, 0, 1, 2, 3};

// {kind, max length, min, max, format, filter, factor, conversion, unit}: 0.5 s steps.
const HEditFormat kResetTimeFormat = {1, 5, 1, 255, "%3.1f", 1, 2, 4, "sec"};

// The entries run down the left column and then the right, so Call 3 (6219) stands before Call 2
// (6218). The IDs, not this order, decide which value a control holds.
const HControlDef kEncOptControls[] = {
    {6201, HCTL_STATIC, "1&st Tone Period", 14, 12, 80, 8, 0},
    {6212, HCTL_DTMFEDIT, nullptr, 100, 10, 60, 12, 0},
    {6202, HCTL_STATIC, "2&nd Tone Period", 14, 28, 80, 8, 0},
    {6213, HCTL_DTMFEDIT, nullptr, 100, 26, 60, 12, 0},
    {6203, HCTL_STATIC, "&Group Tone Period", 14, 44, 80, 8, 0},
    {6214, HCTL_DTMFEDIT, nullptr, 100, 42, 60, 12, 0},
    {6204, HCTL_STATIC, "Lead In &Delay", 14, 60, 80, 8, 0},
    {6215, HCTL_DTMFEDIT, nullptr, 100, 58, 60, 12, 0},
    {6205, HCTL_STATIC, "Lead &Out Delay", 14, 76, 80, 8, 0},
    {6216, HCTL_DTMFEDIT, nullptr, 100, 74, 60, 12, 0},
    {6206, HCTL_STATIC, "Call &1", 14, 98, 30, 8, 0},
    {6217, HCTL_COMBO, nullptr, 48, 96, 66, 120, 0},
    {6208, HCTL_STATIC, "Call &3", 14, 114, 30, 8, 0},
    {6219, HCTL_COMBO, nullptr, 48, 112, 66, 120, 0},
    {6211, HCTL_STATIC, "&PTT Call", 14, 130, 30, 8, 0},
    {6222, HCTL_COMBO, nullptr, 48, 128, 66, 60, 0},
    {6207, HCTL_STATIC, "Call &2", 126, 98, 30, 8, 0},
    {6218, HCTL_COMBO, nullptr, 160, 96, 66, 120, 0},
    {6209, HCTL_STATIC, "Call &4", 126, 114, 30, 8, 0},
    {6220, HCTL_COMBO, nullptr, 160, 112, 66, 120, 0},
    {6210, HCTL_STATIC, "Call &5", 126, 130, 30, 8, 0},
    {6221, HCTL_COMBO, nullptr, 160, 128, 66, 120, 0},
};
const HDialogTemplate kEncOptTemplate = {EP::IDD, "Encode Option", 239, 153, kEncOptControls,
                                         static_cast<int>(std::size(kEncOptControls))};
// The sixth combo, 6222, is the PTT call, value 5, although it stands in the left column between
// the call keys.
const HControlRun kEncOptComboRun = {EP::IDC_COMBO_FIRST, EP::IDC_COMBO_LABEL_FIRST, EP::COMBO_COUNT};
const HControlRun kEncOptEditRun = {EP::IDC_EDIT_FIRST, EP::IDC_EDIT_LABEL_FIRST, EP::EDIT_COUNT};

// Tone periods in 50 ms steps shown in seconds; delays in 10 ms steps shown in ms.
const HEditFormat kPeriodFormat = {1, 5, 1, 255, "%2.2f", 1, 20, 4, "sec"};
// Here the factor multiplies, while in the period format it divides: a stored delay of 10 shows as
// 100 msec, a stored period of 20 as 1.00 sec.
const HEditFormat kDelayFormat = {0, 4, 1, 255, "%d", 1, 10, 3, "msec"};

}  // namespace

H2ToneDecOptPage::H2ToneDecOptPage(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kDecOptTemplate, pMainMemory, pSheet)
{
    SetReportRuns(&kDecOptEditRun, &kDecOptComboRun, nullptr);
    SetReportTable(kDecOptReportKinds, kDecOptReportIndices, REPORT_COUNT);
}

void H2ToneDecOptPage::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL H2ToneDecOptPage::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    return TRUE;
}

BOOL H2ToneDecOptPage::InitEdit()
{
    // Two steps make a second, so the default of 6 shows as 3.0 sec.
    GetEdit(IDC_RESET_TIME)->SetFormat(kResetTimeFormat);
    return TRUE;
}

void H2ToneDecOptPage::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SelectByData(m_data.GetData(i), 0);
}

void H2ToneDecOptPage::SetDataEdit() { GetEdit(IDC_RESET_TIME)->SetValue(m_data.GetData(H2ToneDecOptData::AUTO_RESET_TIME)); }

void H2ToneDecOptPage::SaveDataCombo()
{
    // The item's stored value goes back, not its list position: "Not Used" for the beep level has
    // to give 255, not 0.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_COMBO_FIRST + i)->GetStoredData());
}

void H2ToneDecOptPage::SaveDataEdit()
{
    // The edit has to return stored steps, 6 for 3.0 sec, because the number goes into the record
    // unconverted.
    m_data.SetData(H2ToneDecOptData::AUTO_RESET_TIME, static_cast<int>(GetEdit(IDC_RESET_TIME)->GetValue()));
}

void H2ToneDecOptPage::StoreData() { m_data.Save(GetMainMemory()); }

// Writes defaults only on a page that has not run AcquireData, as the record then still holds what
// its constructor set. After a load this would write the loaded values back.
void H2ToneDecOptPage::WriteDefaultData() { m_data.Save(GetMainMemory()); }

QString H2ToneDecOptPage::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    return strValue.isEmpty() ? QString() : HPropertyPage::FormatReportLine(nKind, k, strLabel, strValue);
}

H2ToneEncOptPage::H2ToneEncOptPage(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kEncOptTemplate, pMainMemory, pSheet)
{
    SetReportRuns(&kEncOptEditRun, &kEncOptComboRun, nullptr);
}

void H2ToneEncOptPage::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL H2ToneEncOptPage::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    return TRUE;
}

BOOL H2ToneEncOptPage::InitEdit()
{
    // Edits 0-2 are the tone periods and 3-4 the lead in and lead out delays, in the order of the
    // record's values.
    for (int i = 0; i < EDIT_COUNT; ++i)
        GetEdit(IDC_EDIT_FIRST + i)->SetFormat(i < 3 ? kPeriodFormat : kDelayFormat);
    return TRUE;
}

void H2ToneEncOptPage::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SelectByData(m_data.GetData(i), 0);
}

void H2ToneEncOptPage::SetDataEdit()
{
    // The edits start at value 6, so edit 6215 (i = 3) shows value 9, the lead in delay.
    // SaveDataEdit uses the same offset.
    for (int i = 0; i < EDIT_COUNT; ++i)
        GetEdit(IDC_EDIT_FIRST + i)->SetValue(m_data.GetData(H2ToneEncOptData::FIRST_PERIOD + i));
}

void H2ToneEncOptPage::SaveDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_COMBO_FIRST + i)->GetStoredData());
}

void H2ToneEncOptPage::SaveDataEdit()
{
    for (int i = 0; i < EDIT_COUNT; ++i)
        m_data.SetData(H2ToneEncOptData::FIRST_PERIOD + i, static_cast<int>(GetEdit(IDC_EDIT_FIRST + i)->GetValue()));
}

void H2ToneEncOptPage::StoreData() { m_data.Save(GetMainMemory()); }

// As on the decode option page, this needs a freshly built page whose record still holds its
// defaults.
void H2ToneEncOptPage::WriteDefaultData() { m_data.Save(GetMainMemory()); }
