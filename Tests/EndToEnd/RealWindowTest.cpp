// The windowed program on a real X server (Xvfb), not --headless: what the
// server shows in the window must be the game's own screenshot, scaled by
// --scale, the right way up and round, and letterboxed with black bars in a
// window that is not 3:2. A paused run gives a still picture, so the window
// can be read at any frame after the screenshot; then the test ends the
// program as a desktop session does (SIGTERM), which must be a clean exit.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "ProgramFixture.h"
#include "TempDir.h"
#include "XvfbDisplay.h"

namespace
{
    using endtoend::RgbImage;

    const int PICTURE_WIDTH = 480;
    const int PICTURE_HEIGHT = 320;

    // Play through the four selection screens, pause the run on its first
    // second and keep the still picture (the screenshot's path follows).
    const char* const PAUSED_RUN = "2 tap 240 64\n"
                                   "8 tap 460 160\n"
                                   "14 tap 460 160\n"
                                   "20 tap 460 160\n"
                                   "26 tap 460 160\n"
                                   "40 key Escape down\n"
                                   "41 key Escape up\n"
                                   "50 screenshot ";

    // Where the picture lies in the window (the presenter's letterbox).
    struct TBox
    {
        int x, y, width, height;
    };

    TBox Letterbox(int width, int height)
    {
        if (width * PICTURE_HEIGHT > height * PICTURE_WIDTH)
        {
            const int inner = height * PICTURE_WIDTH / PICTURE_HEIGHT;
            return {(width - inner) / 2, 0, inner, height};
        }
        const int inner = width * PICTURE_HEIGHT / PICTURE_WIDTH;
        return {0, (height - inner) / 2, width, inner};
    }

    // The screenshot's colour at picture coordinates (u, v), pixel centres at
    // +0.5, as the presenter samples it: nearest for whole multiples,
    // bilinear otherwise; mirrored left-right or top-bottom on request.
    double Sample(const RgbImage& shot, double u, double v, int channel, bool nearest, bool mirrorX, bool mirrorY)
    {
        if (mirrorX)
            u = shot.width - u;
        if (mirrorY)
            v = shot.height - v;
        auto clampX = [&](int x) { return x < 0 ? 0 : (x >= shot.width ? shot.width - 1 : x); };
        auto clampY = [&](int y) { return y < 0 ? 0 : (y >= shot.height ? shot.height - 1 : y); };
        if (nearest)
            return shot.At(clampX(static_cast<int>(u)), clampY(static_cast<int>(v)))[channel];
        const double fx = u - 0.5;
        const double fy = v - 0.5;
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const double ax = fx - x0;
        const double ay = fy - y0;
        const double top = (1 - ax) * shot.At(clampX(x0), clampY(y0))[channel] +
                           ax * shot.At(clampX(x0 + 1), clampY(y0))[channel];
        const double bottom = (1 - ax) * shot.At(clampX(x0), clampY(y0 + 1))[channel] +
                              ax * shot.At(clampX(x0 + 1), clampY(y0 + 1))[channel];
        return (1 - ay) * top + ay * bottom;
    }

    // The mean difference per channel between the window's picture and the
    // screenshot scaled into the box (the box's edge pixels left out).
    double Difference(const RgbImage& window, const TBox& box, const RgbImage& shot, bool mirrorX, bool mirrorY)
    {
        const bool nearest = box.width % PICTURE_WIDTH == 0 && box.height % PICTURE_HEIGHT == 0;
        double sum = 0.0;
        long count = 0;
        for (int y = box.y + 1; y < box.y + box.height - 1; ++y)
        {
            for (int x = box.x + 1; x < box.x + box.width - 1; ++x)
            {
                const double u = (x - box.x + 0.5) * shot.width / box.width;
                const double v = (y - box.y + 0.5) * shot.height / box.height;
                for (int channel = 0; channel < 3; ++channel)
                    sum += std::fabs(window.At(x, y)[channel] - Sample(shot, u, v, channel, nearest, mirrorX, mirrorY));
                count += 3;
            }
        }
        return count > 0 ? sum / count : 1e9;
    }

    // Pixels outside the box that are not black.
    long LitBarPixels(const RgbImage& window, const TBox& box)
    {
        long lit = 0;
        for (int y = 0; y < window.height; ++y)
        {
            for (int x = 0; x < window.width; ++x)
            {
                const bool inside = x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
                const std::uint8_t* p = window.At(x, y);
                if (!inside && (p[0] > 2 || p[1] > 2 || p[2] > 2))
                    ++lit;
            }
        }
        return lit;
    }

    struct TWindowCase
    {
        const char* szName;
        int nScale;
        int nResizeWidth; // 0: the window keeps the size --scale gave it
        int nResizeHeight;
    };

    // One windowed run on an X server of its own, so the runs can go side
    // by side.
    struct TWindowRun
    {
        explicit TWindowRun(const TWindowCase& c) : windowCase(c) {}

