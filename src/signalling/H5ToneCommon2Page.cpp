/*
 * Shows one record of timing and behaviour settings as combos, edits and check boxes, and writes
 * it back to the radio's memory image. Data goes from AcquireData into the record, through the
 * SetData methods to the controls, back through the SaveData methods, and out with StoreData. The
 * combos, edits and checks cover consecutive stretches of the record, so each loop needs only a
 * first field and a count. One list depends on another setting: the Periodic ANI texts are rebuilt
 * from the lockout period, both at start and when the user changes it. The report overrides
 * complete the port labels and suppress the ports that are not shown.
 */
#include "H5ToneCommon2Page.h"

#include <iterator>

#include "HFormatEdit.h"
#include "HGlobalFunc.h"
#include "HItemCombo.h"

namespace {

using P = H5ToneCommon2Page;
using C = H5ToneCommon2Data;

// Combos fill the left column, with labels at x 8 and lists at 98; the edits use the right column,
// at 186 and 278. Label and control take the same k, so their two identifier runs stay in step.
#define C2_COMBO(k, label, y)                                                                  \
    {P::IDC_COMBO_LABEL_FIRST + (k), HCTL_STATIC, label, 8, (y) + 2, 88, 8, 0},                 \
    {P::IDC_COMBO_FIRST + (k), HCTL_COMBO, nullptr, 98, (y), 84, 120, 0}
#define C2_EDIT(k, label, y)                                                                   \
    {P::IDC_EDIT_LABEL_FIRST + (k), HCTL_STATIC, label, 186, (y) + 2, 90, 8, 0},                \
    {P::IDC_EDIT_FIRST + (k), HCTL_FORMATEDIT, nullptr, 278, (y), 46, 12, 0}

// Used for ports 3 and 4. Their boxes still exist, so SetDataCheck and SaveDataCheck carry the two
// bits through like the others.
constexpr UINT kKeptHidden = HCS_HIDDEN | HCS_DISABLED;

const HControlDef kControls[] = {
    C2_COMBO(0, "&Periodic ANI", 8),
    C2_COMBO(1, "A&NI Lockout Period", 24),
    C2_COMBO(2, "C&lear to Transpond Time", 40),
    C2_COMBO(3, "&Beep Repeat", 56),
    C2_COMBO(4, "Beep Rpt &Interval", 72),
    C2_COMBO(5, "CALL BEEP Level(&W)", 88),
    C2_COMBO(6, "Ac&k Retries", 104),
    C2_COMBO(7, "Min Decode &Digit", 120),
    C2_COMBO(8, "Signalling M&onitor", 136),
    C2_EDIT(0, "&Extended 1st", 8),
    C2_EDIT(1, "2nd Last Gap(&Z)", 23),
    C2_EDIT(2, "Last &Gap", 38),
    C2_EDIT(3, "Lead In Dela&y", 53),
    C2_EDIT(4, "Lead O&ut Delay", 68),
    C2_EDIT(5, "Tran&spond Delay", 83),
    C2_EDIT(6, "&Auto Reset Time", 98),
    C2_EDIT(7, "Ack Decode Ti&me", 113),
    C2_EDIT(8, "Auto T&X Time", 128),
    C2_EDIT(9, "Lead in Tone Gap Time(&V)", 143),
    {P::IDC_CHECK_FIRST + 0, HCTL_CHECK, "&Clear to Transpond", 8, 160, 84, 10, 0},
    {P::IDC_CHECK_FIRST + 1, HCTL_CHECK, "P&TT Call", 96, 160, 60, 10, 0},
    {P::IDC_CHECK_FIRST + 2, HCTL_CHECK, "Auto &Reset Beep", 160, 160, 76, 10, 0},
    {P::IDC_CHECK_FIRST + 3, HCTL_CHECK, "&5T_ACC Backup", 240, 160, 76, 10, 0},
    {IDC_STATIC, HCTL_GROUPBOX, "5T_ACC Default", 7, 174, 317, 24, 0},
    {P::IDC_CHECK_FIRST + 4, HCTL_CHECK, "Port &1", 14, 184, 40, 10, 0},
    {P::IDC_CHECK_FIRST + 5, HCTL_CHECK, "Port &2", 60, 184, 40, 10, 0},
    {P::IDC_CHECK_FIRST + 6, HCTL_CHECK, "Port &3", 106, 184, 40, 10, kKeptHidden},
    {P::IDC_CHECK_FIRST + 7, HCTL_CHECK, "Port &4", 152, 184, 40, 10, kKeptHidden},
};
#undef C2_COMBO
#undef C2_EDIT
const HDialogTemplate kTemplate = {P::IDD, "Common2", 330, 204, kControls, static_cast<int>(std::size(kControls))};

// {kind, length, min, max, format, filter, factor, conversion, unit}: the stored value is
// shown converted; typing the shown quantity stores it back.
const HEditFormat kEditFormats[P::EDIT_COUNT] = {
    {0, 4, 1.0, 250.0, "%d", 1, 10, 3, "msec"},    // extended 1st, 10 ms
    {0, 4, 1.0, 250.0, "%d", 1, 10, 3, "msec"},    // 2nd last gap
    {0, 4, 1.0, 250.0, "%d", 1, 10, 3, "msec"},    // last gap
    {0, 4, 1.0, 255.0, "%d", 1, 10, 3, "msec"},    // lead in delay
    {0, 4, 1.0, 255.0, "%d", 1, 10, 3, "msec"},    // lead out delay
    {0, 4, 0.0, 15.0, "%d", 1, 100, 3, "msec"},    // transpond delay, 100 ms
    {1, 5, 1.0, 255.0, "%3.1f", 1, 2, 4, "sec"},   // auto reset time, 0.5 s
    {0, 2, 0.0, 14.0, "%d", 1, 1, 1, "sec"},       // ack decode time, stored seconds - 1
    {0, 3, 1.0, 255.0, "%d", 1, 1, 0, "sec"},      // auto TX time
    {0, 4, 1.0, 255.0, "%d", 1, 10, 3, "msec"},    // lead in tone gap time
};

const HControlRun kComboRun = {P::IDC_COMBO_FIRST, P::IDC_COMBO_LABEL_FIRST, P::COMBO_COUNT};
// The label run must keep the order of the edits, since InitEdit works out a label's identifier
// from its edit's offset in the run.
const HControlRun kEditRun = {P::IDC_EDIT_FIRST, P::IDC_EDIT_LABEL_FIRST, P::EDIT_COUNT};
const HControlRun kCheckRun = {P::IDC_CHECK_FIRST, P::IDC_CHECK_FIRST, P::CHECK_COUNT};

constexpr int E = HREPORT_EDIT;
constexpr int K = HREPORT_COMBO;
constexpr int X = HREPORT_CHECK;
// Entry r pairs a kind here with an index in kReportIndices: entry 16 is combo 2, Clear to
// Transpond Time, and entry 26 is edit 9, the lead in tone gap. The 8 checks, 9 combos and 10
// edits appear once each, which gives the 27 of REPORT_COUNT.
const int kReportKinds[P::REPORT_COUNT] = {X, X, X, X, X, X, X, X, K, K, E, E, E, E,
                                           E, E, K, E, K, K, K, K, E, E, K, K, E};
const int kReportIndices[P::REPORT_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 0, 1, 2, 3,
                                             4, 5, 2, 6, 3, 4, 5, 6, 7, 8, 7, 8, 9};

// Checks 4 to 7 are ports 1 to 4, so check k is port k - 3.
constexpr int kFirstPortCheck = 4;
constexpr int kFirstUnreportedPort = 6;   // ports 3 and 4

}  // namespace

