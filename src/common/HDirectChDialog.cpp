/*
 * Shows four stored group-and-channel pairs as absolute channel numbers and turns the typed
 * numbers back into pairs. One HGroupChannelRef per entry does the conversion: attached to the
 * entry's two edits in InitEdit, it is used to show the pair, to follow a committed channel and to
 * give the pair back on saving. The channel table is loaded only for this conversion; m_data is
 * the one record written to the image.
 */
#include "HDirectChDialog.h"

#include <iterator>

#include "HFormatEdit.h"

namespace {

// Each entry is one row: its channel, then its group beside it under the "Group" heading.
constexpr UINT kKept = HCS_HIDDEN;
constexpr UINT kShown = HCS_DISABLED | HCS_NEXTCOLUMN;
constexpr UINT kKeptShown = HCS_HIDDEN | HCS_DISABLED | HCS_NEXTCOLUMN;

// Entries #3 and #4 are hidden, not left out: the loops below run over all four entries and fetch
// each edit by id.
const HControlDef kControls[] = {
    {5885, HCTL_STATIC, "CH", 0, 0, 0, 0, HCS_HEADING},
    {5886, HCTL_STATIC, "Group", 0, 0, 0, 0, HCS_HEADING},
    {5881, HCTL_STATIC, "Direct CH#&1", 0, 0, 0, 0, 0},
    {5891, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {5895, HCTL_EDIT, nullptr, 0, 0, 0, 0, kShown},
    {5882, HCTL_STATIC, "Direct CH#&2", 0, 0, 0, 0, 0},
    {5892, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {5896, HCTL_EDIT, nullptr, 0, 0, 0, 0, kShown},
    {5883, HCTL_STATIC, "Direct CH#&3", 0, 0, 0, 0, kKept},
    {5893, HCTL_EDIT, nullptr, 0, 0, 0, 0, kKept},
    {5897, HCTL_EDIT, nullptr, 0, 0, 0, 0, kKeptShown},
    {5884, HCTL_STATIC, "Direct CH#&4", 0, 0, 0, 0, kKept},
    {5894, HCTL_EDIT, nullptr, 0, 0, 0, 0, kKept},
    {5898, HCTL_EDIT, nullptr, 0, 0, 0, 0, kKeptShown},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HDirectChDialog::IDD, "Direct CH Parameters", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// Channel numbers and groups from 1.
const HEditFormat kChannelFormat = {0, 3, 0.0, 255.0, "%d", 1, 1, 1, ""};
const HEditFormat kGroupFormat = {0, 3, 0.0, 255.0, "Group %2d", 1, 1, 1, ""};

// Edit 5891 + k goes with label 5881 + k, so both id ranges must stay consecutive.
const HControlRun kEditRun = {HDirectChDialog::IDC_CHANNEL_FIRST, HDirectChDialog::IDC_LABEL_FIRST,
                              HDirectChDialog::ENTRY_COUNT};

// Report item n is entry n.
const int kReportKinds[HDirectChDialog::ENTRY_COUNT] = {HREPORT_EDIT, HREPORT_EDIT, HREPORT_EDIT, HREPORT_EDIT};
const int kReportIndices[HDirectChDialog::ENTRY_COUNT] = {0, 1, 2, 3};

}  // namespace

HDirectChDialog::HDirectChDialog(BYTE* pMainMemory, QWidget* pParent)
    : HDialog(kTemplate, pMainMemory, pParent),
      m_aRefs{HGroupChannelRef("Group %2d"), HGroupChannelRef("Group %2d"), HGroupChannelRef("Group %2d"),
              HGroupChannelRef("Group %2d")}
{
    SetReportRuns(&kEditRun, nullptr, nullptr);
    SetReportTable(kReportKinds, kReportIndices, ENTRY_COUNT);
}

void HDirectChDialog::AcquireData()
{
    m_channels.Load(GetMainMemory());
    m_data.Load(GetMainMemory());
}

BOOL HDirectChDialog::InitEdit()
{
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        GetEdit(IDC_CHANNEL_FIRST + n)->SetFormat(kChannelFormat);
        GetEdit(IDC_GROUP_FIRST + n)->SetFormat(kGroupFormat);
        // Show, Update and Take work through these edits, so attaching has to come first.
        m_aRefs[static_cast<std::size_t>(n)].Attach(GetEdit(IDC_CHANNEL_FIRST + n), GetEdit(IDC_GROUP_FIRST + n));
    }
    return TRUE;
}

void HDirectChDialog::SetDataEdit()
{
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        m_aRefs[static_cast<std::size_t>(n)].Show(m_channels, m_data.GetData(n, HDirectChEntry::GROUP),
                                                  m_data.GetData(n, HDirectChEntry::CHANNEL));
    }
}

void HDirectChDialog::OnEditCommit(int nId)
{
    // Only the channel edits are followed: 5893 is entry 2, while the display-only group edits
    // from 5895 on fall outside.
    if (nId >= IDC_CHANNEL_FIRST && nId < IDC_CHANNEL_FIRST + ENTRY_COUNT)
        UpdateGroupNum(nId - IDC_CHANNEL_FIRST);
}

void HDirectChDialog::UpdateGroupNum(int nEntry)
{
    if (nEntry >= 0 && nEntry < ENTRY_COUNT)
        m_aRefs[static_cast<std::size_t>(nEntry)].Update(m_channels);
}

void HDirectChDialog::SaveDataEdit()
{
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        // Both start at 0 so that defined values are stored even if Take were to leave one
        // untouched.
        int nGroup = 0;
        int nChannel = 0;
        m_aRefs[static_cast<std::size_t>(n)].Take(m_channels, nGroup, nChannel);
        m_data.SetData(n, HDirectChEntry::GROUP, nGroup);
        m_data.SetData(n, HDirectChEntry::CHANNEL, nChannel);
    }
}

void HDirectChDialog::StoreData() { m_data.Save(GetMainMemory()); }

QString HDirectChDialog::GetReportValueEdit(int k)
{
    if (k < 0 || k >= ENTRY_COUNT)
        return QString();
    // Built from the texts in the edits, so it follows unsaved input: channel 12 in the first
    // group gives "12 (Group  1)".
    return QStringLiteral("%1 (%2)").arg(GetControlText(IDC_CHANNEL_FIRST + k), GetControlText(IDC_GROUP_FIRST + k));
}
