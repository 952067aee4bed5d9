// The main menu: its layout, where each button leads (with its sound), the
// clear colour it sets every frame, the secret corner gesture with its
// 3-second window, and what it draws.
#include <cstdlib>
#include <vector>

#include "MainMenuWorld.h"
#include "UIState/CUIStateCredits.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateOptions.h"
#include "UIState/CUIStatePlimmetSelect.h"
#include "UIState/CUIStateRecords.h"
#include "UIState/CUIStateSecretCredits.h"

using namespace gameovertest;
using namespace menutest;

namespace
{
    // Centres of the four corner zones, in the zones' order.
    const int CORNERS[4][2] = {{32, 32}, {448, 32}, {32, 288}, {448, 288}};
    const int CREDITS_X = 332;
    const int CREDITS_Y = 30;

    // Compares two opposite corners of a look, 0 and 3, with a pixel rectangle on the 1024 by 1024
    // atlas. The logo, 288 wide from x 736, ends at 1024 and so at a coordinate of exactly 1.0.
    // Corners 1 and 2 are not compared.
    void ExpectLook(const ui::CUIBase& widget, int state, int x, int y, int w, int h, const char* what)
    {
        EXPECT_FLOAT_EQ(widget.m_stateUV[state][0].x, x / 1024.0f) << what;
        EXPECT_FLOAT_EQ(widget.m_stateUV[state][0].y, y / 1024.0f) << what;
        EXPECT_FLOAT_EQ(widget.m_stateUV[state][3].x, (x + w) / 1024.0f) << what;
        EXPECT_FLOAT_EQ(widget.m_stateUV[state][3].y, (y + h) / 1024.0f) << what;
    }
}

class MainMenu : public MenuWorld
{
protected:
    void SetUp() override
    {
        MenuWorld::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so this
        // one has to check for it before it opens a screen in a world that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        Open<CUIStateMainMenu>();
    }

    // Looks the menu up at each call, because a further Open puts a new screen object in its place
    // and a reference kept from before would not name it.
    CUIStateMainMenu& Menu() { return Current<CUIStateMainMenu>(); }

    // A corner tap whose click comes in a frame of exactly dt (0.01 s or
    // more); the press frame itself has a dt of 0.
    void TapCorner(int corner, float dt)
    {
        Press(CORNERS[corner][0], CORNERS[corner][1]);
        Frame(0.0f);
        Lift();
        Frame(dt);
    }
};

