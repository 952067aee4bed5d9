/*
 * Checks how a screen's PlaySound borrows an OpenAL source for one sound and what it leaves in the
 * screen's two handles. A successful call finds a free source, overwrites its settings, moves the
 * listener to the origin and starts playback, then puts the source handle back to -1 so that the
 * next call searches again. Results are read back through OpenAL and through Playing(), whose
 * entries pair a source with its buffer. Sources and the listener are shared between screens,
 * while the handles belong to one screen.
 */
#include <AL/al.h>

#include "ScreenBaseFixture.h"
#include "UIState/CUIStateBase.h"

namespace
{
    using screentest::ScreenBaseFixture;

    class ScreenBaseSound : public ScreenBaseFixture
    {
    };

    TEST_F(ScreenBaseSound, NewScreenBaseHasFreeHandles)
    {
        const CUIStateBase screen;
        EXPECT_EQ(screen.m_nSoundSource, -1);
        EXPECT_EQ(screen.m_nSoundBuffer, -1);
    }

    TEST_F(ScreenBaseSound, TwoSoundsInOneFrameBothPlayOnTheirOwnSources)
    {
        CUIStateBase screen;
        screen.PlaySound(GameSounds::SOUND_MENU_CLICK);
        // The handle is given up as soon as the sound has started. If it kept the source, the
        // second call would have no reason to look for another one. The buffer handle, by
        // contrast, still names the last sound.
        EXPECT_EQ(screen.m_nSoundSource, -1);
        EXPECT_EQ(screen.m_nSoundBuffer, Buffer(GameSounds::SOUND_MENU_CLICK));
        screen.PlaySound(GameSounds::SOUND_MENU_FWD);
        EXPECT_EQ(screen.m_nSoundSource, -1);

        const auto playing = Playing();
        ASSERT_EQ(playing.size(), 2u);
        // The first source is still playing when the second call searches, so it does not count as
        // free and the click is not cut off.
        EXPECT_NE(playing[0].first, playing[1].first);
        EXPECT_EQ(playing[0].second, Buffer(GameSounds::SOUND_MENU_CLICK));
        EXPECT_EQ(playing[1].second, Buffer(GameSounds::SOUND_MENU_FWD));
    }

    TEST_F(ScreenBaseSound, SoundPlaysAtTheListenerWhateverTheSourceHeldBefore)
    {
        // A source left looping far away by someone else's sound, then freed.
        const ALuint source = static_cast<ALuint>(snd::CSoundManager::GetInstance()->GetFreeSoundSource());
        // Each value set here differs from the one expected below, so a setting that PlaySound
        // failed to write would show up.
        alSourcef(source, AL_PITCH, 2.0f);
        alSourcef(source, AL_GAIN, 0.2f);
        alSource3f(source, AL_POSITION, 100.0f, 5.0f, -30.0f);
        alSourcei(source, AL_LOOPING, AL_TRUE);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alListener3f(AL_POSITION, 50.0f, 60.0f, 70.0f);

        CUIStateBase screen;
        screen.PlaySound(GameSounds::SOUND_MENU_BACK);
        const auto playing = Playing();
        ASSERT_EQ(playing.size(), 1u);
        // The source was fetched but not played, so it is still free and the search returns it
        // again. Were another one used, the reads below would look at the wrong source.
        ASSERT_EQ(playing[0].first, source);

        ALfloat value = 0.0f;
        // The start values, 1 for the position and -1 for the flag, are not among the expected
        // results, so a read that writes nothing cannot pass.
        ALfloat position[3] = {1.0f, 1.0f, 1.0f};
        ALint flag = -1;
        alGetSourcef(source, AL_PITCH, &value);
        EXPECT_FLOAT_EQ(value, 1.0f);
        alGetSourcef(source, AL_GAIN, &value);
        EXPECT_FLOAT_EQ(value, 1.0f);
        alGetSourcef(source, AL_REFERENCE_DISTANCE, &value);
        EXPECT_FLOAT_EQ(value, 0.01f);
        alGetSourcef(source, AL_MAX_DISTANCE, &value);
        EXPECT_FLOAT_EQ(value, 0.0f);
        // A zero position together with AL_SOURCE_RELATIVE puts the sound exactly at the listener,
        // wherever that is.
        alGetSourcefv(source, AL_POSITION, position);
        EXPECT_FLOAT_EQ(position[0], 0.0f);
        EXPECT_FLOAT_EQ(position[1], 0.0f);
        EXPECT_FLOAT_EQ(position[2], 0.0f);
        alGetSourcei(source, AL_LOOPING, &flag);
        EXPECT_EQ(flag, AL_FALSE);
        alGetSourcei(source, AL_SOURCE_RELATIVE, &flag);
        EXPECT_EQ(flag, AL_TRUE);
        alGetListenerfv(AL_POSITION, position);
        EXPECT_FLOAT_EQ(position[0], 0.0f);
        EXPECT_FLOAT_EQ(position[2], 0.0f);
    }

