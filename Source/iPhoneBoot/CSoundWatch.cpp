#include "iPhoneBoot/CSoundWatch.h"

#include <AL/al.h>

#include "Loaders/GameSounds.h"
#include "Sound/CSoundManager.h"

namespace
{
    // "audio/collect_coin.ogg" -> "collect_coin".
    std::string SoundName(unsigned int buffer)
    {
        // The registry's list is empty until the sounds are loaded.
        for (std::size_t i = 0; i < GameSounds::SoundList.size() && i < GameSounds::SOUND_COUNT; ++i)
        {
            if (GameSounds::SoundList[i] != buffer)
                continue;
            std::string name = GameSounds::SoundFiles[i];
            const std::size_t slash = name.find_last_of('/');
            if (slash != std::string::npos)
                name.erase(0, slash + 1);
            const std::size_t dot = name.find_last_of('.');
            if (dot != std::string::npos)
                name.erase(dot);
            return name;
        }
        return "buffer " + std::to_string(buffer);
    }
}

std::vector<std::string> CSoundWatch::TakeStarted()
{
    std::vector<std::string> started;
    snd::CSoundManager* pool = snd::CSoundManager::GetInstance();
    m_seen.resize(pool->GetNumSources());
    for (unsigned int i = 0; i < m_seen.size(); ++i)
    {
        const int source = pool->GetSource(i);
        TSourceSeen now;
        if (source != -1)
        {
            ALint state = AL_INITIAL, buffer = 0;
            alGetSourcei(static_cast<ALuint>(source), AL_SOURCE_STATE, &state);
            alGetSourcei(static_cast<ALuint>(source), AL_BUFFER, &buffer);
            now.bPlaying = state == AL_PLAYING;
            now.nBuffer = static_cast<unsigned int>(buffer);
            now.nHandOuts = pool->GetHandOuts(i);
        }
        const TSourceSeen& before = m_seen[i];
        // Every play takes its source from the pool first, so a source that
        // plays on after a new hand-out was played again. Its playing offset
        // is no guide: OpenAL may report 0 for a sound that is just ending.
        const bool restarted = before.bPlaying && (now.nBuffer != before.nBuffer || now.nHandOuts != before.nHandOuts);
        if (now.bPlaying && (!before.bPlaying || restarted))
            started.push_back(SoundName(now.nBuffer));
        m_seen[i] = now;
    }
    return started;
}