TEST_F(MainMenu, EnterLaysOutTheLogoTheFourButtonsAndTheCornerZones)
{
    CUIStateMainMenu& menu = Menu();
    const unsigned atlas = GameTextures::GetGameTexture(GameTextures::TEXTURE_2D_RESOURCE);

    // The logo sits where it overlaps no other picture of the atlas.
    EXPECT_FLOAT_EQ(menu.m_logo.m_size.x, 288.0f);
    EXPECT_FLOAT_EQ(menu.m_logo.m_size.y, 244.0f);
    EXPECT_FLOAT_EQ(menu.m_logo.m_position.x, 240.0f);
    EXPECT_FLOAT_EQ(menu.m_logo.m_position.y, 198.0f);
    ExpectLook(menu.m_logo, ui::GUI_STATE_NORMAL, 736, 0, 288, 244, "logo");
    EXPECT_TRUE(menu.m_logo.m_bBlend);
    EXPECT_EQ(menu.m_logo.m_nBaseTexture, atlas);

    struct TButton
    {
        const ui::CUIButton* pButton;
        const char* what;
        float w, h, x, y;
        int normalX, pressedX, atlasY;
    };
    // The pressed look lies directly right of the normal one: 600 + 172 = 772 for play and 600 +
    // 92 = 692 for the others. The three lower buttons are 92 wide with centres 92 apart, so they
    // touch: records covers x 102 to 194, options 194 to 286 and credits 286 to 378.
    const TButton buttons[] = {
        {&menu.m_playButton, "play", 172, 30, 240, 64, 600, 772, 392},
        {&menu.m_recordsButton, "records", 92, 26, 148, 30, 600, 692, 366},
        {&menu.m_optionsButton, "options", 92, 26, 240, 30, 600, 692, 340},
        {&menu.m_creditsButton, "credits", 92, 26, 332, 30, 600, 692, 314},
    };
    for (const TButton& b : buttons)
    {
        const ui::CUIButton& button = *b.pButton;
        EXPECT_FLOAT_EQ(button.m_size.x, b.w) << b.what;
        EXPECT_FLOAT_EQ(button.m_size.y, b.h) << b.what;
        EXPECT_FLOAT_EQ(button.m_position.x, b.x) << b.what;
        EXPECT_FLOAT_EQ(button.m_position.y, b.y) << b.what;
        // The touch rectangle equals the picture in size and centre. The tests that tap just
        // inside or just outside an edge depend on it.
        EXPECT_FLOAT_EQ(button.m_hitSize.x, b.w) << b.what;
        EXPECT_FLOAT_EQ(button.m_hitSize.y, b.h) << b.what;
        EXPECT_FLOAT_EQ(button.m_hitCentre.x, b.x) << b.what;
        EXPECT_FLOAT_EQ(button.m_hitCentre.y, b.y) << b.what;
        ExpectLook(button, ui::GUI_STATE_NORMAL, b.normalX, b.atlasY, static_cast<int>(b.w), static_cast<int>(b.h),
                   b.what);
        ExpectLook(button, ui::GUI_STATE_PRESSED, b.pressedX, b.atlasY, static_cast<int>(b.w), static_cast<int>(b.h),
                   b.what);
        // Idle, the button shows its normal look.
        EXPECT_FLOAT_EQ(button.m_currentUV[0].x, b.normalX / 1024.0f) << b.what;
        // A button that is not immediate clicks when the finger lifts, not when it lands, so a tap
        // in these tests needs both a press and a lift.
        EXPECT_FALSE(button.m_bImmediate) << b.what;
        EXPECT_EQ(button.m_nBaseTexture, atlas) << b.what;
    }

    for (int i = 0; i < 4; ++i)
    {
        // A zone reaches 32 to either side of its centre: zone 0 covers 0 to 64 in both
        // directions, zone 3 covers x 416 to 480 and y 256 to 320. None of them meets a button, as
        // the lower row ends at x 102 and 378.
        const ui::CUIButton& zone = menu.m_cornerZones[i];
        EXPECT_FLOAT_EQ(zone.m_hitSize.x, 64.0f) << i;
        EXPECT_FLOAT_EQ(zone.m_hitSize.y, 64.0f) << i;
        EXPECT_FLOAT_EQ(zone.m_hitCentre.x, static_cast<float>(CORNERS[i][0])) << i;
        EXPECT_FLOAT_EQ(zone.m_hitCentre.y, static_cast<float>(CORNERS[i][1])) << i;
        EXPECT_FLOAT_EQ(zone.m_position.x, static_cast<float>(CORNERS[i][0])) << i;
        EXPECT_EQ(zone.m_nBaseTexture, static_cast<unsigned>(-1)) << i;
        EXPECT_FALSE(zone.m_bImmediate) << i;
        EXPECT_FALSE(menu.m_bCornerTouched[i]) << i;
    }
    EXPECT_FALSE(menu.m_bCornerTimerOn);
    EXPECT_EQ(menu.m_fCornerTimer, 0.0f);
}

TEST_F(MainMenu, AFingerStillDownWhenTheMenuOpensPressesNothing)
{
    // The press is placed in the input record without a frame, so it is still pending when the
    // menu opens. Opening must discard it, which shows as a mouse x of -1 and an unarmed play
    // button although the point lies on that button.
    Press(240, 64);
    Open<CUIStateMainMenu>();
    EXPECT_EQ(input::gInputState.nMouseX, -1);
    EXPECT_FALSE(Menu().m_playButton.m_bArmed);
    Frame();
    Frame();
    EXPECT_TRUE(UiIs<CUIStateMainMenu>());
}

TEST_F(MainMenu, EachButtonOpensItsScreenWithTheSelectSoundAndLeavesTheScene)
{
    // The values index the opened array below, so both must keep the same order.
    enum EScreen
    {
        PILOTS,
        RECORDS,
        OPTIONS,
        CREDITS
    };
    struct TCase
    {
        const char* what;
        int x, y;
        EScreen expected;
    };
    // The two corner cases lie one unit inside: play covers x 154 to 326 and y 49 to 79, so (155,
    // 50) still hits, and credits ends at (378, 43), so (377, 42) does too.
    const TCase cases[] = {
        {"play", 240, 64, PILOTS},
        {"play just inside its corner", 155, 50, PILOTS},
        {"records", 148, 30, RECORDS},
        {"options", 240, 30, OPTIONS},
        {"credits", 332, 30, CREDITS},
        {"credits just inside its corner", 377, 42, CREDITS},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Silences what the previous case started, so that the count of one select sound belongs
        // to this tap.
        snd::CSoundManager::GetInstance()->StopAll();
        Open<CUIStateMainMenu>();
        Tap(c.x, c.y);
        const bool opened[] = {UiIs<CUIStatePlimmetSelect>(), UiIs<CUIStateRecords>(), UiIs<CUIStateOptions>(),
                               UiIs<CUIStateCredits>()};
        EXPECT_TRUE(opened[c.expected]);
        if (HasSound())
        {
            EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_SELECT), 1);
        }
        EXPECT_EQ(m_game.GetCurrentState(), m_scene) << "the backdrop scene stays";
    }
}

