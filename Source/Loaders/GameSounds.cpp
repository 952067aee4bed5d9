/*
 * Turns the sound files into OpenAL buffers and plays one-shot effects from them. LoadGameSounds
 * fills SoundList in table order, GetGameSound looks a buffer up by its enum value, and
 * StartGameSound pairs that buffer with a source from the sound manager's pool. A sound that
 * failed to load holds NO_NAME, which release and playback both skip.
 */
#include "Loaders/GameSounds.h"

#include <AL/al.h>

#include "Core/NoName.h"
#include "Loaders/RegistryList.h"
#include "Sound/CSound.h"
#include "Sound/CSoundManager.h"

namespace GameSounds
{
    // The row number is the ESounds value, so a new sound goes at the same place in both lists.
    const char* const SoundFiles[SOUND_COUNT] = {
        "audio/engine.ogg",
        "audio/crash.ogg",
        "audio/collect_ringnormal.ogg",
        "audio/collect_ringstar.ogg",
        "audio/balloonpop.ogg",
        "audio/collect_coin.ogg",
        "audio/collect_dogtag.ogg",
        "audio/321countdownTick.ogg",
        "audio/321countdownGO.ogg",
        "audio/hiscore_fail.ogg",
        "audio/hiscore_success.ogg",
        "audio/menu_fwd.ogg",
        "audio/menu_back.ogg",
        "audio/menu_select.ogg",
        "audio/menu_click.ogg",
    };

    std::vector<unsigned int> SoundList;

    namespace
    {
        // Decodes one file into a new OpenAL buffer; -1 when it cannot be
        // decoded or no buffer can be made (no audio device).
        unsigned int LoadBuffer(const char* path)
        {
            snd::CSound sound;
            if (sound.Load(path) != 0)
                return Registry::NO_NAME;
            // OpenAL keeps an error recorded until it is read; reading it here stops an older one
            // from being blamed on alGenBuffers.
            alGetError();
            ALuint buffer = 0;
            alGenBuffers(1, &buffer);
            if (alGetError() != AL_NO_ERROR)
            {
                sound.Free();
                return Registry::NO_NAME;
            }
            alBufferData(buffer, sound.m_nFormat, sound.m_pData, sound.m_nDataSize, sound.m_nFrequency);
            // alBufferData has copied the samples, so the decoded ones can go before its result is
            // checked.
            sound.Free();
            if (alGetError() != AL_NO_ERROR)
            {
                alDeleteBuffers(1, &buffer);
                return Registry::NO_NAME;
            }
            return buffer;
        }
    }

    void LoadGameSounds()
    {
        // A second load releases what the first one made instead of losing it.
        DeleteGameSounds();
        SoundList.clear();
        for (const char* path : SoundFiles)
            SoundList.push_back(LoadBuffer(path));
    }

    unsigned int GetGameSound(ESounds sound) { return Registry::Entry(SoundList, sound, Registry::NO_NAME); }

    void DeleteGameSounds()
    {
        Registry::DeleteNames(SoundList, [](ALuint buffer) { alDeleteBuffers(1, &buffer); });
    }

    void StartGameSound(ESounds sound, const TSoundPlacement& placement, int& source, int& buffer)
    {
        const int none = core::NO_HANDLE;
        source = snd::CSoundManager::GetInstance()->GetFreeSoundSource();
        // NO_NAME has all bits set and becomes -1 as an int, the form the test against none needs.
        buffer = static_cast<int>(GetGameSound(sound));
        if (source == none || buffer == none)
            return;

        // A pool source keeps the settings of its last sound, such as a loop flag or distances, so
        // they are all set afresh.
        const ALuint name = static_cast<ALuint>(source);
        alSourcef(name, AL_PITCH, 1.0f);
        alSourcef(name, AL_GAIN, 1.0f);
        alSource3f(name, AL_POSITION, placement.position.x, placement.position.y, placement.position.z);
        alSourcef(name, AL_REFERENCE_DISTANCE, placement.fReferenceDistance);
        alSourcef(name, AL_MAX_DISTANCE, placement.fMaxDistance);
        alSourcei(name, AL_LOOPING, AL_FALSE);
        alSourcei(name, AL_SOURCE_RELATIVE, placement.bRelative ? AL_TRUE : AL_FALSE);
        alSourcei(name, AL_BUFFER, buffer);
        alSourcePlay(name);
        source = none;
    }
}
