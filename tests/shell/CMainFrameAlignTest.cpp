// Basic Alignment and CH Fine Alignment from the main window, against the simulated radio: the
// set-up file written, adjustment mode entered, a value changed on a page, the end session and
// the document rebuilt from the radio's data; a missing set-up file; a start that fails after it
// began writing; and the fine alignment's OK and Cancel.
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "HAdjustBlockA.h"
#include "HBasicSliderPages.h"
#include "HChSliderPages.h"
#include "HChannelAlignment.h"
#include "HCommonFunc.h"
#include "HMainMenu.h"
#include "HModalScript.h"
#include "HPropertyPage.h"
#include "HPropertySheet.h"
#include "HRadioAdjModel.h"
#include "HRadioShellTestSupport.h"
#include "HStringTable.h"

namespace {

constexpr int kHighPowerByte = 17;

class CMainFrameAlignTest : public HRadioShellTest {
protected:
    void SetUp() override
    {
        HRadioShellTest::SetUp();
        SetTags(m_aRadio, "RAD", 128);
        m_radio.SetMemory(m_aRadio.data());
        m_radio.SetAdjModel(std::make_shared<HRadioAdjModel>());
    }

    // The set-up file the build made for the radio's model, beside the program.
    void AddSetupFile()
    {
        const QString strBuilt = QCoreApplication::applicationDirPath() + QStringLiteral("/mvmh.o71");
        ASSERT_TRUE(QFile::copy(strBuilt, File(QStringLiteral("mvmh.o71"))));
        m_aSetup = ReadBytes(File(QStringLiteral("mvmh.o71")));
        ASSERT_EQ(m_aSetup.size(), static_cast<size_t>(MEMORY_IMAGE_SIZE));
    }

    // A document of the radio's model with tags of its own, opened and then edited.
    void OpenEditedDocument()
    {
        Bytes image = FactoryImage(0, 40, 0x52);
        SetTags(image, "PC", 40);
        OpenDocument(image);
        m_aFile = ReadBytes(DocumentPath());
        Frame()->GetView()->GetChannels().SetChannelText(0, CH_TAG, QStringLiteral("EDITED"));
        // Committed and shown again, as every command leaves the view.
        SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
        SendViewMessage(Frame()->GetView(), WM_LOADDATA);
        g_bModified = TRUE;
    }

    // The pages written in clone mode, in order.
    std::vector<int> ClonePageWrites() const
    {
        std::vector<int> pages;
        for (const HRadioSim::Frame& frame : m_radio.Frames()) {
            if (frame.mode == HRadioSim::Mode::Clone && frame.bytes[0] == kWritePage)
                pages.push_back(frame.bytes[2]);
        }
        return pages;
    }
    static std::vector<int> Run(std::initializer_list<int> pages, int nFirst, int nLast)
    {
        std::vector<int> out(pages);
        for (int p = nFirst; p <= nLast; ++p)
            out.push_back(p);
        return out;
    }
    // The document holds the radio's data with the band's PC-only tail, untitled and modified,
    // and the user's file is as it was.
    void ExpectRadioDocument(const Bytes& radio)
    {
        const Bytes document = DocumentImage(Doc());
        HComRequest lists;
        HTransferLists::FillRequest(HTransferLists::ALIGN_START, {}, lists);
        for (const Block& b : Expand(AREA_FLASH, lists.m_aFlashRead, 50))
            ASSERT_EQ(Slice(document, PageOffset(b.second), kPage), Slice(radio, PageOffset(b.second), kPage)) << b.second;
        EXPECT_EQ(Slice(document, 0, 40), Slice(radio, 0, 40));
        Bytes band(MEMORY_IMAGE_SIZE, 0);
        GetDefaultImage(0, 0, band.data());
        EXPECT_EQ(Slice(document, HImageMap::TAIL_START, HImageMap::TAIL_SIZE), Slice(band, HImageMap::TAIL_START, HImageMap::TAIL_SIZE));
        EXPECT_EQ(Frame()->GetView()->GetChannels().GetChannelText(127, CH_TAG).trimmed(), QStringLiteral("RAD127"));
        EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
        EXPECT_EQ(Doc()->GetTitle(), QStringLiteral("<none>"));
        EXPECT_TRUE(g_bModified);
        EXPECT_TRUE(ReadBytes(DocumentPath()) == m_aFile);
    }

