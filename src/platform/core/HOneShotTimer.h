#pragma once
// A one-shot timer for paced measurements. The callback runs once the delay has passed, on the
// thread that armed the timer and from its event loop, so the window stays responsive between
// two steps. The delay goes through HTiming: the program waits the real time, tests may
// shorten it. Destroying the timer cancels what is pending.
#include <functional>
#include <memory>

#include "HTypes.h"

class QTimer;

class HOneShotTimer {
public:
    HOneShotTimer();
    ~HOneShotTimer();
    HOneShotTimer(const HOneShotTimer&) = delete;
    HOneShotTimer& operator=(const HOneShotTimer&) = delete;

    // Arms the timer (a pending one is replaced); nResolutionMs of 25 or less asks for a
    // precise timer. Returns the id of this arming, above 0.
    UINT Start(int nDelayMs, int nResolutionMs, std::function<void()> fnCallback);
    void Cancel();
    BOOL IsPending() const;

private:
    std::unique_ptr<QTimer> m_pTimer;
    std::function<void()> m_fnCallback;
    UINT m_nLastId = 0;
};
