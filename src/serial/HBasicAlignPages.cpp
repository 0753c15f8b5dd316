/*
 * Shows the radio's adjustment values on two pages and lets the user change them one at a time
 * through START buttons. A table of rows per page ties each value to its edit, its button, the
 * dialog that adjusts it and the EEPROM words that carry it. A START click finds its row, runs the
 * dialog, and on OK saves the adjustment object into the memory image, renews the checksum, writes
 * the row's blocks to the radio and reloads the edits from the image. The image is the common
 * ground: blocks are sent from it, so a change must be saved there before it is written. The first
 * page can also clear the TX VCO trims.
 */
#include "HBasicAlignPages.h"

#include <QApplication>
#include <QPalette>
#include <iterator>

#include "HAdjustBlockA.h"
#include "HBasicSliderPages.h"
#include "HChannels.h"
#include "HComAlignment.h"
#include "HCommonFunc.h"
#include "HFormatEdit.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HLogPrint.h"
#include "HMessageBoxService.h"
#include "HQD71CommunicationDialog.h"
#include "HRxTune.h"
#include "HSqlAlignment.h"
#include "HTiming.h"
#include "HTuningTable.h"
#include "HVcoAlignDialog.h"

namespace {

using HRow = HBasicAlignPage::HAlignRow;
using K = HBasicAlignPage::HAlignKind;
// Added to a channel number in a row's shown-value field to mean that channel's RX tune value. It
// has to stay above the adjustment item numbers the rows use, or SetDataEdit would take an item
// for a channel.
constexpr int kTune = HBasicAlignPage::SHOWS_CHANNEL_TUNE;
constexpr int kChannelTuneItem = CH_RX_TUNE;
constexpr int kFirstChannelPage = 8;
constexpr int kTrimColumn = HTuningPoint::LAST_COLUMN;  // value 16: the TX VCO trim
// The only band value for which CheckTrimTxVco lets the VCO Refresh button be enabled.
constexpr int kTrimBand = 0;

// Shown values: integers of up to three digits, never read back.
const HEditFormat kValueFormat = {0, 3, 0.0, 0.0, "%d", 1, 0, 0, ""};

constexpr UINT kEdit = HCS_READONLY;
constexpr UINT kValue = HCS_SUNKEN;

// ---- page "Alignment" -------------------------------------------------------------------------

const HControlDef kControls1[] = {
    {IDC_STATIC, HCTL_STATIC, "Band", 7, 8, 20, 8, 0},
    {4820, HCTL_STATIC, nullptr, 28, 6, 52, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "Low", 86, 8, 18, 8, 0},
    {4821, HCTL_STATIC, nullptr, 106, 6, 62, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "High", 174, 8, 18, 8, 0},
    {4822, HCTL_STATIC, nullptr, 194, 6, 62, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "Center", 262, 8, 24, 8, 0},
    {4823, HCTL_STATIC, nullptr, 288, 6, 62, 12, kValue},

    {IDC_STATIC, HCTL_GROUPBOX, "VCO", 7, 24, 160, 62, 0},
    {4830, HCTL_STATIC, "RX", 14, 38, 60, 8, 0},
    {5000, HCTL_FORMATEDIT, nullptr, 78, 36, 30, 12, kEdit},
    {5030, HCTL_BUTTON, "START", 114, 35, 44, 14, 0},
    {4831, HCTL_STATIC, "TX", 14, 54, 60, 8, 0},
    {5001, HCTL_FORMATEDIT, nullptr, 78, 52, 30, 12, kEdit},
    {5031, HCTL_BUTTON, "START", 114, 51, 44, 14, 0},
    {5042, HCTL_BUTTON, "VCO Refresh", 78, 67, 80, 14, 0},

    {IDC_STATIC, HCTL_GROUPBOX, "Frequency", 7, 90, 160, 30, 0},
    {4832, HCTL_STATIC, "D/A", 14, 104, 60, 8, 0},
    {5002, HCTL_FORMATEDIT, nullptr, 78, 102, 30, 12, kEdit},
    {5032, HCTL_BUTTON, "START", 114, 101, 44, 14, 0},

    {IDC_STATIC, HCTL_GROUPBOX, "RX Tune", 7, 124, 160, 62, 0},
    {4833, HCTL_STATIC, "Low", 14, 138, 60, 8, 0},
    {5003, HCTL_FORMATEDIT, nullptr, 78, 136, 30, 12, kEdit},
    {4834, HCTL_STATIC, "Center", 14, 154, 60, 8, 0},
    {5004, HCTL_FORMATEDIT, nullptr, 78, 152, 30, 12, kEdit},
    {5033, HCTL_BUTTON, "START", 114, 151, 44, 14, 0},
    {4835, HCTL_STATIC, "High", 14, 170, 60, 8, 0},
    {5005, HCTL_FORMATEDIT, nullptr, 78, 168, 30, 12, kEdit},

    {IDC_STATIC, HCTL_GROUPBOX, "SQL", 174, 24, 176, 162, 0},
    {4837, HCTL_STATIC, "TH NSQ W", 181, 38, 72, 8, 0},
    {5007, HCTL_FORMATEDIT, nullptr, 256, 36, 30, 12, kEdit},
    {5035, HCTL_BUTTON, "START", 292, 35, 44, 14, 0},
    {4841, HCTL_STATIC, "TH NSQ N", 181, 56, 72, 8, 0},
    {5011, HCTL_FORMATEDIT, nullptr, 256, 54, 30, 12, kEdit},
    {5039, HCTL_BUTTON, "START", 292, 53, 44, 14, 0},
    {4836, HCTL_STATIC, "TI NSQ W", 181, 74, 72, 8, 0},
    {5006, HCTL_FORMATEDIT, nullptr, 256, 72, 30, 12, kEdit},
    {5034, HCTL_BUTTON, "START", 292, 71, 44, 14, 0},
    {4840, HCTL_STATIC, "TI NSQ N", 181, 92, 72, 8, 0},
    {5010, HCTL_FORMATEDIT, nullptr, 256, 90, 30, 12, kEdit},
    {5038, HCTL_BUTTON, "START", 292, 89, 44, 14, 0},
    {4838, HCTL_STATIC, "RSSI SQL W", 181, 110, 72, 8, 0},
    {5008, HCTL_FORMATEDIT, nullptr, 256, 108, 30, 12, kEdit},
    {5036, HCTL_BUTTON, "START", 292, 107, 44, 14, 0},
    {4839, HCTL_STATIC, "S Full Scale W", 181, 128, 72, 8, 0},
    {5009, HCTL_FORMATEDIT, nullptr, 256, 126, 30, 12, kEdit},
    {5037, HCTL_BUTTON, "START", 292, 125, 44, 14, 0},
    {4842, HCTL_STATIC, "RSSI SQL N", 181, 146, 72, 8, 0},
    {5012, HCTL_FORMATEDIT, nullptr, 256, 144, 30, 12, kEdit},
    {5040, HCTL_BUTTON, "START", 292, 143, 44, 14, 0},
    {4843, HCTL_STATIC, "S Full Scale N", 181, 164, 72, 8, 0},
    {5013, HCTL_FORMATEDIT, nullptr, 256, 162, 30, 12, kEdit},
    {5041, HCTL_BUTTON, "START", 292, 161, 44, 14, 0},

    {IDC_STATIC, HCTL_GROUPBOX, "UNIT", 7, 190, 343, 28, 0},
    {6533, HCTL_RADIO, "dBuV (EMF)", 14, 202, 62, 10, HCS_GROUP},
    {6534, HCTL_RADIO, "dBuV (PD)", 80, 202, 62, 10, 0},
    {6535, HCTL_RADIO, "uV (EMF)", 146, 202, 62, 10, 0},
    {6536, HCTL_RADIO, "uV (PD)", 212, 202, 62, 10, 0},
    {6537, HCTL_RADIO, "dBm", 278, 202, 62, 10, 0},
};
const HDialogTemplate kTemplate1 = {HBasicAlign1Page::IDD, "Alignment", 357, 224, kControls1,
                                    static_cast<int>(std::size(kControls1))};

// In the order of the edits 5000-5013.
const HRow kRows1[] = {
    {5000, 4830, 16, 5030, K::ALIGN_VCO, HVcoAlignDialog::VCO_RX, {11, 2}, 2, FALSE},
    {5001, 4831, 17, 5031, K::ALIGN_VCO, HVcoAlignDialog::VCO_TX, {11, 2}, 2, FALSE},
    {5002, 4832, 24, 5032, K::ALIGN_FREQ_DA, 0, {15, 2}, 2, FALSE},
    {5003, 4833, kTune + 0, 5033, K::ALIGN_RX_TUNE, 0, {13, 14, 15, 2}, 4, TRUE},
    {5004, 4834, kTune + 1, 0, K::ALIGN_NONE, 0, {}, 0, FALSE},
    {5005, 4835, kTune + 2, 0, K::ALIGN_NONE, 0, {}, 0, FALSE},
    {5006, 4836, 3, 5034, K::ALIGN_TIGHT_NSQ, 0, {4, 2}, 2, FALSE},
    {5007, 4837, 2, 5035, K::ALIGN_THRESHOLD_NSQ, 0, {4, 2}, 2, FALSE},
    {5008, 4838, 0, 5036, K::ALIGN_RSSI, 0, {3, 2}, 2, FALSE},
    {5009, 4839, 1, 5037, K::ALIGN_S_FULL_SCALE, 0, {3, 2}, 2, FALSE},
    {5010, 4840, 7, 5038, K::ALIGN_TIGHT_NSQ, 1, {6, 2}, 2, FALSE},
    {5011, 4841, 6, 5039, K::ALIGN_THRESHOLD_NSQ, 1, {6, 2}, 2, FALSE},
    {5012, 4842, 4, 5040, K::ALIGN_RSSI, 1, {5, 2}, 2, FALSE},
    {5013, 4843, 5, 5041, K::ALIGN_S_FULL_SCALE, 1, {5, 2}, 2, FALSE},
};
// The four ids at the end are filled by position in InitStatic: band, low, high, centre. As an
// example of a row, 5003 shows channel 0's RX tune; its button 5033 opens HRxTune, and OK writes
// EEPROM words 13, 14, 15 and 2, then the channel pages. Rows 5004 and 5005 have no button and
// only show what that same run changed. In the SQL rows mode 0 goes with the W labels and mode 1
// with the N labels.
const HBasicAlignPage::HAlignRows kPage1 = {kRows1, static_cast<int>(std::size(kRows1)), {4820, 4821, 4822, 4823}};

// ---- page "Basic2" ----------------------------------------------------------------------------

const HControlDef kControls2[] = {
    {IDC_STATIC, HCTL_STATIC, "Band", 7, 8, 20, 8, 0},
    {1030, HCTL_STATIC, nullptr, 28, 6, 52, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "Low", 86, 8, 18, 8, 0},
    {1031, HCTL_STATIC, nullptr, 106, 6, 62, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "High", 174, 8, 18, 8, 0},
    {1032, HCTL_STATIC, nullptr, 194, 6, 62, 12, kValue},
    {IDC_STATIC, HCTL_STATIC, "Center", 262, 8, 24, 8, 0},
    {1033, HCTL_STATIC, nullptr, 288, 6, 62, 12, kValue},

    {IDC_STATIC, HCTL_GROUPBOX, "TX Power", 7, 24, 160, 82, 0},
    {6700, HCTL_STATIC, "High", 14, 38, 60, 8, 0},
    {6720, HCTL_FORMATEDIT, nullptr, 78, 36, 30, 12, kEdit},
    {6740, HCTL_BUTTON, "START", 114, 35, 44, 14, 0},
    {6701, HCTL_STATIC, "Low-High", 14, 54, 60, 8, 0},
    {6721, HCTL_FORMATEDIT, nullptr, 78, 52, 30, 12, kEdit},
    {6741, HCTL_BUTTON, "START", 114, 51, 44, 14, 0},
    {6702, HCTL_STATIC, "Low-Mid", 14, 70, 60, 8, 0},
    {6722, HCTL_FORMATEDIT, nullptr, 78, 68, 30, 12, kEdit},
    {6742, HCTL_BUTTON, "START", 114, 67, 44, 14, 0},
    {6703, HCTL_STATIC, "E-Low", 14, 86, 60, 8, 0},
    {6723, HCTL_FORMATEDIT, nullptr, 78, 84, 30, 12, kEdit},
    {6743, HCTL_BUTTON, "START", 114, 83, 44, 14, 0},

    {IDC_STATIC, HCTL_GROUPBOX, "Max Deviation", 7, 110, 160, 46, 0},
    {6704, HCTL_STATIC, "Wide", 14, 124, 60, 8, 0},
    {6724, HCTL_FORMATEDIT, nullptr, 78, 122, 30, 12, kEdit},
    {6744, HCTL_BUTTON, "START", 114, 121, 44, 14, 0},
    {6705, HCTL_STATIC, "Narrow", 14, 140, 60, 8, 0},
    {6725, HCTL_FORMATEDIT, nullptr, 78, 138, 30, 12, kEdit},
    {6745, HCTL_BUTTON, "START", 114, 137, 44, 14, 0},

    {IDC_STATIC, HCTL_GROUPBOX, "Sub Audio Deviation", 174, 24, 176, 46, 0},
    {6706, HCTL_STATIC, "CTCSS Wide", 181, 38, 72, 8, 0},
    {6726, HCTL_FORMATEDIT, nullptr, 256, 36, 30, 12, kEdit},
    {6746, HCTL_BUTTON, "START", 292, 35, 44, 14, 0},
    {6707, HCTL_STATIC, "DCS Wide", 181, 54, 72, 8, 0},
    {6727, HCTL_FORMATEDIT, nullptr, 256, 52, 30, 12, kEdit},
    {6747, HCTL_BUTTON, "START", 292, 51, 44, 14, 0},

    {IDC_STATIC, HCTL_GROUPBOX, "Others", 174, 74, 176, 64, 0},
    {6708, HCTL_STATIC, "Seq Tone Dev", 181, 88, 72, 8, 0},
    {6728, HCTL_FORMATEDIT, nullptr, 256, 86, 30, 12, kEdit},
    {6748, HCTL_BUTTON, "START", 292, 85, 44, 14, 0},
    {6709, HCTL_STATIC, "TX PD VD Level", 181, 104, 72, 8, 0},
    {6729, HCTL_FORMATEDIT, nullptr, 256, 102, 30, 12, kEdit},
    {6749, HCTL_BUTTON, "START", 292, 101, 44, 14, 0},
    {6710, HCTL_STATIC, "TX Power Limit", 181, 120, 72, 8, 0},
    {6730, HCTL_FORMATEDIT, nullptr, 256, 118, 30, 12, kEdit},
    {6750, HCTL_BUTTON, "START", 292, 117, 44, 14, 0},
};
const HDialogTemplate kTemplate2 = {HBasicAlign2Page::IDD, "Basic2", 357, 224, kControls2,
                                    static_cast<int>(std::size(kControls2))};

// The buttons of TX PD VD Level and TX Power Limit open nothing.
const HRow kRows2[] = {
    {6720, 6700, 8, 6740, K::ALIGN_TX_POWER, 0, {7, 8, 2}, 3, FALSE},
    {6721, 6701, 9, 6741, K::ALIGN_TX_POWER, 1, {7, 8, 2}, 3, FALSE},
    {6722, 6702, 10, 6742, K::ALIGN_TX_POWER, 2, {7, 8, 2}, 3, FALSE},
    {6723, 6703, 11, 6743, K::ALIGN_TX_POWER, 3, {7, 8, 2}, 3, FALSE},
    {6724, 6704, 12, 6744, K::ALIGN_MAX_DEVIATION, 0, {9, 2}, 2, FALSE},
    {6725, 6705, 13, 6745, K::ALIGN_MAX_DEVIATION, 1, {9, 2}, 2, FALSE},
    {6726, 6706, 14, 6746, K::ALIGN_SUB_AUDIO, 0, {10, 2}, 2, FALSE},
    {6727, 6707, 15, 6747, K::ALIGN_SUB_AUDIO, 1, {10, 2}, 2, FALSE},
    {6728, 6708, 25, 6748, K::ALIGN_SEQ_TONE, 0, {16, 2}, 2, FALSE},
    {6729, 6709, 18, 6749, K::ALIGN_NONE, 0, {}, 0, FALSE},
    {6730, 6710, 19, 6750, K::ALIGN_NONE, 0, {}, 0, FALSE},
};
// The four TX power rows differ in the level 0-3 handed to HTxPowerAlign, yet write the same words
// 7, 8 and 2. As on the first page, word 2 closes each list that is not empty, so it is sent after
// the row's other words.
const HBasicAlignPage::HAlignRows kPage2 = {kRows2, static_cast<int>(std::size(kRows2)), {1030, 1031, 1032, 1033}};

// The labels of the low power levels on mobiles.
struct HMobileLabel {
    int nId;
    const char* pszText;
};
const HMobileLabel kMobileLabels[] = {
    {HBasicAlign2Page::IDC_LABEL_LOW_HIGH, "Low-Hi"},
    {HBasicAlign2Page::IDC_LABEL_LOW_MID, "Low-Middle"},
    {HBasicAlign2Page::IDC_LABEL_E_LOW, "E-Low"},
};

// The division is done in double to keep the fraction. 145500000 Hz gives "145.50000 MHz"; five
// decimals resolve 10 Hz, and a value below 100 MHz is padded on the left to keep nine characters.
QString MHzText(int nHz) { return QString::asprintf("%9.5f MHz", nHz / 1000000.0); }

// A dialog of the alignment built on the page's objects, told its level or mode when it has
// one, and run modally.
template <class TDialog, class... TArgs>
int RunModal(void (TDialog::*pfnMode)(int), int nMode, TArgs... args)
{
    // The dialog lives on the stack for the length of its modal run. The arguments are pointers
    // passed by value, so what the dialog changes through them is still there for OnStart after it
    // is gone.
    TDialog dialog(args...);
    // The level or mode has to be set before DoModal, so that it is known when the dialog opens.
    // Dialogs without such a setter pass nullptr, and their nMode is ignored.
    if (pfnMode != nullptr)
        (dialog.*pfnMode)(nMode);
    return dialog.DoModal();
}

}  // namespace

