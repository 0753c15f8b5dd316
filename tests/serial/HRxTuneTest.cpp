// The receiver tuning against the simulated radio: the scan finding the peak of known RSSI
// curves, the three steps to OK with the centre point and slopes they leave, and a radio that
// refuses or stops answering in the middle of a scan.
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "HAdjustBlockA.h"
#include "HAlignTestSupport.h"
#include "HChannels.h"
#include "HFormTestSupport.h"
#include "HRxTune.h"

namespace {

using namespace HAlignFrames;
using A = HAdjustBlockA;
using P = HRxTune;
using Curve = std::vector<BYTE>;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;

// Every test here tunes with the same VCO value, channels and generator levels, so the
// frequencies, levels and frames in the expectations can be written out as constants.
class HRxTuneTest : public HAlignTest {
protected:
    void SetUp() override
    {
        HAlignTest::SetUp();
        m_adjust.SetData(A::RX_VCO, 130);
        m_channels.SetChannelData(0, CH_RX_FREQUENCY, 150000000);
        m_channels.SetChannelData(1, CH_RX_FREQUENCY, 155012500);
        m_channels.SetChannelData(2, CH_RX_FREQUENCY, 160000000);
        for (int nItem = 44; nItem <= 46; ++nItem)
            m_adjust.SetData(nItem, nItem - 20);  // the generator levels 24, 25, 26
    }

    // The tune levels the radio was read at, in order.
    std::vector<int> ReadLevels() const
    {
        // The model goes on recording over several scans, so a caller that wants one scan has to
        // skip the reads counted before it.
        std::vector<int> levels;
        for (const HRadioAdjModel::Read& read : m_pModel->Reads())
            levels.push_back(read.aTuneLevel[0]);
        return levels;
    }

    HAdjustBlockA m_adjust;
    HChannels m_channels;
};

Curve Rising(int nFrom)
{
    // Levels up to nFrom give 0 and the strongest reading is at 255, 155 for Rising(100), which
    // still fits a byte.
    Curve curve(256, 0);
    for (int nLevel = nFrom; nLevel < 256; ++nLevel)
        curve[static_cast<size_t>(nLevel)] = static_cast<BYTE>(nLevel - nFrom);
    return curve;
}

// 40 at 120 and at 125, 38 between, and a steep fall after.
Curve TwoPeaks()
{
    // The dip of 2 is smaller than the drop of more than 6 that ends a scan, so both tops are
    // seen. The scan runs to 128, which reads 31, and the middle of 120 and 125 rounds down to
    // 122.
    Curve curve = HRadioAdjModel::PlateauCurve(120, 125, 40, 3);
    for (int nLevel = 121; nLevel <= 124; ++nLevel)
        curve[static_cast<size_t>(nLevel)] = 38;
    return curve;
}

TEST_F(HRxTuneTest, TheScanTakesTheMiddleOfTheStrongestLevels)
{
    const HTimingScale shorter(0.05);
    struct Case {
        const char* pszName;
        Curve curve;
        int nPeak;
        int nLastLevel;  // the level the scan stopped after
    };
    // For the flat curve 127 is the middle of 0 to 255, not of the scanned 100 to 255, which would
    // be 177. The levels below the start count as 0 and so tie with the rest.
    const Case cases[] = {
        // Falls by 3 a level after 130: 132 reads 34, 133 reads 31, more than 6 below the top.
        {"plateau", HRadioAdjModel::PlateauCurve(120, 130, 40, 3), 125, 133},
        {"two equal tops", TwoPeaks(), 122, 128},
        {"rising to the end", Rising(100), 255, 255},
        {"always 0", Curve(256, 0), 127, 255},
    };
    // FindPeak is called without the dialog, so the channel that belongs to step 2 has to be
    // selected by hand first.
    ASSERT_TRUE(m_com.ChangeChannel(0, 2));
    HRxTune tune(&m_adjust, &m_com, &m_channels);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pModel->SetRssiCurve(2, c.curve);
        const int nReadsBefore = m_pModel->AdReads();
        EXPECT_EQ(tune.FindPeak(2), c.nPeak);
        const std::vector<int> levels = ReadLevels();
        ASSERT_GT(static_cast<int>(levels.size()), nReadsBefore);
        EXPECT_EQ(levels[static_cast<size_t>(nReadsBefore)], 100);  // step 2 starts at 100
        EXPECT_EQ(levels.back(), c.nLastLevel);
        // One object runs all four scans, so a 0 beyond the last level also shows that old
        // readings were dropped: level 129 read 40 in the plateau scan, yet is 0 after the next
        // scan, which stops at 128.
        EXPECT_EQ(tune.GetReading(99), 0);
        if (c.nLastLevel < 255) {
            EXPECT_EQ(tune.GetReading(c.nLastLevel + 1), 0);
        }
        // Every level went out with the RX VCO value.
        EXPECT_EQ(m_radio.GetAdjState().aTuneLevel[1], 130);
    }
}

