/*
 * Ties eight alignment rows to one current group and channel, from which every text and value on
 * the dialog is derived. A combo change runs in a fixed order: the combos are refilled and
 * reselected, the radio is sent to the channel, then the texts and the row values are rewritten. A
 * row's value is a base item of the adjustment block, where the row has one, plus an offset of the
 * channel. START opens a slider page on the same block, radio and channel table, and the rows are
 * read again after its OK.
 */
#include "HChannelAlignment.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <iterator>

#include "HAdjustBlockA.h"
#include "HChSliderPages.h"
#include "HChannels.h"
#include "HComAlignment.h"
#include "HCommonFunc.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HLogPrint.h"
#include "HTiming.h"

namespace {

constexpr UINT kValue = HCS_SUNKEN;
constexpr UINT kRowEdit = HCS_READONLY;

// The rows are reached by arithmetic, not by name: row r owns edit 5341 + r, button 5351 + r and
// label 5371 + r. Row 4, MAX Deviation, is therefore 5345, 5355 and 5375. A new or moved row must
// keep all three runs unbroken and in the order of the ROW_ constants.
const HControlDef kControls[] = {
    {IDC_STATIC, HCTL_STATIC, "Group No.", 7, 9, 40, 8, 0},
    {HChannelAlignment::IDC_GROUP, HCTL_COMBO, nullptr, 50, 6, 40, 80, 0},
    {IDC_STATIC, HCTL_STATIC, "Channel No.", 102, 9, 44, 8, 0},
    {HChannelAlignment::IDC_CHANNEL, HCTL_COMBO, nullptr, 150, 6, 40, 80, 0},

    {IDC_STATIC, HCTL_STATIC, "RX Frequency", 7, 28, 56, 8, 0},
    {HChannelAlignment::IDC_RX_FREQUENCY, HCTL_STATIC, "154.00000 MHz", 66, 26, 66, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "TX Frequency", 7, 44, 56, 8, 0},
    {HChannelAlignment::IDC_TX_FREQUENCY, HCTL_STATIC, "154.00000 MHz", 66, 42, 66, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "W/N", 140, 28, 18, 8, 0},
    {HChannelAlignment::IDC_BANDWIDTH, HCTL_STATIC, "Wide", 160, 26, 30, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "RX Sub-Audio", 7, 60, 56, 8, 0},
    {HChannelAlignment::IDC_RX_SUB_AUDIO, HCTL_STATIC, "None", 66, 58, 66, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "TX Sub-Audio", 7, 76, 56, 8, 0},
    {HChannelAlignment::IDC_TX_SUB_AUDIO, HCTL_STATIC, "None", 66, 74, 66, 12, kValue},

    {5371, HCTL_STATIC, "RX Tune", 14, 98, 80, 8, 0},
    {5341, HCTL_EDIT, nullptr, 100, 96, 30, 12, kRowEdit},
    {5351, HCTL_BUTTON, "START", 140, 95, 44, 14, 0},
    {5303, HCTL_GROUPBOX, "TX Power", 7, 112, 190, 44, 0},
    {5372, HCTL_STATIC, "High Power", 14, 126, 80, 8, 0},
    {5342, HCTL_EDIT, nullptr, 100, 124, 30, 12, kRowEdit},
    {5352, HCTL_BUTTON, "START", 140, 123, 44, 14, 0},
    {5373, HCTL_STATIC, "Low Power", 14, 142, 80, 8, 0},
    {5343, HCTL_EDIT, nullptr, 100, 140, 30, 12, kRowEdit},
    {5353, HCTL_BUTTON, "START", 140, 139, 44, 14, 0},
    {5374, HCTL_STATIC, "Mod Bal", 14, 164, 80, 8, 0},
    {5344, HCTL_EDIT, nullptr, 100, 162, 30, 12, kRowEdit},
    {5354, HCTL_BUTTON, "START", 140, 161, 44, 14, 0},
    {5375, HCTL_STATIC, "MAX Deviation", 14, 180, 80, 8, 0},
    {5345, HCTL_EDIT, nullptr, 100, 178, 30, 12, kRowEdit},
    {5355, HCTL_BUTTON, "START", 140, 177, 44, 14, 0},
    {5376, HCTL_STATIC, "CTCSS Deviation", 14, 196, 80, 8, 0},
    {5346, HCTL_EDIT, nullptr, 100, 194, 30, 12, kRowEdit},
    {5356, HCTL_BUTTON, "START", 140, 193, 44, 14, 0},
    {5301, HCTL_GROUPBOX, "RX/TX VCO", 7, 210, 190, 44, 0},
    {5377, HCTL_STATIC, "RX", 14, 224, 80, 8, 0},
    {5347, HCTL_EDIT, nullptr, 100, 222, 30, 12, kRowEdit},
    {5357, HCTL_BUTTON, "START", 140, 221, 44, 14, 0},
    {5378, HCTL_STATIC, "TX", 14, 240, 80, 8, 0},
    {5348, HCTL_EDIT, nullptr, 100, 238, 30, 12, kRowEdit},
    {5358, HCTL_BUTTON, "START", 140, 237, 44, 14, 0},

    {HChannelAlignment::IDC_LOADING, HCTL_STATIC, "Now Loading... Please wait.", 7, 262, 100, 8, HCS_HIDDEN},
    {IDOK, HCTL_BUTTON, "OK", 90, 260, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 146, 260, 50, 14, 0},
};
const HDialogTemplate kTemplate = {HChannelAlignment::IDD, "CH Fine Alignment", 204, 280, kControls,
                                   static_cast<int>(std::size(kControls))};

const HEditFormat kRowFormat = {0, 3, 0.0, 255.0, "%d", 1, 0, 0, ""};

// The channel item each row adds to its base value, and the base item ("none" when the row
// shows the channel item alone).
constexpr int kNoBase = -1;
struct HRowItems {
    int nChannelItem;
    int nBaseItem;
};
// Indexed by row number, so the order must follow the ROW_ constants. For low power, maximum
// deviation and sub-audio the base is only a starting point, which GetRowValue shifts or replaces
// to suit the channel's settings.
const HRowItems kRowItems[HChannelAlignment::ROW_COUNT] = {
    {CH_RX_TUNE, kNoBase},
    {CH_TX_TUNING_49, HAdjustBlockA::TX_POWER_HIGH},
    {CH_TX_POWER_TUNING, HAdjustBlockA::TX_POWER_LOW_HIGH},
    {CH_TX_TUNING_52, kNoBase},
    {CH_TX_DEVIATION_TUNING, HAdjustBlockA::MAX_DEVIATION_WIDE},
    {CH_TUNING_53, HAdjustBlockA::CTCSS_DEVIATION_WIDE},
    {CH_RX_TUNING, HAdjustBlockA::RX_VCO},
    {CH_TX_TUNING, HAdjustBlockA::TX_VCO},
};

// Bandwidth values are also indexes into kBandwidthTexts: 0 shows N, 1 shows W5 and 2 shows W4.
// Value 1 has no constant because it takes the wide base unscaled, which is the default path in
// GetRowValue.
constexpr int kBandwidthNarrow = 0;
constexpr int kBandwidthW4 = 2;
constexpr int kLowestLowPower = 2;  // a 3 in the two-bit field is the lowest level too
constexpr int kPowerLow = 1;

const char* const kBandwidthTexts[] = {"N", "W5", "W4"};
const char* const kNoTone = "-----";

// The width of nine keeps the decimal points in line: 154000000 gives "154.00000 MHz", and
// 27000000 gives " 27.00000 MHz" with a leading space.
QString MHzText(int nHz) { return QString::asprintf("%9.5f MHz", nHz / 1000000.0); }

// A slider page of the channel, told its level or VCO when it has one (after the channel, which
// that setting depends on), and run modally.
template <class TPage>
int RunPage(void (TPage::*pfnSetting)(int), int nSetting, int nChannel, HAdjustBlockA* pAdjust, HComAlignment* pCom,
            HChannels* pChannels, QWidget* pParent)
{
    TPage page(pAdjust, pCom, pChannels, pParent);
    page.SetChannel(nChannel);
    // A null member pointer marks a page without such a setting; nSetting is then ignored and
    // callers pass 0.
    if (pfnSetting != nullptr)
        (page.*pfnSetting)(nSetting);
    return page.DoModal();
}

}  // namespace

