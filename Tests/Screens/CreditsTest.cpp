// The credits and the secret credits: layout, the tap anywhere that returns
// to a new main menu without a sound, the black clear colour of the credits,
// the secret credits' pages, turning logo and light, and what both draw.
#include <cstring>
#include <string>
#include <vector>

#include "Legacy/CModelQFM.h"
#include "MainMenuWorld.h"
#include "UIState/CUIStateCredits.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateSecretCredits.h"

using namespace gameovertest;
using namespace menutest;

namespace
{
    // Points all over the 480x320 space, edges one unit inside.
    const int ANYWHERE[][2] = {{1, 1}, {479, 1}, {1, 319}, {479, 319}, {240, 160}, {240, 278}, {100, 300}};

    std::string PageLine(int page, int line)
    {
        return CUIStateSecretCredits::messages[CUIStateSecretCredits::NUM_LINES * page + line];
    }
}

class Credits : public MenuWorld
{
protected:
    // Each screen's exit button covers the screen and is never drawn.
    static void ExpectFullScreenExit(const ui::CUIButton& exit)
    {
        // A 480x320 area centred on (240, 160) reaches from 0 to 480 and from 0 to 320, the whole
        // UI space.
        EXPECT_FLOAT_EQ(exit.m_hitSize.x, 480.0f);
        EXPECT_FLOAT_EQ(exit.m_hitSize.y, 320.0f);
        EXPECT_FLOAT_EQ(exit.m_hitCentre.x, 240.0f);
        EXPECT_FLOAT_EQ(exit.m_hitCentre.y, 160.0f);
        EXPECT_FLOAT_EQ(exit.m_size.x, 480.0f);
        EXPECT_FLOAT_EQ(exit.m_size.y, 320.0f);
    }
};

TEST_F(Credits, EnterLaysOutTheSmallLogoThePictureAndTheExit)
{
    CUIStateCredits& credits = Open<CUIStateCredits>();
    // w and h serve twice, as the size on screen and as the size in atlas texels, so the images
    // are expected unscaled. atlasX and atlasY give the corner with the smallest texture
    // coordinates.
    struct TImage
    {
        const ui::CUIStaticImage* pImage;
        float w, h, x, y;
        int atlasX, atlasY;
    };
    const TImage images[] = {
        {&credits.m_smallLogo, 72, 64, 240, 278, 400, 450},
        {&credits.m_creditsPicture, 240, 240, 240, 126, 240, 594},
    };
    for (const TImage& i : images)
    {
        SCOPED_TRACE(i.atlasX);
        EXPECT_FLOAT_EQ(i.pImage->m_size.x, i.w);
        EXPECT_FLOAT_EQ(i.pImage->m_size.y, i.h);
        EXPECT_FLOAT_EQ(i.pImage->m_position.x, i.x);
        EXPECT_FLOAT_EQ(i.pImage->m_position.y, i.y);
        // Corner 0 holds the low end of the atlas rectangle and corner 3 the opposite end. For the
        // logo, x runs from 400/1024 = 0.390625 to 472/1024 = 0.4609375.
        EXPECT_FLOAT_EQ(i.pImage->m_stateUV[0][0].x, i.atlasX / 1024.0f);
        EXPECT_FLOAT_EQ(i.pImage->m_stateUV[0][0].y, i.atlasY / 1024.0f);
        EXPECT_FLOAT_EQ(i.pImage->m_stateUV[0][3].x, (i.atlasX + i.w) / 1024.0f);
        EXPECT_FLOAT_EQ(i.pImage->m_stateUV[0][3].y, (i.atlasY + i.h) / 1024.0f);
        EXPECT_TRUE(i.pImage->m_bBlend);
    }
    ExpectFullScreenExit(credits.m_exitButton);
    EXPECT_FALSE(credits.m_exitButton.m_bImmediate);
}

