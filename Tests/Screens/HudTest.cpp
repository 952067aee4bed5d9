/*
 * Checks the flight HUD and the pause screen it opens. The two HudTexts tests call the text
 * functions directly; the Hud tests write gGameOptions and gGameInput, start the state through a
 * CStateManager and then read its widgets or ask which state is current. The options have to be
 * written before StartHud, because the state already reads them as it opens. Touches travel
 * through the global input record and take effect at the next Update.
 */
#include <gtest/gtest.h>

#include <string>

#include "Input/VirtualButtons.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"
#include "ScreenBaseFixture.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStatePauseScreen.h"
#include "UIState/ControlProfile/CControlProfileMainGame1.h"
#include "UIState/ControlProfile/CControlProfileMainGame2.h"
#include "UIState/ControlProfile/CControlProfileMainGame3.h"

namespace
{
    const float FRAME = 1.0f / 60.0f;

    class Hud : public screentest::ScreenBaseFixture
    {
    protected:
        void SetUp() override
        {
            ScreenBaseFixture::SetUp();
            // Save has to come before the assignments below; otherwise Restore would bring back
            // the test values and leak them into later tests.
            m_savedGlobals.Save();
            gGameOptions.nGameMode = 1;
            gGameOptions.nPilot = 2;
            gGameOptions.fCountdown = 0.0f;
            gGameOptions.fTimeRemaining = 150.0f;
            gGameOptions.nScore = 0;
            gGameOptions.bPaused = 0;
            gGameInput = TGameInput();
            input::ClearVirtualButtons();
        }

        void TearDown() override
        {
            // The state is dropped while the test globals still stand, so anything it writes to
            // them on its way out is overwritten by the Restore that follows.
            m_ui.ChangeState(nullptr);
            m_savedGlobals.Restore();
            input::ClearVirtualButtons();
            ScreenBaseFixture::TearDown();
        }

        // ChangeState enters the HUD and also updates it once, so the texts can be checked right
        // after this call without an Update.
        CUIStateMainGame* StartHud()
        {
            m_ui.ChangeState(new CUIStateMainGame(m_ui));
            return Current<CUIStateMainGame>();
        }

        // Yields null when another kind of state, or none, is current; the tests use that to tell
        // which screen is showing. The const_cast is there because the manager hands out a const
        // pointer.
        template <typename T> T* Current() const
        {
            return dynamic_cast<T*>(const_cast<IState*>(m_ui.GetCurrentState()));
        }

        // A finger pressing at (x, y) for one frame, then lifting; as the
        // shell does, a lifted finger leaves its slot at (-1, -1).
        void Tap(int x, int y, bool secondFinger = false)
        {
            // The press and the lift need an Update each. With one Update after both, the state
            // would see just the lifted finger and no tap.
            Press(x, y, secondFinger, true);
            m_ui.Update(FRAME);
            Press(x, y, secondFinger, false);
            m_ui.Update(FRAME);
        }

        static void Press(int x, int y, bool secondFinger, bool down)
        {
            if (!down)
                x = y = -1;
            if (!secondFinger)
            {
                Finger(x, y, down);
                return;
            }
            // The second finger is written straight into slot 1, which leaves slot 0 alone, so a
            // first finger held down elsewhere stays down.
            input::gInputState.touch[1].nX = x;
            input::gInputState.touch[1].nY = y;
            input::gInputState.touch[1].bDown = down ? 1 : 0;
        }

        CStateManager m_ui;

    private:
        testsupport::SavedGameGlobals m_savedGlobals;
    };

    // A boundary belongs to the earlier text: 1.0 still gives "3" and 1.01 gives "2". Beyond 4 s
    // there is no text and the result is null.
    TEST(HudTexts, CountdownShowsTheDigitUntilItsSecondIsOver)
    {
        const struct
        {
            float fCountdown;
            const char* expected;
        } cases[] = {
            {0.0f, "3"}, {1.0f, "3"}, {1.01f, "2"}, {2.0f, "2"}, {2.5f, "1"},
            {3.0f, "1"}, {3.01f, "-GO-"}, {4.0f, "-GO-"}, {4.01f, nullptr},
        };
        for (const auto& c : cases)
        {
            const char* text = CUIStateMainGame::CountdownText(c.fCountdown);
            if (c.expected == nullptr)
                EXPECT_EQ(nullptr, text) << c.fCountdown;
            else
                EXPECT_STREQ(c.expected, text) << c.fCountdown;
        }
    }

