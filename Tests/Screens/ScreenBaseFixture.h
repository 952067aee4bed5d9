/*
 * Gives screen tests a known set of globals and a way to see which sounds a screen starts. SetUp
 * copies the texture, sound and font registries aside, fills them with known values, then opens
 * the audio device, the pool and the tone buffers; TearDown releases these and copies the
 * registries back. Between the two, a test writes input with Finger, updates its screen, and
 * compares the result of Playing with Buffer. A derived fixture that overrides SetUp or TearDown
 * has to call the version here.
 */
#ifndef FLITWING_TESTS_SCREENS_SCREENBASEFIXTURE_H
#define FLITWING_TESTS_SCREENS_SCREENBASEFIXTURE_H

#include <gtest/gtest.h>

#include <AL/al.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Input/InputState.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "PlayingSources.h"
#include "Sound/COpenAL.h"
#include "Sound/CSoundManager.h"

namespace screentest
{
    // A stand-in UI atlas name: the layout code only passes it on.
    const unsigned int ATLAS = 77;
    // Fills the slots that get no real name, so a widget that takes the wrong texture slot ends up
    // with something other than ATLAS.
    const unsigned int NO_NAME = 0xFFFFFFFFu;

    // The sound pool on OpenAL Soft's null device, a short tone for each menu
    // sound in the sound registry, a stand-in UI atlas in the texture
    // registry and empty font slots; the registries are put back afterwards.
    class ScreenBaseFixture : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Saved before the first assertion can end SetUp, because TearDown writes these copies
            // back in any case.
            m_savedTextures = GameTextures::TextureList;
            m_savedSounds = GameSounds::SoundList;
            m_savedFonts = GameFonts::FontList;
            GameTextures::TextureList.assign(GameTextures::TEXTURE_COUNT, NO_NAME);
            GameTextures::TextureList[GameTextures::TEXTURE_2D_RESOURCE] = ATLAS;
            GameFonts::FontList.assign(GameFonts::FONT_COUNT, nullptr);
            GameSounds::SoundList.assign(GameSounds::SOUND_COUNT, NO_NAME);
            ClearInput();

            snd::COpenAL::Initialise();
            ASSERT_NE(nullptr, snd::COpenAL::GetInstance()->GetContext()) << "no OpenAL device";
            snd::CSoundManager::Initialise();
            // Stays false when the device check above ends SetUp, and TearDown then doesn't ask
            // for a pool that was not created.
            m_bPool = true;
            // 4410 samples at 22050 Hz last 0.2 seconds, long enough to be still playing when a
            // test looks right after an update.
            std::vector<std::int16_t> tone(4410);
            // The sign flips every 25 samples, so a period is 50 samples: a square wave of 441 Hz.
            for (std::size_t i = 0; i < tone.size(); ++i)
                tone[i] = (i / 25) % 2 ? 8000 : -8000;
            // Relies on the menu sounds being consecutive in the enum, both ends included. Sounds
            // outside this range keep NO_NAME.
            for (int id = GameSounds::SOUND_MENU_FWD; id <= GameSounds::SOUND_MENU_CLICK; ++id)
            {
                ALuint buffer = 0;
                alGenBuffers(1, &buffer);
                // The size is in bytes, two for each 16 bit sample. OpenAL copies the data, so one
                // tone serves all the buffers.
                alBufferData(buffer, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * 2), 22050);
                GameSounds::SoundList[id] = buffer;
                m_buffers.push_back(buffer);
            }
            ASSERT_EQ(AL_NO_ERROR, alGetError());
        }

        void TearDown() override
        {
            // Playback ends before the buffers it reads from are deleted.
            if (m_bPool)
                snd::CSoundManager::GetInstance()->StopAll();
            for (ALuint buffer : m_buffers)
                alDeleteBuffers(1, &buffer);
            snd::COpenAL::Shutdown();
            snd::CSoundManager::Shutdown();
            GameTextures::TextureList = m_savedTextures;
            GameSounds::SoundList = m_savedSounds;
            GameFonts::FontList = m_savedFonts;
            ClearInput();
        }

        static void ClearInput()
        {
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            // Zero would be a real position in the corner of the screen, so -1 stands for no
            // pointer.
            input::gInputState.nMouseX = -1;
            input::gInputState.nMouseY = -1;
        }

        // The first finger as the shell leaves it: position and down flag.
        static void Finger(int x, int y, bool down)
        {
            // The mouse fields and the first touch are kept in step, whichever of them a widget
            // reads. Other touch slots are left alone, so a test with a second finger sets and
            // clears that one itself.
            input::gInputState.nMouseX = x;
            input::gInputState.nMouseY = y;
            input::gInputState.bMouseButton[0] = down ? 1 : 0;
            input::gInputState.touch[0].bDown = down ? 1 : 0;
            input::gInputState.touch[0].nX = x;
            input::gInputState.touch[0].nY = y;
            input::gInputState.nTouchCount = down ? 1 : 0;
        }

        // The pool sources now playing, and the buffer each plays.
        static std::vector<std::pair<ALuint, ALint>> Playing() { return testsupport::PlayingPoolSources(); }

        // Signed to match the buffer in the pairs from Playing.
        static ALint Buffer(GameSounds::ESounds id) { return static_cast<ALint>(GameSounds::SoundList[id]); }

    private:
        std::vector<unsigned int> m_savedTextures;
        std::vector<unsigned int> m_savedSounds;
        std::vector<renderer::CFreetypeFont*> m_savedFonts;
        std::vector<ALuint> m_buffers;
        bool m_bPool = false;
    };
}

#endif