H5ToneCommon2Page::H5ToneCommon2Page(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kTemplate, pMainMemory, pSheet)
{
    SetReportRuns(&kEditRun, &kComboRun, &kCheckRun);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

// InitCombo takes the lockout period from this record, so the load has to come first.
void H5ToneCommon2Page::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL H5ToneCommon2Page::InitCombo()
{
    // Must precede the loop, which hands the Periodic ANI table to its combo. A lockout at
    // position 2, 10 s, sets the start to 2 x 50 + 50 = 150, so the first interval after OFF is 15
    // s.
    m_data.SetPeriodicAniStart(m_data.GetData(C::ANI_LOCKOUT));
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    return TRUE;
}

BOOL H5ToneCommon2Page::InitEdit()
{
    // The formats hold the unit conversion, so they have to be in place before SetDataEdit passes
    // in stored values.
    for (int i = 0; i < EDIT_COUNT; ++i)
        GetEdit(IDC_EDIT_FIRST + i)->SetFormat(kEditFormats[i]);
    if (!IsExtendedFirmware()) {
        EnableControl(IDC_LEAD_IN_TONE_GAP, FALSE);
        ShowControl(IDC_LEAD_IN_TONE_GAP, FALSE);
        // The label has the same offset as its edit: 4179 - 4170 = 9, which gives label 4129.
        ShowControl(IDC_EDIT_LABEL_FIRST + (IDC_LEAD_IN_TONE_GAP - IDC_EDIT_FIRST), FALSE);
    }
    return TRUE;
}

void H5ToneCommon2Page::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SelectByData(m_data.GetData(i), 0);
}

