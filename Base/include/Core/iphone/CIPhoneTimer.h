/*
 * Measures elapsed time in seconds from two stored clock readings, with no flag to tell whether it
 * is running.
 */
#ifndef BASE_CORE_IPHONE_CIPHONETIMER_H
#define BASE_CORE_IPHONE_CIPHONETIMER_H

#include <sys/time.h>

namespace core
{
    namespace iphone
    {
        // A stopwatch on the application clock (see CIPhoneClock.h).
        class CIPhoneTimer
        {
        public:
            CIPhoneTimer();
            ~CIPhoneTimer();

            void Start();
            void Stop();
            void Reset();
            float GetTimeInSeconds();

        private:
            // With a fixed frame time, readings taken within one frame are equal, because that
            // clock moves only when a frame starts.
            timeval m_startTime;
            timeval m_currentTime;
        };
    }
}

#endif
