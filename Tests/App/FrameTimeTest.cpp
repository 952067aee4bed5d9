/*
 * Pins how the app derives its frame time from successive frame-start stamps, how a fixed step
 * replaces that rule, and how the stopwatch reads the fixed and the real clock. Chosen stamps are
 * fed in through a small subclass, so the frame-time cases need no waiting. The fixed step set by
 * SetFixedFrameTime outlives the objects of a test, so the fixture clears it after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/iphone/CIPhoneApp.h"
#include "Core/iphone/CIPhoneClock.h"
#include "Core/iphone/CIPhoneScreen.h"
#include "Core/iphone/CIPhoneTimer.h"

namespace
{
    // Drives the frame-time rule with chosen frame-start stamps.
    class CTimedApp : public core::iphone::CIPhoneApp
    {
    public:
        void StartFrameAt(double seconds)
        {
            timeval t;
            t.tv_sec = static_cast<time_t>(seconds);
            // The added 0.5 rounds to the nearest microsecond, since the cast cuts off the
            // fraction: a product of 815999.99 becomes 816000, not 815999.
            t.tv_usec = static_cast<suseconds_t>((seconds - static_cast<double>(t.tv_sec)) * 1e6 + 0.5);
            UpdateFrameTime(t);
        }
    };

    class FrameTimeTest : public ::testing::Test
    {
    protected:
        // A step left set would make the real stopwatch test read a clock that stands still
        // between calls to AdvanceFixedClock.
        void TearDown() override { core::iphone::SetFixedFrameTime(0.0); }
    };

    TEST_F(FrameTimeTest, FrameTimeIsTheIntervalBetweenFrameStarts)
    {
        CTimedApp app;
        EXPECT_EQ(app.GetFrameTime(), 0.0f);
        EXPECT_STREQ(app.GetFPSText(), "0.00 fps");

        struct Step
        {
            double fStart;
            float fExpected;
            const char* szFPS;
        };
        // Rows build on each other, so their order matters. 100.8 - 100.0 is 0.8, held to 0.5, and
        // 1 / 0.5 gives 2.00 fps. The clamp changes the reported time and not the stored stamp:
        // the next row is 100.816 - 100.8 = 0.016, or 62.50 fps.
        const Step steps[] = {
            {100.0, 0.0f, "0.00 fps"},        // first frame
            {100.8, 0.5f, "2.00 fps"},        // a 0.8 s stall is clamped
            {100.816, 0.016f, "62.50 fps"},
            {100.816, 0.0f, "0.00 fps"},      // same instant: no rate, no division by zero
            {101.816, 0.5f, "2.00 fps"},
        };
        for (const Step& step : steps)
        {
            app.StartFrameAt(step.fStart);
            EXPECT_NEAR(app.GetFrameTime(), step.fExpected, 1e-5f) << step.fStart;
            EXPECT_EQ(std::string(app.GetFPSText()), step.szFPS) << step.fStart;
        }
    }

    TEST_F(FrameTimeTest, ARestartedClockTimesTheNextFrameAsTheFirst)
    {
        CTimedApp app;
        app.StartFrameAt(100.0);
        app.StartFrameAt(100.016);
        // The timer slows to 0.2 s: the frame after the change is not
        // charged with the wait, the ones after it are timed as ever.
        app.RestartFrameClock();
        // The 0.2 s since 100.016 is dropped, but this stamp becomes the new start, so 100.416 is
        // measured from it.
        app.StartFrameAt(100.216);
        EXPECT_EQ(app.GetFrameTime(), 0.0f);
        app.StartFrameAt(100.416);
        EXPECT_NEAR(app.GetFrameTime(), 0.2f, 1e-5f);
        app.RestartFrameClock();
        app.StartFrameAt(100.616);
        EXPECT_EQ(app.GetFrameTime(), 0.0f);
        app.StartFrameAt(100.632);
        EXPECT_NEAR(app.GetFrameTime(), 0.016f, 1e-5f);
    }

    TEST_F(FrameTimeTest, FixedStepReplacesTheClockFromTheFirstFrame)
    {
        core::iphone::TLaunchOptions options;
        options.fFixedFrameTime = 0.0166667;
        CTimedApp app;
        app.SetLaunchOptions(options);
        app.StartFrameAt(100.0);
        EXPECT_FLOAT_EQ(app.GetFrameTime(), 0.0166667f);
        // The clock rule would give 0.5 for this 100 s gap, so an unchanged step shows that the
        // stamps are ignored.
        app.StartFrameAt(200.0);
        EXPECT_FLOAT_EQ(app.GetFrameTime(), 0.0166667f);
    }

    TEST_F(FrameTimeTest, FixedClockMovesTheStopwatchByWholeSteps)
    {
        // Set before Start, so that the start stamp comes from the fixed clock too. 0.25 is exact
        // in binary, so adding it repeatedly brings no rounding error.
        core::iphone::SetFixedFrameTime(0.25);
        core::iphone::CIPhoneTimer stopwatch;
        stopwatch.Start();
        EXPECT_FLOAT_EQ(stopwatch.GetTimeInSeconds(), 0.0f);
        for (int i = 0; i < 400; ++i)
            core::iphone::AdvanceFixedClock();
        // 400 steps of 0.25 s with no drift.
        EXPECT_FLOAT_EQ(stopwatch.GetTimeInSeconds(), 100.0f);
        // Reset moves the start to the present 100 s, so one more step reads 0.25 and not 100.25.
        stopwatch.Reset();
        core::iphone::AdvanceFixedClock();
        EXPECT_FLOAT_EQ(stopwatch.GetTimeInSeconds(), 0.25f);
    }

    TEST_F(FrameTimeTest, RealStopwatchRunsForwardFromStart)
    {
        core::iphone::CIPhoneTimer stopwatch;
        stopwatch.Start();
        float first = stopwatch.GetTimeInSeconds();
        float second = stopwatch.GetTimeInSeconds();
        EXPECT_GE(first, 0.0f);
        EXPECT_GE(second, first);
        EXPECT_LT(second, 5.0f);
        stopwatch.Stop();
        // Stopped, both stamps are zero: the reading is the clock itself.
        EXPECT_GT(stopwatch.GetTimeInSeconds(), 0.0f);
    }

    TEST(ScreenTest, CentreOfThePortraitFramebuffer)
    {
        int x = 0;
        int y = 0;
        core::GetScreenCenter(&x, &y);
        EXPECT_EQ(x, 160);
        EXPECT_EQ(y, 240);
    }
}