TEST_F(MainMenu, TapsOffTheButtonsAndOnTheirEdgesDoNothing)
{
    // Just outside each button (its touch rectangle is open), and the
    // logo, which is only a picture.
    const int misses[][2] = {{154, 64}, {326, 64}, {240, 79}, {102, 30}, {194, 30}, {240, 17}, {240, 198}};
    // These points lie exactly on edges: x 154 and 326 and y 79 for play, x 102 and y 17 for
    // records. At x 194 records and options meet, and since neither rectangle includes its edge, a
    // tap there hits neither.
    for (const auto& miss : misses)
    {
        Tap(miss[0], miss[1]);
        Frame();
        EXPECT_TRUE(UiIs<CUIStateMainMenu>()) << miss[0] << ", " << miss[1];
    }
    if (HasSound())
    {
        EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_SELECT), 0);
    }
}

TEST_F(MainMenu, EveryUpdateSetsTheMenuClearColour)
{
    // Also the Update(0) that follows Enter.
    Gl().ClearColour(1.0f, 0.0f, 0.0f, 1.0f);
    Open<CUIStateMainMenu>();
    EXPECT_EQ(ClearedColour(), (Rgba{0, 72, 106}));
    for (int frame = 0; frame < 3; ++frame)
    {
        Gl().ClearColour(0.0f, 0.0f, 0.0f, 1.0f);
        Frame();
        EXPECT_EQ(ClearedColour(), (Rgba{0, 72, 106})) << frame;
    }
}

TEST_F(MainMenu, FourCornersWithinThreeSecondsOpenTheSecretCreditsSilently)
{
    struct TCase
    {
        const char* what;
        std::vector<int> corners;
    };
    // Order does not matter, and a corner touched again neither helps nor harms. The longest case
    // takes seven taps of 0.1 s, 0.7 s in all, well inside the window.
    const TCase cases[] = {
        {"in order", {0, 1, 2, 3}},
        {"backwards", {3, 2, 1, 0}},
        {"with repeats", {2, 2, 0, 2, 1, 0, 3}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        snd::CSoundManager::GetInstance()->StopAll();
        Open<CUIStateMainMenu>();
        // Stops one short of the end, as the last tap is expected to change the screen and Menu()
        // could not be read after it.
        for (std::size_t i = 0; i + 1 < c.corners.size(); ++i)
        {
            TapCorner(c.corners[i], 0.1f);
            ASSERT_TRUE(UiIs<CUIStateMainMenu>()) << "tap " << i;
            EXPECT_TRUE(Menu().m_bCornerTouched[c.corners[i]]);
            EXPECT_TRUE(Menu().m_bCornerTimerOn);
        }
        TapCorner(c.corners.back(), 0.1f);
        EXPECT_TRUE(UiIs<CUIStateSecretCredits>());
        if (HasSound())
        {
            EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_SELECT), 0);
        }
        EXPECT_EQ(m_game.GetCurrentState(), m_scene);
    }
}

