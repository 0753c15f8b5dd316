/*
 * Drives the serial port against a simulated radio behind a pseudo-terminal and checks the result
 * codes, the bytes received at the far end and the time a call takes. A test sets the simulator
 * up, starts it if it must echo or answer, opens a port on its COM link and makes the calls. The
 * simulator works beside the test, so its record is polled before it is compared. Time limits go
 * through the same scaling as the waits they measure. A quiet line makes a read time out; a closed
 * or lost port gives a port error.
 */
#include <QFile>
#include <QCoreApplication>
#include <QSerialPort>
#include <QSocketNotifier>
#include <chrono>
#include <thread>
#include <unistd.h>
#include "HGlobals.h"
#include "HSerialTestSupport.h"

namespace {

using std::chrono::milliseconds;

// Unsigned subtraction gives the right span even when the tick count has wrapped: from 0xFFFFFFF0
// to 0x10 is 32 ms.
int ElapsedMs(DWORD dwStart) { return static_cast<int>(HTiming::GetTickCount() - dwStart); }

// Looks every 5 real ms, 200 times by default, because a write may return before the simulator has
// noted the bytes. The last look after the loop counts bytes that came during the final sleep.
bool WaitForReceived(const HRadioSim& radio, size_t nBytes, int nMs = 1000)
{
    for (int i = 0; i < nMs / 5 && radio.Received().size() < nBytes; ++i)
        std::this_thread::sleep_for(milliseconds(5));
    return radio.Received().size() >= nBytes;
}

class HSerialPortTest : public HRadioLineTest {};

TEST_F(HSerialPortTest, PortNumbersAreForcedIntoRangeBeforeTheLinkIsLookedUp)
{
    HRadioSim low, high;
    ASSERT_TRUE(low.LinkAsCom(m_dir.Path(), 1));
    ASSERT_TRUE(high.LinkAsCom(m_dir.Path(), 256));
    low.SetRadioOn(false);
    high.SetRadioOn(false);
    low.Start();
    high.Start();

    struct Case {
        UINT nAsked;
        UINT nOpened;
        HRadioSim* pRadio;
    };
    // 0 is raised to 1 and 300 lowered to 256; the two limits themselves pass unchanged.
    const Case cases[] = {{0, 1, &low}, {1, 1, &low}, {256, 256, &high}, {300, 256, &high}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAsked);
        low.ClearRecord();
        high.ClearRecord();
        HSerialPort port;
        port.SetPortNumber(c.nAsked);
        ASSERT_EQ(port.Open(), HSerialPort::SERIAL_OK);
        EXPECT_EQ(port.GetPortNumber(), c.nOpened);
        const BYTE nByte = 0xA5;
        port.SetNoEcho(1);
        ASSERT_EQ(port.WriteByte(&nByte), HSerialPort::SERIAL_OK);
        ASSERT_TRUE(WaitForReceived(*c.pRadio, 1));
        EXPECT_EQ(c.pRadio->Received(), std::vector<BYTE>{0xA5});
        HRadioSim* pOther = c.pRadio == &low ? &high : &low;
        EXPECT_TRUE(pOther->Received().empty());
    }
}

TEST_F(HSerialPortTest, LineSettingsReachTheLineByTheirOwnCodes)
{
    // A code taken for Qt's own numbering shows: mark parity (3) is Qt's odd parity.
    // Even parity is left out: a pseudo-terminal has no parity bit to show it by.
    struct Case {
        DWORD nBaud;
        BYTE nStopBits;
        BYTE nParity;
        int nLineStopBits;
        bool bOdd;
        bool bStick;
    };
    // On the line, mark parity is stick plus odd, space parity is stick alone and odd parity is
    // odd alone. The stop-bit codes are not counts either: ONESTOPBIT is 0 and TWOSTOPBITS is 2.
    const Case cases[] = {
        {19200, TWOSTOPBITS, NOPARITY, 2, false, false},
        {9600, ONESTOPBIT, MARKPARITY, 1, true, true},
        {38400, TWOSTOPBITS, SPACEPARITY, 2, false, true},
        {9600, ONESTOPBIT, ODDPARITY, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nBaud << " stop code " << int(c.nStopBits) << " parity code " << int(c.nParity));
        HSerialPort port;
        ASSERT_EQ(OpenPortWith(port, kCom, c.nBaud, 8, c.nStopBits, c.nParity), HSerialPort::SERIAL_OK);
        const HRadioSim::LineSettings line = m_radio.GetLineSettings();
        EXPECT_EQ(line.nBaud, static_cast<int>(c.nBaud));
        EXPECT_EQ(line.nDataBits, 8);
        EXPECT_EQ(line.nStopBits, c.nLineStopBits);
        EXPECT_EQ(line.bParityOdd, c.bOdd);
        EXPECT_EQ(line.bParityStick, c.bStick);
    }
}