    Bytes m_aSetup;
    Bytes m_aFile;
};

// ==== Basic Alignment ===========================================================================

TEST_F(CMainFrameAlignTest, F8AlignsTheRadioAndTheDocumentBecomesItsData)
{
    AddSetupFile();
    StartWith();
    OpenEditedDocument();
    m_messages.Answer(IDNO);  // the edit is given up for the radio's data
    g_bOverWrite = TRUE;
    bool bToolbarDisabled = false;
    HModalScript script;
    script.Then<HAlignPropertySheet>([&](HAlignPropertySheet& sheet) {
              bToolbarDisabled = !Frame()->GetToolBar()->isEnabled();
              sheet.SetActivePage(1);
              HModalScript::Click(qobject_cast<QPushButton*>(sheet.GetPage(1)->GetButton(6740)));
          })
        .Then<HTxPowerAlign>([](HTxPowerAlign& page) {
            page.GetSlider()->setValue(104);
            HModalScript::Click(page.GetButton(IDOK));
        })
        .Then<HAlignPropertySheet>([](HAlignPropertySheet& sheet) { HModalScript::Click(sheet.GetCancelButton()); });

    Frame()->UpdateCommandUI();
    for (UINT nId : {ID_RADIO_BASIC_ALIGNMENT, ID_RADIO_CH_FINE_ALIGNMENT, ID_RADIO_ADJUSTMENT_RECOVER}) {
        EXPECT_TRUE(Frame()->IsCommandEnabled(nId)) << nId;
        EXPECT_TRUE(Frame()->GetAction(nId)->isEnabled()) << nId;
    }

    QTest::keyClick(Frame(), Qt::Key_F8);

    EXPECT_EQ(script.Remaining(), 0);
    EXPECT_TRUE(bToolbarDisabled);
    EXPECT_TRUE(Frame()->GetToolBar()->isEnabled());
    EXPECT_EQ(Boxes(), (std::vector{BoxOf(146, MB_ICONEXCLAMATION), BoxOf("Basic Alignment is Finished!", MB_ICONINFORMATION)}));
    EXPECT_FALSE(g_bOverWrite);
    // The set-up file's pages went in first, the radio's own came back at the end.
    const std::vector<int> start = Run({1, 3}, 8, 50);
    std::vector<int> both = start;
    both.insert(both.end(), start.begin(), start.end());
    EXPECT_EQ(ClonePageWrites(), both);
    // In adjustment mode the page wrote the TX power words and the sum.
    std::vector<int> adjustWords;
    for (const HRadioSim::Frame& frame : m_radio.Frames()) {
        if (frame.mode == HRadioSim::Mode::Adjust && frame.bytes[0] == kWriteWord)
            adjustWords.push_back(frame.bytes[2]);
    }
    EXPECT_EQ(adjustWords, (std::vector<int>{7, 8, 2}));
    // The radio: its own data with the new value, the marker done.
    const Bytes radio = m_radio.GetMemory();
    EXPECT_EQ(radio[kHighPowerByte], 104);
    // The end session loads and saves the channels as the channel table writes them.
    Bytes aligned = m_aRadio;
    aligned[kHighPowerByte] = 104;
    HAdjustBlockA().UpdateChecksum(aligned.data());
    Bytes expected = aligned;
    HChannels saved;
    saved.Load(expected.data());
    saved.Save(expected.data());
    for (int i = 0; i < HImageMap::TAIL_START; ++i) {
        if (i == 510 || i == 511)
            continue;
        ASSERT_EQ(radio[i], expected[i]) << "byte " << i;
    }
    EXPECT_EQ(Slice(radio, 510, 2), (Bytes{0xA5, 0x5A}));
    ExpectRadioDocument(aligned);
    EXPECT_EQ(CommittedImage()[kHighPowerByte], 104);
}

TEST_F(CMainFrameAlignTest, AMissingSetupFileIsNamedAndNothingChanges)
{
    StartWith();
    OpenEditedDocument();
    const Bytes before = CommittedImage();
    m_messages.Answer(IDYES);  // the edit is saved first
    m_fileDialogs.Answer(DocumentPath());

    Frame()->OnCommand(ID_RADIO_BASIC_ALIGNMENT);

    const QString strPath = File(QStringLiteral("mvmh.o71"));
    EXPECT_EQ(Boxes(), (std::vector{BoxOf(146, MB_ICONEXCLAMATION),
                                    std::pair{FormatString1(LoadStringById(32), strPath), UINT{MB_ICONSTOP}},
                                    std::pair{FormatString1(LoadStringById(132), strPath), UINT{MB_ICONSTOP}}}));
    EXPECT_FALSE(RadioWasWritten());
    EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
    EXPECT_EQ(g_strFilePath, DocumentPath());
    EXPECT_FALSE(g_bModified);
    EXPECT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Waiting, 1000));
}

TEST_F(CMainFrameAlignTest, ANoToTheSaveQuestionKeepsTheEditWhenNothingWasReplaced)
{
    StartWith();
    OpenEditedDocument();
    m_messages.Answer(IDNO);

    Frame()->OnCommand(ID_RADIO_BASIC_ALIGNMENT);  // no set-up file beside the program

    EXPECT_EQ(Frame()->GetView()->GetChannels().GetChannelText(0, CH_TAG).trimmed(), QStringLiteral("EDITED"));
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(g_strFilePath, DocumentPath());
}

