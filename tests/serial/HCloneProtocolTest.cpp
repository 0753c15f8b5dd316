// The clone-mode protocol against the simulated radio: the handshakes, every frame on the wire,
// the radio's faults and the error codes they leave, and what the session log may show.
#include <QFile>
#include <functional>
#include <thread>

#include "HQdCommonCommunication.h"
#include "HSerialTestSupport.h"
#include "HSessionTestSupport.h"

namespace {

using Bytes = std::vector<BYTE>;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;

// The EEPROM's 256 two-byte words fill offsets 0 to 511 of the image, so flash page n starts at
// 512 + 128 * n; page 3, for example, is at 896.
constexpr int kFlashBase = 512;

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The image and the simulated radio's memory share the same offsets but start with different
// contents, so a transferred block shows up as agreement between the two. Each test starts the
// radio itself, because some must first set noise, switch it off or change its memory.
class HCloneProtocolTest : public HRadioLineTest {
protected:
    void SetUp() override
    {
        HRadioLineTest::SetUp();
        m_aRadio.resize(MEMORY_IMAGE_SIZE);
        // 13 * 256 is a multiple of 256, so i * 13 alone would repeat every 256 bytes and page 3
        // would equal page 5. Adding i / 256 shifts each run of 256 by one, so a page taken from
        // the wrong place is noticed.
        for (size_t i = 0; i < m_aRadio.size(); ++i)
            m_aRadio[i] = static_cast<BYTE>(i * 13 + i / 256 + 1);
        m_radio.SetMemory(m_aRadio.data());
        m_aImage.assign(MEMORY_IMAGE_SIZE, 0x11);
        m_request.m_nPortNo = kCom;
    }

    // Port open and the radio in clone mode, with the Check bytes still on their way dropped.
    void StartClone()
    {
        m_radio.Start();
        // A failed ASSERT here only leaves this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(m_comm.OpenPort(&m_request));
        ASSERT_TRUE(m_comm.SetCloneMode(&m_request));
        ASSERT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Clone, 1000));
        // The pause has to come before ClearRecord: what is still in transit is recorded first and
        // then dropped, and a test's record starts with its own frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_radio.ClearRecord();
    }

    Bytes RadioBytes(int nOffset, int nCount) const
    {
        // One local vector supplies both iterators, which must belong to the same container.
        const std::vector<BYTE> aMemory = m_radio.GetMemory();
        return Bytes(aMemory.begin() + nOffset, aMemory.begin() + nOffset + nCount);
    }
    Bytes ImageBytes(int nOffset, int nCount) const
    {
        return Bytes(m_aImage.begin() + nOffset, m_aImage.begin() + nOffset + nCount);
    }

    // The handshake's reads and port resets as the log shows them, in order.
    QStringList HandshakeSteps() const
    {
        QStringList steps;
        // A message that ends in "(read 5)" has two space-separated fields there, so the section
        // from -2 keeps just "(read 5)"; the port message becomes "reset".
        for (const QString& msg : m_log.Select({QStringLiteral("No byte from the radio"), QStringLiteral("Port Reset!!")}))
            steps << (msg.startsWith(QLatin1String("Port")) ? QStringLiteral("reset") : msg.section(QLatin1Char(' '), -2));
        return steps;
    }

    HSessionLog m_log{m_dir};
    HSerialPort m_port;
    // Gets the address of m_port, so m_port must stay declared before it: members are built in
    // order and destroyed in reverse.
    HQdCommonCommunication m_comm{0, &m_port, nullptr};
    HComRequest m_request;
    std::vector<BYTE> m_aRadio;
    std::vector<BYTE> m_aImage;
};

TEST_F(HCloneProtocolTest, HandshakeSkipsNoiseAndAnswersTheCheckByte)
{
    // The radio is switched on only once the handshake listens, so the noise is not purged away.
    m_radio.SetNoise({0x00, 0x00});
    m_radio.SetRadioOn(false);
    m_radio.Start();
    ASSERT_TRUE(m_comm.OpenPort(&m_request));
    std::thread switchOn([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        m_radio.SetRadioOn(true);
    });
    // The result is kept and checked after the join: a failed ASSERT before it would leave the
    // test with switchOn still joinable, and the thread's destructor would then end the whole
    // program.
    const BOOL bTaken = m_comm.SetCloneMode(&m_request);
    switchOn.join();

    ASSERT_TRUE(bTaken);
    EXPECT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Clone, 1000));
    EXPECT_EQ(m_radio.Received(), Bytes{HQdCommonCommunication::CMD_POWER_ON});
    // Both 00 bytes are passed over without an answer; 50 is the Check byte, and only then does
    // the 40 go out.
    EXPECT_EQ(m_log.Select({QStringLiteral("RcvData"), QStringLiteral("SendData")}),
              (QStringList{"RcvData 00", "RcvData 00", "RcvData 50", "SendData 40"}));
}

