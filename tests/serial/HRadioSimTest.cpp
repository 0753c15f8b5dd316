// The simulated radio as the session tests will meet it: through HSerialPort, with the echo.
#include <QFile>
#include "HSerialTestSupport.h"

namespace {

using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;
using Bytes = std::vector<BYTE>;

// Starts from a radio whose memory holds a known pattern and keeps a second copy as the source of
// expected replies. The tests start the radio, open the port, take the radio over and then trade
// frames through Exchange, so anything set on the radio before Start is in place when the line
// opens.
class HRadioSimTest : public HRadioLineTest {
protected:
    void SetUp() override
    {
        HRadioLineTest::SetUp();
        std::vector<BYTE> aImage(MEMORY_IMAGE_SIZE);
        // The low byte of i * 7 repeats every 256 bytes, and i / 256 shifts each repeat by one, so
        // pages two apart still differ: page 0 begins with 2, page 1 with 130, page 2 with 3. A
        // reply taken from the wrong page therefore shows.
        for (size_t i = 0; i < aImage.size(); ++i)
            aImage[i] = static_cast<BYTE>(i * 7 + i / 256);
        m_radio.SetMemory(aImage.data());
        // Writes made over the line change the radio's memory but not this copy, which keeps the
        // starting values for comparison.
        m_aImage = aImage;
    }

    // Sends a frame (its echo read back) and collects what comes back within the read time-out.
    Bytes Exchange(HSerialPort& port, const Bytes& aFrame, int nExpect)
    {
        // Bytes left over from an earlier step, such as Check bytes sent before the take-over,
        // would otherwise be counted as part of this reply.
        port.PurgeRx();
        if (port.Write(aFrame.data(), static_cast<int>(aFrame.size())) != HSerialPort::SERIAL_OK)
            return {0xEE, 0xEE};  // no echo: never a reply
        // One byte more than expected is asked for, so a surplus byte makes the comparison fail. A
        // correct exchange thus ends in a read time-out; with nExpect 0 the single read must fail
        // for the result to be empty.
        Bytes aReply(static_cast<size_t>(nExpect) + 1);
        std::fill(aReply.begin(), aReply.end(), 0);
        Bytes aGot;
        for (size_t i = 0; i < aReply.size(); ++i) {
            BYTE nByte;
            if (port.ReadByte(&nByte) != HSerialPort::SERIAL_OK)
                break;
            aGot.push_back(nByte);
        }
        return aGot;
    }

    // Pages follow the 512 bytes that are addressed as words: page 94 covers bytes 12544 to 12671.
    // The number is not checked against the image, so the caller must pass a page that lies inside
    // it.
    Bytes Page(int nPage) const
    {
        const auto it = m_aImage.begin() + 512 + 128 * nPage;
        return Bytes(it, it + 128);
    }

