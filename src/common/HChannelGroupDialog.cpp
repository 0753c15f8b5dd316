/*
 * Splits the radio's channels over eight groups and edits each group's tag and group scan. Six
 * records are loaded from one image and fill the controls; a committed count goes at once into
 * m_channels, so the next one is limited by what is then left. Saving reads the controls back into
 * m_channels, and StoreData writes that record to the image. With the AUS CB check off, the save
 * step also redirects the emergency, power-on and Direct CH settings and writes those three
 * records itself.
 */
#include "HChannelGroupDialog.h"

#include <algorithm>
#include <iterator>

#include "HFieldCodec.h"
#include "HFormatEdit.h"
#include "HGlobals.h"
#include "HItemCombo.h"
#include "HTypeCapitals.h"

namespace {

// Headings, then one row per group: label, channel count, tag, group scan; the AUS CB status
// beside the first row.
const HControlDef kControls[] = {
    {IDC_STATIC, HCTL_STATIC, "CH", 62, 6, 30, 8, 0},
    {IDC_STATIC, HCTL_STATIC, "TAG", 100, 6, 50, 8, 0},
    {IDC_STATIC, HCTL_STATIC, "Group SCAN", 160, 6, 70, 8, 0},
    {7813, HCTL_STATIC, "Status", 238, 6, 30, 8, 0},
    {5752, HCTL_STATIC, "Grp &1", 7, 20, 48, 8, 0},
    {2601, HCTL_GROUPTAGEDIT, nullptr, 60, 18, 32, 12, 0},
    {2609, HCTL_GROUPTAGEDIT, nullptr, 100, 18, 52, 12, 0},
    {2651, HCTL_ENABLECOMBO, nullptr, 160, 18, 70, 80, 0},
    {7812, HCTL_CHECK, "", 246, 19, 12, 10, 0},
    {5753, HCTL_STATIC, "Grp &2", 7, 36, 48, 8, 0},
    {2602, HCTL_GROUPTAGEDIT, nullptr, 60, 34, 32, 12, 0},
    {2610, HCTL_GROUPTAGEDIT, nullptr, 100, 34, 52, 12, 0},
    {2652, HCTL_ENABLECOMBO, nullptr, 160, 34, 70, 80, 0},
    {5754, HCTL_STATIC, "Grp &3", 7, 52, 48, 8, 0},
    {2603, HCTL_GROUPTAGEDIT, nullptr, 60, 50, 32, 12, 0},
    {2611, HCTL_GROUPTAGEDIT, nullptr, 100, 50, 52, 12, 0},
    {2653, HCTL_ENABLECOMBO, nullptr, 160, 50, 70, 80, 0},
    {5755, HCTL_STATIC, "Grp &4", 7, 68, 48, 8, 0},
    {2604, HCTL_GROUPTAGEDIT, nullptr, 60, 66, 32, 12, 0},
    {2612, HCTL_GROUPTAGEDIT, nullptr, 100, 66, 52, 12, 0},
    {2654, HCTL_ENABLECOMBO, nullptr, 160, 66, 70, 80, 0},
    {5756, HCTL_STATIC, "Grp &5", 7, 84, 48, 8, 0},
    {2605, HCTL_GROUPTAGEDIT, nullptr, 60, 82, 32, 12, 0},
    {2613, HCTL_GROUPTAGEDIT, nullptr, 100, 82, 52, 12, 0},
    {2655, HCTL_ENABLECOMBO, nullptr, 160, 82, 70, 80, 0},
    {5757, HCTL_STATIC, "Grp &6", 7, 100, 48, 8, 0},
    {2606, HCTL_GROUPTAGEDIT, nullptr, 60, 98, 32, 12, 0},
    {2614, HCTL_GROUPTAGEDIT, nullptr, 100, 98, 52, 12, 0},
    {2656, HCTL_ENABLECOMBO, nullptr, 160, 98, 70, 80, 0},
    {5758, HCTL_STATIC, "Grp &7", 7, 116, 48, 8, 0},
    {2607, HCTL_GROUPTAGEDIT, nullptr, 60, 114, 32, 12, 0},
    {2615, HCTL_GROUPTAGEDIT, nullptr, 100, 114, 52, 12, 0},
    {2657, HCTL_ENABLECOMBO, nullptr, 160, 114, 70, 80, 0},
    {5759, HCTL_STATIC, "Grp &8", 7, 132, 48, 8, 0},
    {2608, HCTL_GROUPTAGEDIT, nullptr, 60, 130, 32, 12, 0},
    {2616, HCTL_GROUPTAGEDIT, nullptr, 100, 130, 52, 12, 0},
    {2658, HCTL_ENABLECOMBO, nullptr, 160, 130, 70, 80, 0},
    {IDOK, HCTL_BUTTON, "OK", 150, 152, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 208, 152, 50, 14, 0},
};
// Row g is reached as first id plus g, so the eight ids of each kind must stay consecutive: the
// third group, g = 2, has count 2603, tag 2611, scan 2653 and label 5754.
const HDialogTemplate kTemplate = {HChannelGroupDialog::IDD, "Channel Allocation/Group ", 268, 174, kControls,
                                   static_cast<int>(std::size(kControls))};

// {kind, length, min, max, format, filter, factor, conversion, unit}
const HEditFormat kCountFormat = {0, 3, 0.0, 0.0, "%d", 1, 0, 0, ""};
const HEditFormat kTagFormat = {2, 8, 0.0, 0.0, "%s", 10, 0, 0, ""};

// Scan choices of the group scan lists.
constexpr int kVts = 1;
constexpr int kScanVts = 3;
constexpr int kVote = 7;
// Option units that support VTS: "RB37KS" and "RB37K".
constexpr int kUnitRb37ks = 6;
constexpr int kUnitRb37k = 8;

constexpr int kPowerOnAusCb = 1;
constexpr int kPowerOnBackup = 0;
constexpr int kMovedDirectChEntries = 2;  // Direct CH #1 and #2

}  // namespace