TEST_F(HSerialPortTest, SettingsThePortCannotTakeFailTheOpenAndLeaveItClosed)
{
    struct Case {
        const char* pszWhat;
        DWORD nBaud;
        BYTE nByteSize;
        BYTE nStopBits;
        BYTE nParity;
    };
    // Each row spoils one setting and leaves the others usable. Stop-bit codes end at 2 and parity
    // codes at 4, so 3 and 5 are the first values outside.
    const Case cases[] = {
        {"stop-bit code 3", 9600, 8, 3, NOPARITY},
        {"parity code 5", 9600, 8, TWOSTOPBITS, 5},
        {"9 data bits", 9600, 9, TWOSTOPBITS, NOPARITY},
        {"baud rate 0", 0, 8, TWOSTOPBITS, NOPARITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        HSerialPort port;
        EXPECT_EQ(OpenPortWith(port, kCom, c.nBaud, c.nByteSize, c.nStopBits, c.nParity), HSerialPort::SERIAL_PORT_ERROR);
        EXPECT_FALSE(port.IsOpen());
        BYTE nByte = 0;
        EXPECT_EQ(port.ReadByte(&nByte), HSerialPort::SERIAL_PORT_ERROR);
        // Nothing holds the device: another program can have it.
        QSerialPort other;
        // Qt opens a serial device exclusively, so this succeeds if the failed open has let go of
        // it. The device is named by its own path, not by the COM link.
        other.setPortName(m_radio.DevicePath());
        EXPECT_TRUE(other.open(QIODevice::ReadWrite));
    }
}

TEST_F(HSerialPortTest, TheCableEchoIsReadBackAndDropped)
{
    m_radio.SetRadioOn(false);  // only the cable answers
    m_radio.Start();
    // The last byte is the frame's sum: 0xF0 + 0x02 + 0x10 is 0x102, of which 0x02 is kept.
    const std::vector<BYTE> aFrame = {0xF0, 0x02, 0x10, 0x02};

    {
        HSerialPort port;
        ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
        EXPECT_EQ(port.Write(aFrame.data(), 4), HSerialPort::SERIAL_OK);
        BYTE nByte = 0;
        EXPECT_EQ(port.ReadByte(&nByte), HSerialPort::SERIAL_TIMEOUT) << "the echo was left in the buffer";
    }
    {
        HSerialPort port;
        ASSERT_EQ(OpenPort(port, 9600, 1), HSerialPort::SERIAL_OK);
        EXPECT_EQ(port.Write(aFrame.data(), 4), HSerialPort::SERIAL_OK);
        BYTE aEcho[4] = {};
        EXPECT_EQ(port.Read(aEcho, 4), HSerialPort::SERIAL_OK);
        EXPECT_EQ(std::vector<BYTE>(aEcho, aEcho + 4), aFrame);
    }
    {
        // No echo from the cable: the write fails, although the bytes went out.
        m_radio.SetEcho(false);
        // The two writes above left eight bytes in the record; with them the wait would end at
        // once and the comparison fail.
        m_radio.ClearRecord();
        HSerialPort port;
        ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
        EXPECT_EQ(port.Write(aFrame.data(), 4), HSerialPort::SERIAL_PORT_ERROR);
        ASSERT_TRUE(WaitForReceived(m_radio, 4));
        EXPECT_EQ(m_radio.Received(), aFrame);
    }
}

TEST_F(HSerialPortTest, WritesAboveTheQueueSizeAreRefusedUntouched)
{
    HTimingScale scale(0.5);  // a burst of 4096 echoed bytes may pause a few ms in the pseudo-terminal
    m_radio.SetRadioOn(false);
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);

    std::vector<BYTE> aData(4097);
    // The pattern repeats after 256 bytes at the earliest, so a lost or doubled byte shifts it and
    // shows. If the refused write had sent something, the record would not equal the first 4096
    // bytes.
    for (size_t i = 0; i < aData.size(); ++i)
        aData[i] = static_cast<BYTE>(i * 7);
    EXPECT_EQ(port.Write(aData.data(), 4097), HSerialPort::SERIAL_PORT_ERROR);
    EXPECT_EQ(port.Write(aData.data(), 4096), HSerialPort::SERIAL_OK);  // with its whole echo
    ASSERT_TRUE(WaitForReceived(m_radio, 4096));
    EXPECT_EQ(m_radio.Received(), std::vector<BYTE>(aData.begin(), aData.begin() + 4096));
}

