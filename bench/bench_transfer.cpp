// A whole Upload and a whole Download against the simulated radio, which paces every byte it
// sends (the cable's echo and its replies) at the line's speed. Each run is compared with what
// the line and the protocol cost anyway: the bytes on the wire at 11 bits each (start, 8 data,
// 2 stop) plus the prescribed pauses.
//
// The simulated line itself is not exact on a busy machine (a late thread stretches its pacing),
// so each session's frames are also replayed by a bare client - blocking reads and writes on the
// device, nothing else - and what that replay needs beyond the wire time is the line's own
// cost. What remains after both is the program's overhead:
//   program_pct = (taken - wire - pauses - line cost) / (wire + pauses)
//
//   bench_transfer --benchmark_counters_tabular=true
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "HAdjustBlockA.h"
#include "HAdjustBlockB.h"
#include "HDataFile.h"
#include "HGlobals.h"
#include "HMessageBoxService.h"
#include "HProgPasswordData.h"
#include "HProgramPath.h"
#include "HQD71CommunicationDialog.h"
#include "HSerialPort.h"
#include "HTiming.h"
#include "HTransferLists.h"
#include "HRadioSim.h"

namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

constexpr int kCom = 7;
constexpr double kBitsPerByte = 11.0;
// Prescribed waits of a clone-mode session: the port's line state set twice 140 ms apart when
// it opens, 20 ms before the answer to the Check byte, 2000 ms after the handshake, and the
// close (100 ms, a reopen with its 140 ms, 100 ms).
constexpr double kProtocolPauses = 0.140 + 0.020 + 2.000 + 0.100 + 0.140 + 0.100;
constexpr int kIterations = 3;

std::vector<BYTE> RadioImage()
{
    std::vector<BYTE> image(MEMORY_IMAGE_SIZE, 0);
    GetDefaultImage(0, 0, image.data());  // 128 channels: every channel page is moved
    HProgPasswordData password;
    password.Load(image.data());
    password.SetData(HProgPasswordData::ENABLED, 0);
    password.Save(image.data());
    HAdjustBlockA().UpdateChecksum(image.data());
    HAdjustBlockB().UpdateChecksum(image.data());
    return image;
}

// Bytes the radio answers a clone-mode frame with.
size_t ReplyLength(BYTE nCommand)
{
    switch (nCommand) {
    case 0xF0:
    case 0xF1:
        return 5;
    case 0xF2:
        return 131;
    case 0xF3:
        return 1;
    default:
        return 0;  // the reset frame
    }
}

speed_t Speed(int nBaud) { return nBaud == 38400 ? B38400 : (nBaud == 19200 ? B19200 : B9600); }

// Reads exactly nCount bytes, waiting as long as it takes; false when the line stays quiet 2 s.
bool ReadAll(int fd, size_t nCount)
{
    BYTE aBuffer[256];
    while (nCount > 0) {
        pollfd pfd = {fd, POLLIN, 0};
        if (::poll(&pfd, 1, 2000) <= 0)
            return false;
        const ssize_t n = ::read(fd, aBuffer, std::min(nCount, sizeof aBuffer));
        if (n <= 0)
            return false;
        nCount -= static_cast<size_t>(n);
    }
    return true;
}

