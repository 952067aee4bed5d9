#include "Sound/CSoundManager.h"

#include <algorithm>

#include "Core/NoName.h"

namespace snd
{

namespace
{
// An entry holds NO_NAME when no source could be made for it.
using core::NO_NAME;

// Generates one source into `name`, preset to NO_NAME, so it stays that
// when OpenAL makes none (no context, or no sources left). False when OpenAL
// reported an error; leaves no error pending.
bool GenerateSource(ALuint* name)
{
    *name = NO_NAME;
    alGenSources(1, name);
    return alGetError() == AL_NO_ERROR;
}

void DeleteSource(ALuint name)
{
    if (name != NO_NAME)
    {
        alDeleteSources(1, &name);
    }
}
} // namespace

CSoundManager* CSoundManager::ms_Instance = 0;

void CSoundManager::Initialise()
{
    DBG_ASSERT((ms_Instance == 0));
    ms_Instance = new CSoundManager();
}

void CSoundManager::Shutdown()
{
    if (ms_Instance == 0)
    {
        return;
    }
    delete ms_Instance;
    ms_Instance = 0;
}

CSoundManager::CSoundManager()
    : m_nState(0), m_nNumSources(MAX_SOURCES), m_nNumPlaying(0), m_pSources(nullptr),
      m_listenerPos(0.0f, 0.0f, 0.0f), m_listenerAt(0.0f, 0.0f, 0.0f), m_listenerUp(0.0f, 1.0f, 0.0f)
{
    m_nNumSources = ProbeSourceCount();

    m_pSources = new ALuint[m_nNumSources];
    m_handOuts.assign(m_nNumSources, 0u);
    for (unsigned int i = 0; i < m_nNumSources; ++i)
    {
        ALuint name = NO_NAME;
        m_pSources[i] = GenerateSource(&name) ? name : NO_NAME;
    }
    SendListener();
}

// Learns how many sources the platform grants by making up to MAX_SOURCES
// and deleting them again. An attempt that fails but still yields a name
// marks the platform's limit, and the pool keeps one fewer than were made
// before it; an attempt that fails without a name is passed over, so the
// pool keeps its full size and the entries that cannot be made hold -1.
unsigned int CSoundManager::ProbeSourceCount() const
{
    ALuint trial[MAX_SOURCES];
    std::fill(trial, trial + MAX_SOURCES, NO_NAME);
    unsigned int count = MAX_SOURCES;
    alGetError(); // an error left by earlier calls is not ours

    for (unsigned int i = 0; i < MAX_SOURCES; ++i)
    {
        if (!GenerateSource(&trial[i]) && trial[i] != NO_NAME)
        {
            count = (i > 0) ? i - 1 : 0;
            break;
        }
    }
    // Every trial source goes, not only those within the pool's size.
    for (unsigned int i = 0; i < MAX_SOURCES; ++i)
    {
        DeleteSource(trial[i]);
    }
    alGetError();
    return count;
}

CSoundManager::~CSoundManager()
{
    for (unsigned int i = 0; i < m_nNumSources; ++i)
    {
        if (m_pSources[i] != NO_NAME)
        {
            alSourceStop(m_pSources[i]);
            DeleteSource(m_pSources[i]);
        }
    }
    delete[] m_pSources;
    m_pSources = nullptr;
    m_nNumSources = 0;
}

bool CSoundManager::HasState(ALuint source, ALint state) const
{
    // Preset to no valid state: a source OpenAL cannot report on (no
    // context) is never taken for free.
    ALint current = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &current);
    return current == state;
}

int CSoundManager::GetFreeSoundSource()
{
    for (unsigned int i = 0; i < m_nNumSources; ++i)
    {
        const ALuint source = m_pSources[i];
        if (source == NO_NAME)
        {
            continue;
        }
        if (HasState(source, AL_STOPPED) || HasState(source, AL_INITIAL))
        {
            ++m_handOuts[i];
            return static_cast<int>(source);
        }
    }
    return core::NO_HANDLE;
}

void CSoundManager::Pause()
{
    for (unsigned int i = 0; i < m_nNumSources; ++i)
    {
        if (m_pSources[i] != NO_NAME && HasState(m_pSources[i], AL_PLAYING))
        {
            alSourcePause(m_pSources[i]);
        }
    }
    m_nState = 1;
}

void CSoundManager::UnPause()
{
    for (unsigned int i = 0; i < m_nNumSources; ++i)
    {
        if (m_pSources[i] != NO_NAME && HasState(m_pSources[i], AL_PAUSED))
        {
            alSourcePlay(m_pSources[i]);
        }
    }
    m_nState = 0;
}

void CSoundManager::StopAll()
{
    for (unsigned int i = 0; i < m_nNumSources; ++i)
    {
        if (m_pSources[i] != NO_NAME)
        {
            alSourceStop(m_pSources[i]);
        }
    }
}

void CSoundManager::Update(float dt, bool flag)
{
    if (m_nState != 0)
    {
        return;
    }
    unsigned int playing = 0;
    for (unsigned int i = 0; i < m_nNumSources; ++i)
    {
        if (m_pSources[i] != NO_NAME && HasState(m_pSources[i], AL_PLAYING))
        {
            ++playing;
        }
    }
    m_nNumPlaying = playing;
}

void CSoundManager::SetListenerPosition(float x, float y, float z)
{
    m_listenerPos = math::CVector3D(x, y, z);
    const ALfloat position[3] = {x, y, z};
    alListenerfv(AL_POSITION, position);
}

void CSoundManager::SetListenerOrientation(float atX, float atY, float atZ, float upX, float upY, float upZ)
{
    m_listenerAt = math::CVector3D(atX, atY, atZ);
    m_listenerUp = math::CVector3D(upX, upY, upZ);
    const ALfloat orientation[6] = {atX, atY, atZ, upX, upY, upZ};
    alListenerfv(AL_ORIENTATION, orientation);
}

void CSoundManager::SendListener() const
{
    const ALfloat position[3] = {m_listenerPos.x, m_listenerPos.y, m_listenerPos.z};
    const ALfloat orientation[6] = {m_listenerAt.x, m_listenerAt.y, m_listenerAt.z,
                                    m_listenerUp.x, m_listenerUp.y, m_listenerUp.z};
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

int CSoundManager::GetSource(unsigned int index) const
{
    if (index >= m_nNumSources)
    {
        return core::NO_HANDLE;
    }
    return static_cast<int>(m_pSources[index]);
}

unsigned int CSoundManager::GetHandOuts(unsigned int index) const
{
    return index < m_handOuts.size() ? m_handOuts[index] : 0u;
}

} // namespace snd