// The radio, the adjustment block and the channel table start as null and come in through the
// setters, which must run before the dialog opens. Without a channel table no group is listed and
// the rows stay disabled.
HChannelAlignment::HChannelAlignment(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent) {}

BOOL HChannelAlignment::OnInitDialog()
{
    HDialog::OnInitDialog();
    // The radio needs a moment in adjustment mode before it takes the first channel.
    HTiming::Sleep(OPEN_PAUSE_MS);
    // Needs the group and channel that InitCombo picked, so it comes last. It also decides whether
    // the rows become usable at all.
    ChangeChannel();
    return TRUE;
}

void HChannelAlignment::AcquireData()
{
    if (m_pAdjust != nullptr)
        m_pAdjust->AcquireData(GetMainMemory());
    if (m_pChannels != nullptr)
        m_pChannels->Load(GetMainMemory());
}

void HChannelAlignment::StoreData()
{
    // Only the channel table goes back to memory. The adjustment block is read in AcquireData but
    // not saved here, as the rows treat it as a fixed base.
    if (m_pChannels != nullptr)
        m_pChannels->Save(GetMainMemory());
}

// Reads an item of the current channel, or 0 when there is no channel or no table. Since 0 is also
// a real setting, such as bandwidth N, callers that must tell the two apart test HasChannel first.
int HChannelAlignment::C(int nItem) const
{
    return HasChannel() && m_pChannels != nullptr ? m_pChannels->GetChannelData(m_nCurrentChannel, nItem) : 0;
}

