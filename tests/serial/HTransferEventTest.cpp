// Upload and Download end to end against the simulated radio: every byte on the wire, what
// reaches the document and the radio, each refusal and question, and radios that fail.
#include <QFile>
#include <cstring>
#include <set>

#include "HFccNarrowData.h"
#include "HSessionTestSupport.h"
#include "HStringTable.h"
#include "HTransferTestSupport.h"

namespace {

// ==== Upload ====================================================================================

TEST_F(HTransferEventTest, UploadCopiesTheRadioAndRefillsTheChannelPagesItDoesNotUse)
{
    // Three channels share a page, starting at page 8. For 128 channels the last page read is 42 +
    // 8 = 50 and the first refilled one 8 + 43 = 51, so nothing is refilled. With 1 channel only
    // page 8 is read, and pages 9 to 50 are refilled.
    struct Case {
        int nChannels;
        int nLastReadPage;     // floor(n / 3) + 8
        int nFirstRefilled;    // 8 + ceil(n / 3); 51 = nothing refilled
    };
    const Case cases[] = {
        {7, 10, 11},
        {6, 10, 10},  // page 10 is read but not in use, so it comes from the default image
        {128, 50, 51},
        {1, 8, 9},
    };
    Bytes factory(MEMORY_IMAGE_SIZE);
    // With no default file written by this test, this built-in image is what the refilled pages
    // are compared with.
    GetDefaultImage(0, 0, factory.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nChannels << " channels");
        m_aRadio = FactoryImage(0, c.nChannels, static_cast<BYTE>(c.nChannels));
        // Channel pages the radio does not use hold something the default image does not.
        for (int i = PageOffset(c.nFirstRefilled); i < PageOffset(51); ++i)
            m_aRadio[i] = 0x5C;
        m_radio.SetMemory(m_aRadio.data());
        m_radio.ClearRecord();
        m_boxes.Clear();
        // A fill value that makes a byte the Upload left alone stand out in the comparison.
        Bytes image(MEMORY_IMAGE_SIZE, 0x77);

        ASSERT_EQ(Run(HQD71CommunicationDialog::EVENT_UPLOAD, image), 0);

        Bytes expected = m_aRadio;
        // The tail doesn't keep the document's 0x77 either: a successful Upload leaves it zero.
        std::fill(expected.begin() + HImageMap::TAIL_START, expected.end(), 0);  // never read
        std::copy(factory.begin() + PageOffset(c.nFirstRefilled), factory.begin() + PageOffset(51),
                  expected.begin() + PageOffset(c.nFirstRefilled));
        for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
            ASSERT_EQ(image[i], expected[i]) << "byte " << i << " page " << (i - kFlash) / kPage;

        // Production code, product type, the password page, then the lists in order.
        std::vector<Block> wire = {{AREA_EEPROM, 1}, {AREA_EEPROM, 16}, {AREA_FLASH, 1}};
        for (const Block& b : Expand(AREA_EEPROM, m_lists.m_aEepromRead, 0))
            wire.push_back(b);
        // How far the FLASH reading goes depends on the channel count, so the last page of the
        // case goes into the expansion of the list.
        for (const Block& b : Expand(AREA_FLASH, m_lists.m_aFlashRead, c.nLastReadPage))
            wire.push_back(b);
        // The write commands are in the filter too, so an Upload that wrote anything to the radio
        // would fail here.
        EXPECT_EQ(FramesOf({kReadWord, kReadPage, kWriteWord, kWritePage}), wire);
        EXPECT_EQ(m_radio.ResetCount(), 1);
        EXPECT_EQ(Boxes(), (std::vector{Box("Upload Complete!", MB_ICONINFORMATION)}));
    }
    EXPECT_FALSE(g_bModified);  // the command decides what an Upload means for the document
}

