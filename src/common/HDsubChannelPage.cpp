/*
 * Links the 16 switch positions to channels of one group, using one combo for the group and one
 * per position. Combo i and field i of m_data belong together, 0 being the group. A changed combo
 * is put into m_data, after which the table is checked, all channel lists are rebuilt and the
 * selections are set again. m_anChoice holds the channel index of each row and decides which lists
 * may offer a channel. The image is written only in StoreData.
 */
#include "HDsubChannelPage.h"

#include <algorithm>
#include <iterator>

#include "HFieldAccessor.h"
#include "HFieldCodec.h"
#include "HItemCombo.h"
#include "HPropertySheet.h"

namespace {

using DC = HDsubChannelData;

// The group on top; rows 0-7 in the left column, 8-15 in the right one.
const HControlDef kControls[] = {
    {5623, HCTL_STATIC, "&Group Tag", 7, 9, 50, 8, 0},
    {5651, HCTL_ENABLECOMBO, nullptr, 60, 7, 120, 120, 0},
    {5640, HCTL_STATIC, "Channel Tag", 30, 28, 100, 8, 0},
    {5641, HCTL_STATIC, "Channel Tag", 170, 28, 100, 8, 0},
    {5624, HCTL_STATIC, "&0", 7, 44, 20, 8, 0},
    {5652, HCTL_ENABLECOMBO, nullptr, 30, 42, 110, 120, 0},
    {5625, HCTL_STATIC, "&1", 7, 60, 20, 8, 0},
    {5653, HCTL_ENABLECOMBO, nullptr, 30, 58, 110, 120, 0},
    {5626, HCTL_STATIC, "&2", 7, 76, 20, 8, 0},
    {5654, HCTL_ENABLECOMBO, nullptr, 30, 74, 110, 120, 0},
    {5627, HCTL_STATIC, "&3", 7, 92, 20, 8, 0},
    {5655, HCTL_ENABLECOMBO, nullptr, 30, 90, 110, 120, 0},
    {5628, HCTL_STATIC, "&4", 7, 108, 20, 8, 0},
    {5656, HCTL_ENABLECOMBO, nullptr, 30, 106, 110, 120, 0},
    {5629, HCTL_STATIC, "&5", 7, 124, 20, 8, 0},
    {5657, HCTL_ENABLECOMBO, nullptr, 30, 122, 110, 120, 0},
    {5630, HCTL_STATIC, "&6", 7, 140, 20, 8, 0},
    {5658, HCTL_ENABLECOMBO, nullptr, 30, 138, 110, 120, 0},
    {5631, HCTL_STATIC, "&7", 7, 156, 20, 8, 0},
    {5659, HCTL_ENABLECOMBO, nullptr, 30, 154, 110, 120, 0},
    {5632, HCTL_STATIC, "&8", 147, 44, 20, 8, 0},
    {5660, HCTL_ENABLECOMBO, nullptr, 170, 42, 110, 120, 0},
    {5633, HCTL_STATIC, "&9", 147, 60, 20, 8, 0},
    {5661, HCTL_ENABLECOMBO, nullptr, 170, 58, 110, 120, 0},
    {5634, HCTL_STATIC, "10(&A)", 147, 76, 22, 8, 0},
    {5662, HCTL_ENABLECOMBO, nullptr, 170, 74, 110, 120, 0},
    {5635, HCTL_STATIC, "11(&B)", 147, 92, 22, 8, 0},
    {5663, HCTL_ENABLECOMBO, nullptr, 170, 90, 110, 120, 0},
    {5636, HCTL_STATIC, "12(&C)", 147, 108, 22, 8, 0},
    {5664, HCTL_ENABLECOMBO, nullptr, 170, 106, 110, 120, 0},
    {5637, HCTL_STATIC, "13(&D)", 147, 124, 22, 8, 0},
    {5665, HCTL_ENABLECOMBO, nullptr, 170, 122, 110, 120, 0},
    {5638, HCTL_STATIC, "14(&E)", 147, 140, 22, 8, 0},
    {5666, HCTL_ENABLECOMBO, nullptr, 170, 138, 110, 120, 0},
    {5639, HCTL_STATIC, "15(&F)", 147, 156, 22, 8, 0},
    {5667, HCTL_ENABLECOMBO, nullptr, 170, 154, 110, 120, 0},
};
const HDialogTemplate kTemplate = {HDsubChannelPage::IDD, "Channel Switch Table", 290, 176, kControls,
                                   static_cast<int>(std::size(kControls))};

// Combo 5651 + i pairs with label 5623 + i: i = 0 is the group, i = 1 to 16 are rows 0 to 15.
const HControlRun kComboRun = {HDsubChannelPage::IDC_GROUP, HDsubChannelPage::IDC_LABEL_FIRST,
                               HDsubChannelPage::COMBO_COUNT};
const int kReportKinds[HDsubChannelPage::REPORT_COUNT] = {
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
};
const int kReportIndices[HDsubChannelPage::REPORT_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The radio's current group as the image holds it; a loaded channel table puts its own
// choice there.
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kCurrentGroupDesc[1] = {
    {FIELD_BITS, 36, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},
};

constexpr int kTagItem = 55;
constexpr int kDisplayType = 4;

}  // namespace

HDsubChannelPage::HDsubChannelPage(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kTemplate, pMainMemory, pSheet)
{
    SetReportRuns(nullptr, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

void HDsubChannelPage::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_channels.Load(GetMainMemory());
    m_nCurrentGroup = HFieldAccessor(kCurrentGroupDesc, 1, GetMainMemory()).GetValue(0);
}

int HDsubChannelPage::ShownGroup() const
{
    // GROUP_CURRENT is a marker, not an index, and must be replaced by the real group before the
    // channel table is asked.
    const int nGroup = m_data.GetData(DC::GROUP);
    return nGroup == DC::GROUP_CURRENT ? m_nCurrentGroup : nGroup;
}

int HDsubChannelPage::ShownGroupCount() const
{
    // A group number the radio does not have (an erased byte) holds no channels.
    return std::max(0, m_channels.GetGroupChannelCount(ShownGroup()));
}

BOOL HDsubChannelPage::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_GROUP + i)->clear();
    std::fill(std::begin(m_anChoice), std::end(m_anChoice), DC::NOT_USED);
    FillGroupCombo();
    // A group the list does not offer (one not in use) shows "Current Group", and the rows
    // are then the current group's, as OK stores them.
    if (GetCombo(IDC_GROUP)->FindItemData(m_data.GetData(DC::GROUP)) < 0)
        m_data.SetData(DC::GROUP, DC::GROUP_CURRENT);
    FillChannelCombo(ShownGroup());
    return TRUE;
}