// Reads a base value, or 0 without an adjustment block, so a row then shows its channel offset
// alone. kNoBase is not an item and must not be passed in.
int HChannelAlignment::A(int nItem) const { return m_pAdjust != nullptr ? m_pAdjust->GetData(nItem) : 0; }

// ---- combos ---------------------------------------------------------------------------------

BOOL HChannelAlignment::InitCombo()
{
    // Both are reset before filling: InitGroupCombo takes the first enabled group only while the
    // current one is NONE, and InitChannelCombo needs that group to know which channels to list.
    m_nCurrentGroup = NONE;
    m_nCurrentChannel = NONE;
    InitGroupCombo();
    InitChannelCombo();
    return TRUE;
}

void HChannelAlignment::InitGroupCombo()
{
    HItemCombo* pCombo = GetCombo(IDC_GROUP);
    pCombo->clear();
    if (m_pChannels == nullptr)
        return;
    const BOOL bAusCb = m_pChannels->IsAusCbModel(0, 0);
    for (int g = 0; g < m_pChannels->GetMaxGroup(); ++g) {
        if (!m_pChannels->GroupIsEnable(g))
            continue;
        // Only the text depends on the model; the item data is the zero-based group. Group 0 reads
        // "CB" and group 1 " 1" on the CB model, while elsewhere group 0 reads " 1".
        const QString strText = bAusCb ? (g == 0 ? QStringLiteral("CB") : QString::asprintf("%2d", g))
                                       : QString::asprintf("%2d", g + 1);
        pCombo->addItem(strText, g);
        if (m_nCurrentGroup == NONE)
            m_nCurrentGroup = g;
    }
}

