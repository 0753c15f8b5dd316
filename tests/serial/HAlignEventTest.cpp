// The sessions around the alignment sheets and the recovery, end to end against the simulated
// radio: the Basic Alignment start with its set-up file, its failures before and after writing
// began, the write-back after a failed start and the end; the CH Fine Alignment start, end and
// cancel; and the writing of the adjustment recovery.
#include <QFile>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <functional>
#include <memory>

#include "HSessionTestSupport.h"
#include "HStringTable.h"
#include "HTransferTestSupport.h"
#include "HCommonFunc.h"
#include "HTuningTable.h"

namespace {

using Dlg = HQD71CommunicationDialog;

// It lies in the 19 bytes from 12684 that the start copies from the file into B, so its value in B
// tells which file was used.
constexpr int kSetupMarker = 12700;  // a byte of the tail, which the set-up file brings

// A set-up file of the band with five channels and patterns of its own wherever it brings
// data into the radio's.
Bytes SetupFile(int nBand, BYTE nSeed)
{
    // The same seed gives the same file again; the steps below then replace the ranges whose
    // origin the tests want to recognise.
    Bytes file = FactoryImage(nBand, 5, nSeed);
    for (int i = 896; i < 1024; ++i)
        file[i] = static_cast<BYTE>(i * 7 + nSeed);
    for (int i = 12684; i < MEMORY_IMAGE_SIZE; ++i)
        file[i] = static_cast<BYTE>(i + nSeed);
    file[152] = nSeed;
    HChannels channels;
    channels.Load(file.data());
    // The channels are changed through HChannels on the loaded bytes and reach the file only with
    // Save. The loop covers the five channels made above, giving SET000 to SET004.
    for (int n = 0; n < 5; ++n)
        channels.SetChannelText(n, CH_TAG, QString::asprintf("SET%03d", n));
    channels.Save(file.data());
    return file;
}

bool WriteBytes(const QString& strPath, const Bytes& bytes)
{
    QFile file(strPath);
    // A short write and the -1 of a failed one both miss the expected size, so both return false.
    // The file is closed when the object goes out of scope, before a session reads it.
    return file.open(QIODevice::WriteOnly)
           && file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
                  == static_cast<qint64>(bytes.size());
}

class HAlignEventTest : public HTransferEventTest {
protected:
    // Puts the set-up file where the start looks for it with the fixture's default radio. Tests
    // that need another file, or none, change the folder afterwards.
    void SetUp() override
    {
        HTransferEventTest::SetUp();
        m_aSetup = SetupFile(0, 0x44);
        ASSERT_TRUE(WriteBytes(m_dir.File(QStringLiteral("mvmh.o71")), m_aSetup));
    }

    // The event with the command's lists; the work buffer (when the event has one) and the image
    // as given.
    int RunEvent(int nEvent, const HTransferLists::HTransfer& lists, Bytes* pWork, Bytes* pImage, int nMode)
    {
        // The request holds bare pointers into the caller's vectors, so those must live and keep
        // their size until the run is over. After RunRequest the request itself is not touched
        // here.
        auto* pRequest = new HComRequest;
        pRequest->m_nEvent = nEvent;
        pRequest->m_nPortNo = kCom;
        pRequest->m_pWorkBuffer = pWork != nullptr ? pWork->data() : nullptr;
        pRequest->m_pImage = pImage != nullptr ? pImage->data() : nullptr;
        HTransferLists::FillRequest(lists, {}, *pRequest);
        return RunRequest(pRequest, nMode);
    }
    int RunAlignStart()
    {
        // Both buffers are cleared on each start, so data left from an earlier run cannot satisfy
        // a comparison. A is the work buffer and B the image.
        m_aA.assign(MEMORY_IMAGE_SIZE, 0);
        m_aB.assign(MEMORY_IMAGE_SIZE, 0);
        return RunEvent(Dlg::EVENT_ALIGN_START, HTransferLists::ALIGN_START, &m_aA, &m_aB, Dlg::MODE_DOWNLOAD);
    }

