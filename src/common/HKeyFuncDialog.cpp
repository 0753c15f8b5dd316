/*
 * Edits the functions of 24 key presses, one combo per press, and keeps the choices consistent
 * while the user changes them. Loaded option and hardware values first decide which functions are
 * offered; the stored codes are then selected, and the shown values go back to the image. The
 * front keys and the microphone form two independent groups of 12, and inside a group a function
 * belongs to one press, apart from those a held key repeats. m_aAccounted remembers the function
 * each press was last accounted for, so a change can release the old function before withholding
 * the new one.
 */
#include "HKeyFuncDialog.h"

#include <QApplication>
#include <algorithm>
#include <iterator>

#include "HGlobals.h"
#include "HItemCombo.h"
#include "HLogPrint.h"

namespace {

// Combos 2220-2243 and labels 2245-2268 follow the same press order 0-23, because the code reaches
// both as first ID plus press. Press 12, for example, is combo 2232 with label 2257.
const HControlDef kControls[] = {
    {2245, HCTL_STATIC, "[P1] Key Short   (&1)", 0, 0, 0, 0, 0},
    {2220, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2246, HCTL_STATIC, "[P2] Key Short   (&2)", 0, 0, 0, 0, 0},
    {2221, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2247, HCTL_STATIC, "[P3] Key Short   (&3)", 0, 0, 0, 0, 0},
    {2222, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2248, HCTL_STATIC, "[P4] Key Short   (&4)", 0, 0, 0, 0, 0},
    {2223, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2249, HCTL_STATIC, "[Up] Key Short   (&5)", 0, 0, 0, 0, 0},
    {2224, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2250, HCTL_STATIC, "[Down] Key Short (&6)", 0, 0, 0, 0, 0},
    {2225, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2251, HCTL_STATIC, "[P1] Key Long    (&7)", 0, 0, 0, 0, 0},
    {2226, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2252, HCTL_STATIC, "[P2] Key Long    (&8)", 0, 0, 0, 0, 0},
    {2227, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2253, HCTL_STATIC, "[P3] Key Long    (&9)", 0, 0, 0, 0, 0},
    {2228, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2254, HCTL_STATIC, "[P4] Key Long    (&A)", 0, 0, 0, 0, 0},
    {2229, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2255, HCTL_STATIC, "[Up] Key Long    (&B)", 0, 0, 0, 0, 0},
    {2230, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2256, HCTL_STATIC, "[Down] Key Long  (&C)", 0, 0, 0, 0, 0},
    {2231, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    // The microphone's presses stand in a column of their own beside the front panel's.
    {2257, HCTL_STATIC, "Mic [A] Short    (&D)", 0, 0, 0, 0, HCS_NEWCOLUMN},
    {2232, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2258, HCTL_STATIC, "Mic [B] Short    (&E)", 0, 0, 0, 0, 0},
    {2233, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2259, HCTL_STATIC, "Mic [C] Short    (&F)", 0, 0, 0, 0, 0},
    {2234, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2260, HCTL_STATIC, "Mic [D] Short    (&G)", 0, 0, 0, 0, 0},
    {2235, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2261, HCTL_STATIC, "Mic [*] Short    (&H)", 0, 0, 0, 0, 0},
    {2236, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2262, HCTL_STATIC, "Mic [#] Short    (&I)", 0, 0, 0, 0, 0},
    {2237, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2263, HCTL_STATIC, "Mic [A] Long     (&J)", 0, 0, 0, 0, 0},
    {2238, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2264, HCTL_STATIC, "Mic [B] Long     (&K)", 0, 0, 0, 0, 0},
    {2239, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2265, HCTL_STATIC, "Mic [C] Long     (&L)", 0, 0, 0, 0, 0},
    {2240, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2266, HCTL_STATIC, "Mic [D] Long     (&M)", 0, 0, 0, 0, 0},
    {2241, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2267, HCTL_STATIC, "Mic [*] Long     (&N)", 0, 0, 0, 0, 0},
    {2242, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {2268, HCTL_STATIC, "Mic [#] Long     (&O)", 0, 0, 0, 0, 0},
    {2243, HCTL_ENABLECOMBO, nullptr, 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HKeyFuncDialog::IDD, "Key Function", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// Presses 0-11 are the front keys, 12-23 the microphone; within each, six short presses
// and then the six long presses of the same keys.
constexpr int kGroupSize = 12;
// Also the distance from a short press to the long press of the same key: press 2 pairs with 8,
// press 14 with 20.
constexpr int kShortCount = 6;
// Press 13 gives 13 % 12 = 1, a short press; press 19 gives 7, a long one.
bool IsShort(int i) { return i % kGroupSize < kShortCount; }
int GroupStart(int i) { return i < kGroupSize ? 0 : kGroupSize; }

// These codes are compared with the values the combos hold and the record stores, so they are not
// list positions and cannot be renumbered.
enum : int {
    NONE = 0, MON = 1, DIMMER = 2, SCAN = 3, ENCRYPTION = 8, GROUP_UP = 10, GROUP_DOWN = 11,
    CHANNEL_UP = 12, CHANNEL_DOWN = 13, EMERGENCY = 25, OPTION_SW = 27, SELECTABLE_TONE = 30,
    EXT_ACC1 = 36, REC_PLAY = 42, DTMF_CODE_SET = 51, SQL_OFF = 53, SCAN_SET = 54,
    GROUP_SCAN_SET = 55, CC_UP = 57, CC_DOWN = 58, DUTY = 59, DIRECT_CH_ENTRY = 60,
};

// Functions the held key repeats: the long press is forced to the same function.
bool IsForced(int f) { return f == EMERGENCY || f == OPTION_SW || f == EXT_ACC1; }
// Short presses never keep these: InitCombo hides them there, and UpdateKeyItems gives them back
// to long presses only.
bool IsLongOnly(int f) { return f == CC_UP || f == CC_DOWN; }

// The long-press companion of a short-press function; NONE when it has none.
int PartnerFunction(int f)
{
    // The lookup works from short to long only. GROUP_UP and GROUP_DOWN share one companion, so
    // choosing GROUP_UP on press 0 and then GROUP_DOWN on press 1 moves GROUP_SCAN_SET from press
    // 6 to press 7 and leaves press 6 at NONE.
    switch (f) {
    case MON: return SQL_OFF;
    case SCAN: return SCAN_SET;
    case GROUP_UP:
    case GROUP_DOWN: return GROUP_SCAN_SET;
    case CHANNEL_UP: return CC_UP;
    case CHANNEL_DOWN: return CC_DOWN;
    case EMERGENCY:
    case OPTION_SW:
    case EXT_ACC1: return f;
    case SELECTABLE_TONE: return DUTY;
    default: return NONE;
    }
}

constexpr int kDirectChEntryFirmware = 144;
// Option units with their own encryption (777 is the extended code of OV-19).
const int kEncryptionUnits[] = {1, 3, 6, HOptionData::UNIT_777};
constexpr int kRecPlayUnit = 5;
// Functions of the LCD mobile only.
const int kLcdFunctions[] = {10, 11, 14, 21, 22, 23, 45, 46, 47, 48, 55, 56};

const HControlRun kComboRun = {HKeyFuncDialog::IDC_COMBO_FIRST, HKeyFuncDialog::IDC_COMBO_LABEL_FIRST,
                               HKeyFuncDialog::COMBO_COUNT};
const int kReportKinds[HKeyFuncDialog::COMBO_COUNT] = {
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
};
// One entry per press. If COMBO_COUNT grew without new entries here, the missing ones would
// silently be 0 and point at press 0.
const int kReportIndices[HKeyFuncDialog::COMBO_COUNT] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

}  // namespace

HKeyFuncDialog::HKeyFuncDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, COMBO_COUNT);
}

HEnableItemCombo* HKeyFuncDialog::Combo(int i) const { return GetEnableCombo(IDC_COMBO_FIRST + i); }
// What the combo shows, which can differ from the code in m_data when that code is not offered.
int HKeyFuncDialog::Shown(int i) const { return Combo(i)->GetCurrentValue(); }

BOOL HKeyFuncDialog::OnInitDialog()
{
    // Override cursors stack, so each set needs its own restore; a return added between the two
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BOOL bResult = HDialog::OnInitDialog();
    QApplication::restoreOverrideCursor();
    return bResult;
}

void HKeyFuncDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_option.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
    // Loading made this image's firmware and region the current ones: the list follows them.
    m_data.InitItemTable();
}

// Leaves the combos unrefreshed; InitCombo refreshes each one once after all its hiding is done.
void HKeyFuncDialog::HideOnAll(int nFunction)
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        Combo(i)->HideItem(nFunction);
}

