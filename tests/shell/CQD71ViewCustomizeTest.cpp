// Common > Marketing and the view's customising path (Shift+F11) through the main window: the
// access word, the Marketing dialog with its customize code open, and the AUS CB default image
// written into the simulated radio with its question, its refusals and the document left alone
// when it is refused.
#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "HFormatEdit.h"
#include "HMainMenu.h"
#include "HMarketingData.h"
#include "HMarketingDialog.h"
#include "HQdFlexgrid.h"
#include "HRadioShellTestSupport.h"

namespace {

// The stored value is one less than the number typed into the dialog: a test below types 7 to get
// this type.
constexpr int kAusCbRadioType = 6;  // customize code 7

// Works on a copy, so the caller's image stays as it was. The marketing data is loaded first and
// then saved back, which keeps the fields not set here. ResealAdjustment comes last because it has
// to work on the final bytes. Versions are given times 100, so 202 is firmware 2.02.
Bytes WithMarketing(Bytes image, int nVersion, int nRadioType, BYTE nRegion)
{
    HMarketingData marketing;
    marketing.Load(image.data());
    marketing.SetData(HMarketingData::FIRMWARE_VERSION, nVersion);
    marketing.SetData(HMarketingData::CUSTOMIZE_CODE, nRadioType);
    marketing.Save(image.data());
    image[HImageMap::REGION_CODE] = nRegion;
    ResealAdjustment(image);
    return image;
}

// Runs the Marketing command and Shift+F11 against a simulated radio. The radio, the default file
// and the test documents are built with different fill values (0x21, 0x6D and 0x52), so a compared
// page tells which of them it came from. A modal dialog blocks the call that opens it, so
// WhenMarketing has to be armed before the command is given; its timer then works the dialog from
// inside.
class CQD71ViewCustomizeTest : public HRadioShellTest {
protected:
    void SetUp() override
    {
        // The program is not started here. Each test calls StartWith itself, which lets a test
        // write settings before the start.
        HRadioShellTest::SetUp();
        m_aRadio = WithMarketing(FactoryImage(0, 128, 0x21), 202, 2, HImageMap::REGION_AUS_CB);
        m_radio.SetMemory(m_aRadio.data());
        m_aAusCbFile = WithMarketing(FactoryImage(0, 40, 0x6D), 202, kAusCbRadioType, HImageMap::REGION_AUS_CB);
        AddDefaultFile(QStringLiteral("AUS_CB_DEF.Q71"), m_aAusCbFile);
    }

    // Shift+F11 in the grid.
    void PressCustomizeKey()
    {
        // A key of the view reaches it only in the active window.
        Frame()->activateWindow();
        // A failed ASSERT leaves this helper but not the test that called it; the key is then not
        // sent and the test's own checks fail.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        QWidget* pGrid = &Frame()->GetView()->GetGrid();
        pGrid->setFocus();
        QTest::keyClick(pGrid, Qt::Key_F11, Qt::ShiftModifier);
    }

    // Whenever the Marketing dialog comes up from now on: fn looks at it, then OK or Cancel.
    void WhenMarketing(std::function<void(HMarketingDialog*)> fn, bool bOk)
    {
        // Reset at each arming, so a case that expects no dialog does not see the result of the
        // one before.
        m_bMarketingShown = false;
        m_watch.stop();
        // Connecting adds a handler and does not replace the old one. Without this the previous
        // handler would run too, with references to variables that may no longer exist.
        m_watch.disconnect();
        // The handler outlives this call, so fn and bOk are captured by value. What fn itself
        // holds by reference has to live until the dialog has been handled.
        m_watch.callOnTimeout([this, fn, bOk] {
            // Gives null when no modal window is up or when it is of another kind, such as a
            // message box. The handler then just returns and looks again at the next tick.
            auto* pDialog = dynamic_cast<HMarketingDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr || !pDialog->isVisible())
                return;
            m_bMarketingShown = true;
            // Read while the dialog is open, because the mode is back to 0 by the time the command
            // returns.
            m_nHiddenModeInDialog = g_nHiddenMode;
            if (fn)
                fn(pDialog);
            // Has to be the last step, since the click ends the dialog that pDialog points to.
            pDialog->GetButton(bOk ? IDOK : IDCANCEL)->click();
        });
        m_watch.start(2);
    }

    QTimer m_watch;
    Bytes m_aAusCbFile;
    bool m_bMarketingShown = false;
    // -1 means that no dialog has been seen yet. Arming does not reset it, unlike
    // m_bMarketingShown.
    int m_nHiddenModeInDialog = -1;
};

// ==== Common > Marketing ========================================================================