    // Switched off and on again: out of adjustment mode, waiting to be taken over.
    void PowerCycle()
    {
        // A successful start leaves the port open, so it is closed before the radio is switched
        // and the next run begins from a closed port.
        m_port.Close();
        m_radio.SetRadioOn(false);
        m_radio.SetRadioOn(true);
    }

    // The blocks the start reads, in order.
    std::vector<Block> StartReads() const
    {
        // The expected reads come from the same command lists the session gets. The first three
        // blocks are added by hand, and the flash list is expanded only to the last channel page
        // of this radio.
        HComRequest lists;
        HTransferLists::FillRequest(HTransferLists::ALIGN_START, {}, lists);
        std::vector<Block> reads = {{AREA_EEPROM, 1}, {AREA_EEPROM, 16}, {AREA_FLASH, 1}};  // codes, password page
        for (const Block& b : Expand(AREA_EEPROM, lists.m_aEepromRead, 0))
            reads.push_back(b);
        for (const Block& b : Expand(AREA_FLASH, lists.m_aFlashRead, LastChannelPageOf(m_aRadio)))
            reads.push_back(b);
        return reads;
    }
    // Single pages come first, then the run with both ends included: Pages({1, 3}, 8, 13) gives 1,
    // 3, 8, 9, 10, 11, 12, 13. The order counts, because the tests compare whole sequences.
    static std::vector<Block> Pages(std::initializer_list<int> pages, int nFirstRun, int nLastRun)
    {
        std::vector<Block> out;
        for (int p : pages)
            out.emplace_back(AREA_FLASH, p);
        for (int p = nFirstRun; p <= nLastRun; ++p)
            out.emplace_back(AREA_FLASH, p);
        return out;
    }

    Bytes m_aSetup;
    // A and B outlive the start because the end event needs both: A to give the radio its own data
    // back, B for the new adjustment.
    Bytes m_aA;
    Bytes m_aB;
};

// ==== Basic Alignment start =====================================================================

TEST_F(HAlignEventTest, StartWritesTheSetupFileOverTheRadiosDataAndEntersAdjustmentMode)
{
    ASSERT_EQ(RunAlignStart(), Dlg::RESULT_OK);

    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Adjust, 1000));
    EXPECT_EQ(m_radio.GetLineSettings().nBaud, 9600);
    EXPECT_TRUE(m_port.IsOpen());  // left open for the alignment sheet
    EXPECT_EQ(FramesOf({kReadWord, kReadPage}), StartReads());
    // Pages 1 and 3, then the channel pages: five channels are pages 8 and 9, written up to 13.
    EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), Pages({1, 3}, 8, 13));

    // A holds the radio's data as read, B the data of the alignment: the radio's with the
    // set-up file's common pages, group arrays, channels and tail.
    for (const Block& b : StartReads()) {
        // An EEPROM block is a word, so word 16 is bytes 32 and 33 of the image; a flash block is
        // a whole page placed by PageOffset. Only blocks that were read are compared, since the
        // rest of A stays zero.
        const int nOffset = b.first == AREA_EEPROM ? 2 * b.second : PageOffset(b.second);
        const int nCount = b.first == AREA_EEPROM ? 2 : kPage;
        ASSERT_EQ(Slice(m_aA, nOffset, nCount), Slice(m_aRadio, nOffset, nCount)) << b.first << "/" << b.second;
    }
    const std::pair<int, int> fromFile[] = {{33, 2},   {PageOffset(0), 2 * kPage}, {PageOffset(3), kPage},
                                            {50, 8},   {82, 8}, {114, 8}, {152, 1}, {12684, 19}};
    for (const auto& [nOffset, nCount] : fromFile)
        EXPECT_EQ(Slice(m_aB, nOffset, nCount), Slice(m_aSetup, nOffset, nCount)) << "offset " << nOffset;
    // These are bytes 6 to 32. Byte 33 is in the checksum range too, but belongs to the first
    // range taken from the file.
    EXPECT_EQ(Slice(m_aB, 6, 27), Slice(m_aRadio, 6, 27));  // the radio's own adjustment values
    HChannels channels;
    channels.Load(m_aB.data());
    EXPECT_EQ(channels.GetAllocatedChannelCount(), 5);
    EXPECT_EQ(channels.GetChannelText(4, CH_TAG).trimmed(), QStringLiteral("SET004"));
    // The radio holds what B holds in every page written.
    const Bytes memory = m_radio.GetMemory();
    for (int p : {1, 3, 8, 9, 10, 13})
        EXPECT_EQ(Slice(memory, PageOffset(p), kPage), Slice(m_aB, PageOffset(p), kPage)) << "page " << p;
}