// ---- shared ---------------------------------------------------------------------------------

HBasicAlignPage::HBasicAlignPage(const HDialogTemplate& tpl, const HAlignRows& rows, BYTE* pMainMemory,
                                 HPropertySheet* pSheet)
    : HPropertyPage(tpl, pMainMemory, pSheet), m_rows(rows)
{
}

const HBasicAlignPage::HAlignRow* HBasicAlignPage::FindStartRow(int nStart) const
{
    for (int i = 0; i < m_rows.nCount; ++i) {
        // Rows without a button carry 0 here, so they are skipped and an id of 0 finds nothing. An
        // id that matches no row gives nullptr.
        if (m_rows.pRows[i].nStart != 0 && m_rows.pRows[i].nStart == nStart)
            return &m_rows.pRows[i];
    }
    return nullptr;
}

BOOL HBasicAlignPage::InitEdit()
{
    // The menu's background colour sets the read-only values apart from fields that can be typed
    // into. It is read when the edits are set up.
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    for (int i = 0; i < m_rows.nCount; ++i) {
        if (HFormatEdit* pEdit = GetEdit(m_rows.pRows[i].nEdit)) {
            pEdit->SetFormat(kValueFormat);
            pEdit->SetBkColor(menu);
        }
    }
    return TRUE;
}