        TWindowCase windowCase;
        testsupport::TempDir dir;
        endtoend::XvfbDisplay display;
        endtoend::ChildProcess game;
        unsigned long window = 0;
        bool resized = false;
        RgbImage seen;
        RgbImage shot;
        int exitCode = -1;
    };

    class RealWindow : public endtoend::ProgramFixture
    {
    protected:
        bool Launch(TWindowRun& run)
        {
            if (!run.display.Start(1280, 1024, run.dir.File("xvfb.log")))
                return false;
            std::ofstream(run.dir.File("run.script")) << PAUSED_RUN << run.dir.File("shot.png") << "\n";
            // CI runs everything offscreen: the window's run names its own
            // driver and display.
            const endtoend::ChildProcess::Environment environment = {
                {"SDL_VIDEODRIVER", "x11"},
                {"DISPLAY", run.display.Name()},
                {"ALSOFT_DRIVERS", "null"}};
            const std::vector<std::string> args = {endtoend::Binary(), "--windowed", "--scale",
                                                   std::to_string(run.windowCase.nScale), "--documents",
                                                   run.dir.Path(), "--fixed-dt", "0.0166667", "--frames", "1800",
                                                   "--script", run.dir.File("run.script")};
            return run.game.Start(args, environment, run.dir.File("game.log"));
        }

        // Waits for the screenshot to be complete, reads the window, and
        // ends the program.
        static void Watch(TWindowRun& run)
        {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (run.shot.rgb.empty() && std::chrono::steady_clock::now() < deadline && run.game.IsRunning())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                run.shot = testsupport::ReadPng(run.dir.File("shot.png"));
            }
            if (!run.shot.rgb.empty())
                run.display.Grab(run.window, &run.seen);
            run.exitCode = run.game.Stop(20.0);
        }

        static std::string Log(const TWindowRun& run)
        {
            std::ifstream in(run.dir.File("game.log"));
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    };
}

TEST_F(RealWindow, ShowsTheScreenshotScaledUprightAndLetterboxed)
{
    const TWindowCase cases[] = {
        {"--scale 1", 1, 0, 0},
        {"--scale 2", 2, 0, 0},
        {"a tall 720x720 window", 1, 720, 720},
        {"a wide 1000x400 window", 2, 1000, 400},
    };
    std::vector<std::unique_ptr<TWindowRun>> runs;
    for (const TWindowCase& c : cases)
    {
        runs.push_back(std::make_unique<TWindowRun>(c));
        if (Launch(*runs.back()))
            continue;
        // scripts/setup installs Xvfb: on CI its absence is a failure.
        if (std::getenv("CI") != nullptr)
            FAIL() << "no Xvfb to open a real window on";
        GTEST_SKIP() << "no Xvfb to open a real window on";
    }
    for (auto& run : runs)
    {
        run->window = run->display.WaitForWindow(run->game.Pid(), 20.0);
        if (run->window != 0 && run->windowCase.nResizeWidth != 0)
            run->resized = run->display.Resize(run->window, run->windowCase.nResizeWidth,
                                               run->windowCase.nResizeHeight, 5.0);
    }
    for (auto& run : runs)
        Watch(*run);

    for (const auto& run : runs)
    {
        const TWindowCase& c = run->windowCase;
        SCOPED_TRACE(c.szName);
        ASSERT_NE(run->window, 0ul) << "no window appeared\n" << Log(*run);
        EXPECT_EQ(run->exitCode, 0) << "ended by SIGTERM\n" << Log(*run);
        if (c.nResizeWidth != 0)
        {
            EXPECT_TRUE(run->resized) << "the window did not take the size " << c.nResizeWidth << "x"
                                      << c.nResizeHeight;
        }
        ASSERT_EQ(run->shot.width, PICTURE_WIDTH) << "no screenshot\n" << Log(*run);
        ASSERT_EQ(run->shot.height, PICTURE_HEIGHT);
        ASSERT_FALSE(run->seen.rgb.empty()) << "the window could not be read";

        const int width = c.nResizeWidth != 0 ? c.nResizeWidth : c.nScale * PICTURE_WIDTH;
        const int height = c.nResizeWidth != 0 ? c.nResizeHeight : c.nScale * PICTURE_HEIGHT;
        ASSERT_EQ(run->seen.width, width);
        ASSERT_EQ(run->seen.height, height);
        const TBox box = Letterbox(width, height);
        EXPECT_EQ(LitBarPixels(run->seen, box), 0) << "the bars around the picture are black";

        const double match = Difference(run->seen, box, run->shot, false, false);
        EXPECT_LT(match, 1.0) << "the window shows the screenshot scaled into " << box.width << "x" << box.height
                              << " at (" << box.x << ", " << box.y << ")";
        // The picture is told well apart from its mirror images (by 16 and
        // more), so the match above says which way up and round it is.
        EXPECT_GT(Difference(run->seen, box, run->shot, true, false), 8.0) << "left-right mirror";
        EXPECT_GT(Difference(run->seen, box, run->shot, false, true), 8.0) << "top-bottom mirror";
        EXPECT_GT(Difference(run->seen, box, run->shot, true, true), 8.0) << "half turn";
    }
}