    std::vector<BYTE> m_aImage;
};

// The first argument is taken by value and extended, so the caller's bytes stay as they were.
Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(HRadioSimTest, CloneFramesAreAnsweredFromTheMemoryMap)
{
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    ASSERT_TRUE(TakeOver(port, HRadioSim::kPowerOn));

    const Bytes aNewPage(128, 0x3C);
    struct Case {
        const char* pszWhat;
        Bytes aFrame;
        Bytes aReply;
    };
    // The second byte counts what follows it, the sum included: 0x02 is a block number and the
    // sum, 0x81 is 128 data bytes and the sum, 0x82 adds the page number. Words are two bytes, so
    // word 16 is bytes 32 and 33. In the spoilt frame F0 + 02 + 10 gives 0x102, whose low byte is
    // 02, but the frame ends in 03.
    const Case cases[] = {
        {"read word 16", Framed({0xF0, 0x02, 0x10}), Framed({0xF0, 0x03, m_aImage[32], m_aImage[33]})},
        {"read word 255", Framed({0xF0, 0x02, 0xFF}), Framed({0xF0, 0x03, m_aImage[510], m_aImage[511]})},
        {"read page 0", Framed({0xF2, 0x02, 0x00}), Framed(Concat({0xF2, 0x81}, Page(0)))},
        {"read page 94", Framed({0xF2, 0x02, 94}), Framed(Concat({0xF2, 0x81}, Page(94)))},
        {"no page 95", Framed({0xF2, 0x02, 95}), {}},
        {"write word 17", Framed({0xF1, 0x04, 0x11, 0xAB, 0xCD}), Framed({0xF1, 0x03, 0x11, 0x00})},
        {"write page 8", Framed(Concat({0xF3, 0x82, 0x08}, aNewPage)), {HRadioSim::kAck}},
        {"spoilt sum", {0xF0, 0x02, 0x10, 0x03}, {}},
        {"adjustment command in clone mode", Framed({0x34, 0x01}), {}},
    };
    // The cases share one radio and one session, so a write stays in force for the cases after it;
    // the expected reads come from the untouched image and must not name a block written earlier.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_radio.ClearRecord();
        EXPECT_EQ(Exchange(port, c.aFrame, static_cast<int>(c.aReply.size())), c.aReply);
        const auto aFrames = m_radio.Frames();
        // Frames that get no answer are recorded too, which tells a frame the radio ignored from
        // one that never arrived.
        ASSERT_EQ(aFrames.size(), 1u);
        EXPECT_EQ(aFrames[0].bytes, c.aFrame);
        EXPECT_EQ(aFrames[0].bSumOk, c.aFrame.back() == HRadioSim::Sum(c.aFrame.data(), c.aFrame.size() - 1));
    }
    // Word 17 is bytes 34 and 35, and page 8 is bytes 1536 to 1663. The first byte of page 9 must
    // still hold the pattern, or the page write ran too far.
    const auto aMemory = m_radio.GetMemory();
    EXPECT_EQ(aMemory[34], 0xAB);
    EXPECT_EQ(aMemory[35], 0xCD);
    EXPECT_EQ(Bytes(aMemory.begin() + 512 + 8 * 128, aMemory.begin() + 512 + 9 * 128), aNewPage);
    EXPECT_EQ(aMemory[512 + 9 * 128], m_aImage[512 + 9 * 128]);
}