TEST_F(HCloneProtocolTest, AdjustmentHandshakeAnswersWithTheAdjModeByte)
{
    m_radio.Start();
    ASSERT_TRUE(m_comm.OpenPort(&m_request));
    ASSERT_TRUE(m_comm.SetAdjMode(&m_request));
    EXPECT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Adjust, 1000));
    EXPECT_EQ(m_radio.Received(), Bytes{HQdCommonCommunication::CMD_ADJ_MODE});
}

TEST_F(HCloneProtocolTest, SilentRadioResetsThePortAfterReads5_10_15)
{
    const HTimingScale shorter(0.02);  // two whole handshakes of 20 reads
    m_radio.SetRadioOn(false);
    m_radio.Start();
    ASSERT_TRUE(m_comm.OpenPort(&m_request));
    // 9 is a marker that the call must replace. COM_ERROR_SILENT is also what a successful
    // transfer leaves, so the code means little without the return value.
    m_request.m_nErrorCode = 9;
    EXPECT_FALSE(m_comm.SetCloneMode(&m_request));
    EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_SILENT);

    QStringList expected;
    // Reads count from 0 to 19, and a reset is logged after the read that triggers it: "(read 5)",
    // "reset", "(read 6)". Read 0 triggers none, although it is a multiple of 5.
    for (int nRead = 0; nRead < 20; ++nRead) {
        expected << QStringLiteral("(read %1)").arg(nRead);
        if (nRead == 5 || nRead == 10 || nRead == 15)
            expected << QStringLiteral("reset");
    }
    EXPECT_EQ(HandshakeSteps(), expected);
    EXPECT_TRUE(m_port.IsOpen());  // left open for the caller's reset and close
    EXPECT_TRUE(m_radio.Received().empty());

    // The adjustment handshake never resets the port.
    m_log.Clear();
    m_request.m_nErrorCode = 9;
    EXPECT_FALSE(m_comm.SetAdjMode(&m_request));
    EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_SILENT);
    EXPECT_EQ(HandshakeSteps().size(), 20);
    EXPECT_FALSE(HandshakeSteps().contains(QStringLiteral("reset")));
}

TEST_F(HCloneProtocolTest, FailedReopenEndsInAPortErrorAndTheClosedPortIsLeftAlone)
{
    m_radio.SetRadioOn(false);
    m_radio.Start();
    ASSERT_TRUE(m_comm.OpenPort(&m_request));
    // The device disappears: the reset at read 5 cannot open it again.
    ASSERT_TRUE(QFile::remove(m_dir.File(QStringLiteral("ports/com%1").arg(kCom))));

    EXPECT_FALSE(m_comm.SetCloneMode(&m_request));
    EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_PORT);
    QStringList expected;
    for (int nRead = 0; nRead <= 5; ++nRead)
        expected << QStringLiteral("(read %1)").arg(nRead);
    expected << QStringLiteral("reset");
    EXPECT_EQ(HandshakeSteps(), expected);
    EXPECT_FALSE(m_port.IsOpen());

    // Later steps of the session report the port error without touching a device.
    m_request.m_nErrorCode = 0;
    EXPECT_FALSE(m_comm.ReadBlock(AREA_EEPROM, 1, 0, m_aImage.data(), &m_request));
    EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_PORT);
    m_request.m_nErrorCode = 0;
    EXPECT_FALSE(m_comm.WriteBlock(AREA_FLASH, 8, 0, m_aImage.data(), &m_request));
    EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_PORT);
    m_request.m_nErrorCode = 0;
    EXPECT_FALSE(m_comm.SendReset(&m_request));
    EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_PORT);
    EXPECT_TRUE(m_radio.Received().empty());
}

