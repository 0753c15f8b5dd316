/*
 * Measures the best receiver tuning level on three test channels and turns the results into
 * alignment data. Each press of Start handles one step: PrepareChannel sets the radio up, FindPeak
 * scans the levels, and OnStart stores the peak in m_aResults and advances m_nStep. ShowStep and
 * UpdateButtons then redraw the page from m_nStep, which decides what is visible. The alignment
 * block is written only in OnOK, after the third step, so cancelling leaves it unchanged.
 */
#include "HRxTune.h"

#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "HAdjustBlockA.h"
#include "HChannels.h"
#include "HComAlignment.h"
#include "HCommonFunc.h"
#include "HLogPrint.h"
#include "HTiming.h"

namespace {

using P = HRxTune;

// ShowStep walks these ids as two unbroken ranges, 7000 to 7004 for the generator settings and
// 7005 to 7012 for the results. An id added inside a range needs a static control here, because
// the lookup is used without a check.
const HControlDef g_aControls[] = {
    {P::IDC_SETTING, HCTL_STATIC, "Setting Your SG as followings!!", 0, 0, 0, 0, 0},
    {P::IDC_FREQUENCY_LABEL, HCTL_STATIC, "Frequency", 0, 0, 0, 0, 0},
    {P::IDC_FREQUENCY, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_LEVEL_LABEL, HCTL_STATIC, "RF Level", 0, 0, 0, 0, 0},
    {P::IDC_LEVEL, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_RESULTS, HCTL_STATIC, "Adj A/D", 0, 0, 0, 0, 0},
    {P::IDC_LOW_LABEL, HCTL_STATIC, "Band-Low", 0, 0, 0, 0, 0},
    {P::IDC_LOW, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_CENTER_LABEL, HCTL_STATIC, "Band-Center", 0, 0, 0, 0, 0},
    {P::IDC_CENTER, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_HIGH_LABEL, HCTL_STATIC, "Band-High", 0, 0, 0, 0, 0},
    {P::IDC_HIGH, HCTL_STATIC, "Band-Low", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_SAVE, HCTL_STATIC, "Save the Aligned Data?", 0, 0, 0, 0, HCS_HIDDEN},
    {P::IDC_START, HCTL_BUTTON, "Start", 0, 0, 0, 0, HCS_BUTTONROW},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, 0},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate g_template = {P::IDD, "RX Sensitivity Tuning", 0, 0, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

// First tuning level tried in each step; the levels below it are skipped and keep a reading of 0.
constexpr int kStartLevels[P::STEP_COUNT] = {0, 48, 100};
constexpr int kPrepareMs = 50;
constexpr int kScanStartMs = 100;
constexpr int kLevelPauseMs = 50;
constexpr int kHzPerUnit = 100000;  // the tune frequencies are kept in units of 100 kHz

}  // namespace

// The three pointers are borrowed and may be null; the methods test them before use.
HRxTune::HRxTune(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent)
    : HAlignDialog(g_template, pParent), m_pAdjust(pAdjust), m_pCom(pCom), m_pChannels(pChannels)
{
    connect(GetButton(IDC_START), &QPushButton::clicked, this, &HRxTune::OnStart);
}

HRxTune::~HRxTune() = default;

BOOL HRxTune::OnInitDialog()
{
    ShowStep(0);
    GetButton(IDOK)->hide();
    return TRUE;
}

void HRxTune::ShowStep(int nStep)
{
    if (nStep >= STEP_COUNT) {
        for (int nId = IDC_FREQUENCY_LABEL; nId <= IDC_SETTING; ++nId)
            GetStatic(nId)->hide();
        GetStatic(IDC_LOW)->setText(QString::asprintf("%d", m_aResults[0]));
        GetStatic(IDC_CENTER)->setText(QString::asprintf("%d", m_aResults[1]));
        GetStatic(IDC_HIGH)->setText(QString::asprintf("%d", m_aResults[2]));
        for (int nId = IDC_LOW_LABEL; nId <= IDC_RESULTS; ++nId)
            GetStatic(nId)->show();
        return;
    }
    for (int nId = IDC_LOW_LABEL; nId <= IDC_RESULTS; ++nId)
        GetStatic(nId)->hide();
    const int nHz = m_pChannels != nullptr ? m_pChannels->GetChannelData(nStep, CH_RX_FREQUENCY) : 0;
    // The channel data are in Hz: 145012500 is shown as 145.01250 MHz.
    GetStatic(IDC_FREQUENCY)->setText(QString::asprintf("%9.5f MHz", nHz / 1000000.0));
    if (m_pAdjust != nullptr)
        GetStatic(IDC_LEVEL)->setText(m_pAdjust->GetRssiText(LEVEL_ITEM + nStep));
}

// Also undoes the disabling at the start of OnStart: Cancel comes back every time, Start only
// while a step remains.
void HRxTune::UpdateButtons(int nStep)
{
    QPushButton* pOk = GetButton(IDOK);
    QPushButton* pStart = GetButton(IDC_START);
    GetButton(IDCANCEL)->setEnabled(true);
    if (nStep >= STEP_COUNT) {
        pOk->show();
        pStart->hide();
        pOk->setFocus();
        return;
    }
    pOk->hide();
    pStart->setEnabled(true);
    pStart->setFocus();
}

// The step number doubles as the channel number, matching the index ShowStep and OnOK use for the
// frequency. Receive mode is requested before the channel change, with a pause after each.
BOOL HRxTune::PrepareChannel(int nStep)
{
    if (m_pCom == nullptr || !m_pCom->RequestRx()) {
        HLOG(1, "RX tune: RequestRx failed");
        return FALSE;
    }
    HTiming::Sleep(kPrepareMs);
    if (!m_pCom->ChangeChannel(0, static_cast<BYTE>(nStep))) {
        HLOG(1, "RX tune: ChangeChannel %d failed", nStep);
        return FALSE;
    }
    HTiming::Sleep(kPrepareMs);
    return TRUE;
}

// Steps the level upwards until the reading has clearly fallen or level 255 is done. A refused
// level or a missing reading abandons the scan with -1.
int HRxTune::FindPeak(int nStep)
{
    if (m_pCom == nullptr || m_pAdjust == nullptr || nStep < 0 || nStep >= STEP_COUNT)
        return -1;
    const BYTE nRxVco = static_cast<BYTE>(m_pAdjust->GetData(HAdjustBlockA::RX_VCO));
    // The search for the peak looks at all 256 entries, so readings left from an earlier step
    // could be mistaken for this one's.
    m_aReadings.fill(0);
    HTiming::Sleep(kScanStartMs);

    int nBest = 0;
    // The counter is an int because a BYTE would wrap from 255 to 0 and the loop would never end.
    for (int nLevel = kStartLevels[nStep]; nLevel <= 255; ++nLevel) {
        if (!m_pCom->ChangeTuneLevel(static_cast<BYTE>(nLevel), nRxVco, 0, 0)) {
            HLOG(1, "RX tune: tune level %d refused", nLevel);
            return -1;
        }
        HTiming::Sleep(kLevelPauseMs);
        // A level without a reading would pass for a weak signal: the scan fails instead.
        int nReading = 0;
        if (!m_pCom->ReadAdValue(1, &nReading)) {
            HLOG(1, "RX tune: no RSSI reading at tune level %d", nLevel);
            return -1;
        }
        m_aReadings[static_cast<size_t>(nLevel)] = static_cast<BYTE>(nReading);
        // Small dips do not stop the scan: with a best of 120, a reading of 114 continues and 113
        // ends it.
        if (nReading > nBest)
            nBest = nReading;
        else if (nReading + FALL_LIMIT < nBest)
            break;
        HTiming::Sleep(kLevelPauseMs);
    }

    // Finds the lowest and the highest level whose stored reading equals the best one; dips
    // between them do not matter.
    int nFirst = 0;
    while (nFirst < 255 && m_aReadings[static_cast<size_t>(nFirst)] != nBest)
        ++nFirst;
    int nLast = 255;
    while (nLast > 0 && m_aReadings[static_cast<size_t>(nLast)] != nBest)
        --nLast;
    HLOG(3, "RX tune: first level %d", nFirst);
    HLOG(3, "RX tune: last level %d", nLast);
    // The middle of the plateau, rounded down: best readings from level 60 to 63 give 61.
    return (nFirst + nLast) / 2;
}

void HRxTune::OnStart()
{
    GetButton(IDC_START)->setEnabled(false);
    GetButton(IDCANCEL)->setEnabled(false);
    if (PrepareChannel(m_nStep)) {
        const int nPeak = FindPeak(m_nStep);
        // Only a negative value means failure; level 0 is a valid peak.
        if (nPeak < 0) {
            MessageBoxById(IDS_TUNE_FAILED, MB_OK, MB_ICONSTOP);
        } else {
            HLOG(3, "RX tune: step %d peak %d", m_nStep, nPeak);
            m_aResults[static_cast<size_t>(m_nStep)] = static_cast<BYTE>(nPeak);
            // Advances only after a successful scan, so after a failure the next Start repeats the
            // same step.
            ++m_nStep;
        }
    } else {
        MessageBoxById(IDS_START_FAILED, MB_OK, MB_ICONSTOP);
    }
    ShowStep(m_nStep);
    UpdateButtons(m_nStep);
}

// OK is there only once the three steps were measured.
void HRxTune::OnOK()
{
    // Before the third result is in, the call is ignored and the page stays open.
    if (m_nStep < STEP_COUNT)
        return;
    if (m_pAdjust != nullptr && m_pChannels != nullptr) {
        // The division drops any remainder: 136050000 Hz becomes 1360 units.
        const int nLow = m_pChannels->GetChannelData(0, CH_RX_FREQUENCY) / kHzPerUnit;
        const int nCenter = m_pChannels->GetChannelData(1, CH_RX_FREQUENCY) / kHzPerUnit;
        const int nHigh = m_pChannels->GetChannelData(2, CH_RX_FREQUENCY) / kHzPerUnit;
        // The centre point is stored before the two CalcGradient calls, which are given only the
        // outer frequency and level; keep this order.
        m_pAdjust->SetData(HAdjustBlockA::RX_TUNE_FREQUENCY, nCenter);
        m_pAdjust->SetData(HAdjustBlockA::RX_TUNE_VALUE, m_aResults[1]);
        m_pAdjust->CalcGradient(HAdjustBlockA::RX_TUNE_SLOPE_LOW, nLow, m_aResults[0]);
        m_pAdjust->CalcGradient(HAdjustBlockA::RX_TUNE_SLOPE_HIGH, nHigh, m_aResults[2]);
    }
    done(IDOK);
}