TEST_F(MainMenu, TheWindowOpensWithTheFirstCornerAndCountsThatFramesTime)
{
    // Time that passes before a corner is touched is not counted. The frame in which the corner
    // clicks counts in full, so the timer reads 0.5 at once and 0.75 after the next quarter
    // second.
    Frame(0.25f);
    EXPECT_FALSE(Menu().m_bCornerTimerOn);
    EXPECT_EQ(Menu().m_fCornerTimer, 0.0f) << "no window, no time";

    TapCorner(1, 0.5f);
    EXPECT_TRUE(Menu().m_bCornerTimerOn);
    EXPECT_TRUE(Menu().m_bCornerTouched[1]);
    EXPECT_FLOAT_EQ(Menu().m_fCornerTimer, 0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(Menu().m_fCornerTimer, 0.75f);
}

TEST_F(MainMenu, AGestureThatReachesExactlyThreeSecondsNeitherOpensNorResetsInThatFrame)
{
    // These steps are sums of powers of two, which a float adds without rounding, so the exact
    // comparison with 3.0 below is sound. At 3.0 the gesture is too late to open the credits,
    // which takes less than 3 s, yet too early for the reset, which takes more.
    TapCorner(0, 0.5f);   // 0.5
    Frame(1.0f);          // 1.5
    TapCorner(1, 0.5f);   // 2.0
    TapCorner(2, 0.5f);   // 2.5
    TapCorner(3, 0.5f);   // 3.0 exactly, all four touched
    ASSERT_TRUE(UiIs<CUIStateMainMenu>());
    CUIStateMainMenu& menu = Menu();
    EXPECT_EQ(menu.m_fCornerTimer, 3.0f);
    EXPECT_TRUE(menu.m_bCornerTimerOn);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(menu.m_bCornerTouched[i]) << i;

    Frame(0.0f);
    EXPECT_TRUE(menu.m_bCornerTimerOn) << "a frame without time changes nothing";

    // 3.125 s is past the limit: the timer stops, returns to zero and all four corners are
    // forgotten, though all had been touched.
    Frame(0.125f);
    ASSERT_TRUE(UiIs<CUIStateMainMenu>());
    EXPECT_FALSE(menu.m_bCornerTimerOn);
    EXPECT_EQ(menu.m_fCornerTimer, 0.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(menu.m_bCornerTouched[i]) << i;

    // The next gesture starts afresh and can still succeed.
    for (int corner = 0; corner < 3; ++corner)
        TapCorner(corner, 0.25f);
    EXPECT_FALSE(Menu().m_bCornerTouched[3]);
    TapCorner(3, 0.25f);
    EXPECT_TRUE(UiIs<CUIStateSecretCredits>());
}

TEST_F(MainMenu, ASlowGestureStartsAgainWithTheNextCornerAfterTheReset)
{
    TapCorner(0, 0.5f);
    TapCorner(1, 0.5f);
    TapCorner(2, 0.5f);
    // Three taps of 0.5 s make 1.5, and this frame brings the timer to 3.25, past the limit.
    Frame(1.75f);   // 3.25: reset
    EXPECT_FALSE(Menu().m_bCornerTimerOn);
    TapCorner(3, 0.5f);
    ASSERT_TRUE(UiIs<CUIStateMainMenu>()) << "the first three corners were forgotten";
    EXPECT_TRUE(Menu().m_bCornerTouched[3]);
    EXPECT_FALSE(Menu().m_bCornerTouched[0]);
    EXPECT_FLOAT_EQ(Menu().m_fCornerTimer, 0.5f);
}

TEST_F(MainMenu, AButtonClickedWithTheLastCornerWinsAndTheCornerIsNotCounted)
{
    TapCorner(0, 0.1f);
    TapCorner(1, 0.1f);
    TapCorner(2, 0.1f);
    // Pressed on the last corner and slid onto credits: both click at the lift.
    ClickBoth(CORNERS[3][0], CORNERS[3][1], CREDITS_X, CREDITS_Y);
    EXPECT_TRUE(UiIs<CUIStateCredits>());
    if (HasSound())
    {
        EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_SELECT), 1);
    }
}

TEST_F(MainMenu, DrawShowsTheLogoAndButtonsButNeverTheCornerZones)
{
    DrawScreen(0.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Corner zones are touch areas only: their corners stay clear.
    for (const auto& corner : CORNERS)
    {
        // Both points lie inside the zone: for corner 0 they are (8, 24) and (40, 56). The logo
        // spans x 96 to 384 and cannot reach them, so a pixel that is not black would come from
        // the zone itself.
        EXPECT_EQ(At(corner[0] - 24, corner[1] - 8), (Rgba{0, 0, 0})) << corner[0] << ", " << corner[1];
        EXPECT_EQ(At(corner[0] + 8, corner[1] + 24), (Rgba{0, 0, 0})) << corner[0] << ", " << corner[1];
    }
    // The buttons and the logo are drawn where they stand.
    const int drawn[][2] = {{240, 64}, {148, 30}, {240, 30}, {332, 30}, {240, 198}};
    for (const auto& at : drawn)
        EXPECT_NE(At(at[0], at[1]), (Rgba{0, 0, 0})) << at[0] << ", " << at[1];
}