TEST_F(HCloneProtocolTest, EveryFrameOnTheWire)
{
    ASSERT_NO_FATAL_FAILURE(StartClone());
    // The XOR gives 128 different values, 0x80 to 0xFF, so two swapped bytes in the page would
    // change the frame.
    for (int i = 0; i < 128; ++i)
        m_aImage[static_cast<size_t>(kFlashBase + 128 * 8 + i)] = static_cast<BYTE>(0xC0 ^ i);
    m_aImage[10] = 0xAB;
    m_aImage[11] = 0xCD;
    const Bytes aPage8 = ImageBytes(kFlashBase + 128 * 8, 128);
    // The length byte counts what follows it: 0x82 is 130, for the page number, 128 data bytes and
    // the sum. The sum is the low byte of everything before it: the header gives 0x17D, kept as
    // 0x7D, the page adds 0xC0, and the frame ends in 0x3D.
    BYTE nPage8Sum = static_cast<BYTE>(0xF3 + 0x82 + 0x08);
    for (BYTE b : aPage8)
        nPage8Sum = static_cast<BYTE>(nPage8Sum + b);

    struct Case {
        const char* pszWhat;
        std::function<BOOL()> fnRun;
        Bytes aFrame;            // what the radio received
        int nOffset, nCount;     // bytes that must then agree between image and radio
    };
    // The cases share one session and one image. The reads store at 32, 510, page 3 and page 94,
    // clear of bytes 10 and 11 and of page 8, whose write frames are worked out beforehand; a read
    // added here must not overlap them.
    const Case cases[] = {
        {"read word 16", [&] { return m_comm.ReadBlock(AREA_EEPROM, 16, 0, m_aImage.data(), &m_request); },
         {0xF0, 0x02, 0x10, 0x02}, 32, 2},
        {"read word 255", [&] { return m_comm.ReadBlock(AREA_EEPROM, 255, 0, m_aImage.data(), &m_request); },
         {0xF0, 0x02, 0xFF, 0xF1}, 510, 2},
        {"read page 3", [&] { return m_comm.ReadBlock(AREA_FLASH, 3, 0, m_aImage.data(), &m_request); },
         {0xF2, 0x02, 0x03, 0xF7}, kFlashBase + 3 * 128, 128},
        {"read page 94", [&] { return m_comm.ReadBlock(AREA_FLASH, 94, 0, m_aImage.data(), &m_request); },
         {0xF2, 0x02, 0x5E, 0x52}, kFlashBase + 94 * 128, 128},
        {"write word 5", [&] { return m_comm.WriteBlock(AREA_EEPROM, 5, 0, m_aImage.data(), &m_request); },
         {0xF1, 0x04, 0x05, 0xAB, 0xCD, 0x72}, 10, 2},
        {"write page 8", [&] { return m_comm.WriteBlock(AREA_FLASH, 8, 0, m_aImage.data(), &m_request); },
         Concat(Concat({0xF3, 0x82, 0x08}, aPage8), {nPage8Sum}), kFlashBase + 8 * 128, 128},
        {"write page 8 without a request", [&] { return m_comm.WriteBlock(AREA_FLASH, 8, 0, m_aImage.data()); },
         Concat(Concat({0xF3, 0x82, 0x08}, aPage8), {nPage8Sum}), kFlashBase + 8 * 128, 128},
        {"reset", [&] { return m_comm.SendReset(&m_request); }, {0x38, 0x01, 0x39}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_radio.ClearRecord();
        m_request.m_nErrorCode = 9;
        EXPECT_TRUE(c.fnRun());
        const auto frames = m_radio.Frames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].bytes, c.aFrame);
        EXPECT_TRUE(frames[0].bSumOk);
        EXPECT_EQ(m_radio.Received(), c.aFrame);  // nothing else went out
        // The text of pszWhat picks the check: a case with "without" in its name passes no
        // request, so the marker 9 has to survive. Renaming a case can therefore change what it
        // tests.
        if (std::string(c.pszWhat).find("without") == std::string::npos)
            EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_SILENT);
        else
            EXPECT_EQ(m_request.m_nErrorCode, 9);
        // For a read this shows that the bytes were stored, for a write that the radio took them.
        // The second write of page 8 finds them equal already, so there the frame is the proof;
        // the reset compares two empty ranges.
        EXPECT_EQ(ImageBytes(c.nOffset, c.nCount), RadioBytes(c.nOffset, c.nCount));
    }
    EXPECT_EQ(m_radio.ResetCount(), 1);
}