TEST_F(Credits, BothCreditsScreensReturnToANewMainMenuOnATapAnywhereWithoutASound)
{
    for (int secret = 0; secret < 2; ++secret)
    {
        // Two screens and seven points make fourteen separate visits. The point (240, 278) is the
        // centre of the credits' small logo, so a picture must not swallow the tap.
        for (const auto& at : ANYWHERE)
        {
            SCOPED_TRACE(std::to_string(secret) + ": " + std::to_string(at[0]) + ", " + std::to_string(at[1]));
            // A menu sound still playing from an earlier visit would be counted below as if this
            // tap had made it.
            snd::CSoundManager::GetInstance()->StopAll();
            if (secret)
                Open<CUIStateSecretCredits>();
            else
                Open<CUIStateCredits>();
            // A frame without a touch must not leave the screen; this shows that the tap causes
            // the change.
            Frame();
            EXPECT_FALSE(UiIs<CUIStateMainMenu>());
            Tap(at[0], at[1]);
            ASSERT_TRUE(UiIs<CUIStateMainMenu>());
            // The new menu starts with its gesture idle.
            EXPECT_FALSE(Current<CUIStateMainMenu>().m_bCornerTimerOn);
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_SELECT), 0);
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_BACK), 0);
            }
            // The tap replaces the UI state alone; the game's own state is still the scene.
            EXPECT_EQ(m_game.GetCurrentState(), m_scene);
        }
    }
}

TEST_F(Credits, CreditsSetBlackEveryFrameAndTheMenuPutsItsColourBack)
{
    Open<CUIStateCredits>();
    EXPECT_EQ(ClearedColour(), (Rgba{0, 0, 0})) << "from the Update(0) after Enter";
    for (int frame = 0; frame < 3; ++frame)
    {
        // Grey is put in before each frame, so the black read afterwards must have been set by
        // that frame and cannot be left over from Enter.
        Gl().ClearColour(0.5f, 0.5f, 0.5f, 1.0f);
        Frame();
        EXPECT_EQ(ClearedColour(), (Rgba{0, 0, 0})) << frame;
    }
    Tap(240, 160);
    ASSERT_TRUE(UiIs<CUIStateMainMenu>());
    // Black must not carry over: by the time the tap has been handled, the menu has already set
    // its own clear colour.
    EXPECT_EQ(ClearedColour(), (Rgba{0, 72, 106}));
}