TEST_F(HSerialPortTest, ASilentLineTimesOutAfterTheReadTimeout)
{
    m_radio.SetRadioOn(false);
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);

    struct Case {
        int nBytes;
        int nTimeoutMs;  // 5 ms per byte + 1000 ms
    };
    for (const Case& c : {Case{1, 1005}, Case{131, 1655}}) {
        SCOPED_TRACE(c.nBytes);
        std::vector<BYTE> aBuffer(static_cast<size_t>(c.nBytes));
        const DWORD dwStart = HTiming::GetTickCount();
        EXPECT_EQ(port.Read(aBuffer.data(), c.nBytes), HSerialPort::SERIAL_TIMEOUT);
        const int nElapsed = ElapsedMs(dwStart);
        // The lower bound allows 1 ms for rounding and proves the part that grows with the length:
        // 5 * 131 + 1000 is 1655, about 165 ms at the test scale. The upper bound adds 100 real ms
        // for a busy machine.
        EXPECT_GE(nElapsed, HTiming::Scaled(c.nTimeoutMs) - 1);
        EXPECT_LT(nElapsed, HTiming::Scaled(c.nTimeoutMs) + 100);
    }
}

TEST_F(HSerialPortTest, AShortReplyEndsAtTheFirstQuietGapWithItsBytesKept)
{
    HTimingScale scale(0.2);  // total time-out for 5 bytes 205 ms, gap 20 ms
    HRadioSim::Fault fault;
    fault.kind = HRadioSim::FaultKind::CutShort;
    fault.nCommand = 0xF0;
    fault.nValue = 3;
    m_radio.AddFault(fault);
    // 0x10 in the request is word 16, so its data starts with byte 32.
    m_radio.SetByte(32, 0x12);
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    ASSERT_TRUE(TakeOver(port, HRadioSim::kPowerOn));

    const std::vector<BYTE> aRequest = Framed({0xF0, 0x02, 0x10});
    ASSERT_EQ(port.Write(aRequest.data(), 4), HSerialPort::SERIAL_OK);
    BYTE aReply[5] = {0, 0, 0, 0, 0};
    const DWORD dwStart = HTiming::GetTickCount();
    EXPECT_EQ(port.Read(aReply, 5), HSerialPort::SERIAL_TIMEOUT);
    // The full time-out for five bytes is 5 * 5 + 1000, or 205 ms scaled; the 20 ms gap must end
    // the read at least 50 ms sooner.
    EXPECT_LT(ElapsedMs(dwStart), HTiming::Scaled(1025) - 50);
    EXPECT_EQ(aReply[0], 0xF0);
    EXPECT_EQ(aReply[1], 0x03);
    EXPECT_EQ(aReply[2], 0x12);
    // The fault lets three bytes through. The fourth place keeps its initial 0, so a time-out can
    // still mean that part of the buffer was filled.
    EXPECT_EQ(aReply[3], 0x00);
}

TEST_F(HSerialPortTest, AVanishedDeviceGivesPortErrorsAtOnce)
{
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    m_radio.Vanish();
    EXPECT_FALSE(QFile::exists(m_radio.DevicePath()));

    BYTE aBuffer[5];
    const DWORD dwStart = HTiming::GetTickCount();
    EXPECT_EQ(port.Read(aBuffer, 5), HSerialPort::SERIAL_PORT_ERROR);
    EXPECT_LT(ElapsedMs(dwStart), HTiming::Scaled(1025));
    // The failing read closes the port itself, so later calls report the error and Close has
    // nothing left to do.
    EXPECT_FALSE(port.IsOpen());
    const BYTE nByte = 0x40;
    EXPECT_EQ(port.WriteByte(&nByte), HSerialPort::SERIAL_PORT_ERROR);
    EXPECT_EQ(port.ReadByte(aBuffer), HSerialPort::SERIAL_PORT_ERROR);
    port.Close();
    EXPECT_FALSE(port.IsOpen());
}