void H5ToneCommon2Page::SetDataEdit()
{
    // Values go in as stored and the edit's format converts them: an Extended 1st of 20, in 10 ms
    // units, is shown as 200 msec.
    for (int i = 0; i < EDIT_COUNT; ++i)
        GetEdit(IDC_EDIT_FIRST + i)->SetValue(m_data.GetData(C::EXTENDED_1ST + i));
}

void H5ToneCommon2Page::SetDataCheck()
{
    for (int i = 0; i < CHECK_COUNT; ++i)
        SetCheck(IDC_CHECK_FIRST + i, m_data.GetData(C::CLEAR_TO_TRANSPOND + i) != 0 ? TRUE : FALSE);
}

void H5ToneCommon2Page::SaveDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_COMBO_FIRST + i)->GetStoredData());
}

void H5ToneCommon2Page::SaveDataEdit()
{
    // No scaling is done here, because the edit gives back the stored quantity. The hidden lead in
    // tone gap is read too, as it was also filled by SetDataEdit.
    for (int i = 0; i < EDIT_COUNT; ++i)
        m_data.SetData(C::EXTENDED_1ST + i, static_cast<int>(GetEdit(IDC_EDIT_FIRST + i)->GetValue()));
}

void H5ToneCommon2Page::SaveDataCheck()
{
    for (int i = 0; i < CHECK_COUNT; ++i)
        m_data.SetData(C::CLEAR_TO_TRANSPOND + i, IsChecked(IDC_CHECK_FIRST + i) ? 1 : 0);
}

void H5ToneCommon2Page::StoreData() { m_data.Save(GetMainMemory()); }

// Skips the controls, so edits not yet taken over by the SaveData methods are not included.
void H5ToneCommon2Page::WriteDefaultData() { m_data.Save(GetMainMemory()); }

void H5ToneCommon2Page::OnComboSelChange(int nId)
{
    // The lockout is the only combo that another list depends on. Its new position is passed along
    // because m_data keeps the old one until SaveDataCombo runs.
    if (nId == IDC_ANI_LOCKOUT)
        UpdatePeriodicAni(GetCombo(IDC_ANI_LOCKOUT)->GetSelectedData());
}

void H5ToneCommon2Page::UpdatePeriodicAni(int nLockout)
{
    HItemCombo* pCombo = GetCombo(IDC_PERIODIC_ANI);
    // Taken before the list is replaced, so that the same position can be selected again
    // afterwards.
    const int nPosition = pCombo->GetSelectedData();
    m_data.SetPeriodicAniStart(nLockout);
    // The table was changed inside the record, so the combo must be given it again to show new
    // texts. When the lockout goes from position 1 to 3, the start goes from 100 to 200, and
    // position 2 changes from 15 s to 25 s while the stored number stays 2.
    pCombo->SetItemTable(m_data.GetItemTable(C::PERIODIC_ANI), m_data.GetItemList(C::PERIODIC_ANI));
    pCombo->SelectByData(nPosition, 0);
}

BOOL H5ToneCommon2Page::IsReportItemHidden(int, int) { return FALSE; }

QString H5ToneCommon2Page::GetReportLabelCheck(int k)
{
    const QString strCaption = HPropertyPage::GetReportLabelCheck(k);
    // The port captions do not name the accessory default they belong to; on screen the group box
    // does that, so the report needs the prefix.
    if (k >= kFirstPortCheck && k < CHECK_COUNT)
        return QStringLiteral("5T_ACC Default %1").arg(strCaption);
    return strCaption;
}

QString H5ToneCommon2Page::GetReportValueCheck(int k)
{
    // The upper limit is the first hidden port, not CHECK_COUNT: checks 6 and 7 give an empty
    // value just as an index out of range does.
    if (k < 0 || k >= kFirstUnreportedPort)
        return QString();
    return HPropertyPage::GetReportValueCheck(k);
}

QString H5ToneCommon2Page::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    // Completes the suppression of ports 3 and 4: their empty value makes the whole line empty,
    // label included.
    if (strValue.isEmpty())
        return QString();
    return HPropertyPage::FormatReportLine(nKind, k, strLabel, strValue);
}
