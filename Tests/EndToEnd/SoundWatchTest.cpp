#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>
#include <vector>

#include "iPhoneBoot/CSoundWatch.h"
#include "Sound/COpenAL.h"
#include "Sound/CSoundManager.h"

namespace
{
    // The pool on OpenAL Soft's null driver, with one short buffer that is
    // not in the sound registry (so the watch names it by its buffer).
    class SoundWatchTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            snd::COpenAL::Initialise();
            if (snd::COpenAL::GetInstance()->Init() != 0)
                GTEST_SKIP() << "no OpenAL device";
            snd::CSoundManager::Initialise();
            // One second of mono sound, so it is still playing at the second poll.
            std::vector<short> samples(22050, 1000);
            alGenBuffers(1, &m_buffer);
            alBufferData(m_buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * 2), 22050);
            m_source = snd::CSoundManager::GetInstance()->GetFreeSoundSource();
            ASSERT_NE(m_source, -1);
            alSourcei(static_cast<ALuint>(m_source), AL_BUFFER, static_cast<ALint>(m_buffer));
        }

        // Also runs when SetUp skipped or failed, hence the checks for a missing pool, source or
        // buffer. OpenAL refuses to delete a buffer that a source still holds, so the pool goes
        // first.
        void TearDown() override
        {
            if (snd::CSoundManager::GetInstance() != nullptr && m_source != -1)
                alSourceStop(static_cast<ALuint>(m_source));
            snd::CSoundManager::Shutdown();
            if (m_buffer != 0)
                alDeleteBuffers(1, &m_buffer);
            snd::COpenAL::Shutdown();
        }

        void Play() { alSourcePlay(static_cast<ALuint>(m_source)); }

        std::string Name() const { return "buffer " + std::to_string(m_buffer); }

        ALuint m_buffer = 0;
        int m_source = -1;
        CSoundWatch m_watch;
    };
}

TEST_F(SoundWatchTest, ASoundIsReportedOnceWhenItStartsAndAgainWhenRestarted)
{
    EXPECT_TRUE(m_watch.TakeStarted().empty());

    Play();
    EXPECT_EQ(m_watch.TakeStarted(), std::vector<std::string>{Name()});
    EXPECT_TRUE(m_watch.TakeStarted().empty()) << "still the same sound";

    alSourceStop(static_cast<ALuint>(m_source));
    EXPECT_TRUE(m_watch.TakeStarted().empty()) << "a stop starts nothing";
    Play();
    EXPECT_EQ(m_watch.TakeStarted(), std::vector<std::string>{Name()});
}

// Between two looks a sound may end and be played again on the same source;
// every play takes its source from the pool, and that hand-out tells the
// restart. OpenAL may read a sound that is just ending as playing from offset
// 0: without a hand-out that is the same sound, not a new one.
TEST_F(SoundWatchTest, ARestartIsAHandOutNotAnOffsetThatFell)
{
    Play();
    alSourcei(static_cast<ALuint>(m_source), AL_SAMPLE_OFFSET, 11025);
    ASSERT_EQ(m_watch.TakeStarted(), std::vector<std::string>{Name()});

    alSourcei(static_cast<ALuint>(m_source), AL_SAMPLE_OFFSET, 0);
    EXPECT_TRUE(m_watch.TakeStarted().empty()) << "the offset fell, but nobody played the source again";

    alSourcei(static_cast<ALuint>(m_source), AL_SAMPLE_OFFSET, 11025);
    alSourceStop(static_cast<ALuint>(m_source));
    ASSERT_EQ(snd::CSoundManager::GetInstance()->GetFreeSoundSource(), m_source);
    Play();
    EXPECT_EQ(m_watch.TakeStarted(), std::vector<std::string>{Name()}) << "ended and played again between looks";
}
