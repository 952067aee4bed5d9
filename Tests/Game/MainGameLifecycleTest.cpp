/*
 * Checks what a run does to state outside itself when it is entered, updated, drawn, left or
 * restarted: the accelerometer, the idle timer, the camera, the sound listener and the HUD.
 * Settings go in through gGameOptions before StartRun, and a run is left by changing m_game to
 * another state. These records are global and outlive a single run, so the looped tests set them
 * again for each case. The restart test also puts the real HUD in m_ui, which the fixture links to
 * m_game.
 */
#include <gtest/gtest.h>

#include "Camera/CDebugCamera.h"
#include "Core/iphone/CIPhonePlatform.h"
#include "MainGameFixture.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStatePauseScreen.h"

namespace
{
    using maingametest::CScreenProbe;
    using maingametest::MainGameFixture;

    class MainGameLifecycle : public MainGameFixture
    {
    };

    TEST_F(MainGameLifecycle, TiltSchemesConnectTheAccelerometerForTheRun)
    {
        const struct
        {
            int nControlType;
            bool bConnected;
        } cases[] = {{0, false}, {1, true}, {2, true}};
        for (const auto& c : cases)
        {
            // Starts from the opposite of the expected value, so the check passes only if the run
            // itself wrote the flag: scheme 0 has to disconnect, schemes 1 and 2 have to connect.
            core::iphone::SetAccelerometerConnected(!c.bConnected);
            // A value other than the expected 0.02, so a leftover interval cannot pass.
            core::iphone::SetAccelerometerUpdateInterval(0.5);
            gGameOptions.nControlType = c.nControlType;
            StartRun();
            EXPECT_EQ(c.bConnected, core::iphone::IsAccelerometerConnected()) << c.nControlType;
            if (c.bConnected)
            {
                EXPECT_DOUBLE_EQ(0.02, core::iphone::GetAccelerometerUpdateInterval());
            }
            m_game.ChangeState(new CScreenProbe(m_game));
            EXPECT_FALSE(core::iphone::IsAccelerometerConnected()) << "disconnected when the run is left";
            EXPECT_EQ(1, gGameOptions.bGameExited);
        }
    }

    TEST_F(MainGameLifecycle, OnlyTheAllTiltSchemeKeepsTheScreenLitAndOnlyWhileRunning)
    {
        const struct
        {
            int nControlType;
            bool bDisabled;
        } cases[] = {{0, false}, {1, false}, {2, true}};
        for (const auto& c : cases)
        {
            gGameOptions.nControlType = c.nControlType;
            StartRun();
            m_game.Update(0.1f);
            EXPECT_EQ(c.bDisabled, core::iphone::IsIdleTimerDisabled()) << c.nControlType;
            EXPECT_EQ(c.bDisabled ? 1 : 0, gGameOptions.bIdleTimerDisabled);

            // The halt reaches the idle timer through the next update, so one more step is needed
            // before looking.
            gGameOptions.bPaused = 1;
            m_game.Update(0.1f);
            EXPECT_FALSE(core::iphone::IsIdleTimerDisabled()) << "a halted run lets the screen dim";
            gGameOptions.bPaused = 0;
        }
    }

    TEST_F(MainGameLifecycle, IdleTimerComesBackWhenAFinishedTiltRunIsLeft)
    {
        gGameOptions.nControlType = 2;
        gGameOptions.nGameMode = 1;
        CGameStateMainGame* run = StartRun();
        PlayThroughCountdown();
        ASSERT_TRUE(core::iphone::IsIdleTimerDisabled());
        // Puts the clock at its limit so that the next update finishes the run. This comes after
        // the countdown because elapsed time counts only once play has started.
        run->m_fElapsedTime = run->m_fTimeLimit;
        m_game.Update(0.1f);
        ASSERT_TRUE(run->m_bFinished);

        m_game.ChangeState(new CScreenProbe(m_game));
        EXPECT_FALSE(core::iphone::IsIdleTimerDisabled());
        EXPECT_EQ(0, gGameOptions.bIdleTimerDisabled);
    }

