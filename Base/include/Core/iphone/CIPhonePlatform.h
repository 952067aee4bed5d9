#ifndef BASE_CORE_IPHONE_CIPHONEPLATFORM_H
#define BASE_CORE_IPHONE_CIPHONEPLATFORM_H

namespace core
{
    namespace iphone
    {
        // What the game asks of the device. The accelerometer delivers
        // samples to the application delegate only while it is connected
        // (a run with a tilt control scheme), at the interval set here.
        void SetAccelerometerConnected(bool connected);
        bool IsAccelerometerConnected();
        void SetAccelerometerUpdateInterval(double seconds);
        double GetAccelerometerUpdateInterval();

        // Keeps the screen from blanking while set (the all-tilt scheme,
        // where no touch happens during play).
        void SetIdleTimerDisabled(bool disabled);
        bool IsIdleTimerDisabled();
    }
}

#endif
