// The Radio and Channel menus through the main window, against the simulated radio: Upload with
// its save question and follow-ups, Download of an edited document with its preparation,
// failures that leave the document alone, Maintenance on a service interface, and a channel
// allocation that reads the pages it adds.
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "H2ToneFrameSteps.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneSystemDialog.h"
#include "HChannelGroupDialog.h"
#include "HFormatEdit.h"
#include "HMainMenu.h"
#include "HQdFlexgrid.h"
#include "HQD71CommunicationDialog.h"
#include "HRadioShellTestSupport.h"
#include "HViewMessages.h"

namespace {

// The last byte of the image. PcDocument marks it, so a marker still there after an upload would
// mean the old document's tail had been carried over.
constexpr int kTailMarker = MEMORY_IMAGE_SIZE - 1;

// Counts the key presses that reach a widget.
class HKeyCounter : public QObject {
public:
    int m_nKeys = 0;

protected:
    // Counts and passes the event on: the base filter returns false, so a counted key still
    // reaches the widget.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress)
            ++m_nKeys;
        return QObject::eventFilter(pObject, pEvent);
    }
};

// Gives the radio and the PC document tags with different prefixes, RAD and PC, so a channel's tag
// tells which of the two it came from.
class CMainFrameRadioTest : public HRadioShellTest {
protected:
    void SetUp() override
    {
        // The tags have to be in m_aRadio before SetMemory hands it to the simulated radio. Tests
        // that change m_aRadio later call SetMemory again.
        HRadioShellTest::SetUp();
        SetTags(m_aRadio, "RAD", 128);
        m_radio.SetMemory(m_aRadio.data());
    }

    // A document of the radio's model with tags of its own.
    static Bytes PcDocument()
    {
        // 40 channels in the first group, tagged PC000 to PC039, where the radio image has 128
        // tagged ones.
        Bytes image = FactoryImage(0, 40, 0x52);
        SetTags(image, "PC", 40);
        image[kTailMarker] = 0x5E;
        return image;
    }
};

// ==== Upload ====================================================================================

TEST_F(CMainFrameRadioTest, F9ReadsTheRadioIntoAnUntitledDocumentThatTheGridShows)
{
    StartWith();
    OpenDocument(PcDocument());
    // Both flags start set, so the checks below can only pass if the upload itself clears them.
    g_bSerialWrite = TRUE;
    g_bOverWrite = TRUE;
    bool bToolbarDisabled = false;
    // The toolbar is sampled while a box is up, because it is enabled again by the time the key
    // click returns.
    m_messages.WhileShown([&](const HTestMessages::Box&) { bToolbarDisabled = !Frame()->GetToolBar()->isEnabled(); });

    // The checks follow without any waiting, so the whole session has to run inside the handling
    // of this key.
    QTest::keyClick(Frame(), Qt::Key_F9);

    EXPECT_EQ(Boxes(), (std::vector{BoxOf("Upload Complete!", MB_ICONINFORMATION)}));
    EXPECT_TRUE(bToolbarDisabled);
    EXPECT_TRUE(Frame()->GetToolBar()->isEnabled());
    const Bytes image = DocumentImage(Doc());
    // The radio's channels and settings, its pages up to the tail.
    for (int i = 0; i < PageOffset(8); ++i)
        ASSERT_EQ(image[i], m_aRadio[i]) << "byte " << i;
    // Pages 8 to 50 are left out of the byte comparison. They hold the channels, three to a page:
    // 128 channels take 43 pages.
    for (int i = PageOffset(51); i < HImageMap::TAIL_START; ++i)
        ASSERT_EQ(image[i], m_aRadio[i]) << "byte " << i;
    // Channel 127 lies on page 8 + 127 / 3 = 50, the last of the channel pages, so its tag shows
    // that the upload got to their end.
    HChannels channels;
    channels.Load(image.data());
    EXPECT_EQ(channels.GetChannelText(127, CH_TAG).trimmed(), QStringLiteral("RAD127"));
    // The tail is the program's own: the band's range, nothing of the old document.
    HHardwareData hardware;
    hardware.Load(image.data());
    EXPECT_GT(hardware.GetRangeTo(), hardware.GetRangeFrom());
    EXPECT_NE(image[kTailMarker], 0x5E);
    // An untitled, unmodified document, the grid showing the radio's first group.
    EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
    EXPECT_EQ(Doc()->GetTitle(), QStringLiteral("<none>"));
    EXPECT_FALSE(g_bModified);
    EXPECT_FALSE(g_bSerialWrite);
    EXPECT_FALSE(g_bOverWrite);
    const HQdFlexgrid& grid = Frame()->GetView()->GetGrid();
    EXPECT_EQ(grid.GetTextMatrix(CQD71View::HEADER_ROWS, 3).trimmed(), QStringLiteral("RAD000"));
    // The radio's first group has 16 channels and the old document's had 40, so the row count
    // shows that the grid was rebuilt for the new image.
    EXPECT_EQ(grid.GetRows(), CQD71View::HEADER_ROWS + 16);
    EXPECT_EQ(m_radio.ResetCount(), 1);
}