TEST_F(HRadioSimTest, FaultsSpoilOnlyTheFramesTheyName)
{
    struct Case {
        const char* pszWhat;
        Fault fault;
        Bytes aFrame;
        Bytes aReply;
    };
    // The faulty replies are derived from the proper ones: the spoilt page differs in its last
    // byte alone, while the reply with another command byte is framed anew and so carries a
    // matching sum.
    const Bytes aWord16 = Framed({0xF0, 0x03, m_aImage[32], m_aImage[33]});
    Bytes aSpoilt = Framed(Concat({0xF2, 0x81}, Page(3)));
    aSpoilt.back() = static_cast<BYTE>(aSpoilt.back() + 1);
    // The third value of a fault is the block it applies to; with -1 it still hits the read of
    // word 16. The fifth is the number of bytes that get through when a reply is cut short, here 3
    // of 5.
    const Case cases[] = {
        {"sum off by one", {FaultKind::SpoilSum, 0xF2, 3, 1, 0, {}}, Framed({0xF2, 0x02, 3}), aSpoilt},
        {"cut short", {FaultKind::CutShort, 0xF0, 16, 1, 3, {}}, Framed({0xF0, 0x02, 16}), Bytes(aWord16.begin(), aWord16.begin() + 3)},
        {"refused page", {FaultKind::Refuse, 0xF3, 8, 1, 0, {}}, Framed(Concat({0xF3, 0x82, 8}, Bytes(128, 0))), {HRadioSim::kNak}},
        {"no answer", {FaultKind::NoReply, 0xF0, -1, 1, 0, {}}, Framed({0xF0, 0x02, 16}), {}},
        {"another command byte", {FaultKind::WrongCommand, 0xF0, 16, 1, 0, {}}, Framed({0xF0, 0x02, 16}),
         Framed({0xF2, 0x03, m_aImage[32], m_aImage[33]})},
        {"prefix", {FaultKind::Prefix, 0xF0, 16, 1, 0, {0x00, 0x15}}, Framed({0xF0, 0x02, 16}), Concat({0x00, 0x15}, aWord16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // A radio for each case keeps faults, memory and mode from carrying over to the next one.
        HRadioSim radio;
        ASSERT_TRUE(radio.LinkAsCom(m_dir.Path(), kCom + 1));
        radio.SetCheckInterval(5);
        radio.SetMemory(m_aImage.data());
        radio.AddFault(c.fault);
        // A frame of another block is left alone.
        radio.AddFault({c.fault.kind, c.fault.nCommand, 200, -1, c.fault.nValue, c.fault.aPrefix});
        radio.Start();
        HSerialPort port;
        ASSERT_EQ(OpenPortWith(port, kCom + 1, 9600, 8, TWOSTOPBITS, NOPARITY), HSerialPort::SERIAL_OK);
        ASSERT_TRUE(TakeOver(port, HRadioSim::kPowerOn, radio));

        EXPECT_EQ(Exchange(port, c.aFrame, static_cast<int>(c.aReply.size())), c.aReply);
        // The fault was for one frame only: the same frame again is answered properly.
        const Bytes aAgain = Exchange(port, c.aFrame, 131);
        // An empty result would make the calls to back() and aAgain[0] below undefined, so the
        // test stops here. The 131 bytes asked for are the longest reply, a page with its two
        // leading bytes and sum; shorter ones end at the time-out.
        ASSERT_GE(aAgain.size(), 1u);
        if (aAgain.size() > 1) {
            EXPECT_EQ(aAgain.back(), HRadioSim::Sum(aAgain.data(), aAgain.size() - 1));
        } else {
            EXPECT_EQ(aAgain[0], HRadioSim::kAck);
        }
        if (c.fault.kind == FaultKind::Refuse) {
            // The pattern puts 6 at this byte, so a 0 can only have come from the page of zeros.
            EXPECT_EQ(radio.GetByte(512 + 8 * 128), 0);  // written by the second, accepted frame
        }
    }
}

TEST_F(HRadioSimTest, AdjustmentCommandsAreAnsweredFromTheAdjustmentState)
{
    const BYTE aAd[6] = {1, 2, 3, 4, 0x9A, 200};
    m_radio.SetAdValues(aAd);
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    ASSERT_TRUE(TakeOver(port, HRadioSim::kAdjMode));

    const Bytes aAck = {HRadioSim::kAck};
    struct Case {
        Bytes aFrame;
        Bytes aReply;
    };
    // Most commands are answered with a bare acknowledgement, so their effect is checked
    // afterwards in the state they leave behind. Each case sets a different part of it, and
    // transmitting is switched on here but not off.
    const Case cases[] = {
        {{0x30, 0x03, 0x00, 0x05, 0x38}, aAck},
        {Framed({0x31, 0x01}), Framed({0x31, 0x07, 1, 2, 3, 4, 0x9A, 200})},
        {Framed({0x32, 0x05, 9, 8, 7, 6}), aAck},
        {Framed({0x33, 0x04, 0x11, 0x22, 0x33}), aAck},
        {{0x36, 0x03, 0x12, 0x34, 0x7F}, aAck},
        {Framed({0x37, 0x02, 0x01}), aAck},
        {{0x34, 0x01, 0x35}, aAck},
        {Framed({0x39, 0x02, 0x03}), aAck},
        {Framed({0x3B, 0x04, 0x44, 0x55, 0x66}), aAck},
        {Framed({0xF1, 0x04, 0x02, 0x77, 0x88}), Framed({0xF1, 0x03, 0x02, 0x00})},  // Basic Alignment writes words
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.aFrame));
        EXPECT_EQ(Exchange(port, c.aFrame, static_cast<int>(c.aReply.size())), c.aReply);
    }
    const HRadioSim::AdjState state = m_radio.GetAdjState();
    EXPECT_EQ(state.nGroup, 0);
    EXPECT_EQ(state.nChannel, 5);
    EXPECT_EQ(Bytes(state.aTuneLevel, state.aTuneLevel + 4), (Bytes{9, 8, 7, 6}));
    EXPECT_EQ(Bytes(state.aTuneValue, state.aTuneValue + 3), (Bytes{0x11, 0x22, 0x33}));
    EXPECT_EQ(Bytes(state.aFreqDa, state.aFreqDa + 3), (Bytes{0x44, 0x55, 0x66}));
    // The high byte comes first on the line: 0x12, 0x34 is read as 0x1234.
    EXPECT_EQ(state.nModulation, 0x1234);
    EXPECT_TRUE(state.bModulationOn);
    EXPECT_TRUE(state.bTransmitting);
    EXPECT_EQ(state.nAfSwitch, 3);
    EXPECT_EQ(m_radio.GetByte(4), 0x77);
    EXPECT_EQ(m_radio.GetByte(5), 0x88);

    // Sent after the state was checked, so that transmitting has been seen both on and off.
    EXPECT_EQ(Exchange(port, {0x35, 0x01, 0x36}, 1), aAck);
    EXPECT_FALSE(m_radio.GetAdjState().bTransmitting);
}