TEST_F(HTransferEventTest, UploadRefillsFromTheDefaultFileOfTheModel)
{
    // Both files are present in each case and only the region code differs: 0 takes the band file,
    // 10 the AUS CB file. The two cases swap the roles of the files, so a fixed choice would fail
    // one of them.
    struct Case {
        const char* pszName;
        BYTE nRegion;
        const char* pszFile;
        const char* pszOtherFile;  // present too, must not be used
    };
    const Case cases[] = {
        {"band file", 0, "defaultV.q71", "AUS_CB_DEF.Q71"},
        {"AUS CB file", 10, "AUS_CB_DEF.Q71", "defaultV.q71"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_aRadio = FactoryImage(0, 7, 0x31);
        m_aRadio[HImageMap::REGION_CODE] = c.nRegion;
        m_radio.SetMemory(m_aRadio.data());
        // An ASSERT in a lambda leaves only the lambda, not the test. The QFile is closed on
        // return, so the bytes are on disk before the Upload looks for them.
        const auto writeFile = [this](const char* pszName, BYTE nFill) {
            Bytes file(MEMORY_IMAGE_SIZE, nFill);
            QFile out(m_dir.File(QString::fromLatin1(pszName)));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(reinterpret_cast<const char*>(file.data()), MEMORY_IMAGE_SIZE);
        };
        writeFile(c.pszFile, 0xD1);
        writeFile(c.pszOtherFile, 0xE2);
        Bytes image(MEMORY_IMAGE_SIZE, 0x77);

        ASSERT_EQ(Run(HQD71CommunicationDialog::EVENT_UPLOAD, image), 0);

        // Seven channels reach into page 10, so the refill starts at page 11 and ends at page 50.
        // Pages 10 and 51, on either side of it, must still be the radio's.
        for (int i = PageOffset(11); i < PageOffset(51); ++i)
            ASSERT_EQ(image[i], 0xD1) << i;
        EXPECT_EQ(Slice(image, PageOffset(10), kPage), Slice(m_aRadio, PageOffset(10), kPage));
        EXPECT_EQ(Slice(image, PageOffset(51), kPage), Slice(m_aRadio, PageOffset(51), kPage));
        QFile::remove(m_dir.File(QString::fromLatin1(c.pszFile)));
        QFile::remove(m_dir.File(QString::fromLatin1(c.pszOtherFile)));
    }
}

TEST_F(HTransferEventTest, FailedUploadLeavesTheDocumentAsItWas)
{
    // Where nSilentAfter is set, its sum follows the session: 3 opening frames, then 256 EEPROM
    // words, then FLASH pages. 3 + 256 + 20 therefore stops the radio after twenty FLASH pages, 3
    // + 128 in the middle of the EEPROM.
    struct Case {
        const char* pszName;
        std::function<void(HRadioSim&)> spoil;
        size_t nSilentAfter;  // frames; 0 = the radio stays on
        const char* pszText;
    };
    const Case cases[] = {
        {"spoiled sum of FLASH page 20", [](HRadioSim& radio) {
             radio.AddFault({FaultKind::SpoilSum, kReadPage, 20, 1, 0, {}});
         }, 0, "Communication Error!"},
        {"a FLASH page cut short", [](HRadioSim& radio) {
             radio.AddFault({FaultKind::CutShort, kReadPage, 60, 1, 40, {}});
         }, 0, "Communication Error!"},
        {"an EEPROM word for another command", [](HRadioSim& radio) {
             radio.AddFault({FaultKind::WrongCommand, kReadWord, 100, 1, 0, {}});
         }, 0, "Communication Error!"},
        {"silent half-way through the FLASH", [](HRadioSim&) {}, 3 + 256 + 20, "Communication Error!"},
        {"silent half-way through the EEPROM", [](HRadioSim&) {}, 3 + 128, "Communication Error!"},
        {"production code not accepted", [](HRadioSim& radio) { radio.SetProductionCode(7); }, 0,
         "Communication Error!"},
        {"switched off", [](HRadioSim& radio) { radio.SetRadioOn(false); }, 0, "Switch radio On!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // What the previous case changed is put back before spoil runs. In the other order
        // SetRadioOn(true) would undo the switched-off case and ClearFaults would remove the fault
        // just added.
        m_radio.SetMemory(m_aRadio.data());
        m_radio.ClearFaults();
        m_radio.SetRadioOn(true);
        c.spoil(m_radio);
        m_radio.ClearRecord();
        m_boxes.Clear();
        if (c.nSilentAfter > 0)
            SilenceAfter(c.nSilentAfter);
        // The document differs from the radio in band, channel count and fill, so even a partly
        // stored Upload would show up against the copy.
        Bytes image = FactoryImage(2, 20, 0x44);
        const Bytes before = image;

        EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_UPLOAD, image), 1);

        // The transfer must not work on the caller's image directly: after a failure at any stage
        // it has to be byte for byte what was passed in.
        EXPECT_TRUE(image == before);
        EXPECT_EQ(Boxes(), (std::vector{Box(c.pszText, MB_ICONSTOP)}));
        EXPECT_TRUE(EndedWithReset());
    }
}