// Runs one modified document through the three answers to the save question. The simulated radio's
// record tells whether a session took place, and the file on disk whether the changes were saved.
TEST_F(CMainFrameRadioTest, TheSaveQuestionComesBeforeAnUpload)
{
    struct Case {
        const char* pszWhat;
        int nAnswer;
        bool bSent;
        bool bSaved;
    };
    const Case cases[] = {
        {"Yes saves the changes first", IDYES, true, true},
        {"No gives them up", IDNO, true, false},
        {"Cancel sends nothing", IDCANCEL, false, false},
    };
    StartWith();
    // The application is started once for all cases, so each round has to set up the document, the
    // flags, the radio's record and the queued answers again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        OpenDocument(PcDocument());
        // The edit goes straight into the view's channels and not through the grid, so the
        // modified flag that brings up the question is set by hand.
        Frame()->GetView()->GetChannels().SetChannelText(0, CH_TAG, QStringLiteral("EDITED"));
        g_bModified = TRUE;
        const QString strSaved = File(QStringLiteral("saved.Q71"));
        // The Yes case leaves this file behind. Without the removal the No case after it would
        // find the file and appear to have saved.
        QFile::remove(strSaved);
        m_fileDialogs.Answer(strSaved);
        m_radio.ClearRecord();
        m_messages.Clear();
        // Answers are used in the order they are queued: the save question takes the first, the
        // question about creating the file the second.
        m_messages.Answer(c.nAnswer);
        if (c.nAnswer == IDYES)
            m_messages.Answer(IDYES);  // Save As creates the file
        QAction* pButton = Frame()->GetAction(ID_UPLOAD);
        ASSERT_TRUE(Frame()->GetToolBar()->actions().contains(pButton));
        ASSERT_TRUE(pButton->isEnabled());

        pButton->trigger();

        // Stops the test here if no box came up, since the next line indexes the first one.
        ASSERT_GE(m_messages.Count(), 1);
        EXPECT_EQ(Boxes()[0], BoxOf(146, MB_ICONEXCLAMATION));
        EXPECT_EQ(m_radio.Received().empty(), !c.bSent);
        EXPECT_EQ(QFile::exists(strSaved), c.bSaved);
        if (c.bSaved) {
            // The edit was only in the view's channels, so finding it in the file shows that
            // saving commits the view to the image first.
            const Bytes saved = ReadBytes(strSaved);
            ASSERT_EQ(saved.size(), static_cast<size_t>(MEMORY_IMAGE_SIZE));
            HChannels channels;
            channels.Load(saved.data());
            EXPECT_EQ(channels.GetChannelText(0, CH_TAG).trimmed(), QStringLiteral("EDITED"));
        }
        if (c.bSent) {
            EXPECT_EQ(Boxes().back(), BoxOf("Upload Complete!", MB_ICONINFORMATION));
            EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
            EXPECT_FALSE(g_bModified);
        } else {
            // After Cancel the save question is the only box, and path, flag and edit are as they
            // were before the command.
            EXPECT_EQ(m_messages.Count(), 1);
            EXPECT_EQ(g_strFilePath, DocumentPath());
            EXPECT_TRUE(g_bModified);
            EXPECT_EQ(Frame()->GetView()->GetChannels().GetChannelText(0, CH_TAG).trimmed(), QStringLiteral("EDITED"));
        }
    }
}