TEST_F(CQD71ViewCustomizeTest, MarketingOnAnAusCbImageAsksBeforeTheDefaultImageGoesIntoTheRadio)
{
    struct Case {
        const char* pszWhat;
        std::function<void(Bytes& radio)> prepare;
        std::vector<int> answers;
        std::vector<std::pair<QString, UINT>> boxes;
        bool bWritten;
        bool bFileMissing = false;
    };
    // Take "firmware 2.01": the radio holds version 201, the user says yes to 151, and 61455 ends
    // the matter before the save question 146 is reached. Wrong region and wrong band stop at the
    // same place with 61457 and 85. In the second "Yes" case the radio would do, but the cancelled
    // save question still prevents the write.
    const Case cases[] = {
        {"Yes, changes given up", nullptr, {IDYES, IDNO}, {BoxOf(151, MB_ICONEXCLAMATION), BoxOf(146, MB_ICONEXCLAMATION),
                                                          BoxOf("Download Complete!", MB_ICONINFORMATION)}, true},
        {"No", nullptr, {IDNO}, {BoxOf(151, MB_ICONEXCLAMATION)}, false},
        {"Yes, then the document kept", nullptr, {IDYES, IDCANCEL},
         {BoxOf(151, MB_ICONEXCLAMATION), BoxOf(146, MB_ICONEXCLAMATION)}, false},
        {"firmware 2.01", [](Bytes& radio) { radio = WithMarketing(radio, 201, 2, HImageMap::REGION_AUS_CB); }, {IDYES},
         {BoxOf(151, MB_ICONEXCLAMATION), BoxOf(61455, MB_ICONEXCLAMATION)}, false},
        {"not the AUS CB firmware", [](Bytes& radio) { radio = WithMarketing(radio, 202, 2, 0); }, {IDYES},
         {BoxOf(151, MB_ICONEXCLAMATION), BoxOf(61457, MB_ICONEXCLAMATION)}, false},
        {"another band", [](Bytes& radio) { SetHardware(radio, HHardwareData::BAND, 2); }, {IDYES},
         {BoxOf(151, MB_ICONEXCLAMATION), BoxOf(85, MB_ICONSTOP)}, false},
        {"no default file", nullptr, {}, {}, false, true},
    };
    StartWith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Each case changes its own copy, so a wrong band or version does not carry over into the
        // next one.
        Bytes radio = m_aRadio;
        if (c.prepare)
            c.prepare(radio);
        m_radio.SetMemory(radio.data());
        // Clears the traffic seen so far, so that RadioWasWritten and Received speak of this case
        // alone.
        m_radio.ClearRecord();
        if (c.bFileMissing)
            QFile::remove(File(QStringLiteral("AUS_CB_DEF.Q71")));
        // Opened anew for each case, because a successful write leaves an untitled document behind
        // and OK in the dialog leaves a modified one.
        OpenDocument(WithMarketing(FactoryImage(0, 40, 0x52), 202, kAusCbRadioType, HImageMap::REGION_AUS_CB));
        const Bytes before = CommittedImage();
        m_messages.Clear();
        for (int nAnswer : c.answers)
            m_messages.Answer(nAnswer);
        // The dialog's OK marks the document modified. That is why question 146 comes up although
        // the file has just been opened.
        WhenMarketing(nullptr, true);

        Frame()->OnCommand(ID_COMMON_MARKETING);

        EXPECT_TRUE(m_bMarketingShown);
        std::vector<std::pair<QString, UINT>> boxes = c.boxes;
        // The path is known only at run time, so this box is built here and the table's entry
        // stays empty. The missing file is reported without question 151 being asked.
        if (c.bFileMissing)
            boxes = {{FormatString1(LoadStringById(32), File(QStringLiteral("AUS_CB_DEF.Q71"))), MB_ICONSTOP}};
        EXPECT_EQ(Boxes(), boxes);
        EXPECT_EQ(RadioWasWritten(), c.bWritten);
        if (c.bWritten) {
            EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
            const Bytes image = DocumentImage(Doc());
            // The 14 pages from page 8 on come from the default file, but the first 34 bytes and
            // page 0 are the radio's own. The last comparison shows that the radio received the
            // same 14 pages the document now holds.
            EXPECT_EQ(Slice(image, PageOffset(8), 14 * kPage), Slice(m_aAusCbFile, PageOffset(8), 14 * kPage));
            EXPECT_EQ(Slice(image, 0, 34), Slice(radio, 0, 34));
            EXPECT_EQ(Slice(image, PageOffset(0), kPage), Slice(radio, PageOffset(0), kPage));
            EXPECT_EQ(Slice(m_radio.GetMemory(), PageOffset(8), 14 * kPage), Slice(image, PageOffset(8), 14 * kPage));
        } else {
            // -1 means that no byte differs. The refusal must leave both the image and the path of
            // the document as they were.
            EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
            EXPECT_EQ(g_strFilePath, DocumentPath());
            EXPECT_TRUE(g_bModified);  // the Marketing dialog's OK
        }
        // These cases end before the radio is needed. The firmware, region and band cases depend
        // on what its memory holds, so nothing is claimed here about their traffic.
        if (c.bFileMissing || (c.answers.size() == 1 && c.answers[0] == IDNO)) {
            EXPECT_TRUE(m_radio.Received().empty());
        }
        // Puts back the file that one case removes, so the order of the table is free.
        AddDefaultFile(QStringLiteral("AUS_CB_DEF.Q71"), m_aAusCbFile);
    }
}