TEST_F(HTransferEventTest, UploadAfterAFailedPageStillStartsTheNextRangeButNeverStoresIt)
{
    // Only page 9 goes unanswered; the pages before and after it are delivered correctly, and
    // still none of them may reach the image.
    m_radio.AddFault({FaultKind::NoReply, kReadPage, 9, 1, 0, {}});
    Bytes image(MEMORY_IMAGE_SIZE, 0x66);
    EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_UPLOAD, image), 1);
    // Range 8-50 ends at page 9; range 51-94 is still started.
    std::vector<Block> flash;
    for (const Block& b : FramesOf({kReadPage}))
        flash.push_back(b);
    // Page 1 comes first because the password check reads it before the list starts, and it comes
    // again within pages 0 to 7.
    std::vector<Block> expected = {{AREA_FLASH, 1}};
    for (int p = 0; p <= 7; ++p)
        expected.emplace_back(AREA_FLASH, p);
    expected.emplace_back(AREA_FLASH, 8);
    expected.emplace_back(AREA_FLASH, 9);
    for (int p = 51; p <= 94; ++p)
        expected.emplace_back(AREA_FLASH, p);
    // Pages 10 and up of the broken range are absent, while 51 to 94 are there in full. A change
    // that stops the whole session at the first bad page would break this order.
    EXPECT_EQ(flash, expected);
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](BYTE b) { return b == 0x66; }));
}

TEST_F(HTransferEventTest, UploadWithThePasswordCancelledEndsWithoutBox)
{
    m_radio.SetProgPassword("1234");
    HPromptAnswers answers({HPromptAnswers::kCancel});
    Bytes image(MEMORY_IMAGE_SIZE, 0x66);
    EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_UPLOAD, image), 1);
    EXPECT_EQ(answers.Prompts(), 1);
    // Cancelling gives the same result 1 as a failure, but the user already knows the reason, so
    // no message follows. The radio is still reset.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m_radio.ResetCount(), 1);
    // Page 1 is the one page read, so no memory was copied before the password question was
    // settled.
    EXPECT_TRUE(FramesOf({kReadPage}) == (std::vector<Block>{{AREA_FLASH, 1}}));
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](BYTE b) { return b == 0x66; }));
}

// ==== Download ==================================================================================

class HDownloadTest : public HTransferEventTest {
protected:
    void SetUp() override
    {
        HTransferEventTest::SetUp();
        // The base SetUp has to run first, since its radio image is replaced here. The radio gets
        // 128 channels and another fill than the 40-channel document, so it shows which side a
        // byte came from.
        m_aRadio = FactoryImage(0, 128, 0x21);
        SetPowerOnMessage(m_aRadio, "RADIO-PW");
        m_radio.SetMemory(m_aRadio.data());
        m_aDoc = DocumentImage();
    }

    // What the user edited on the PC: the same model, other names, codes and settings, and
    // adjustment values of its own (which the radio's must replace).
    Bytes DocumentImage() const
    {
        Bytes image = FactoryImage(0, 40, 0x52);
        SetPowerOnMessage(image, "PC-OWN  ");
        HChannels channels;
        channels.Load(image.data());
        // The tags run from PCTAG000 to PCTAG039. They are edited in HChannels and written back
        // with Save, so the image keeps the layout the program itself uses.
        for (int n = 0; n < 40; ++n)
            channels.SetChannelText(n, CH_TAG, QStringLiteral("PCTAG%1").arg(n, 3, 10, QLatin1Char('0')));
        channels.Save(image.data());
        // The 80 bytes get a running pattern, the index modulo 256: byte 786 holds 18 and byte 865
        // holds 97. A shifted copy is noticed as well as a lost one.
        for (int i = 786; i < 866; ++i)
            image[i] = static_cast<BYTE>(i);  // DTMF codes
        // Bytes 6 to 25 become 0x96 to 0xA9, values that a Download has to replace with the
        // radio's own.
        for (int i = 6; i <= 25; ++i)
            image[i] = static_cast<BYTE>(0x90 + i);
        image[520] = 0x3C;                    // a factory byte of page 0
        // Bytes 38 and 469 get values the Download has to overwrite: afterwards 38 and 39 must be
        // 00 00, 468 and 469 must be FF FF.
        image[38] = 0x12;
        image[469] = 0x12;
        // Must come after the changes to bytes 6 to 25, because it makes the adjustment checksum
        // agree with them again.
        ResealAdjustment(image);
        return image;
    }