// Lets the session fail in three ways: no radio answering, a password refused three times, and one
// page left unanswered. In each the document must come out byte for byte the same, so whatever was
// read before the failure may not show up in it.
TEST_F(CMainFrameRadioTest, AFailedUploadLeavesTheDocumentItsPathAndItsModifiedFlag)
{
    struct Case {
        const char* pszWhat;
        std::function<void(HRadioSim&)> spoil;
        // What is typed at the password prompts, one entry per prompt. Their number is also the
        // number of prompts expected, so an empty list means that no prompt may appear.
        QStringList answers;
        std::vector<std::pair<QString, UINT>> boxes;  // after the save question
    };
    const Case cases[] = {
        {"a silent radio", [](HRadioSim& radio) { radio.SetRadioOn(false); }, {},
         {BoxOf("Switch radio On!", MB_ICONSTOP)}},
        {"a refused password", [](HRadioSim& radio) { radio.SetProgPassword("12AB34"); }, {"111111", "222222", "333333"},
         {BoxOf(123, MB_ICONEXCLAMATION)}},
        {"a page that never comes", [](HRadioSim& radio) { radio.AddFault({HRadioSim::FaultKind::NoReply, kReadPage, 30, 1, 0, {}}); },
         {}, {BoxOf("Communication Error!", MB_ICONSTOP)}},
    };
    StartWith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        OpenDocument(PcDocument());
        const Bytes before = DocumentImage(Doc());
        g_bModified = TRUE;
        // A successful upload clears this flag, so it starts set to show that a failed one leaves
        // it alone.
        g_bOverWrite = TRUE;
        // All cases share one simulated radio, so it is put back in order first. The spoiling has
        // to come last, or these calls would undo it.
        m_radio.SetMemory(m_aRadio.data());
        m_radio.ClearFaults();
        m_radio.SetRadioOn(true);
        c.spoil(m_radio);
        m_messages.Clear();
        m_messages.Answer(IDNO);  // the changes would be given up for the radio's image
        HPromptAnswers prompts(c.answers);

        Frame()->GetAction(ID_RADIO_UPLOAD)->trigger();  // Radio > Upload

        // The save question comes first in every case, followed by the box of the failure.
        std::vector<std::pair<QString, UINT>> boxes = {BoxOf(146, MB_ICONEXCLAMATION)};
        boxes.insert(boxes.end(), c.boxes.begin(), c.boxes.end());
        EXPECT_EQ(Boxes(), boxes);
        EXPECT_EQ(prompts.Prompts(), c.answers.size());
        // The image was taken right after opening and is compared with the committed one, so the
        // view may not hold any change from the failed upload either.
        EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
        EXPECT_EQ(g_strFilePath, DocumentPath());
        EXPECT_EQ(Doc()->GetTitle(), DocumentPath());
        // The save question was answered with No, yet the flag stays set: the changes are given up
        // only once the radio's image has replaced them.
        EXPECT_TRUE(g_bModified);
        EXPECT_TRUE(g_bOverWrite);
    }
}

