// Adjustment Recovery: how the two sides of the adjustment data are judged, the checks of a
// saved file and of the production data, and the whole command from the Radio menu against
// radios whose EEPROM side, FLASH side or both sides are damaged.
#include <QTest>
#include <functional>

#include "HAdjustBlockA.h"
#include "HAdjustBlockB.h"
#include "HMainMenu.h"
#include "HRadioShellTestSupport.h"
#include "HStringTable.h"

namespace {

using F = CMainFrame;

// Writes nCount bytes starting at nFirst with no bounds check, so the caller must keep nFirst +
// nCount inside the image.
void Fill(Bytes& image, int nFirst, int nCount, BYTE nValue) { std::fill_n(image.begin() + nFirst, nCount, nValue); }

// A radio as the factory leaves it: both sides right, the hardware page sound.
Bytes SoundRadio() { return FactoryImage(0, 128, 0x21); }

class CMainFrameRecoveryTest : public HRadioShellTest {
protected:
    // The blocks written, in order.
    std::vector<Block> Writes() const { return FramesOf({kWriteWord, kWritePage}); }
    // Both ranges are inclusive, and the order given is the order expected. EEPROM word 255 frames
    // every sequence, so Expected({}, {{0, 94}}) gives 97 entries: the marker word, 95 pages, then
    // the marker word again. A word is two bytes, which puts the marker at bytes 510 and 511.
    static std::vector<Block> Expected(std::initializer_list<std::pair<int, int>> words,
                                       std::initializer_list<std::pair<int, int>> pages)
    {
        std::vector<Block> out = {{AREA_EEPROM, 255}};
        for (const auto& [nFirst, nLast] : words) {
            for (int w = nFirst; w <= nLast; ++w)
                out.emplace_back(AREA_EEPROM, w);
        }
        for (const auto& [nFirst, nLast] : pages) {
            for (int p = nFirst; p <= nLast; ++p)
                out.emplace_back(AREA_FLASH, p);
        }
        out.emplace_back(AREA_EEPROM, 255);
        return out;
    }
};

// ==== the judgement =============================================================================

TEST_F(CMainFrameRecoveryTest, TheReliabilityTestJudgesBothSidesAndTheHardwarePage)
{
    // nResult is a set of bits: 1 for a wrong FLASH side, 2 for a wrong EEPROM side, 0x80 for a
    // wrong hardware page. The bits do not simply add up: 0x80 joins a damaged EEPROM side as
    // 0x82, but with a damaged FLASH side the result stays 1.
    struct Case {
        const char* pszWhat;
        std::function<void(Bytes&)> spoil;
        int nResult;
    };
    // The two sides mirror each other: the header is at 502 to 509 in EEPROM and at 12548 to 12555
    // in FLASH, the values at 6 to 25 and at 12560 to 12579. A sum broken at byte 10 alone still
    // gives 0, but together with a header difference at byte 507 it gives 2. The blank EEPROM case
    // renews the checksum after filling, so the blank values themselves must give the damage away.
    const Case cases[] = {
        {"sound", [](Bytes&) {}, 0},
        {"equal headers outweigh a wrong sum", [](Bytes& r) { r[10] ^= 0x01; }, 0},
        {"the narrowband word is not compared", [](Bytes& r) { r[504] ^= 0xFF; }, 0},
        {"EEPROM header damaged", [](Bytes& r) { r[502] = 0x00; }, 2},
        {"EEPROM header and sum damaged", [](Bytes& r) { r[507] ^= 0x01; r[10] ^= 0x01; }, 2},
        {"a damaged firmware mark", [](Bytes& r) { r[507] ^= 0x01; r[0] = 0xDE; }, 2},
        {"FLASH header damaged", [](Bytes& r) { r[12548] = 0x00; }, 1},
        {"both headers damaged", [](Bytes& r) { r[502] = 0x00; r[12549] = 0x00; }, 3},
        {"hardware page byte 513 of 00", [](Bytes& r) { r[513] = 0x00; }, 0x80},
        {"hardware page byte 636 not FF", [](Bytes& r) { r[636] = 0x12; }, 0x80},
        {"hardware page wrong, EEPROM damaged", [](Bytes& r) { r[502] = 0x00; r[550] = 0xFF; }, 0x82},
        {"hardware page wrong, FLASH damaged", [](Bytes& r) { r[12548] = 0x00; r[512] = 0xFF; }, 1},
        // Blank data is the same on both sides, and still wrong.
        {"both sides blank FF", [](Bytes& r) { Fill(r, 4, 30, 0xFF); Fill(r, 502, 8, 0xFF); Fill(r, 12548, 32, 0xFF); }, 3},
        {"both sides blank 00", [](Bytes& r) { Fill(r, 4, 30, 0x00); Fill(r, 502, 8, 0x00); Fill(r, 12548, 32, 0x00); }, 3},
        {"blank FLASH values", [](Bytes& r) { Fill(r, 12560, 20, 0xFF); }, 1},
        {"blank EEPROM values", [](Bytes& r) { Fill(r, 6, 20, 0x00); HAdjustBlockA().UpdateChecksum(r.data()); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Each case spoils a fresh image, otherwise the damage of earlier cases would add up.
        Bytes radio = SoundRadio();
        c.spoil(radio);
        EXPECT_EQ(F::ReliabilityTest(radio.data()), c.nResult);
    }
}

TEST_F(CMainFrameRecoveryTest, ASavedFileMustBeOfTheRadiosBandTypeAndPower)
{
    // nField and nValue change one hardware field of the file only. The radio keeps the values of
    // SoundRadio, so every refusal comes from that single difference.
    struct Case {
        const char* pszWhat;
        int nField;
        int nValue;
        UINT nMessage;  // 0: it fits
    };
    const Case cases[] = {
        {"the same model", HHardwareData::BAND, 0, 0},
        {"another band", HHardwareData::BAND, 2, 85},
        {"another product type", HHardwareData::PRODUCT_TYPE, 1, 150},
        {"another TX power", HHardwareData::TX_POWER, 1, 119},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // A new recorder for each case keeps the list of boxes free of earlier messages. The
        // comparison below is exact, so a second box would fail the test too.
        HTestMessages boxes;
        const Bytes radio = SoundRadio();
        Bytes file = SoundRadio();
        SetHardware(file, c.nField, c.nValue);
        EXPECT_EQ(F::FileCheckOnRecovery(radio.data(), file.data()), c.nMessage == 0 ? TRUE : FALSE);
        EXPECT_EQ(boxes.Texts(), c.nMessage == 0 ? QStringList() : QStringList{LoadStringById(c.nMessage)});
    }
}

TEST_F(CMainFrameRecoveryTest, TheLotNumberMayDifferByTenAtTheUsersWord)
{
    // nLot goes into the EEPROM header at byte 507 and nCopy into its mirror in the FLASH header
    // at byte 12553. nAnswer is the user's reply if a question comes up.
    struct Case {
        int nLot;
        int nCopy;
        int nAnswer;
        BOOL bFits;
        UINT nMessage;  // 0: none
    };
    // The distance counts in both directions: 40/50 and 50/40 both raise question 135, and the
    // answer decides. At 40/51 the distance is 11, so message 134 refuses the radio although a Yes
    // is waiting. Equal numbers pass without a box, even with a No waiting.
    const Case cases[] = {
        {40, 40, IDNO, TRUE, 0}, {40, 50, IDYES, TRUE, 135}, {40, 50, IDNO, FALSE, 135},
        {50, 40, IDYES, TRUE, 135}, {40, 51, IDYES, FALSE, 134},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nLot << "/" << c.nCopy);
        HTestMessages boxes;
        boxes.Answer(c.nAnswer);
        Bytes radio = SoundRadio();
        radio[507] = static_cast<BYTE>(c.nLot);
        radio[12553] = static_cast<BYTE>(c.nCopy);
        EXPECT_EQ(F::SerialNumberCheck(radio.data()), c.bFits);
        EXPECT_EQ(boxes.Texts(), c.nMessage == 0 ? QStringList() : QStringList{LoadStringById(c.nMessage)});
    }
}

// ==== the command ===============================================================================

TEST_F(CMainFrameRecoveryTest, RecoverARadioWithDamagedEepromAdjustmentData)
{
    // The header byte at 502 makes the EEPROM side the wrong one. Bytes 8 and 12 lie among the
    // adjustment values, so the comparison with the FLASH copy at the end can only hold if the
    // values were really copied back.
    Bytes radio = SoundRadio();
    radio[0] = 0x01;  // firmware 1.47, which no default image carries
    radio[1] = 0x47;
    radio[502] = 0x00;
    radio[8] ^= 0x5A;
    radio[12] ^= 0x33;
    m_radio.SetMemory(radio.data());
    StartWith();
    // The open document is built with other arguments than the radio's image. It is committed and
    // kept here so that the last check can show that the recovery does not touch it.
    OpenDocument(FactoryImage(0, 40, 0x52));
    const Bytes document = CommittedImage();
    m_messages.Answer(IDYES);

    Frame()->OnCommand(ID_RADIO_ADJUSTMENT_RECOVER);

    EXPECT_EQ(Boxes(), (std::vector{BoxOf(138, MB_ICONQUESTION), BoxOf("Adjustment Recovery Complete!", MB_ICONINFORMATION)}));
    // All 256 EEPROM words are rewritten. Word 255 therefore appears three times: as the opening
    // marker, as the last of the range and as the closing marker.
    EXPECT_EQ(Writes(), Expected({{0, 255}}, {{8, 50}, {92, 94}}));
    const Bytes after = m_radio.GetMemory();
    // The adjustment values and the header from the shipping copy, a sound sum, the radio's own
    // firmware bytes.
    EXPECT_EQ(Slice(after, 6, 20), Slice(radio, 12560, 20));
    // The damaged byte 502 was 0x00, so this holds only if the header was taken from 12548.
    EXPECT_EQ(Slice(after, 502, 8), Slice(radio, 12548, 8));
    EXPECT_EQ(Slice(after, 0, 4), Slice(radio, 0, 4));
    HAdjustBlockA block;
    EXPECT_TRUE(block.ChecksumCheck(after.data()));
    EXPECT_EQ(F::ReliabilityTest(after.data()), 0);
    HChannels channels;
    channels.Load(after.data());
    EXPECT_EQ(channels.GetGroupChannelCount(0), 16);
    EXPECT_EQ(Slice(after, 510, 2), (Bytes{0xA5, 0x5A}));
    EXPECT_EQ(FirstDifference(CommittedImage(), document), -1);
}

TEST_F(CMainFrameRecoveryTest, RecoverARadioWithDamagedFlashDataFromASavedFile)
{
    const Bytes sound = SoundRadio();
    // The file is written before any damage is done, so it holds the sound image. ASSERT stops the
    // test here if it cannot be written, as nothing below makes sense without it.
    ASSERT_TRUE(WriteBytes(File(QStringLiteral("saved.Q71")), sound));
    Bytes radio = sound;
    // Byte 12548 spoils the FLASH header. Byte 12565 is the sixth adjustment value, whose intact
    // mirror is EEPROM byte 11.
    radio[12548] = 0x00;
    radio[12565] ^= 0x5A;
    m_radio.SetMemory(radio.data());
    StartWith();
    m_messages.Answer(IDYES);
    // The answers must be queued before the command is sent, because the command does not return
    // until its boxes and the file dialog are done.
    m_fileDialogs.Answer(File(QStringLiteral("saved.Q71")));

    Frame()->OnCommand(ID_RADIO_ADJUSTMENT_RECOVER);

    EXPECT_EQ(Boxes(), (std::vector{BoxOf(139, MB_ICONQUESTION), BoxOf("Adjustment Recovery Complete!", MB_ICONINFORMATION)}));
    ASSERT_EQ(m_fileDialogs.Count(), 1);
    EXPECT_EQ(m_fileDialogs.Requests()[0].strFilter, QStringLiteral("QD71 Files(*.Q71)|*.Q71||"));
    EXPECT_EQ(m_fileDialogs.Requests()[0].nFlags, UINT{OFN_HIDEREADONLY | OFN_FILEMUSTEXIST});
    // The next dialog for image files starts where the saved file was found.
    EXPECT_EQ(HPlatform::FileDialogStartFolder(m_fileDialogs.Requests()[0]),
              QFileInfo(File(QStringLiteral("saved.Q71"))).absolutePath());
    // The whole range of pages 0 to 94 is written here, and no EEPROM word except the marker.
    EXPECT_EQ(Writes(), Expected({}, {{0, 94}}));
    const Bytes after = m_radio.GetMemory();
    // The shipping copy rebuilt from the EEPROM side.
    EXPECT_EQ(Slice(after, 12548, 8), Slice(radio, 502, 8));
    // 12558 + 2 is 12560, the start of the values on the FLASH side.
    EXPECT_EQ(Slice(after, 12558 + 2, 20), Slice(radio, 6, 20));
    HAdjustBlockB backup;
    EXPECT_TRUE(backup.ChecksumCheck(after.data()));
    EXPECT_EQ(F::ReliabilityTest(after.data()), 0);
    EXPECT_EQ(Slice(after, 0, 510), Slice(radio, 0, 510));  // no EEPROM word was written but the marker
}

TEST_F(CMainFrameRecoveryTest, ARadioDamagedOnBothSidesIsNotWritten)
{
    // The damage sits in different header bytes, 502 and 12549, and the judgement is 3. Neither
    // side can serve as the source for the other, so the command ends with a message and no answer
    // is queued.
    Bytes radio = SoundRadio();
    radio[502] = 0x00;
    radio[12549] = 0x00;
    m_radio.SetMemory(radio.data());
    StartWith();

    Frame()->OnCommand(ID_RADIO_ADJUSTMENT_RECOVER);

    EXPECT_EQ(Boxes(), (std::vector{BoxOf(133, MB_ICONEXCLAMATION)}));
    EXPECT_TRUE(Writes().empty());
    // Reads must have taken place: the refusal comes from judging the radio's data, not from a
    // command that never reached the radio.
    EXPECT_FALSE(FramesOf({kReadWord, kReadPage}).empty());
    EXPECT_TRUE(m_radio.GetMemory() == radio);
}

TEST_F(CMainFrameRecoveryTest, EveryDeclinedStepWritesNothing)
{
    // The answers are queued in the order in which the questions appear, and boxes lists every box
    // expected for the case.
    struct Case {
        const char* pszWhat;
        std::function<void(Bytes&)> spoil;
        std::vector<int> answers;
        QString strFile;  // the file dialog's answer; empty: cancelled
        std::vector<std::pair<QString, UINT>> boxes;
    };
    const QString strOther = File(QStringLiteral("other.Q71"));
    // In the last case the user says Yes to question 137 and No to question 147, and still nothing
    // may be written. Both questions must therefore be settled before the first write, or a
    // refusal would leave the radio half recovered.
    const Case cases[] = {
        {"both right, no", [](Bytes&) {}, {IDNO}, QString(), {BoxOf(137, MB_ICONQUESTION)}},
        {"FLASH right, no", [](Bytes& r) { r[502] = 0; }, {IDNO}, QString(), {BoxOf(138, MB_ICONQUESTION)}},
        {"no file picked", [](Bytes& r) { r[12548] = 0; }, {IDYES}, QString(),
         {BoxOf(139, MB_ICONQUESTION), BoxOf(136, MB_ICONSTOP)}},
        {"a file of another band", [](Bytes& r) { r[12548] = 0; }, {IDYES}, strOther,
         {BoxOf(139, MB_ICONQUESTION), BoxOf(85, MB_ICONSTOP)}},
        {"the hardware step declined", [](Bytes& r) { r[513] = 0; }, {IDYES, IDNO}, QString(),
         {BoxOf(137, MB_ICONQUESTION), BoxOf(147, MB_ICONQUESTION)}},
    };
    Bytes other = SoundRadio();
    SetHardware(other, HHardwareData::BAND, 2);
    ASSERT_TRUE(WriteBytes(strOther, other));
    StartWith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes radio = SoundRadio();
        c.spoil(radio);
        m_radio.SetMemory(radio.data());
        // The program is started once for all cases, so the recorded frames and boxes of the
        // previous case have to be dropped here.
        m_radio.ClearRecord();
        m_messages.Clear();
        for (int nAnswer : c.answers)
            m_messages.Answer(nAnswer);
        if (!c.strFile.isEmpty())
            m_fileDialogs.Answer(c.strFile);

        Frame()->OnCommand(ID_RADIO_ADJUSTMENT_RECOVER);

        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_TRUE(Writes().empty());
        EXPECT_TRUE(m_radio.GetMemory() == radio);
    }
}

TEST_F(CMainFrameRecoveryTest, AWrongHardwarePageIsTakenFromASavedFileAfterTheAdjustmentData)
{
    const Bytes sound = SoundRadio();
    ASSERT_TRUE(WriteBytes(File(QStringLiteral("saved.Q71")), sound));
    Bytes radio = sound;
    // Only the hardware page is wrong, which is judged 0x80. Both adjustment sides are right, so
    // the first question is 137, and 147 follows for the hardware page.
    radio[513] = 0x00;
    m_radio.SetMemory(radio.data());
    StartWith();
    m_messages.Answer(IDYES);
    m_messages.Answer(IDYES);
    m_fileDialogs.Answer(File(QStringLiteral("saved.Q71")));

    Frame()->OnCommand(ID_RADIO_ADJUSTMENT_RECOVER);

    EXPECT_EQ(Boxes(), (std::vector{BoxOf(137, MB_ICONQUESTION), BoxOf(147, MB_ICONQUESTION),
                                    BoxOf("Adjustment Recovery Complete!", MB_ICONINFORMATION)}));
    // Words 2 to 16 are bytes 4 to 33 and words 251 to 254 are bytes 502 to 509: the adjustment
    // block and its header. Pages 0 and 1 come last in spite of their low numbers, because the
    // hardware data is written after the adjustment data.
    EXPECT_EQ(Writes(), Expected({{2, 16}, {251, 254}}, {{8, 50}, {92, 94}, {0, 1}}));
    const Bytes after = m_radio.GetMemory();
    EXPECT_EQ(Slice(after, PageOffset(0), kPage), Slice(sound, PageOffset(0), kPage));
    EXPECT_EQ(F::ReliabilityTest(after.data()), 0);
}

}  // namespace
