/*
 * Draws the in-game HUD into a real framebuffer and judges it by counting lit pixels in fixed
 * screen regions, so it checks what is visible and not widget fields. Each case sets the global
 * options, then DrawHud opens a new CUIStateMainGame, draws it over black and reads the frame into
 * m_pixels for Lit to count. The options must be set before DrawHud. The bundle is loaded once for
 * the suite, while the globals are saved and restored around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "BundleWorld.h"
#include "GLContext.h"
#include "Input/InputState.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateMainGame.h"

namespace
{
    // A rectangle of the 480x320 UI space, origin bottom left.
    struct TRegion
    {
        int nLeft;
        int nBottom;
        // The right and top edges are exclusive in Lit, so TIMER covers 100 x 16 = 1600 pixels.
        int nRight;
        int nTop;
    };

    const TRegion TIMER = {190, 282, 290, 298};
    const TRegion POINTS = {380, 298, 475, 316};
    const TRegion COUNTDOWN = {200, 125, 280, 195};
    // Above the side-1 turn button, inside the side-0 dive button.
    const TRegion LEFT_DIVE = {4, 108, 64, 132};
    // LEFT_DIVE mirrored across the 480 wide screen: 480 - 64 = 416 and 480 - 4 = 476.
    const TRegion RIGHT_DIVE = {416, 108, 476, 132};

    // The HUD drawn with the built bundle's UI atlas and fonts on a headless
    // GL context, as the game scene leaves the renderer (2D view).
    class HudDraw : public ::testing::Test
    {
    protected:
        // Only the atlas textures and fonts are loaded, as nothing else is needed to draw the HUD.
        static const unsigned int REGISTRIES = testsupport::BUNDLE_TEXTURES | testsupport::BUNDLE_FONTS;

        static void SetUpTestSuite()
        {
            ms_world.Start();
            // Without a GL context there may be no renderer to set up; REQUIRE_GL in SetUp then
            // deals with each test.
            if (renderer::COpenGL::ms_Instance != nullptr)
                renderer::COpenGL::GetInstance()->m_bRotated = true;
        }

        static void TearDownTestSuite() { ms_world.Stop(); }

        void SetUp() override
        {
            REQUIRE_GL(ms_world.Gl());
            ASSERT_TRUE(ms_world.IsLoaded()) << "no bundle at FLITWING_BUNDLE_DIR";
            // Must come before the assignments below, or TearDown would restore the test's values
            // and leak them into other tests.
            m_savedGlobals.Save();
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            gGameInput = TGameInput();
            gGameOptions.nPilot = 0;
            gGameOptions.nButtonSide = 0;
            // Time and score are both above zero, so the timer and points have real digits to
            // draw.
            gGameOptions.fTimeRemaining = 150.0f;
            gGameOptions.nScore = 250;
        }

        void TearDown() override
        {
            // The HUD goes first, while the globals it was opened with are still in place.
            m_ui.ChangeState(nullptr);
            m_savedGlobals.Restore();
        }

        // Shows a HUD for the mode and countdown and reads the frame back.
        void DrawHud(int mode, float countdown)
        {
            gGameOptions.nGameMode = mode;
            gGameOptions.fCountdown = countdown;
            // Opened only after the mode and countdown are set, and opened anew on every call so
            // that nothing carries over from the previous case.
            m_ui.ChangeState(new CUIStateMainGame(m_ui));
            renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
            gl->ClearColour(0.0f, 0.0f, 0.0f, 1.0f);
            gl->ClearScreen();
            gl->SetupOrthographicView(320, 480);
            m_ui.Draw();
            m_pixels.assign(320 * 480 * 4, 0);
            glReadPixels(0, 0, 320, 480, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
        }

        // Pixels of the region that are not black; the portrait framebuffer
        // holds UI (x, y) at (y, 479 - x).
        int Lit(const TRegion& r) const
        {
            int lit = 0;
            for (int x = r.nLeft; x < r.nRight; ++x)
            {
                for (int y = r.nBottom; y < r.nTop; ++y)
                {
                    // UI (190, 282) lies in row 479 - 190 = 289 at column 282, so its pixel starts
                    // at byte (289 * 320 + 282) * 4 = 371048.
                    const std::size_t i = (static_cast<std::size_t>(479 - x) * 320 + static_cast<std::size_t>(y)) * 4;
                    // The channels are summed, so a dim {20, 20, 20} is still unlit and {21, 20,
                    // 20} counts.
                    if (m_pixels[i] + m_pixels[i + 1] + m_pixels[i + 2] > 60)
                        ++lit;
                }
            }
            return lit;
        }

        CStateManager m_ui;
        std::vector<std::uint8_t> m_pixels;

    private:
        static inline testsupport::BundleWorld ms_world{REGISTRIES, testsupport::BundleWorld::WITHOUT_SOUND};
        testsupport::SavedGameGlobals m_savedGlobals;
    };

    TEST_F(HudDraw, TimerAndPointsShowOnlyInScoredModesAndTheCountdownOnlyBelowFour)
    {
        // 4.0 is the limit itself and must already hide the countdown, while 3.5 shows it. Mode 0
        // has neither timer nor points but keeps the countdown.
        const struct
        {
            int nMode;
            float fCountdown;
            bool bScores;
            bool bCountdown;
        } cases[] = {
            {1, 2.0f, true, true},  {3, 3.5f, true, true},  {2, 4.0f, true, false},
            {0, 2.0f, false, true}, {0, 4.0f, false, false}, {0, 4.5f, false, false},
        };
        for (const auto& c : cases)
        {
            DrawHud(c.nMode, c.fCountdown);
            EXPECT_EQ(c.bScores, Lit(TIMER) > 20) << "timer, mode " << c.nMode;
            EXPECT_EQ(c.bScores, Lit(POINTS) > 20) << "points, mode " << c.nMode;
            EXPECT_EQ(c.bCountdown, Lit(COUNTDOWN) > 50) << "countdown at " << c.fCountdown;
        }
    }

    TEST_F(HudDraw, ProfileDrawsTheButtonsOfTheCurrentSideOnly)
    {
        // Control types 0 and 1 have a dive button on either side; type 2 on side 0 draws none,
        // and type 5 on side 1 draws the right one.
        const struct
        {
            int nControlType;
            int nSide;
            bool bLeft;
            bool bRight;
        } cases[] = {{0, 0, true, false}, {0, 1, false, true}, {1, 0, true, false},
                     {1, 1, false, true}, {2, 0, false, false}, {5, 1, false, true}};
        for (const auto& c : cases)
        {
            gGameInput.nControlType = c.nControlType;
            gGameOptions.nButtonSide = c.nSide;
            // A countdown of 5 is above the limit of 4, so no countdown digits are drawn.
            DrawHud(1, 5.0f);
            // Each region holds 60 x 24 = 1440 pixels, so more than 100 lit ones mean a button and
            // not a stray edge.
            EXPECT_EQ(c.bLeft, Lit(LEFT_DIVE) > 100) << c.nControlType << " side " << c.nSide;
            EXPECT_EQ(c.bRight, Lit(RIGHT_DIVE) > 100) << c.nControlType << " side " << c.nSide;
        }
    }
}