HChannelGroupDialog::HChannelGroupDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
}

BOOL HChannelGroupDialog::IsAusCb() const { return m_channels.IsAusCbModel(0, 0); }

BOOL HChannelGroupDialog::HasDisplay() const
{
    return m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) != 0 ? TRUE : FALSE;
}

// Reads the edit, not m_channels: a count just typed is seen here before UpdateChannelCount has
// limited it.
int HChannelGroupDialog::CountShown(int nGroup) const
{
    return static_cast<int>(GetEdit(IDC_COUNT_FIRST + nGroup)->GetValue());
}

void HChannelGroupDialog::AcquireData()
{
    BYTE* pImage = GetMainMemory();
    m_channels.Load(pImage);
    m_option.Load(pImage);
    m_hardware.Load(pImage);
    m_misc.Load(pImage);
    m_emergency.Load(pImage);
    m_directCh.Load(pImage);
}

BOOL HChannelGroupDialog::InitCombo()
{
    const int nUnit = m_option.GetData(HOptionData::OPTION_UNIT);
    const bool bVts = nUnit == kUnitRb37ks || nUnit == kUnitRb37k;
    // Vote needs both conditions: version 146 still hides it, version 147 shows it when the market
    // type is 8.
    const bool bVote = g_nFirmwareVersion > 146 && g_nMarketType == 8;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        HEnableItemCombo* pCombo = GetEnableCombo(IDC_SCAN_FIRST + g);
        pCombo->SetItemTable(m_channels.GetGroupItemTable(g), m_channels.GetGroupItemList(g));
        if (!bVts) {
            pCombo->HideItem(kVts);
            pCombo->HideItem(kScanVts);
        }
        if (!bVote)
            pCombo->HideItem(kVote);
        pCombo->RefreshItems();
    }
    if (IsAusCb()) {
        // The state comes from the global that SaveDataEdit sets, not from the image.
        // UpdateAusCbCheck may still force it on once the counts are shown.
        SetCheck(IDC_AUS_CB_STATUS, g_bAusCbGroupEnable ? TRUE : FALSE);
    } else {
        EnableControl(IDC_AUS_CB_STATUS, FALSE);
        ShowControl(IDC_AUS_CB_STATUS, FALSE);
        ShowControl(IDC_AUS_CB_STATUS_LABEL, FALSE);
    }
    return TRUE;
}

BOOL HChannelGroupDialog::InitEdit()
{
    for (int g = 0; g < GROUP_COUNT; ++g) {
        GetEdit(IDC_COUNT_FIRST + g)->SetFormat(kCountFormat);
        HFormatEdit* pTag = GetEdit(IDC_TAG_FIRST + g);
        pTag->SetFormat(kTagFormat);
        TypeCapitals(pTag);
    }
    // SetDataEdit disables count edits but does not enable one, so nothing there undoes this lock
    // on the AUS CB count.
    if (IsAusCb())
        EnableControl(IDC_COUNT_FIRST, FALSE);
    return TRUE;
}

BOOL HChannelGroupDialog::InitStatic()
{
    if (IsAusCb()) {
        SetControlText(IDC_ROW_LABEL_FIRST, QStringLiteral("&AUS CB"));
        // Row 0 has its own name, so the numbering moves down by one: the row at g = 1 reads "Grp
        // 1" where the template says "Grp 2".
        for (int g = 1; g < GROUP_COUNT; ++g)
            SetControlText(IDC_ROW_LABEL_FIRST + g, QStringLiteral("Grp &%1").arg(g));
    }
    return TRUE;
}

