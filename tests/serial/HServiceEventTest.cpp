// The sessions that the Radio and Channel menus run besides Upload and Download, end to end
// against the simulated radio: the reading of newly allocated channel pages, the AUS CB update,
// Maintenance and the empty event; and the programming password that a Download asks for.
#include <QFile>
#include <QLabel>
#include <cstring>

#include "HCommonFunc.h"
#include "HMainWindowLinks.h"
#include "HMarketingData.h"
#include "HSessionTestSupport.h"
#include "HStringTable.h"
#include "HTransferTestSupport.h"

namespace {

// The value of the region byte that marks a radio or a file as AUS CB.
constexpr BYTE kRegionAusCb = 10;

std::pair<QString, UINT> StringBox(UINT nId, UINT nIcon) { return {LoadStringById(nId), nIcon}; }

// ==== The programming password of the radio written ============================================

TEST_F(HTransferEventTest, DownloadToAProtectedRadioNeedsItsPassword)
{
    const Bytes radio = FactoryImage(0, 128, 0x21);
    struct Case {
        const char* pszWhat;
        const char* pszImagePassword;  // null: the image's password is disabled
        QStringList answers;
        int nResult;
        int nPrompts;
        bool bWritten;
        std::vector<std::pair<QString, UINT>> boxes;
    };
    // Three wrong entries are the limit, and the one box comes after the third. The entry 12ab34
    // passes for 12AB34, so upper and lower case count as equal. A cancel needs no box, and for an
    // image that has the radio's password there is no prompt.
    const Case cases[] = {
        {"three wrong entries", nullptr, {"111111", "222222", "333333"}, 1, 3, false,
         {Box("Password mismatched! ", MB_ICONEXCLAMATION)}},
        {"cancelled", nullptr, {HPromptAnswers::kCancel}, 1, 1, false, {}},
        {"the right entry", nullptr, {"12ab34"}, 0, 1, true, {Box("Download Complete!", MB_ICONINFORMATION)}},
        {"the image carries it", "12AB34", {}, 0, 0, true, {Box("Download Complete!", MB_ICONINFORMATION)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_radio.SetMemory(radio.data());
        m_radio.SetProgPassword("12AB34");
        // The reference copy is taken once memory and password are both set, so it holds the state
        // in which the session meets the radio.
        const Bytes radioBefore = m_radio.GetMemory();
        m_radio.ClearRecord();
        m_boxes.Clear();
        Bytes image = FactoryImage(0, 40, 0x52);
        if (c.pszImagePassword != nullptr) {
            HProgPasswordData password;
            password.Load(image.data());
            password.SetData(HProgPasswordData::ENABLED, 1);
            password.SetText(0, QString::fromLatin1(c.pszImagePassword));
            password.Save(image.data());
        }
        const Bytes before = image;
        HPromptAnswers answers(c.answers);

        EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), c.nResult);

        EXPECT_EQ(answers.Prompts(), c.nPrompts);
        EXPECT_EQ(RadioWasWritten(), c.bWritten);
        EXPECT_EQ(Boxes(), c.boxes);
        if (!c.bWritten) {
            EXPECT_TRUE(image == before);
            EXPECT_TRUE(m_radio.GetMemory() == radioBefore);
            EXPECT_EQ(m_radio.ResetCount(), 1);
        }
    }
}

// ==== Event 11: the pages of newly allocated channels ===========================================

class HAddChannelTest : public HTransferEventTest {
protected:
    // The command's request: the work buffer is the document with default pages where the
    // new channels go.
    int RunAllocation(Bytes& image, int nOldPages, int nNewPages)
    {
        HComRequest* pRequest = NewRequest(HQD71CommunicationDialog::EVENT_ADD_CHANNEL_UPLOAD, image);
        // The request gets a pointer into m_aWork, so the buffer is kept in the fixture and lasts
        // until the session is over. Here it starts as a plain copy of the document, without
        // default pages.
        m_aWork = image;
        pRequest->m_pWorkBuffer = m_aWork.data();
        // The pages to read are those between the two counts. Channel pages begin at page 8, so
        // going from 3 to 5 asks for pages 8 + 3 = 11 and 8 + 4 = 12.
        HTransferLists::FillChannelAllocation(nOldPages, nNewPages, *pRequest);
        return RunRequest(pRequest, HQD71CommunicationDialog::MODE_UPLOAD);
    }
};

TEST_F(HAddChannelTest, ReadsTheNewPagesIntoTheDocumentAndNothingElse)
{
    Bytes image = FactoryImage(0, 14, 0x33);  // 14 channels: pages 8-12 in use
    const Bytes before = image;

    // The frame filter below also lets word and page writes through, so the exact list proves that
    // nothing is written to the radio.
    ASSERT_EQ(RunAllocation(image, 3, 5), 0);

    // Production code and product type, the band word, then pages 11 and 12.
    EXPECT_EQ(FramesOf({kReadWord, kReadPage, kWriteWord, kWritePage}),
              (std::vector<Block>{{AREA_EEPROM, 1}, {AREA_EEPROM, 16}, {AREA_EEPROM, 16}, {AREA_FLASH, 11}, {AREA_FLASH, 12}}));
    Bytes expected = before;
    std::copy_n(m_aRadio.begin() + PageOffset(11), 2 * kPage, expected.begin() + PageOffset(11));
    std::copy_n(m_aRadio.begin() + 32, 2, expected.begin() + 32);  // the band word read for the check
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
        ASSERT_EQ(image[i], expected[i]) << "byte " << i;
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(m_radio.ResetCount(), 1);
}

TEST_F(HAddChannelTest, ARadioThatCannotGiveThePagesLeavesTheDocumentWithoutAResultBox)
{
    struct Case {
        const char* pszWhat;
        std::function<void(HRadioSim&, Bytes& radio)> spoil;
        std::vector<std::pair<QString, UINT>> boxes;
    };
    const Case cases[] = {
        {"another band", [](HRadioSim&, Bytes& radio) { SetHardware(radio, HHardwareData::BAND, 2); },
         {StringBox(85, MB_ICONSTOP)}},
        {"switched off", [](HRadioSim& sim, Bytes&) { sim.SetRadioOn(false); }, {}},
        {"a page refused", [](HRadioSim& sim, Bytes&) { sim.AddFault({FaultKind::SpoilSum, kReadPage, 12, 1, 0, {}}); }, {}},
        {"production code not accepted", [](HRadioSim&, Bytes& radio) { radio[2] = 7; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes radio = FactoryImage(0, 128, 0x21);
        m_radio.ClearFaults();
        m_radio.SetRadioOn(true);
        // The spoiler may edit the radio image, so it runs before SetMemory loads it. Changing
        // byte 2, for instance, spoils word 1, the first one the session reads.
        c.spoil(m_radio, radio);
        m_radio.SetMemory(radio.data());
        m_boxes.Clear();
        Bytes image = FactoryImage(0, 14, 0x33);
        const Bytes before = image;

        EXPECT_EQ(RunAllocation(image, 3, 5), 1);

        // Pages go to the work buffer first: when page 12 is refused, page 11 has already been
        // read, and the document still has neither.
        EXPECT_TRUE(image == before);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

// ==== Event 12: the AUS CB default image into the radio ========================================

// The main window as the AUS CB update sees it: opening the file puts it into the document's
// image, untitled, unless the user keeps the old image.
class HTestDocumentLinks : public HMainWindowLinks {
public:
    // The session reaches the main window through this registration, so the object has to exist
    // while the update runs. It keeps a reference to the caller's image; declared after the image,
    // it is destroyed and unregistered first.
    explicit HTestDocumentLinks(Bytes& image) : m_image(image) { HMainLinks::Register(this); }
    ~HTestDocumentLinks() override { HMainLinks::Register(nullptr); }

    // This is the same buffer the request is given, so opening the default file replaces the data
    // the session goes on to merge into.
    BYTE* GetMainMemory() override { return m_image.data(); }
    QWidget* GetMainView() override { return nullptr; }
    BOOL IsAusCbModel() override { return FALSE; }
    int GetSignallingType() override { return 0; }
    void UpdateSignallingType() override {}
    void SetTagColumnRequest(int) override {}
    BOOL NewImage(int, int) override { return FALSE; }
    BOOL OpenUntitledImage(const QString& strPath) override
    {
        // The path is noted before the answer is decided, so a declined open can be told from one
        // that was not asked for.
        m_opened << strPath;
        if (!m_bOpen || !ReadDataFile(strPath, m_image.data()))
            return FALSE;
        g_strFilePath = QStringLiteral("<none>");
        return TRUE;
    }

    bool m_bOpen = true;
    QStringList m_opened;

private:
    Bytes& m_image;
};

class HAusCbUpdateTest : public HTransferEventTest {
protected:
    void SetUp() override
    {
        HTransferEventTest::SetUp();
        // The fixture's ordinary radio is replaced by one that the update accepts without a
        // question: version 202, the AUS CB region and market type 3.
        m_aRadio = AusCbRadio(202, 3);
        m_radio.SetMemory(m_aRadio.data());
        m_aFile = FactoryImage(0, 40, 0x6D);
        m_aFile[HImageMap::REGION_CODE] = kRegionAusCb;
        for (int i = PageOffset(0); i < PageOffset(1); ++i)
            m_aFile[i] = static_cast<BYTE>(0xC0 + i % 7);  // a factory page unlike the radio's
        ResealAdjustment(m_aFile);
        ASSERT_TRUE(WriteFile(m_aFile));
        // Document, file and radio start from different contents, so the result shows which of the
        // three a byte came from.
        m_aDoc = FactoryImage(0, 20, 0x44);
    }
    void TearDown() override
    {
        // The hidden mode is a global. Resetting it here also works when a failed ASSERT leaves
        // the test halfway through its cases.
        g_nHiddenMode = 0;
        HTransferEventTest::TearDown();
    }

    // A radio with the AUS CB firmware type, the firmware version and the market type given.
    static Bytes AusCbRadio(int nVersion, int nMarket, BYTE nRegion = kRegionAusCb)
    {
        Bytes radio = FactoryImage(0, 128, 0x21);
        HMarketingData marketing;
        marketing.Load(radio.data());
        // Versions are stored as hundredths, 202 for 2.02, and the market type as one less than
        // its number, so type 7 is stored as 6.
        marketing.SetData(HMarketingData::FIRMWARE_VERSION, nVersion);
        marketing.SetData(HMarketingData::CUSTOMIZE_CODE, nMarket - 1);
        marketing.Save(radio.data());
        radio[HImageMap::REGION_CODE] = nRegion;
        ResealAdjustment(radio);
        return radio;
    }

    bool WriteFile(const Bytes& image) const
    {
        QFile out(m_dir.File(QStringLiteral("AUS_CB_DEF.Q71")));
        return out.open(QIODevice::WriteOnly) &&
               out.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size())) ==
                   static_cast<qint64>(image.size());
    }
    QString FilePath() const { return m_dir.File(QStringLiteral("AUS_CB_DEF.Q71")); }

    int RunUpdate(Bytes& image)
    {
        return Run(HQD71CommunicationDialog::EVENT_AUS_CB_UPDATE, image, {TRUE, FALSE});
    }

    Bytes m_aFile;
    Bytes m_aDoc;
};

TEST_F(HAusCbUpdateTest, TheDefaultFileBecomesTheDocumentWithTheRadiosBytesAndIsWritten)
{
    struct Case {
        const char* pszWhat;
        int nHiddenMode;
        bool bRadiosFactoryPage;
    };
    // Factory page 0 comes from the radio in normal mode and from the file when g_nHiddenMode is
    // 1.
    const Case cases[] = {{"from Common > Marketing", 0, true}, {"on the customising path", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        g_nHiddenMode = c.nHiddenMode;
        m_radio.SetMemory(m_aRadio.data());
        m_radio.ClearRecord();
        m_boxes.Clear();
        Bytes image = m_aDoc;
        HTestDocumentLinks links(image);

        ASSERT_EQ(RunUpdate(image), 0);

        EXPECT_EQ(links.m_opened, QStringList{FilePath()});
        EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
        EXPECT_EQ(Boxes(), (std::vector{Box("Download Complete!", MB_ICONINFORMATION)}));
        // The document: the file's image with the radio's own bytes.
        Bytes expected = m_aFile;
        // These ranges stay the radio's own: 34 bytes are words 0 to 16, and the 384 bytes from
        // 12288 reach to 12671. The primary and the backup adjustment block that other cases
        // damage at bytes 12 and 12566 lie in these two ranges.
        std::copy_n(m_aRadio.begin(), 34, expected.begin());
        std::copy_n(m_aRadio.begin() + 12288, 384, expected.begin() + 12288);
        if (c.bRadiosFactoryPage)
            std::copy_n(m_aRadio.begin() + PageOffset(0), kPage, expected.begin() + PageOffset(0));
        // These two words come from neither the radio nor the file; the update sets them itself.
        expected[38] = expected[39] = 0x00;
        expected[468] = expected[469] = 0xFF;
        HChannels channels;  // the channels as the merged image encodes them
        channels.Load(expected.data());
        channels.Save(expected.data());
        // The backup holds the radio's first 512 bytes as they were read, not the merged ones, so
        // it is copied from m_aRadio.
        std::copy_n(m_aRadio.begin(), 512, expected.begin() + HImageMap::EEPROM_BACKUP);
        // Bytes 510 and 511 are word 255, the marker, which reads A5 5A once a write has been
        // completed.
        expected[510] = 0xA5;
        expected[511] = 0x5A;
        for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
            ASSERT_EQ(image[i], expected[i]) << "byte " << i;

        // The radio: reading, then every listed word and page of the document between the markers.
        std::vector<Block> reads = {{AREA_EEPROM, 1}, {AREA_EEPROM, 16}, {AREA_EEPROM, 0}, {AREA_EEPROM, 1}, {AREA_FLASH, 1}};
        // The listed blocks follow the five opening reads, words first and pages after them; the
        // comparison fails on a different order as well as on a missing block.
        for (const Block& b : Expand(AREA_EEPROM, m_lists.m_aEepromRead, 0))
            reads.push_back(b);
        for (const Block& b : Expand(AREA_FLASH, m_lists.m_aFlashRead, 0))
            reads.push_back(b);
        EXPECT_EQ(FramesOf({kReadWord, kReadPage}), reads);
        EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), ExpectedWrites(image));
        ExpectMarkerSequence(true);
        const Bytes radioAfter = m_radio.GetMemory();
        // The expectation needs both images: blocks that are not on the lists keep the radio's old
        // bytes, the rest come from the document.
        const Bytes expectedRadio = ExpectedRadio(m_aRadio, image);
        for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
            ASSERT_EQ(radioAfter[i], expectedRadio[i]) << "byte " << i;
    }
}

TEST_F(HAusCbUpdateTest, ARefusedUpdateWritesNothingAndLeavesTheDocument)
{
    struct Case {
        const char* pszWhat;
        std::function<void(Bytes& radio, Bytes& file)> prepare;
        // A radio with unsuitable firmware ends the session with 203, the other refusals with 1.
        int nResult;
        std::vector<std::pair<QString, UINT>> boxes;
        bool bFileRemoved = false;
    };
    const Case cases[] = {
        {"firmware 2.01", [](Bytes& radio, Bytes&) { radio = AusCbRadio(201, 3); }, 203,
         {StringBox(61455, MB_ICONEXCLAMATION)}},
        {"firmware 2.02 of another type", [](Bytes& radio, Bytes&) { radio = AusCbRadio(202, 3, 0); }, 203,
         {StringBox(61457, MB_ICONEXCLAMATION)}},
        {"an AUS CB radio, the update declined", [](Bytes& radio, Bytes&) { radio = AusCbRadio(202, 7); },
         1, {StringBox(151, MB_ICONEXCLAMATION)}},
        {"another band", [](Bytes&, Bytes& file) { SetHardware(file, HHardwareData::BAND, 2); }, 1,
         {StringBox(85, MB_ICONSTOP)}},
        {"a channel needs the fine step the radio lacks",
         [](Bytes& radio, Bytes& file) {
             // It takes all three: a file with step set 0, a radio with step set 2 and a channel
             // that uses receive step 2.
             SetHardware(file, HHardwareData::STEP_SET, 0);
             SetHardware(radio, HHardwareData::STEP_SET, 2);
             HChannels channels;
             channels.Load(file.data());
             channels.SetChannelData(3, CH_RX_STEP, 2);
             channels.Save(file.data());
         },
         1, {StringBox(88, MB_ICONSTOP)}},
        {"both adjustment blocks damaged",
         [](Bytes& radio, Bytes&) {
             // Both blocks must be damaged, since an intact backup would repair the primary one.
             // XOR flips a bit, so the byte differs whatever it held.
             radio[12] ^= 0x01;
             radio[12566] ^= 0x02;
         },
         1, {StringBox(96, MB_ICONSTOP)}},
        {"no default file", [](Bytes&, Bytes&) {}, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes radio = AusCbRadio(202, 3);
        Bytes file = m_aFile;
        // No answer is queued here, and the question put for market type 7 then counts as
        // declined.
        m_boxes.Clear();
        c.prepare(radio, file);
        m_radio.SetMemory(radio.data());
        ASSERT_TRUE(WriteFile(file));
        // The file is written and then removed, so that it is missing even though earlier cases
        // left one.
        if (c.bFileRemoved)
            QFile::remove(FilePath());
        m_radio.ClearRecord();
        Bytes image = m_aDoc;
        HTestDocumentLinks links(image);
        g_strFilePath = QStringLiteral("doc.Q71");

        EXPECT_EQ(RunUpdate(image), c.nResult);

        std::vector<std::pair<QString, UINT>> boxes = c.boxes;
        if (c.bFileRemoved)
            boxes = {{FormatString1(LoadStringById(32), FilePath()), MB_ICONSTOP}};
        EXPECT_EQ(Boxes(), boxes);
        EXPECT_FALSE(RadioWasWritten());
        EXPECT_TRUE(image == m_aDoc);
        // All these refusals come before the file is opened as the document, so the user's image
        // is not replaced for an update that cannot go on.
        EXPECT_TRUE(links.m_opened.isEmpty());
        EXPECT_EQ(g_strFilePath, QStringLiteral("doc.Q71"));
        EXPECT_EQ(m_radio.ResetCount(), 1);
    }
}

TEST_F(HAusCbUpdateTest, QuestionsAndNoticesThatLetTheUpdateGoOn)
{
    // An AUS CB radio is asked about, with Cancel as the default; a backup block restores a
    // damaged primary one; another product type is noted.
    Bytes radio = AusCbRadio(202, 7);
    SetHardware(radio, HHardwareData::PRODUCT_TYPE, 1);
    ResealAdjustment(radio);
    // The damage follows the seal, which would otherwise cover it up.
    radio[12] ^= 0x40;  // the primary block damaged, the backup intact
    m_radio.SetMemory(radio.data());
    m_boxes.Answer(IDOK);
    Bytes image = m_aDoc;
    HTestDocumentLinks links(image);

    ASSERT_EQ(RunUpdate(image), 0);

    // The count is checked first because the four boxes are then read by index; the question comes
    // first and the result last.
    ASSERT_EQ(m_boxes.Count(), 4);
    EXPECT_EQ(m_boxes.Boxes()[0].text, LoadStringById(151));
    EXPECT_EQ(m_boxes.Boxes()[0].style, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    EXPECT_EQ(Boxes()[1], StringBox(86, MB_ICONEXCLAMATION));
    EXPECT_EQ(Boxes()[2], StringBox(97, MB_ICONEXCLAMATION));
    EXPECT_EQ(Boxes()[3], Box("Download Complete!", MB_ICONINFORMATION));
    // The document has an intact adjustment block although the radio's primary one was damaged.
    EXPECT_TRUE(HAdjustBlockA().ChecksumCheck(image.data()));
    EXPECT_TRUE(RadioWasWritten());
}

TEST_F(HAusCbUpdateTest, AUserWhoKeepsTheDocumentStopsTheUpdate)
{
    Bytes image = m_aDoc;
    HTestDocumentLinks links(image);
    links.m_bOpen = false;
    EXPECT_EQ(RunUpdate(image), 1);
    // The recorded path shows that the earlier checks passed and that the update stopped at the
    // open; the user's own choice needs no message.
    EXPECT_EQ(links.m_opened, QStringList{FilePath()});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(RadioWasWritten());
    EXPECT_TRUE(image == m_aDoc);
}

// ==== Event 13: Maintenance =====================================================================

class HMaintenanceTest : public HTransferEventTest {
protected:
    void SetNarrowWord(Bytes& image, int nValue)
    {
        // The high byte comes first: 0x2013 is stored as 0x20, 0x13. Bytes 504 and 505 are word
        // 252.
        image[504] = static_cast<BYTE>(nValue >> 8);
        image[505] = static_cast<BYTE>(nValue & 0xFF);
    }
};

TEST_F(HMaintenanceTest, ResetsTheNarrowbandWordOfAMarkedRadioAfterTheQuestion)
{
    struct Case {
        const char* pszWhat;
        int nWord;
        int nAnswer;
        bool bWritten;
        UINT nQuestion;
    };
    const Case cases[] = {
        {"marked, OK", 0x2013, IDOK, true, 153},
        {"marked, Cancel", 0x2013, IDCANCEL, false, 153},
        {"not marked", 0x1234, IDOK, false, 152},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes radio = m_aRadio;
        SetNarrowWord(radio, c.nWord);
        m_radio.SetMemory(radio.data());
        m_radio.ClearRecord();
        m_boxes.Clear();
        m_boxes.Answer(c.nAnswer);
        Bytes image = FactoryImage(0, 40, 0x52);
        // The document has the mark in all three cases. As the unmarked radio still gets the
        // notice, the decision rests on the word read from the radio.
        SetNarrowWord(image, 0x2013);
        const Bytes before = image;

        // A cancel and an unmarked radio are not failures, so the result is 0 in all three cases.
        EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_MAINTENANCE, image), 0);

        ASSERT_GE(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.Boxes()[0].text, LoadStringById(c.nQuestion));
        EXPECT_EQ(m_boxes.Boxes()[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(m_boxes.Boxes()[0].style & 0x0F, c.nQuestion == 153 ? MB_OKCANCEL : MB_OK);
        std::vector<Block> reads = {{AREA_EEPROM, 1}, {AREA_EEPROM, 16}, {AREA_EEPROM, 252}};
        EXPECT_EQ(FramesOf({kReadWord, kReadPage}), reads);
        const Bytes radioAfter = m_radio.GetMemory();
        if (c.bWritten) {
            // Word 255 is opened, word 252 written and word 255 closed again, so a write that
            // breaks off between them can be recognised.
            EXPECT_EQ(FramesOf({kWriteWord, kWritePage}),
                      (std::vector<Block>{{AREA_EEPROM, 255}, {AREA_EEPROM, 252}, {AREA_EEPROM, 255}}));
            ExpectMarkerSequence(true);
            EXPECT_EQ(Slice(radioAfter, 504, 2), (Bytes{0x00, 0x00}));
            EXPECT_EQ(Slice(radioAfter, 510, 2), (Bytes{0xA5, 0x5A}));
            EXPECT_EQ(Slice(image, 504, 2), (Bytes{0x00, 0x00}));
            EXPECT_EQ(m_boxes.Count(), 2);
            EXPECT_EQ(Boxes().back(), Box("Download Complete!", MB_ICONINFORMATION));
        } else {
            EXPECT_FALSE(RadioWasWritten());
            EXPECT_TRUE(radioAfter == radio);
            EXPECT_TRUE(image == before);
            EXPECT_EQ(m_boxes.Count(), 1);  // the question or the notice, no result box
        }
        EXPECT_EQ(m_radio.ResetCount(), 1);
    }
}

TEST_F(HMaintenanceTest, FailuresAreReportedAndAFailedWriteLeavesTheMarkerOpen)
{
    struct Case {
        const char* pszWhat;
        std::function<void(HRadioSim&, Bytes&)> spoil;
        const char* pszText;
        bool bMarkerOpen;
    };
    const Case cases[] = {
        {"production code not accepted", [](HRadioSim&, Bytes& radio) { radio[2] = 7; }, "Communication Error!", false},
        {"switched off", [](HRadioSim& sim, Bytes&) { sim.SetRadioOn(false); }, "Switch radio On!", false},
        {"the word refused", [](HRadioSim& sim, Bytes&) { sim.AddFault({FaultKind::Refuse, kWriteWord, 252, 1, 0, {}}); },
         "Communication Error!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes radio = m_aRadio;
        SetNarrowWord(radio, 0x2013);
        m_radio.ClearFaults();
        m_radio.SetRadioOn(true);
        c.spoil(m_radio, radio);
        m_radio.SetMemory(radio.data());
        m_boxes.Clear();
        m_boxes.Answer(IDOK);
        Bytes image = FactoryImage(0, 40, 0x52);

        EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_MAINTENANCE, image), 1);

        // The last box is compared because the refused write has the question in front of it.
        EXPECT_EQ(Boxes().back(), Box(c.pszText, MB_ICONSTOP));
        // The marker was opened before word 252 was refused and is not closed after the failure,
        // so it stays FF FF.
        if (c.bMarkerOpen) {
            EXPECT_EQ(Slice(m_radio.GetMemory(), 510, 2), (Bytes{0xFF, 0xFF}));
        }
    }
}

// ==== Event 10 ==================================================================================

TEST_F(HTransferEventTest, TheEmptyEventTouchesNeitherThePortNorTheRequest)
{
    Bytes image(MEMORY_IMAGE_SIZE, 0x5A);
    HComRequest* pRequest = NewRequest(HQD71CommunicationDialog::EVENT_EMPTY, image);
    // The event ignores the request's lists: words 0 to 255 are asked for, and still not a byte
    // crosses the line.
    pRequest->m_aEepromRead.Add(0, 255);
    EXPECT_EQ(RunRequest(pRequest, HQD71CommunicationDialog::MODE_DOWNLOAD), 0);
    EXPECT_TRUE(m_radio.Frames().empty());
    EXPECT_TRUE(m_radio.Received().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](BYTE b) { return b == 0x5A; }));
}

}  // namespace