BOOL HBasicAlignPage::InitStatic()
{
    // Without a channel object the four header fields are left as the template built them, and the
    // step still reports success.
    if (m_pChannels == nullptr)
        return TRUE;
    // Channels 0, 2 and 1 are the low, high and centre test channels of the alignment.
    const int* pIds = m_rows.aBandStatics;
    SetControlText(pIds[0], m_pChannels->GetHardwareText(HHardwareData::BAND));
    SetControlText(pIds[1], MHzText(m_pChannels->GetChannelData(0, CH_RX_FREQUENCY)));
    SetControlText(pIds[2], MHzText(m_pChannels->GetChannelData(2, CH_RX_FREQUENCY)));
    SetControlText(pIds[3], MHzText(m_pChannels->GetChannelData(1, CH_RX_FREQUENCY)));
    return TRUE;
}

void HBasicAlignPage::SetDataEdit()
{
    // Both objects are needed before the loop starts, since one table may mix adjustment items and
    // channel values.
    if (m_pAdjust == nullptr || m_pChannels == nullptr)
        return;
    for (int i = 0; i < m_rows.nCount; ++i) {
        const HAlignRow& row = m_rows.pRows[i];
        // One field holds two number ranges. A row with 16 reads adjustment item 16; a row with
        // kTune + 2 is at or above the limit, so the limit is taken off and channel 2's RX tune is
        // read.
        const int nValue = row.nShows >= SHOWS_CHANNEL_TUNE
                               ? m_pChannels->GetChannelData(row.nShows - SHOWS_CHANNEL_TUNE, kChannelTuneItem)
                               : m_pAdjust->GetData(row.nShows);
        if (HFormatEdit* pEdit = GetEdit(row.nEdit))
            pEdit->SetValue(nValue);
    }
}

