// The squelch and S-meter measuring pages against the simulated radio: twenty A/D readings
// paced by the timer chain and their trimmed mean, the four pages in both variants, and a
// radio that refuses the start or goes silent or garbled in the middle of a measurement.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "HAdjustBlockA.h"
#include "HAlignTestSupport.h"
#include "HChannels.h"
#include "HFormTestSupport.h"
#include "HSqlAlignment.h"

namespace {

using namespace HAlignFrames;
using A = HAdjustBlockA;
using P = HSqlAlignment;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;

// Upper limit only: qWaitFor returns as soon as its condition holds, so a passing run doesn't
// spend these ten seconds.
constexpr int kWaitMs = 10000;

// Every page under test gets pointers to m_adjust and m_channels, so what a page stores on OK is
// read back here. GoogleTest builds a new fixture for each test, so a changed unit or item doesn't
// carry over to the next one.
class HSqlAlignmentTest : public HAlignTest {
protected:
    void SetUp() override
    {
        HAlignTest::SetUp();
        // Each item gets a value of its own, so a level text names the item it came from: "26 dBuV
        // (EMF)" can only be item 34, "27 dBuV (EMF)" item 35.
        for (int nItem = A::FIRST_TAIL_ITEM; nItem <= 45; ++nItem)
            m_adjust.SetData(nItem, nItem - 8);  // 28 reads 20, 29 reads 21 ...
        // The wide variants work on channel 1 and the narrow ones on channel 4. The two
        // frequencies differ so that the frequency text shows which channel the page took.
        m_channels.SetChannelData(1, CH_RX_FREQUENCY, 155000000);
        m_channels.SetChannelData(4, CH_RX_FREQUENCY, 156025000);
    }

    // Starts the measurement and waits for its end; the page's texts are then read, before
    // the user answers with OK or Cancel.
    struct Outcome {
        // The defaults describe a measurement that never ended. -1 is neither IDOK nor IDCANCEL,
        // so it can't pass for an answer.
        bool bEnded = false;
        QString strLabel;
        QString strResult;
        bool bOkShown = false;
        bool bStartShown = false;
        bool bStartEnabled = false;
        int nResult = -1;
    };
    // Runs one whole measurement on a modal page and answers it with OK or Cancel. whileMeasuring
    // is called straight after the click on Start, before the event loop runs again, so it sees
    // the page with the first readings still to come.
    Outcome Measure(HSqlAlignment& page, bool bOk, const std::function<void()>& whileMeasuring = {})
    {
        Outcome out;
        out.nResult = RunModal(page, [&] {
            page.GetButton(P::IDC_START)->click();
            if (whileMeasuring)
                whileMeasuring();
            // The readings are paced by timers, so the wait has to keep the event loop running; a
            // plain sleep would stop the measurement. After the time limit it gives false, which
            // the callers assert on.
            out.bEnded = QTest::qWaitFor([&] { return !page.IsMeasuring(); }, kWaitMs);
            out.strLabel = page.GetStatic(P::IDC_LEVEL_LABEL)->text();
            out.strResult = page.GetStatic(P::IDC_LEVEL)->text();
            out.bOkShown = !page.GetButton(IDOK)->isHidden();
            out.bStartShown = !page.GetButton(P::IDC_START)->isHidden();
            out.bStartEnabled = page.GetButton(P::IDC_START)->isEnabled();
            page.GetButton(bOk ? IDOK : IDCANCEL)->click();
            // If the answer did not close the page, Cancel does, so that RunModal can return and
            // the test fails on its expectations instead of hanging.
            if (page.isVisible())
                page.GetButton(IDCANCEL)->click();
        });
        return out;
    }