TEST_F(Credits, CreditsDrawTheLogoAndThePictureButNotTheExitButton)
{
    Open<CUIStateCredits>();
    DrawScreen(0.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_NE(At(240, 126), (Rgba{0, 0, 0})) << "the credits picture";
    // Outside the two pictures the cleared frame shows: the exit button,
    // drawn, would cover it.
    const int clear[][2] = {{20, 20}, {460, 300}, {100, 160}, {380, 160}, {240, 2}};
    // The picture covers x 120 to 360 and y 6 to 246, the logo x 204 to 276 and y 246 to 310. The
    // points lie outside both; (240, 2) is just below the picture.
    for (const auto& at : clear)
        EXPECT_EQ(At(at[0], at[1]), (Rgba{0, 0, 0})) << at[0] << ", " << at[1];
}

TEST_F(Credits, SecretCreditsStartOnPageZeroWithNineCentredLinesAndTheirOwnLight)
{
    CUIStateSecretCredits& secret = Open<CUIStateSecretCredits>();
    EXPECT_EQ(secret.m_nPage, 0);
    EXPECT_EQ(secret.m_pLogoModel, GameModels::GetGameModel(GameModels::MODEL_LOGO));
    ExpectFullScreenExit(secret.m_exitButton);

    // Heights count upwards from the bottom, so the heading at 300 is the topmost line. Steps of
    // 20 keep lines together as a group and steps of 40 separate the groups.
    const float heights[9] = {300, 260, 240, 200, 180, 140, 100, 60, 40};
    for (int k = 0; k < 9; ++k)
    {
        const ui::CUIStaticText& line = secret.m_textLines[k];
        EXPECT_EQ(Text(line), PageLine(0, k)) << k;
        EXPECT_EQ(line.m_pFont, GameFonts::GetGameFont(GameFonts::FONT_WHITE_20)) << k;
        EXPECT_TRUE(line.m_bHasFont) << k;
        EXPECT_EQ(line.m_nAlignment, 1) << k;
        EXPECT_FLOAT_EQ(line.m_position.x, 240.0f) << k;
        EXPECT_FLOAT_EQ(line.m_position.y, heights[k]) << k;
        // Centred: the text starts half its width left of the centre.
        EXPECT_FLOAT_EQ(line.m_drawPosition.x, 240.0f - line.m_halfExtents.x) << k;
    }

    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    struct TLight
    {
        GLenum name;
        float expected[4];
    };
    const TLight light[] = {
        {GL_DIFFUSE, {1, 1, 1, 1}},
        {GL_AMBIENT, {0.5f, 0.5f, 0.5f, 1}},
        {GL_SPECULAR, {0.2f, 0.2f, 0.2f, 1}},
    };
    // Read back from GL and not from the screen's members, and before DrawScreen is called, so
    // opening the screen must already have set the light.
    for (const TLight& l : light)
    {
        float value[4] = {};
        glGetLightfv(GL_LIGHT0, l.name, value);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(value[i], l.expected[i]) << l.name << "[" << i << "]";
    }
    // The start values differ from the expected ones, so a query that wrote nothing would fail. In
    // GL a cutoff of 180 means light in all directions instead of a cone, and exponent 0 means no
    // falloff towards a cone's edge.
    float cutoff = 0.0f;
    float exponent = -1.0f;
    glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
    glGetLightfv(GL_LIGHT0, GL_SPOT_EXPONENT, &exponent);
    EXPECT_FLOAT_EQ(cutoff, 180.0f);
    EXPECT_FLOAT_EQ(exponent, 0.0f);
}

TEST_F(Credits, TheCreditTextsAreTwoPagesOfValidLinesWithBlanksAsASpace)
{
    // Page 0: a heading, seven lines of thanks, a blank; page 1: a heading,
    // one line of thanks, seven blanks.
    for (int page = 0; page < 2; ++page)
    {
        for (int k = 0; k < 9; ++k)
        {
            const std::string line = PageLine(page, k);
            EXPECT_GE(line.size(), 1u) << page << ":" << k;
            EXPECT_LE(line.size(), 63u) << page << ":" << k;
            // k counts from 0, so page 0 has one blank, its ninth line, and page 1 has seven, k =
            // 2 to 8. A blank is exactly one space, never an empty string.
            const bool blank = (page == 0 && k == 8) || (page == 1 && k >= 2);
            EXPECT_EQ(line == " ", blank) << page << ":" << k << " '" << line << "'";
        }
    }
}

TEST_F(Credits, PagesAlternateOnTheFirstFrameAfterTenSecondsAndDropTheRest)
{
    CUIStateSecretCredits& secret = Open<CUIStateSecretCredits>();
    struct TStep
    {
        float dt;
        int page;
        float timer;
    };
    // The timer runs on from step to step: 9.75 + 3 = 12.75 flips the page and goes to 0, not to
    // 2.75. These numbers are exact in binary, so the sum of exactly 10 really tests the limit and
    // not a rounding error.
    const TStep steps[] = {
        {4.0f, 0, 4.0f},
        {6.0f, 0, 10.0f},   // exactly 10: not yet
        {0.5f, 1, 0.0f},    // above 10: flipped, the 0.5 dropped
        {9.75f, 1, 9.75f},
        {3.0f, 0, 0.0f},    // and back
        {12.0f, 1, 0.0f},   // one long frame flips once
    };
    for (const TStep& s : steps)
    {
        Frame(s.dt);
        // The reference is of use just while this screen is the current one, so the test stops
        // here before reading it if the screen has changed.
        ASSERT_TRUE(UiIs<CUIStateSecretCredits>());
        EXPECT_EQ(secret.m_nPage, s.page) << s.dt;
        EXPECT_FLOAT_EQ(secret.m_fPageTimer, s.timer) << s.dt;
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(Text(secret.m_textLines[k]), PageLine(s.page, k)) << s.dt << " line " << k;
    }
    // The lines keep their places and font on the other page.
    EXPECT_FLOAT_EQ(secret.m_textLines[8].m_position.y, 40.0f);
    EXPECT_EQ(secret.m_textLines[8].m_pFont, GameFonts::GetGameFont(GameFonts::FONT_WHITE_20));
}

TEST_F(Credits, TheLogoTurnsTwentyFiveDegreesASecondWithinOneTurn)
{
    CUIStateSecretCredits& secret = Open<CUIStateSecretCredits>();
    struct TStep
    {
        float dt;
        float angle;
    };
    // The angle adds up at 25 degrees a second: 50, then 300, then 360, which is kept and not
    // turned into 0. Ten more make 370, brought back to 10, and 14.4 seconds add one full turn and
    // end at 10 again.
    const TStep steps[] = {{2.0f, 50.0f}, {10.0f, 300.0f}, {2.4f, 360.0f}, {0.4f, 10.0f}, {14.4f, 10.0f}};
    for (const TStep& s : steps)
    {
        Frame(s.dt);
        // Times such as 2.4 and 0.4 have no exact float value, hence the tolerance.
        EXPECT_NEAR(secret.m_fLogoAngle, s.angle, 1e-3f) << s.dt;
    }
}

TEST_F(Credits, ExitForgetsTheModelAndStartsOverAndEveryVisitStartsOnPageZero)
{
    // Built directly instead of through Open, so the object outlives Exit and its fields can still
    // be read.
    CUIStateSecretCredits screen(m_ui);
    screen.Enter();
    // 10.5 seconds flip the page and turn the logo to 262.5 degrees, so the resets of page and
    // angle are visible after Exit.
    screen.Update(10.5f);
    ASSERT_EQ(screen.m_nPage, 1);
    screen.Exit();
    EXPECT_EQ(screen.m_pLogoModel, nullptr);
    EXPECT_EQ(screen.m_nPage, 0);
    EXPECT_EQ(screen.m_fLogoAngle, 0.0f);
    EXPECT_EQ(screen.m_fPageTimer, 0.0f);

    // Through the menu, a new visit starts on page 0 with the logo at 0.
    Open<CUIStateSecretCredits>();
    Frame(10.5f);
    Tap(240, 160);
    ASSERT_TRUE(UiIs<CUIStateMainMenu>());
    CUIStateSecretCredits& again = Open<CUIStateSecretCredits>();
    EXPECT_EQ(again.m_nPage, 0);
    EXPECT_EQ(again.m_fLogoAngle, 0.0f);
    // The text is checked besides the page number, since a reset number with the old lines still
    // in place would show the wrong page.
    EXPECT_EQ(Text(again.m_textLines[1]), PageLine(0, 1));
}

TEST_F(Credits, SecretCreditsDrawTheLitLogoAndTheTextsAndLeaveTheTwoDimensionalView)
{
    CUIStateSecretCredits& secret = Open<CUIStateSecretCredits>();
    // Fog is switched on beforehand, so finding it off afterwards shows that drawing this screen
    // turned it off.
    Gl().m_bFogEnabled = true;
    DrawScreen(0.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FALSE(Gl().m_bFogEnabled) << "the next frame's clear draws without fog";
    EXPECT_EQ(Gl().GetProjectionMode(), 1);
    EXPECT_FALSE(Gl().IsLightingEnabled());
    EXPECT_FALSE(Gl().IsBlendEnabled());
    EXPECT_FALSE(Gl().IsAlphaTestEnabled());

    // Samples every third unit in both directions and counts the points that are not black. The
    // upper bounds are excluded, so the logo area gives at most 40 x 24 = 960 points.
    auto litPixels = [this](int x0, int x1, int y0, int y1) {
        int lit = 0;
        for (int x = x0; x < x1; x += 3)
            for (int y = y0; y < y1; y += 3)
                if (At(x, y) != Rgba{0, 0, 0})
                    ++lit;
        return lit;
    };
    // The logo about the middle of the screen, the heading at the top.
    const int logo = litPixels(180, 300, 110, 180);
    EXPECT_GT(logo, 0) << "no logo drawn";
    EXPECT_GT(litPixels(160, 320, 290, 310), 0) << "no heading drawn";

    // Without the model the texts still show and nothing else changes.
    secret.m_pLogoModel = nullptr;
    // The count must fall but need not reach 0: the text line at height 140 crosses the area where
    // the logo was.
    DrawScreen(0.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_LT(litPixels(180, 300, 110, 180), logo);
    EXPECT_GT(litPixels(160, 320, 290, 310), 0);
}