void HBasicAlignPage::OnButtonClicked(int nId)
{
    // Ids that belong to no row are ignored, so other buttons may come through here without
    // effect.
    if (const HAlignRow* pRow = FindStartRow(nId))
        OnStart(*pRow);
}

void HBasicAlignPage::OnStart(const HAlignRow& row)
{
    // ALIGN_NONE stops the buttons that have a row but no dialog. The pointer tests here also
    // cover RunAlignDialog and WriteRow, which use the three objects without testing them again.
    if (row.nKind == ALIGN_NONE || m_pCom == nullptr || m_pAdjust == nullptr || m_pChannels == nullptr)
        return;
    // Any result but IDOK leaves before the save, so this method then neither changes the image,
    // sends a block nor refreshes the edits.
    if (RunAlignDialog(row) != IDOK)
        return;
    BYTE* pImage = GetMainMemory();
    // The order matters: the items go into the image first and the checksum is renewed after them.
    // Turned round, the sum would belong to the old values.
    m_pAdjust->SaveData(pImage);
    m_pAdjust->UpdateChecksum(pImage);
    if (row.bChannelPages) {
        // Saving recomputes every channel's RX tune value from the new tuning values.
        m_pChannels->Load(pImage);
        // This must come before WriteRow, which sends the channel pages straight from the image.
        m_pChannels->Save(pImage);
    }
    // A refused block is reported, but the new values stay in the image; nothing is rolled back
    // here, unlike in OnVcoRefresh.
    if (!WriteRow(row))
        ShowWriteFailure();
    // Reading the block back makes the object and the edits follow the image, whether or not the
    // radio took the blocks.
    m_pAdjust->AcquireData(pImage);
    SetDataEdit();
}

