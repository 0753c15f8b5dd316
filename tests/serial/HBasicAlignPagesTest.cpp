// The two pages of the Basic Alignment sheet against the simulated radio in adjustment mode:
// a value confirmed on its alignment dialog stored and written word by word (and, after the RX
// tuning, the channel pages in use), Cancel writing nothing, a refused word reported, VCO
// Refresh with its question and its failures, the RSSI unit, and what the pages show.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <memory>

#include "HAdjustBlockA.h"
#include "HAlignTestSupport.h"
#include "HBasicAlignPages.h"
#include "HBasicSliderPages.h"
#include "HChannels.h"
#include "HDataFile.h"
#include "HFormatEdit.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HModalScript.h"
#include "HPropertySheet.h"
#include "HRxTune.h"
#include "HSqlAlignment.h"
#include "HStringTable.h"
#include "HTransferTestSupport.h"
#include "HTuningTable.h"

namespace {

using A = HAdjustBlockA;

// The tests in this file read and write the TX VCO trim through this one column of a tuning point.
constexpr int kTrimColumn = HTuningPoint::LAST_COLUMN;

// A VHF image with nChannels allocated from group 0 on and a TX VCO trim at point 4.
std::vector<BYTE> AlignImage(int nChannels)
{
    // The tuning table is loaded from the finished image and saved back into it, so the channels
    // and the other tuning columns stay as the factory image has them.
    std::vector<BYTE> image = FactoryImage(0, nChannels, 0x21);
    HTuningTable tuning;
    tuning.Load(image.data());
    // Every point is set, not just point 4, so a trim already in the factory image cannot count.
    // Clearing point 4 alone then gives a table without trims, which the VCO Refresh tests depend
    // on.
    for (int p = 0; p < HTuningTable::POINT_COUNT; ++p)
        tuning.SetData(p, kTrimColumn, p == 4 ? 3 : 0);
    tuning.Save(image.data());
    // Done last, after the final edit of the image, so that a test starts with a sum that fits and
    // a later ChecksumCheck judges only what the sheet changed.
    HAdjustBlockA().UpdateChecksum(image.data());
    return image;
}

// Two copies of the same memory are kept in step here: the work image the sheet edits and the
// memory of the simulated radio. Both start equal, so after a run a byte range that matches again
// proves that what was stored in the image was also sent, and the recorded frames prove in which
// order.
class HBasicAlignPagesTest : public HAlignTest {
protected:
    void SetUp() override
    {
        // The base comes first because it starts the radio, enters adjustment mode and clears the
        // record; the memory is filled only afterwards.
        HAlignTest::SetUp();
        UseImage(AlignImage(4));
    }
    void UseImage(const std::vector<BYTE>& image)
    {
        // The member is replaced first and the radio then loaded from it, so both sides hold the
        // same bytes. Call this before an HSheet is built, since the sheet's pages hold a raw
        // pointer into the old contents.
        m_aImage = image;
        m_radio.SetMemory(m_aImage.data());
    }