void HDsubChannelPage::FillGroupCombo()
{
    HItemCombo* pCombo = GetCombo(IDC_GROUP);
    pCombo->clear();
    pCombo->addItem(QStringLiteral("Current Group"), DC::GROUP_CURRENT);
    const bool bAusCb = m_channels.IsAusCbModel(0, 0) != FALSE;
    int nInUse = 0;
    for (int g = 0; g < m_channels.GetMaxGroup(); ++g) {
        if (!m_channels.GroupIsEnable(g))
            continue;
        const QString strTag = HFieldCodec::TagText(m_channels.GetGroupText(g, GROUP_TAG));
        QString strText;
        if (bAusCb && g == 0)
            strText = QStringLiteral("AUS CB : %1").arg(strTag);
        else
            strText = QString::asprintf("Group%2d : ", bAusCb ? g : g + 1) + strTag;
        // The item carries the index g whatever the text says: g = 2 reads "Group 3 : " normally
        // and "Group 2 : " on the AUS CB model, where group 0 has its own name.
        pCombo->addItem(strText, g);
        ++nInUse;
    }
    EnableControl(IDC_GROUP, nInUse >= 2 ? TRUE : FALSE);
}

// Rebuilds all 16 lists for the given group. Clearing drops the selections, so SetDataCombo has to
// follow.
void HDsubChannelPage::FillChannelCombo(int nGroup)
{
    for (int r = 0; r < ROW_COUNT; ++r) {
        HItemCombo* pCombo = GetCombo(IDC_ROW_FIRST + r);
        pCombo->clear();
        pCombo->addItem(QStringLiteral("Not Used"), DC::NOT_USED);
    }
    const int n = std::max(0, m_channels.GetGroupChannelCount(nGroup));
    const int s = m_channels.GetGroupStartChannel(nGroup);
    // This must come before the channels are added, because it brings m_anChoice in line with
    // m_data.
    CheckChannelTable(s);
    const bool bDisplay = m_channels.GetHardwareData(kDisplayType) != 0;
    for (int i = 0; i < n; ++i) {
        const int nChannel = s + i;
        if (!m_channels.ChannelIsEnable(nChannel))
            continue;
        // The text shows the absolute number, the item data the index in the group: with s = 40
        // and i = 2 the item reads "CH043" and stores 2.
        QString strText = QString::asprintf("CH%03d", nChannel + 1);
        QString strTag = m_channels.GetChannelText(nChannel, kTagItem);
        // Leading blanks are dropped, so a tag of blanks only becomes empty and gets no " : "
        // part.
        while (strTag.startsWith(QLatin1Char(' ')))
            strTag.remove(0, 1);
        if (bDisplay && !strTag.isEmpty())
            strText += QStringLiteral(" : ") + strTag;
        // A channel held by a row is offered to that row only.
        const int* pHolder = std::find(std::begin(m_anChoice), std::end(m_anChoice), i);
        // If row 3 holds index 5, only the list of row 3 gets that channel; an index held by no
        // row goes into all 16.
        for (int r = 0; r < ROW_COUNT; ++r) {
            if (pHolder == std::end(m_anChoice) || pHolder == &m_anChoice[r])
                GetCombo(IDC_ROW_FIRST + r)->addItem(strText, i);
        }
    }
}