// Picks the dialog class by the row's kind and returns its result. A new kind needs a case here as
// well as its table row; without one its button does nothing, because the default answers
// IDCANCEL.
int HBasicAlignPage::RunAlignDialog(const HAlignRow& row)
{
    HAdjustBlockA* a = m_pAdjust;
    HComAlignment* c = m_pCom;
    HChannels* ch = m_pChannels;
    const int m = row.nMode;
    switch (row.nKind) {
    // The VCO dialog is the exception: it takes RX or TX in its constructor, not through a setter,
    // and gets no channel object.
    case ALIGN_VCO: return RunModal<HVcoAlignDialog>(nullptr, 0, m, a, c, this);
    case ALIGN_FREQ_DA: return RunModal<HFreqDaSlider>(nullptr, 0, a, c, ch, this);
    case ALIGN_RX_TUNE: return RunModal<HRxTune>(nullptr, 0, a, c, ch, this);
    // SetMode belongs to the base HSqlMeasurePage. Because the dialog class is named explicitly in
    // the call, the member pointer converts to the derived class and need not match in deduction.
    case ALIGN_THRESHOLD_NSQ: return RunModal<HThresholdNsqAlign>(&HSqlMeasurePage::SetMode, m, a, c, ch, this);
    case ALIGN_TIGHT_NSQ: return RunModal<HTightNsqAlign>(&HSqlMeasurePage::SetMode, m, a, c, ch, this);
    case ALIGN_RSSI: return RunModal<HRssiAlign>(&HSqlMeasurePage::SetMode, m, a, c, ch, this);
    case ALIGN_S_FULL_SCALE: return RunModal<HSFullScaleAlign>(&HSqlMeasurePage::SetMode, m, a, c, ch, this);
    case ALIGN_TX_POWER: return RunModal<HTxPowerAlign>(&HTxPowerAlign::SetPowerLevel, m, a, c, ch, this);
    case ALIGN_MAX_DEVIATION: return RunModal<HMaxDevAlign>(&HMaxDevAlign::SetMode, m, a, c, ch, this);
    case ALIGN_SUB_AUDIO: return RunModal<HSubAudioAlignment>(&HSubAudioAlignment::SetMode, m, a, c, ch, this);
    case ALIGN_SEQ_TONE: return RunModal<HSeqToneAlign>(nullptr, 0, a, c, ch, this);
    default: return IDCANCEL;
    }
}