TEST_F(HRxTuneTest, ThreeStepsThenOkKeepTheCentreAndTheSlopes)
{
    m_pModel->SetRssiCurve(0, HRadioAdjModel::PlateauCurve(10, 12, 50, 8));
    m_pModel->SetRssiCurve(1, HRadioAdjModel::PlateauCurve(60, 60, 60, 8));
    m_pModel->SetRssiCurve(2, HRadioAdjModel::PlateauCurve(110, 110, 55, 8));
    HRxTune tune(&m_adjust, &m_com, &m_channels);
    QStringList frequencies;
    QStringList levels;
    QStringList results;
    std::vector<std::vector<Bytes>> prepares;
    bool bOkShown = false;
    bool bStartShown = true;
    const int nResult = RunModal(tune, [&] {
        for (int nStep = 0; nStep < 3; ++nStep) {
            frequencies << tune.GetStatic(P::IDC_FREQUENCY)->text();
            levels << tune.GetStatic(P::IDC_LEVEL)->text();
            // With the record emptied first, the first three frames on the wire are the ones that
            // prepare the step; anything the scan sends comes after them.
            m_radio.ClearRecord();
            tune.GetButton(P::IDC_START)->click();
            const std::vector<Bytes> wire = Wire();
            prepares.push_back(std::vector<Bytes>(wire.begin(), wire.begin() + 3));
        }
        for (int nId : {P::IDC_LOW, P::IDC_CENTER, P::IDC_HIGH})
            results << tune.GetStatic(nId)->text();
        bOkShown = !tune.GetButton(IDOK)->isHidden();
        bStartShown = !tune.GetButton(P::IDC_START)->isHidden();
        tune.GetButton(IDOK)->click();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(frequencies, (QStringList{"150.00000 MHz", "155.01250 MHz", "160.00000 MHz"}));
    EXPECT_EQ(levels, (QStringList{"24 dBuV (EMF)", "25 dBuV (EMF)", "26 dBuV (EMF)"}));
    EXPECT_EQ(results, (QStringList{"11", "60", "110"}));
    EXPECT_TRUE(bOkShown);
    EXPECT_FALSE(bStartShown);
    for (int nStep = 0; nStep < 3; ++nStep) {
        SCOPED_TRACE(nStep);
        // Each step has its own start level, below the peak it should find: 0 for 11, 48 for 60
        // and 100 for 110.
        const int nStart = nStep == 0 ? 0 : (nStep == 1 ? 48 : 100);
        EXPECT_EQ(prepares[static_cast<size_t>(nStep)], (std::vector<Bytes>{Rx(), Ch(nStep), TL(nStart, 130, 0, 0)}));
    }
    // 155.0125 MHz is 1550 units of 100 kHz; the slopes per 100 units towards 1500 and 1600.
    EXPECT_EQ(m_adjust.GetData(A::RX_TUNE_FREQUENCY), 1550);
    EXPECT_EQ(m_adjust.GetData(A::RX_TUNE_VALUE), 60);
    // From 60 at 1550 down to 11 at 1500 is 49 over 50 units, or 98 per 100; up to 110 at 1600 is
    // 50 over 50 units, or 100.
    EXPECT_EQ(m_adjust.GetData(A::RX_TUNE_SLOPE_LOW), 98);
    EXPECT_EQ(m_adjust.GetData(A::RX_TUNE_SLOPE_HIGH), 100);
    EXPECT_TRUE(m_boxes.Texts().isEmpty());
}

TEST_F(HRxTuneTest, AScanThatLosesTheRadioFailsAndTheStepCanBeRepeated)
{
    const HTimingScale shorter(0.05);
    struct Case {
        const char* pszName;
        HRadioAdjModel::Failure failure;
        int nCommand;
    };
    const Case cases[] = {
        {"silent", HRadioAdjModel::Failure::Silent, -1},
        {"garbled", HRadioAdjModel::Failure::Garbled, -1},
        {"level refused", HRadioAdjModel::Failure::Refused, 0x32},
    };
    m_pModel->SetRssiCurve(0, HRadioAdjModel::PlateauCurve(10, 12, 50, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The scans here give 11, so a 7 that is still stored at the end shows that neither a
        // failed scan nor a cancelled tuning writes to the block.
        m_adjust.SetData(A::RX_TUNE_VALUE, 7);
        // The read count runs on from case to case, so the failure point is set relative to it.
        // Five reads into a scan from level 0 is still short of the plateau at 10.
        m_pModel->FailAfterReads(m_pModel->AdReads() + 5, c.failure, c.nCommand);
        HRxTune tune(&m_adjust, &m_com, &m_channels);
        int nStepAfterFailure = -1;
        bool bStartEnabled = false;
        int nStepAfterRepeat = -1;
        const int nResult = RunModal(tune, [&] {
            tune.GetButton(P::IDC_START)->click();
            nStepAfterFailure = tune.GetStep();
            bStartEnabled = tune.GetButton(P::IDC_START)->isEnabled() && !tune.GetButton(P::IDC_START)->isHidden();
            // The failure is lifted while the dialog is still open, so the same Start button
            // repeats the step.
            m_pModel->FailAfterReads(-1, HRadioAdjModel::Failure::None);
            tune.GetButton(P::IDC_START)->click();
            nStepAfterRepeat = tune.GetStep();
            tune.GetButton(IDCANCEL)->click();
        });
        EXPECT_EQ(m_boxes.Texts(), QStringList{"It failed in Tune Alignment,"});
        m_boxes.Clear();
        EXPECT_EQ(nStepAfterFailure, 0);
        EXPECT_TRUE(bStartEnabled);
        EXPECT_EQ(nStepAfterRepeat, 1);
        EXPECT_EQ(tune.GetResult(0), 11);
        EXPECT_EQ(nResult, IDCANCEL);
        EXPECT_EQ(m_adjust.GetData(A::RX_TUNE_VALUE), 7);
    }
}

TEST_F(HRxTuneTest, ARefusedReceiveRequestIsAFailedStart)
{
    const HTimingScale shorter(0.05);
    m_radio.AddFault({FaultKind::Refuse, 0x35, -1, -1, 0, {}});
    HRxTune tune(&m_adjust, &m_com, &m_channels);
    int nStep = -1;
    RunModal(tune, [&] {
        tune.GetButton(P::IDC_START)->click();
        nStep = tune.GetStep();
        tune.GetButton(IDCANCEL)->click();
    });
    EXPECT_EQ(nStep, 0);
    EXPECT_EQ(m_boxes.Texts(), QStringList{"It failed in initial processing. "});
    // Six identical requests and no channel or level frame: the request is repeated, then the
    // start is given up before a channel is chosen.
    EXPECT_EQ(Wire(), std::vector<Bytes>(6, Rx()));
}

}  // namespace