TEST_F(HRadioSimTest, TheResetFrameRestartsTheRadioAndItWaitsAgain)
{
    m_radio.SetNoise({0x00, 0x00});
    m_radio.SetRestartDelay(1000);  // long enough to see that the reset frame is not answered
    m_radio.Start();
    HSerialPort port;
    // The port is opened without echo handling because the test first reads what the radio sends
    // unasked; it is switched on before the take-over, whose bytes do come back.
    ASSERT_EQ(OpenPort(port, 9600, 1), HSerialPort::SERIAL_OK);
    BYTE aFirst[3] = {};
    ASSERT_EQ(port.Read(aFirst, 3), HSerialPort::SERIAL_OK);
    EXPECT_EQ(Bytes(aFirst, aFirst + 3), (Bytes{0x00, 0x00, HRadioSim::kCheck}));
    port.SetNoEcho(0);
    ASSERT_TRUE(TakeOver(port, HRadioSim::kPowerOn));

    EXPECT_EQ(Exchange(port, {0x38, 0x01, 0x39}, 1), (Bytes{}));
    EXPECT_EQ(m_radio.ResetCount(), 1);
    // The restart runs in the radio's own time, so the test waits for the mode before it expects
    // the noise and the Check byte again.
    ASSERT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Waiting, 5000));
    BYTE aAgain[3] = {};
    EXPECT_EQ(port.Read(aAgain, 3), HSerialPort::SERIAL_OK);
    EXPECT_EQ(Bytes(aAgain, aAgain + 3), (Bytes{0x00, 0x00, HRadioSim::kCheck}));
    // Clone frames are not taken until the radio is taken over again: besides the frame's echo
    // only Check bytes come, and they go on coming while the frame is on its way, so one may
    // come before the echo.
    const size_t nFrames = m_radio.Frames().size();
    const Bytes aFrame = Framed({0xF0, 0x02, 0x10});
    // With echo handling off, Write leaves the echo in the input, where the loop below can count
    // it.
    port.SetNoEcho(1);
    port.PurgeRx();
    ASSERT_EQ(port.Write(aFrame.data(), static_cast<int>(aFrame.size())), HSerialPort::SERIAL_OK);
    size_t nEchoed = 0;
    Bytes aOthers;
    // Twelve reads cover the 4 echoed bytes and 8 others. A byte equal to the next one due from
    // the frame counts as echo; the rest must all be Check bytes.
    for (int i = 0; i < 12; ++i) {
        // A Check byte comes every few milliseconds; the real time-out only bounds a failure.
        const HTimingScale realTime(1.0);
        BYTE nByte = 0;
        ASSERT_EQ(port.ReadByte(&nByte), HSerialPort::SERIAL_OK);
        if (nEchoed < aFrame.size() && nByte == aFrame[nEchoed])
            ++nEchoed;
        else
            aOthers.push_back(nByte);
    }
    EXPECT_EQ(nEchoed, aFrame.size());
    EXPECT_EQ(aOthers, Bytes(aOthers.size(), HRadioSim::kCheck));
    EXPECT_EQ(m_radio.Frames().size(), nFrames);
    port.SetNoEcho(0);
    ASSERT_TRUE(TakeOver(port, HRadioSim::kAdjMode));
    EXPECT_EQ(m_radio.GetMode(), HRadioSim::Mode::Adjust);
}