// The frames again, from the bare client: take-over, then each frame with its echo and reply.
// The time from the take-over to the last reply; negative when the radio did not answer.
double Replay(const QString& strDevice, int nBaud, const std::vector<HRadioSim::Frame>& frames, HRadioSim& radio)
{
    const int fd = ::open(strDevice.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    tio.c_cflag |= CSTOPB | CLOCAL | CREAD;
    ::cfsetispeed(&tio, Speed(nBaud));
    ::cfsetospeed(&tio, Speed(nBaud));
    ::tcsetattr(fd, TCSANOW, &tio);

    double dTaken = -1;
    radio.WaitForMode(HRadioSim::Mode::Waiting, 2000);
    ::tcflush(fd, TCIFLUSH);
    // A waiting radio sends nothing but its Check byte.
    const BYTE nPowerOn = HRadioSim::kPowerOn;
    const bool bTaken = ReadAll(fd, 1) && ::write(fd, &nPowerOn, 1) == 1
        && radio.WaitForMode(HRadioSim::Mode::Clone, 1000);
    if (bTaken) {
        ::usleep(50000);
        ::tcflush(fd, TCIFLUSH);  // the Check bytes still on their way, the take-over's echo
        const auto tStart = SteadyClock::now();
        bool bOk = true;
        for (const HRadioSim::Frame& frame : frames) {
            if (frame.bytes.size() < 3)
                continue;  // the take-over
            const size_t nReply = ReplyLength(frame.bytes[0]);
            bOk = ::write(fd, frame.bytes.data(), frame.bytes.size()) == static_cast<ssize_t>(frame.bytes.size())
                && ReadAll(fd, frame.bytes.size() + nReply);
            if (!bOk)
                break;
        }
        if (bOk)
            dTaken = Seconds(SteadyClock::now() - tStart).count();
    }
    ::close(fd);
    return dTaken;
}

void RunTransfer(benchmark::State& state, int nEvent)
{
    const int nBaud = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    HPlatform::SetProgramDirectoryOverride(dir.path());
    g_strIniPath = dir.path() + QStringLiteral("/QD71Win.ini");
    HPlatform::SetMessageBoxHook([](const QString&, UINT, UINT) { return IDOK; });
    HTiming::SetScale(1.0);

    HRadioSim radio;
    if (!radio.IsValid() || !radio.LinkAsCom(dir.path(), kCom)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const std::vector<BYTE> aRadio = RadioImage();
    radio.SetMemory(aRadio.data());
    radio.SetPaced(true);
    radio.SetCheckInterval(5);
    radio.SetRestartDelay(5);
    radio.Start();

    const bool bUpload = nEvent == HQD71CommunicationDialog::EVENT_UPLOAD;
    double dWire = 0;
    double dTakenSum = 0;
    double dLineSum = 0;  // what the bare replay needed beyond the wire
    double dBestProgram = 1e9;
    int nRuns = 0;
    for (auto _ : state) {
        std::vector<BYTE> aWork(MEMORY_IMAGE_SIZE, 0);
        std::vector<BYTE> aImage = aRadio;
        auto* pRequest = new HComRequest;
        pRequest->m_nEvent = nEvent;
        pRequest->m_nPortNo = kCom;
        pRequest->m_nBaudRate = nBaud;
        pRequest->m_pWorkBuffer = aWork.data();
        pRequest->m_pImage = aImage.data();
        HTransferLists::FillRequest(bUpload ? HTransferLists::UPLOAD : HTransferLists::DOWNLOAD, {}, *pRequest);

        HSerialPort port;
        HQD71CommunicationDialog dialog(bUpload ? 0 : 1, &port, nullptr);
        radio.WaitForMode(HRadioSim::Mode::Waiting, 2000);
        radio.ClearRecord();
        const auto tStart = SteadyClock::now();
        const int nResult = SendDlgEvent(&dialog, pRequest);
        const double dTaken = Seconds(SteadyClock::now() - tStart).count();
        dialog.DestroyWindow();
        if (nResult != 0) {
            state.SkipWithError("the session failed");
            break;
        }
        state.SetIterationTime(dTaken);
        // Everything the radio's side put on the line, but the Check bytes it sent while waiting.
        const double dRunWire =
            (static_cast<double>(radio.Sent().size()) - radio.CheckCount()) * kBitsPerByte / nBaud;

        state.PauseTiming();
        const std::vector<HRadioSim::Frame> frames = radio.Frames();
        radio.ClearRecord();
        const double dReplay = Replay(radio.DevicePath(), nBaud, frames, radio);
        // The replay's own bytes: the frames' echoes and replies, without the take-over.
        const double dReplayWire =
            (static_cast<double>(radio.Sent().size()) - radio.CheckCount() - 1) * kBitsPerByte / nBaud;
        state.ResumeTiming();
        if (dReplay < 0) {
            state.SkipWithError("the replay found no radio");
            break;
        }
        const double dLine = std::max(0.0, dReplay - dReplayWire);
        dWire += dRunWire;
        dTakenSum += dTaken;
        dLineSum += dLine;
        dBestProgram = std::min(dBestProgram, dTaken - dRunWire - kProtocolPauses - dLine);
        ++nRuns;
    }
    if (nRuns > 0) {
        const double dFloor = dWire / nRuns + kProtocolPauses;
        const double dTaken = dTakenSum / nRuns;
        const double dLine = dLineSum / nRuns;
        state.counters["wire_s"] = dWire / nRuns;
        state.counters["floor_s"] = dFloor;  // wire + prescribed pauses
        state.counters["taken_s"] = dTaken;
        state.counters["line_s"] = dLine;
        state.counters["total_pct"] = 100.0 * (dTaken - dFloor) / dFloor;
        state.counters["program_pct"] = 100.0 * (dTaken - dFloor - dLine) / dFloor;
        state.counters["best_program_pct"] = 100.0 * dBestProgram / dFloor;
    }
    radio.Stop();
    HPlatform::SetMessageBoxHook({});
    HPlatform::SetProgramDirectoryOverride(QString());
}

void BM_Upload(benchmark::State& state) { RunTransfer(state, HQD71CommunicationDialog::EVENT_UPLOAD); }
void BM_Download(benchmark::State& state) { RunTransfer(state, HQD71CommunicationDialog::EVENT_DOWNLOAD); }

BENCHMARK(BM_Upload)->Arg(9600)->Arg(38400)->Iterations(kIterations)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Download)->Arg(9600)->Arg(38400)->Iterations(kIterations)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
