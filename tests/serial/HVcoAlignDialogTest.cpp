// The VCO search against the simulated radio, whose PLL locks inside a window: the edges of
// the windows at the high and the low test channel, the channel every trial runs on, the TX
// search that ends in receive whatever its outcome, and a radio that refuses the trial value.
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "HAdjustBlockA.h"
#include "HAlignTestSupport.h"
#include "HFormTestSupport.h"
#include "HMessageBoxService.h"
#include "HVcoAlignDialog.h"

namespace {

using namespace HAlignFrames;
using A = HAdjustBlockA;
using P = HVcoAlignDialog;

constexpr int kHigh = 2;
constexpr int kLow = 0;

// A line of the model's VCO whose voltage at the first trial (245) is nAt245 and that moves by
// a quarter of the setting, up (nSign 1) or down (-1) as the setting falls; nSign 0 holds it.
void SetLine(HRadioAdjModel& model, int nChannel, int nAt245, int nSign)
{
    const int nStep = 245 * -nSign / 4;  // what 245 adds, truncated as the model truncates
    model.SetVcoLine(nChannel, nAt245 - nStep, -nSign, 4);
}

class HVcoAlignDialogTest : public HAlignTest {
protected:
    // The settings tried, in order (the RX or TX level of each tune-level frame).
    std::vector<int> Trials(int nType) const
    {
        std::vector<int> trials;
        for (const Bytes& frame : Wire()) {
            if (frame[0] == 0x32)
                trials.push_back(frame[nType == P::VCO_TX ? 4 : 3]);
        }
        return trials;
    }