    static void SetPowerOnMessage(Bytes& image, const char* psz)
    {
        // memcpy takes the full field length from psz, so the text must be at least that long.
        // That is why "PC-OWN  " is padded with two spaces to eight characters.
        std::memcpy(image.data() + HImageMap::POWER_ON_MESSAGE, psz, HImageMap::POWER_ON_MESSAGE_SIZE);
    }

    Bytes m_aDoc;
};

TEST_F(HDownloadTest, WholeDownloadWritesTheDocumentAndKeepsTheRadiosOwnBytes)
{
    const Bytes radioBefore = m_aRadio;
    Bytes image = m_aDoc;

    ASSERT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), 0);
    EXPECT_EQ(Boxes(), (std::vector{Box("Download Complete!", MB_ICONINFORMATION)}));

    // What the document takes over from the radio.
    EXPECT_EQ(Slice(image, 0, 34), Slice(radioBefore, 0, 34));
    // This covers byte 520, which DocumentImage() changed: page 0 is taken over from the radio as
    // a whole.
    EXPECT_EQ(Slice(image, kFlash, kPage), Slice(radioBefore, kFlash, kPage));
    // Pages 92 to 94: 512 + 92 * 128 = 12288, and three pages are 384 bytes.
    EXPECT_EQ(Slice(image, 12288, 384), Slice(radioBefore, 12288, 384));
    // The backup area receives the EEPROM as it was in the radio before the Download, not the one
    // being written.
    EXPECT_EQ(Slice(image, HImageMap::EEPROM_BACKUP, 512), Slice(radioBefore, 0, 512));
    EXPECT_EQ(Slice(image, HImageMap::POWER_ON_MESSAGE, 8), Slice(radioBefore, HImageMap::POWER_ON_MESSAGE, 8));
    EXPECT_EQ(Slice(image, 38, 2), (Bytes{0x00, 0x00}));
    EXPECT_EQ(Slice(image, 468, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(Slice(image, 504, 2), (Bytes{0x20, 0x13}));
    // Bytes 510 and 511 are word 255, the marker. A5 5A stands for a finished Download; an
    // interrupted one leaves FF FF.
    EXPECT_EQ(Slice(image, 510, 2), (Bytes{0xA5, 0x5A}));
    // What stays the user's.
    EXPECT_EQ(Slice(image, 786, 80), Slice(m_aDoc, 786, 80));
    // Forty channels take ceil(40 / 3) = 14 pages, that is pages 8 to 21. These must stay exactly
    // as the user edited them.
    for (int i = PageOffset(8); i < PageOffset(22); ++i)
        ASSERT_EQ(image[i], m_aDoc[i]) << "byte " << i;
    EXPECT_EQ(Slice(image, HImageMap::TAIL_START, HImageMap::TAIL_SIZE),
              Slice(m_aDoc, HImageMap::TAIL_START, HImageMap::TAIL_SIZE));
    // The document took over bytes from the radio, so it now differs from what was loaded and has
    // to count as modified.
    EXPECT_TRUE(g_bModified);

    // The radio: every byte written is the document's, every other byte its own.
    const Bytes radioAfter = m_radio.GetMemory();
    // Built from the image after the Download, because that is what was sent, including the bytes
    // taken over from the radio.
    const Bytes expected = ExpectedRadio(radioBefore, image);
    for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
        ASSERT_EQ(radioAfter[i], expected[i]) << "byte " << i;

    // Reading: production code, product type, the password page, then EEPROM 0-255 and pages
    // 0, 4, 92-94.
    std::vector<Block> reads = {{AREA_EEPROM, 1}, {AREA_EEPROM, 16}, {AREA_FLASH, 1}};
    for (int w = 0; w < 256; ++w)
        reads.emplace_back(AREA_EEPROM, w);
    // Page 4 is read for the power-on message, the other four for the data the document takes
    // over. The channel pages are not read at all.
    for (int p : {0, 4, 92, 93, 94})
        reads.emplace_back(AREA_FLASH, p);
    EXPECT_EQ(FramesOf({kReadWord, kReadPage}), reads);
    EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), ExpectedWrites(image));
    ExpectMarkerSequence(true);
    EXPECT_EQ(m_radio.ResetCount(), 1);
}

