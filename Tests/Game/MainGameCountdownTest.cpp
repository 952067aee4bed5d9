/*
 * Steps a new run through its opening countdown and checks the clock, the beeps and the frame on
 * which play begins. StartRun enters the state and runs its first zero-length update, then the
 * tests advance m_game and read gGameOptions.fCountdown for the clock. TakeStarted reports and
 * stops the effects begun since the previous call, so beeps not collected before a checked stretch
 * would show up in it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MainGameFixture.h"

namespace
{
    using GameSounds::SOUND_321COUNTDOWN_GO;
    using GameSounds::SOUND_321COUNTDOWN_TICK;
    using maingametest::MainGameFixture;

    typedef std::vector<GameSounds::ESounds> TSounds;

    class MainGameCountdown : public MainGameFixture
    {
    };

    TEST_F(MainGameCountdown, SteadyQuarterSecondsBeepOnTheWholeSecondsAndGoTwice)
    {
        StartRun();
        EXPECT_EQ(TSounds{SOUND_321COUNTDOWN_TICK}, TakeStarted()) << "the first tick comes with the run";

        // Each row holds the state after one more 0.25 s update. The last two rows repeat 4.0
        // because the clock has stopped there and the second go must not sound again.
        const struct
        {
            float fClock;
            TSounds sounds;
            bool bStarted;
        } frames[] = {
            {0.25f, {}, false}, {0.5f, {}, false}, {0.75f, {}, false},
            {1.0f, {SOUND_321COUNTDOWN_TICK}, false},
            {1.25f, {}, false}, {1.5f, {}, false}, {1.75f, {}, false},
            {2.0f, {SOUND_321COUNTDOWN_TICK}, false},
            {2.25f, {}, false}, {2.5f, {}, false}, {2.75f, {}, false},
            {3.0f, {SOUND_321COUNTDOWN_GO}, false},
            {3.25f, {}, true}, // set on this frame, play starts on the next
            {3.5f, {}, true}, {3.75f, {}, true},
            {4.0f, {SOUND_321COUNTDOWN_GO}, true},
            {4.0f, {}, true}, {4.0f, {}, true},
        };
        for (const auto& f : frames)
        {
            m_game.Update(0.25f);
            EXPECT_FLOAT_EQ(f.fClock, gGameOptions.fCountdown);
            EXPECT_EQ(f.sounds, TakeStarted()) << "clock " << f.fClock;
            EXPECT_EQ(f.bStarted, Run()->m_bStarted) << "clock " << f.fClock;
        }
    }

    TEST_F(MainGameCountdown, PlayBeginsTheFrameAfterTheClockPassesThree)
    {
        gGameOptions.nGameMode = 1;
        CGameStateMainGame* run = StartRun();
        // Twelve updates bring the clock to exactly 3.0, which does not start play; the thirteenth
        // reaches 3.25 and sets m_bStarted.
        for (int i = 0; i < 13; ++i)
            m_game.Update(0.25f);
        EXPECT_TRUE(run->m_bStarted);
        EXPECT_FLOAT_EQ(0.0f, run->m_fElapsedTime) << "the frame that starts play counts no time";
        EXPECT_FLOAT_EQ(150.0f, gGameOptions.fTimeRemaining);

        m_game.Update(0.25f);
        EXPECT_FLOAT_EQ(0.25f, run->m_fElapsedTime);
        EXPECT_FLOAT_EQ(149.75f, gGameOptions.fTimeRemaining);
    }

    TEST_F(MainGameCountdown, LateBeepsAddUpAndSwallowTheSecondGo)
    {
        StartRun();
        TakeStarted();
        std::vector<float> beepClocks;
        std::vector<GameSounds::ESounds> beeps;
        for (int i = 0; i < 20; ++i)
        {
            // Steps of 0.3 miss the whole seconds: the first beep comes at 1.2, the next needs 2.2
            // and lands on 2.4, then 3.6. A fourth would need 4.6, but the clock stops at 4.2.
            m_game.Update(0.3f);
            for (GameSounds::ESounds sound : TakeStarted())
            {
                beepClocks.push_back(gGameOptions.fCountdown);
                beeps.push_back(sound);
            }
        }
        // Each beep waits a whole second after the last one, which came late.
        EXPECT_EQ((TSounds{SOUND_321COUNTDOWN_TICK, SOUND_321COUNTDOWN_TICK, SOUND_321COUNTDOWN_GO}), beeps);
        ASSERT_EQ(3u, beepClocks.size());
        EXPECT_NEAR(1.2f, beepClocks[0], 1e-4f);
        EXPECT_NEAR(2.4f, beepClocks[1], 1e-4f);
        EXPECT_NEAR(3.6f, beepClocks[2], 1e-4f);
        EXPECT_NEAR(4.2f, gGameOptions.fCountdown, 1e-4f) << "the clock stops once past 4";
    }

    TEST_F(MainGameCountdown, HaltFreezesTheClockAndResumingContinuesFromIt)
    {
        StartRun();
        for (int i = 0; i < 6; ++i)
            m_game.Update(0.25f);
        ASSERT_FLOAT_EQ(1.5f, gGameOptions.fCountdown);
        TakeStarted();

        gGameOptions.bPaused = 1;
        // Eight running updates would add 2 s and carry the clock from 1.5 to 3.5, past two beeps,
        // so a halt that leaked time would show.
        for (int i = 0; i < 8; ++i)
            m_game.Update(0.25f);
        EXPECT_FLOAT_EQ(1.5f, gGameOptions.fCountdown);
        EXPECT_TRUE(TakeStarted().empty()) << "no beep while halted";

        gGameOptions.bPaused = 0;
        m_game.Update(0.25f);
        m_game.Update(0.25f);
        EXPECT_FLOAT_EQ(2.0f, gGameOptions.fCountdown);
        EXPECT_EQ(TSounds{SOUND_321COUNTDOWN_TICK}, TakeStarted());
    }

    TEST_F(MainGameCountdown, MissingBeepSoundKeepsTheSourceAndSilencesTheRest)
    {
        // Must precede StartRun, which already asks for the first tick. The fixture restores the
        // list and still deletes the tone's buffer.
        GameSounds::SoundList[SOUND_321COUNTDOWN_TICK] = 0xFFFFFFFFu;
        CGameStateMainGame* run = StartRun();
        EXPECT_NE(-1, run->m_nBeepSoundSource) << "the found source stays in the handle";
        for (int i = 0; i < 16; ++i)
            m_game.Update(0.25f);
        EXPECT_TRUE(TakeStarted().empty()) << "not even the go sound, which did load";
    }
}
