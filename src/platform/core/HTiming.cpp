/*
 * Scales the program's waits and sleeps them, in one go or in slices around the wait hook. Scale
 * and hook are atomics, so one thread may set them while another waits.
 */
#include "HTiming.h"

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cmath>
#include <thread>

namespace HTiming {
namespace {
std::atomic<double> g_scale{1.0};
std::atomic<WaitHook> g_pfnWaitHook{nullptr};
}

// Zero, a negative scale or NaN fails the comparison and gives 1.
void SetScale(double scale) { g_scale = scale > 0.0 ? scale : 1.0; }
double GetScale() { return g_scale; }

int Scaled(int ms)
{
    if (ms <= 0)
        return 0;
    // Rounded up: 5 ms at scale 0.25 is 1.25, so 2 ms.
    const double scaled = std::ceil(ms * g_scale.load());
    return scaled < 1.0 ? 1 : static_cast<int>(scaled);
}

void Sleep(int ms)
{
    const int scaled = Scaled(ms);
    if (scaled <= 0)
        return;
    if (!HasWaitHook()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(scaled));
        return;
    }
    using Clock = std::chrono::steady_clock;
    // The end is fixed once, so time spent in the hook counts towards the wait.
    const Clock::time_point tEnd = Clock::now() + std::chrono::milliseconds(scaled);
    for (;;) {
        Pump();
        const Clock::time_point tNow = Clock::now();
        if (tNow >= tEnd)
            return;
        std::this_thread::sleep_for(std::min<Clock::duration>(tEnd - tNow, std::chrono::milliseconds(WAIT_SLICE_MS)));
    }
}

void SetWaitHook(WaitHook pfnHook) { g_pfnWaitHook = pfnHook; }

BOOL HasWaitHook() { return g_pfnWaitHook.load() != nullptr ? TRUE : FALSE; }

void Pump()
{
    // Loaded once, so the pointer tested is the one called.
    if (const WaitHook pfnHook = g_pfnWaitHook.load())
        pfnHook();
}

DWORD GetTickCount()
{
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace HTiming
