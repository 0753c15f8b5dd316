/*
 * Plays the radio's side of a serial line over a pseudo-terminal, so that a program can open its
 * device as if a radio were attached. Run() works on its own thread: it sends due output, emits
 * check bytes while waiting, and passes received bytes through HandleByte() and ProcessFrame() to
 * Answer(), whose reply goes back by way of Queue(). Tests steer it and read its record from other
 * threads, with one mutex guarding the shared state. The private helpers for mode, frames and
 * queue expect that mutex to be held, whereas FlushDueOutput(), ByteTime() and WriteOut() take it
 * themselves and must be called without it.
 */
#include "HRadioSim.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Byte = HRadioSim::Byte;
using Clock = HRadioSim::Clock;
using std::chrono::milliseconds;

// Where the programming password lives in the memory.
constexpr int kPasswordFlagByte = 708;
constexpr Byte kPasswordFlagBit = 0x04;
constexpr int kPasswordText = 715;
constexpr int kPasswordLength = 6;

constexpr int kVanishLingerMs = 20;
// The position of a character is the code stored in memory: '7' is 7, 'A' is 10, '*' is 14 and '#'
// is 15.
const char kPasswordChars[] = "0123456789ABCD*#";

// termios names speeds by constants that need not equal the baud number, hence the table.
struct HBaudCode {
    speed_t code;
    int nBaud;
};

const HBaudCode kBauds[] = {
    {B1200, 1200},     {B2400, 2400},     {B4800, 4800},     {B9600, 9600},
    {B19200, 19200},   {B38400, 38400},   {B57600, 57600},   {B115200, 115200},
};

// Payload sizes of the frames the radio knows (count byte minus the sum).
struct HCommandShape {
    Byte nCommand;
    size_t nPayload;
    bool bAdjustOnly;
};

// A frame is answered only if its payload has exactly the size given here. For 0xF3 the 129 bytes
// are the page number and the page's content. The last column marks commands that work in adjust
// mode alone.
const HCommandShape kCommands[] = {
    {0xF0, 1, false}, {0xF1, 3, false}, {0xF2, 1, false}, {0xF3, 129, false}, {0x38, 0, false},
    {0x30, 2, true},  {0x31, 0, true},  {0x32, 4, true},  {0x33, 3, true},    {0x34, 0, true},
    {0x35, 0, true},  {0x36, 2, true},  {0x37, 1, true},  {0x39, 1, true},    {0x3B, 3, true},
};

// Completes a reply whose count byte already includes the sum: F0 03 05 00 gets F8 appended.
std::vector<Byte> WithSum(std::vector<Byte> aFrame)
{
    aFrame.push_back(HRadioSim::Sum(aFrame.data(), aFrame.size()));
    return aFrame;
}

}  // namespace

HRadioSim::Byte HRadioSim::Sum(const Byte* pBytes, size_t nCount)
{
    unsigned nSum = 0;
    for (size_t i = 0; i < nCount; ++i)
        nSum += pBytes[i];
    return static_cast<Byte>(nSum & 0xFF);
}

HRadioSim::HRadioSim() : m_aMemory(kMemorySize, 0)
{
    m_aMemory[2] = 5;  // a mobile radio
    std::fill(m_aMemory.begin() + kPasswordText, m_aMemory.begin() + kPasswordText + kPasswordLength, 0xFF);

    char szName[256] = {0};
    if (::openpty(&m_nMaster, &m_nSlave, szName, nullptr, nullptr) != 0) {
        // Without a terminal both ends stay at -1 and the device name stays empty; Start() then
        // does nothing.
        m_nMaster = m_nSlave = -1;
        return;
    }
    // Raw mode stops the terminal layer from echoing, translating or holding back bytes, which
    // would spoil binary frames. The radio's end is made non-blocking so that WriteOut() gets
    // EAGAIN on a full line instead of hanging.
    termios tio;
    if (::tcgetattr(m_nSlave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetspeed(&tio, B9600);
        ::tcsetattr(m_nSlave, TCSANOW, &tio);
    }
    ::fcntl(m_nMaster, F_SETFL, ::fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_nMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_nSlave, F_SETFD, FD_CLOEXEC);
    m_strDevice = QString::fromLocal8Bit(szName);
}

HRadioSim::~HRadioSim()
{
    // The thread uses the descriptors without the lock while it polls, reads and writes, so it has
    // to end before they are closed.
    Stop();
    CloseLine();
}

bool HRadioSim::LinkAsCom(const QString& strProgramDir, int nPort) const
{
    QString strDir = strProgramDir;
    if (!strDir.endsWith(QLatin1Char('/')))
        strDir += QLatin1Char('/');
    strDir += QStringLiteral("ports");
    if (!QDir().mkpath(strDir))
        return false;
    const QString strLink = strDir + QStringLiteral("/com%1").arg(nPort);
    // QFile::link() does not replace an existing entry, so a link left from an earlier radio has
    // to go first. Port 3 becomes ports/com3.
    QFile::remove(strLink);
    return QFile::link(m_strDevice, strLink);
}

void HRadioSim::Start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second call while the thread runs is ignored, and so is a start after the line was hung
    // up.
    if (m_bRunning || m_nMaster < 0)
        return;
    m_bStop = false;
    m_bRunning = true;
    m_mode = Mode::Waiting;
    m_bNoisePending = true;
    // Due at once: a radio that is on sends its noise and first check byte on the thread's first
    // pass.
    m_tNextCheck = Clock::now();
    m_thread = std::thread(&HRadioSim::Run, this);
}

