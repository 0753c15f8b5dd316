// The slider pages against the simulated radio: each page from its start to OK, every frame
// on the wire and the bytes it leaves in the image; the edit and the keys; a refused start or
// change; Cancel; and the offsets that must neither wrap nor drift.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "HAdjustBlockA.h"
#include "HAlignTestSupport.h"
#include "HBasicSliderPages.h"
#include "HChSliderPages.h"
#include "HChannels.h"
#include "HDefaultImageData.h"
#include "HFormTestSupport.h"
#include "HImageMap.h"
#include "HPropertyPage.h"
#include "HPropertySheet.h"

namespace {

using namespace HAlignFrames;
using A = HAdjustBlockA;
using P = HAdjustSliderPage;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;

// The channel whose record the fine pages edit. The basic pages in the table select channels 1, 4
// and 14 instead, so the two groups draw on different offsets.
constexpr int kFineChannel = 5;

// Byte of a channel item within the channel's record, and its bit for the flags.
struct HRecordByte {
    // Counted from the start of the channel record, so the same pair fits whichever channel
    // RecordByte is asked for.
    int nByte;
    int nMask;
};
// Both flags share byte 26 of the record, one bit apart, so a check has to mask the byte rather
// than compare it whole.
constexpr HRecordByte kTxAdjustedBit = {26, 0x80};
constexpr HRecordByte kRxTuneAdjustedBit = {26, 0x40};

// Holds a working image and the two data objects loaded from it. The pages get pointers to
// m_adjust and m_channels and change those on OK; the image stays as it was until StoreIntoImage
// copies them back. A test that looks at image bytes therefore has to store first.
class HSliderAlignPageTest : public HAlignTest {
protected:
    void SetUp() override
    {
        HAlignTest::SetUp();
        // The default image supplies everything the fixture does not set itself. It is copied into
        // m_aImage, so the tests write to their own bytes and the default stays untouched.
        const BYTE* pDefault = HDefaultImageData::SlotImage(HDefaultImageData::FIRST_SLOT);
        ASSERT_NE(pDefault, nullptr);
        m_aImage.assign(pDefault, pDefault + MEMORY_IMAGE_SIZE);
        // Loading has to come before the SetData and SetChannel calls below, because it fills both
        // objects from the image and would overwrite the test values.
        m_channels.Load(m_aImage.data());
        m_adjust.AcquireData(m_aImage.data());

        // The thirteen values all differ, so a page that reads the wrong item sends a frame that
        // does not match. Changing one of them shifts the expected frames and stored bytes in
        // g_aPages and in the single tests.
        const std::pair<int, int> adjust[] = {
            {A::TX_POWER_HIGH, 100},       {A::TX_POWER_LOW_HIGH, 90}, {A::TX_POWER_LOW_MID, 80},
            {A::TX_POWER_E_LOW, 70},       {A::MAX_DEVIATION_WIDE, 120}, {A::MAX_DEVIATION_NARROW, 110},
            {A::CTCSS_DEVIATION_WIDE, 60}, {A::DCS_DEVIATION_WIDE, 65}, {A::RX_VCO, 130},
            {A::TX_VCO, 140},              {A::TX_POWER_LIMIT, 50},     {A::FREQ_DA, 128},
            {A::SEQ_TONE_DEVIATION, 77},
        };
        for (const auto& [nItem, nValue] : adjust)
            m_adjust.SetData(nItem, nValue);

        // Bandwidth 1 makes the pages work from the wide deviation (120 + 7 = 127), low power 1
        // from TX_POWER_LOW_MID (80 - 6 = 74), and TX tone 1 from the CTCSS deviation (60 - 8 =
        // 52). Both adjusted flags start at 0, so a set bit after OK can only come from the page.
        SetChannel(kFineChannel, {{P::CH_ITEM_BANDWIDTH, 1},
                                  {P::CH_ITEM_LOW_POWER, 1},
                                  {P::CH_ITEM_RX_VCO_OFFSET, -3},
                                  {P::CH_ITEM_TX_VCO_OFFSET, 4},
                                  {P::CH_ITEM_RX_TUNE, 90},
                                  {P::CH_ITEM_LIMIT_OFFSET, -2},
                                  {P::CH_ITEM_HIGH_POWER_OFFSET, 5},
                                  {P::CH_ITEM_LOW_POWER_OFFSET, -6},
                                  {P::CH_ITEM_DEVIATION_OFFSET, 7},
                                  {P::CH_ITEM_MOD_BALANCE, 33},
                                  {P::CH_ITEM_SUB_AUDIO_OFFSET, -8},
                                  {P::CH_ITEM_TX_TONE, 1},
                                  {P::CH_ITEM_TX_ADJUSTED, 0},
                                  {P::CH_ITEM_RX_TUNE_ADJUSTED, 0}});
        // Used by the frequency, low-mid power and sequential tone cases: limit 50 + 3 = 53, low
        // power 80 + 2 = 82, wide deviation 120 - 4 = 116, balance 44.
        SetChannel(1, {{P::CH_ITEM_LIMIT_OFFSET, 3},
                       {P::CH_ITEM_LOW_POWER_OFFSET, 2},
                       {P::CH_ITEM_DEVIATION_OFFSET, -4},
                       {P::CH_ITEM_MOD_BALANCE, 44}});
        // Used by the narrow deviation case: limit 50 - 1 = 49, low power 80 + 1 = 81, narrow
        // deviation 110 + 2 = 112, balance 55.
        SetChannel(4, {{P::CH_ITEM_LIMIT_OFFSET, -1},
                       {P::CH_ITEM_LOW_POWER_OFFSET, 1},
                       {P::CH_ITEM_DEVIATION_OFFSET, 2},
                       {P::CH_ITEM_MOD_BALANCE, 55}});
        // Used by the DCS case: limit 50 + 2 = 52, wide deviation 120 + 3 = 123, balance 66, DCS
        // deviation 65 - 5 = 60.
        SetChannel(14, {{P::CH_ITEM_LIMIT_OFFSET, 2},
                        {P::CH_ITEM_DEVIATION_OFFSET, 3},
                        {P::CH_ITEM_MOD_BALANCE, 66},
                        {P::CH_ITEM_SUB_AUDIO_OFFSET, -5}});
        m_pModel->SetFixedAd(1, 61);
    }