    // The sheet as the Basic Alignment command builds it, run until the script has closed it.
    struct HSheet {
        // Members are built in this order and destroyed in reverse. The sheet must stay ahead of
        // the pages, whose constructors take its address and which must be gone before it is.
        HAlignPropertySheet sheet{QStringLiteral("Basic Alignment")};
        HBasicAlign1Page page1;
        HBasicAlign2Page page2;
        HAdjustBlockA adjust;
        HChannels channels;
        HSheet(BYTE* pImage, HComAlignment* pCom) : page1(pImage, &sheet), page2(pImage, &sheet)
        {
            // The casts give the braced list a single element type, without which the loop would
            // not compile. Each page gets its three pointers before it is added, and both pages
            // share one adjustment block and one channel table, so a change made through one page
            // is seen by the other. The order makes page1 index 0 and page2 index 1, the number
            // the scripts pass to SetActivePage.
            for (HBasicAlignPage* pPage : {static_cast<HBasicAlignPage*>(&page1), static_cast<HBasicAlignPage*>(&page2)}) {
                pPage->SetComAlignment(pCom);
                pPage->SetAdjustBlock(&adjust);
                pPage->SetChannels(&channels);
                sheet.AddPage(pPage);
            }
        }
    };
    void Run(HSheet& s, HModalScript& script)
    {
        // Every script run through here ends on the sheet's Cancel button, hence IDCANCEL. A step
        // left over means a dialog that was expected never opened, which the result code alone
        // would not show.
        EXPECT_EQ(s.sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(script.Remaining(), 0);
    }
    static void Exit(HModalScript& script)
    {
        // Has to be the last step added, as it closes the sheet and so ends DoModal.
        script.Then<HAlignPropertySheet>([](HAlignPropertySheet& sheet) { HModalScript::Click(sheet.GetCancelButton()); });
    }

    // (command, block) of the words and pages written, in order.
    std::vector<std::pair<int, int>> Writes() const
    {
        // The first byte of a frame is the command and the third the word or page number; the
        // trial commands a dialog sends while its slider moves are left out. A refused write is
        // listed too, because the radio records what it received and not what it accepted.
        std::vector<std::pair<int, int>> out;
        for (const Bytes& frame : Wire()) {
            if (frame[0] == kWriteWord || frame[0] == kWritePage)
                out.emplace_back(frame[0], frame[2]);
        }
        return out;
    }
    static std::vector<std::pair<int, int>> Words(std::initializer_list<int> words)
    {
        // Gives the same pairs as Writes(), so the two can be compared directly: {7, 8, 2} becomes
        // three word writes in that order.
        std::vector<std::pair<int, int>> out;
        for (int w : words)
            out.emplace_back(kWriteWord, w);
        return out;
    }

    // The sheet writes into this buffer through a plain pointer, so it must keep its size and
    // place while an HSheet exists.
    std::vector<BYTE> m_aImage;
};

// ==== values confirmed and written ==============================================================

TEST_F(HBasicAlignPagesTest, AConfirmedTxPowerIsStoredAndItsWordsWrittenBeforeTheSum)
{
    HSheet s(m_aImage.data(), &m_com);
    HModalScript script;
    script.Then<HAlignPropertySheet>([&](HAlignPropertySheet& sheet) {
              // Button 6740 is on the second page, which has to be the active one before the
              // click.
              sheet.SetActivePage(1);
              HModalScript::Click(qobject_cast<QPushButton*>(s.page2.GetButton(6740)));
          })
        .Then<HTxPowerAlign>([](HTxPowerAlign& page) {
            page.GetSlider()->setValue(104);
            HModalScript::Click(page.GetButton(IDOK));
        })
        .Then<HAlignPropertySheet>([](HAlignPropertySheet& sheet) { HModalScript::Click(sheet.GetCancelButton()); });
    Run(s, script);
    // The sheet is closed by now, but its pages are members of s, so the edit can still be read.
    const QString strShown = s.page2.GetEdit(6720)->text();

    // A word is two bytes: word 8 holds bytes 16 and 17, and the confirmed value is byte 17. Word
    // 2, the sum at byte 4, goes out after the data it covers.
    EXPECT_EQ(Writes(), Words({7, 8, 2}));
    EXPECT_EQ(m_aImage[17], 104);
    EXPECT_EQ(strShown, QStringLiteral("104"));
    HAdjustBlockA check;
    EXPECT_TRUE(check.ChecksumCheck(m_aImage.data()));
    const Bytes memory = m_radio.GetMemory();
    // Bytes 4 to 17 are words 2 to 8, which takes in the three words written and the ones between
    // them that must not have changed.
    EXPECT_TRUE(std::equal(memory.begin() + 4, memory.begin() + 18, m_aImage.begin() + 4));
}

TEST_F(HBasicAlignPagesTest, RxTuningWritesItsWordsThenEveryChannelPageInUse)
{
    struct Case {
        int nChannels;
        int nLastPage;
    };
    // Four channels reach from page 8 to page 9, and 128 channels from page 8 to page 50, which is
    // 43 pages. The two cases show that the number of pages written follows the channels
    // allocated.
    for (const Case& c : {Case{4, 9}, Case{128, 50}}) {
        SCOPED_TRACE(c.nChannels);
        UseImage(AlignImage(c.nChannels));
        m_pModel->SetRssiCurve(0, HRadioAdjModel::PlateauCurve(10, 12, 50, 8));
        m_pModel->SetRssiCurve(1, HRadioAdjModel::PlateauCurve(60, 60, 60, 8));
        m_pModel->SetRssiCurve(2, HRadioAdjModel::PlateauCurve(110, 110, 55, 8));
        // The radio lives through both cases, so the frames of the first would otherwise be
        // counted in the second.
        m_radio.ClearRecord();
        HSheet s(m_aImage.data(), &m_com);
        HModalScript script;
        script.Then<HAlignPropertySheet>(
                  [&](HAlignPropertySheet&) { HModalScript::Click(qobject_cast<QPushButton*>(s.page1.GetButton(5033))); })
            .Then<HRxTune>([](HRxTune& tune) {
                // QPushButton::click() emits its signal before it returns, so each pass runs one
                // step and the next click starts the following one. OK is pressed only when all
                // steps have been through.
                for (int nStep = 0; nStep < HRxTune::STEP_COUNT; ++nStep)
                    tune.GetButton(HRxTune::IDC_START)->click();
                HModalScript::Click(tune.GetButton(IDOK));
            })
            .Then<HAlignPropertySheet>([](HAlignPropertySheet& sheet) { HModalScript::Click(sheet.GetCancelButton()); });
        Run(s, script);
        const QString strCentre = s.page1.GetEdit(5004)->text();

        // The tuning words and their sum come first and the channel pages after them, in rising
        // order without gaps.
        std::vector<std::pair<int, int>> expected = Words({13, 14, 15, 2});
        for (int p = 8; p <= c.nLastPage; ++p)
            expected.emplace_back(kWritePage, p);
        EXPECT_EQ(Writes(), expected);
        // The channels took their tune values from the new centre and slopes.
        HChannels channels;
        // Read back from the image and not from s.channels, so the check covers what was stored.
        // Channel 1 lies at the band centre, so its tune value is the centre value itself, with no
        // share of a slope.
        channels.Load(m_aImage.data());
        EXPECT_EQ(strCentre, QString::number(channels.GetChannelData(1, CH_RX_TUNE)));
        const Bytes memory = m_radio.GetMemory();
        for (int p = 8; p <= c.nLastPage; ++p) {
            const int nOffset = HImageMap::FLASH_START + HImageMap::FLASH_PAGE_SIZE * p;
            // ASSERT ends the test at the first page that differs instead of reporting up to 43 of
            // them.
            ASSERT_TRUE(std::equal(memory.begin() + nOffset, memory.begin() + nOffset + 128, m_aImage.begin() + nOffset))
                << "page " << p;
        }
    }
}

TEST_F(HBasicAlignPagesTest, CancelInADialogWritesNothing)
{
    // A full copy, so that a change anywhere in the image is noticed and not just one in the value
    // the dialog edits.
    const std::vector<BYTE> before = m_aImage;
    HSheet s(m_aImage.data(), &m_com);
    HModalScript script;
    script.Then<HAlignPropertySheet>([&](HAlignPropertySheet& sheet) {
              sheet.SetActivePage(1);
              HModalScript::Click(qobject_cast<QPushButton*>(s.page2.GetButton(6744)));
          })
        .Then<HMaxDevAlign>([](HMaxDevAlign& page) {
            // The slider is moved first, so the dialog has a new value to throw away; a Cancel
            // without a change would prove nothing.
            page.GetSlider()->setValue(20);
            HModalScript::Click(page.GetButton(IDCANCEL));
        });
    Exit(script);
    Run(s, script);

    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(m_aImage == before);
}

TEST_F(HBasicAlignPagesTest, ARefusedWordIsReportedAndNothingAfterItIsWritten)
{
    // The refusal is aimed at word 8, the second of the three words this value needs, so there is
    // one write before it and one due after it.
    m_radio.AddFault({FaultKind::Refuse, kWriteWord, 8, -1, 0, {}});
    HSheet s(m_aImage.data(), &m_com);
    HModalScript script;
    script.Then<HAlignPropertySheet>([&](HAlignPropertySheet& sheet) {
              sheet.SetActivePage(1);
              HModalScript::Click(qobject_cast<QPushButton*>(s.page2.GetButton(6743)));
          })
        .Then<HTxPowerAlign>([](HTxPowerAlign& page) {
            page.GetSlider()->setValue(61);
            HModalScript::Click(page.GetButton(IDOK));
        })
        .Then<HAlignPropertySheet>([](HAlignPropertySheet& sheet) { HModalScript::Click(sheet.GetCancelButton()); });
    Run(s, script);
    const QString strShown = s.page2.GetEdit(6723)->text();

    // Word 8 appears once, so a refused word is not sent again, and the sum in word 2 is not sent
    // at all.
    EXPECT_EQ(Writes(), Words({7, 8}));
    EXPECT_EQ(m_boxes.Texts(), QStringList{"Communication Error!"});
    // The style also carries the button bits, so the icon is masked out before it is compared.
    EXPECT_EQ(m_boxes.Boxes().front().style & MB_ICONMASK, UINT{MB_ICONSTOP});
    // The image keeps what was confirmed; the edit shows the image.
    EXPECT_EQ(m_aImage[16], 61);
    EXPECT_EQ(strShown, QStringLiteral("61"));
}

// ==== VCO Refresh ===============================================================================

TEST_F(HBasicAlignPagesTest, VcoRefreshIsOfferedOnlyForTrimsOfAVhfRadio)
{
    struct Case {
        const char* pszWhat;
        int nBand;
        bool bTrim;
        bool bEnabled;
    };
    // Each of the two conditions is missing once: a VHF radio without a trim and a UHF radio with
    // one both leave the button disabled.
    const Case cases[] = {
        {"VHF with a trim", 0, true, true},
        {"VHF without trims", 0, false, false},
        {"UHF with a trim", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::vector<BYTE> image = AlignImage(4);
        HTuningTable tuning;
        tuning.Load(image.data());
        // AlignImage has already put 3 at point 4 and 0 at the others, so this one value decides
        // whether the table has a trim.
        tuning.SetData(4, kTrimColumn, c.bTrim ? 3 : 0);
        tuning.Save(image.data());
        HHardwareData hardware;
        hardware.Load(image.data());
        hardware.SetData(HHardwareData::BAND, c.nBand);
        hardware.Save(image.data());
        HSheet s(image.data(), &m_com);
        // Creating the sheet is enough to read its first page; nothing is run modally, so no
        // script is needed.
        s.sheet.Create();
        EXPECT_EQ(s.page1.GetButton(HBasicAlign1Page::IDC_VCO_REFRESH)->isEnabled(), c.bEnabled);
        EXPECT_EQ(s.page1.CheckTrimTxVco(), c.bEnabled ? TRUE : FALSE);
    }
}

TEST_F(HBasicAlignPagesTest, VcoRefreshAsksFirstAndReportsWhatTheRadioTook)
{
    struct Case {
        const char* pszWhat;
        int nAnswer;
        int nRefusedPage;  // -1 none
        std::vector<std::pair<int, int>> writes;
        bool bTrimsZero;
        QStringList texts;  // after the question
    };
    // The trims in the image become zero only when all three pages were taken. With page 93
    // refused, page 94 is never sent, the image keeps its 3 and the button stays enabled for
    // another attempt.
    const Case cases[] = {
        {"declined", IDNO, -1, {}, false, {}},
        {"written", IDYES, -1, {{kWritePage, 92}, {kWritePage, 93}, {kWritePage, 94}}, true, {"Download Complete!"}},
        {"a page refused", IDYES, 93, {{kWritePage, 92}, {kWritePage, 93}}, false, {"Communication Error!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        UseImage(AlignImage(4));
        // Faults, recorded frames and message boxes belong to the fixture and outlast a case, so
        // each is reset before the next one.
        m_radio.ClearFaults();
        if (c.nRefusedPage >= 0)
            m_radio.AddFault({FaultKind::Refuse, kWritePage, c.nRefusedPage, -1, 0, {}});
        m_radio.ClearRecord();
        m_boxes.Clear();
        // The answer must be waiting before the sheet runs, because the question comes up inside
        // the button's click.
        m_boxes.Answer(c.nAnswer);
        HSheet s(m_aImage.data(), &m_com);
        bool bEnabledAfter = false;
        HModalScript script;
        script.Then<HAlignPropertySheet>([&](HAlignPropertySheet& sheet) {
            // A direct click() returns only after the question, the writing and the closing
            // message, so the next line sees the button in its final state.
            s.page1.GetButton(HBasicAlign1Page::IDC_VCO_REFRESH)->click();
            bEnabledAfter = s.page1.GetButton(HBasicAlign1Page::IDC_VCO_REFRESH)->isEnabled();
            HModalScript::Click(sheet.GetCancelButton());
        });
        Run(s, script);

        EXPECT_EQ(Writes(), c.writes);
        ASSERT_GE(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.Boxes().front().text, LoadStringById(HBasicAlign1Page::IDS_VCO_REFRESH_ASK));
        // The first text is the question, checked above, so the comparison starts at the second.
        EXPECT_EQ(m_boxes.Texts().mid(1), c.texts);
        HTuningTable tuning;
        tuning.Load(m_aImage.data());
        EXPECT_EQ(tuning.GetData(4, kTrimColumn), c.bTrimsZero ? 0 : 3);
        EXPECT_EQ(bEnabledAfter, !c.bTrimsZero);
        if (c.bTrimsZero) {
            const Bytes memory = m_radio.GetMemory();
            // Pages 92 to 94 are three times 128 bytes, the 384 bytes from 12288 up to 12671.
            EXPECT_TRUE(std::equal(memory.begin() + 12288, memory.begin() + 12672, m_aImage.begin() + 12288));
        }
    }
}

// ==== what the pages show =======================================================================

TEST_F(HBasicAlignPagesTest, TheUnitChosenIsTheOneTheMeasuringPagesUse)
{
    HSheet s(m_aImage.data(), &m_com);
    QString strLevel;
    HModalScript script;
    script.Then<HAlignPropertySheet>([&](HAlignPropertySheet&) {
              // The unit has to be chosen before the measuring page opens, and it travels there
              // through the adjustment block the pages share.
              s.page1.GetButton(HBasicAlign1Page::IDC_UNIT_LAST)->click();
              HModalScript::Click(qobject_cast<QPushButton*>(s.page1.GetButton(5036)));
          })
        .Then<HRssiAlign>([&](HRssiAlign& page) {
            // Read while the page is open. Only the ending is compared later, as the number
            // depends on the level measured.
            strLevel = page.GetStatic(HSqlAlignment::IDC_LEVEL)->text();
            HModalScript::Click(page.GetButton(IDCANCEL));
        });
    Exit(script);
    Run(s, script);

    EXPECT_EQ(s.adjust.GetRssiUnit(), A::RSSI_DBM);
    EXPECT_TRUE(s.page1.IsChecked(HBasicAlign1Page::IDC_UNIT_LAST));
    EXPECT_FALSE(s.page1.IsChecked(HBasicAlign1Page::IDC_UNIT_FIRST));
    EXPECT_TRUE(strLevel.endsWith(QStringLiteral(" dBm"))) << strLevel.toStdString();
    // Choosing a unit is not an adjustment value, so nothing may be written to the radio for it.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(HBasicAlignPagesTest, ThePagesShowTheBandTheTestChannelsAndTheValues)
{
    HAdjustBlockA values;
    // Set once in the shared image; each case below works on its own copy, so a product type does
    // not carry over to the next.
    values.AcquireData(m_aImage.data());
    values.SetData(A::TX_VCO, 141);
    values.SetData(A::SEQ_TONE_DEVIATION, 77);
    values.SaveData(m_aImage.data());
    struct Case {
        int nProductType;
        const char* pszLowHigh;
        const char* pszLowMid;
    };
    for (const Case& c : {Case{0, "Low-Hi", "Low-Middle"}, Case{2, "Low-High", "Low-Mid"}}) {
        SCOPED_TRACE(c.nProductType);
        std::vector<BYTE> image = m_aImage;
        HHardwareData hardware;
        hardware.Load(image.data());
        hardware.SetData(HHardwareData::PRODUCT_TYPE, c.nProductType);
        hardware.Save(image.data());
        HSheet s(image.data(), &m_com);
        s.sheet.Create();
        // The second page is not the active one, so it is created by its own call before its
        // controls are read.
        s.page2.Create();
        HChannels channels;
        channels.Load(image.data());
        auto mhz = [&](int nChannel) {
            // The frequency is stored in Hz. 155000000 becomes "155.00000 MHz", and one below 100
            // MHz gets a leading blank to fill the nine places.
            return QString::asprintf("%9.5f MHz", channels.GetChannelData(nChannel, CH_RX_FREQUENCY) / 1e6);
        };
        for (HBasicAlignPage* pPage : {static_cast<HBasicAlignPage*>(&s.page1), static_cast<HBasicAlignPage*>(&s.page2)}) {
            // The two constants come from different classes, so both are made int for the
            // conditional. The three frequency fields are addressed as the ids right after the
            // band's, so those four ids must stay consecutive on both pages.
            const int nBand = pPage == &s.page1 ? int{HBasicAlign1Page::IDC_BAND} : int{HBasicAlign2Page::IDC_BAND};
            EXPECT_EQ(pPage->GetControlText(nBand), hardware.GetText(HHardwareData::BAND));
            EXPECT_EQ(pPage->GetControlText(nBand + 1), mhz(0));  // low edge
            EXPECT_EQ(pPage->GetControlText(nBand + 2), mhz(2));  // high edge
            EXPECT_EQ(pPage->GetControlText(nBand + 3), mhz(1));  // centre
        }
        EXPECT_EQ(s.page1.GetEdit(5001)->text(), QStringLiteral("141"));
        EXPECT_EQ(s.page2.GetEdit(6728)->text(), QStringLiteral("77"));
        EXPECT_EQ(s.page2.GetControlText(HBasicAlign2Page::IDC_LABEL_LOW_HIGH), QString::fromLatin1(c.pszLowHigh));
        EXPECT_EQ(s.page2.GetControlText(HBasicAlign2Page::IDC_LABEL_LOW_MID), QString::fromLatin1(c.pszLowMid));
        EXPECT_EQ(s.page2.GetControlText(HBasicAlign2Page::IDC_LABEL_E_LOW), QStringLiteral("E-Low"));
    }
}

}  // namespace
