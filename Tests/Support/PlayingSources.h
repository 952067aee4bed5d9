#ifndef TESTS_SUPPORT_PLAYINGSOURCES_H
#define TESTS_SUPPORT_PLAYINGSOURCES_H

// What the sound pool is playing right now, for suites linked with the sound
// module: each playing pool source with the buffer bound to it.
#include <AL/al.h>

#include <utility>
#include <vector>

#include "Sound/CSoundManager.h"

namespace testsupport
{
    inline std::vector<std::pair<ALuint, ALint>> PlayingPoolSources()
    {
        std::vector<std::pair<ALuint, ALint>> playing;
        const snd::CSoundManager* pool = snd::CSoundManager::GetInstance();
        for (unsigned int i = 0; i < pool->GetNumSources(); ++i)
        {
            const int source = pool->GetSource(i);
            if (source == -1)
                continue;
            ALint state = 0;
            ALint buffer = 0;
            alGetSourcei(static_cast<ALuint>(source), AL_SOURCE_STATE, &state);
            alGetSourcei(static_cast<ALuint>(source), AL_BUFFER, &buffer);
            if (state == AL_PLAYING)
                playing.emplace_back(static_cast<ALuint>(source), buffer);
        }
        return playing;
    }
}

#endif