// Lists the enabled channels of the current group and makes the first one current. A group with
// none enabled leaves the channel at NONE, which blanks and disables the rows.
void HChannelAlignment::InitChannelCombo()
{
    m_nCurrentChannel = NONE;
    HItemCombo* pCombo = GetCombo(IDC_CHANNEL);
    pCombo->clear();
    if (m_pChannels == nullptr || m_nCurrentGroup == NONE)
        return;
    const int nStart = m_pChannels->GetGroupStartChannel(m_nCurrentGroup);
    const int nEnd = nStart + m_pChannels->GetGroupChannelCount(m_nCurrentGroup);
    for (int i = nStart; i < nEnd; ++i) {
        if (!m_pChannels->ChannelIsEnable(i))
            continue;
        // Channels are numbered through the whole table, not within the group: index 16 reads "17"
        // even when it is the first channel of its group.
        pCombo->addItem(QString::asprintf("%2d", i + 1), i);
        if (m_nCurrentChannel == NONE)
            m_nCurrentChannel = i;
    }
}

void HChannelAlignment::SetDataCombo()
{
    GetCombo(IDC_GROUP)->SelectByData(m_nCurrentGroup, 0);
    GetCombo(IDC_CHANNEL)->SelectByData(m_nCurrentChannel, 0);
}

void HChannelAlignment::OnComboSelChange(int nId)
{
    bool bChanged = false;
    if (nId == IDC_CHANNEL) {
        const int nChannel = GetCombo(IDC_CHANNEL)->GetSelectedData();
        // Choosing the entry that is already current is ignored, so the radio is not sent the same
        // channel again.
        if (nChannel != m_nCurrentChannel) {
            m_nCurrentChannel = nChannel;
            bChanged = true;
        }
    } else if (nId == IDC_GROUP) {
        const int nGroup = GetCombo(IDC_GROUP)->GetSelectedData();
        if (nGroup != m_nCurrentGroup) {
            m_nCurrentGroup = nGroup;
            // The old channel belongs to the old group, so the list is rebuilt and the first
            // enabled channel of the new group becomes current.
            InitChannelCombo();
            bChanged = true;
        }
    }
    if (!bChanged)
        return;
    // After a refill the combo must be pointed at the new current channel before anything else is
    // shown. The texts and values below are rewritten even if the radio refuses the channel; only
    // the rows then stay disabled.
    SetDataCombo();
    ChangeChannel();
    InitStatic();
    SetDataEdit();
}

// ---- values ---------------------------------------------------------------------------------

BOOL HChannelAlignment::InitEdit()
{
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    for (int r = 0; r < ROW_COUNT; ++r) {
        HFormatEdit* pEdit = GetEdit(IDC_VALUE_FIRST + r);
        pEdit->SetFormat(kRowFormat);
        pEdit->SetBkColor(menu);
    }
    return TRUE;
}