TEST_F(HAlignEventTest, TheSetupFileFollowsTheRadiosBandAndPower)
{
    struct Case {
        int nBand;
        int nTxPower;
        int nProductType;
        const char* pszFile;  // null: none exists, the start ends silently
    };
    // In these rows the letter before the extension follows the power, h for 0 and m for 1, and
    // the letters before it follow the band. Band 1 has no file although the eight known ones all
    // exist.
    const Case cases[] = {
        {0, 1, 0, "mvmm.o71"}, {2, 0, 0, "muah.o71"}, {3, 1, 1, "mudm.o71"},
        {6, 0, 0, "muih.o71"}, {1, 0, 0, nullptr},
    };
    // All eight files are present and differ only in the marker, so a wrong choice still starts
    // normally and is caught by the marker, not by a missing file.
    const char* const names[] = {"mvmh.o71", "mvmm.o71", "muah.o71", "muam.o71", "mudh.o71",
                                 "mudm.o71", "muih.o71", "muim.o71"};
    for (BYTE n = 0; n < std::size(names); ++n) {
        Bytes file = SetupFile(0, 0x60);
        file[kSetupMarker] = n;
        ASSERT_TRUE(WriteBytes(m_dir.File(QString::fromLatin1(names[n])), file));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.nBand << " power " << c.nTxPower);
        Bytes radio = FactoryImage(0, 128, 0x21);
        SetHardware(radio, HHardwareData::BAND, c.nBand);
        SetHardware(radio, HHardwareData::TX_POWER, c.nTxPower);
        SetHardware(radio, HHardwareData::PRODUCT_TYPE, c.nProductType);
        m_radio.SetMemory(radio.data());
        // The previous row may have left the radio in adjustment mode with the port open; the next
        // start needs it waiting to be taken over. The record is cleared afterwards so that the
        // row sees its own frames.
        PowerCycle();
        m_radio.ClearRecord();
        m_boxes.Clear();

        const int nResult = RunAlignStart();

        if (c.pszFile == nullptr) {
            EXPECT_EQ(nResult, Dlg::RESULT_FAILED);
            EXPECT_TRUE(m_boxes.Boxes().empty());
            EXPECT_FALSE(RadioWasWritten());
            EXPECT_TRUE(EndedWithReset());
            continue;
        }
        EXPECT_EQ(nResult, Dlg::RESULT_OK);
        // The texts are compared with strcmp because equal literals need not share an address. The
        // position found is the number that was written into that file's marker.
        const auto* pName = std::find_if(std::begin(names), std::end(names),
                                         [&](const char* psz) { return std::strcmp(psz, c.pszFile) == 0; });
        EXPECT_EQ(m_aB[kSetupMarker], pName - std::begin(names));
    }
}

TEST_F(HAlignEventTest, AMissingSetupFileIsNamedAndNothingIsWritten)
{
    ASSERT_TRUE(QFile::remove(m_dir.File(QStringLiteral("mvmh.o71"))));
    const QString strPath = m_dir.File(QStringLiteral("mvmh.o71"));

    EXPECT_EQ(RunAlignStart(), Dlg::RESULT_FAILED);

    // Two boxes are expected in this order, and both carry the full path.
    EXPECT_EQ(Boxes(), (std::vector{std::pair{FormatString1(LoadStringById(32), strPath), UINT{MB_ICONSTOP}},
                                    std::pair{FormatString1(LoadStringById(132), strPath), UINT{MB_ICONSTOP}}}));
    EXPECT_FALSE(RadioWasWritten());
    // The radio is released with exactly one reset even though nothing was written to it.
    EXPECT_EQ(m_radio.ResetCount(), 1);
    EXPECT_FALSE(m_port.IsOpen());
}

