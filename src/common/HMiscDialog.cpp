/*
 * Lets the user edit the miscellaneous settings of a radio's memory image. AcquireData loads them
 * into m_data and builds the choice lists, which must exist before InitCombo hands them to the
 * combos. The SetData methods carry values from m_data to the controls, the SaveData methods carry
 * them back, and StoreData writes the record to the image. Firmware version and programming
 * password decide which controls can be used. The power-on channel has a check of its own, which
 * also refreshes the group shown beside it.
 */
#include "HMiscDialog.h"

#include <iterator>

#include "HFormatEdit.h"
#include "HGlobals.h"
#include "HItemCombo.h"
#include "HProgPasswordData.h"

namespace {

using MISC = HMiscData;

// Noise cancel and the two hook calls stay in the form, hidden, and keep their values.
const HControlDef kControls[] = {
    {2530, HCTL_STATIC, "&Power On Condition", 0, 0, 0, 0, 0},
    {2501, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2553, HCTL_STATIC, "Power On &Channel", 0, 0, 0, 0, 0},
    {2523, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {2524, HCTL_FORMATEDIT, nullptr, 0, 0, 0, 0, HCS_DISABLED},
    {2531, HCTL_STATIC, "&Bell", 0, 0, 0, 0, 0},
    {2502, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2532, HCTL_STATIC, "&Noise Cancel MIC", 0, 0, 0, 0, HCS_HIDDEN},
    {2503, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN},
    {2533, HCTL_STATIC, "CTCSS Tai&l Elim", 0, 0, 0, 0, 0},
    {2504, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2534, HCTL_STATIC, "&Radio to Radio Clone", 0, 0, 0, 0, 0},
    {2505, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2535, HCTL_STATIC, "Power &On Key Lock", 0, 0, 0, 0, 0},
    {2506, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2536, HCTL_STATIC, "&ARTS Mode", 0, 0, 0, 0, 0},
    {2507, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2537, HCTL_STATIC, "ART&S Beep", 0, 0, 0, 0, 0},
    {2508, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2538, HCTL_STATIC, "ARTS TX T&ime", 0, 0, 0, 0, 0},
    {2509, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2539, HCTL_STATIC, "Horn Alert Tim&e", 0, 0, 0, 0, 0},
    {2510, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2546, HCTL_STATIC, "&Horn Alert One Time", 0, 0, 0, 0, 0},
    {2517, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2540, HCTL_STATIC, "E&xternal PTT", 0, 0, 0, 0, 0},
    {2511, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2541, HCTL_STATIC, "Off Hoo&k Scan", 0, 0, 0, 0, 0},
    {2512, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2542, HCTL_STATIC, "O&ff Hook Signalling", 0, 0, 0, 0, 0},
    {2513, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2543, HCTL_STATIC, "Off Hook Call &4", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2514, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2544, HCTL_STATIC, "On Hook Call &5", 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2515, HCTL_COMBO, nullptr, 0, 0, 0, 0, HCS_HIDDEN | HCS_DISABLED},
    {2545, HCTL_STATIC, "I&gnition Sense", 0, 0, 0, 0, 0},
    {2516, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2547, HCTL_STATIC, "S&QL Release", 0, 0, 0, 0, 0},
    {2518, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {2550, HCTL_STATIC, "&Default Split", 0, 0, 0, 0, 0},
    {2520, HCTL_FORMATEDIT, nullptr, 0, 0, 0, 0, 0},
    {2551, HCTL_STATIC, "&User LED ON Time", 0, 0, 0, 0, 0},
    {2521, HCTL_FORMATEDIT, nullptr, 0, 0, 0, 0, 0},
    {2552, HCTL_STATIC, "User LED OFF &Time", 0, 0, 0, 0, 0},
    {2522, HCTL_FORMATEDIT, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HMiscDialog::IDD, "Miscellaneous", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// {kind, length, min, max, format, filter, factor, conversion, unit}
const HEditFormat kEditFormats[HMiscDialog::EDIT_COUNT] = {
    {1, 5, -99900000.0, 99900000.0, "%-5.1f", 5, 1000000, 4, "MHz"},  // default split, Hz
    {0, 4, 1.0, 255.0, "%d", 1, 10, 3, "msec"},                        // user LED on, 10 ms
    {0, 4, 1.0, 255.0, "%d", 1, 10, 3, "msec"},                        // user LED off, 10 ms
    {0, 3, 0.0, 255.0, "%d", 1, 1, 1, ""},                             // power-on channel
    {0, 0, 0.0, 255.0, "Group %d", 0, 1, 1, ""},                       // its group
};
// The edits follow the eighteen combos in the record's numbering, so edit 3, the power-on channel,
// is value 21 and edit 4, its group, is value 22. A new edit or combo in between shifts this
// mapping.
constexpr int kFirstEditValue = MISC::DEFAULT_SPLIT;  // edit k shows value 18 + k

// These positions count from zero within their run: combo 9 is control 2510, and combo 16 is
// control 2517 with label 2546.
constexpr int kHornCombo = 9;
constexpr int kHornOnceCombo = 16;
constexpr int kSqlReleaseCombo = 17;
constexpr int kChannelEdit = 3;
constexpr int kGroupEdit = 4;
constexpr int kHornOnceFirmware = 143;
constexpr int kSqlReleaseFirmware = 164;
constexpr int kLongHornPromptFirmware = 213;
constexpr UINT kLongHornPrompt = 61462;
constexpr int kConditionChannel = 4;
// A stored low byte of 0 is looked up in the horn list as 255, so 0 and 255 choose the same entry.
constexpr int kHornLowNone = 255;

// Combos that only the form keeps hidden; the reports give them no row.
constexpr int kUnreportedCombos[] = {2, 13, 14};

// A run pairs the k-th control with the k-th label: edit 3 is control 2523 and label 2553.
const HControlRun kEditRun = {HMiscDialog::IDC_EDIT_FIRST, HMiscDialog::IDC_EDIT_LABEL_FIRST, HMiscDialog::EDIT_COUNT};
const HControlRun kComboRun = {HMiscDialog::IDC_COMBO_FIRST, HMiscDialog::IDC_COMBO_LABEL_FIRST,
                               HMiscDialog::COMBO_COUNT};

constexpr int E = HREPORT_EDIT;
constexpr int C = HREPORT_COMBO;
// Kinds and indices are read together, row by row: row 2 is edit 3 and row 4 is combo 5. The 23
// rows are the 5 edits and 18 combos, so a new control needs an entry in both tables and a higher
// REPORT_COUNT.
const int kReportKinds[HMiscDialog::REPORT_COUNT] = {E, C, E, E, C, C, C, E, E, C, C, C,
                                                     C, C, C, C, C, C, C, C, C, C, C};
const int kReportIndices[HMiscDialog::REPORT_COUNT] = {0, 0, 3, 4, 5, 1, 3, 1, 2, 2, 4, 6,
                                                       7, 8, 9, 16, 10, 15, 11, 12, 17, 13, 14};

}  // namespace

HMiscDialog::HMiscDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(&kEditRun, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

// The enable rule reads the selection of the condition combo, so it runs after the base class has
// set up the form.
BOOL HMiscDialog::OnInitDialog()
{
    HDialog::OnInitDialog();
    EnablePowerOnChannel();
    return TRUE;
}

void HMiscDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    // Loading made this image's firmware and groups the current ones: the lists follow them.
    m_data.InitItemTable();
    // The stored channel is the first fallback, so a refused entry has a number to return to
    // before any other was accepted.
    m_nAcceptedChannel = m_data.GetData(MISC::POWER_ON_CHANNEL);
}

BOOL HMiscDialog::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    // Older firmware leaves this setting visible but greyed, while SQL Release below is hidden as
    // well.
    const BOOL bHornOnce = g_nFirmwareVersion >= kHornOnceFirmware ? TRUE : FALSE;
    EnableControl(IDC_COMBO_FIRST + kHornOnceCombo, bHornOnce);
    EnableControl(IDC_COMBO_LABEL_FIRST + kHornOnceCombo, bHornOnce);
    const BOOL bSqlRelease = g_nFirmwareVersion >= kSqlReleaseFirmware ? TRUE : FALSE;
    for (const int nId : {IDC_COMBO_FIRST + kSqlReleaseCombo, IDC_COMBO_LABEL_FIRST + kSqlReleaseCombo}) {
        ShowControl(nId, bSqlRelease);
        EnableControl(nId, bSqlRelease);
    }
    // With the programming password on, a clone would hand the radio's data to anybody.
    HProgPasswordData password;
    password.Load(GetMainMemory());
    // This greys the control and leaves the value alone: SaveDataCombo still reads the clone combo
    // with the others.
    if (password.GetData(HProgPasswordData::ENABLED) == 1) {
        EnableControl(IDC_CLONE, FALSE);
        // The label is found by the combo's offset in its run: 2505 - 2501 is 4, which gives label
        // 2534.
        EnableControl(IDC_COMBO_LABEL_FIRST + (IDC_CLONE - IDC_COMBO_FIRST), FALSE);
    }
    return TRUE;
}

BOOL HMiscDialog::InitEdit()
{
    for (int k = 0; k < EDIT_COUNT; ++k)
        GetEdit(IDC_EDIT_FIRST + k)->SetFormat(kEditFormats[k]);
    GetEdit(IDC_POWER_ON_CHANNEL)->SetCommitOnDoubleClick(TRUE);
    return TRUE;
}

// Combo i shows value i of the record, except that the horn alert time joins two values into one
// list number.
void HMiscDialog::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i) {
        int nValue = m_data.GetData(i);
        if (i == kHornCombo) {
            const int nLow = m_data.GetData(MISC::HORN_ALERT_LOW);
            // With a high part of 2 and a low byte of 0 the list number is 2 * 256 + 255 = 767;
            // with a low byte of 10 it is 522.
            nValue = nValue * 256 + (nLow != 0 ? nLow : kHornLowNone);
        }
        GetCombo(IDC_COMBO_FIRST + i)->SelectByData(nValue, 0);
    }
}

void HMiscDialog::SetDataEdit()
{
    // The loop stops before the group, which goes through ShowGroup because its text can depend on
    // the model.
    for (int k = 0; k < kGroupEdit; ++k)
        GetEdit(IDC_EDIT_FIRST + k)->SetValue(m_data.GetData(kFirstEditValue + k));
    ShowGroup(m_data.GetData(MISC::POWER_ON_GROUP));
}

// The number goes in first and the text over it. On an AUS CB model group 0 then reads "AUS CB"
// and group 3 reads "Group 3"; other models keep the text of the edit format.
void HMiscDialog::ShowGroup(int nGroup)
{
    HFormatEdit* pGroup = GetEdit(IDC_POWER_ON_GROUP);
    pGroup->SetValue(nGroup);
    if (m_data.GetChannels().IsAusCbModel(0, 0))
        pGroup->setText(nGroup == 0 ? QStringLiteral("AUS CB") : QStringLiteral("Group %1").arg(nGroup));
}

void HMiscDialog::SaveDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i) {
        const int nValue = GetCombo(IDC_COMBO_FIRST + i)->GetStoredData();
        if (i == kHornCombo) {
            // Undoes the joining in SetDataCombo: 767 splits into 2 and 255. The mask keeps the
            // high part within 0-7, so a longer list of times must not need more than three bits
            // there.
            m_data.SetData(MISC::HORN_ALERT_HIGH, (nValue >> 8) & 7);
            m_data.SetData(MISC::HORN_ALERT_LOW, nValue & 0xFF);
        } else {
            m_data.SetData(i, nValue);
        }
    }
}

