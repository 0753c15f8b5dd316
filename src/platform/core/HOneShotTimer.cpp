/*
 * Wraps a single-shot QTimer whose one connection, made in the constructor, runs whichever
 * callback Start stored last. The arming thread therefore needs a running event loop.
 */
#include "HOneShotTimer.h"

#include <QTimer>

#include "HTiming.h"

namespace {
constexpr int kPreciseResolutionMs = 25;
}

HOneShotTimer::HOneShotTimer() : m_pTimer(std::make_unique<QTimer>())
{
    m_pTimer->setSingleShot(true);
    QObject::connect(m_pTimer.get(), &QTimer::timeout, [this] {
        // The callback may arm the timer again; it runs from a copy.
        const std::function<void()> fnCallback = m_fnCallback;
        if (fnCallback)
            fnCallback();
    });
}

HOneShotTimer::~HOneShotTimer() = default;

UINT HOneShotTimer::Start(int nDelayMs, int nResolutionMs, std::function<void()> fnCallback)
{
    m_fnCallback = std::move(fnCallback);
    m_pTimer->setTimerType(nResolutionMs <= kPreciseResolutionMs ? Qt::PreciseTimer : Qt::CoarseTimer);
    m_pTimer->start(HTiming::Scaled(nDelayMs));
    // The counter skips 0 when it wraps, so 0 is never a valid id.
    if (++m_nLastId == 0)
        m_nLastId = 1;
    return m_nLastId;
}

void HOneShotTimer::Cancel() { m_pTimer->stop(); }

// Already FALSE inside the callback, because a single-shot QTimer stops before it signals.
BOOL HOneShotTimer::IsPending() const { return m_pTimer->isActive() ? TRUE : FALSE; }