TEST_F(HAlignEventTest, AFailureAfterWritingBeganIsTheResultThatCallsForTheWriteBack)
{
    // The frames up to the reset after the last page, counted on a start that went through.
    ASSERT_EQ(RunAlignStart(), Dlg::RESULT_OK);
    // Taken as a copy, because the record is cleared in the loop further down.
    const std::vector<HRadioSim::Frame> frames = m_radio.Frames();
    // Holds a count, not an index, with 0 meaning none found yet. Each page write sets it back to
    // 0 and the first 0x38 frame after it stores i + 1, so the reset after the last page remains.
    // With two page writes at 0 and 1 and 0x38 at 2, the result is 3.
    size_t nReset = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].bytes[0] == kWritePage)
            nReset = 0;
        else if (nReset == 0 && frames[i].bytes[0] == 0x38)
            nReset = i + 1;
    }
    ASSERT_GT(nReset, 0u);

    struct Case {
        const char* pszWhat;
        std::function<void()> spoil;
        const char* pszText;
        std::vector<Block> writes;
    };
    // In the first row the refused page 9 is still listed, because the radio records the frame
    // before refusing it. In the second row all pages are through and the radio falls silent after
    // the reset, so only the mode change fails.
    const Case cases[] = {
        {"a channel page refused", [this] { m_radio.AddFault({FaultKind::Refuse, kWritePage, 9, -1, 0, {}}); },
         "Communication Error!", Pages({1, 3}, 8, 9)},
        {"adjustment mode not taken", [this, nReset] { SilenceAfter(nReset); }, "Switch radio On!",
         Pages({1, 3}, 8, 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // The earlier start overwrote channel pages, so the memory is put back first. The new
        // fault has to be set after ClearFaults, which would otherwise remove it.
        m_radio.SetMemory(m_aRadio.data());
        PowerCycle();
        m_radio.ClearFaults();
        m_radio.ClearRecord();
        m_boxes.Clear();
        c.spoil();

        // A plain failure would hide that the radio already holds some of the file's pages; this
        // result tells the caller that its own data has to be written back.
        EXPECT_EQ(RunAlignStart(), Dlg::RESULT_ALIGN_WRITTEN);

        EXPECT_EQ(Boxes(), (std::vector{Box(c.pszText, MB_ICONSTOP)}));
        EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), c.writes);
        EXPECT_FALSE(m_port.IsOpen());
    }
}

// ==== Basic Alignment write-back and end ========================================================

TEST_F(HAlignEventTest, TheWriteBackAfterAFailedStartPutsTheRadiosDataBack)
{
    Bytes radioData = m_aRadio;
    // Byte 17 lies in the summed range 6 to 33, so the stored sum no longer matches. The session
    // has to correct it in the image, as the check on the radio's memory below confirms.
    radioData[17] = static_cast<BYTE>(radioData[17] + 1);  // a sum to be mended before writing
    m_radio.SetMemory(m_aSetup.data());                    // the radio holds set-up data now

    EXPECT_EQ(RunEvent(Dlg::EVENT_ALIGN_START_FAIL, HTransferLists::ALIGN_START_FAIL, nullptr, &radioData,
                       Dlg::MODE_DOWNLOAD),
              Dlg::RESULT_OK);

    EXPECT_EQ(Boxes(), (std::vector{Box("Basic Alignment is Finished!", MB_ICONINFORMATION)}));
    // Words 2 to 17 are bytes 4 to 35, which include the checksum and the adjustment values. The
    // channel pages go back in full up to 50, although a start with five channels writes no
    // further than 13.
    std::vector<Block> writes;
    for (int w = 2; w <= 17; ++w)
        writes.emplace_back(AREA_EEPROM, w);
    for (const Block& b : Pages({1, 3}, 8, 50))
        writes.push_back(b);
    EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), writes);  // no marker word
    HAdjustBlockA check;
    Bytes memory = m_radio.GetMemory();
    EXPECT_TRUE(check.ChecksumCheck(memory.data()));
    for (int p = 8; p <= 50; ++p)
        ASSERT_EQ(Slice(memory, PageOffset(p), kPage), Slice(m_aRadio, PageOffset(p), kPage)) << "page " << p;
}