    TEST_F(MainGameLifecycle, CameraTypesPlaceTheEyeBehindThePlane)
    {
        cam::gGameCamera.m_nCameraType = 1;
        // Nonzero angles make the reset visible: y has to go from 20 to 0 when the run starts.
        cam::gGameCamera.m_orbitAngles = math::CVector3D(10.0f, 20.0f, 30.0f);
        CGameStateMainGame* run = StartRun();
        // A copy of the start position, the base for the eye checks before and after the turn.
        const math::CVector3D plane = run->m_pPlane->m_position;
        EXPECT_FLOAT_EQ(0.0f, cam::gGameCamera.m_orbitAngles.y);
        EXPECT_FLOAT_EQ(30.0f, run->m_chaseOffset.y);
        EXPECT_FLOAT_EQ(-150.0f, run->m_chaseOffset.z);
        EXPECT_FLOAT_EQ(plane.y + 30.0f, cam::gGameCamera.m_position.y);
        EXPECT_FLOAT_EQ(plane.z - 150.0f, cam::gGameCamera.m_position.z);

        // Drawing turns the chase offset with the plane: heading 90 puts
        // the eye 150 behind along -x.
        run->m_pPlane->m_attitude = math::CVector3D(0.0f, 90.0f, 0.0f);
        // Set beforehand so that the check after Draw can see it cleared.
        cam::gDebugCamera.m_bEnabled = 1;
        run->Draw();
        EXPECT_NEAR(plane.x - 150.0f, cam::gGameCamera.m_position.x, 1e-2f);
        EXPECT_NEAR(plane.y + 30.0f, cam::gGameCamera.m_position.y, 1e-2f);
        EXPECT_NEAR(plane.z, cam::gGameCamera.m_position.z, 1e-2f);
        EXPECT_NEAR(plane.x, cam::gGameCamera.m_target.x, 1e-3f);
        EXPECT_EQ(0, cam::gDebugCamera.m_bEnabled);

        ALfloat listener[3] = {0.0f, 0.0f, 0.0f};
        alGetListenerfv(AL_POSITION, listener);
        EXPECT_NEAR(cam::gGameCamera.m_position.x, listener[0], 1e-2f);
        EXPECT_NEAR(cam::gGameCamera.m_position.y, listener[1], 1e-2f);

        cam::gGameCamera.m_nCameraType = 0;
        // A second run picks up camera type 0, whose eye sits 45 above the plane instead of 30.
        // The pointer is taken again so the checks read the new run.
        run = StartRun();
        const math::CVector3D start = run->m_pPlane->m_position;
        EXPECT_FLOAT_EQ(start.y + 45.0f, cam::gGameCamera.m_position.y);
        EXPECT_FLOAT_EQ(start.x, cam::gGameCamera.m_target.x);
        EXPECT_FLOAT_EQ(start.z, cam::gGameCamera.m_target.z);
    }

    TEST_F(MainGameLifecycle, RestartFromThePauseScreenStartsAFreshRunAndHud)
    {
        m_ui.ChangeState(new CUIStateMainGame(m_ui));
        CGameStateMainGame* first = StartRun();
        PlayThroughCountdown();
        // The score is written to the level, and the following update carries it to gGameOptions.
        // The 12 there makes the later reset to 0 meaningful.
        first->m_pLevel->m_nScore = 12;
        m_game.Update(0.1f);
        ASSERT_EQ(12, gGameOptions.nScore);

        // Pause (tap the HUD's pause area), then tap the restart strip.
        Tap(240, 300, 0.1f);
        ASSERT_NE(nullptr, dynamic_cast<const CUIStatePauseScreen*>(m_ui.GetCurrentState()));
        ASSERT_EQ(1, gGameOptions.bPaused);
        const float halted = gGameOptions.fTimeRemaining;
        m_game.Update(0.5f);
        EXPECT_FLOAT_EQ(halted, gGameOptions.fTimeRemaining) << "the run stands still while paused";
        // Clears effects from the first run and the pause tap, so the last check hears only what
        // the restart begins.
        TakeStarted();

        Tap(460, 160, 0.1f);

        EXPECT_NE(nullptr, dynamic_cast<const CUIStateMainGame*>(m_ui.GetCurrentState()));
        // Fetches the state again, since first points to the run that was replaced. Tap steps only
        // m_ui, so the new run's countdown still stands at 0.
        ASSERT_NE(nullptr, Run());
        EXPECT_FALSE(Run()->m_bStarted);
        EXPECT_EQ(0, gGameOptions.bPaused);
        EXPECT_EQ(0, gGameOptions.nScore);
        EXPECT_FLOAT_EQ(0.0f, gGameOptions.fCountdown);
        EXPECT_EQ(std::vector<GameSounds::ESounds>{GameSounds::SOUND_321COUNTDOWN_TICK}, TakeStarted())
            << "only the new run's first tick";
    }
}
