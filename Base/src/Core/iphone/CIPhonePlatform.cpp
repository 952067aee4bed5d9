/*
 * Keeps process-wide settings for the accelerometer and the idle timer. The accelerometer values
 * are only stored here for others to read, while the idle timer setting is also passed on to SDL's
 * screen saver control.
 */
#include "Core/iphone/CIPhonePlatform.h"

#include <SDL.h>

namespace core
{
    namespace iphone
    {
        namespace
        {
            bool bAccelerometerConnected = false;
            double fAccelerometerInterval = 0.02;
            bool bIdleTimerDisabled = false;
        }

        void SetAccelerometerConnected(bool connected)
        {
            bAccelerometerConnected = connected;
        }

        bool IsAccelerometerConnected()
        {
            return bAccelerometerConnected;
        }

        void SetAccelerometerUpdateInterval(double seconds)
        {
            // Zero, negative and NaN values are ignored and the previous interval stays.
            if (seconds > 0.0)
                fAccelerometerInterval = seconds;
        }

        double GetAccelerometerUpdateInterval()
        {
            return fAccelerometerInterval;
        }

        void SetIdleTimerDisabled(bool disabled)
        {
            // Stored before the SDL check, so the getter reports the request even without video.
            // Such an early call has to be repeated once video runs to reach the screen saver.
            bIdleTimerDisabled = disabled;
            // Only meaningful once the shell has started SDL's video.
            if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
                return;
            if (disabled)
                SDL_DisableScreenSaver();
            else
                SDL_EnableScreenSaver();
        }

        bool IsIdleTimerDisabled()
        {
            return bIdleTimerDisabled;
        }
    }
}