TEST_F(HAlignEventTest, TheEndGivesTheRadioItsOwnDataBackWithTheNewAdjustment)
{
    ASSERT_EQ(RunAlignStart(), Dlg::RESULT_OK);
    // What the alignment changed in B: the high TX power and a TX VCO trim.
    m_aB[17] = 0x77;
    // The sum has to follow the change to byte 17, or B would carry an outdated one into the end
    // event.
    HAdjustBlockA().UpdateChecksum(m_aB.data());
    HTuningTable tuning;
    tuning.Load(m_aB.data());
    // One trim is set to 0 and one to 9, so the transfer must also carry a value that could be
    // mistaken for an empty one.
    tuning.SetData(3, HTuningPoint::LAST_COLUMN, 0);
    tuning.SetData(5, HTuningPoint::LAST_COLUMN, 9);
    tuning.Save(m_aB.data());
    // The end event puts the radio's own pages into B, so the aligned state is kept aside for the
    // comparisons.
    const Bytes aligned = m_aB;
    m_radio.ClearRecord();

    EXPECT_EQ(RunEvent(Dlg::EVENT_ALIGN_END, HTransferLists::ALIGN_END, &m_aA, &m_aB, Dlg::MODE_DOWNLOAD), Dlg::RESULT_OK);

    EXPECT_EQ(Boxes(), (std::vector{Box("Basic Alignment is Finished!", MB_ICONINFORMATION)}));
    // Adjustment mode ends with the reset frame; the radio restarts into clone mode.
    const std::vector<HRadioSim::Frame> frames = m_radio.Frames();
    ASSERT_FALSE(frames.empty());
    // The record was cleared before the run, so this is the first frame of the end event. It
    // arrives while the radio is still in adjustment mode; its third byte is the sum of the first
    // two.
    EXPECT_EQ(frames.front().bytes, (Bytes{0x38, 0x01, 0x39}));
    EXPECT_EQ(frames.front().mode, HRadioSim::Mode::Adjust);
    // Word 255 is bytes 510 and 511. It is written before and after everything else, so a transfer
    // that breaks off does not leave the finished A5 5A behind.
    std::vector<Block> writes = {{AREA_EEPROM, 255}};
    for (int w = 2; w <= 17; ++w)
        writes.emplace_back(AREA_EEPROM, w);
    for (const Block& b : Pages({1, 3}, 8, 50))
        writes.push_back(b);
    writes.emplace_back(AREA_EEPROM, 255);
    EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), writes);
    ExpectMarkerSequence(true);

    // A and the image: the radio's data with bytes 0-32 and the trims of the alignment.
    EXPECT_EQ(Slice(m_aA, 0, 33), Slice(aligned, 0, 33));
    HTuningTable result;
    result.Load(m_aA.data());
    EXPECT_EQ(result.GetData(3, HTuningPoint::LAST_COLUMN), 0);
    EXPECT_EQ(result.GetData(5, HTuningPoint::LAST_COLUMN), 9);
    // 43 pages from page 8 are pages 8 to 50, including those the start had overwritten with the
    // file's channels.
    EXPECT_EQ(Slice(m_aA, PageOffset(8), 43 * kPage), Slice(m_aRadio, PageOffset(8), 43 * kPage));
    EXPECT_EQ(Slice(m_aA, PageOffset(3), kPage), Slice(m_aRadio, PageOffset(3), kPage));
    // A and B may differ in the marker word, so its two bytes are taken from A first; every other
    // byte of the two buffers has to be equal.
    Bytes image = m_aB;
    image[510] = m_aA[510];
    image[511] = m_aA[511];
    EXPECT_TRUE(image == m_aA);
    // The radio: its own pages again, the new value with a sound sum, the marker done.
    const Bytes memory = m_radio.GetMemory();
    EXPECT_EQ(memory[17], 0x77);
    // These are bytes 4 to 33, the stored sum together with all the data it covers.
    EXPECT_EQ(Slice(memory, 4, 30), Slice(m_aA, 4, 30));
    for (int p : {1, 3, 8, 9, 13, 50})
        EXPECT_EQ(Slice(memory, PageOffset(p), kPage), Slice(m_aRadio, PageOffset(p), kPage)) << "page " << p;
    EXPECT_EQ(Slice(memory, 510, 2), (Bytes{0xA5, 0x5A}));
}