void HChannelGroupDialog::SetDataCombo()
{
    for (int g = 0; g < GROUP_COUNT; ++g) {
        GetCombo(IDC_SCAN_FIRST + g)->SelectByData(m_channels.GetGroupData(g, GROUP_SCAN_VOTE), 0);
        EnableControl(IDC_SCAN_FIRST + g, m_channels.GetGroupChannelCount(g) != 0 ? TRUE : FALSE);
    }
}

void HChannelGroupDialog::SetDataEdit()
{
    const int nMaxGroup = m_channels.GetMaxGroup();
    for (int g = 0; g < GROUP_COUNT; ++g) {
        HFormatEdit* pCount = GetEdit(IDC_COUNT_FIRST + g);
        HFormatEdit* pTag = GetEdit(IDC_TAG_FIRST + g);
        pTag->SetText(HFieldCodec::TagText(m_channels.GetGroupText(g, GROUP_TAG)));
        if (g < nMaxGroup) {
            const int nCount = m_channels.GetGroupChannelCount(g);
            pCount->SetValue(nCount);
            EnableControl(IDC_TAG_FIRST + g, nCount != 0 ? TRUE : FALSE);
        } else {
            pCount->SetValue(0);
            EnableControl(IDC_COUNT_FIRST + g, FALSE);
            EnableControl(IDC_TAG_FIRST + g, FALSE);
        }
    }
    // This comes after the loop because the loop enables tags by count alone; without a display
    // every tag edit ends up disabled.
    if (!HasDisplay()) {
        for (int g = 0; g < GROUP_COUNT; ++g)
            EnableControl(IDC_TAG_FIRST + g, FALSE);
    }
    // The check depends on the counts in the edits, so they must be filled first.
    UpdateAusCbCheck();
}

void HChannelGroupDialog::OnEditCommit(int nId)
{
    // Only the count edits matter here: id 2604 gives g = 3, while the first tag id, 2609, gives 8
    // and is passed over.
    const int g = nId - IDC_COUNT_FIRST;
    if (g >= 0 && g < GROUP_COUNT)
        UpdateChannelCount(g);
}

void HChannelGroupDialog::UpdateChannelCount(int nGroup)
{
    if (nGroup < 0 || nGroup >= GROUP_COUNT) {
        UpdateAusCbCheck();
        return;
    }
    // The edit of nGroup is part of the test, so bAllZero means the whole radio would be left
    // without channels; a 0 typed as the last remaining count then becomes 1.
    int n = CountShown(nGroup);
    bool bAllZero = true;
    for (int g = 0; g < GROUP_COUNT; ++g)
        bAllZero = bAllZero && CountShown(g) == 0;
    // At least one channel stays allocated.
    if (n == 0 && bAllZero)
        n = 1;
    // The group gives up its own channels first, so that they count as free. With 10 free and 20
    // held by the group, a typed 40 is cut to 30, not to 10.
    m_channels.SetGroupChannelCount(nGroup, 0);
    // std::clamp needs an upper bound not below the lower one, hence the inner max for a negative
    // free count.
    n = std::clamp(n, 0, std::max(0, m_channels.GetFreeChannelCount()));
    m_channels.SetGroupChannelCount(nGroup, n);
    // The edit must show the limited number, since SaveDataEdit takes the counts from the edits.
    GetEdit(IDC_COUNT_FIRST + nGroup)->SetValue(n);
    EnableControl(IDC_SCAN_FIRST + nGroup, n != 0 ? TRUE : FALSE);
    EnableControl(IDC_TAG_FIRST + nGroup, (n != 0 && HasDisplay()) ? TRUE : FALSE);
    UpdateAusCbCheck();
}

void HChannelGroupDialog::UpdateAusCbCheck()
{
    if (!IsAusCb()) {
        EnableControl(IDC_AUS_CB_STATUS, FALSE);
        SetCheck(IDC_AUS_CB_STATUS, TRUE);
        return;
    }
    // Group 0 is left out of the sum: the question is whether another group could take over from
    // it.
    int nOthers = 0;
    for (int g = 1; g < m_channels.GetMaxGroup(); ++g)
        nOthers += CountShown(g);
    if (nOthers == 0) {
        EnableControl(IDC_AUS_CB_STATUS, FALSE);
        SetCheck(IDC_AUS_CB_STATUS, TRUE);
    } else {
        EnableControl(IDC_AUS_CB_STATUS, TRUE);
    }
}

void HChannelGroupDialog::SaveDataCombo()
{
    // A scan mode not offered for the radio (VTS without its unit) shows "None" and is
    // stored so.
    for (int g = 0; g < GROUP_COUNT; ++g)
        m_channels.SetGroupData(g, GROUP_SCAN_VOTE, GetCombo(IDC_SCAN_FIRST + g)->GetStoredData());
}