TEST_F(HCloneProtocolTest, FaultsGiveTheirResultAndErrorCode)
{
    ASSERT_NO_FATAL_FAILURE(StartClone());
    enum Op { READ_WORD, READ_PAGE, WRITE_WORD, WRITE_PAGE };
    struct Case {
        const char* pszWhat;
        Fault fault;
        Op op;
        BOOL bResult;
        int nErrorCode;
    };
    // Each fault strikes once, at the given command. What nValue means depends on the kind: 60
    // goes with a page cut short, 20 with a late one.
    auto fault = [](FaultKind kind, int nCommand, int nValue = 0, Bytes aPrefix = {}) {
        Fault f;
        f.kind = kind;
        f.nCommand = nCommand;
        f.nTimes = 1;
        f.nValue = nValue;
        f.aPrefix = std::move(aPrefix);
        return f;
    };
    // A reply with bytes missing ends in COM_ERROR_TIMEOUT. One that arrives but is wrong or a
    // refusal leaves COM_ERROR_SILENT, the same as success, so only the result tells them apart.
    // Unlike the handshake, a block read does not skip a stray byte: the 0x50 in front spoils the
    // whole reply.
    const Case cases[] = {
        {"page sum off by one", fault(FaultKind::SpoilSum, 0xF2), READ_PAGE, FALSE, COM_ERROR_SILENT},
        {"page cut short", fault(FaultKind::CutShort, 0xF2, 60), READ_PAGE, FALSE, COM_ERROR_TIMEOUT},
        {"page never answered", fault(FaultKind::NoReply, 0xF2), READ_PAGE, FALSE, COM_ERROR_TIMEOUT},
        {"page late but whole", fault(FaultKind::Delay, 0xF2, 20), READ_PAGE, TRUE, COM_ERROR_SILENT},
        {"word sum off by one", fault(FaultKind::SpoilSum, 0xF0), READ_WORD, FALSE, COM_ERROR_SILENT},
        {"word of another command", fault(FaultKind::WrongCommand, 0xF0), READ_WORD, FALSE, COM_ERROR_SILENT},
        {"word behind a stray byte", fault(FaultKind::Prefix, 0xF0, 0, {0x50}), READ_WORD, FALSE, COM_ERROR_SILENT},
        {"word cut short", fault(FaultKind::CutShort, 0xF0, 3), READ_WORD, FALSE, COM_ERROR_TIMEOUT},
        {"page refused", fault(FaultKind::Refuse, 0xF3), WRITE_PAGE, FALSE, COM_ERROR_SILENT},
        {"page never acknowledged", fault(FaultKind::NoReply, 0xF3), WRITE_PAGE, FALSE, COM_ERROR_TIMEOUT},
        {"word write sum spoilt", fault(FaultKind::SpoilSum, 0xF1), WRITE_WORD, FALSE, COM_ERROR_SILENT},
        {"word write of another command", fault(FaultKind::WrongCommand, 0xF1), WRITE_WORD, FALSE, COM_ERROR_SILENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_aImage.assign(MEMORY_IMAGE_SIZE, 0x11);
        const std::vector<BYTE> aBefore = m_aImage;
        m_radio.AddFault(c.fault);
        m_request.m_nErrorCode = 9;
        BOOL bResult = FALSE;
        switch (c.op) {
        case READ_WORD: bResult = m_comm.ReadBlock(AREA_EEPROM, 16, 0, m_aImage.data(), &m_request); break;
        case READ_PAGE: bResult = m_comm.ReadBlock(AREA_FLASH, 3, 0, m_aImage.data(), &m_request); break;
        case WRITE_WORD: bResult = m_comm.WriteBlock(AREA_EEPROM, 16, 0, m_aImage.data(), &m_request); break;
        case WRITE_PAGE: bResult = m_comm.WriteBlock(AREA_FLASH, 3, 0, m_aImage.data(), &m_request); break;
        }
        EXPECT_EQ(bResult, c.bResult);
        EXPECT_EQ(m_request.m_nErrorCode, c.nErrorCode);
        if (c.op == READ_WORD || c.op == READ_PAGE) {
            // The whole image is compared, so storing just the first part of a page cut short
            // would be caught too.
            if (!bResult)
                EXPECT_EQ(m_aImage, aBefore);  // nothing stored from a bad reply
            else
                EXPECT_EQ(ImageBytes(kFlashBase + 3 * 128, 128), RadioBytes(kFlashBase + 3 * 128, 128));
        }
        m_radio.ClearFaults();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // what came late is purged by the next frame
    }
}

TEST_F(HCloneProtocolTest, RadioGoneDuringTheReplyIsAPortError)
{
    ASSERT_NO_FATAL_FAILURE(StartClone());
    // With no reply due, ReadBlock is still waiting when the line closes. The same silence on an
    // open line gives COM_ERROR_TIMEOUT; the closed line turns it into COM_ERROR_PORT.
    Fault silent;
    silent.kind = FaultKind::NoReply;
    silent.nCommand = 0xF2;
    m_radio.AddFault(silent);
    m_radio.VanishAfterFrames(2);  // the take-over, then this frame: its echo goes out, then the line closes
    m_request.m_nErrorCode = 9;
    EXPECT_FALSE(m_comm.ReadBlock(AREA_FLASH, 3, 0, m_aImage.data(), &m_request));
    EXPECT_EQ(m_request.m_nErrorCode, COM_ERROR_PORT);
}

TEST_F(HCloneProtocolTest, BlocksOutsideTheImageAreRefusedBeforeAnythingIsSent)
{
    ASSERT_NO_FATAL_FAILURE(StartClone());
    const std::vector<BYTE> aBefore = m_aImage;
    // Page 94 is the last one: page 95 would start at 512 + 95 * 128 = 12672. Word 256, tried
    // below, would start at 512, inside the flash part, and its number no longer fits the single
    // byte it has in the frame.
    EXPECT_FALSE(m_comm.ReadBlock(AREA_FLASH, 95, 0, m_aImage.data(), &m_request));
    EXPECT_FALSE(m_comm.ReadBlock(AREA_FLASH, 255, 0, m_aImage.data(), &m_request));
    EXPECT_FALSE(m_comm.WriteBlock(AREA_FLASH, 95, 0, m_aImage.data(), &m_request));
    EXPECT_FALSE(m_comm.ReadBlock(2, 0, 0, m_aImage.data(), &m_request));
    EXPECT_FALSE(m_comm.ReadBlock(AREA_EEPROM, 256, 0, m_aImage.data(), &m_request));
    EXPECT_FALSE(m_comm.ReadBlock(AREA_EEPROM, 1, 0, nullptr, &m_request));
    EXPECT_EQ(m_aImage, aBefore);
    EXPECT_TRUE(m_radio.Received().empty());
}

TEST_F(HCloneProtocolTest, FramesOfThePasswordPageAreLoggedMasked)
{
    // Page 1 holds the power-on password (709-714) and the programming password (715-720).
    std::vector<BYTE> aRadio = m_aRadio;
    // Page 1 covers 640 to 767. The passwords become 0xA0 to 0xAB and the rest 0x11, so each token
    // in the log tells which kind of byte it was.
    for (int i = kFlashBase + 128; i < kFlashBase + 256; ++i)
        aRadio[static_cast<size_t>(i)] = 0x11;
    for (int i = 709; i <= 720; ++i)
        aRadio[static_cast<size_t>(i)] = static_cast<BYTE>(0xA0 + (i - 709));
    m_radio.SetMemory(aRadio.data());
    ASSERT_NO_FATAL_FAILURE(StartClone());
    m_log.Clear();

    // The read has to come first: it brings the passwords into m_aImage, and the write then sends
    // them back, so both directions carry them.
    ASSERT_TRUE(m_comm.ReadBlock(AREA_FLASH, 1, 0, m_aImage.data(), &m_request));
    ASSERT_TRUE(m_comm.WriteBlock(AREA_FLASH, 1, 0, m_aImage.data(), &m_request));
    EXPECT_EQ(ImageBytes(709, 12), RadioBytes(709, 12));

    const QStringList frames = m_log.Select({QStringLiteral("RcvData ["), QStringLiteral("SendData [")});
    // Request, reply, write frame and acknowledgement, in this order; entries 1 and 2 carry the
    // page.
    ASSERT_EQ(frames.size(), 4);
    // The read reply: F2 81, the page, the sum; the write frame: F3 82 01, the page, the sum.
    struct Expect {
        int nFrame;
        int nDataIndex;
    };
    for (const Expect& e : {Expect{1, 2}, Expect{2, 3}}) {
        const QString strBytes = frames[e.nFrame].section(QLatin1Char('['), 1).chopped(1);
        const QStringList tokens = strBytes.split(QLatin1Char(' '));
        // The reply has 2 + 128 + 1 = 131 tokens and the write frame 132. Offset 709 is data byte
        // 69 of the page, so in the reply it is token 71.
        ASSERT_EQ(tokens.size(), e.nDataIndex + 128 + 1) << frames[e.nFrame].toStdString();
        for (int i = 0; i < 128; ++i) {
            const int nOffset = kFlashBase + 128 + i;
            const bool bSecret = nOffset >= 709 && nOffset <= 720;
            EXPECT_EQ(tokens[e.nDataIndex + i], bSecret ? QStringLiteral("**") : QStringLiteral("11")) << nOffset;
        }
        EXPECT_EQ(tokens.last(), QStringLiteral("**"));  // the sum would tell the passwords' total
    }
    // Searches the whole log, not just the two page frames. The hex digits come out in lower case,
    // hence toUpper.
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(m_log.Text().contains(QStringLiteral(" %1").arg(0xA0 + i, 2, 16).toUpper())) << i;
}

}  // namespace