    HAdjustBlockA m_adjust;
};

TEST_F(HVcoAlignDialogTest, TheVoltageWindowsDecideWhichTrialIsKept)
{
    struct Case {
        const char* pszName;
        int nHighAt245;
        int nHighSign;
        int nLowAt245;
        int nLowSign;
        int nResult;
    };
    const Case cases[] = {
        {"182 at the high channel", 182, 1, 100, 0, 245},
        {"188 at the high channel", 188, 1, 100, 0, 245},
        {"181 at the high channel", 181, 1, 100, 0, 241},
        {"189 at the high channel", 189, -1, 100, 0, 241},
        {"20 at the low channel", 185, 0, 20, 0, 245},
        {"19 at the low channel", 185, 0, 19, 1, 241},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetLine(*m_pModel, kHigh, c.nHighAt245, c.nHighSign);
        SetLine(*m_pModel, kLow, c.nLowAt245, c.nLowSign);
        m_radio.ClearRecord();
        HVcoAlignDialog dlg(P::VCO_RX, &m_adjust, &m_com);
        EXPECT_EQ(dlg.AdjustVcv(), c.nResult);
        // Each setting goes out at the high channel, and again at the low one when it passed.
        const std::vector<int> trials = Trials(P::VCO_RX);
        ASSERT_FALSE(trials.empty());
        EXPECT_EQ(trials.back(), c.nResult);
        EXPECT_EQ(trials.front(), 245);
    }
}

TEST_F(HVcoAlignDialogTest, ATrialAfterAFailedLowChannelCheckRunsAtTheHighChannelAgain)
{
    // 245 passes at the high channel but reads 19 at the low one; 241 passes both. Searching
    // on at the low channel would find nothing: the voltage there never reaches the high
    // channel's window.
    SetLine(*m_pModel, kHigh, 185, 0);
    SetLine(*m_pModel, kLow, 19, 1);
    HVcoAlignDialog dlg(P::VCO_RX, &m_adjust, &m_com);
    EXPECT_EQ(dlg.AdjustVcv(), 241);

    const std::vector<Bytes> expected = {
        Rx(), Ch(kHigh), TL(0, 245, 0, 0), Ad(),  // high channel: 185
        Rx(), Ch(kLow), TL(0, 245, 0, 0), Ad(),   // low channel: 19
        Rx(), Ch(kHigh), TL(0, 241, 0, 0), Ad(),  // high channel again: 185
        Rx(), Ch(kLow), TL(0, 241, 0, 0), Ad(),   // low channel: 20
    };
    EXPECT_EQ(Wire(), expected);
    std::vector<int> channels;
    for (const HRadioAdjModel::Read& read : m_pModel->Reads())
        channels.push_back(read.nChannel);
    EXPECT_EQ(channels, (std::vector<int>{kHigh, kLow, kHigh, kLow}));
}

TEST_F(HVcoAlignDialogTest, TheTxSearchWaitsForTheLockTransmitsAndIsKeptOnOk)
{
    SetLine(*m_pModel, kHigh, 185, 0);
    SetLine(*m_pModel, kLow, 100, 0);
    m_pModel->SetSettleReads(3);  // the loop reports its lock only at the fourth read
    m_adjust.SetData(A::TX_VCO, 9);
    m_adjust.SetData(A::RX_VCO, 9);
    HVcoAlignDialog dlg(P::VCO_TX, &m_adjust, &m_com);
    QString strTitle;
    QString strResult;
    bool bOkShown = false;
    bool bSaveShown = false;
    bool bStartShown = true;
    const int nResult = RunModal(dlg, [&] {
        strTitle = dlg.windowTitle();
        dlg.GetButton(P::IDC_START)->click();
        strResult = dlg.GetStatic(P::IDC_RESULT)->text();
        bOkShown = !dlg.GetButton(IDOK)->isHidden();
        bSaveShown = !dlg.GetStatic(P::IDC_SAVE)->isHidden();
        bStartShown = !dlg.GetButton(P::IDC_START)->isHidden();
        dlg.GetButton(IDOK)->click();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(strTitle, "TX VCO Adjustment");
    EXPECT_EQ(strResult, "245");
    EXPECT_TRUE(bOkShown);
    EXPECT_TRUE(bSaveShown);
    EXPECT_FALSE(bStartShown);
    EXPECT_EQ(m_adjust.GetData(A::TX_VCO), 245);
    EXPECT_EQ(m_adjust.GetData(A::RX_VCO), 9);

    std::vector<Bytes> expected = {Rx(), Ch(kHigh), Tx(), TL(0, 0, 245, 0)};
    expected.insert(expected.end(), 4, Ad());
    const std::vector<Bytes> tail = {Rx(), Ch(kLow), Tx(), TL(0, 0, 245, 0)};
    expected.insert(expected.end(), tail.begin(), tail.end());
    expected.insert(expected.end(), 4, Ad());
    expected.push_back(Rx());  // back to receive after the search
    EXPECT_EQ(Wire(), expected);
}

TEST_F(HVcoAlignDialogTest, AnExhaustedTxSearchReceivesAgainBeforeItSaysSo)
{
    SetLine(*m_pModel, kHigh, 100, 0);  // locked, but never inside the window
    m_adjust.SetData(A::TX_VCO, 9);
    HVcoAlignDialog dlg(P::VCO_TX, &m_adjust, &m_com);
    std::vector<Bytes> lastFrameAtMessage;
    QStringList messages;
    HPlatform::SetMessageBoxHook([&](const QString& text, UINT, UINT) {
        messages << text;
        const std::vector<Bytes> wire = Wire();
        if (!wire.empty())
            lastFrameAtMessage.push_back(wire.back());
        return IDOK;
    });
    bool bStartEnabled = false;
    bool bCancelEnabled = false;
    bool bOkShown = true;
    const int nResult = RunModal(dlg, [&] {
        dlg.GetButton(P::IDC_START)->click();
        bStartEnabled = dlg.GetButton(P::IDC_START)->isEnabled();
        bCancelEnabled = dlg.GetButton(IDCANCEL)->isEnabled();
        bOkShown = !dlg.GetButton(IDOK)->isHidden();
        dlg.GetButton(IDOK)->click();  // not there: nothing happens
        dlg.GetButton(IDCANCEL)->click();
    });
    HTestMessages::InstallDefault();
    EXPECT_EQ(messages, QStringList{"VCV Alignment failed!"});
    EXPECT_EQ(lastFrameAtMessage, std::vector<Bytes>{Rx()});
    EXPECT_TRUE(bStartEnabled);
    EXPECT_TRUE(bCancelEnabled);
    EXPECT_FALSE(bOkShown);
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_adjust.GetData(A::TX_VCO), 9);

    std::vector<int> expected;
    for (int v = 245; v > 0; v -= 4)
        expected.push_back(v);
    EXPECT_EQ(Trials(P::VCO_TX), expected);
    EXPECT_EQ(expected.size(), 62u);
    EXPECT_EQ(expected.back(), 1);
}

TEST_F(HVcoAlignDialogTest, ARefusedTrialAtTheLowChannelFailsTheSearch)
{
    const HTimingScale shorter(0.05);
    SetLine(*m_pModel, kHigh, 185, 0);
    SetLine(*m_pModel, kLow, 100, 0);
    // The setting is taken at the high channel; from then on the radio refuses every level.
    m_pModel->FailAfterReads(1, HRadioAdjModel::Failure::Refused, 0x32);
    HVcoAlignDialog dlg(P::VCO_RX, &m_adjust, &m_com);
    EXPECT_EQ(dlg.AdjustVcv(), -1);
    const std::vector<int> trials = Trials(P::VCO_RX);
    EXPECT_EQ(trials, std::vector<int>(13, 245));  // once at the high channel, twice six at the low
    EXPECT_EQ(m_pModel->AdReads(), 1);
}

}  // namespace