void HRadioSim::Stop()
{
    {
        // The lock is released before the join, because Run() needs it to see the flag; holding it
        // here would block both threads.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bRunning = false;
}

void HRadioSim::CloseLine()
{
    HangUp();
    if (m_nSlave >= 0)
        ::close(m_nSlave);
    m_nSlave = -1;
}

// Closing the radio's end takes the device away and hangs up the PC's end. The other end stays
// open until the radio is destroyed: while it is, the system gives no other pseudo-terminal
// (another test's radio) the same device name, which the COM link still points at.
void HRadioSim::HangUp()
{
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    // The -1 tells Start() and FlushDueOutput() that the line is gone, and keeps a second call
    // from closing the descriptor again.
    m_nMaster = -1;
}

// Takes the device away without waiting for queued output. While the thread runs it has to close
// the descriptor itself, since it may be polling it; this call sets the flag and waits for the
// thread to end. Without a thread the line is closed here.
void HRadioSim::Vanish()
{
    bool bRunning;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bVanishImmediate = true;
        bRunning = m_bRunning;
    }
    if (bRunning) {
        if (m_thread.joinable())
            m_thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRunning = false;
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    HangUp();
    m_mode = Mode::Vanished;
    m_changed.notify_all();
}

// ---- memory and state -------------------------------------------------------------------

void HRadioSim::SetMemory(const Byte* pImage)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copies kMemorySize bytes, so pImage must hold at least that many.
    std::copy(pImage, pImage + kMemorySize, m_aMemory.begin());
}

std::vector<HRadioSim::Byte> HRadioSim::GetMemory() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_aMemory;
}

// Offsets outside the memory are ignored here, and GetByte() returns 0 for them.
void HRadioSim::SetByte(int nOffset, Byte nValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nOffset >= 0 && nOffset < kMemorySize)
        m_aMemory[static_cast<size_t>(nOffset)] = nValue;
}

HRadioSim::Byte HRadioSim::GetByte(int nOffset) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return (nOffset >= 0 && nOffset < kMemorySize) ? m_aMemory[static_cast<size_t>(nOffset)] : 0;
}

void HRadioSim::SetProductionCode(Byte nCode) { SetByte(2, nCode); }
void HRadioSim::SetCustomCode(Byte nCode) { SetByte(3, nCode); }

// Stores up to six characters as codes, in upper case, and fills the rest with 0xFF: "12a" becomes
// 1, 2, 10, FF, FF, FF. An empty text clears the flag bit as well; the other bits of that byte are
// kept.
void HRadioSim::SetProgPassword(const std::string& strText)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Byte& nFlags = m_aMemory[kPasswordFlagByte];
    nFlags = strText.empty() ? (nFlags & ~kPasswordFlagBit) : (nFlags | kPasswordFlagBit);
    for (int i = 0; i < kPasswordLength; ++i) {
        Byte nCode = 0xFF;  // erased
        if (i < static_cast<int>(strText.size())) {
            // strchr() also finds the terminating zero, so a zero character inside the text would
            // match; the test on *pFound turns it into 0xFF, like other characters that are not in
            // the list.
            const char* pFound = std::strchr(kPasswordChars, std::toupper(static_cast<unsigned char>(strText[i])));
            nCode = pFound != nullptr && *pFound != '\0' ? static_cast<Byte>(pFound - kPasswordChars) : 0xFF;
        }
        m_aMemory[static_cast<size_t>(kPasswordText + i)] = nCode;
    }
}