TEST_F(HRadioSimTest, ARadioSwitchedOffSendsNothingButTheCableStillEchoes)
{
    m_radio.SetRadioOn(false);
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    BYTE nByte = 0;
    EXPECT_EQ(port.ReadByte(&nByte), HSerialPort::SERIAL_TIMEOUT);
    // Success here means the echo was read back, although the radio is off; the mode then shows
    // that the byte did not take the radio over.
    EXPECT_EQ(port.WriteByte(&HRadioSim::kPowerOn), HSerialPort::SERIAL_OK);
    EXPECT_EQ(m_radio.GetMode(), HRadioSim::Mode::Waiting);
    EXPECT_EQ(m_radio.CheckCount(), 0);
}

TEST_F(HRadioSimTest, ARadioThatVanishesTakesItsDeviceWithIt)
{
    m_radio.VanishAfterFrames(2);  // the take-over and one block
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    ASSERT_TRUE(TakeOver(port, HRadioSim::kPowerOn));
    EXPECT_EQ(Exchange(port, Framed({0xF0, 0x02, 0x10}), 5).size(), 5u);
    // The reply can arrive before the radio has gone, so the device file is looked for only after
    // the mode has changed.
    ASSERT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Vanished, 1000));
    EXPECT_FALSE(QFile::exists(m_radio.DevicePath()));
    const Bytes aFrame = Framed({0xF0, 0x02, 0x11});
    EXPECT_EQ(port.Write(aFrame.data(), 4), HSerialPort::SERIAL_PORT_ERROR);
    HSerialPort again;
    EXPECT_EQ(OpenPort(again), HSerialPort::SERIAL_PORT_ERROR);
    EXPECT_FALSE(port.IsOpen());

    // Its device name stays taken while the radio lives: a line made meanwhile (another
    // test's radio) never answers through the COM link that led to it.
    HRadioSim next;
    ASSERT_TRUE(next.IsValid());
    EXPECT_NE(next.DevicePath(), m_radio.DevicePath());
    EXPECT_EQ(OpenPort(again), HSerialPort::SERIAL_PORT_ERROR);
}

TEST_F(HRadioSimTest, PacedBytesTakeTheirTimeOnTheLine)
{
    // The elapsed time is compared with real milliseconds, so the shortened test timing must not
    // apply here.
    HTimingScale real(1.0);
    m_radio.SetPaced(true);
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port, 38400), HSerialPort::SERIAL_OK);
    ASSERT_TRUE(TakeOver(port, HRadioSim::kPowerOn));

    // 4 echoed bytes and a 131-byte page at 38400 baud with 11 bits a byte: 38.7 ms.
    const Bytes aFrame = Framed({0xF2, 0x02, 0x05});
    // The clock starts before Write because reading the echo back is part of the time measured:
    // 135 bytes of 11 bits.
    const DWORD dwStart = HTiming::GetTickCount();
    ASSERT_EQ(port.Write(aFrame.data(), 4), HSerialPort::SERIAL_OK);
    BYTE aReply[131];
    ASSERT_EQ(port.Read(aReply, 131), HSerialPort::SERIAL_OK);
    const DWORD dwElapsed = HTiming::GetTickCount() - dwStart;
    // Ticks are whole milliseconds, hence 38 for 38.7; the wide upper limit leaves room for a busy
    // machine.
    EXPECT_GE(dwElapsed, 38u);
    EXPECT_LT(dwElapsed, 400u);
    EXPECT_EQ(Bytes(aReply + 2, aReply + 130), Page(5));
}

}  // namespace
