/*
 * Tests the application base class through a probe that logs its hook calls and keeps the input
 * record and frame times seen inside them. One test follows creation and repeated destruction, the
 * other runs two frames and reads back the cleared colour. Each declares its GL context before the
 * app, so the context outlives it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/CApp.h"
#include "GLContext.h"
#include "Input/InputState.h"
#include "Render/COpenGLES.h"
#include "Sound/COpenAL.h"

namespace
{
    // Records the game's hooks and what the engine looked like in them.
    class CProbeApp : public core::app::CApp
    {
    public:
        int Initialise() override
        {
            calls.push_back("Initialise");
            // Copied inside the hook because the test is about the record at the moment the game
            // starts, not after Create has returned.
            std::memcpy(&seenInput, &input::gInputState, sizeof(seenInput));
            return nInitialiseResult;
        }
        int FrameMove() override
        {
            calls.push_back("FrameMove");
            frameTimes.push_back(m_fFrameTime);
            return 0;
        }
        int Render() override
        {
            calls.push_back("Render");
            return 0;
        }
        int Cleanup() override
        {
            calls.push_back("Cleanup");
            return 0;
        }

        std::vector<std::string> calls;
        std::vector<float> frameTimes;
        input::TInputState seenInput;
        int nInitialiseResult = 0;
    };

    TEST(AppFrameTest, CreateClearsTheInputRecordAndStartsTheEngine)
    {
        testsupport::GLContext gl;
        REQUIRE_GL(gl);
        // Filled with a non-zero pattern so that a record which merely happened to be zero cannot
        // pass.
        std::memset(&input::gInputState, 0x5a, sizeof(input::gInputState));

        CProbeApp app;
        EXPECT_EQ(app.Create(), 0);
        EXPECT_EQ(app.calls, std::vector<std::string>{"Initialise"});
        // Everything zero but the key marker, when the game starts.
        input::TInputState expected;
        // memset clears padding bytes as well, which the memcmp below also compares.
        std::memset(&expected, 0, sizeof(expected));
        expected.nKeyMarker = -1;
        EXPECT_EQ(std::memcmp(&app.seenInput, &expected, sizeof(expected)), 0);

        renderer::COpenGL* renderer = renderer::COpenGL::GetInstance();
        EXPECT_FLOAT_EQ(renderer->GetNearClip(), 1.0f);
        EXPECT_FLOAT_EQ(renderer->GetFarClip(), 10000.0f);
        EXPECT_NE(snd::COpenAL::GetInstance(), nullptr);

        app.Destroy();
        // The repeated call pins down that each Destroy runs the Cleanup hook again, as the
        // expected list shows.
        app.Destroy();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"Initialise", "Cleanup", "Cleanup"}));
    }

    TEST(AppFrameTest, ExecuteRunsTheHooksAndClearsToTheStartColour)
    {
        testsupport::GLContext gl;
        REQUIRE_GL(gl);
        CProbeApp app;
        // The hook's 3 comes out of Create as 1, and the frames below still run.
        app.nInitialiseResult = 3;
        EXPECT_EQ(app.Create(), 1);   // reported, not acted on
        // Drops the Initialise entry so that the list compared below holds frame hooks only.
        app.calls.clear();
        EXPECT_EQ(app.Execute(), 0);
        EXPECT_EQ(app.Execute(), 0);
        EXPECT_EQ(app.calls, (std::vector<std::string>{"FrameMove", "Render", "FrameMove", "Render"}));
        ASSERT_EQ(app.frameTimes.size(), 2u);
        // The first frame must report exactly zero. The second is only held between 0 and 0.5, as
        // the time between two calls varies from run to run.
        EXPECT_EQ(app.frameTimes[0], 0.0f);
        EXPECT_GE(app.frameTimes[1], 0.0f);
        EXPECT_LE(app.frameTimes[1], 0.5f);

        // The probe's Render draws nothing, so this pixel still shows the clear colour; the fourth
        // channel is not compared.
        std::vector<std::uint8_t> pixel = gl.ReadPixel(10, 10);
        EXPECT_EQ(pixel[0], 0);
        EXPECT_EQ(pixel[1], 72);
        EXPECT_EQ(pixel[2], 106);
        app.Destroy();
    }
}