HRadioSim::AdjState HRadioSim::GetAdjState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_adj;
}

void HRadioSim::SetAdValues(const Byte aAd[6])
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::copy(aAd, aAd + 6, m_adj.aAd);
}

void HRadioSim::SetAdHook(std::function<void(const AdjState&, Byte*)> fnHook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnAdHook = std::move(fnHook);
}

// ---- behaviour ------------------------------------------------------------------------------

void HRadioSim::SetRadioOn(bool bOn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Switch(bOn);
}

// Compares with the frames now in the record, so it can switch off at once if there are enough
// already. A negative number cancels a pending switch-off.
void HRadioSim::SwitchOffAfterFrames(int nFrames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nSwitchOffAfter = nFrames;
    SwitchOffIfDue();
}

void HRadioSim::SwitchOffIfDue()
{
    if (m_nSwitchOffAfter < 0 || m_aFrames.size() < static_cast<size_t>(m_nSwitchOffAfter))
        return;
    // Disarmed before switching, so that a radio switched on again later stays on although the
    // record still holds enough frames.
    m_nSwitchOffAfter = -1;
    Switch(false);
}

// Expects the lock to be held. A call that changes nothing returns early and leaves the mode
// alone. Replies already queued are not dropped and still go out after a switch-off.
void HRadioSim::Switch(bool bOn)
{
    if (bOn == m_bOn)
        return;
    m_bOn = bOn;
    // Switching the radio off or on ends whatever mode it was in.
    if (m_mode != Mode::Vanished) {
        m_mode = Mode::Waiting;
        m_aPartial.clear();
        m_bNoisePending = true;
        m_tNextCheck = Clock::now();
    }
    m_changed.notify_all();
}

void HRadioSim::SetEcho(bool bEcho)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEcho = bEcho;
}

void HRadioSim::SetNoise(const std::vector<Byte>& aNoise)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_aNoise = aNoise;
}

void HRadioSim::SetCheckInterval(int nMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // At least 1 ms, as an interval of 0 would make a check byte due on every pass of the waiting
    // loop.
    m_nCheckIntervalMs = std::max(nMs, 1);
}

void HRadioSim::SetRestartDelay(int nMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nRestartDelayMs = std::max(nMs, 0);
}

void HRadioSim::SetFrameTimeout(int nMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nFrameTimeoutMs = std::max(nMs, 1);
}

void HRadioSim::SetPaced(bool bPaced)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPaced = bPaced;
}

// Counts the answered frames since construction; ClearRecord() does not reset that number. The
// device goes once the pending output is out and a short linger has passed.
void HRadioSim::VanishAfterFrames(int nFrames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nVanishAfter = nFrames;
    if (nFrames >= 0 && m_nAnswered >= nFrames)
        m_bVanishNow = true;
}

void HRadioSim::AddFault(const Fault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_aFaults.push_back(fault);
}

void HRadioSim::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_aFaults.clear();
}

// ---- record ---------------------------------------------------------------------------------

HRadioSim::Mode HRadioSim::GetMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode;
}

std::vector<HRadioSim::Frame> HRadioSim::Frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_aFrames;
}

std::vector<HRadioSim::Byte> HRadioSim::Received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_aReceived;
}

std::vector<HRadioSim::Byte> HRadioSim::Sent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_aSent;
}

int HRadioSim::ResetCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nResets;
}

int HRadioSim::CheckCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nChecks;
}

// Emptying the frames also restarts the count that SwitchOffAfterFrames() and WaitForFrames() look
// at. Memory, mode and faults stay as they are.
void HRadioSim::ClearRecord()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_aFrames.clear();
    m_aReceived.clear();
    m_aSent.clear();
    m_nResets = 0;
    m_nChecks = 0;
}

