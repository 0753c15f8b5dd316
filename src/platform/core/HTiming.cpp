/*
 * Scales waits by one atomic factor, so any thread may read it while another sets it.
 */
#include "HTiming.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace HTiming {
namespace {
std::atomic<double> g_scale{1.0};
}

// Zero, negative and NaN all fail the comparison and give 1.
void SetScale(double scale) { g_scale = scale > 0.0 ? scale : 1.0; }
double GetScale() { return g_scale; }

int Scaled(int ms)
{
    if (ms <= 0)
        return 0;
    // Rounds up: 25 ms at scale 0.1 is 2.5, so 3.
    const double scaled = std::ceil(ms * g_scale.load());
    return scaled < 1.0 ? 1 : static_cast<int>(scaled);
}

void Sleep(int ms)
{
    const int scaled = Scaled(ms);
    if (scaled > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(scaled));
}

DWORD GetTickCount()
{
    using namespace std::chrono;
    // The cast wraps after about 49.7 days; unsigned differences survive one wrap.
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace HTiming
