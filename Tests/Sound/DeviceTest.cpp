/*
 * Checks the sound layer against OpenAL Soft under three set-ups: no usable driver, a limit of 20
 * sources, and a driver that writes its output to a file. Each scenario function starts the sound
 * layer, exercises it, shuts it down twice and returns an empty string, or a text saying what
 * failed. The tests at the end run a scenario in a child process with its own ALSOFT_DRIVERS and
 * expect exit code 0. Configuration files have to be written and named in the environment before
 * StartUp.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

#include "Core/Endian.h"
#include "Sound/COpenAL.h"
#include "Sound/CSound.h"
#include "Sound/CSoundManager.h"
#include "SoundFixtures.h"

// OpenAL Soft reads its driver list and configuration once per process, so
// each device set-up runs in a freshly started copy of this program.
namespace
{
using snd::COpenAL;
using snd::CSoundManager;

// Leaves the enclosing function with the failed condition as its result, so it fits only functions
// that return std::string. It stands in for the gtest macros, whose failures would be recorded in
// the child process and not in the parent.
#define CHECK(cond)                                                                  \
    do                                                                               \
    {                                                                                \
        if (!(cond))                                                                 \
        {                                                                            \
            std::ostringstream out;                                                  \
            out << __FILE__ << ":" << __LINE__ << ": " << #cond;                     \
            return out.str();                                                        \
        }                                                                            \
    } while (0)

// A square wave as a WAV file: 16-bit mono, `frames` samples.
std::string SquareWav(int rate, int frames, int amplitude)
{
    std::string samples;
    for (int i = 0; i < frames; ++i)
    {
        // The sign changes every 20 samples, a period of 40: about 551 Hz at 22050 samples a
        // second.
        soundtest::PutLE16(&samples, static_cast<std::uint16_t>((i / 20) % 2 ? amplitude : -amplitude));
    }
    return soundtest::WavBuilder().Chunk("fmt ", soundtest::FormatFields(1, 1, rate, 16))
        .Chunk("data", samples).Build();
}

// What the sound registry does with one file: decode, upload, free.
// The buffer name is -1 when either step fails.
ALuint UploadSound(const std::string& path)
{
    snd::CSound sound;
    // Stays at -1 if the file does not load; without a current context alGenBuffers leaves it
    // alone as well.
    ALuint buffer = static_cast<ALuint>(-1);
    if (sound.Load(path.c_str()) == 0)
    {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.m_nFormat, sound.m_pData, sound.m_nDataSize, sound.m_nFrequency);
        // alBufferData has made its own copy of the samples by now.
        sound.Free();
    }
    return buffer;
}

// What a one-shot user does: take a source; play only with a source and a buffer.
int PlayOneShot(ALuint buffer)
{
    const int source = CSoundManager::GetInstance()->GetFreeSoundSource();
    if (source == -1 || buffer == static_cast<ALuint>(-1))
    {
        return -1;
    }
    soundtest::PlayOnSource(static_cast<ALuint>(source), buffer, false);
    return source;
}

// The application's order: OpenAL up, then the pool; at exit OpenAL down,
// then the pool, and the whole shut-down a second time.
void StartUp()
{
    core::EndianCheck();
    COpenAL::Initialise();
    CSoundManager::Initialise();
}

void ShutDownTwice()
{
    // The second round finds everything closed already and must do no harm.
    for (int i = 0; i < 2; ++i)
    {
        COpenAL::Shutdown();
        CSoundManager::Shutdown();
    }
}

std::string NoDeviceScenario()
{
    soundtest::TempDir dir;
    const std::string path = dir.File("tick.wav");
    soundtest::WriteFile(path, SquareWav(22050, 2205, 8000));

    StartUp();
    COpenAL* openal = COpenAL::GetInstance();
    CHECK(openal->GetDevice() == nullptr);
    CHECK(openal->GetContext() == nullptr);
    CHECK(!openal->SupportsALVersion(1, 0));
    CHECK(openal->Release() == 1);

    CSoundManager* pool = CSoundManager::GetInstance();
    // The pool keeps its 31 entries without a device, but each one holds -1, no source.
    CHECK(pool->GetNumSources() == 31);
    for (unsigned int i = 0; i < pool->GetNumSources(); ++i)
    {
        CHECK(pool->GetSource(i) == -1);
    }
    CHECK(pool->GetFreeSoundSource() == -1);

    const ALuint buffer = UploadSound(path); // decodes; no buffer can be made
    CHECK(PlayOneShot(buffer) == -1);
    // These calls have no source to act on; the scenario wants them to return without a crash and
    // to leave no AL error behind.
    pool->SetListenerPosition(0, 0, 0);
    pool->SetListenerOrientation(0, 0, 0, 0, 1, 0);
    pool->Update(0.016f, false);
    CHECK(pool->GetNumPlaying() == 0);
    pool->Pause();
    pool->StopAll();
    pool->UnPause();
    CHECK(pool->GetState() == 0);
    CHECK(openal->CheckALErrors() == 0);
    ShutDownTwice();
    return "";
}

std::string FewerSourcesScenario()
{
    soundtest::TempDir dir;
    const std::string conf = dir.File("alsoft.conf");
    soundtest::WriteFile(conf, "[general]\nsources = 20\n");
    setenv("ALSOFT_CONF", conf.c_str(), 1);

    StartUp();
    CSoundManager* pool = CSoundManager::GetInstance();
    // Attempts refused without a name keep the pool's size; those entries hold -1.
    CHECK(pool->GetNumSources() == 31);
    for (unsigned int i = 0; i < 31; ++i)
    {
        CHECK((pool->GetSource(i) != -1) == (i < 20));
    }
    ALuint buffer = 0;
    std::int16_t silence[64] = {0};
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, silence, sizeof(silence), 22050);
    for (unsigned int i = 0; i < 20; ++i)
    {
        const ALuint name = static_cast<ALuint>(pool->GetSource(i));
        alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer));
        // 64 samples last only about 3 ms, so looping keeps the sources busy until the search for
        // a free one.
        alSourcei(name, AL_LOOPING, AL_TRUE);
        alSourcePlay(name);
    }
    // All 20 sources are playing, and the 11 empty entries do not count as free.
    CHECK(pool->GetFreeSoundSource() == -1);
    pool->StopAll();
    CHECK(pool->GetFreeSoundSource() == pool->GetSource(0));
    ShutDownTwice();
    return "";
}

// The peak of the 16-bit samples in a WAV file's "data" chunk; -1 when the
// file has none.
int PeakOfWavData(const std::string& bytes)
{
    // Skips the 12 bytes of RIFF header, to the first chunk.
    size_t pos = 12;
    while (pos + 8 <= bytes.size())
    {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + pos + 4, 4); // the test machine is little-endian
        if (bytes.compare(pos, 4, "data") == 0)
        {
            int peak = 0;
            // Stops at the end of the file if the chunk claims more bytes than there are.
            const size_t end = std::min(bytes.size(), pos + 8 + size);
            for (size_t i = pos + 8; i + 2 <= end; i += 2)
            {
                std::int16_t value;
                std::memcpy(&value, bytes.data() + i, 2);
                peak = std::max(peak, std::abs(static_cast<int>(value)));
            }
            return peak;
        }
        // Chunks begin at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return -1;
}

std::string WaveOutputScenario()
{
    soundtest::TempDir dir;
    const std::string output = dir.File("out.wav");
    const std::string conf = dir.File("alsoft.conf");
    // 16-bit output is what PeakOfWavData can read; the rate matches the tone's, so no resampling
    // comes in between.
    soundtest::WriteFile(conf, "[general]\nsample-type = int16\nchannels = stereo\nfrequency = 22050\n"
                               "[wave]\nfile = " + output + "\n");
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    const std::string path = dir.File("tone.wav");
    soundtest::WriteFile(path, SquareWav(22050, 22050 / 4, 16000));

    StartUp();
    CHECK(COpenAL::GetInstance()->GetContext() != nullptr);
    const ALuint buffer = UploadSound(path);
    CHECK(alGetError() == AL_NO_ERROR);
    const int source = PlayOneShot(buffer);
    CHECK(source != -1);
    bool stopped = false;
    // Gives the quarter-second tone up to 3 s, in steps of 10 ms, before the check below fails.
    for (int i = 0; i < 300 && !stopped; ++i)
    {
        ALint state = 0;
        alGetSourcei(static_cast<ALuint>(source), AL_SOURCE_STATE, &state);
        stopped = (state == AL_STOPPED);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    CHECK(stopped);
    ShutDownTwice(); // closing the device completes the file

    const int peak = PeakOfWavData(soundtest::ReadFile(output));
    std::ostringstream out;
    // A quarter of the tone's amplitude of 16000, which allows for a lower volume in the mix while
    // silence still fails.
    if (peak < 4000)
    {
        out << "peak of the written output " << peak << ", expected a loud square wave";
    }
    return out.str();
}

class SoundDevice : public ::testing::Test
{
protected:
    // The threadsafe style starts the program anew for each death test; the fast style only forks,
    // and the child would inherit what the parent's OpenAL has already read.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SoundDevice, WithoutADeviceEverythingRunsSilent)
{
    EXPECT_EXIT(soundtest::RunScenarioAndExit(NoDeviceScenario, {{"ALSOFT_DRIVERS", "no-such-backend"}}),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(SoundDevice, APlatformGrantingFewerSourcesLeavesEmptyEntries)
{
    // The null driver plays to nowhere, so this needs no sound hardware.
    EXPECT_EXIT(soundtest::RunScenarioAndExit(FewerSourcesScenario, {{"ALSOFT_DRIVERS", "null"}}),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(SoundDevice, APlayedSoundReachesTheOutput)
{
    EXPECT_EXIT(soundtest::RunScenarioAndExit(WaveOutputScenario, {{"ALSOFT_DRIVERS", "wave"}}),
                ::testing::ExitedWithCode(0), "");
}

} // namespace