// Both ends of a pseudo-terminal share one set of terminal settings, so the radio's own handle on
// the device shows what the PC set. If they can't be read, the defaults of LineSettings are
// returned. Takes the lock, so a caller must not hold it.
HRadioSim::LineSettings HRadioSim::GetLineSettings() const
{
    LineSettings line;
    std::lock_guard<std::mutex> lock(m_mutex);
    termios tio;
    if (m_nSlave < 0 || ::tcgetattr(m_nSlave, &tio) != 0)
        return line;
    const speed_t speed = ::cfgetospeed(&tio);
    for (const HBaudCode& baud : kBauds) {
        if (baud.code == speed)
            line.nBaud = baud.nBaud;
    }
    switch (tio.c_cflag & CSIZE) {
    case CS5: line.nDataBits = 5; break;
    case CS6: line.nDataBits = 6; break;
    case CS7: line.nDataBits = 7; break;
    default: line.nDataBits = 8; break;
    }
    line.nStopBits = (tio.c_cflag & CSTOPB) ? 2 : 1;
    line.bParityOdd = (tio.c_cflag & PARODD) != 0;
    // Stick parity together with the odd flag means mark, without it space.
    line.bParityStick = (tio.c_cflag & CMSPAR) != 0;
    return line;
}

bool HRadioSim::WaitForFrames(size_t nFrames, int nTimeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is tested before the first wait, so frames already recorded count; false means
    // the time ran out.
    return m_changed.wait_for(lock, milliseconds(nTimeoutMs), [&] { return m_aFrames.size() >= nFrames; });
}

bool HRadioSim::WaitForMode(Mode mode, int nTimeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Sees the mode at the moments the thread wakes, so a mode that passes quickly can be missed.
    return m_changed.wait_for(lock, milliseconds(nTimeoutMs), [&] { return m_mode == mode; });
}

// ---- the radio's thread ---------------------------------------------------------------------

void HRadioSim::Run()
{
    Byte aBuffer[512];
    for (;;) {
        // Called before the lock is taken, since it locks for itself and may sleep while it writes
        // paced bytes.
        FlushDueOutput();

        Clock::time_point tWake;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const Clock::time_point tNow = Clock::now();
            if (m_bStop)
                break;
            // The last answer is left a moment on the line before the device goes, as a
            // radio unplugged after it answered.
            if (m_bVanishImmediate
                || (m_bVanishNow && m_aOutput.empty() && tNow - m_tLastOutput >= milliseconds(kVanishLingerMs))) {
                HangUp();
                m_mode = Mode::Vanished;
                m_changed.notify_all();
                break;
            }
            // The restart is over: the radio waits to be taken over again, and its noise comes
            // once more before the first check byte.
            if (m_mode == Mode::Restarting && tNow >= m_tRestart) {
                m_mode = Mode::Waiting;
                m_bNoisePending = true;
                m_tNextCheck = tNow;
                m_changed.notify_all();
            }
            if (m_mode == Mode::Waiting && m_bOn && tNow >= m_tNextCheck) {
                // Noise and check byte get the same due time, and Queue() keeps their order, so
                // the noise arrives first. It is sent once for each time the radio begins to wait.
                if (m_bNoisePending && !m_aNoise.empty())
                    Queue(m_aNoise, tNow);
                m_bNoisePending = false;
                Queue({kCheck}, tNow);
                ++m_nChecks;
                m_tNextCheck = tNow + milliseconds(m_nCheckIntervalMs);
            }
            // A frame that stopped halfway is recorded as bad and dropped, so that the next byte
            // starts a new frame. It counts as a frame, hence the switch-off test after it.
            if (!m_aPartial.empty() && tNow - m_tLastByte >= milliseconds(m_nFrameTimeoutMs)) {
                RecordFrame(m_aPartial, false, tNow);
                m_aPartial.clear();
                SwitchOffIfDue();
            }

            // The pass ends at the nearest deadline but after 20 ms at the latest. Other threads
            // don't interrupt the poll, so this cap bounds how long a stop or a changed setting
            // goes unnoticed there.
            tWake = tNow + milliseconds(20);
            if (!m_aOutput.empty())
                tWake = std::min(tWake, m_aOutput.front().tDue);
            if (m_mode == Mode::Waiting && m_bOn)
                tWake = std::min(tWake, m_tNextCheck);
            if (m_mode == Mode::Restarting)
                tWake = std::min(tWake, m_tRestart);
            if (!m_aPartial.empty())
                tWake = std::min(tWake, m_tLastByte + milliseconds(m_nFrameTimeoutMs));
            if (m_bVanishNow)
                tWake = std::min(tWake, m_tLastOutput + milliseconds(kVanishLingerMs));
        }

        const auto nWaitMs = std::chrono::duration_cast<milliseconds>(tWake - Clock::now()).count();
        pollfd pfd = {m_nMaster, POLLIN, 0};
        // A deadline already past gives a negative wait, which poll() would take as no limit; 0
        // makes it return at once.
        const int nReady = ::poll(&pfd, 1, static_cast<int>(std::max<long long>(nWaitMs, 0)));
        if (nReady <= 0 || !(pfd.revents & POLLIN))
            continue;
        const ssize_t nRead = ::read(m_nMaster, aBuffer, sizeof aBuffer);
        if (nRead <= 0)
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point tNow = Clock::now();
        for (ssize_t i = 0; i < nRead; ++i) {
            HandleByte(aBuffer[i], tNow);
            // Tested after every byte, not once per read: if a frame in the middle of the buffer
            // is the last one allowed, the bytes behind it reach a radio that is already off.
            SwitchOffIfDue();
        }
        m_changed.notify_all();
    }
}