BOOL HKeyFuncDialog::InitCombo()
{
    HLOG_FUNC_IN("HKeyFuncDialog::InitCombo");
    for (int i = 0; i < COMBO_COUNT; ++i)
        Combo(i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    // Nothing is selected yet, so no press has a function to give back.
    m_aAccounted.fill(NONE);

    const int u = m_option.GetData(HOptionData::OPTION_UNIT);
    const int d = m_hardware.GetData(HHardwareData::DISPLAY_MOBILE);
    const int m = m_option.GetData(HOptionData::KEYPAD_MIC);
    if (g_nFirmwareVersion < kDirectChEntryFirmware)
        HideOnAll(DIRECT_CH_ENTRY);
    if (u != kRecPlayUnit)
        HideOnAll(REC_PLAY);
    if (std::find(std::begin(kEncryptionUnits), std::end(kEncryptionUnits), u) == std::end(kEncryptionUnits))
        HideOnAll(ENCRYPTION);
    if (d != 1) {
        for (const int f : kLcdFunctions)
            HideOnAll(f);
    }
    // With the LCD (d = 1) and m = 0 both DIMMER and DTMF_CODE_SET are offered; with only one of
    // the two conditions met, DIMMER alone; with neither, none of them.
    if (d != 1 && m != 0)
        HideOnAll(DIMMER);
    if (d != 1 || m != 0)
        HideOnAll(DTMF_CODE_SET);
    for (int i = 0; i < COMBO_COUNT; ++i) {
        // Long presses lose the repeated functions because those arrive only through the short
        // press of the same key, which shows them there again when needed.
        if (IsShort(i)) {
            Combo(i)->HideItem(CC_UP);
            Combo(i)->HideItem(CC_DOWN);
        } else {
            for (const int f : {EMERGENCY, OPTION_SW, EXT_ACC1})
                Combo(i)->HideItem(f);
        }
    }
    if (m == 1) {
        // Without the keypad microphone its keys cannot be set.
        for (int i = kGroupSize; i < COMBO_COUNT; ++i) {
            // Disabled presses are still filled and saved by the loops over all 24, so their
            // stored functions are not dropped for being disabled.
            EnableControl(IDC_COMBO_FIRST + i, FALSE);
            EnableControl(IDC_COMBO_LABEL_FIRST + i, FALSE);
        }
    }
    for (int i = 0; i < COMBO_COUNT; ++i)
        Combo(i)->RefreshItems();
    HLOG_FUNC_OUT("HKeyFuncDialog::InitCombo");
    return TRUE;
}

void HKeyFuncDialog::SetDataCombo()
{
    // Ascending order puts the short presses of a group before its long ones, and the first holder
    // of a duplicated function keeps it. Companions are not filled in here: a stored SCAN whose
    // long press is NONE stays that way until the user changes the short press.
    for (int i = 0; i < COMBO_COUNT; ++i) {
        const int v = m_data.GetData(i);
        // A repeated function was hidden from the long presses by InitCombo, and again when its
        // short press was loaded, so it must be offered once more before it can be selected. The
        // combo is locked just as after a choice by the user.
        if (!IsShort(i) && IsForced(v)) {
            Combo(i)->ShowItem(v);
            Combo(i)->RefreshItems();
            EnableControl(IDC_COMBO_FIRST + i, FALSE);
        }
        Combo(i)->SelectByData(v, NONE);
        if (Shown(i) != NONE)
            UpdateKeyItems(i);
    }
}

void HKeyFuncDialog::SaveDataCombo()
{
    // A function the rules withhold, or the list lacks, shows "None", and the radio gets none.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, Combo(i)->GetStoredData());
}

void HKeyFuncDialog::StoreData() { m_data.Save(GetMainMemory()); }

// Brings the group's lists in line with what press i now shows. It must run after every change of
// a selection, since m_aAccounted still has to hold the previous function when it starts.
void HKeyFuncDialog::UpdateKeyItems(int i)
{
    const int b = Shown(i);
    const int p = m_aAccounted[static_cast<std::size_t>(i)];
    const int nFirst = GroupStart(i);
    if (IsShort(i) && IsForced(p)) {
        // The held key no longer repeats the old function.
        const int nPartner = i + kShortCount;
        HEnableItemCombo* pPartner = Combo(nPartner);
        pPartner->SelectByData(NONE, NONE);
        // The function is withheld here by hand, because the loop below returns a repeated
        // function to short presses only. This reads the partner's entry, so it has to come before
        // the entry is reset.
        pPartner->HideItem(m_aAccounted[static_cast<std::size_t>(nPartner)]);
        pPartner->RefreshItems();
        EnableControl(IDC_COMBO_FIRST + nPartner, TRUE);
        m_aAccounted[static_cast<std::size_t>(nPartner)] = NONE;
    }
    for (int j = nFirst; j < nFirst + kGroupSize; ++j) {
        // When press 0 goes from EMERGENCY to MON, code 25 returns to presses 0-5 only, while code
        // 1 is withheld from all of 0-11. An ordinary old function returns to the whole group.
        const bool bOffer = IsForced(p) ? IsShort(j) : (IsLongOnly(p) ? !IsShort(j) : true);
        if (bOffer)
            Combo(j)->ShowItem(p);
        // Hiding comes after showing, so a function chosen again (b equal to p) ends up withheld.
        // NONE stays available to every press.
        if (b != NONE)
            Combo(j)->HideItem(b);
        Combo(j)->RefreshItems();
    }
    m_aAccounted[static_cast<std::size_t>(i)] = b;
}

void HKeyFuncDialog::OnComboSelChange(int nId)
{
    if (nId >= IDC_COMBO_FIRST && nId < IDC_COMBO_FIRST + COMBO_COUNT)
        OnSelChangeKey(nId);
}

// Handles a choice by the user: the group is updated for the press itself first, which also frees
// a locked partner, and only then is the companion placed on the long press.
void HKeyFuncDialog::OnSelChangeKey(int nId)
{
    const int i = nId - IDC_COMBO_FIRST;
    const int b = Shown(i);
    UpdateKeyItems(i);
    // A choice on a long press never changes the short press of its key.
    if (!IsShort(i))
        return;
    const int c = PartnerFunction(b);
    if (c == NONE)
        return;
    const int nPartner = i + kShortCount;
    const int nFirst = GroupStart(i);
    // EMERGENCY chosen on press 0 is also selected on press 6, which is then locked. The update in
    // between returns whatever press 6 held before to the group.
    if (IsForced(b)) {
        Combo(nPartner)->ShowItem(c);
        Combo(nPartner)->RefreshItems();
        Combo(nPartner)->SelectByData(c, NONE);
        UpdateKeyItems(nPartner);
        EnableControl(IDC_COMBO_FIRST + nPartner, FALSE);
        return;
    }
    // The companion moves here from any other press of the group.
    for (int j = nFirst; j < nFirst + kGroupSize; ++j) {
        if (Shown(j) == c) {
            Combo(j)->SelectByData(NONE, NONE);
            // Without this reset, the next change of press j would offer the companion again
            // although the partner now holds it.
            m_aAccounted[static_cast<std::size_t>(j)] = NONE;
        }
    }
    // The companion is offered to short presses too, even CC_UP, but only briefly: the update of
    // the partner below withholds it from the whole group.
    for (int j = nFirst; j < nFirst + kGroupSize; ++j) {
        Combo(j)->ShowItem(c);
        Combo(j)->RefreshItems();
    }
    Combo(nPartner)->SelectByData(c, NONE);
    // The partner's entry still names its former function, which this call releases. If press 6
    // held DUTY and SCAN is chosen on press 0, press 6 takes SCAN_SET and DUTY can be chosen
    // again.
    UpdateKeyItems(nPartner);
}