TEST_F(CMainFrameRadioTest, KeysPressedDuringASessionAreDropped)
{
    StartWith();
    OpenDocument(PcDocument());
    QWidget* pGrid = &Frame()->GetView()->GetGrid();
    HKeyCounter counter;
    pGrid->installEventFilter(&counter);
    m_messages.WhileShown([pGrid](const HTestMessages::Box&) {
        // The key is posted, not sent, so it waits in the event queue as a real key press during
        // the session would. Qt takes ownership of a posted event, which is why it is created on
        // the heap.
        QCoreApplication::postEvent(pGrid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    });

    // The document is unmodified, so no save question comes up and the result box is the only one
    // that can post the key.
    Frame()->OnCommand(ID_RADIO_UPLOAD);
    // Delivers whatever is still queued. Without this a key that had survived the session would
    // not have reached the grid yet, and a count of 0 would prove nothing.
    QCoreApplication::processEvents();

    EXPECT_EQ(m_messages.Count(), 1);  // the result box, while the key came
    EXPECT_EQ(counter.m_nKeys, 0);
    pGrid->removeEventFilter(&counter);
}

// ==== Download ==================================================================================

TEST_F(CMainFrameRadioTest, AnEditAndF12LeaveTheRadioHoldingTheDocumentInEveryWrittenBlock)
{
    StartWith();
    OpenDocument(PcDocument());
    // Blocks that the download does not write must keep these bytes, so the expected memory below
    // is built on them.
    const Bytes radioBefore = m_radio.GetMemory();
    CQD71View* pView = Frame()->GetView();
    pView->GetChannels().SetChannelText(5, CH_TAG, QStringLiteral("EDIT05"));

    QTest::keyClick(Frame(), Qt::Key_F12);

    EXPECT_EQ(Boxes(), (std::vector{BoxOf("Download Complete!", MB_ICONINFORMATION)}));
    // Taken after the download, because the command changes the document while preparing it and
    // the radio is expected to hold the prepared bytes.
    const Bytes document = CommittedImage();
    HComRequest lists;
    HTransferLists::FillRequest(HTransferLists::DOWNLOAD, {FALSE, FALSE}, lists);
    // Lays the document's bytes over the old radio memory for the blocks named in the download
    // lists, so the loop checks both the written blocks and the untouched ones.
    const Bytes expected = RadioAfterWriting(radioBefore, document, lists);
    const Bytes radioAfter = m_radio.GetMemory();
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
        ASSERT_EQ(radioAfter[i], expected[i]) << "byte " << i;
    HChannels channels;
    channels.Load(radioAfter.data());
    EXPECT_EQ(channels.GetChannelText(5, CH_TAG).trimmed(), QStringLiteral("EDIT05"));
    EXPECT_EQ(channels.GetChannelText(39, CH_TAG).trimmed(), QStringLiteral("PC039"));
    EXPECT_EQ(Slice(radioAfter, 510, 2), (Bytes{0xA5, 0x5A}));
    EXPECT_TRUE(g_bModified);  // the document took the radio's own bytes
}

// Builds the expected image by applying the same normalising and fixed values to a copy of the
// committed image, then compares every byte with what PrepareDownload made of another copy. A byte
// changed anywhere else therefore fails the test too.
TEST_F(CMainFrameRadioTest, ADownloadPreparesTheImageForTheRadio)
{
    // What the session is given: the areas no Download writes at fixed values, the tone-mode
    // bit of a two-tone image cleared, a five-tone image's encode and system entries normalised
    // and its bit kept, the AUS CB model's bytes kept. The image's own signalling type decides,
    // even when the frame last showed the other one.
    struct Case {
        const char* pszWhat;
        int nImageType;
        int nFrameType;
        bool bAusCb;
    };
    const Case cases[] = {
        {"two-tone", 1, 1, false},
        {"five-tone", 0, 0, false},
        {"two-tone AUS CB", 1, 1, true},
        {"five-tone, the frame still on two-tone", 0, 1, false},
        {"two-tone, the frame still on five-tone", 1, 0, false},
    };
    StartWith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes image = PcDocument();
        if (c.bAusCb)
            image[HImageMap::REGION_CODE] = HImageMap::REGION_AUS_CB;
        // Fills the areas with a value that is neither 0x00 nor 0xFF, so the fixed values written
        // later can be told from what was there. The bounds are inclusive, hence the + 1.
        for (const auto& [nFirst, nLast] : {std::pair{58, 81}, {90, 113}, {122, 145}, {149, 151}, {153, 155}, {157, 159}, {176, 223}})
            std::fill(image.begin() + nFirst, image.begin() + nLast + 1, 0x3C);
        image[7296] |= 0x80;
        // A two-tone encode entry selected without a 1st tone, a system whose call table copy
        // is out of step.
        image[7485 + 18 * 5] = 0x6E;
        image[7485 + 18 * 5 + 2] = 0xFF;
        image[7325 + 4] = 0x0C;
        image[7325 + 6] = 0x03;
        // Bit 4 of this byte is the image's signalling type: 1 sets it for two-tone, 0 clears it
        // for five-tone. The other bits are kept.
        image[676] = static_cast<BYTE>((image[676] & ~0x10) | (c.nImageType << 4));
        // A five-tone image with work for the normalising: an encode entry without a code but
        // with SEL, a second area out of step with its code, a call table copy that differs.
        image[7485 + 18 * 3] &= 0x7F;
        image[7485 + 18 * 3 + 2] = 0xFF;
        image[242] = 0x00;
        // Replaces the 0x03 set above. The low half becomes 0x0C + 1 = 0x0D, so it differs from
        // the original at + 4; the mask would wrap 0x0F round to 0.
        image[7325 + 6] = static_cast<BYTE>((image[7325 + 6] & 0xF0) | ((image[7325 + 4] + 1) & 0x0F));
        OpenDocument(image);
        // Set after the document is opened, so that in the last two cases the frame really
        // disagrees with the image when the preparation runs.
        Frame()->SetSignallingType(c.nFrameType);
        const Bytes committed = CommittedImage();
        // The preparation works in place, so it gets a copy and the committed image stays
        // available as the base for the expected one.
        Bytes prepared = committed;
        Frame()->PrepareDownload(prepared.data());

        struct Area {
            int nFirst;
            int nLast;
            BYTE nValue;
        };
        std::vector<Area> cleared = {{58, 81, 0x00}, {90, 113, 0xFF}, {122, 145, 0xFF}, {149, 151, 0xFF},
                                     {153, 155, 0xFF}, {157, 159, 0xFF}};
        // Bytes 176 to 223 get the fixed value except on the AUS CB model, where the filler has to
        // survive.
        if (!c.bAusCb)
            cleared.push_back({176, 223, 0xFF});
        Bytes expected = committed;
        if (c.nImageType == 1) {
            Normalize2ToneData(expected.data());
            // The entry was set to 0x6E. Normalising sets its top bit because it has no 1st tone:
            // 0x6E | 0x80 = 0xEE.
            EXPECT_EQ(expected[7485 + 18 * 5], 0xEE);
            EXPECT_EQ(expected[7325 + 6], 0x0C);
        } else {
            // The dialogs are never shown. They are built on the expected buffer only because
            // their normalising works directly on it.
            H5ToneEncodeDialog(expected.data()).NormalizeData();
            H5ToneSystemDialog(expected.data()).NormalizeData();
            // Makes sure the five-tone image really gave the normalising something to change;
            // otherwise the comparison below could pass without testing it.
            EXPECT_NE(FirstDifference(expected, committed), -1);
        }
        // Filled in after the normalising, so the fixed values win should both touch the same
        // byte.
        for (const Area& a : cleared)
            std::fill(expected.begin() + a.nFirst, expected.begin() + a.nLast + 1, a.nValue);
        expected[7296] = c.nImageType == 0 ? committed[7296] : static_cast<BYTE>(committed[7296] & 0x7F);
        for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
            ASSERT_EQ(prepared[i], expected[i]) << "byte " << i;
        // Checks the starting point: opening and committing the document must have kept the bit
        // and the filler, or the comparison above would have had nothing to show.
        EXPECT_TRUE(committed[7296] & 0x80);
        EXPECT_NE(FirstDifference(Slice(committed, 176, 48), Bytes(48, 0xFF)), -1);  // the areas had other values
        if (c.nImageType == 0) {
            EXPECT_EQ(prepared[7485 + 18 * 3] & 0x80, 0x80);   // SEL off (inverted bit set)
            EXPECT_EQ(prepared[7325 + 6] & 0x0F, prepared[7325 + 4] & 0x0F);
        }
    }
}