void HRadioSim::HandleByte(Byte nByte, Clock::time_point tNow)
{
    m_aReceived.push_back(nByte);
    if (m_bVanishNow)
        return;  // already going: nothing answers, not even the cable
    // The echo comes before the power test, so a radio that is off still echoes. It is queued
    // ahead of the reply with the same time and therefore precedes it on the line.
    if (m_bEcho)
        Queue({nByte}, tNow);
    if (!m_bOn)
        return;

    switch (m_mode) {
    case Mode::Waiting:
        if (nByte == kPowerOn || nByte == kAdjMode) {
            // Recorded before the mode changes, so the record shows this byte as received in
            // Waiting. Nothing is sent back for it, yet it counts as answered. Other bytes are
            // ignored in this mode.
            RecordFrame({nByte}, true, tNow);
            m_mode = nByte == kPowerOn ? Mode::Clone : Mode::Adjust;
            CountAnswered();
        }
        return;
    case Mode::Clone:
    case Mode::Adjust:
        m_aPartial.push_back(nByte);
        m_tLastByte = tNow;
        // The second byte counts what follows it, the sum included: F0 02 05 F7 is complete at 2 +
        // 2 = 4 bytes.
        if (m_aPartial.size() >= 2 && m_aPartial.size() == 2u + m_aPartial[1]) {
            const std::vector<Byte> aFrame = std::move(m_aPartial);
            m_aPartial.clear();
            ProcessFrame(aFrame, tNow);
        }
        return;
    default:
        return;
    }
}

void HRadioSim::RecordFrame(const std::vector<Byte>& aBytes, bool bSumOk, Clock::time_point tNow)
{
    m_aFrames.push_back({aBytes, m_mode, bSumOk, tNow});
    m_changed.notify_all();
}

void HRadioSim::CountAnswered()
{
    // Only sets a flag; Run() takes the device away later, so the reply to this very frame still
    // gets out.
    ++m_nAnswered;
    if (m_nVanishAfter >= 0 && m_nAnswered >= m_nVanishAfter)
        m_bVanishNow = true;
}