// ==== CH Fine Alignment =========================================================================

TEST_F(HAlignEventTest, ChFineAlignmentStartsInAdjustmentModeAndEndsWritingTheChannelPages)
{
    Bytes work(MEMORY_IMAGE_SIZE, 0);
    ASSERT_EQ(RunEvent(Dlg::EVENT_CH_FINE_ALIGN_START, HTransferLists::CH_FINE_ALIGN_START, &work, nullptr,
                       Dlg::MODE_UPLOAD),
              Dlg::RESULT_OK);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Adjust, 1000));
    EXPECT_FALSE(RadioWasWritten());
    // The work buffer started as zeros, so a match with the radio's pages shows that the start
    // really filled it for the sheet.
    EXPECT_EQ(Slice(work, PageOffset(8), 43 * kPage), Slice(m_aRadio, PageOffset(8), 43 * kPage));
    EXPECT_EQ(Slice(work, 0, 36), Slice(m_aRadio, 0, 36));

    HChannels channels;
    channels.Load(work.data());
    channels.SetChannelText(7, CH_TAG, QStringLiteral("FINE"));
    channels.Save(work.data());
    m_radio.ClearRecord();

    // The buffer filled as work buffer by the start now goes in as the image to write, and no work
    // buffer is given.
    EXPECT_EQ(RunEvent(Dlg::EVENT_CH_FINE_ALIGN_END, HTransferLists::CH_FINE_ALIGN_END, nullptr, &work, Dlg::MODE_UPLOAD),
              Dlg::RESULT_OK);

    EXPECT_EQ(Boxes(), (std::vector{Box("Channel Fine Alignment is Finished!", MB_ICONINFORMATION)}));
    EXPECT_EQ(m_radio.Frames().front().bytes, (Bytes{0x38, 0x01, 0x39}));
    // Between the two marker words only channel pages are written; words 2 to 17 are absent, so
    // the adjustment values in the radio stay untouched.
    std::vector<Block> writes = {{AREA_EEPROM, 255}};
    for (const Block& b : Pages({}, 8, 50))
        writes.push_back(b);
    writes.emplace_back(AREA_EEPROM, 255);
    EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), writes);
    const Bytes memory = m_radio.GetMemory();
    HChannels written;
    written.Load(memory.data());
    EXPECT_EQ(written.GetChannelText(7, CH_TAG).trimmed(), QStringLiteral("FINE"));
}

TEST_F(HAlignEventTest, ChFineAlignmentCancelOnlyEndsAdjustmentMode)
{
    Bytes work(MEMORY_IMAGE_SIZE, 0);
    ASSERT_EQ(RunEvent(Dlg::EVENT_CH_FINE_ALIGN_START, HTransferLists::CH_FINE_ALIGN_START, &work, nullptr,
                       Dlg::MODE_UPLOAD),
              Dlg::RESULT_OK);
    // Without this the bytes of the start would still be in the record, and the comparison of all
    // received bytes with a single frame could not hold.
    m_radio.ClearRecord();

    EXPECT_EQ(RunEvent(Dlg::EVENT_CH_FINE_ALIGN_CANCEL, HTransferLists::CH_FINE_ALIGN_CANCEL, nullptr, &work,
                       Dlg::MODE_UPLOAD),
              Dlg::RESULT_OK);

    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(m_radio.Received(), (Bytes{0x38, 0x01, 0x39}));
    EXPECT_FALSE(m_port.IsOpen());
}