// The user cancels the first password prompt. That ends the session without a box, while three
// wrong passwords in the upload test end in one.
TEST_F(CMainFrameRadioTest, ARefusedPasswordLeavesDocumentAndRadioAsTheyWere)
{
    StartWith();
    OpenDocument(PcDocument());
    m_radio.SetProgPassword("12AB34");
    const Bytes radioBefore = m_radio.GetMemory();
    HPromptAnswers prompts({HPromptAnswers::kCancel});
    const Bytes before = CommittedImage();
    Frame()->PrepareDownload(const_cast<BYTE*>(before.data()));

    Frame()->GetAction(ID_RADIO_DOWNLOAD)->trigger();  // Radio > Download

    EXPECT_EQ(prompts.Prompts(), 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(RadioWasWritten());
    EXPECT_TRUE(m_radio.GetMemory() == radioBefore);
    // The image compared with has been through PrepareDownload: the preparation stays in the
    // document even though nothing was sent.
    EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
    EXPECT_EQ(g_strFilePath, DocumentPath());
}

// ==== Maintenance ===============================================================================

TEST_F(CMainFrameRadioTest, MaintenanceFromTheRadioMenuResetsTheNarrowbandWord)
{
    // The word at 504 starts with a value other than zero, so that its reset can be seen.
    m_aRadio[504] = 0x20;
    m_aRadio[505] = 0x13;
    m_radio.SetMemory(m_aRadio.data());
    // The command is tested with a service interface selected, and the action's state is refreshed
    // before it is checked as visible and enabled.
    StartWith(QStringLiteral("UIA-4 Special"));
    OpenDocument(PcDocument());
    Frame()->UpdateCommandUI();
    QAction* pAction = Frame()->GetAction(ID_RADIO_MAINTENANCE);
    ASSERT_NE(pAction, nullptr);
    ASSERT_TRUE(pAction->isVisible());
    ASSERT_TRUE(pAction->isEnabled());
    m_radio.SetProgPassword("12AB34");  // a service interface is never asked for it
    // Answers the box that comes before the writing; the second box expected below is the result.
    m_messages.Answer(IDOK);
    HPromptAnswers prompts;

    pAction->trigger();

    EXPECT_EQ(Boxes(), (std::vector{BoxOf(153, MB_ICONEXCLAMATION), BoxOf("Download Complete!", MB_ICONINFORMATION)}));
    EXPECT_EQ(prompts.Prompts(), 0);
    const Bytes radioAfter = m_radio.GetMemory();
    EXPECT_EQ(Slice(radioAfter, 504, 2), (Bytes{0x00, 0x00}));
    EXPECT_EQ(Slice(radioAfter, 510, 2), (Bytes{0xA5, 0x5A}));
    // A word's number times two is its byte offset: 252 is bytes 504 and 505, 255 is bytes 510 and
    // 511. Word 255 is written both before and after the narrowband word, and no page write may
    // appear among the frames.
    EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), (std::vector<Block>{{AREA_EEPROM, 255}, {AREA_EEPROM, 252}, {AREA_EEPROM, 255}}));
}