void HRadioSim::ProcessFrame(const std::vector<Byte>& aFrame, Clock::time_point tNow)
{
    // The last byte must equal the sum of those before it. The frame is recorded either way, but a
    // spoilt one does not count as answered.
    const bool bSumOk = Sum(aFrame.data(), aFrame.size() - 1) == aFrame.back();
    RecordFrame(aFrame, bSumOk, tNow);
    if (!bSumOk)
        return;  // a spoilt frame is not answered

    const Byte nCommand = aFrame[0];
    const std::vector<Byte> aPayload(aFrame.begin() + 2, aFrame.end() - 1);
    // The first payload byte serves as block number for the faults. Without a payload it is -1,
    // which a fault tied to a block does not match.
    const int nBlock = aPayload.empty() ? -1 : aPayload[0];

    std::vector<const Fault*> aActive;
    for (Fault& fault : m_aFaults) {
        if (fault.nTimes == 0 || (fault.nCommand >= 0 && fault.nCommand != nCommand)
            || (fault.nBlock >= 0 && fault.nBlock != nBlock))
            continue;
        // A positive count is used up with each matching frame: a fault with 2 hits the next two
        // and is skipped at 0. A negative count lasts until the faults are cleared.
        if (fault.nTimes > 0)
            --fault.nTimes;
        aActive.push_back(&fault);
    }
    auto has = [&aActive](FaultKind kind) {
        return std::any_of(aActive.begin(), aActive.end(), [kind](const Fault* p) { return p->kind == kind; });
    };

    if (has(FaultKind::NoReply)) {
        CountAnswered();
        return;
    }
    // A refused command does not reach Answer(), so like one without reply it changes neither
    // memory nor mode. The faults below spoil the reply after the command has taken effect.
    std::vector<Byte> aReply = has(FaultKind::Refuse) ? std::vector<Byte>{kNak} : Answer(nCommand, aPayload, tNow);
    Clock::time_point tDue = tNow;
    // Applied in the order they were added, so the order matters: a prefix added before a cut is
    // cut along with the reply. Once the reply is empty nothing is sent.
    for (const Fault* pFault : aActive) {
        if (aReply.empty())
            break;
        switch (pFault->kind) {
        case FaultKind::CutShort:
            aReply.resize(std::min(aReply.size(), static_cast<size_t>(std::max(pFault->nValue, 0))));
            break;
        case FaultKind::SpoilSum:
            aReply.back() = static_cast<Byte>(aReply.back() + 1);
            break;
        case FaultKind::WrongCommand:
            // The sum is made right again, so the command byte alone is wrong: F0 turns into F2. A
            // reply of one byte has no sum and becomes a NAK.
            if (aReply.size() > 1) {
                aReply[0] = static_cast<Byte>(aReply[0] ^ 0x02);
                aReply.back() = Sum(aReply.data(), aReply.size() - 1);
            } else {
                aReply[0] = kNak;
            }
            break;
        case FaultKind::Delay:
            // Moves just the due time. The radio keeps handling bytes meanwhile, and output due
            // earlier overtakes this reply.
            tDue = tNow + milliseconds(pFault->nValue);
            break;
        case FaultKind::Prefix:
            aReply.insert(aReply.begin(), pFault->aPrefix.begin(), pFault->aPrefix.end());
            break;
        default:
            break;
        }
    }
    if (!aReply.empty())
        Queue(std::move(aReply), tDue);
    CountAnswered();
}

std::vector<HRadioSim::Byte> HRadioSim::Answer(Byte nCommand, const std::vector<Byte>& aPayload, Clock::time_point tNow)
{
    const HCommandShape* pShape = nullptr;
    for (const HCommandShape& shape : kCommands) {
        if (shape.nCommand == nCommand)
            pShape = &shape;
    }
    // An unknown command, a wrong payload size or an adjust command outside adjust mode gets an
    // empty reply, so nothing is sent.
    if (pShape == nullptr || pShape->nPayload != aPayload.size() || (pShape->bAdjustOnly && m_mode != Mode::Adjust))
        return {};
    if (pShape->bAdjustOnly)
        return AnswerAdjust(nCommand, aPayload);

    const Byte* p = aPayload.data();
    // Words are two bytes wide, so word 5 is at bytes 10 and 11; pages are counted from
    // kFlashBase.
    auto wordAt = [](int w) { return static_cast<size_t>(2 * w); };
    auto pageAt = [](int pg) { return static_cast<size_t>(kFlashBase + kPageSize * pg); };
    switch (nCommand) {
    case 0xF0:
        return WithSum({0xF0, 0x03, m_aMemory[wordAt(p[0])], m_aMemory[wordAt(p[0]) + 1]});
    case 0xF1:
        m_aMemory[wordAt(p[0])] = p[1];
        m_aMemory[wordAt(p[0]) + 1] = p[2];
        return WithSum({0xF1, 0x03, p[0], 0x00});
    case 0xF2: {
        // A page beyond the last gets no answer when read, while the write below refuses it with a
        // NAK.
        if (p[0] >= kPageCount)
            return {};
        std::vector<Byte> aReply = {0xF2, 0x81};
        aReply.insert(aReply.end(), m_aMemory.begin() + pageAt(p[0]), m_aMemory.begin() + pageAt(p[0]) + kPageSize);
        return WithSum(std::move(aReply));
    }
    case 0xF3:
        if (p[0] >= kPageCount)
            return {kNak};
        std::copy(p + 1, p + 1 + kPageSize, m_aMemory.begin() + pageAt(p[0]));
        return {kAck};
    case 0x38:
        // The radio starts again and, after its restart, waits to be taken over anew.
        ++m_nResets;
        // No acknowledgement is sent. Until Run() sees the restart time pass, received bytes are
        // recorded but not acted on.
        m_mode = Mode::Restarting;
        m_tRestart = tNow + milliseconds(m_nRestartDelayMs);
        m_adj.bTransmitting = false;
        m_adj.bModulationOn = false;
        return {};
    default:
        return {};
    }
}