// Sends one block of the image. The meaning of nBlock depends on nArea: a word number for EEPROM,
// a page number for FLASH. The caller must have made sure that m_pCom is set.
BOOL HBasicAlignPage::WriteBlockAfterPause(int nArea, int nBlock)
{
    // The pause comes before the write, so the first block of a series waits too.
    HTiming::Sleep(WRITE_PAUSE_MS);
    if (m_pCom->WriteBlock(nArea, nBlock, 0, GetMainMemory(), nullptr))
        return TRUE;
    HLOG(1, "Alignment: the radio refused %s %d", nArea == AREA_EEPROM ? "EEPROM word" : "FLASH page", nBlock);
    return FALSE;
}

BOOL HBasicAlignPage::WriteRow(const HAlignRow& row)
{
    // Words go out in table order and the first refusal ends the row. Words already accepted stay
    // in the radio, so it may then hold only part of the new values.
    for (int i = 0; i < row.nWords; ++i) {
        if (!WriteBlockAfterPause(AREA_EEPROM, row.aWords[i]))
            return FALSE;
    }
    if (!row.bChannelPages)
        return TRUE;
    // Every channel page in use: three channels to a page from page 8.
    const int nLast = m_pChannels->GetAllocatedChannelCount() / HImageMap::CHANNELS_PER_PAGE;
    // The bound is inclusive. With an allocated count of 7, 7 / 3 gives 2 and pages 8, 9 and 10
    // are written; with a count of 0, page 8 is still written.
    for (int k = 0; k <= nLast; ++k) {
        if (!WriteBlockAfterPause(AREA_FLASH, kFirstChannelPage + k))
            return FALSE;
    }
    return TRUE;
}