TEST_F(CQD71ViewCustomizeTest, MarketingWithoutTheAusCbTypeTouchesNoRadioAndCancelKeepsTheSerialWriteSwitch)
{
    StartWith();
    OpenDocument(WithMarketing(FactoryImage(0, 40, 0x52), 147, 2, 0));
    WhenMarketing(nullptr, true);
    Frame()->OnCommand(ID_COMMON_MARKETING);
    EXPECT_TRUE(m_bMarketingShown);
    EXPECT_TRUE(g_bModified);
    EXPECT_TRUE(m_messages.Boxes().empty());
    EXPECT_TRUE(m_radio.Received().empty());

    // The switch follows its box at the click (the box is made usable here to click it).
    g_bSerialWrite = FALSE;
    // The value is taken inside the dialog, since Cancel restores the old one and afterwards a
    // switch that had followed its box would look the same as one that had not.
    BOOL bSwitchInDialog = FALSE;
    WhenMarketing([&bSwitchInDialog](HMarketingDialog* pDialog) {
        QAbstractButton* pBox = pDialog->GetButton(HMarketingDialog::IDC_SERIAL_WRITE_CHECK);
        pBox->setEnabled(true);
        pBox->click();
        bSwitchInDialog = g_bSerialWrite;
    }, false);
    Frame()->OnCommand(ID_COMMON_MARKETING);
    EXPECT_TRUE(m_bMarketingShown);
    EXPECT_TRUE(bSwitchInDialog);
    EXPECT_FALSE(g_bSerialWrite);
}

// ==== The customising path ======================================================================

TEST_F(CQD71ViewCustomizeTest, Shift11AsksForTheAccessWordUpToThreeTimes)
{
    // Stands apart from an empty answer, so that a cancelled prompt and an empty entry can be
    // tested as two cases.
    const QString kCancel = HPromptAnswers::kCancel;
    struct Case {
        const char* pszWhat;
        QStringList answers;
        int nPrompts;
        bool bDialog;
    };
    // Case does not count, but the whole word does: its first part alone and the word with one
    // letter more are both refused. A wrong word brings the prompt back up to a total of three,
    // while an empty or cancelled one ends the attempt after the first.
    const Case cases[] = {
        {"the word", {"morbidelunx"}, 1, true},
        {"the word in capitals", {"MorbideLunx"}, 1, true},
        {"wrong, then the word", {"morbide", "morbidelunx"}, 2, true},
        {"wrong three times", {"a", "morbidelunxx", "b"}, 3, false},
        {"empty", {""}, 1, false},
        {"cancelled", {kCancel}, 1, false},
    };
    StartWith();
    OpenDocument(FactoryImage(0, 40, 0x52));
    // One log spans the whole table, so the search at the end covers the right answers as well as
    // the near misses.
    HSessionLog log(m_dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const Bytes before = CommittedImage();
        g_bModified = FALSE;
        bool bCodeOpen = false;
        BOOL bSwitchInDialog = FALSE;
        g_bSerialWrite = FALSE;
        // Captures variables of this round by reference. Arming again in the next round
        // disconnects this handler before it could use them after their end.
        WhenMarketing([&](HMarketingDialog* pDialog) {
            bCodeOpen = pDialog->IsControlEnabled(HMarketingDialog::IDC_CUSTOMIZE_CODE);
            QAbstractButton* pBox = pDialog->GetButton(HMarketingDialog::IDC_SERIAL_WRITE_CHECK);
            pBox->setEnabled(true);
            pBox->click();
            bSwitchInDialog = g_bSerialWrite;
        }, false);
        // Has to exist before the key is pressed, because the prompts are answered while the key
        // is being handled.
        HPromptAnswers prompts(c.answers);

        PressCustomizeKey();

        EXPECT_EQ(prompts.Prompts(), c.nPrompts);
        EXPECT_EQ(prompts.Unexpected(), 0);
        EXPECT_EQ(m_bMarketingShown, c.bDialog);
        if (c.bDialog) {
            EXPECT_TRUE(bCodeOpen);
            EXPECT_EQ(m_nHiddenModeInDialog, 1);
            EXPECT_TRUE(bSwitchInDialog);
        }
        EXPECT_FALSE(g_bSerialWrite);  // Cancel put the switch back
        EXPECT_EQ(g_nHiddenMode, 0);
        EXPECT_FALSE(g_bModified);
        EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
    }
    EXPECT_TRUE(log.Text().contains(QStringLiteral("OnCustomize")));
    // Searches for the beginning of the word in any case, so neither the right spellings nor the
    // similar wrong answers may appear in the log.
    EXPECT_FALSE(log.Text().contains(QStringLiteral("morbide"), Qt::CaseInsensitive));
}

