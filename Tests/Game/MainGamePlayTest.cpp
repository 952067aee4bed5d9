/*
 * Exercises one run of the main game through its globals and public fields: entry from the chosen
 * options, time limits, target speed, crashes, respawn and time-out, then the static scoring
 * helpers by themselves. A test writes gGameOptions first, because StartRun builds the run from
 * those values, and then steps frames with m_game.Update. Results are read from the returned run,
 * from gGameOptions and gSaveData, and from the UI state on top. Tests that need controlled flight
 * play the countdown out and place the plane by hand, so that the next frame's outcome depends on
 * the values just set.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FlitwingOptions.h"
#include "GameModes/CGameModeBalloonBurst.h"
#include "Legacy/CModelQFM.h"
#include "MainGameFixture.h"
#include "UIState/CUIStateGameOverScreen.h"

namespace
{
    using maingametest::CScreenProbe;
    using maingametest::MainGameFixture;

    class MainGamePlay : public MainGameFixture
    {
    protected:
        // A run in play, its plane high above everything and flying level.
        CGameStateMainGame* StartInTheAir()
        {
            CGameStateMainGame* run = StartRun();
            // The countdown is played out before the plane is placed, so its frames cannot move
            // the plane away from the position set below.
            PlayThroughCountdown();
            // A height of 5000 is well under the height limit, which lets 9000 pass and crashes
            // the plane at 10010, and far above the ground.
            run->m_pPlane->SetPosition(math::CVector3D(0.0f, 5000.0f, 0.0f));
            run->m_pPlane->m_attitude = math::CVector3D(0.0f, 0.0f, 0.0f);
            return run;
        }
    };

    TEST_F(MainGamePlay, EnterBuildsThePlaneAtTheLevelStartAndResetsTheRecord)
    {
        // The values set here differ from those expected after entry, so a reset that is left out
        // shows: score 99 becomes 0, pause 1 becomes 0, placement 2 becomes -1 and speed setting 0
        // becomes 1. Plane and colour are choices that must survive and pick the model and tint.
        gGameOptions.nPlane = 2;
        gGameOptions.nPlaneColour = 3;
        gGameOptions.nScore = 99;
        gGameOptions.bPaused = 1;
        gGameOptions.nPlacement = 2;
        gGameInput.nSpeedSetting = 0;
        CGameStateMainGame* run = StartRun();
        ASSERT_NE(nullptr, run);
        CPlane* plane = run->m_pPlane;
        ASSERT_NE(nullptr, plane);

        EXPECT_EQ(0, gGameOptions.nScore);
        EXPECT_EQ(0, gGameOptions.bPaused);
        EXPECT_EQ(-1, gGameOptions.nPlacement);
        EXPECT_EQ(1, gGameInput.nSpeedSetting);
        EXPECT_EQ(GameModels::GetGameModel(GameModels::MODEL_SEAPIG_SEAPLANE), plane->m_pModel);
        EXPECT_FLOAT_EQ(FlitwingOptions::PlaneColourList[3].x, plane->m_colour.x);
        EXPECT_FLOAT_EQ(50.0f, plane->m_fSpeed);
        EXPECT_FLOAT_EQ(20.0f, plane->m_sphere.fRadius);

        ASSERT_NE(nullptr, run->m_pLevel);
        // Both sides are compared as ILevel pointers, since a base class pointer need not hold the
        // same address as the derived object. Just the chosen mode's pointer is set; the other
        // three stay null.
        EXPECT_EQ(static_cast<ILevel*>(run->m_pBalloonBurst), run->m_pLevel);
        EXPECT_EQ(nullptr, run->m_pFreeFlight);
        EXPECT_EQ(nullptr, run->m_pRingFlyThrough);
        EXPECT_EQ(nullptr, run->m_pCoinCollect);
        EXPECT_FLOAT_EQ(run->m_pLevel->m_startPosition.x, plane->m_position.x);
        EXPECT_FLOAT_EQ(run->m_pLevel->m_startPosition.z, plane->m_position.z);
        EXPECT_FLOAT_EQ(run->m_pLevel->m_fStartHeading, plane->m_attitude.y);
        // This has to be an ASSERT, because back() on an empty vector is undefined.
        ASSERT_FALSE(run->m_pLevel->m_gameObjects.empty());
        EXPECT_EQ(plane, run->m_pLevel->m_gameObjects.back()) << "the plane is updated last";
    }

    TEST_F(MainGamePlay, ChoicesOutsideTheTablesLeaveThePlaneBareInsteadOfReadingPastThem)
    {
        const int planes[] = {3, -1, 99};
        for (int plane : planes)
        {
            gGameOptions.nPlane = plane;
            // The colour index leaves its table together with the plane index: 3, -1 and 99 give
            // 15, -5 and 495.
            gGameOptions.nPlaneColour = plane * 5;
            CGameStateMainGame* run = StartRun();
            EXPECT_EQ(nullptr, run->m_pPlane->m_pModel) << plane;
            EXPECT_FLOAT_EQ(0.5f, run->m_pPlane->m_colour.x) << "the default tint";
            // A frame is run with the model still null, so an update that needs a model would fail
            // here and not only at the pointer check.
            m_game.Update(0.5f);
        }
    }

    TEST_F(MainGamePlay, TimeLimitFollowsModeAndDifficulty)
    {
        // Difficulty works in opposite directions: modes 0 and 1 gain time as it rises (90, 150,
        // 180), modes 2 and 3 lose it (180, 150, 60). At difficulty 1 the four modes agree on 150.
        const struct
        {
            int nMode;
            int nDifficulty;
            float fLimit;
        } cases[] = {
            {0, 0, 90.0f},  {0, 1, 150.0f}, {0, 2, 180.0f}, {1, 0, 90.0f},  {1, 1, 150.0f}, {1, 2, 180.0f},
            {2, 0, 180.0f}, {2, 1, 150.0f}, {2, 2, 60.0f},  {3, 0, 180.0f}, {3, 1, 150.0f}, {3, 2, 60.0f},
        };
        for (const auto& c : cases)
        {
            gGameOptions.nGameMode = c.nMode;
            gGameOptions.nDifficulty = c.nDifficulty;
            CGameStateMainGame* run = StartRun();
            EXPECT_FLOAT_EQ(c.fLimit, gGameOptions.fTimeRemaining) << c.nMode << "/" << c.nDifficulty;
            // Mode 0 also begins with a limit of 90 or more here; FreeFlightNeverEnds finds the
            // same field at 0 once frames have run.
            EXPECT_FLOAT_EQ(c.fLimit, run->m_fTimeLimit) << c.nMode << "/" << c.nDifficulty;
        }
    }

    TEST_F(MainGamePlay, SpeedSettingSetsTheTargetSpeed)
    {
        const struct
        {
            int nSetting;
            float fTarget;
        } cases[] = {{0, 150.0f}, {2, 300.0f}, {1, 200.0f}, {5, 200.0f}, {-1, 200.0f}};
        // One run serves all the cases, which shows that the setting is read again in each frame
        // and not just on entry. Settings 5 and -1 lie outside 0 to 2 and are expected to give the
        // 200 of setting 1.
        CGameStateMainGame* run = StartInTheAir();
        for (const auto& c : cases)
        {
            gGameInput.nSpeedSetting = c.nSetting;
            m_game.Update(1.0f / 60.0f);
            EXPECT_FLOAT_EQ(c.fTarget, run->m_pPlane->m_fTargetSpeed) << c.nSetting;
        }
    }

    TEST_F(MainGamePlay, CrashCostsPointsByDifficultyButNeverBelowZero)
    {
        // The penalty is difficulty plus one and the result stops at zero: 7 at difficulty 2
        // becomes 7 - 3 = 4, while 1 at difficulty 1 would be -1 and becomes 0.
        const struct
        {
            int nDifficulty;
            int nScore;
            int nAfter;
        } cases[] = {{0, 0, 0}, {0, 5, 4}, {1, 5, 3}, {1, 1, 0}, {2, 7, 4}, {2, 2, 0}};
        for (const auto& c : cases)
        {
            gGameOptions.nDifficulty = c.nDifficulty;
            CGameStateMainGame* run = StartInTheAir();
            run->m_pLevel->m_nScore = c.nScore;
            // Flying above the height limit forces the crash without hitting any object, so
            // nothing else changes the level's score in that frame.
            run->m_pPlane->SetPosition(math::CVector3D(0.0f, 12000.0f, 0.0f));
            m_game.Update(0.1f);
            EXPECT_TRUE(run->m_bCrashed) << c.nDifficulty;
            EXPECT_EQ(c.nAfter, run->m_pLevel->m_nScore) << c.nDifficulty << " from " << c.nScore;
            // The level's score drops in the crash frame, but the copy in gGameOptions is checked
            // only after one more update. Two frames of 0.1 stay far below the three seconds at
            // which the plane respawns.
            m_game.Update(0.1f);
            EXPECT_EQ(c.nAfter, gGameOptions.nScore) << "the HUD sees it on the next frame";
        }
    }

    TEST_F(MainGamePlay, HeightLimitCrashesThePlaneWithoutTouchingTheLevel)
    {
        const struct
        {
            float fHeight;
            bool bCrashed;
        } cases[] = {{9000.0f, false}, {10010.0f, true}, {30000.0f, true}};
        for (const auto& c : cases)
        {
            CGameStateMainGame* run = StartInTheAir();
            run->m_pPlane->SetPosition(math::CVector3D(0.0f, c.fHeight, 0.0f));
            // Sounds begun during the start and the countdown are taken and dropped here, so the
            // list read after the update belongs to that one frame.
            TakeStarted();
            m_game.Update(1.0f / 60.0f);
            EXPECT_EQ(c.bCrashed, run->m_bCrashed) << c.fHeight;
            EXPECT_EQ(!c.bCrashed, run->m_pPlane->m_bActive) << c.fHeight;
            const std::vector<GameSounds::ESounds> started = TakeStarted();
            // The crash sound must be the last one begun; the empty check comes first because a
            // frame without a crash may start no sound.
            const bool crashSound = !started.empty() && started.back() == GameSounds::SOUND_CRASH;
            EXPECT_EQ(c.bCrashed, crashSound) << c.fHeight;
        }
    }

    TEST_F(MainGamePlay, FlyingIntoTheGroundCrashesAndTheStartPointIsClear)
    {
        // The runway's start point lies about 210 above the ground there.
        CGameStateMainGame* run = StartRun();
        PlayThroughCountdown();
        const math::CVector3D start = run->m_pLevel->m_startPosition;
        // Keeping the start point's x and z puts the plane over ground of known height, so only
        // the lowered y can cause the crash.
        run->m_pPlane->SetPosition(math::CVector3D(start.x, 5.0f, start.z));
        m_game.Update(1.0f / 60.0f);
        EXPECT_TRUE(run->m_bCrashed) << "a plane at the height of the ground";

        // The first run has crashed, so the second half needs a new one, and the pointer must be
        // taken again from StartRun.
        run = StartRun();
        PlayThroughCountdown();
        run->m_pPlane->SetPosition(start);
        m_game.Update(1.0f / 60.0f);
        EXPECT_FALSE(run->m_bCrashed) << "the start point is clear";
    }

    TEST_F(MainGamePlay, PlaneRespawnsWhenTheCrashTimerFirstReachesThreeSeconds)
    {
        CGameStateMainGame* run = StartInTheAir();
        run->m_pPlane->SetPosition(math::CVector3D(0.0f, 20000.0f, 0.0f));
        m_game.Update(0.25f);
        ASSERT_TRUE(run->m_bCrashed);
        // Speed, start position and heading are changed after the crash, so the checks below prove
        // that the respawn resets the speed to 50 and reads the level's start values at that
        // moment.
        run->m_pPlane->m_fSpeed = 220.0f;
        run->m_pLevel->m_startPosition = math::CVector3D(100.0f, 800.0f, -300.0f);
        run->m_pLevel->m_fStartHeading = 45.0f;

        // The crash frame itself does not count towards the timer. Eleven further frames bring it
        // to 11 * 0.25 = 2.75, still crashed.
        for (int frame = 1; frame < 12; ++frame)
        {
            m_game.Update(0.25f);
            ASSERT_TRUE(run->m_bCrashed) << "frame " << frame;
            ASSERT_FALSE(run->m_pPlane->m_bActive);
        }
        // The twelfth frame makes exactly 3.0, as 0.25 adds up without rounding, so reaching the
        // limit is enough. The plane is expected right on the start point, which means it is not
        // flown onward in this frame.
        m_game.Update(0.25f);
        EXPECT_FALSE(run->m_bCrashed);
        EXPECT_TRUE(run->m_pPlane->m_bActive);
        EXPECT_FLOAT_EQ(100.0f, run->m_pPlane->m_position.x);
        EXPECT_FLOAT_EQ(800.0f, run->m_pPlane->m_position.y);
        EXPECT_FLOAT_EQ(-300.0f, run->m_pPlane->m_position.z);
        EXPECT_FLOAT_EQ(45.0f, run->m_pPlane->m_attitude.y);
        EXPECT_FLOAT_EQ(0.0f, run->m_pPlane->m_attitude.x);
        EXPECT_FLOAT_EQ(50.0f, run->m_pPlane->m_fSpeed);
        // The distance camera is put behind the plane again.
        EXPECT_FLOAT_EQ(100.0f, cam::gGameCamera.m_target.x);
        EXPECT_FLOAT_EQ(800.0f, cam::gGameCamera.m_target.y);
    }

    TEST_F(MainGamePlay, FreeFlightNeverEnds)
    {
        gGameOptions.nGameMode = 0;
        gGameOptions.nDifficulty = 0;
        CGameStateMainGame* run = StartRun();
        // The 1000 frames below add up to 500 seconds, well past the 90 shown at the start, so a
        // clock that ran in this mode would have ended the run.
        const float shown = gGameOptions.fTimeRemaining;
        for (int i = 0; i < 1000; ++i)
            m_game.Update(0.5f);
        EXPECT_FALSE(run->m_bFinished);
        EXPECT_FLOAT_EQ(0.0f, run->m_fTimeLimit);
        EXPECT_EQ(run, Run());
        EXPECT_NE(nullptr, dynamic_cast<const CScreenProbe*>(m_ui.GetCurrentState())) << "no game-over screen";
        EXPECT_EQ(0, gGameOptions.bPaused);
        EXPECT_FLOAT_EQ(shown, gGameOptions.fTimeRemaining) << "its clock is never counted";
    }

    TEST_F(MainGamePlay, TimeOutEntersTheRecordAndOpensTheGameOverScreen)
    {
        gGameOptions.nGameMode = 3;
        gGameOptions.nDifficulty = 2;
        gGameOptions.nLevel = 4;
        gGameOptions.nPilot = 5;
        gGameOptions.nPlane = 1;
        // Mode 3 is stored under first index 2, followed by difficulty 2 and level 4.
        TRecordEntry* table = gSaveData.records[2][2][4];
        const std::uint16_t stored[3] = {40, 30, 20};
        for (int i = 0; i < 3; ++i)
        {
            std::memcpy(table[i].szName, "OLD", 4);
            table[i].nScore = stored[i];
        }
        CGameStateMainGame* run = StartInTheAir();
        // The limit for mode 3 at difficulty 2 is 60, so 59.9 + 0.25 passes it in a single frame.
        // The score of 35 falls between 40 and 30 and takes second place, pushing 30 down to
        // third.
        run->m_fElapsedTime = 59.9f;
        run->m_pLevel->m_nScore = 35;
        m_game.Update(0.25f);

        EXPECT_TRUE(run->m_bFinished);
        EXPECT_EQ(1, gGameOptions.bPaused);
        EXPECT_EQ(2, gGameOptions.nPlacement);
        EXPECT_NE(nullptr, dynamic_cast<const CUIStateGameOverScreen*>(m_ui.GetCurrentState()));
        EXPECT_EQ(run, Run()) << "the run stays as the scene";
        EXPECT_STREQ("AAA", table[1].szName);
        EXPECT_EQ(35, table[1].nScore);
        EXPECT_EQ(5, table[1].nPilot);
        EXPECT_EQ(1, table[1].nPlane);
        EXPECT_EQ(30, table[2].nScore);

        // Frozen afterwards: nothing counts on.
        const float remaining = gGameOptions.fTimeRemaining;
        // The pause is lifted by hand, so it must be the finished run, not the pause flag, that
        // holds the clock still.
        gGameOptions.bPaused = 0;
        m_game.Update(0.25f);
        EXPECT_FLOAT_EQ(remaining, gGameOptions.fTimeRemaining);
    }

    TEST_F(MainGamePlay, TimeOutStopsEverySound)
    {
        CGameStateMainGame* run = StartInTheAir();
        const ALuint other = static_cast<ALuint>(snd::CSoundManager::GetInstance()->GetFreeSoundSource());
        alSourcei(other, AL_BUFFER, static_cast<ALint>(GameSounds::SoundList[GameSounds::SOUND_MENU_CLICK]));
        // The source loops, so it cannot fall silent by reaching the end of its buffer during the
        // test.
        alSourcei(other, AL_LOOPING, AL_TRUE);
        alSourcePlay(other);
        // Elapsed time equal to the limit, with a frame of zero length, shows that the run ends on
        // reaching the limit and need not pass it.
        run->m_fElapsedTime = run->m_fTimeLimit;
        m_game.Update(0.0f);
        ASSERT_TRUE(run->m_bFinished);
        ALint state = 0;
        alGetSourcei(other, AL_SOURCE_STATE, &state);
        EXPECT_NE(AL_PLAYING, state);
    }

    TEST(MainGameRecords, CrashPenaltyIsOneTwoThreeAndNothingForOtherDifficulties)
    {
        const int penalties[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}};
        for (const auto& p : penalties)
            EXPECT_EQ(p[1], CGameStateMainGame::CrashPenalty(p[0])) << p[0];
    }

    TEST(MainGameRecords, ScoreTakesThePlaceItBeatsAndTiesNeverDisplace)
    {
        // Stored scores run from highest to lowest, and places count from 1, with -1 for no place.
        // A score of 35 fails against 40, beats 30 and takes place 2; 30 moves to third and 20
        // drops out.
        const struct
        {
            int nScore;
            std::uint16_t stored[3];
            int nPlace;
            std::uint16_t after[3];
        } cases[] = {
            {50, {40, 30, 20}, 1, {50, 40, 30}},
            {40, {40, 30, 20}, 2, {40, 40, 30}}, // equal to the first, beats the second
            {35, {40, 30, 20}, 2, {40, 35, 30}},
            {30, {40, 30, 20}, 3, {40, 30, 30}},
            {21, {40, 30, 20}, 3, {40, 30, 21}},
            {20, {40, 30, 20}, -1, {40, 30, 20}},
            {0, {10, 5, 0}, -1, {10, 5, 0}},
            {1, {0, 0, 0}, 1, {1, 0, 0}},
            {40, {40, 40, 40}, -1, {40, 40, 40}},
        };
        for (const auto& c : cases)
        {
            TRecordEntry table[3];
            const char* names[3] = {"ONE", "TWO", "SIX"};
            for (int i = 0; i < 3; ++i)
            {
                // Four bytes copy the three letters and the terminator, which the string
                // comparisons below rely on.
                std::memcpy(table[i].szName, names[i], 4);
                table[i].nPilot = static_cast<std::uint16_t>(i);
                table[i].nPlane = 0;
                table[i].nScore = c.stored[i];
            }
            // Pilot 4 and plane 2 occur in none of the stored rows, so a new row cannot be
            // mistaken for an old one.
            const int place = CGameStateMainGame::RankScore(table, c.nScore, 4, 2);
            EXPECT_EQ(c.nPlace, place) << c.nScore;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(c.after[i], table[i].nScore) << c.nScore << " place " << i;
            // Without a place there is no new row to check, and place - 1 would index outside the
            // table.
            if (place < 1)
                continue;
            EXPECT_STREQ("AAA", table[place - 1].szName);
            EXPECT_EQ(4, table[place - 1].nPilot);
            EXPECT_EQ(2, table[place - 1].nPlane);
            // Lower places moved down; the old third dropped out.
            for (int i = place; i < 3; ++i)
                EXPECT_STREQ(names[i - 1], table[i].szName) << c.nScore << " place " << i;
        }
    }
}