void HBasicAlignPage::ShowWriteFailure()
{
    HPlatform::ShowMessageBox(QString::fromLatin1(HQD71CommunicationDialog::TEXT_COMMUNICATION_ERROR),
                              MB_OK | MB_ICONSTOP);
}

// ---- page "Alignment" -------------------------------------------------------------------------

HBasicAlign1Page::HBasicAlign1Page(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HBasicAlignPage(kTemplate1, kPage1, pMainMemory, pSheet)
{
}

// Loads both objects from the same image, so that adjustment items and channel tune values shown
// side by side belong together. An object that is not there is skipped.
void HBasicAlign1Page::AcquireData()
{
    if (m_pAdjust != nullptr)
        m_pAdjust->AcquireData(GetMainMemory());
    if (m_pChannels != nullptr)
        m_pChannels->Load(GetMainMemory());
}

BOOL HBasicAlign1Page::InitOther()
{
    // The unit number is the offset from the first radio button, so unit 2 checks the third one.
    // OnCheckClicked does the reverse.
    if (m_pAdjust != nullptr)
        SetCheck(IDC_UNIT_FIRST + m_pAdjust->GetRssiUnit(), TRUE);
    return TRUE;
}

void HBasicAlign1Page::SetDataEdit()
{
    HBasicAlignPage::SetDataEdit();
    // The refresh button is judged anew with each update of the edits. After a successful refresh
    // all trims are 0 and it is disabled; after a failed one the restored trims enable it again.
    EnableControl(IDC_VCO_REFRESH, CheckTrimTxVco());
}

// TRUE when the image is of the trim band and at least one tuning point has a trim other than 0.
// It loads its own objects from the image, so changes must be saved there before they count.
BOOL HBasicAlign1Page::CheckTrimTxVco()
{
    HHardwareData hardware;
    hardware.Load(GetMainMemory());
    if (hardware.GetData(HHardwareData::BAND) != kTrimBand)
        return FALSE;
    HTuningTable tuning;
    tuning.Load(GetMainMemory());
    BOOL bTrim = FALSE;
    // The loop does not stop at the first trim found, so the log gets the value of each point.
    for (int p = 0; p < HTuningTable::POINT_COUNT; ++p) {
        const int nTrim = tuning.GetData(p, kTrimColumn);
        HLOG(6, "trim tx vco[%d] = [%d]", p, nTrim);
        if (nTrim != 0)
            bTrim = TRUE;
    }
    return bTrim;
}

void HBasicAlign1Page::OnButtonClicked(int nId)
{
    // The refresh button has no table row, so it is picked out before the base class looks for
    // one.
    if (nId == IDC_VCO_REFRESH)
        OnVcoRefresh();
    else
        HBasicAlignPage::OnButtonClicked(nId);
}

void HBasicAlign1Page::OnCheckClicked(int nId)
{
    // Ids outside the unit buttons' range must not get through, as the subtraction below would
    // turn them into unit numbers that do not exist.
    if (nId < IDC_UNIT_FIRST || nId > IDC_UNIT_LAST || m_pAdjust == nullptr)
        return;
    // Only the adjustment object gets the new unit here; this handler does not save it into the
    // image.
    m_pAdjust->SetRssiUnit(nId - IDC_UNIT_FIRST);
    SetCheck(nId, TRUE);
}

void HBasicAlign1Page::OnVcoRefresh()
{
    // WriteBlockAfterPause uses m_pCom untested, so without a connection the method leaves before
    // it asks or changes anything.
    if (m_pCom == nullptr)
        return;
    // The trims are gone from the radio once written: ask first.
    if (MessageBoxById(IDS_VCO_REFRESH_ASK, MB_YESNO | MB_DEFBUTTON2, MB_ICONQUESTION) != IDYES)
        return;
    BYTE* pImage = GetMainMemory();
    HTuningTable tuning;
    tuning.Load(pImage);
    // The copy is taken before the trims are cleared, as it is the only record of them if the
    // radio refuses a page.
    const HTuningTable kept = tuning;
    // Only the trim column is set to 0; the other values of each tuning point go back into the
    // image as they were loaded.
    for (int p = 0; p < HTuningTable::POINT_COUNT; ++p)
        tuning.SetData(p, kTrimColumn, 0);
    // The cleared table must be in the image before the loop below, because the pages are sent
    // from there.
    tuning.Save(pImage);

    BOOL bWritten = TRUE;
    // The flag in the loop condition stops the series at the first refused page, so no later page
    // is sent after a failure.
    for (int nPage = TRIM_PAGE_FIRST; nPage <= TRIM_PAGE_LAST && bWritten; ++nPage)
        bWritten = WriteBlockAfterPause(AREA_FLASH, nPage);
    if (!bWritten) {
        // The image keeps what the radio may still hold, and the button stays for another try.
        kept.Save(pImage);
        // Called after the old trims are back in the image, since the button's state is worked out
        // from it.
        SetDataEdit();
        ShowWriteFailure();
        return;
    }
    SetDataEdit();
    // The caption is a setting shared by other message boxes. It is emptied for this one message
    // and must be put back afterwards, or later boxes would appear without it.
    const QString strCaption = HPlatform::MessageBoxCaption();
    HPlatform::SetMessageBoxCaption(QString());
    HPlatform::ShowMessageBox(QString::fromLatin1(HQD71CommunicationDialog::TEXT_DOWNLOAD_COMPLETE),
                              MB_OK | MB_ICONINFORMATION);
    HPlatform::SetMessageBoxCaption(strCaption);
}

// ---- page "Basic2" ----------------------------------------------------------------------------

HBasicAlign2Page::HBasicAlign2Page(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HBasicAlignPage(kTemplate2, kPage2, pMainMemory, pSheet)
{
}

BOOL HBasicAlign2Page::InitStatic()
{
    // The base class fills the band and frequency fields first; its result is not needed, and the
    // missing channel object is tested again here.
    HBasicAlignPage::InitStatic();
    if (m_pChannels == nullptr)
        return TRUE;
    const int nProduct = m_pChannels->GetHardwareData(HHardwareData::PRODUCT_TYPE);
    // The template's own labels stay for other product types. Both mobile types, with and without
    // DTMF, get the replacement texts, which change the wording only and not the rows or levels
    // behind them.
    if (nProduct == HHardwareData::PRODUCT_MOBILE || nProduct == HHardwareData::PRODUCT_MOBILE_DTMF) {
        for (const HMobileLabel& label : kMobileLabels)
            SetControlText(label.nId, QString::fromLatin1(label.pszText));
    }
    return TRUE;
}
