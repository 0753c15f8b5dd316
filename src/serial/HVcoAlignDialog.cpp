/*
 * Searches for a VCO setting by trying values on the radio and checking the reading at two test
 * channels, then offers the value for saving. Start runs the whole search in one call of
 * AdjustVcv, which selects channels, sends trial values and polls through the HComAlignment
 * object. The RX or TX type given at construction decides the commands sent, the caption and the
 * item stored. m_nResult carries the outcome from the search to OnOK, with a negative value
 * meaning failure.
 */
#include "HVcoAlignDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "HAdjustBlockA.h"
#include "HComAlignment.h"
#include "HCommonFunc.h"
#include "HLogPrint.h"
#include "HTiming.h"
#include "HWindowServices.h"

namespace {

using P = HVcoAlignDialog;

const HControlDef g_aControls[] = {
    {IDC_STATIC, HCTL_STATIC, "Result", 0, 0, 0, 0, 0},
    {P::IDC_RESULT, HCTL_STATIC, "0", 0, 0, 0, 0, HCS_VALUE},
    {IDC_STATIC, HCTL_STATIC, "Adj A/D", 0, 0, 0, 0, 0},
    {P::IDC_SAVE, HCTL_STATIC, "Save the Aligned Data?", 0, 0, 0, 0, HCS_HIDDEN},
    {P::IDC_START, HCTL_BUTTON, "Start", 0, 0, 0, 0, HCS_BUTTONROW},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, 0},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate g_template = {P::IDD, "RX VCO Adjustment", 0, 0, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

constexpr int kTrialPauseMs = 20;
constexpr int kPollPauseMs = 50;
constexpr int kPollGapMs = 20;

// The wait cursor for as long as the search runs.
class HWaitCursor {
public:
    // Tied to scope so that every return from the search, early or not, restores the cursor.
    // Copying is deleted because a copy would restore it twice.
    HWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HWaitCursor() { QApplication::restoreOverrideCursor(); }
    HWaitCursor(const HWaitCursor&) = delete;
    HWaitCursor& operator=(const HWaitCursor&) = delete;
};

}  // namespace

HVcoAlignDialog::HVcoAlignDialog(int nVcoType, HAdjustBlockA* pAdjust, HComAlignment* pCom, QWidget* pParent)
    : HAlignDialog(g_template, pParent), m_pAdjust(pAdjust), m_pCom(pCom), m_nVcoType(nVcoType)
{
    connect(GetButton(IDC_START), &QPushButton::clicked, this, &HVcoAlignDialog::OnStart);
}

HVcoAlignDialog::~HVcoAlignDialog() = default;

BOOL HVcoAlignDialog::OnInitDialog()
{
    GetButton(IDOK)->hide();
    GetStatic(IDC_SAVE)->hide();
    HPlatform::SetWindowCaption(this, m_nVcoType == VCO_TX ? QStringLiteral("TX VCO Adjustment") : QStringLiteral("RX VCO Adjustment"));
    return TRUE;
}

BOOL HVcoAlignDialog::Checked(BOOL bDone, const char* pszRequest) const
{
    // Logs a refusal and passes the result through, so calls can be chained in a condition.
    if (!bDone)
        HLOG(1, "VCV alignment: %s failed", pszRequest);
    return bDone;
}

BOOL HVcoAlignDialog::SelectChannel(int nChannel)
{
    // The chain stops at the first refusal. Receive comes first even for TX, so the channel is
    // changed before transmission is requested.
    return Checked(m_pCom->RequestRx(), "RequestRx")
           && Checked(m_pCom->ChangeChannel(0, static_cast<BYTE>(nChannel)), "ChangeChannel")
           && (m_nVcoType != VCO_TX || Checked(m_pCom->RequestTx(), "RequestTx"));
}

BOOL HVcoAlignDialog::SendVcv(int nValue)
{
    const BYTE v = static_cast<BYTE>(nValue);
    // The two types use different arguments of the same command, and the other one is sent as 0.
    return m_nVcoType == VCO_TX ? m_pCom->ChangeTuneLevel(0, 0, v, 0) : m_pCom->ChangeTuneLevel(0, v, 0, 0);
}

BOOL HVcoAlignDialog::SendVcvTwice(int nValue)
{
    // The second attempt is made only if the first was refused; a failure is logged only when both
    // were.
    return Checked(SendVcv(nValue) || SendVcv(nValue), "ChangeTuneLevel");
}

int HVcoAlignDialog::AdjustVcv()
{
    if (m_pCom == nullptr)
        return -1;
    const HWaitCursor wait;
    // Every trial starts at the high test channel, the first and those after a failed check at
    // the low one alike.
    bool bAtHigh = false;
    // Trials run 245, 241, 237 and so on down to 1, at most 62 of them, and the first that passes
    // both checks wins.
    for (int v = FIRST_TRIAL; v > 0; v -= TRIAL_STEP) {
        // The channel is selected again only after a check at the low one. A trial that misses the
        // high window leaves the radio where it is.
        if (!bAtHigh) {
            if (!SelectChannel(HIGH_CHANNEL))
                return -1;
            if (m_nVcoType == VCO_TX)
                HTiming::Sleep(kTrialPauseMs);
            bAtHigh = true;
        }
        HTiming::Sleep(kTrialPauseMs);
        if (!SendVcvTwice(v))
            return -1;
        int nLock = -1;
        // -1 means no reading yet and keeps the polling going; any other value ends it. Ten empty
        // polls take at least 700 ms in pauses.
        for (int nPoll = 0; nPoll < POLLS && nLock == -1; ++nPoll) {
            HTiming::Sleep(kPollPauseMs);
            nLock = m_pCom->CheckPllLock();
            if (nLock == -1)
                HTiming::Sleep(kPollGapMs);
        }
        // Both limits are accepted: 182 and 188 pass, 181 and 189 do not. A remaining -1 fails
        // here too and leads to the next lower trial.
        if (nLock < HIGH_WINDOW_LOW || nLock > HIGH_WINDOW_HIGH)
            continue;

        if (!SelectChannel(LOW_CHANNEL))
            return -1;
        // Cleared as soon as the low channel is selected, so a trial that fails below sends the
        // next one back to the high channel.
        bAtHigh = false;
        // The check at the low channel needs the trial setting as much as the first one did.
        if (!SendVcvTwice(v))
            return -1;
        nLock = -1;
        for (int nPoll = 0; nPoll < POLLS && nLock == -1; ++nPoll)
            nLock = m_pCom->CheckPllLock();
        // A reading of 20 is enough; 19, or -1 after all polls, moves on to the next trial.
        if (nLock < LOW_MINIMUM)
            continue;
        HLOG(3, "VCV alignment: %d", v);
        return v;
    }
    return -1;
}

void HVcoAlignDialog::OnStart()
{
    GetButton(IDC_START)->setEnabled(false);
    GetButton(IDCANCEL)->setEnabled(false);
    m_nResult = AdjustVcv();
    // The TX search leaves the radio transmitting, so receive is requested whether or not a
    // setting was found. A refusal is only logged and does not change the result.
    if (m_nVcoType == VCO_TX && m_pCom != nullptr)
        Checked(m_pCom->RequestRx(), "RequestRx");
    // The old result is already overwritten with -1, and both buttons come back so that the search
    // can be repeated.
    if (m_nResult < 0) {
        MessageBoxById(IDS_VCV_FAILED, MB_OK, MB_ICONSTOP);
        GetButton(IDCANCEL)->setEnabled(true);
        GetButton(IDC_START)->setEnabled(true);
        return;
    }
    GetStatic(IDC_RESULT)->setText(QString::asprintf("%d", m_nResult));
    GetButton(IDOK)->show();
    GetButton(IDCANCEL)->setEnabled(true);
    GetButton(IDC_START)->hide();
    GetStatic(IDC_SAVE)->show();
    GetButton(IDOK)->setFocus();
}

// OK is there only once a setting was found.
void HVcoAlignDialog::OnOK()
{
    // m_nResult starts at 0, which the sign test alone would accept, so the hidden button is what
    // blocks OK before the first search.
    if (m_nResult < 0 || GetButton(IDOK)->isHidden())
        return;
    // Without an adjustment block the value is dropped, but the dialog still closes with IDOK.
    if (m_pAdjust != nullptr)
        m_pAdjust->SetData(m_nVcoType == VCO_TX ? HAdjustBlockA::TX_VCO : HAdjustBlockA::RX_VCO, m_nResult);
    done(IDOK);
}