TEST_F(CQD71ViewCustomizeTest, TheAccessWordIsASettingOfTheSettingsFile)
{
    // Written before StartWith, so the program finds the setting from its start on.
    HProfile::WritePrivateProfileString(QStringLiteral("Initialize"), QStringLiteral("CUSTOMIZE_WORD"),
                                        QStringLiteral("Bench42"), Ini());
    StartWith();
    OpenDocument(FactoryImage(0, 40, 0x52));
    // The setting has a capital letter but comes back in lower case, which is what lets the answer
    // in capitals match further down.
    EXPECT_EQ(CQD71View::GetCustomizeWord(), QStringLiteral("bench42"));
    {
        WhenMarketing(nullptr, false);
        // The built-in word fails three times here: the setting replaces it and does not add a
        // second one. The block ends this object before the next set of answers is made.
        HPromptAnswers prompts({"morbidelunx", "morbidelunx", "morbidelunx"});
        PressCustomizeKey();
        EXPECT_EQ(prompts.Prompts(), 3);
        EXPECT_FALSE(m_bMarketingShown);
    }
    WhenMarketing(nullptr, false);
    HPromptAnswers prompts({"BENCH42"});
    PressCustomizeKey();
    EXPECT_TRUE(m_bMarketingShown);
}

TEST_F(CQD71ViewCustomizeTest, ChoosingTheAusCbCodeWhileCustomisingWritesTheDefaultImageWithItsOwnFactoryPage)
{
    StartWith();
    // The document starts with type 2, so the default image can be asked for only because of the
    // code typed in the dialog. Version and region already fit.
    OpenDocument(WithMarketing(FactoryImage(0, 40, 0x52), 202, 2, HImageMap::REGION_AUS_CB));
    // Fills page 0 with a pattern running from 0xC0 to 0xC6, so that the file's page can be told
    // from the radio's.
    for (int i = PageOffset(0); i < PageOffset(1); ++i)
        m_aAusCbFile[i] = static_cast<BYTE>(0xC0 + i % 7);
    AddDefaultFile(QStringLiteral("AUS_CB_DEF.Q71"), m_aAusCbFile);
    int nHiddenModeInSession = -1;
    // Looks at the mode while the final box is still up. Once the command has returned it is 0
    // again, and it could no longer be seen that the session ran with 1.
    m_messages.WhileShown([&](const HTestMessages::Box& box) {
        if (box.text == QStringLiteral("Download Complete!"))
            nHiddenModeInSession = g_nHiddenMode;
    });
    // The answers are used in the order queued, so this one must come before the answer to the
    // save question.
    m_messages.Answer(IDYES);  // the AUS CB question
    m_messages.Answer(IDNO);   // the changes are given up for the default image
    WhenMarketing([](HMarketingDialog* pDialog) {
        HFormatEdit* pCode = pDialog->GetEdit(HMarketingDialog::IDC_CUSTOMIZE_CODE);
        pCode->setFocus();
        // Selects the old code so that the typed digit replaces it instead of being added to it.
        pCode->selectAll();
        QTest::keyClicks(pCode, QStringLiteral("7"));
        QTest::keyClick(pCode, Qt::Key_Return);
    }, true);
    HPromptAnswers prompts({"morbidelunx"});

    PressCustomizeKey();

    EXPECT_TRUE(m_bMarketingShown);
    EXPECT_EQ(Boxes(), (std::vector{BoxOf(151, MB_ICONEXCLAMATION), BoxOf(146, MB_ICONEXCLAMATION),
                                    BoxOf("Download Complete!", MB_ICONINFORMATION)}));
    EXPECT_EQ(nHiddenModeInSession, 1);
    EXPECT_EQ(g_nHiddenMode, 0);
    const Bytes image = DocumentImage(Doc());
    // This is the difference from Common > Marketing, where page 0 stays the radio's: on the
    // customising path it comes from the default file.
    EXPECT_EQ(Slice(image, PageOffset(0), kPage), Slice(m_aAusCbFile, PageOffset(0), kPage));
    // Page 1 lies outside the pages compared in the Marketing test; here the radio and the
    // document must agree on it too.
    EXPECT_EQ(Slice(m_radio.GetMemory(), PageOffset(1), kPage), Slice(image, PageOffset(1), kPage));
    EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
}

}  // namespace