TEST_F(HDownloadTest, OverWriteKeepsThePcsPowerOnMessageAndSkipsPage4)
{
    // With this flag set the PC's power-on message wins, so there is nothing to fetch from page 4.
    // The message is then checked on both sides, in the document and in the radio.
    g_bOverWrite = TRUE;
    Bytes image = m_aDoc;
    ASSERT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), 0);
    EXPECT_EQ(Slice(image, HImageMap::POWER_ON_MESSAGE, 8), Slice(m_aDoc, HImageMap::POWER_ON_MESSAGE, 8));
    EXPECT_EQ(Slice(m_radio.GetMemory(), HImageMap::POWER_ON_MESSAGE, 8), Slice(m_aDoc, HImageMap::POWER_ON_MESSAGE, 8));
    const std::vector<Block> pages = FramesOf({kReadPage});
    EXPECT_EQ(pages, (std::vector<Block>{{AREA_FLASH, 1}, {AREA_FLASH, 0}, {AREA_FLASH, 92}, {AREA_FLASH, 93}, {AREA_FLASH, 94}}));
}

TEST_F(HDownloadTest, ChecksThatLetTheDownloadGoOn)
{
    // prepare changes both images before the session. check gets the radio and the document as
    // they were before it, and then the document it produced, so a case can tell taken-over bytes
    // from kept ones.
    struct Case {
        const char* pszName;
        std::function<void(Bytes& radio, Bytes& doc)> prepare;
        std::function<void(const Bytes& radioBefore, const Bytes& docBefore, const Bytes& doc)> check;
    };
    const Case cases[] = {
        {"another product type, same band: no message",
         [](Bytes& radio, Bytes&) {
             SetHardware(radio, HHardwareData::PRODUCT_TYPE, 1);
             // The checksum is renewed after the change, so the case tests the product type and
             // does not end in an adjustment error.
             ResealAdjustment(radio);
         },
         [](const Bytes& radioBefore, const Bytes&, const Bytes& doc) {
             HHardwareData hardware;
             hardware.Load(doc.data());
             EXPECT_EQ(hardware.GetData(HHardwareData::PRODUCT_TYPE), 1);  // byte 33 is the radio's
             EXPECT_EQ(doc[33], radioBefore[33]);
             // A mobile with DTMF receiver is judged by the mobile display field: the groups stay.
             HChannels channels;
             channels.Load(doc.data());
             EXPECT_EQ(channels.GetGroupChannelCount(1), 16);
             EXPECT_EQ(channels.GetGroupChannelCount(2), 8);
         }},
        {"10/12.5 kHz image on a 5/6.25 kHz radio: no message",
         [](Bytes& radio, Bytes& doc) {
             // The document's coarser step fits a radio with the finer one, so no channel has to
             // be examined. The next case is the reverse and passes only because no channel uses
             // the fine step.
             SetHardware(doc, HHardwareData::STEP_SET, 2);
             SetHardware(radio, HHardwareData::STEP_SET, 0);
         },
         [](const Bytes&, const Bytes&, const Bytes&) {}},
        {"5/6.25 kHz image on a 10/12.5 kHz radio, no channel needs the fine step",
         [](Bytes& radio, Bytes& doc) {
             SetHardware(doc, HHardwareData::STEP_SET, 0);
             SetHardware(radio, HHardwareData::STEP_SET, 2);
         },
         [](const Bytes&, const Bytes&, const Bytes&) {}},
        {"LCD image on a radio without display loses the groups after the first",
         [](Bytes& radio, Bytes&) { SetHardware(radio, HHardwareData::DISPLAY_MOBILE, 0); },
         [](const Bytes&, const Bytes&, const Bytes& doc) {
             HChannels channels;
             channels.Load(doc.data());
             // Only the first group survives on a radio without display: 16 channels stay in group
             // 0, and groups 1 to 7 end up empty.
             EXPECT_EQ(channels.GetGroupChannelCount(0), 16);
             for (int g = 1; g < 8; ++g)
                 EXPECT_EQ(channels.GetGroupChannelCount(g), 0) << g;
         }},
        {"primary adjustment damaged, backup good: the backup's values reach the document",
         [](Bytes& radio, Bytes&) {
             // XOR with a bit that is set always changes the byte, whatever it held, so the
             // primary block can't match its sum by chance.
             radio[12] ^= 0x40;  // primary damaged
             // The backup block starts at 12554, which lies in page 94, one of the pages a
             // Download reads. The value differs from the primary's, so the document shows which
             // block was used.
             radio[12554 + 12] = 0x3B;  // the backup holds other values...
             HAdjustBlockB().UpdateChecksum(radio.data());  // ...and a good sum
         },
         [](const Bytes& radioBefore, const Bytes&, const Bytes& doc) {
             // The test does the restoring on its own copy of the radio's image and then expects
             // the document to match the result, in the adjustment bytes and in the EEPROM backup
             // alike.
             Bytes restored = radioBefore;
             HAdjustBlockB backup;
             ASSERT_TRUE(backup.ChecksumCheck(restored.data()));
             backup.RestoreAdjustData(restored.data());
             EXPECT_EQ(Slice(doc, 0, 34), Slice(restored, 0, 34));
             EXPECT_EQ(doc[12], 0x3B);
             EXPECT_EQ(Slice(doc, HImageMap::EEPROM_BACKUP, 512), Slice(restored, 0, 512));
             HAdjustBlockA primary;
             // The document ends up with a valid primary block, although the one read from the
             // radio was damaged.
             EXPECT_TRUE(primary.ChecksumCheck(doc.data()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Both images are rebuilt for every case, because prepare changes them in place.
        Bytes radio = FactoryImage(0, 128, 0x21);
        Bytes doc = DocumentImage();
        c.prepare(radio, doc);
        m_radio.SetMemory(radio.data());
        m_radio.ClearRecord();
        m_boxes.Clear();
        Bytes image = doc;

        ASSERT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), 0);

        EXPECT_EQ(Boxes(), (std::vector{Box("Download Complete!", MB_ICONINFORMATION)}));
        c.check(radio, doc, image);
        const Bytes radioAfter = m_radio.GetMemory();
        const Bytes expected = ExpectedRadio(radio, image);
        for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i)
            ASSERT_EQ(radioAfter[i], expected[i]) << "byte " << i;  // a damaged primary stays in the radio
        ExpectMarkerSequence(true);
    }
}

TEST_F(HDownloadTest, RefusedDownloadLeavesDocumentAndRadioAsTheyWere)
{
    struct Case {
        const char* pszName;
        std::function<void(Bytes& radio, Bytes& doc)> prepare;
        const char* pszText;
    };
    // Shared by two cases below. A radio without display calls for cutting the groups, and a
    // refusal that comes along with it must not leave the cut in the document.
    const auto noDisplay = [](Bytes& radio) { SetHardware(radio, HHardwareData::DISPLAY_MOBILE, 0); };
    const Case cases[] = {
        {"band differs", [](Bytes& radio, Bytes&) { SetHardware(radio, HHardwareData::BAND, 2); },
         "Frequency Band mismatched!"},
        {"a channel needs the fine step the radio lacks",
         [](Bytes& radio, Bytes& doc) {
             SetHardware(doc, HHardwareData::STEP_SET, 0);
             SetHardware(radio, HHardwareData::STEP_SET, 2);
             HChannels channels;
             channels.Load(doc.data());
             // Channel 39 is the last of the document's 40, so a check that stops early would miss
             // it and let the Download go on.
             channels.SetChannelData(39, CH_TX_STEP, 2);
             channels.Save(doc.data());
         },
         "Channel Step mismatched!"},
        {"both adjustment blocks damaged, on a radio without display",
         [noDisplay](Bytes& radio, Bytes&) {
             noDisplay(radio);
             // Both blocks are damaged at the same place, offset 12: byte 12 in the primary and
             // 12554 + 12 = 12566 in the backup. With no good copy left there is nothing to
             // restore from.
             radio[12] ^= 0x01;
             radio[12566] ^= 0x02;
         },
         "Adjustment Data Checksum Error!"},
        {"hardware type differs, after the groups were to be truncated",
         [noDisplay](Bytes& radio, Bytes& doc) {
             noDisplay(radio);
             doc[HImageMap::REGION_CODE] = 10;
         },
         "Hardware Type Mismatched!"},
        {"production code not accepted", [](Bytes& radio, Bytes&) { radio[2] = 7; }, "Communication Error!"},
        {"spoiled page read", nullptr, "Communication Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Bytes radio = FactoryImage(0, 128, 0x21);
        Bytes doc = DocumentImage();
        m_radio.ClearFaults();
        // The case without prepare leaves both images good and spoils the answer for page 92
        // instead, one of the last pages read before writing would begin.
        if (c.prepare)
            c.prepare(radio, doc);
        else
            m_radio.AddFault({FaultKind::SpoilSum, kReadPage, 92, 1, 0, {}});
        m_radio.SetMemory(radio.data());
        m_radio.ClearRecord();
        m_boxes.Clear();
        // Cleared for each case, so the check below speaks of this refusal alone.
        g_bModified = FALSE;
        Bytes image = doc;

        EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), 1);

        EXPECT_EQ(Boxes(), (std::vector{Box(c.pszText, MB_ICONSTOP)}));
        EXPECT_TRUE(image == doc);
        EXPECT_FALSE(g_bModified);
        // Asked in addition to the memory comparison, since a write of identical bytes would leave
        // the memory unchanged.
        EXPECT_FALSE(RadioWasWritten());
        EXPECT_TRUE(m_radio.GetMemory() == radio);
        EXPECT_EQ(m_radio.ResetCount(), 1);
    }
}