// Runs again on each channel change, so every branch has to write its field or the previous
// channel's text would remain.
BOOL HChannelAlignment::InitStatic()
{
    if (!HasChannel()) {
        for (int nId : {IDC_RX_FREQUENCY, IDC_TX_FREQUENCY, IDC_BANDWIDTH, IDC_RX_SUB_AUDIO, IDC_TX_SUB_AUDIO})
            SetControlText(nId, QString());
        return TRUE;
    }
    SetControlText(IDC_RX_FREQUENCY, MHzText(C(CH_RX_FREQUENCY)));
    SetControlText(IDC_TX_FREQUENCY, MHzText(C(CH_TX_FREQUENCY)));
    const int nBandwidth = C(CH_BANDWIDTH);
    // The value comes from channel data and is used as an array index, so anything outside 0 to 2
    // shows an empty field.
    SetControlText(IDC_BANDWIDTH, nBandwidth >= 0 && nBandwidth < static_cast<int>(std::size(kBandwidthTexts))
                                      ? QString::fromLatin1(kBandwidthTexts[nBandwidth])
                                      : QString());

    // Decode: a DCS code is marked inverted, both polarities or normal.
    QString strRx = QString::fromLatin1(kNoTone);
    if (C(CH_DEC_KIND) == TONE_CTCSS) {
        // CTCSS codes are held in tenths of a hertz: 885 reads "C- 88.5" and 1000 reads "C-100.0".
        strRx = QStringLiteral("C-") + QString::asprintf("%5.1f", C(CH_DEC_CODE) / 10.0);
    } else if (C(CH_DEC_KIND) == TONE_DCS) {
        // Inverted is tested first and wins when both flags are set. The code prints in octal, as
        // DCS codes are usually written: 19 becomes "023", giving "D-023 N".
        const char* pszPolarity = C(CH_DEC_DCS_INV) ? " I" : (C(CH_DEC_DCS_BOTH) ? " B" : " N");
        strRx = QStringLiteral("D-") + QString::asprintf("%03o", C(CH_DEC_CODE)) + QString::fromLatin1(pszPolarity);
    }
    SetControlText(IDC_RX_SUB_AUDIO, strRx);

    QString strTx = QString::fromLatin1(kNoTone);
    QString strRowLabel;
    if (C(CH_ENC_KIND) == TONE_CTCSS) {
        strTx = QStringLiteral("C-") + QString::asprintf("%5.1f", C(CH_ENC_CODE) / 10.0);
        strRowLabel = QStringLiteral("CTCSS Deviation");
    } else if (C(CH_ENC_KIND) == TONE_DCS) {
        strTx = QStringLiteral("D-") + QString::asprintf("%03o", C(CH_ENC_CODE))
                + QString::fromLatin1(C(CH_ENC_DCS_INV) ? " I" : " N");
        strRowLabel = QStringLiteral("DCS Deviation");
    }
    SetControlText(IDC_TX_SUB_AUDIO, strTx);
    // The sub-audio row is named after the encode tone. Without one the label is empty, in step
    // with IsStartEnabled, which keeps that row's START off.
    SetControlText(IDC_LABEL_FIRST + ROW_SUB_AUDIO, strRowLabel);
    return TRUE;
}

int HChannelAlignment::GetRowValue(int nRow) const
{
    if (nRow < 0 || nRow >= ROW_COUNT || !HasChannel())
        return 0;
    const HRowItems& items = kRowItems[nRow];
    int nBase = items.nBaseItem;
    switch (nRow) {
    case ROW_LOW_POWER:
        // Picks one of three low power bases, which must lie next to each other in the adjustment
        // block: settings 0, 1 and 2 add that much, and 3 is clamped to 2.
        nBase += std::min(C(CH_POWER_LOW), kLowestLowPower);
        break;
    case ROW_MAX_DEVIATION:
        nBase = C(CH_BANDWIDTH) == kBandwidthNarrow ? HAdjustBlockA::MAX_DEVIATION_NARROW
                                                    : HAdjustBlockA::MAX_DEVIATION_WIDE;
        break;
    case ROW_SUB_AUDIO:
        // Moves from the CTCSS base to the one for the actual tone kind, so the base items must
        // follow the order of the tone kinds. With no tone the CTCSS base is kept.
        if (C(CH_ENC_KIND) >= TONE_CTCSS)
            nBase += C(CH_ENC_KIND) - TONE_CTCSS;
        break;
    default:
        break;
    }
    int nValue = (nBase == kNoBase ? 0 : A(nBase)) + C(items.nChannelItem);
    // W4 uses the wide base at four fifths, taken from the sum and not from the base alone: base
    // 100 and offset 3 give 103 * 4 / 5 = 82. Multiplying first matters, since 103 / 5 * 4 would
    // give 80 in integers.
    if (nRow == ROW_MAX_DEVIATION && C(CH_BANDWIDTH) == kBandwidthW4)
        nValue = nValue * 4 / 5;
    return nValue;
}

void HChannelAlignment::SetDataEdit()
{
    for (int r = 0; r < ROW_COUNT; ++r) {
        HFormatEdit* pEdit = GetEdit(IDC_VALUE_FIRST + r);
        // GetRowValue gives 0 without a channel, which would look like a real reading, so the edit
        // is emptied instead.
        if (HasChannel())
            pEdit->SetValue(GetRowValue(r));
        else
            pEdit->clear();
    }
}

