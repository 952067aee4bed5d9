/*
 * Walks through the pilot, plane, mode and location screens as a player would and checks what
 * passes between them. Each step builds a new screen, so a choice survives only because it is
 * written to gGameOptions and read from there when the next screen is entered. The second test
 * covers state shared in another way: the plane screen sets up GL_LIGHT0, which the location
 * preview then relies on.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include "GameState/CGameStateMainGame.h"
#include "GameState/CGameStateMainMenu.h"
#include "SaveData.h"
#include "SelectScreenWorld.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateLevelSelect.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateModeSelect.h"
#include "UIState/CUIStatePlimmetSelect.h"

namespace
{
    class SelectChain : public selecttest::SelectWorld
    {
    protected:
        // Both taps are at mid-height, one in the strip at the right edge and one in the strip at
        // the left edge.
        void Forward() { Tap(460, 160); }
        void Back() { Tap(20, 160); }
    };

    TEST_F(SelectChain, ChoicesOutliveTheScreensOnTheWayThereAndBack)
    {
        m_game.ChangeState(new CGameStateMainMenu(m_game));
        // Pilot and plane start at 0 and the taps choose 3 and 1, so the values checked at the end
        // must come from the taps.
        gGameOptions.nPilot = 0;
        gGameOptions.nPlane = 0;
        Open<CUIStatePlimmetSelect>();
        Tap(108, 115); // pilot 3
        Forward();
        ASSERT_TRUE(UiIs<CUIStateCraftSelect>());
        Tap(240, 266); // plane 1
        Forward();
        ASSERT_TRUE(UiIs<CUIStateModeSelect>());
        Tap(141, 115); // balloons
        Forward();
        ASSERT_TRUE(UiIs<CUIStateLevelSelect>());
        Tap(398, 98); // the islands

        Back();
        ASSERT_TRUE(UiIs<CUIStateModeSelect>());
        // This is not the screen that was tapped but a new one, so index 2 can only have come from
        // nGameMode.
        EXPECT_EQ(SelectedIndex(Current<CUIStateModeSelect>().m_modeButtons, 4), 2);
        Back();
        ASSERT_TRUE(UiIs<CUIStateCraftSelect>());
        EXPECT_EQ(SelectedIndex(Current<CUIStateCraftSelect>().m_planeIcons, 3), 1);
        EXPECT_FLOAT_EQ(Current<CUIStateCraftSelect>().m_fPreviewAngle, 0.0f) << "a new screen, a new turn";
        Back();
        ASSERT_TRUE(UiIs<CUIStatePlimmetSelect>());
        EXPECT_EQ(SelectedIndex(Current<CUIStatePlimmetSelect>().m_pilotButtons, 6), 3);

        // Straight through to the run with what was chosen.
        Forward();
        Forward();
        Forward();
        ASSERT_TRUE(UiIs<CUIStateLevelSelect>());
        Forward();
        EXPECT_TRUE(GameIs<CGameStateMainGame>());
        EXPECT_TRUE(UiIs<CUIStateMainGame>());
        EXPECT_EQ(gGameOptions.nPilot, 3);
        EXPECT_EQ(gGameOptions.nPlane, 1);
        EXPECT_EQ(gGameOptions.nGameMode, 2);
        EXPECT_EQ(gGameOptions.nLevel, 4);
        // These are the attributes of pilot 3 and plane 1. They are written by the pilot and plane
        // screens and must still be in place when the run starts.
        const int pilotStats[3] = {2, 1, 3};
        const int planeStats[3] = {5, 2, 4};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(gGameOptions.nPilotStats[i], pilotStats[i]);
            EXPECT_EQ(gGameOptions.nPlaneStats[i], planeStats[i]);
        }
    }

    TEST_F(SelectChain, PlaneScreenSetsUpTheLightThatBothPreviewsUse)
    {
        // Enter runs under the 2D view, whose model-view only translates.
        glMatrixMode(GL_MODELVIEW);
        // OpenGL transforms a light position by the model-view matrix current at the glLightfv
        // call, and glGetLightfv returns the transformed value. With w = 0 the light is a
        // direction: a translation is multiplied by 0 and drops out, but a leftover rotation would
        // turn it.
        glLoadIdentity();
        // Switched off first, so that finding it enabled below shows that entering the screen did
        // it.
        glDisable(GL_LIGHT0);
        Open<CUIStateCraftSelect>();

        struct LightCase
        {
            GLenum parameter;
            GLfloat expected[4];
        };
        const LightCase cases[] = {
            {GL_POSITION, {-1.0f, 1.0f, -1.0f, 0.0f}},
            {GL_DIFFUSE, {1.0f, 0.746f, 0.66f, 1.0f}},
            {GL_AMBIENT, {0.684f, 0.867f, 1.0f, 1.0f}},
            {GL_SPECULAR, {1.0f, 1.0f, 1.0f, 1.0f}},
        };
        for (const LightCase& c : cases)
        {
            GLfloat value[4] = {};
            glGetLightfv(GL_LIGHT0, c.parameter, value);
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(value[i], c.expected[i], 1e-5f) << "parameter " << c.parameter << " [" << i << "]";
        }
        // Neither parameter can be -1, so a failed read is noticed. A cutoff of 180 means no spot
        // cone: the light shines evenly in every direction.
        GLfloat exponent = -1.0f;
        GLfloat cutoff = -1.0f;
        glGetLightfv(GL_LIGHT0, GL_SPOT_EXPONENT, &exponent);
        glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
        EXPECT_EQ(exponent, 0.0f);
        EXPECT_EQ(cutoff, 180.0f);
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0));

        // Drawing the preview leaves lighting and the alpha test off again.
        DrawScreen(selecttest::GREY);
        EXPECT_FALSE(Gl().IsLightingEnabled());
        EXPECT_FALSE(Gl().IsAlphaTestEnabled());
    }
}
