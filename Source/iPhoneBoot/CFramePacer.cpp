#include "iPhoneBoot/CFramePacer.h"

namespace
{
    CFramePacer::Clock::duration Seconds(double s)
    {
        return std::chrono::duration_cast<CFramePacer::Clock::duration>(std::chrono::duration<double>(s));
    }
}

// As a scheduled timer, the first tick comes one interval after the start.
CFramePacer::CFramePacer(double interval, Clock::time_point now)
    : m_fInterval(interval > 0.0 ? interval : 1.0 / 60.0), m_next(now + Seconds(m_fInterval))
{
}

bool CFramePacer::TakeTick(Clock::time_point now)
{
    if (now < m_next)
        return false;
    m_next += Seconds(m_fInterval);
    if (m_next <= now)
        m_next = now + Seconds(m_fInterval);
    return true;
}