    // Sets only the items listed and leaves the channel's other items as they are, so a test can
    // change one value on top of the fixture. It touches m_channels, not the image.
    void SetChannel(int nChannel, std::initializer_list<std::pair<int, int>> items)
    {
        for (const auto& [nItem, nValue] : items)
            m_channels.SetChannelData(nChannel, nItem, nValue);
    }

    // What the caller does after OK: the values into the image.
    void StoreIntoImage()
    {
        m_adjust.SaveData(m_aImage.data());
        m_channels.Save(m_aImage.data());
    }
    // Reads the image, not m_channels, so it shows a page's result only after StoreIntoImage.
    BYTE RecordByte(int nChannel, int nByte) const
    {
        return m_aImage[static_cast<size_t>(HImageMap::ChannelRecordOffset(nChannel) + nByte)];
    }

    // Runs the page: once it is up, more() looks and acts, then the user moves the slider to
    // nValue (when given) and presses OK or Cancel.
    int Run(HSliderAlignPage& page, int nValue, bool bOk, const std::function<void()>& more = {})
    {
        // The page blocks until it is closed, so the user's part is handed over as a callback.
        // more() runs before the slider moves and therefore still sees the page as it started. A
        // negative nValue leaves the slider alone, which keeps 0 usable as a real position.
        return RunModal(page, [&, nValue, bOk] {
            if (more)
                more();
            if (nValue >= 0)
                page.GetSlider()->setValue(nValue);
            if (bOk)
                page.GetButton(IDOK)->click();
            else
                page.GetButton(IDCANCEL)->click();
        });
    }