void HChannelGroupDialog::SaveDataEdit()
{
    for (int g = 0; g < GROUP_COUNT; ++g) {
        // Counts are stored before the check is read, because MoveOutOfAusCbGroup works on the new
        // counts and group bounds.
        m_channels.SetGroupChannelCount(g, CountShown(g));
        // A tag shown as it was keeps its bytes: a damaged one is shown with blanks, and only
        // the user's own edit replaces it.
        const QString strTag = GetEdit(IDC_TAG_FIRST + g)->GetText().toUpper();
        if (strTag != HFieldCodec::TagText(m_channels.GetGroupText(g, GROUP_TAG)))
            m_channels.SetGroupText(g, GROUP_TAG, strTag);
    }
    g_bAusCbGroupEnable = IsAusCb() ? IsChecked(IDC_AUS_CB_STATUS) : TRUE;
    if (!g_bAusCbGroupEnable)
        MoveOutOfAusCbGroup();
}

void HChannelGroupDialog::MoveOutOfAusCbGroup()
{
    // Groups lie one after another, so the size of group 0 is also the index of the first channel
    // behind it. With 40 channels in group 0, none in group 1 and 10 in group 2, nStart is 40 and
    // t becomes 2.
    const int nStart = m_channels.GetGroupChannelCount(0);
    int t = 1;
    for (int g = 1; g < GROUP_COUNT; ++g) {
        if (m_channels.GetGroupChannelCount(g) != 0) {
            t = g;
            break;
        }
    }
    // The groups between 1 and t hold no channels: t starts where group 0 ends.
    const int nCount = m_channels.GetGroupChannelCount(t);
    // r counts within group t: if channels 40 to 42 are unused and 43 is in use, r becomes 3. It
    // stays 0 when the group has no channel in use.
    int r = 0;
    for (int i = 0; i < nCount; ++i) {
        if (m_channels.ChannelIsEnable(nStart + i)) {
            r = i;
            break;
        }
    }
    // The target must be usable, so the first channel of the group is put in use when the search
    // found none. The call toggles, so it must not run on a channel already in use.
    if (!m_channels.ChannelIsEnable(nStart + r))
        m_channels.ToggleChannelData(nStart + r, CH_IN_USE);

    // Group and channel are a pair, since the channel counts within the group; both change, and
    // only if the record pointed into group 0.
    if (m_emergency.GetData(HEmergencyData::GROUP) == 0) {
        m_emergency.SetData(HEmergencyData::GROUP, t);
        m_emergency.SetData(HEmergencyData::CHANNEL, r);
    }
    if (m_misc.GetData(HMiscData::POWER_ON_CONDITION) == kPowerOnAusCb)
        m_misc.SetData(HMiscData::POWER_ON_CONDITION, kPowerOnBackup);
    if (m_misc.GetData(HMiscData::POWER_ON_GROUP) == 0) {
        // The record keeps the channel counted from the start of the list, by the group
        // bounds it was loaded with; it stores it relative to the group again.
        m_misc.SetData(HMiscData::POWER_ON_GROUP, t);
        m_misc.SetData(HMiscData::POWER_ON_CHANNEL, m_misc.GetChannels().GetGroupStartChannel(t) + r);
    }
    for (int e = 0; e < kMovedDirectChEntries; ++e) {
        if (m_directCh.GetData(e, HDirectChEntry::GROUP) == 0) {
            m_directCh.SetData(e, HDirectChEntry::GROUP, t);
            m_directCh.SetData(e, HDirectChEntry::CHANNEL, r);
        }
    }
    // StoreData writes only the channel table, so the changes to these three records are lost
    // unless saved here.
    BYTE* pImage = GetMainMemory();
    m_misc.Save(pImage);
    m_emergency.Save(pImage);
    m_directCh.Save(pImage);
}

void HChannelGroupDialog::StoreData() { m_channels.Save(GetMainMemory()); }

QString HChannelGroupDialog::GetReportLine(int nGroup)
{
    if (nGroup < 0 || nGroup >= GROUP_COUNT)
        return QString();
    const QString strTag = GetControlText(IDC_TAG_FIRST + nGroup).leftJustified(8);
    const QString strScan = GetControlText(IDC_SCAN_FIRST + nGroup);
    if (IsAusCb() && nGroup == 0)
        return QStringLiteral("AUS CB: %1 %2").arg(strTag, strScan);
    // Numbered as the row labels are: g = 2 is GROUP 2 on the AUS CB model and GROUP 3 elsewhere.
    const int nNumber = IsAusCb() ? nGroup : nGroup + 1;
    return QStringLiteral("GROUP %1: %2 %3").arg(nNumber).arg(strTag, strScan);
}
