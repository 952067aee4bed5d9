/*
 * A stopwatch over the shared clock of CIPhoneClock, so it follows the virtual time when a fixed
 * step is set.
 */
#include "Core/iphone/CIPhoneTimer.h"

#include "Core/iphone/CIPhoneClock.h"

namespace core
{
    namespace iphone
    {
        namespace
        {
            void Zero(timeval* t)
            {
                t->tv_sec = 0;
                t->tv_usec = 0;
            }
        }

        // Zeroed so that reading a stopwatch before Start is still defined.
        CIPhoneTimer::CIPhoneTimer()
        {
            Zero(&m_startTime);
            Zero(&m_currentTime);
        }

        CIPhoneTimer::~CIPhoneTimer()
        {
            Zero(&m_startTime);
            Zero(&m_currentTime);
        }

        void CIPhoneTimer::Start()
        {
            GetClockTime(&m_startTime);
        }

        // Forgets the start stamp, so the elapsed time has to be read before stopping.
        void CIPhoneTimer::Stop()
        {
            Zero(&m_startTime);
            Zero(&m_currentTime);
        }

        void CIPhoneTimer::Reset()
        {
            Stop();
            GetClockTime(&m_startTime);
        }

        // Reading does not stop the watch: each call takes a new current stamp and measures from
        // the same start.
        float CIPhoneTimer::GetTimeInSeconds()
        {
            GetClockTime(&m_currentTime);
            return static_cast<float>(TimeDifference(m_startTime, m_currentTime));
        }
    }
}