    // Has to stay MEMORY_IMAGE_SIZE bytes long: the load and save calls are given only a pointer
    // and no length.
    std::vector<BYTE> m_aImage;
    HAdjustBlockA m_adjust;
    HChannels m_channels;
};

// One page from its start to OK: its title, the frames of its start, of the change to the new
// value and of its end, and what it leaves in the image.
struct HPageCase {
    const char* pszName;
    // Builds a new page for the case, already set to its channel, level or mode but not yet
    // opened.
    std::function<std::unique_ptr<HSliderAlignPage>(HAdjustBlockA*, HComAlignment*, HChannels*)> fnMake;
    const char* pszTitle;
    // What the slider and the edit show when the page opens: base plus channel offset for most
    // fine pages (100 + 5 = 105 for high power), or the item's own value where no offset applies
    // (128 for the frequency).
    int nStartValue;
    std::vector<Bytes> aStart;
    int nNewValue;
    // The frames of one slider move. They are compared as a whole list, so an extra or repeated
    // frame fails the case too.
    std::vector<Bytes> aChange;
    std::vector<Bytes> aEnd;
    int nImageOffset;  // -1: a channel record byte of the fine channel
    int nRecordByte;
    // The raw byte after OK. Offsets are stored as sign and magnitude: low power left at 70 over a
    // base of 80 gives -10, stored as 0x8A. Basic pages that show a channel offset take it off
    // again: 115 - 2 = 113 for the narrow deviation, 62 + 5 = 67 for DCS.
    BYTE nStored;
    HRecordByte flag;  // the flag OK sets in the fine channel's record; nMask 0 none
};

// Turns a page type and its settings into the factory a table row needs. The setup is captured by
// copy because the returned function lives on in the table after Make has returned.
template <class TPage, class Setup>
auto Make(Setup setup)
{
    return [setup](HAdjustBlockA* pA, HComAlignment* pC, HChannels* pCh) -> std::unique_ptr<HSliderAlignPage> {
        auto pPage = std::make_unique<TPage>(pA, pC, pCh);
        setup(*pPage);
        return pPage;
    };
}

// The values of the fixture, as the frames carry them: sm(A17 + C41) = 144, sm(A19 + C48) = 48,
// sm(A16 + C34) = 127, low power clamp(A10 + C50) = 74, deviation clamp(A12 + C51) = 127;
// channel 1: low power 82 and limit 53, channel 4: 81 and 49, channel 14: limit 52.
const HPageCase g_aPages[] = {
    {"fine high power", Make<HChTxPowerAlign>([](HChTxPowerAlign& p) { p.SetChannel(kFineChannel); p.SetPowerLevel(0); }),
     "High Power", 105, {Rx(), Tx(), TL(105, 0, 144, 48)}, 110, {TL(110, 0, 144, 48)}, {Rx()},
     -1, 28, 10, kTxAdjustedBit},
    {"fine low power", Make<HChTxPowerAlign>([](HChTxPowerAlign& p) { p.SetChannel(kFineChannel); p.SetPowerLevel(1); }),
     "Low Power", 74, {Rx(), Tx(), TL(74, 0, 144, 48)}, 70, {TL(70, 0, 144, 48)}, {Rx()},
     -1, 29, 0x8A, kTxAdjustedBit},
    {"fine rx tune", Make<HChRxTuneAlign>([](HChRxTuneAlign& p) { p.SetChannel(kFineChannel); }),
     "RX Sensitivity Tuning", 90, {Rx(), TL(90, 127, 0, 48), Ad()}, 95, {TL(95, 127, 0, 48), Ad()}, {Rx()},
     -1, 25, 95, kRxTuneAdjustedBit},
    {"fine rx vco", Make<HChVcoAlign>([](HChVcoAlign& p) { p.SetChannel(kFineChannel); p.SetVcoType(0); }),
     "RX VCO", 127, {Rx(), TL(0, 127, 0, 0)}, 120, {TL(0, 120, 0, 0)}, {Rx()},
     -1, 14, 0x8A, kTxAdjustedBit},
    {"fine tx vco", Make<HChVcoAlign>([](HChVcoAlign& p) { p.SetChannel(kFineChannel); p.SetVcoType(1); }),
     "TX VCO", 144, {Rx(), Tx(), TL(0, 0, 144, 0)}, 150, {TL(0, 0, 150, 0)}, {Rx()},
     -1, 22, 10, kTxAdjustedBit},
    {"fine modulation", Make<HChModAlign>([](HChModAlign& p) { p.SetChannel(kFineChannel); }),
     "Modulation Balance", 33,
     {Rx(), Tx(), TL(74, 0, 144, 48), DA(128, 0, 0), AF(true), TV(127, 33, 0), Mod(4551)}, 40, {TV(127, 40, 0)},
     {AF(false), Mod(0), Rx()}, -1, 32, 40, kTxAdjustedBit},
    {"fine max deviation", Make<HChMaxDevAlign>([](HChMaxDevAlign& p) { p.SetChannel(kFineChannel); }),
     "MAX Deviation", 127, {Rx(), Tx(), TL(74, 0, 144, 48), TV(127, 33, 0), DA(128, 255, 0), Mod(4551)}, 130,
     {TV(130, 33, 0)}, {Mod(0), Rx()}, -1, 30, 10, kTxAdjustedBit},
    {"fine sub-audio ctcss", Make<HChSubAudioAlign>([](HChSubAudioAlign& p) { p.SetChannel(kFineChannel); }),
     "Sub-Audio Deviation", 52, {Rx(), Tx(), TL(74, 0, 144, 48), TV(127, 33, 52)}, 55, {TV(127, 33, 55)}, {Rx()},
     -1, 33, 0x85, kTxAdjustedBit},
    {"frequency D/A", Make<HFreqDaSlider>([](HFreqDaSlider&) {}), "Frequency", 128,
     {Rx(), Ch(1), Tx(), TL(82, 0, 140, 53), DA(128, 0, 0)}, 130, {DA(130, 0, 0)}, {Rx()}, 31, 0, 130, {0, 0}},
    {"low-mid power", Make<HTxPowerAlign>([](HTxPowerAlign& p) { p.SetPowerLevel(2); }), "Low-Mid Power", 80,
     {Rx(), Ch(1), Tx(), TL(80, 0, 140, 53)}, 85, {TL(85, 0, 140, 53)}, {Rx()}, 15, 0, 85, {0, 0}},
    {"max deviation narrow", Make<HMaxDevAlign>([](HMaxDevAlign& p) { p.SetMode(1); }), "Max Deviation(Narrow)", 112,
     {Rx(), Ch(4), Tx(), TL(81, 0, 140, 49), TV(112, 55, 0), DA(128, 255, 0), Mod(4551)}, 115, {TV(115, 55, 0)},
     {Mod(0), Rx()}, 19, 0, 113, {0, 0}},
    {"dcs deviation", Make<HSubAudioAlignment>([](HSubAudioAlignment& p) { p.SetMode(1); }), "DCS Deviation", 60,
     {Rx(), Ch(14), Tx(), TL(82, 0, 140, 52), TV(123, 66, 60), Sw(true)}, 62, {TV(123, 66, 62)}, {Sw(false), Rx()},
     21, 0, 67, {0, 0}},
    {"sequential tone", Make<HSeqToneAlign>([](HSeqToneAlign&) {}), "Sequential Tone Deviation", 77,
     {Rx(), Ch(1), Tx(), TL(82, 0, 140, 53), TV(116, 44, 0), DA(128, 77, 0), Mod(4551)}, 80, {DA(128, 80, 0)},
     {Mod(0), Rx()}, 32, 0, 80, {0, 0}},
};

TEST_F(HSliderAlignPageTest, EachPageFromItsStartToOk)
{
    // OK changes the data objects and StoreIntoImage the image, so each case starts again from
    // these copies. Without them the first case's high power offset of 10 would still be there for
    // the later ones.
    const std::vector<BYTE> aBase = m_aImage;
    const HAdjustBlockA adjustBase = m_adjust;
    const HChannels channelsBase = m_channels;
    for (const HPageCase& c : g_aPages) {
        SCOPED_TRACE(c.pszName);
        m_aImage = aBase;
        m_adjust = adjustBase;
        m_channels = channelsBase;
        m_radio.ClearRecord();

        std::unique_ptr<HSliderAlignPage> pPage = c.fnMake(&m_adjust, &m_com, &m_channels);
        int nShownAtStart = -1;
        QString strTitle;
        std::vector<Bytes> aStartWire;
        const int nResult = Run(*pPage, -1, true, [&] {
            // Taken first, because the record is cleared further down to separate the frames of
            // the start from those of the change.
            aStartWire = Wire();
            strTitle = pPage->windowTitle();
            nShownAtStart = pPage->GetSlider()->value();
            EXPECT_EQ(pPage->GetEdit()->text(), QString::number(c.nStartValue));
            m_radio.ClearRecord();
            pPage->GetSlider()->setValue(c.nNewValue);
            EXPECT_EQ(Wire(), c.aChange);
            EXPECT_EQ(pPage->GetEdit()->text(), QString::number(c.nNewValue));
            // Cleared once more before Run presses OK, so that the record read after Run holds
            // only the closing frames.
            m_radio.ClearRecord();
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(strTitle, c.pszTitle);
        EXPECT_EQ(nShownAtStart, c.nStartValue);
        EXPECT_EQ(aStartWire, c.aStart);
        EXPECT_EQ(Wire(), c.aEnd);
        EXPECT_TRUE(m_boxes.Texts().isEmpty());

        // OK has only reached m_adjust and m_channels so far; this brings the values into the
        // image bytes checked next.
        StoreIntoImage();
        if (c.nImageOffset >= 0) {
            EXPECT_EQ(m_aImage[static_cast<size_t>(c.nImageOffset)], c.nStored);
        } else {
            EXPECT_EQ(RecordByte(kFineChannel, c.nRecordByte), c.nStored);
        }
        // Only the fine pages mark the channel as adjusted. The basic pages have a mask of 0 and
        // skip this check.
        if (c.flag.nMask != 0) {
            EXPECT_EQ(RecordByte(kFineChannel, c.flag.nByte) & c.flag.nMask, c.flag.nMask);
        }
    }
}

TEST_F(HSliderAlignPageTest, TheEditAndTheArrowKeysSendOnlyRealChanges)
{
    HFreqDaSlider page(&m_adjust, &m_com, &m_channels);
    std::vector<std::vector<Bytes>> steps;
    // Records the frames of one action on its own. An empty entry means that the action sent
    // nothing.
    auto step = [&](const std::function<void()>& action) {
        m_radio.ClearRecord();
        action();
        steps.push_back(Wire());
    };
    QString strAfterTyping;
    Run(page, -1, false, [&] {
        HFilterEdit* pEdit = page.GetEdit();
        // Selecting the whole text first makes the typed digits replace the old value instead of
        // adding to it; Return then hands the value to the page.
        auto type = [&](const char* pszText) {
            pEdit->selectAll();
            QTest::keyClicks(pEdit, QString::fromLatin1(pszText));
            QTest::keyClick(pEdit, Qt::Key_Return);
        };
        step([&] { type("128"); });  // the current value
        step([&] { type("300"); });  // above the range: 255
        strAfterTyping = pEdit->text();
        // The value is already at the upper end, so the key has nowhere to go and no frame may
        // follow. The Left key at 0 checks the same at the lower end.
        step([&] { QTest::keyClick(pEdit, Qt::Key_Right); });  // at 255
        step([&] { QTest::keyClick(pEdit, Qt::Key_Left); });
        step([&] { type("0"); });
        step([&] { QTest::keyClick(pEdit, Qt::Key_Left); });  // at 0
        step([&] { QTest::keyClick(pEdit, Qt::Key_Right); });
        step([&] { QTest::mouseDClick(pEdit, Qt::LeftButton); });  // the value it shows
    });
    EXPECT_EQ(strAfterTyping, "255");
    // One entry for each step above, in the same order; a step added or moved there needs its
    // entry here.
    const std::vector<std::vector<Bytes>> expected = {
        {}, {DA(255, 0, 0)}, {}, {DA(254, 0, 0)}, {DA(0, 0, 0)}, {}, {DA(1, 0, 0)}, {},
    };
    EXPECT_EQ(steps, expected);
}

TEST_F(HSliderAlignPageTest, ARefusedChangeShowsTheFailureAndKeepsTheValue)
{
    // Shortens the waits further while the radio refuses. It is declared before the page, so it
    // outlives it and the page's own closing still runs at this scale.
    const HTimingScale shorter(0.05);
    HTxPowerAlign page(&m_adjust, &m_com, &m_channels);
    page.SetPowerLevel(0);
    int nSlider = -1;
    QString strEdit;
    const int nResult = Run(page, -1, true, [&] {
        m_radio.AddFault({FaultKind::Refuse, 0x32, -1, -1, 0, {}});
        page.GetSlider()->setValue(150);
        // The change is refused while setValue is still running, so the slider and the edit can be
        // read right after it and must already be back at 100.
        nSlider = page.GetSlider()->value();
        strEdit = page.GetEdit()->text();
        // Lifted before Run presses OK, so the closing frames go through and the one message
        // expected below stays the only one.
        m_radio.ClearFaults();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_boxes.Texts(), QStringList{"It failed in the change processing. \n"});
    EXPECT_EQ(nSlider, 100);
    EXPECT_EQ(strEdit, "100");
    EXPECT_EQ(m_adjust.GetData(A::TX_POWER_HIGH), 100);
}

TEST_F(HSliderAlignPageTest, ARefusedStartClosesThePageAndPutsTheRadioBack)
{
    const HTimingScale shorter(0.05);
    m_radio.AddFault({FaultKind::Refuse, 0x34, -1, -1, 0, {}});
    HFreqDaSlider page(&m_adjust, &m_com, &m_channels);
    // Opened directly and not through Run: the failed start closes the page by itself, so there is
    // no slider to move and no button to press.
    const int nResult = page.DoModal();
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_boxes.Texts(), QStringList{"It failed in initial processing. "});
    // Receive, the channel, six refused transmit requests, then receive twice: once for the
    // failed start and once as the page goes.
    std::vector<Bytes> expected = {Rx(), Ch(1)};
    expected.insert(expected.end(), 6, Tx());
    expected.insert(expected.end(), 2, Rx());
    EXPECT_EQ(Wire(), expected);
    EXPECT_EQ(m_adjust.GetData(A::FREQ_DA), 128);
}

TEST_F(HSliderAlignPageTest, CancelKeepsTheDataButTheRadioHadTheChangesAndReceivesAgain)
{
    const HAdjustBlockA adjustBefore = m_adjust;
    HChMaxDevAlign page(&m_adjust, &m_com, &m_channels);
    page.SetChannel(kFineChannel);
    const int nResult = Run(page, -1, false, [&] {
        // Both moves go out to the radio at once, although Cancel will drop them on the program's
        // side.
        page.GetSlider()->setValue(140);
        page.GetSlider()->setValue(141);
        m_radio.ClearRecord();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    // The radio still holds the last value it was sent, while the channel keeps its offset of 7;
    // OK would have stored 141 - 120 = 21.
    EXPECT_EQ(m_radio.GetAdjState().aTuneValue[0], 141);
    EXPECT_EQ(Wire(), (std::vector<Bytes>{Mod(0), Rx()}));
    EXPECT_FALSE(m_radio.GetAdjState().bTransmitting);
    EXPECT_EQ(m_channels.GetChannelData(kFineChannel, P::CH_ITEM_DEVIATION_OFFSET), 7);
    EXPECT_EQ(m_channels.GetChannelData(kFineChannel, P::CH_ITEM_TX_ADJUSTED), 0);
    for (int nItem = 0; nItem < HAdjustBlockA::ITEM_COUNT; ++nItem)
        EXPECT_EQ(m_adjust.GetData(nItem), adjustBefore.GetData(nItem)) << nItem;
}

TEST_F(HSliderAlignPageTest, OffsetsBeyondTheirFieldAreLimitedAndShownAsKept)
{
    struct Case {
        const char* pszName;
        int nBase;   // A[16], the RX VCO
        int nValue;  // where the slider is left
        int nStoredOffset;
        BYTE nByte;
        int nShown;
    };
    // The stored offset is the slider value minus the base, limited to -127..127, and the page
    // then shows base plus stored offset. High: 200 - 10 = 190 becomes 127 and shows 137. Low: 20
    // - 250 = -230 becomes -127, byte 0xFF, and shows 123.
    const Case cases[] = {
        {"in range", 130, 200, 70, 70, 200},
        {"high", 10, 200, 127, 0x7F, 137},
        {"low", 250, 20, -127, 0xFF, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_adjust.SetData(A::RX_VCO, c.nBase);
        HChVcoAlign page(&m_adjust, &m_com, &m_channels);
        page.SetChannel(kFineChannel);
        page.SetVcoType(0);
        EXPECT_EQ(Run(page, c.nValue, true), IDOK);
        // The page is closed by now but still exists, so its value, slider and edit can be
        // compared with what was really kept.
        EXPECT_EQ(page.GetData(), c.nShown);
        EXPECT_EQ(page.GetSlider()->value(), c.nShown);
        EXPECT_EQ(page.GetEdit()->text(), QString::number(c.nShown));
        EXPECT_EQ(m_channels.GetChannelData(kFineChannel, P::CH_ITEM_RX_VCO_OFFSET), c.nStoredOffset);
        StoreIntoImage();
        EXPECT_EQ(RecordByte(kFineChannel, 14), c.nByte);
    }
}

TEST_F(HSliderAlignPageTest, MaxDeviationOfAW4ChannelReopensAtTheValueItWasLeftAt)
{
    m_adjust.SetData(A::MAX_DEVIATION_WIDE, 100);
    // With bandwidth 2 the page shows 4/5 of the deviation, rounded down: a base of 100 with
    // offset 0 starts at 80.
    SetChannel(kFineChannel, {{P::CH_ITEM_BANDWIDTH, 2}, {P::CH_ITEM_DEVIATION_OFFSET, 0}});
    struct Case {
        int nValue;
        int nOffset;
        int nReopened;
    };
    // 250 cannot be reached at 4/5 of a deviation of at most 255: the page keeps the nearest.
    const Case cases[] = {{82, 3, 82}, {81, 2, 81}, {50, -37, 50}, {250, 127, 181}};
    // Going back from the shown value has to round up, or reopening would drift down. 82 needs
    // 102.5, so 103 is kept (offset 3), and 103 * 4/5 gives 82 again. For 250 the offset stops at
    // 127, and 227 * 4/5 gives 181.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nValue);
        // Clears the offset left by the previous case, so that the page starts at 80 each time.
        SetChannel(kFineChannel, {{P::CH_ITEM_DEVIATION_OFFSET, 0}});
        {
            HChMaxDevAlign page(&m_adjust, &m_com, &m_channels);
            page.SetChannel(kFineChannel);
            int nStart = -1;
            Run(page, c.nValue, true, [&] { nStart = page.GetData(); });
            EXPECT_EQ(nStart, 80);
        }
        EXPECT_EQ(m_channels.GetChannelData(kFineChannel, P::CH_ITEM_DEVIATION_OFFSET), c.nOffset);
        // A second page object reads the value back from m_channels alone, so nothing the first
        // page remembered can hide a drift.
        HChMaxDevAlign again(&m_adjust, &m_com, &m_channels);
        again.SetChannel(kFineChannel);
        int nReopened = -1;
        Run(again, -1, false, [&] { nReopened = again.GetData(); });
        EXPECT_EQ(nReopened, c.nReopened);
    }
}

TEST_F(HSliderAlignPageTest, LowPowerTakesItsBaseFromTheLevelOfTheChannel)
{
    struct Case {
        int nLowPower;
        int nIndex;
    };
    // The channel's low-power field picks the base item. Field value 3 falls back to the same item
    // as 2.
    const Case cases[] = {{0, A::TX_POWER_LOW_HIGH}, {1, A::TX_POWER_LOW_MID}, {2, A::TX_POWER_E_LOW}, {3, A::TX_POWER_E_LOW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLowPower);
        SetChannel(kFineChannel, {{P::CH_ITEM_LOW_POWER, c.nLowPower}});
        HChTxPowerAlign page(&m_adjust, &m_com, &m_channels);
        page.SetChannel(kFineChannel);
        page.SetPowerLevel(1);
        EXPECT_EQ(page.GetAdjustIndex(), c.nIndex);
    }

    // A field of 3 starts from E-Low (70) with the low-power offset (-6) and stores relative
    // to it.
    SetChannel(kFineChannel, {{P::CH_ITEM_LOW_POWER, 3}});
    HChTxPowerAlign page(&m_adjust, &m_com, &m_channels);
    page.SetChannel(kFineChannel);
    page.SetPowerLevel(1);
    m_radio.ClearRecord();
    std::vector<Bytes> aStart;
    // The start shows 70 - 6 = 64. Leaving the slider at 72 stores 72 - 70 = 2; measured from the
    // Low-Mid base of 80 it would have been -8.
    Run(page, 72, true, [&] { aStart = Wire(); });
    EXPECT_EQ(aStart, (std::vector<Bytes>{Rx(), Tx(), TL(64, 0, 144, 48)}));
    EXPECT_EQ(m_channels.GetChannelData(kFineChannel, P::CH_ITEM_LOW_POWER_OFFSET), 2);
}

TEST_F(HSliderAlignPageTest, SubAudioOfADcsChannelSwitchesTheModulationAroundTheAdjustment)
{
    // Tone type 2 makes the page work from the DCS deviation (65) instead of the CTCSS one (60).
    SetChannel(kFineChannel, {{P::CH_ITEM_TX_TONE, 2}});
    HChSubAudioAlign page(&m_adjust, &m_com, &m_channels);
    page.SetChannel(kFineChannel);
    EXPECT_TRUE(page.IsDcs());
    std::vector<Bytes> aStart;
    Run(page, 60, true, [&] {
        aStart = Wire();
        m_radio.ClearRecord();
    });
    // clamp(A15 + C53) = 57; OK keeps 60 - 65.
    EXPECT_EQ(aStart, (std::vector<Bytes>{Rx(), Tx(), TL(74, 0, 144, 48), TV(127, 33, 57), Sw(true)}));
    // The record was cleared before the slider moved, so it holds the change and the end. The
    // modulation goes off before the radio returns to receive.
    EXPECT_EQ(Wire(), (std::vector<Bytes>{TV(127, 33, 60), Sw(false), Rx()}));
    EXPECT_EQ(m_channels.GetChannelData(kFineChannel, P::CH_ITEM_SUB_AUDIO_OFFSET), -5);
}

TEST_F(HSliderAlignPageTest, RxTuneShowsTheRssiAndARadioThatGivesNoneFailsTheChange)
{
    const HTimingScale shorter(0.05);
    // The curve peaks at 70 for level 95 and loses 2 per level, so the start level of 90 reads 70
    // - 5 * 2 = 60.
    m_pModel->SetRssiCurve(0, HRadioAdjModel::PlateauCurve(95, 95, 70, 2));
    ASSERT_TRUE(m_com.ChangeChannel(0, 0));  // the fine alignment selected the channel
    HChRxTuneAlign page(&m_adjust, &m_com, &m_channels);
    page.SetChannel(kFineChannel);
    QString strAtStart;
    QString strAtPeak;
    QString strSilent;
    int nValue = -1;
    bool bRssiShown = false;
    Run(page, -1, false, [&] {
        strAtStart = page.GetStatic(HSliderAlignPage::IDC_RSSI)->text();
        bRssiShown = !page.GetStatic(HSliderAlignPage::IDC_RSSI)->isHidden();
        page.GetSlider()->setValue(95);
        strAtPeak = page.GetStatic(HSliderAlignPage::IDC_RSSI)->text();
        // Set after the reading at the peak, so only the next move meets a garbled answer. That
        // move to 96 is then undone: the RSSI text is emptied and the value stays at 95.
        m_pModel->FailAfterReads(0, HRadioAdjModel::Failure::Garbled);
        page.GetSlider()->setValue(96);
        strSilent = page.GetStatic(HSliderAlignPage::IDC_RSSI)->text();
        nValue = page.GetData();
    });
    EXPECT_TRUE(bRssiShown);
    EXPECT_EQ(strAtStart, "60");  // level 90, five below the peak
    EXPECT_EQ(strAtPeak, "70");
    EXPECT_EQ(strSilent, "");
    EXPECT_EQ(nValue, 95);
    EXPECT_EQ(m_boxes.Texts(), QStringList{"It failed in the change processing. \n"});
}

// A page of the test's own in an alignment sheet opens a slider page on its START button and
// stores what it kept, as the alignment sheets do.
class HStartPage : public HPropertyPage {
public:
    static inline const HControlDef s_aControls[] = {{100, HCTL_BUTTON, "START", 0, 0, 0, 0, 0}};
    static inline const HDialogTemplate s_template = {300, "Basic2", 0, 0, s_aControls, 1};

    HStartPage(BYTE* pImage, HPropertySheet* pSheet, HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels)
        : HPropertyPage(s_template, pImage, pSheet), m_pAdjust(pAdjust), m_pCom(pCom), m_pChannels(pChannels)
    {
    }
    int m_nResult = -1;
    QWidget* m_pOpenedParent = nullptr;

protected:
    // The page has a single button, so the id is not looked at. The slider page runs modally in
    // here, and the click that led here returns only after it has closed.
    void OnButtonClicked(int) override
    {
        HTxPowerAlign page(m_pAdjust, m_pCom, m_pChannels, this);
        page.SetPowerLevel(0);
        // Has to be arranged before DoModal, which does not return until the page is closed. The
        // callback works on the local page by reference, which lives until the end of this method.
        WhenUp(page, [&page, this] {
            m_pOpenedParent = page.parentWidget();
            page.GetSlider()->setValue(104);
            page.GetButton(IDOK)->click();
        });
        m_nResult = page.DoModal();
        if (m_nResult == IDOK) {
            // The data is written before the checksum, because the checksum has to match the bytes
            // now in the image.
            m_pAdjust->SaveData(GetMainMemory());
            m_pAdjust->UpdateChecksum(GetMainMemory());
        }
    }

private:
    HAdjustBlockA* m_pAdjust;
    HComAlignment* m_pCom;
    HChannels* m_pChannels;
};

TEST_F(HSliderAlignPageTest, APageOfAnAlignmentSheetRunsASliderPageAndStoresWhatItKept)
{
    HAlignPropertySheet sheet(QStringLiteral("Basic Alignment"));
    HStartPage start(m_aImage.data(), &sheet, &m_adjust, &m_com, &m_channels);
    sheet.AddPage(&start);
    RunModal(sheet, [&] {
        // This click returns only when the slider page is done, so the sheet is cancelled after
        // the value was stored. The cancel does not take it back: byte 17 still holds 104 below.
        start.GetButton(100)->click();
        sheet.GetCancelButton()->click();
    });
    EXPECT_EQ(start.m_nResult, IDOK);
    EXPECT_EQ(start.m_pOpenedParent, &start);
    EXPECT_EQ(m_aImage[17], 104);  // TX power High
    // A new object checks the image on its own bytes, independent of the m_adjust that wrote them.
    HAdjustBlockA check;
    EXPECT_TRUE(check.ChecksumCheck(m_aImage.data()));
}

}  // namespace