    // Fractions are cut off, not rounded: 69.9 s counts as 69 s, one minute and nine seconds,
    // hence "01:09". Negative times show as zero.
    TEST(HudTexts, TimerShowsWholeMinutesAndSeconds)
    {
        const struct
        {
            float fSeconds;
            const char* expected;
        } cases[] = {
            {180.0f, "03:00"}, {150.0f, "02:30"}, {69.9f, "01:09"}, {60.0f, "01:00"}, {59.99f, "00:59"},
            {10.0f, "00:10"},  {9.99f, "00:09"},  {0.4f, "00:00"},  {0.0f, "00:00"},
            // The last frame of a run may leave the clock just below zero.
            {-0.3f, "00:00"},  {-1.5f, "00:00"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.expected, CUIStateMainGame::TimerText(c.fSeconds)) << c.fSeconds;
    }

    TEST_F(Hud, FirstUpdateReplacesTheLayoutTexts)
    {
        gGameOptions.fCountdown = 2.5f;
        gGameOptions.fTimeRemaining = 69.9f;
        gGameOptions.nScore = 250;
        CUIStateMainGame* hud = StartHud();
        ASSERT_NE(nullptr, hud);
        EXPECT_STREQ("1", hud->m_countdownText.m_szText);
        EXPECT_STREQ("01:09", hud->m_timerText.m_szText);
        EXPECT_STREQ("250Pts", hud->m_pointsText.m_szText);

        gGameOptions.nScore = 0;
        // For 4.5 s CountdownText returns null, and the label then keeps the "1" that it got for
        // 2.5 s.
        gGameOptions.fCountdown = 4.5f;
        m_ui.Update(FRAME);
        EXPECT_STREQ("0Pts", hud->m_pointsText.m_szText);
        EXPECT_STREQ("1", hud->m_countdownText.m_szText) << "past 4 s the text stays";
    }

    TEST_F(Hud, LayoutFollowsThePilotAndLeavesThePauseAreaForBothFingers)
    {
        gGameOptions.nPilot = 3;
        CUIStateMainGame* hud = StartHud();
        ASSERT_NE(nullptr, hud);
        // Row 3 of the portraits: x from 48 + 48 * 3 = 192 on the 1024 atlas.
        EXPECT_FLOAT_EQ(192.0f / 1024.0f, hud->m_pilotPortrait.m_currentUV[0].x);
        EXPECT_FLOAT_EQ(28.0f, hud->m_pilotPortrait.m_position.x);
        EXPECT_FLOAT_EQ(292.0f, hud->m_pilotPortrait.m_position.y);
        EXPECT_FLOAT_EQ(240.0f, hud->m_pauseArea.m_hitCentre.x);
        EXPECT_FLOAT_EQ(300.0f, hud->m_pauseArea.m_hitCentre.y);
        // Centred on (240, 300), the area spans x 176 to 304 and y 280 to 320. The tests that tap
        // inside and outside it rely on these edges.
        EXPECT_FLOAT_EQ(128.0f, hud->m_pauseArea.m_hitSize.x);
        EXPECT_FLOAT_EQ(40.0f, hud->m_pauseArea.m_hitSize.y);
        EXPECT_TRUE(hud->m_pauseArea.m_bSecondTouch);
        EXPECT_FALSE(hud->m_pauseArea.m_bImmediate);

        float x = 0.0f;
        float y = 0.0f;
        ASSERT_TRUE(input::GetVirtualButtonCentre(input::VB_PAUSE, &x, &y)) << "the pause key taps the area";
        EXPECT_FLOAT_EQ(240.0f, x);
        EXPECT_FLOAT_EQ(300.0f, y);
    }

    TEST_F(Hud, ControlTypeChoosesTheProfileAndExitDeletesIt)
    {
        const struct
        {
            int nControlType;
            int nProfile;
        } cases[] = {{0, 1}, {1, 2}, {2, 3}, {5, 1}, {-1, 1}};
        // Control types 0, 1 and 2 map to profiles 1, 2 and 3; a value outside that range, such as
        // 5 or -1, falls back to profile 1.
        for (const auto& c : cases)
        {
            gGameInput.nControlType = c.nControlType;
            // The HUD lives on the stack and is entered and left by hand, so the object still
            // exists after Exit and its profile pointers can be checked for null.
            CUIStateMainGame hud(m_ui);
            hud.Enter();
            hud.Update(0.0f);
            EXPECT_EQ(c.nProfile == 1, hud.m_pControlProfile1 != nullptr) << c.nControlType;
            EXPECT_EQ(c.nProfile == 2, hud.m_pControlProfile2 != nullptr) << c.nControlType;
            EXPECT_EQ(c.nProfile == 3, hud.m_pControlProfile3 != nullptr) << c.nControlType;
            hud.Exit();
            EXPECT_EQ(nullptr, hud.m_pControlProfile1);
            EXPECT_EQ(nullptr, hud.m_pControlProfile2);
            EXPECT_EQ(nullptr, hud.m_pControlProfile3);
        }
    }

    TEST_F(Hud, ProfileWritesTheControlRecordEveryFrame)
    {
        // Type 5 selects profile 1 by the fallback, and with button side 0 the point (34, 102)
        // lies on its dive button. The flag must drop again in the frame after the lift, so it may
        // not latch.
        gGameInput.nControlType = 5;
        gGameOptions.nButtonSide = 0;
        StartHud();
        Finger(34, 102, true);
        m_ui.Update(FRAME);
        EXPECT_TRUE(gGameInput.bDive);
        Finger(34, 102, false);
        m_ui.Update(FRAME);
        EXPECT_FALSE(gGameInput.bDive);
    }

    TEST_F(Hud, TappingThePauseAreaHaltsTheRunAndOpensThePauseScreen)
    {
        for (bool secondFinger : {false, true})
        {
            // The first pass ends with the game and the sound pool paused; both are released here
            // so that the second pass proves its own pause.
            gGameOptions.bPaused = 0;
            snd::CSoundManager::GetInstance()->UnPause();
            StartHud();
            if (secondFinger)
                Finger(34, 102, true); // the other thumb holds a flight button
            Tap(240, 300, secondFinger);
            EXPECT_NE(nullptr, Current<CUIStatePauseScreen>()) << "second finger " << secondFinger;
            EXPECT_EQ(1, gGameOptions.bPaused);
            EXPECT_EQ(1, snd::CSoundManager::GetInstance()->GetState()) << "the pool is paused";
            ClearInput();
        }
    }

    TEST_F(Hud, TouchOutsideThePauseAreaDoesNotPause)
    {
        // Both taps miss narrowly: y 270 is 10 below the lower edge at 280, and x 170 is 6 left of
        // the edge at 176.
        StartHud();
        Tap(240, 270);
        Tap(170, 300);
        EXPECT_NE(nullptr, Current<CUIStateMainGame>());
        EXPECT_EQ(0, gGameOptions.bPaused);
    }

    TEST_F(Hud, ResumeGoesOnWithANewHudAndPlaysNothing)
    {
        StartHud();
        Tap(240, 300);
        ASSERT_NE(nullptr, Current<CUIStatePauseScreen>());
        float x = 0.0f;
        float y = 0.0f;
        ASSERT_TRUE(input::GetVirtualButtonCentre(input::VB_PAUSE, &x, &y)) << "the pause key resumes";
        EXPECT_FLOAT_EQ(240.0f, x);
        EXPECT_FLOAT_EQ(160.0f, y);

        // Changed while the pause screen is up, so the digit can come only from the new HUD
        // reading the option as it opens. 1.5 s lies between 1 and 2, which gives "2".
        gGameOptions.fCountdown = 1.5f;
        Tap(240, 160);
        CUIStateMainGame* hud = Current<CUIStateMainGame>();
        ASSERT_NE(nullptr, hud);
        EXPECT_EQ(0, gGameOptions.bPaused);
        EXPECT_EQ(0, snd::CSoundManager::GetInstance()->GetState());
        EXPECT_TRUE(Playing().empty());
        EXPECT_STREQ("2", hud->m_countdownText.m_szText) << "the digit of the halted countdown";
    }
}
