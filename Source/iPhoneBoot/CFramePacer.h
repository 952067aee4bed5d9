#ifndef SOURCE_IPHONEBOOT_CFRAMEPACER_H
#define SOURCE_IPHONEBOOT_CFRAMEPACER_H

#include <chrono>

// The view's repeating frame timer: ticks at a fixed interval on the steady
// clock and tells the run loop how long it may sleep. A tick that comes
// late is not made up for with a burst: the schedule restarts from now.
class CFramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    explicit CFramePacer(double interval, Clock::time_point now = Clock::now());

    // True when a tick is due at now; the next one is then scheduled.
    bool TakeTick(Clock::time_point now);

    Clock::time_point NextTick() const { return m_next; }

private:
    double m_fInterval;
    Clock::time_point m_next;
};

#endif