TEST_F(CMainFrameAlignTest, AFailureAfterWritingBeganWritesTheRadiosDataBackAndKeepsItInTheDocument)
{
    AddSetupFile();
    StartWith();
    OpenEditedDocument();
    m_messages.Answer(IDNO);
    m_radio.AddFault({HRadioSim::FaultKind::Refuse, kWritePage, 9, 1, 0, {}});  // the start's page 9 only
    HModalScript script;  // no sheet may come up
    script.Then<HAlignPropertySheet>([](HAlignPropertySheet& sheet) { HModalScript::Click(sheet.GetCancelButton()); });

    Frame()->OnCommand(ID_RADIO_BASIC_ALIGNMENT);

    EXPECT_EQ(script.Remaining(), 1);
    const QString strKept = LoadStringById(145) + QStringLiteral("\r\n\r\n") + LoadStringById(8021);
    EXPECT_EQ(Boxes(), (std::vector{BoxOf(146, MB_ICONEXCLAMATION), BoxOf("Communication Error!", MB_ICONSTOP),
                                    std::pair{strKept, UINT{MB_ICONSTOP}},
                                    BoxOf("Basic Alignment is Finished!", MB_ICONINFORMATION)}));
    // The start wrote pages 1, 3, 8 and was refused page 9 (the rest of its range dropped); the
    // write-back put the radio's pages back.
    EXPECT_EQ(ClonePageWrites(), Run({1, 3, 8, 9, 1, 3}, 8, 50));
    const Bytes radio = m_radio.GetMemory();
    for (int p : {1, 3, 8, 9, 50})
        EXPECT_EQ(Slice(radio, PageOffset(p), kPage), Slice(m_aRadio, PageOffset(p), kPage)) << "page " << p;
    ExpectRadioDocument(m_aRadio);
}

// ==== CH Fine Alignment =========================================================================

TEST_F(CMainFrameAlignTest, ChFineAlignmentOkWritesTheChannelPagesAndLeavesTheDocument)
{
    StartWith();
    OpenEditedDocument();
    const Bytes before = CommittedImage();
    g_bSerialWrite = TRUE;
    int nKept = -1;
    HModalScript script;
    script.Then<HChannelAlignment>([](HChannelAlignment& dialog) {
              HModalScript::Click(dialog.GetButton(HChannelAlignment::IDC_START_FIRST + HChannelAlignment::ROW_MOD_BALANCE));
          })
        .Then<HChModAlign>([&](HChModAlign& page) {
            nKept = (page.GetSlider()->value() + 9) % 256;
            page.GetSlider()->setValue(nKept);
            HModalScript::Click(page.GetButton(IDOK));
        })
        .Then<HChannelAlignment>([](HChannelAlignment& dialog) { HModalScript::Click(dialog.GetButton(IDOK)); });

    Frame()->OnCommand(ID_RADIO_CH_FINE_ALIGNMENT);

    EXPECT_EQ(script.Remaining(), 0);
    EXPECT_EQ(Boxes(), (std::vector{BoxOf("Channel Fine Alignment is Finished!", MB_ICONINFORMATION)}));
    EXPECT_FALSE(g_bSerialWrite);
    EXPECT_EQ(ClonePageWrites(), Run({}, 8, 50));
    HChannels radio;
    const Bytes memory = m_radio.GetMemory();
    radio.Load(memory.data());
    EXPECT_EQ(radio.GetChannelData(0, CH_TX_TUNING_52), nKept);
    EXPECT_EQ(radio.GetChannelData(0, CH_TX_LOCK), 1);
    EXPECT_EQ(radio.GetChannelText(127, CH_TAG).trimmed(), QStringLiteral("RAD127"));
    // The document is not the radio's: nothing of it changed.
    EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
    EXPECT_EQ(g_strFilePath, DocumentPath());
    EXPECT_TRUE(g_bModified);
}

TEST_F(CMainFrameAlignTest, ChFineAlignmentCancelEndsAdjustmentModeWithoutWriting)
{
    StartWith();
    OpenEditedDocument();
    const Bytes before = CommittedImage();
    HModalScript script;
    script.Then<HChannelAlignment>([this](HChannelAlignment& dialog) {
        m_radio.ClearRecord();
        HModalScript::Click(dialog.GetButton(IDCANCEL));
    });

    Frame()->OnCommand(ID_RADIO_CH_FINE_ALIGNMENT);

    EXPECT_EQ(script.Remaining(), 0);
    EXPECT_TRUE(m_messages.Boxes().empty());
    EXPECT_EQ(m_radio.Received(), (Bytes{0x38, 0x01, 0x39}));
    EXPECT_TRUE(m_radio.GetMemory() == m_aRadio);
    EXPECT_EQ(FirstDifference(CommittedImage(), before), -1);
}

}  // namespace