// The group is saved from its field although nobody can type there, so ShowGroup must have put the
// right number in it. The cast drops fractions, and the widest range, 99900000 Hz either way, fits
// a 32-bit int.
void HMiscDialog::SaveDataEdit()
{
    for (int k = 0; k < EDIT_COUNT; ++k)
        m_data.SetData(kFirstEditValue + k, static_cast<int>(GetEdit(IDC_EDIT_FIRST + k)->GetValue()));
}

void HMiscDialog::StoreData() { m_data.Save(GetMainMemory()); }

void HMiscDialog::OnComboSelChange(int nId)
{
    if (nId == IDC_POWER_ON_CONDITION)
        EnablePowerOnChannel();
}

// Greys the channel and its label without clearing them, so the number survives a change of
// condition and is still saved. The group field is disabled by the form itself and needs no rule.
void HMiscDialog::EnablePowerOnChannel()
{
    const BOOL bChannel = GetCombo(IDC_POWER_ON_CONDITION)->GetCurrentValue() == kConditionChannel ? TRUE : FALSE;
    EnableControl(IDC_POWER_ON_CHANNEL, bChannel);
    EnableControl(IDC_EDIT_LABEL_FIRST + kChannelEdit, bChannel);
}

// A committed channel is checked at once, so the group beside it is refreshed before the dialog is
// closed.
void HMiscDialog::OnEditCommit(int nId)
{
    if (nId == IDC_POWER_ON_CHANNEL)
        UpdateGroupNum();
}