TEST_F(HDownloadTest, NarrowbandQuestionOnAWideChannel)
{
    // The PC's clock is past 2012: the wide channels are made narrow and the user is asked
    // whether to go on.
    ASSERT_EQ(GetNarrowbandPhase(), NARROWBAND_PHASE_FORCE);
    HChannels channels;
    channels.Load(m_aDoc.data());
    // Set in m_aDoc itself, so both answers start from the same document with a wide channel 5.
    // The assertion that follows makes sure the change took hold, without which no question would
    // come.
    channels.SetChannelData(5, CH_BANDWIDTH, 1);
    channels.Save(m_aDoc.data());
    ASSERT_TRUE(channels.IsChannelWide(5));

    struct Case {
        int nAnswer;
        int nResult;
        bool bWritten;
    };
    // No also gives result 0: declining is the user's choice, not a failure, and therefore brings
    // no error box.
    const Case cases[] = {{IDNO, 0, false}, {IDYES, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAnswer == IDNO ? "No" : "Yes");
        m_radio.SetMemory(m_aRadio.data());
        m_radio.ClearRecord();
        m_boxes.Clear();
        // The answer has to be in place before Run, because the question comes up in the middle of
        // the session.
        m_boxes.Answer(c.nAnswer);
        g_bModified = FALSE;
        Bytes image = m_aDoc;

        EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), c.nResult);

        // An assertion and not an expectation, because the next lines use the first box and would
        // index an empty list.
        ASSERT_GE(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.Boxes()[0].text, LoadStringById(8001));
        EXPECT_EQ(m_boxes.Boxes()[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
        EXPECT_EQ(RadioWasWritten(), c.bWritten);
        HChannels after;
        after.Load(image.data());
        if (c.bWritten) {
            EXPECT_EQ(Boxes().back(), Box("Download Complete!", MB_ICONINFORMATION));
            // After Yes the narrowed channel must be in the document as well as in the radio,
            // otherwise the two would disagree after a successful Download.
            EXPECT_FALSE(after.IsChannelWide(5));
            EXPECT_TRUE(g_bModified);
            HChannels radio;
            const Bytes radioAfter = m_radio.GetMemory();
            radio.Load(radioAfter.data());
            EXPECT_FALSE(radio.IsChannelWide(5));
        } else {
            EXPECT_EQ(m_boxes.Count(), 1);  // no result box
            // The narrowing was done before the question, so after No it must be dropped and the
            // user's wide channel kept.
            EXPECT_TRUE(image == m_aDoc);  // declined before anything was written
            EXPECT_FALSE(g_bModified);
            EXPECT_EQ(m_radio.ResetCount(), 1);
        }
    }
}

