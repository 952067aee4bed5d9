/*
 * Supplies the time stamps for frames and stopwatches from one of two sources. With a fixed step
 * set, the time is virtual and moves only when AdvanceFixedClock is called; otherwise it is the
 * system's monotonic clock, which does not jump when the wall clock is changed.
 */
#include "Core/iphone/CIPhoneClock.h"

#include <cstdint>
#include <ctime>

namespace core
{
    namespace iphone
    {
        namespace
        {
            double fFixedStep = 0.0;
            std::int64_t nVirtualMicroseconds = 0;
            int nVirtualFrames = 0;

            // The virtual clock counts whole frames so that long runs add no
            // rounding drift.
            void SetFromMicroseconds(std::int64_t us, timeval* out)
            {
                out->tv_sec = static_cast<time_t>(us / 1000000);
                out->tv_usec = static_cast<suseconds_t>(us % 1000000);
            }
        }

        void GetClockTime(timeval* now)
        {
            if (fFixedStep > 0.0)
            {
                SetFromMicroseconds(nVirtualMicroseconds, now);
                return;
            }
            timespec ts;
            clock_gettime(CLOCK_MONOTONIC, &ts);
            now->tv_sec = ts.tv_sec;
            now->tv_usec = static_cast<suseconds_t>(ts.tv_nsec / 1000);
        }

        // Zero or a negative value goes back to the real clock. Each call also restarts the
        // virtual time.
        void SetFixedFrameTime(double seconds)
        {
            fFixedStep = seconds > 0.0 ? seconds : 0.0;
            nVirtualFrames = 0;
            // Start well away from zero so a stopwatch that was never started
            // (both stamps zero) still measures something sensible.
            nVirtualMicroseconds = 1000000;
        }

        double GetFixedFrameTime()
        {
            return fFixedStep;
        }

        bool IsClockFixed()
        {
            return fFixedStep > 0.0;
        }

        void AdvanceFixedClock()
        {
            if (fFixedStep <= 0.0)
                return;
            ++nVirtualFrames;
            // Recomputed from the frame count and rounded to the nearest microsecond. At 1/60 s,
            // frame 3 is 50000 after the start, where adding a rounded 16667 three times would
            // give 50001.
            nVirtualMicroseconds = 1000000 + static_cast<std::int64_t>(nVirtualFrames * fFixedStep * 1e6 + 0.5);
        }

        // Gives b minus a. The microsecond part may be negative: from 1.9 s to 2.1 s is 1 - 0.8 =
        // 0.2.
        double TimeDifference(const timeval& a, const timeval& b)
        {
            return static_cast<double>(b.tv_sec - a.tv_sec) +
                   static_cast<double>(b.tv_usec - a.tv_usec) / 1000000.0;
        }
    }
}