// Neither outcome sets the record here; SaveDataEdit later collects channel and group from the two
// fields. If 12 was accepted last and 40 is refused, the field returns to 12 and the group stays
// as shown.
void HMiscDialog::UpdateGroupNum()
{
    HFormatEdit* pChannel = GetEdit(IDC_POWER_ON_CHANNEL);
    const int nChannel = static_cast<int>(pChannel->GetValue());
    int nGroup = m_data.GetData(MISC::POWER_ON_GROUP);
    if (!m_data.CheckPowerOnChannel(nChannel, nGroup)) {
        pChannel->SetValue(m_nAcceptedChannel);
        return;
    }
    ShowGroup(nGroup);
    // Updated only after the check has passed, otherwise a refused number would become the next
    // fallback.
    m_nAcceptedChannel = nChannel;
}

void HMiscDialog::OnSetFocusControl(UINT nId)
{
    // Only the number passed on for the prompt changes; the horn alert control itself keeps its
    // id.
    if (nId == IDC_HORN_ALERT_TIME && g_nFirmwareVersion >= kLongHornPromptFirmware)
        nId = kLongHornPrompt;
    HDialog::OnSetFocusControl(nId);
}

// ---------------------------------------------------------------------------------------
// Report

BOOL HMiscDialog::IsReportItemHidden(int nKind, int k)
{
    // SQL Release keeps its row on firmware that hides the control.
    (void)nKind;
    (void)k;
    // No row is hidden by this test. Rows are left out by giving them an empty value, which
    // FormatReportLine turns into an empty line.
    return FALSE;
}

QString HMiscDialog::GetReportValueCombo(int k)
{
    for (const int nHidden : kUnreportedCombos) {
        if (k == nHidden)
            return QString();
    }
    return HDialog::GetReportValueCombo(k);
}

// The channel row is built from the texts on the form, so it reads like "12 (Group 3)" and also
// carries the "AUS CB" wording. The group's own row is empty, or it would be printed twice.
QString HMiscDialog::GetReportValueEdit(int k)
{
    if (k == kGroupEdit)
        return QString();
    if (k == kChannelEdit)
        return QStringLiteral("%1 (%2)").arg(GetControlText(IDC_POWER_ON_CHANNEL), GetControlText(IDC_POWER_ON_GROUP));
    return HDialog::GetReportValueEdit(k);
}

QString HMiscDialog::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    // The test comes before the base class formats the line, so a label without a value is not
    // printed.
    return strValue.isEmpty() ? QString() : HDialog::FormatReportLine(nKind, k, strLabel, strValue);
}
