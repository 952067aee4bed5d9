#ifndef BASE_CORE_IPHONE_CIPHONECLOCK_H
#define BASE_CORE_IPHONE_CIPHONECLOCK_H

#include <sys/time.h>

namespace core
{
    namespace iphone
    {
        // The one time source of the frame timing and the stopwatch. It reads
        // the monotonic clock, so wall-clock jumps never reach the game; with
        // a fixed frame time it is a virtual clock that moves only when a
        // frame starts, by exactly that step, so runs are reproducible.
        void GetClockTime(timeval* now);

        // seconds > 0 switches to the virtual clock; 0 goes back to the real one.
        void SetFixedFrameTime(double seconds);
        double GetFixedFrameTime();
        bool IsClockFixed();

        // Called at the start of every frame: moves the virtual clock on.
        void AdvanceFixedClock();

        // Seconds from a to b, in double precision.
        double TimeDifference(const timeval& a, const timeval& b);
    }
}

#endif