// ==== Channel allocation ========================================================================

class CMainFrameChannelTest : public CMainFrameRadioTest {
protected:
    // Runs the allocation command; the dialog's group 1 count becomes pszCount, then OK (or
    // Cancel without a count).
    void Allocate(const char* pszCount)
    {
        // Has to be registered before the command runs, because the command does not return until
        // the modal dialog has been closed.
        WhenModal<HChannelGroupDialog>([pszCount](HChannelGroupDialog* pDialog) {
            if (pszCount == nullptr) {
                qobject_cast<QPushButton*>(pDialog->GetControl(IDCANCEL))->click();
                return;
            }
            HFormatEdit* pEdit = pDialog->GetEdit(HChannelGroupDialog::IDC_COUNT_FIRST);
            pEdit->setFocus();
            // Selecting everything makes the typed digits replace the old count instead of adding
            // to it.
            pEdit->selectAll();
            QTest::keyClicks(pEdit, QString::fromLatin1(pszCount));
            // Return goes to the edit field; the dialog stays open and is closed with OK.
            QTest::keyClick(pEdit, Qt::Key_Return);
            qobject_cast<QPushButton*>(pDialog->GetControl(IDOK))->click();
        });
        Frame()->OnCommand(ID_CHANNEL_GROUP);
    }

    std::vector<Block> PagesRead() const { return FramesOf({kReadPage}); }
};

