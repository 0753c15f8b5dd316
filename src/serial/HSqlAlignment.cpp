/*
 * Runs a timed measurement in a dialog, with a derived page supplying what one step reads. Start
 * calls StartAdjust and arms a one-shot timer; its expiry sends an event to the page itself, and
 * the MeasureStep result decides whether the timer is armed again, the run fails or FinishAdjust
 * shows the result. HSqlMeasurePage gathers its samples in members across those steps, while a
 * constant row selects what it reads, displays and stores. SetMode has to come before the dialog
 * is initialised, because title and fields are filled from the mode at that point.
 */
#include "HSqlAlignment.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "HAdjustBlockA.h"
#include "HChannels.h"
#include "HComAlignment.h"
#include "HCommonFunc.h"
#include "HLogPrint.h"
#include "HWindowServices.h"

namespace {

using P = HSqlAlignment;

const HControlDef g_aControls[] = {
    {P::IDC_SETTING, HCTL_STATIC, "Setting Your SG as followings!!", 0, 0, 0, 0, 0},
    {P::IDC_FREQUENCY_LABEL, HCTL_STATIC, "Frequency", 0, 0, 0, 0, 0},
    {P::IDC_FREQUENCY, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_LEVEL_LABEL, HCTL_STATIC, "RF Level", 0, 0, 0, 0, 0},
    {P::IDC_LEVEL, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_DEVIATION_LABEL, HCTL_STATIC, "Deviation", 0, 0, 0, 0, 0},
    {P::IDC_DEVIATION, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_MODULATION_LABEL, HCTL_STATIC, "Modulation", 0, 0, 0, 0, 0},
    {P::IDC_MODULATION, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {P::IDC_SAVE, HCTL_STATIC, "Save the Aligned Data?", 0, 0, 0, 0, 0},
    {P::IDC_START, HCTL_BUTTON, "Start", 0, 0, 0, 0, HCS_BUTTONROW | HCS_DEFAULT},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, 0},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate g_template = {P::IDD, "Noise SQL Tight(Wide)", 0, 0, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

// FinishAdjust hides this whole set, then shows the level pair and the save question again, so a
// new static control has to be added here to disappear with the rest.
const int g_aStaticIds[] = {P::IDC_FREQUENCY_LABEL, P::IDC_LEVEL_LABEL, P::IDC_DEVIATION_LABEL, P::IDC_MODULATION_LABEL,
                            P::IDC_FREQUENCY,       P::IDC_LEVEL,       P::IDC_DEVIATION,       P::IDC_MODULATION,
                            P::IDC_SETTING,         P::IDC_SAVE};

// The level item is the wide one and narrow adds 1: this row shows item 40 or 41. The result items
// are listed separately because they lie four apart, here 0 and 4.
const HSqlAlignKind g_rssi = {"RSSI NSQ(Wide)", "RSSI NSQ(Narrow)", 1, 40, 0, 4};
const HSqlAlignKind g_sFullScale = {"S Full RSSI(Wide)", "S Full RSSI(Narrow)", 1, 42, 1, 5};
const HSqlAlignKind g_thresholdNsq = {"Threshold NSQ(Wide)", "Threshold NSQ(Narrow)", 2, 34, 2, 6};
const HSqlAlignKind g_tightNsq = {"Tight NSQ(Wide)", "Tight NSQ(Narrow)", 2, 28, 3, 7};

// A value whose bit 7 is the sign.
int Signed(int nValue) { return (nValue & 0x80) ? -(nValue & 0x7F) : nValue; }

}  // namespace

// ---- HSqlAlignment ----------------------------------------------------------------------------

HSqlAlignment::HSqlAlignment(QWidget* pParent) : HAlignDialog(g_template, pParent)
{
    connect(GetButton(IDC_START), &QPushButton::clicked, this, &HSqlAlignment::OnStart);
}

HSqlAlignment::~HSqlAlignment() = default;

BOOL HSqlAlignment::OnInitDialog()
{
    // Both calls are virtual and reach the derived page's versions. From the base constructor they
    // would still run the empty ones here.
    SetTitle();
    InitControls();
    GetButton(IDOK)->hide();
    GetStatic(IDC_SAVE)->hide();
    return TRUE;
}

// Defaults for a page without its own steps. MeasureStep has to be overridden for a run to end,
// since STEP_CONTINUE arms the timer again each time.
BOOL HSqlAlignment::StartAdjust() { return TRUE; }
BOOL HSqlAlignment::FinishAdjust() { return TRUE; }
int HSqlAlignment::MeasureStep() { return STEP_CONTINUE; }
void HSqlAlignment::SetTitle() {}
void HSqlAlignment::InitControls() {}

void HSqlAlignment::OnMeasureFailed()
{
    // OnTimer has already cleared m_bMeasuring, so the page can be closed again as well as
    // restarted.
    GetButton(IDCANCEL)->setEnabled(true);
    GetButton(IDC_START)->setEnabled(true);
    MessageBoxById(IDS_START_FAILED, MB_OK, MB_ICONSTOP);
}

// While a step is pending the page cannot be closed, not even with Esc or the window's frame.
void HSqlAlignment::reject()
{
    if (!m_bMeasuring)
        HAlignDialog::reject();
}

void HSqlAlignment::OnStart()
{
    if (m_bMeasuring)
        return;
    // A refused start returns before the buttons are disabled and the flag is set, so nothing has
    // to be undone.
    if (!StartAdjust()) {
        MessageBoxById(IDS_START_FAILED, MB_OK, MB_ICONSTOP);
        return;
    }
    GetButton(IDCANCEL)->setEnabled(false);
    GetButton(IDC_START)->setEnabled(false);
    m_bMeasuring = true;
    ArmTimer();
}

void HSqlAlignment::ArmTimer()
{
    // One shot per step: the next delay starts only after the previous step has returned, so a
    // slow reading stretches the interval and steps do not pile up.
    m_nTimerId = m_timer.Start(STEP_DELAY_MS, STEP_RESOLUTION_MS, [this] { OnTimer(); });
}

// The timer only carries the step to the page and, once the page says it is complete, the
// finish; both run here, on the page's thread.
void HSqlAlignment::OnTimer()
{
    HLOG(4, "[%s]%03d", "SendMessage", HMSG_MEASURESTEP);
    HMeasureStepEvent step;
    // sendEvent returns only after event() has handled the step, so the event can live on the
    // stack and its result can be read straight away.
    QCoreApplication::sendEvent(this, &step);
    const int nResult = step.GetResult();
    if (nResult >= 0) {
        ArmTimer();
        return;
    }
    // Cleared before either outcome is handled, because reject() ignores closing while it is set.
    m_bMeasuring = false;
    // Any negative result other than STEP_FAILED counts as complete.
    if (nResult == STEP_FAILED)
        OnMeasureFailed();
    else
        FinishAdjust();
}

int HSqlAlignment::OnMeasureMessage() { return MeasureStep(); }

bool HSqlAlignment::event(QEvent* pEvent)
{
    if (pEvent->type() == WM_MEASURESTEP) {
        // The cast relies on the type test above: an event carrying this type must be an
        // HMeasureStepEvent.
        static_cast<HMeasureStepEvent*>(pEvent)->SetResult(OnMeasureMessage());
        return true;
    }
    return HAlignDialog::event(pEvent);
}

// ---- HSqlMeasurePage --------------------------------------------------------------------------

HSqlMeasurePage::HSqlMeasurePage(const HSqlAlignKind& kind, HAdjustBlockA* pAdjust, HComAlignment* pCom,
                                 HChannels* pChannels, QWidget* pParent)
    : HSqlAlignment(pParent), m_kind(kind), m_pAdjust(pAdjust), m_pCom(pCom), m_pChannels(pChannels)
{
}

void HSqlMeasurePage::SetMode(int nNarrow)
{
    // Reduced to 0 or 1 because it is added to item numbers: SetMode(5) gives 1, and thus the next
    // item rather than the fifth one after. Controls already filled are not refreshed.
    m_nNarrow = nNarrow ? 1 : 0;
    m_nTestChannel = nNarrow ? 4 : 1;
}

QString HSqlMeasurePage::GetTitle() const
{
    return QString::fromUtf8(m_nNarrow ? m_kind.pszTitleNarrow : m_kind.pszTitleWide);
}

void HSqlMeasurePage::SetTitle() { HPlatform::SetWindowCaption(this, GetTitle()); }

void HSqlMeasurePage::InitControls()
{
    // Without channel data the frequency shows as 0. The value is held in Hz, so 145000000 appears
    // as 145.00000 MHz.
    const int nHz = m_pChannels != nullptr ? m_pChannels->GetChannelData(m_nTestChannel, CH_RX_FREQUENCY) : 0;
    GetStatic(IDC_FREQUENCY)->setText(QString::asprintf("%9.5f MHz", nHz / 1000000.0));
    if (m_pAdjust == nullptr)
        return;
    GetStatic(IDC_LEVEL)->setText(m_pAdjust->GetRssiText(m_kind.nLevelItem + m_nNarrow));
    // The stored byte is sign and magnitude in tenths of a kHz: 0x8F has bit 7 set and magnitude
    // 15, so it shows -1.5 kHz.
    GetStatic(IDC_DEVIATION)->setText(
        QString::asprintf("%4.1f kHz", Signed(m_pAdjust->GetData(FREQUENCY_DEVIATION_ITEM + m_nNarrow)) / 10.0));
    GetStatic(IDC_MODULATION)->setText(
        QString::asprintf("%4.1f kHz", Signed(m_pAdjust->GetData(MODULATION_ITEM + m_nNarrow)) / 10.0));
}

BOOL HSqlMeasurePage::StartAdjust()
{
    // Receive is requested before the channel is changed, and the first refusal ends the start
    // with FALSE.
    if (m_pCom == nullptr || !m_pCom->RequestRx()) {
        HLOG(1, "%s: RequestRx failed", qUtf8Printable(GetTitle()));
        return FALSE;
    }
    if (!m_pCom->ChangeChannel(0, static_cast<BYTE>(m_nTestChannel))) {
        HLOG(1, "%s: ChangeChannel failed", qUtf8Printable(GetTitle()));
        return FALSE;
    }
    return TRUE;
}

void HSqlMeasurePage::ResetSamples()
{
    m_nCount = 0;
    m_nSum = 0;
    // The extremes start at opposite ends of 0 to 255 so that the first reading replaces them: a
    // first sample of 90 makes both 90.
    m_nSmallest = 255;
    m_nLargest = 0;
}

// A reading the radio did not give is no sample: the measurement ends there, unfinished.
int HSqlMeasurePage::MeasureStep()
{
    int nSample = 0;
    if (m_pCom == nullptr || !m_pCom->ReadAdValue(m_kind.nAdIndex, &nSample)) {
        HLOG(1, "%s: no A/D reading after %d samples", qUtf8Printable(GetTitle()), m_nCount);
        return STEP_FAILED;
    }
    // Only the sum and the two extremes are kept, which is all FinishAdjust needs.
    m_nSum += nSample;
    if (nSample > m_nLargest)
        m_nLargest = nSample;
    if (nSample < m_nSmallest)
        m_nSmallest = nSample;
    ++m_nCount;
    return m_nCount < SAMPLE_COUNT ? STEP_CONTINUE : STEP_COMPLETE;
}

void HSqlMeasurePage::OnMeasureFailed()
{
    // StartAdjust does not clear the samples, so it must happen here. After a failure at seven
    // readings, the next run would otherwise add only thirteen new ones to the old sum.
    ResetSamples();
    HSqlAlignment::OnMeasureFailed();
}

BOOL HSqlMeasurePage::FinishAdjust()
{
    GetButton(IDCANCEL)->setEnabled(true);
    GetButton(IDOK)->show();
    GetButton(IDC_START)->hide();
    for (int nId : g_aStaticIds)
        GetStatic(nId)->hide();
    // One largest and one smallest reading are dropped, even if others equal them. With eighteen
    // readings of 100, one of 140 and one of 90, this is (2030 - 140 - 90) / 18 = 100. The
    // division drops any fraction.
    m_nResult = (m_nSum - m_nLargest - m_nSmallest) / (SAMPLE_COUNT - 2);
    m_bDone = true;
    // The generator level's label and field are reused for the result, so they are relabelled and
    // shown again after the loop hid them.
    GetStatic(IDC_LEVEL_LABEL)->setText(QStringLiteral("A/D"));
    GetStatic(IDC_LEVEL_LABEL)->show();
    GetStatic(IDC_LEVEL)->setText(QString::asprintf("%d", m_nResult));
    GetStatic(IDC_LEVEL)->show();
    GetStatic(IDC_SAVE)->show();
    // Start held the default role and is now hidden, so OK takes it over.
    GetButton(IDOK)->setDefault(true);
    GetButton(IDOK)->setFocus();
    return TRUE;
}

void HSqlMeasurePage::OnOK()
{
    // Only a finished measurement is kept.
    if (!m_bDone)
        return;
    // The mode picks the item, so it must still be the one measured with. Without an adjustment
    // block the result is not stored, but OK goes on.
    if (m_pAdjust != nullptr)
        m_pAdjust->SetData(GetResultItem(), m_nResult);
    HSqlAlignment::OnOK();
}

// This class and the three below add only their row. The base keeps a reference to it, so a row
// must outlive its page, as these namespace constants do.
HRssiAlign::HRssiAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent)
    : HSqlMeasurePage(g_rssi, pAdjust, pCom, pChannels, pParent)
{
}

HSFullScaleAlign::HSFullScaleAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent)
    : HSqlMeasurePage(g_sFullScale, pAdjust, pCom, pChannels, pParent)
{
}

// In narrow mode, for example, this page reads A/D value 2 on channel 4, shows level item 35 and
// stores into item 6.
HThresholdNsqAlign::HThresholdNsqAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels,
                                       QWidget* pParent)
    : HSqlMeasurePage(g_thresholdNsq, pAdjust, pCom, pChannels, pParent)
{
}

HTightNsqAlign::HTightNsqAlign(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent)
    : HSqlMeasurePage(g_tightNsq, pAdjust, pCom, pChannels, pParent)
{
}