BOOL HChannelAlignment::IsStartEnabled(int nRow) const
{
    if (!HasChannel())
        return FALSE;
    if (nRow == ROW_HIGH_POWER)
        return C(CH_POWER_HIGH) == kPowerLow ? FALSE : TRUE;
    if (nRow == ROW_SUB_AUDIO)
        return C(CH_ENC_KIND) == TONE_NONE ? FALSE : TRUE;
    return TRUE;
}

void HChannelAlignment::EnableRows(BOOL bEnable)
{
    for (int r = 0; r < ROW_COUNT; ++r) {
        // bEnable can only narrow the choice: a row that the channel rules out stays off even when
        // the radio accepted the channel.
        const BOOL bRow = bEnable && IsStartEnabled(r);
        EnableControl(IDC_VALUE_FIRST + r, bRow);
        EnableControl(IDC_START_FIRST + r, bRow);
    }
}

// ---- the radio ------------------------------------------------------------------------------

void HChannelAlignment::ChangeChannel()
{
    // The rows go off first, so they remain off on each path that does not end in an acknowledged
    // channel.
    EnableRows(FALSE);
    if (!HasChannel() || m_pCom == nullptr || m_pChannels == nullptr)
        return;
    // The radio counts channels within their group.
    const int nInGroup = m_nCurrentChannel - m_pChannels->GetGroupStartChannel(m_nCurrentGroup);
    if (m_pCom->ChangeChannel(static_cast<BYTE>(m_nCurrentGroup), static_cast<BYTE>(nInGroup))) {
        EnableRows(TRUE);
        return;
    }
    HLOG(1, "CH Fine Alignment: the radio refused group %d channel %d", m_nCurrentGroup, nInGroup);
    MessageBoxById(IDS_CHANGE_CHANNEL_FAILED, 0, MB_ICONSTOP);
}

void HChannelAlignment::OnButtonClicked(int nId)
{
    if (nId >= IDC_START_FIRST && nId < IDC_START_FIRST + ROW_COUNT)
        OnStart(nId - IDC_START_FIRST);
}

void HChannelAlignment::OnStart(int nRow)
{
    if (!HasChannel() || m_pCom == nullptr || m_pAdjust == nullptr || m_pChannels == nullptr)
        return;
    HAdjustBlockA* a = m_pAdjust;
    HComAlignment* c = m_pCom;
    HChannels* ch = m_pChannels;
    const int n = m_nCurrentChannel;
    int nResult = IDCANCEL;
    switch (nRow) {
    case ROW_RX_TUNE: nResult = RunPage<HChRxTuneAlign>(nullptr, 0, n, a, c, ch, this); break;
    case ROW_HIGH_POWER:
    case ROW_LOW_POWER:
        // The row offset is the level: high power passes 0 and low power 1. The VCO page works the
        // same way, with 0 for RX and 1 for TX.
        nResult = RunPage<HChTxPowerAlign>(&HChTxPowerAlign::SetPowerLevel, nRow - ROW_HIGH_POWER, n, a, c, ch, this);
        break;
    case ROW_MOD_BALANCE: nResult = RunPage<HChModAlign>(nullptr, 0, n, a, c, ch, this); break;
    case ROW_MAX_DEVIATION: nResult = RunPage<HChMaxDevAlign>(nullptr, 0, n, a, c, ch, this); break;
    case ROW_SUB_AUDIO: nResult = RunPage<HChSubAudioAlign>(nullptr, 0, n, a, c, ch, this); break;
    case ROW_RX_VCO:
    case ROW_TX_VCO: nResult = RunPage<HChVcoAlign>(&HChVcoAlign::SetVcoType, nRow - ROW_RX_VCO, n, a, c, ch, this); break;
    default: return;
    }
    // All rows are read again from the shared tables after OK; any other result leaves the shown
    // values alone.
    if (nResult == IDOK)
        SetDataEdit();
}