TEST_F(HDownloadTest, FailedWriteIsReportedAndLeavesTheMarkerOpen)
{
    // "Written" here means that the write frame was sent, so a refused block counts as well. The
    // lists therefore name blocks after the refused one: with page 20 refused, 21 must be missing
    // from the same range, while 53 and 89 belong to later ranges.
    struct Case {
        const char* pszName;
        Fault fault;
        std::vector<Block> mustBeWritten;   // later blocks the session still writes
        std::vector<Block> neverWritten;
    };
    // The EEPROM comes before the FLASH. A refused word 42 drops 43 but not 57 or 252, and keeps
    // the session from starting on the FLASH pages. Word 255 is the marker and goes first; if it
    // can't be opened, the radio must stay untouched.
    const Case cases[] = {
        {"a FLASH page refused: the range ends, the next range of the list still goes",
         {FaultKind::Refuse, kWritePage, 20, 1, 0, {}},
         {{AREA_FLASH, 53}, {AREA_FLASH, 89}},
         {{AREA_FLASH, 21}}},
        {"an EEPROM word refused: later EEPROM ranges go, the FLASH lists do not",
         {FaultKind::Refuse, kWriteWord, 42, 1, 0, {}},
         {{AREA_EEPROM, 57}, {AREA_EEPROM, 252}},
         {{AREA_EEPROM, 43}, {AREA_FLASH, 1}}},
        {"the first marker write refused: nothing else is written",
         {FaultKind::Refuse, kWriteWord, 255, 1, 0, {}},
         {},
         {{AREA_EEPROM, 17}, {AREA_FLASH, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_radio.SetMemory(m_aRadio.data());
        m_radio.ClearFaults();
        m_radio.AddFault(c.fault);
        m_radio.ClearRecord();
        m_boxes.Clear();
        Bytes image = m_aDoc;

        EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), 1);

        EXPECT_EQ(Boxes(), (std::vector{Box("Communication Error!", MB_ICONSTOP)}));
        const std::vector<Block> writes = FramesOf({kWriteWord, kWritePage});
        const std::set<Block> written(writes.begin(), writes.end());
        for (const Block& b : c.mustBeWritten)
            EXPECT_TRUE(written.count(b)) << b.first << ":" << b.second;
        for (const Block& b : c.neverWritten)
            EXPECT_FALSE(written.count(b)) << b.first << ":" << b.second;
        // The closing marker must be missing after any failed write, because it would declare a
        // half-written radio complete.
        ExpectMarkerSequence(false);
        // An interrupted download leaves FF FF in the radio's marker word.
        const Bytes radioAfter = m_radio.GetMemory();
        // In the case with word 255 the marker write itself was refused, so the radio still holds
        // its old marker and there is no FF FF to look for.
        if (c.fault.nBlock != 255) {
            EXPECT_EQ(Slice(radioAfter, 510, 2), (Bytes{0xFF, 0xFF}));
        }
    }
}

TEST_F(HDownloadTest, RadioSilentHalfWayThroughTheWrites)
{
    // Reads: 2 words, the password page, 256 words and 5 pages; then the marker and 60 words.
    SilenceAfter(2 + 1 + 256 + 5 + 1 + 60);
    Bytes image = m_aDoc;
    EXPECT_EQ(Run(HQD71CommunicationDialog::EVENT_DOWNLOAD, image), 1);
    EXPECT_EQ(Boxes(), (std::vector{Box("Communication Error!", MB_ICONSTOP)}));
    EXPECT_EQ(Slice(m_radio.GetMemory(), 510, 2), (Bytes{0xFF, 0xFF}));
    ExpectMarkerSequence(false);
    // The document is what the radio was being given.
    EXPECT_EQ(Slice(image, 0, 34), Slice(m_aRadio, 0, 34));
    // Unlike a refused Download, a broken write keeps the changes to the document, so it must be
    // marked as modified even though the result is 1.
    EXPECT_TRUE(g_bModified);
}

}  // namespace
