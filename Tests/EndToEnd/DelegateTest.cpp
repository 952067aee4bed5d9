#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Input/InputState.h"
#include "iPhoneBoot/CFramePacer.h"
#include "iPhoneBoot/FlitwingAppDelegate.h"

namespace
{
    TEST(DelegateTest, SteadyTiltConvergesAsTheFilterSays)
    {
        std::memset(&input::gInputState, 0, sizeof(input::gInputState));
        FlitwingAppDelegate delegate;
        const double a[3] = {-0.6, 0.25, -0.8};
        for (int n = 1; n <= 60; ++n)
        {
            delegate.accelerometerDidAccelerate(a[0], a[1], a[2]);
            double factor = 1.0 - std::pow(0.9, n);
            EXPECT_NEAR(input::gInputState.fAccelX, a[0] * factor, 1e-5) << n;
            EXPECT_NEAR(input::gInputState.fAccelY, a[1] * factor, 1e-5) << n;
            EXPECT_NEAR(input::gInputState.fAccelZ, a[2] * factor, 1e-5) << n;
        }
        EXPECT_NEAR(delegate.AccelerometerValues()[1], a[1] * (1.0 - std::pow(0.9, 60)), 1e-6);
    }

    TEST(DelegateTest, PauseBookkeeping)
    {
        struct Case
        {
            const char* szName;
            std::uint8_t nPausedBefore;   // halt flag when resigning
            std::uint8_t nPausedWhileAway;  // what the game set while inactive (255: unchanged)
            bool bSoundPaused;
            std::uint8_t nPausedAway;
            bool bSoundResumed;
            std::uint8_t nPausedAfter;
        };
        const Case cases[] = {
            // Running: the shell halts it and lets it go on afterwards.
            {"running", 0, 255, true, 1, true, 0},
            // The player's own pause stays.
            {"already halted", 1, 255, false, 1, false, 1},
            // The shell halted it, the game halted it too meanwhile: the
            // shell still clears its own halt.
            {"halted by shell", 0, 1, true, 1, true, 0},
        };
        for (const Case& c : cases)
        {
            std::uint8_t paused = c.nPausedBefore;
            bool appPauseFlag = !c.nPausedBefore;   // stale value from earlier
            EXPECT_EQ(FlitwingAppDelegate::ResignActive(&paused, &appPauseFlag), c.bSoundPaused) << c.szName;
            EXPECT_EQ(paused, c.nPausedAway) << c.szName;
            if (c.nPausedWhileAway != 255)
                paused = c.nPausedWhileAway;
            EXPECT_EQ(FlitwingAppDelegate::BecomeActive(&paused, &appPauseFlag), c.bSoundResumed) << c.szName;
            EXPECT_EQ(paused, c.nPausedAfter) << c.szName;
            EXPECT_FALSE(appPauseFlag) << c.szName;
        }
    }

    TEST(FramePacerTest, TicksAtTheIntervalAndNeverBursts)
    {
        using Clock = CFramePacer::Clock;
        const Clock::time_point start = Clock::now();
        auto at = [start](double s) {
            return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
        };
        CFramePacer pacer(0.2, start);
        EXPECT_FALSE(pacer.TakeTick(at(0.1)));
        EXPECT_TRUE(pacer.TakeTick(at(0.2)));
        EXPECT_FALSE(pacer.TakeTick(at(0.3)));
        EXPECT_TRUE(pacer.TakeTick(at(0.41)));
        // Next is due at 0.6: a two-second stall yields one tick, then waits.
        EXPECT_TRUE(pacer.TakeTick(at(2.6)));
        EXPECT_FALSE(pacer.TakeTick(at(2.7)));
        EXPECT_TRUE(pacer.TakeTick(at(2.8)));
        EXPECT_NEAR(std::chrono::duration<double>(pacer.NextTick() - start).count(), 3.0, 1e-6);
    }
}