TEST_F(HSerialPortTest, BytesTakenBeforeTheEventLoopReportsThemLeaveThePortOpen)
{
    // Another handler of the same pass of the event loop (a timer, a button) purges the line
    // before the port's own notice of the bytes comes in; the notice then finds nothing to read.
    int aPipe[2];
    ASSERT_EQ(::pipe(aPipe), 0);
    QSocketNotifier other(aPipe[0], QSocketNotifier::Read);  // handled before the port's own notice
    HSerialPort port;
    int nPurges = 0;
    QObject::connect(&other, &QSocketNotifier::activated, [&] {
        char c;
        if (::read(aPipe[0], &c, 1) == 1) {
            port.PurgeRx();
            ++nPurges;
        }
    });
    m_radio.Start();
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    // Check bytes wait on the line; the events are not looked at meanwhile.
    for (int i = 0; i < 500 && m_radio.Sent().empty(); ++i)
        std::this_thread::sleep_for(milliseconds(10));
    // The radio stops sending before the purge, so that no fresh byte can arrive between the purge
    // and the port's notice and hide the case.
    m_radio.Stop();
    ASSERT_FALSE(m_radio.Sent().empty());
    ASSERT_EQ(::write(aPipe[1], "x", 1), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(nPurges, 1);

    m_radio.Start();
    BYTE nByte = 0;
    // A new Check byte on the same port shows that the empty notice was not taken for a lost
    // device.
    EXPECT_EQ(port.ReadByte(&nByte), HSerialPort::SERIAL_OK);
    EXPECT_EQ(nByte, HRadioSim::kCheck);
    EXPECT_TRUE(port.IsOpen());
    ::close(aPipe[0]);
    ::close(aPipe[1]);
}

TEST_F(HSerialPortTest, AfterAFailedReopenReadsReportAPortErrorWithoutWaiting)
{
    // The port reset of a handshake: close, reopen (the device has gone), purge, read on.
    m_radio.Start();
    HSerialPort port;
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    m_radio.Vanish();
    port.Close();
    EXPECT_EQ(port.Open(), HSerialPort::SERIAL_PORT_ERROR);
    port.PurgeRx();
    port.PurgeTx();
    BYTE nByte = 0;
    // At the real time-outs, so that a loaded machine cannot be mistaken for a read that waited.
    const HTimingScale realTime(1.0);
    const DWORD dwStart = HTiming::GetTickCount();
    EXPECT_EQ(port.ReadByte(&nByte), HSerialPort::SERIAL_PORT_ERROR);
    EXPECT_LT(ElapsedMs(dwStart), HTiming::Scaled(1005));
    EXPECT_EQ(port.WriteByte(&nByte), HSerialPort::SERIAL_PORT_ERROR);
}

TEST_F(HSerialPortTest, ThePortIsExclusiveAndCloseReleasesIt)
{
    m_radio.Start();
    HSerialPort first, second;
    ASSERT_EQ(OpenPort(first), HSerialPort::SERIAL_OK);
    EXPECT_EQ(OpenPort(second), HSerialPort::SERIAL_PORT_ERROR);

    // Close does the line reset twice, reopening the port in between.
    const DWORD dwStart = HTiming::GetTickCount();
    first.Close();
    // The waits are scaled one by one, as each may round on its own: 10 + 14 + 10 ms at the test
    // scale.
    EXPECT_GE(ElapsedMs(dwStart), HTiming::Scaled(100) + HTiming::Scaled(140) + HTiming::Scaled(100) - 1);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(OpenPort(second), HSerialPort::SERIAL_OK);

    // Closing a closed port does nothing and takes no time.
    HSerialPort never;
    const DWORD dwClosed = HTiming::GetTickCount();
    never.Close();
    EXPECT_LT(ElapsedMs(dwClosed), HTiming::Scaled(100));
}

TEST_F(HSerialPortTest, OpenTellsTheProgramWhatKindOfLineItGot)
{
    // Set before the port is constructed, so that the value it starts with differs from the 0 that
    // a pseudo-terminal yields.
    g_nPortType = 1;
    HSerialPort port;
    EXPECT_EQ(port.GetPortType(), 1);  // taken from the settings until the port is opened
    ASSERT_EQ(OpenPort(port), HSerialPort::SERIAL_OK);
    EXPECT_EQ(port.GetPortType(), 0);
    EXPECT_EQ(g_nPortType, 0);

    int aPipe[2];
    ASSERT_EQ(::pipe(aPipe), 0);
    // A pipe is a valid descriptor but no terminal, and -1 is no descriptor; both give -1.
    EXPECT_EQ(HSerialPort::GetProviderType(aPipe[0]), -1);
    EXPECT_EQ(HSerialPort::GetProviderType(-1), -1);
    g_nPortType = 0;
    ::close(aPipe[0]);
    ::close(aPipe[1]);
}

}  // namespace