    TEST_F(ScreenBaseSound, MissingSoundSilencesThatScreenOnly)
    {
        GameSounds::SoundList[GameSounds::SOUND_MENU_SELECT] = screentest::NO_NAME;
        CUIStateBase screen;
        screen.PlaySound(GameSounds::SOUND_MENU_SELECT);
        // The source is found before the buffer turns out to be missing, and it is not given back.
        // This half-filled pair is what blocks the screen's later sounds.
        EXPECT_NE(screen.m_nSoundSource, -1);
        EXPECT_EQ(screen.m_nSoundBuffer, -1);
        EXPECT_TRUE(Playing().empty());

        // The found source stays in the handle: this screen stays silent,
        // though the listener is still moved to the origin.
        alListener3f(AL_POSITION, 5.0f, 5.0f, 5.0f);
        screen.PlaySound(GameSounds::SOUND_MENU_FWD);
        EXPECT_TRUE(Playing().empty());
        ALfloat position[3] = {1.0f, 1.0f, 1.0f};
        alGetListenerfv(AL_POSITION, position);
        EXPECT_FLOAT_EQ(position[0], 0.0f);

        // A new screen starts with both handles at -1, so the failure of the other one does not
        // reach it.
        CUIStateBase next;
        next.PlaySound(GameSounds::SOUND_MENU_FWD);
        ASSERT_EQ(Playing().size(), 1u);
        EXPECT_EQ(Playing()[0].second, Buffer(GameSounds::SOUND_MENU_FWD));
    }

    TEST_F(ScreenBaseSound, NoFreeSourceSkipsTheSound)
    {
        snd::CSoundManager* pool = snd::CSoundManager::GetInstance();
        std::vector<ALuint> busy;
        // Each source has to be playing before the next search, or the same one would be returned
        // again and the loop would not end. Looping keeps it from running out during the test.
        for (int source = pool->GetFreeSoundSource(); source != -1; source = pool->GetFreeSoundSource())
        {
            const ALuint name = static_cast<ALuint>(source);
            alSourcei(name, AL_BUFFER, Buffer(GameSounds::SOUND_MENU_CLICK));
            alSourcei(name, AL_LOOPING, AL_TRUE);
            alSourcePlay(name);
            busy.push_back(name);
        }
        ASSERT_FALSE(busy.empty());

        CUIStateBase screen;
        screen.PlaySound(GameSounds::SOUND_MENU_BACK);
        // With no source found the handle stays at -1, unlike after a missing sound, so this
        // screen can try again later.
        EXPECT_EQ(screen.m_nSoundSource, -1);
        for (const auto& entry : Playing())
            EXPECT_EQ(entry.second, Buffer(GameSounds::SOUND_MENU_CLICK));

        // Once a source is free again the same screen plays.
        alSourceStop(busy.front());
        // The stopped source is the only free one, so the sound must land there and its buffer
        // changes from the click to the back sound.
        screen.PlaySound(GameSounds::SOUND_MENU_BACK);
        ALint buffer = 0;
        alGetSourcei(busy.front(), AL_BUFFER, &buffer);
        EXPECT_EQ(buffer, Buffer(GameSounds::SOUND_MENU_BACK));
    }
}