// ---- output ---------------------------------------------------------------------------------

void HRadioSim::Queue(std::vector<Byte> aBytes, Clock::time_point tDue)
{
    // Kept in order of their time; equal times keep the order they were queued in.
    auto it = std::find_if(m_aOutput.begin(), m_aOutput.end(), [tDue](const Output& o) { return o.tDue > tDue; });
    m_aOutput.insert(it, Output{std::move(aBytes), tDue});
}

void HRadioSim::FlushDueOutput()
{
    for (;;) {
        std::vector<Byte> aBytes;
        bool bPaced;
        {
            // Output is taken from the queue under the lock but written after its release, because
            // WriteOut() locks for itself and can sleep.
            std::lock_guard<std::mutex> lock(m_mutex);
            const Clock::time_point tNow = Clock::now();
            if (m_aOutput.empty() || m_aOutput.front().tDue > tNow || m_nMaster < 0)
                return;
            // Read once, so that taking and writing agree even if the setting changes in between.
            // Paced output is taken one entry at a time.
            bPaced = m_bPaced;
            // Unpaced, everything due goes out in one write, as one burst on the wire.
            do {
                aBytes.insert(aBytes.end(), m_aOutput.front().bytes.begin(), m_aOutput.front().bytes.end());
                m_aOutput.pop_front();
            } while (!bPaced && !m_aOutput.empty() && m_aOutput.front().tDue <= tNow);
        }
        WriteOut(aBytes, bPaced);
    }
}

HRadioSim::Clock::duration HRadioSim::ByteTime() const
{
    const LineSettings line = GetLineSettings();
    const int nBaud = line.nBaud > 0 ? line.nBaud : 9600;
    // With 8 data bits and 1 stop bit this is 10 bits, about 1.04 ms a byte at 9600 baud.
    const int nBits = 1 + line.nDataBits + line.nStopBits;  // start bit, data, stop bits
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(nBits) / nBaud));
}

void HRadioSim::WriteOut(const std::vector<Byte>& aBytes, bool bPaced)
{
    const Clock::duration tByte = bPaced ? ByteTime() : Clock::duration::zero();
    size_t nDone = 0;
    while (nDone < aBytes.size()) {
        size_t nChunk = aBytes.size() - nDone;
        if (bPaced) {
            // After a pause the line is free from now on, so lost time is not made up by a burst.
            // Within a run the next time is added to the planned one, which keeps a late wake-up
            // from adding delay to all later bytes.
            m_tLineFree = std::max(m_tLineFree, Clock::now());
            std::this_thread::sleep_until(m_tLineFree);
            m_tLineFree += tByte;
            nChunk = 1;
        }
        const ssize_t nWritten = ::write(m_nMaster, aBytes.data() + nDone, nChunk);
        // Taken even when the write failed, since the linger before the device vanishes is
        // measured from here.
        m_tLastOutput = Clock::now();
        if (nWritten > 0) {
            // Records the bytes the terminal accepted, which may be fewer than offered; the loop
            // then goes on with the rest.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_aSent.insert(m_aSent.end(), aBytes.begin() + static_cast<long>(nDone),
                           aBytes.begin() + static_cast<long>(nDone) + nWritten);
            nDone += static_cast<size_t>(nWritten);
            continue;
        }
        if (nWritten < 0 && errno == EAGAIN) {
            // Nobody reads the line: what does not fit is lost, as on a real wire.
            pollfd pfd = {m_nMaster, POLLOUT, 0};
            // Room within 50 ms leads to another try. Otherwise, or on another error, the rest of
            // these bytes is given up so that the thread does not hang.
            if (::poll(&pfd, 1, 50) > 0)
                continue;
        }
        return;
    }
}