TEST_F(HAlignEventTest, AStartThatCannotReadTheRadioLeavesNoAdjustmentMode)
{
    for (int nEvent : {static_cast<int>(Dlg::EVENT_ALIGN_START), static_cast<int>(Dlg::EVENT_CH_FINE_ALIGN_START)}) {
        SCOPED_TRACE(nEvent);
        m_radio.ClearFaults();
        // Both starts read page 8, so one fault serves both. It strikes during reading, before
        // anything is written and before adjustment mode is requested.
        m_radio.AddFault({FaultKind::SpoilSum, kReadPage, 8, -1, 0, {}});
        m_radio.ClearRecord();
        m_boxes.Clear();
        Bytes work(MEMORY_IMAGE_SIZE, 0);
        Bytes image(MEMORY_IMAGE_SIZE, 0);
        // The basic start needs a work buffer and an image, while the channel start gets no image
        // pointer at all.
        const bool bBasic = nEvent == Dlg::EVENT_ALIGN_START;
        EXPECT_EQ(RunEvent(nEvent, bBasic ? HTransferLists::ALIGN_START : HTransferLists::CH_FINE_ALIGN_START, &work,
                           bBasic ? &image : nullptr, bBasic ? Dlg::MODE_DOWNLOAD : Dlg::MODE_UPLOAD),
                  Dlg::RESULT_FAILED);
        EXPECT_EQ(Boxes(), (std::vector{Box("Communication Error!", MB_ICONSTOP)}));
        EXPECT_FALSE(RadioWasWritten());
        EXPECT_FALSE(m_port.IsOpen());
        EXPECT_NE(m_radio.GetMode(), HRadioSim::Mode::Adjust);
    }
}

// ==== Adjustment Recovery =======================================================================

TEST_F(HAlignEventTest, RecoveryReadsWithoutAskingAndWritesBetweenTheMarkers)
{
    m_radio.SetProgPassword("1234");  // the recovery asks no password
    Bytes copy(MEMORY_IMAGE_SIZE, 0);
    HPromptAnswers answers;
    ASSERT_EQ(RunEvent(Dlg::EVENT_ADJ_RECOVERY_START, HTransferLists::ADJ_RECOVERY_START, &copy, nullptr,
                       Dlg::MODE_UPLOAD),
              Dlg::RESULT_OK);
    EXPECT_EQ(answers.Prompts(), 0);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    // Unlike in StartReads, no code words or password page come before the lists, which is how
    // skipping the password shows in the frames. The flash list is expanded to page 50, whatever
    // channels are in use.
    HComRequest lists;
    HTransferLists::FillRequest(HTransferLists::ADJ_RECOVERY_START, {}, lists);
    std::vector<Block> reads = Expand(AREA_EEPROM, lists.m_aEepromRead, 0);
    for (const Block& b : Expand(AREA_FLASH, lists.m_aFlashRead, 50))
        reads.push_back(b);
    EXPECT_EQ(FramesOf({kReadWord, kReadPage}), reads);

    // The copy still carries the marker the radio had; the session writes FF FF first anyway.
    ASSERT_EQ(Slice(copy, 510, 2), Slice(m_aRadio, 510, 2));
    // Byte 20 belongs to word 10, inside the words 2 to 16 requested below, so the change has to
    // reach the radio.
    copy[20] = 0x3C;
    m_radio.ClearRecord();
    // This request is built by hand with fixed ranges: words 2 to 16 are bytes 4 to 33, and the
    // page range 92 to 94 includes both ends.
    auto* pEnd = new HComRequest;
    pEnd->m_nEvent = Dlg::EVENT_ADJ_RECOVERY_END;
    pEnd->m_nPortNo = kCom;
    pEnd->m_pImage = copy.data();
    pEnd->m_aEepromWrite.Add(2, 16);
    pEnd->m_aFlashWrite.Add(92, 94);
    // Copied before the request is handed to RunRequest, so the lists stay available to the test
    // after the run without going back to pEnd.
    m_lists = *pEnd;

    EXPECT_EQ(RunRequest(pEnd, Dlg::MODE_UPLOAD), Dlg::RESULT_OK);

    EXPECT_EQ(Boxes(), (std::vector{Box("Adjustment Recovery Complete!", MB_ICONINFORMATION)}));
    EXPECT_EQ(FramesOf({kWriteWord, kWritePage}), ExpectedWrites(copy));
    ExpectMarkerSequence(true);
    EXPECT_EQ(m_radio.GetByte(20), 0x3C);
}

}  // namespace