// Clears rows that cannot stand for the group starting at nStartChannel, in m_data and m_anChoice
// alike. A row cleared here stays cleared in m_data when the user goes back to the earlier group.
void HDsubChannelPage::CheckChannelTable(int nStartChannel)
{
    for (int r = 0; r < ROW_COUNT; ++r) {
        const int b = m_data.GetData(DC::ROW_FIRST + r);
        if (b == DC::NOT_USED) {
            m_anChoice[r] = DC::NOT_USED;
            continue;
        }
        // This asks only whether the channel is in use, not whether it lies inside the group. An
        // index past the group's end can pass, but FillChannelCombo does not list it.
        if (!m_channels.ChannelIsEnable(nStartChannel + b)) {
            m_data.SetData(DC::ROW_FIRST + r, DC::NOT_USED);
            m_anChoice[r] = DC::NOT_USED;
            continue;
        }
        // The lowest row keeps a channel named twice: with index 5 in rows 2 and 7, row 7 becomes
        // NOT_USED. Looking at later rows is enough, as earlier ones have already cleared their
        // own duplicates.
        for (int q = r + 1; q < ROW_COUNT; ++q) {
            if (m_data.GetData(DC::ROW_FIRST + q) == b)
                m_data.SetData(DC::ROW_FIRST + q, DC::NOT_USED);
        }
        m_anChoice[r] = b;
    }
}

void HDsubChannelPage::SetDataCombo()
{
    // The fallback NOT_USED has the same value as GROUP_CURRENT, 255, so it fits the group combo
    // too.
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_GROUP + i)->SelectByData(m_data.GetData(i), DC::NOT_USED);
}

void HDsubChannelPage::SaveDataCombo()
{
    // A row whose channel the shown group does not list shows "Not Used" and is stored so.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_GROUP + i)->GetStoredData());
}

void HDsubChannelPage::StoreData() { m_data.Save(GetMainMemory()); }

void HDsubChannelPage::OnComboSelChange(int nId)
{
    const int i = nId - IDC_GROUP;
    if (i < 0 || i >= COMBO_COUNT)
        return;
    // The rows keep their indexes within the group and are tested against the group shown.
    m_data.SetData(i, GetCombo(nId)->GetSelectedData());
    // m_data is updated first because both the group and the row check read it. All lists are
    // rebuilt even for one row, since the channel it took or gave up changes what the others
    // offer.
    FillChannelCombo(ShownGroup());
    SetDataCombo();
}

void HDsubChannelPage::OnSetFocusControl(UINT nId)
{
    if (!GetSheet() || !GetSheet()->HasStatusBar())
        return;
    const int nControl = static_cast<int>(nId);
    if (nControl == IDC_GROUP) {
        // Numbers are kept from 1, so 0 can mean that no group was found yet: with groups 0, 2 and
        // 5 in use the text runs from GROUP01 to GROUP06.
        int nFirst = 0;
        int nLast = 0;
        for (int g = 0; g < m_channels.GetMaxGroup(); ++g) {
            if (!m_channels.GroupIsEnable(g))
                continue;
            if (nFirst == 0)
                nFirst = g + 1;
            nLast = g + 1;
        }
        GetSheet()->SetMessageText(
            QString::asprintf("Select ACC Group(Current Group/GROUP%02d - GROUP%02d)\n<SELECT>", nFirst, nLast));
        return;
    }
    const int r = nControl - IDC_ROW_FIRST;
    if (r < 0 || r >= ROW_COUNT)
        return;
    // With a group starting at 40 and holding 10 channels, the prompt offers CH41 - CH50.
    const int s = m_channels.GetGroupStartChannel(ShownGroup());
    GetSheet()->SetMessageText(QString::asprintf("Select ACC Channel No %d(Not Used/CH%02d - CH%02d)\n<SELECT>", r,
                                                 s + 1, s + ShownGroupCount()));
}

QString HDsubChannelPage::GetReportLabelCombo(int k)
{
    const QString strLabel = HPropertyPage::GetReportLabelCombo(k);
    // Index 0 is the group and keeps its plain label; the rows, whose labels only number the
    // position, get the heading in front.
    if (k >= DC::ROW_FIRST && k < COMBO_COUNT)
        return QStringLiteral("Channel Tag ") + strLabel;
    return strLabel;
}