// The document's group ends inside a page, which separates the two sources: a page the document
// already has stays its own, and only pages beyond that are fetched. With three channels to a
// page, 14 channels take 5 pages and 20 take 7, so pages 13 and 14 are new.
TEST_F(CMainFrameChannelTest, AGroupThatGrowsReadsExactlyItsNewPagesFromTheRadio)
{
    StartWith();
    Bytes document = FactoryImage(0, 14, 0x52);  // group 0: 14 channels, pages 8-12
    SetTags(document, "PC", 14);
    OpenDocument(document);
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_CHANNEL_GROUP));
    const Bytes before = CommittedImage();
    // Index 14 is the 15th channel. It was not in use before but lies on page 12, which the
    // document already has, so its tag must not be replaced by the radio's.
    const QString strOwnTag = Frame()->GetView()->GetChannels().GetChannelText(14, CH_TAG);

    Allocate("20");  // 20 channels: pages 8-14

    EXPECT_EQ(PagesRead(), (std::vector<Block>{{AREA_FLASH, 13}, {AREA_FLASH, 14}}));
    EXPECT_FALSE(RadioWasWritten());
    EXPECT_TRUE(Boxes().empty());
    const Bytes image = DocumentImage(Doc());  // as the command left it
    EXPECT_EQ(Slice(image, PageOffset(13), 2 * kPage), Slice(m_aRadio, PageOffset(13), 2 * kPage));
    // The radio's channels 16-20 follow the document's own 15 (the last one on an old page).
    const HChannels& channels = Frame()->GetView()->GetChannels();
    EXPECT_EQ(channels.GetChannelText(14, CH_TAG), strOwnTag);
    // Indexes 15 to 19 are the channels on the two new pages, which must carry the radio's tags
    // RAD015 to RAD019.
    for (int n = 15; n < 20; ++n)
        EXPECT_EQ(channels.GetChannelText(n, CH_TAG).trimmed(), QString::asprintf("RAD%03d", n));
    // Pages 8 to 11 and page 15, before and after the part that changes, keep their bytes. The tag
    // of channel 14 above stands for page 12.
    EXPECT_EQ(Slice(image, PageOffset(8), 4 * kPage), Slice(before, PageOffset(8), 4 * kPage));
    EXPECT_EQ(Slice(image, PageOffset(15), kPage), Slice(before, PageOffset(15), kPage));
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(g_strFilePath, DocumentPath());
    EXPECT_EQ(Frame()->GetView()->GetGrid().GetRows(), CQD71View::HEADER_ROWS + 20);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CMainFrameChannelTest, WithoutARadioTheNewPagesComeFromTheDefaultFile)
{
    StartWith();
    Bytes defaultFile = FactoryImage(0, 128, 0x7A);
    // A third prefix, so that the new channels can be told from both the document's and the
    // radio's.
    SetTags(defaultFile, "DEF", 128);
    AddDefaultFile(QStringLiteral("defaultV.q71"), defaultFile);
    OpenDocument(FactoryImage(0, 14, 0x52));
    m_radio.SetRadioOn(false);

    Allocate("20");

    EXPECT_EQ(Slice(DocumentImage(Doc()), PageOffset(13), 2 * kPage), Slice(defaultFile, PageOffset(13), 2 * kPage));
    for (int n = 15; n < 20; ++n)
        EXPECT_EQ(Frame()->GetView()->GetChannels().GetChannelText(n, CH_TAG).trimmed(), QString::asprintf("DEF%03d", n));
    // An upload from a silent radio shows a box; here the allocation falls back to the default
    // file without one.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(g_strFilePath, DocumentPath());
}

TEST_F(CMainFrameChannelTest, TheHiddenReadShowsAWaitCursorAndNoWindow)
{
    // A radio of another band says so in the one box of the session, while it runs.
    SetHardware(m_aRadio, HHardwareData::BAND, 2);
    // The band is changed so that the session brings up a box: that gives the test a moment inside
    // the hidden read at which to look at the cursor and the windows.
    m_radio.SetMemory(m_aRadio.data());
    StartWith();
    OpenDocument(FactoryImage(0, 14, 0x52));
    bool bWaitCursor = false;
    // Both results start with the failing value, so the test cannot pass if no box appears and the
    // callback never runs.
    bool bWindowShown = true;
    m_messages.WhileShown([&](const HTestMessages::Box&) {
        bWaitCursor = QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        bWindowShown = false;
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            // The communication dialog may exist during the session, so only a visible one counts
            // as shown.
            if (dynamic_cast<HQD71CommunicationDialog*>(pWidget) != nullptr && pWidget->isVisible())
                bWindowShown = true;
        }
    });

    Allocate("20");

    EXPECT_EQ(Boxes(), (std::vector{BoxOf(85, MB_ICONSTOP)}));
    EXPECT_TRUE(bWaitCursor);
    EXPECT_FALSE(bWindowShown);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The wrong band ends the session before any page is asked for.
    EXPECT_TRUE(PagesRead().empty());
}

TEST_F(CMainFrameChannelTest, NoNewPagesOrCancelAskNothingOfTheRadio)
{
    StartWith();
    OpenDocument(FactoryImage(0, 14, 0x52));
    // The vote modes start switched on, so that the zeros expected after Cancel show them being
    // reset even when the dialog is given up.
    for (int& n : g_aGroupVoteMode)
        n = GROUP_VOTE_MODE_ON;
    const Bytes before = CommittedImage();

    Allocate(nullptr);
    EXPECT_TRUE(m_radio.Received().empty());
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
    for (int g = 0; g < GROUP_VOTE_FLAGS; ++g)
        EXPECT_EQ(g_aGroupVoteMode[g], 0) << g;

    // The 15th channel fits in the third place on page 12, so the radio is not needed. The
    // document is still modified and the grid gains the row.
    Allocate("15");  // still 5 pages
    EXPECT_TRUE(m_radio.Received().empty());
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(Frame()->GetView()->GetGrid().GetRows(), CQD71View::HEADER_ROWS + 15);
}

}  // namespace