    HAdjustBlockA m_adjust;
    HChannels m_channels;
};

TEST_F(HSqlAlignmentTest, TheResultIsTheMeanOfTheEighteenMiddleReadings)
{
    // One smallest and one largest reading are dropped, and the rest is divided by 18 without
    // rounding. Twenty times 100 gives (2000 - 200) / 18 = 100; 1 to 20 gives (210 - 1 - 20) / 18
    // = 10.5, stored as 10.
    struct Case {
        const char* pszName;
        std::vector<BYTE> aReadings;
        int nResult;
    };
    std::vector<BYTE> aRising;
    for (int i = 1; i <= 20; ++i)
        aRising.push_back(static_cast<BYTE>(i));
    // Only the first reading is the smallest: the 5 is dropped, not the later 9 (which would
    // give 176 / 18 = 9).
    std::vector<BYTE> aFirstLow = {5, 12, 9, 11};
    // The sum is 37 + 160 = 197; without the 5 and the 12 it is 180, and 180 / 18 = 10.
    aFirstLow.insert(aFirstLow.end(), 16, 10);
    const Case cases[] = {
        {"twenty equal", std::vector<BYTE>(20, 100), 100},
        {"rising, remainder dropped", aRising, 10},
        {"first reading lowest", aFirstLow, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pModel->QueueAdValues(2, c.aReadings);
        // Wire() is compared as a whole below, so the frames of the previous case have to go
        // first.
        m_radio.ClearRecord();
        HTightNsqAlign page(&m_adjust, &m_com, &m_channels);
        page.SetMode(0);
        const Outcome out = Measure(page, true);
        ASSERT_TRUE(out.bEnded);
        EXPECT_EQ(out.nResult, IDOK);
        EXPECT_EQ(out.strLabel, "A/D");
        EXPECT_EQ(out.strResult, QString::number(c.nResult));
        EXPECT_TRUE(out.bOkShown);
        EXPECT_FALSE(out.bStartShown);
        EXPECT_EQ(m_adjust.GetData(A::NSQ_TIGHT_WIDE), c.nResult);
        // Receive mode and channel are set once, then the value is requested twenty times: 22
        // frames, with nothing sent after the last reading.
        std::vector<Bytes> expected = {Rx(), Ch(1)};
        expected.insert(expected.end(), 20, Ad());
        EXPECT_EQ(Wire(), expected);
    }
}

TEST_F(HSqlAlignmentTest, EachPageReadsItsValueOnItsChannelAndStoresItsItem)
{
    struct Case {
        const char* pszName;
        // A factory and not a finished page, because every case needs two pages: one that measures
        // and a fresh one that still shows the generator's settings.
        std::function<std::unique_ptr<HSqlMeasurePage>(HAdjustBlockA*, HComAlignment*, HChannels*)> fnMake;
        int nNarrow;
        const char* pszTitle;
        int nChannel;
        int nAdIndex;
        const char* pszLevel;  // the generator level item's text
        int nResultItem;
    };
    // The tag carries the page class as a type without creating a page, since the pages can't be
    // built before their three pointers are known. The inner lambda captures nothing and gives the
    // four classes one common signature for the table.
    auto make = [](auto tag) {
        using TPage = typename decltype(tag)::type;
        return [](HAdjustBlockA* pA, HComAlignment* pC, HChannels* pCh) -> std::unique_ptr<HSqlMeasurePage> {
            return std::make_unique<TPage>(pA, pC, pCh);
        };
    };
    const Case cases[] = {
        {"rssi wide", make(std::type_identity<HRssiAlign>()), 0, "RSSI NSQ(Wide)", 1, 1, "32 dBuV (EMF)", A::RSSI_SQL_WIDE},
        {"rssi narrow", make(std::type_identity<HRssiAlign>()), 1, "RSSI NSQ(Narrow)", 4, 1, "33 dBuV (EMF)", A::RSSI_SQL_NARROW},
        {"s full wide", make(std::type_identity<HSFullScaleAlign>()), 0, "S Full RSSI(Wide)", 1, 1, "34 dBuV (EMF)", A::SMETER_FULL_WIDE},
        {"s full narrow", make(std::type_identity<HSFullScaleAlign>()), 1, "S Full RSSI(Narrow)", 4, 1, "35 dBuV (EMF)", A::SMETER_FULL_NARROW},
        {"threshold wide", make(std::type_identity<HThresholdNsqAlign>()), 0, "Threshold NSQ(Wide)", 1, 2, "26 dBuV (EMF)", A::NSQ_THRESHOLD_WIDE},
        {"threshold narrow", make(std::type_identity<HThresholdNsqAlign>()), 1, "Threshold NSQ(Narrow)", 4, 2, "27 dBuV (EMF)", A::NSQ_THRESHOLD_NARROW},
        {"tight wide", make(std::type_identity<HTightNsqAlign>()), 0, "Tight NSQ(Wide)", 1, 2, "20 dBuV (EMF)", A::NSQ_TIGHT_WIDE},
        {"tight narrow", make(std::type_identity<HTightNsqAlign>()), 1, "Tight NSQ(Narrow)", 4, 2, "21 dBuV (EMF)", A::NSQ_TIGHT_NARROW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The page's own reading is 100; the other one 50.
        m_pModel->QueueAdValues(c.nAdIndex, std::vector<BYTE>(20, 100));
        // The index is 1 or 2, so 3 - index is the other one. A page that read the wrong value
        // would show 50 instead of 100.
        m_pModel->QueueAdValues(3 - c.nAdIndex, std::vector<BYTE>(20, 50));
        // With 7 in all eight items, the check after the run finds a result that was not stored as
        // well as one that went to another page's item.
        for (int nItem = 0; nItem < 8; ++nItem)
            m_adjust.SetData(nItem, 7);
        m_radio.ClearRecord();
        std::unique_ptr<HSqlMeasurePage> pPage = c.fnMake(&m_adjust, &m_com, &m_channels);
        pPage->SetMode(c.nNarrow);
        QString strLevel;
        QString strFrequency;
        QString strTitle;
        // The title is read in the callback, while the page is open and measuring.
        const Outcome out = Measure(*pPage, true, [&] {
            strTitle = pPage->windowTitle();
        });
        strLevel = pPage->GetStatic(P::IDC_LEVEL)->text();
        ASSERT_TRUE(out.bEnded);
        EXPECT_EQ(strTitle, c.pszTitle);
        EXPECT_EQ(out.strResult, "100");
        for (int nItem = 0; nItem < 8; ++nItem)
            EXPECT_EQ(m_adjust.GetData(nItem), nItem == c.nResultItem ? 100 : 7) << nItem;
        // Frame 0 sets receive mode, frame 1 selects the channel. at() throws if the page sent
        // fewer frames, where an index would read past the end.
        EXPECT_EQ(Wire().at(1), Ch(c.nChannel));

        // Before the start the page shows the generator's settings.
        std::unique_ptr<HSqlMeasurePage> pFresh = c.fnMake(&m_adjust, &m_com, &m_channels);
        // A new page is needed because the level field of the first one now holds the measured
        // result.
        pFresh->SetMode(c.nNarrow);
        RunModal(*pFresh, [&] {
            strLevel = pFresh->GetStatic(P::IDC_LEVEL)->text();
            strFrequency = pFresh->GetStatic(P::IDC_FREQUENCY)->text();
            pFresh->GetButton(IDCANCEL)->click();
        });
        EXPECT_EQ(strLevel, c.pszLevel);
        EXPECT_EQ(strFrequency, c.nNarrow ? "156.02500 MHz" : "155.00000 MHz");
    }
}

TEST_F(HSqlAlignmentTest, TheGeneratorSettingsFollowTheUnitAndTheSignBit)
{
    // 0x85 is the sign bit plus 5. The magnitude counts tenths of a kHz, so the deviation reads
    // "-0.5 kHz"; the 30 in item 32 has no sign bit and reads " 3.0 kHz", with a space in the
    // sign's place.
    m_adjust.SetData(30, 0x85);
    m_adjust.SetData(32, 30);
    m_adjust.SetData(28, 40);
    // In dBm the level is shown 113 lower: the 40 in item 28 becomes -73.
    m_adjust.SetRssiUnit(A::RSSI_DBM);
    HTightNsqAlign page(&m_adjust, &m_com, &m_channels);
    page.SetMode(0);
    QStringList texts;
    bool bOkHidden = false;
    bool bSaveHidden = false;
    RunModal(page, [&] {
        for (int nId : {P::IDC_FREQUENCY, P::IDC_LEVEL, P::IDC_DEVIATION, P::IDC_MODULATION})
            texts << page.GetStatic(nId)->text();
        bOkHidden = page.GetButton(IDOK)->isHidden();
        bSaveHidden = page.GetStatic(P::IDC_SAVE)->isHidden();
        page.GetButton(IDCANCEL)->click();
    });
    EXPECT_EQ(texts, (QStringList{"155.00000 MHz", "-73 dBm", "-0.5 kHz", " 3.0 kHz"}));
    EXPECT_TRUE(bOkHidden);
    EXPECT_TRUE(bSaveHidden);
    EXPECT_TRUE(Wire().empty());  // nothing is sent before Start
}

TEST_F(HSqlAlignmentTest, ARadioThatStopsAnsweringMidwayGivesNoResultAndAFreshStartMeasuresAgain)
{
    struct Case {
        const char* pszName;
        HRadioAdjModel::Failure failure;
    };
    const Case cases[] = {{"silent", HRadioAdjModel::Failure::Silent}, {"garbled", HRadioAdjModel::Failure::Garbled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_adjust.SetData(A::RSSI_SQL_WIDE, 7);
        m_pModel->QueueAdValues(1, std::vector<BYTE>(7, 200));
        // The limit is an absolute count of reads, and the model goes on counting from case to
        // case, so the seven are added to the present count.
        m_pModel->FailAfterReads(m_pModel->AdReads() + 7, c.failure);
        HRssiAlign page(&m_adjust, &m_com, &m_channels);
        page.SetMode(0);
        Outcome failed;
        Outcome again;
        // Measure() answers the page after one measurement; here the same open page has to be
        // started twice, so the steps are written out.
        const int nResult = RunModal(page, [&] {
            page.GetButton(P::IDC_START)->click();
            failed.bEnded = QTest::qWaitFor([&] { return !page.IsMeasuring(); }, kWaitMs);
            failed.bOkShown = !page.GetButton(IDOK)->isHidden();
            failed.bStartEnabled = page.GetButton(P::IDC_START)->isEnabled();
            failed.strResult = page.GetStatic(P::IDC_LEVEL)->text();

            // The model is repaired and given new readings before the second click. Were the seven
            // 200s kept and only thirteen 90s added, the result would be (2570 - 200 - 90) / 18 =
            // 126.
            m_pModel->FailAfterReads(-1, HRadioAdjModel::Failure::None);
            m_pModel->QueueAdValues(1, std::vector<BYTE>(20, 90));
            page.GetButton(P::IDC_START)->click();
            again.bEnded = QTest::qWaitFor([&] { return !page.IsMeasuring(); }, kWaitMs);
            again.strResult = page.GetStatic(P::IDC_LEVEL)->text();
            page.GetButton(IDOK)->click();
        });
        ASSERT_TRUE(failed.bEnded);
        EXPECT_FALSE(failed.bOkShown);
        EXPECT_TRUE(failed.bStartEnabled);
        EXPECT_NE(failed.strResult, "A/D");
        EXPECT_EQ(m_boxes.Texts(), QStringList{"It failed in initial processing. "});
        // The boxes are compared as a whole list, so the next case must not find this one's
        // message.
        m_boxes.Clear();
        ASSERT_TRUE(again.bEnded);
        // Only the twenty readings of the second start count, none of the first seven.
        EXPECT_EQ(again.strResult, "90");
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(m_adjust.GetData(A::RSSI_SQL_WIDE), 90);
    }
}

TEST_F(HSqlAlignmentTest, ARefusedStartLeavesThePageReady)
{
    const HTimingScale shorter(0.05);
    m_radio.AddFault({FaultKind::Refuse, 0x30, -1, -1, 0, {}});
    HSFullScaleAlign page(&m_adjust, &m_com, &m_channels);
    page.SetMode(1);
    // The three flags start with the opposite of what is expected, so a callback that never ran
    // can't pass.
    bool bMeasuring = true;
    bool bStartEnabled = false;
    bool bCancelEnabled = false;
    RunModal(page, [&] {
        page.GetButton(P::IDC_START)->click();
        // Read without any wait: the refusal is dealt with inside click(), and the page is ready
        // again when click() returns.
        bMeasuring = page.IsMeasuring();
        bStartEnabled = page.GetButton(P::IDC_START)->isEnabled();
        bCancelEnabled = page.GetButton(IDCANCEL)->isEnabled();
        page.GetButton(IDCANCEL)->click();
    });
    EXPECT_FALSE(bMeasuring);
    EXPECT_TRUE(bStartEnabled);
    EXPECT_TRUE(bCancelEnabled);
    EXPECT_EQ(m_boxes.Texts(), QStringList{"It failed in initial processing. "});
    // Receive mode is accepted at once. The channel frame is sent six times before the page gives
    // up, and no reading is requested.
    std::vector<Bytes> expected = {Rx()};
    expected.insert(expected.end(), 6, Ch(4));
    EXPECT_EQ(Wire(), expected);
}

TEST_F(HSqlAlignmentTest, ThePageCannotBeClosedWhileMeasuringAndCancelAfterwardsKeepsTheBlock)
{
    m_adjust.SetData(A::NSQ_THRESHOLD_NARROW, 7);
    m_pModel->QueueAdValues(2, std::vector<BYTE>(20, 120));
    HThresholdNsqAlign page(&m_adjust, &m_com, &m_channels);
    page.SetMode(1);
    bool bClosedEarly = true;
    bool bCancelEnabled = true;
    const Outcome out = Measure(page, false, [&] {
        bCancelEnabled = page.GetButton(IDCANCEL)->isEnabled();
        // Escape and close() are two separate ways to end a dialog, and the page has to hold
        // against both while the timers are still running.
        QTest::keyClick(&page, Qt::Key_Escape);
        page.close();
        bClosedEarly = !page.isVisible();
    });
    EXPECT_FALSE(bCancelEnabled);
    EXPECT_FALSE(bClosedEarly);
    ASSERT_TRUE(out.bEnded);
    EXPECT_EQ(out.strResult, "120");
    EXPECT_EQ(out.nResult, IDCANCEL);
    // The measured 120 was shown, but only OK copies it into the block.
    EXPECT_EQ(m_adjust.GetData(A::NSQ_THRESHOLD_NARROW), 7);
}

}  // namespace
