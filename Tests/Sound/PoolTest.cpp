/*
 * Runs COpenAL and CSoundManager against a live OpenAL device and judges them by the source and
 * listener state read back from the library. The fixture starts OpenAL, then the pool, then fills
 * one short buffer that the tests play on the pool's sources. From there they check which source
 * is offered as free, what pausing and stopping change, and when the playing count is renewed. The
 * tests outside the fixture start and shut down the singletons themselves.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "Sound/COpenAL.h"
#include "Sound/CSoundManager.h"
#include "SoundFixtures.h"

namespace
{
using snd::COpenAL;
using snd::CSoundManager;

ALint StateOf(int source)
{
    // Zero is none of the AL source states, so a query that fails and leaves the value alone
    // cannot pass for a real state.
    ALint state = 0;
    alGetSourcei(static_cast<ALuint>(source), AL_SOURCE_STATE, &state);
    return state;
}

// Polls until the source has stopped; false after two seconds.
bool WaitUntilStopped(int source)
{
    for (int i = 0; i < 200; ++i)
    {
        if (StateOf(source) == AL_STOPPED)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The pool on OpenAL Soft's null device: a real device and mixer that output
// nothing. Shut down in the application's order: OpenAL first, then the pool.
class SoundPool : public ::testing::Test
{
protected:
    // Has to happen before OpenAL reads its configuration. The final 0 keeps a driver that is
    // already set in the environment.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    void SetUp() override
    {
        // The pool's sources and the buffer below are AL objects and need a current context, so
        // OpenAL comes up first.
        COpenAL::Initialise();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, so
        // CSoundManager::Shutdown must cope with a pool that was not started.
        ASSERT_NE(nullptr, COpenAL::GetInstance()->GetContext()) << "no OpenAL device";
        CSoundManager::Initialise();
        m_pool = CSoundManager::GetInstance();

        // 2205 samples at 22050 Hz last a tenth of a second: long enough to be seen playing, short
        // enough for WaitUntilStopped.
        std::vector<std::int16_t> tone(2205);
        for (size_t i = 0; i < tone.size(); ++i)
        {
            // The sign flips every 25 samples, so a period is 50 samples, a square wave of 441 Hz.
            tone[i] = (i / 25) % 2 ? 8000 : -8000;
        }
        alGenBuffers(1, &m_buffer);
        alBufferData(m_buffer, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * 2), 22050);
        ASSERT_EQ(AL_NO_ERROR, alGetError());
    }

    void TearDown() override
    {
        COpenAL::Shutdown();
        CSoundManager::Shutdown();
    }

    // A looping source stays busy until a test pauses or stops it; one that does not loop stops by
    // itself when the tone ends.
    void Play(int source, bool looping)
    {
        soundtest::PlayOnSource(static_cast<ALuint>(source), m_buffer, looping);
    }

    void PlayAllLooping()
    {
        for (unsigned int i = 0; i < m_pool->GetNumSources(); ++i)
        {
            Play(m_pool->GetSource(i), true);
        }
    }

    CSoundManager* m_pool = nullptr;
    ALuint m_buffer = 0;
};

TEST_F(SoundPool, HoldsThirtyOneSourcesAndAFreshListener)
{
    // Fatal on a mismatch, because the loop below counts on 31 valid indices.
    ASSERT_EQ(31u, m_pool->GetNumSources());
    std::set<int> names;
    for (unsigned int i = 0; i < 31; ++i)
    {
        const int source = m_pool->GetSource(i);
        EXPECT_NE(-1, source);
        EXPECT_TRUE(alIsSource(static_cast<ALuint>(source)));
        names.insert(source);
    }
    // The set drops duplicates, so 31 entries mean that no two indices share a source.
    EXPECT_EQ(31u, names.size());
    // One past the last index gives -1, the same value GetFreeSoundSource returns when nothing is
    // free.
    EXPECT_EQ(-1, m_pool->GetSource(31));
    EXPECT_EQ(0, m_pool->GetState());
    EXPECT_EQ(m_pool->GetSource(0), m_pool->GetFreeSoundSource());

    // Filled with 9 so that the expected values must come from OpenAL and not from the
    // initialisers.
    ALfloat position[3] = {9, 9, 9};
    ALfloat orientation[6] = {9, 9, 9, 9, 9, 9};
    alGetListenerfv(AL_POSITION, position);
    alGetListenerfv(AL_ORIENTATION, orientation);
    EXPECT_EQ((std::vector<float>{0, 0, 0}), std::vector<float>(position, position + 3));
    // OpenAL's own default looks along 0, 0, -1. A forward vector of zeros therefore shows that
    // the pool has set the orientation.
    EXPECT_EQ((std::vector<float>{0, 0, 0, 0, 1, 0}), std::vector<float>(orientation, orientation + 6));
}

TEST_F(SoundPool, FreeSourceIsTheFirstStoppedOrNeverPlayedOne)
{
    Play(m_pool->GetSource(0), true);
    EXPECT_EQ(m_pool->GetSource(1), m_pool->GetFreeSoundSource());

    PlayAllLooping();
    EXPECT_EQ(-1, m_pool->GetFreeSoundSource());

    alSourceStop(static_cast<ALuint>(m_pool->GetSource(20)));
    EXPECT_EQ(m_pool->GetSource(20), m_pool->GetFreeSoundSource());
    // Sources 4 and 20 are now both stopped, and the lower index wins.
    alSourceStop(static_cast<ALuint>(m_pool->GetSource(4)));
    EXPECT_EQ(m_pool->GetSource(4), m_pool->GetFreeSoundSource());

    // Paused is busy, not free.
    Play(m_pool->GetSource(4), true);
    alSourcePause(static_cast<ALuint>(m_pool->GetSource(4)));
    EXPECT_EQ(m_pool->GetSource(20), m_pool->GetFreeSoundSource());
}

TEST_F(SoundPool, AFinishedOneShotFreesItsSource)
{
    const int source = m_pool->GetFreeSoundSource();
    Play(source, false);
    // This check and the next need the tone to be still playing, so nothing slow may come between
    // them and Play.
    EXPECT_EQ(AL_PLAYING, StateOf(source));
    EXPECT_NE(source, m_pool->GetFreeSoundSource());
    ASSERT_TRUE(WaitUntilStopped(source));
    EXPECT_EQ(source, m_pool->GetFreeSoundSource());
}

TEST_F(SoundPool, PauseThenUnPauseResumesWhatWasPlaying)
{
    Play(m_pool->GetSource(0), true);
    Play(m_pool->GetSource(1), true);
    m_pool->Pause();
    EXPECT_EQ(1, m_pool->GetState());
    EXPECT_EQ(AL_PAUSED, StateOf(m_pool->GetSource(0)));
    EXPECT_EQ(AL_PAUSED, StateOf(m_pool->GetSource(1)));
    EXPECT_EQ(AL_INITIAL, StateOf(m_pool->GetSource(2))); // untouched

    m_pool->UnPause();
    EXPECT_EQ(0, m_pool->GetState());
    EXPECT_EQ(AL_PLAYING, StateOf(m_pool->GetSource(0)));
    EXPECT_EQ(AL_PLAYING, StateOf(m_pool->GetSource(1)));
    // Would fail if UnPause started every source instead of just the paused ones.
    EXPECT_EQ(AL_INITIAL, StateOf(m_pool->GetSource(2)));
}

TEST_F(SoundPool, PauseStopAllUnPauseRestartsNothingAndRuns)
{
    PlayAllLooping();
    m_pool->Pause();
    // Turns the paused sources into stopped ones, so UnPause has nothing left to resume.
    m_pool->StopAll();
    EXPECT_EQ(1, m_pool->GetState()); // StopAll keeps the state
    m_pool->UnPause();
    EXPECT_EQ(0, m_pool->GetState());
    for (unsigned int i = 0; i < m_pool->GetNumSources(); ++i)
    {
        EXPECT_EQ(AL_STOPPED, StateOf(m_pool->GetSource(i))) << "entry " << i;
    }
    EXPECT_EQ(m_pool->GetSource(0), m_pool->GetFreeSoundSource());
}

TEST_F(SoundPool, UpdateCountsPlayingSourcesOnlyWhileRunning)
{
    for (unsigned int i = 0; i < 4; ++i)
    {
        Play(m_pool->GetSource(i), true);
    }
    m_pool->Update(0.016f, false);
    EXPECT_EQ(4u, m_pool->GetNumPlaying());

    m_pool->Pause();
    m_pool->StopAll();
    // All four sources are stopped by now, so a fresh count would give 0. The old 4 shows that
    // Update leaves the count alone while paused.
    m_pool->Update(0.016f, true);
    EXPECT_EQ(4u, m_pool->GetNumPlaying()); // paused: not counted anew

    m_pool->UnPause();
    m_pool->Update(0.016f, false);
    EXPECT_EQ(0u, m_pool->GetNumPlaying());
}

TEST_F(SoundPool, ListenerSettersReachOpenAL)
{
    m_pool->SetListenerPosition(1.0f, 2.0f, 3.0f);
    m_pool->SetListenerOrientation(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f);
    ALfloat position[3] = {0, 0, 0};
    ALfloat orientation[6] = {0, 0, 0, 0, 0, 0};
    alGetListenerfv(AL_POSITION, position);
    alGetListenerfv(AL_ORIENTATION, orientation);
    EXPECT_EQ((std::vector<float>{1, 2, 3}), std::vector<float>(position, position + 3));
    EXPECT_EQ((std::vector<float>{0, 0, -1, 0, 1, 0}), std::vector<float>(orientation, orientation + 6));
}

TEST(SoundOpenAL, DeviceContextVersionAndRelease)
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    COpenAL::Initialise();
    COpenAL* openal = COpenAL::GetInstance();
    ASSERT_NE(nullptr, openal->GetDevice());
    ASSERT_NE(nullptr, openal->GetContext());
    EXPECT_EQ(openal->GetContext(), alcGetCurrentContext());
    EXPECT_EQ(0, openal->CheckALErrors());

    struct Case
    {
        int major, minor;
        bool supported;
    };
    // Expects a library that reports version 1.1. The major number decides first: 0.9 passes
    // although its minor number is above 1, and 2.0 fails although its minor number is below.
    const Case cases[] = {{1, 1, true}, {1, 0, true}, {0, 9, true}, {1, 2, false}, {2, 0, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.supported, openal->SupportsALVersion(c.major, c.minor)) << c.major << "." << c.minor;
    }

    EXPECT_EQ(0, openal->Release());
    EXPECT_EQ(nullptr, openal->GetDevice());
    EXPECT_EQ(nullptr, openal->GetContext());
    // With nothing left to release the result is 1, and the same instance can still be started
    // again through Init.
    EXPECT_EQ(1, openal->Release());
    EXPECT_FALSE(openal->SupportsALVersion(1, 0)); // no context: no version string
    EXPECT_EQ(0, openal->Init());
    EXPECT_NE(nullptr, openal->GetContext());

    COpenAL::Shutdown();
    COpenAL::Shutdown();
}

TEST(SoundSingletons, ShutdownTwiceIsHarmlessAndASecondInitialiseStops)
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    COpenAL::Initialise();
    CSoundManager::Initialise();
    // The death-test statement runs in a child process, so the instances in this process survive
    // it and can be shut down below.
    EXPECT_DEATH(COpenAL::Initialise(), "\\(ms_Instance == 0\\)");
    EXPECT_DEATH(CSoundManager::Initialise(), "\\(ms_Instance == 0\\)");
    COpenAL::Shutdown();
    COpenAL::Shutdown();
    CSoundManager::Shutdown();
    CSoundManager::Shutdown();
    // The pattern fixes the header and the position of the assertion inside it, so moving
    // GetInstance in either header means changing the pattern here.
    EXPECT_DEATH(COpenAL::GetInstance(), "\\(ms_Instance != 0\\), function GetInstance, file .*Sound/COpenAL\\.h, line 101");
    EXPECT_DEATH(CSoundManager::GetInstance(), "\\(ms_Instance != 0\\), function GetInstance, file .*Sound/CSoundManager\\.h, line 125");
}

} // namespace
