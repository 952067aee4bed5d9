#ifndef BASE_SOUND_CSOUNDMANAGER_H
#define BASE_SOUND_CSOUNDMANAGER_H

#include <AL/al.h>

#include <vector>

#include "Core/DebugAssert.h"
#include "Math/CVector.h"
#include "Sound/CSound.h" // what the pool's users decode their buffers with

namespace snd
{

// The pool of OpenAL sources every sound effect plays on, and the listener.
//
// The pool does not track which source is in use: a source is free whenever
// OpenAL reports it stopped or never played. A user takes a free source's
// name, sets every parameter the sound needs (pitch, gain, position,
// reference and maximum distance, looping, relativity, buffer), plays it and
// forgets the name; a looping sound keeps its name and stops the source
// itself, which makes it free again. The pool sets no source parameter.
//
// An entry whose source could not be made (no device, or a platform granting
// fewer sources) holds -1 and is never handed out.
//
// Playing a one-shot effect with the buffer the sound registry made for it
// (each user sets its own values; these are an example):
//
//     const int source = snd::CSoundManager::GetInstance()->GetFreeSoundSource();
//     if (source != -1 && buffer != -1)
//     {
//         const ALuint name = static_cast<ALuint>(source);
//         alSourcef(name, AL_PITCH, 1.0f);
//         alSourcef(name, AL_GAIN, 1.0f);
//         alSource3f(name, AL_POSITION, pos.x, pos.y, pos.z);
//         alSourcef(name, AL_REFERENCE_DISTANCE, 500.0f);
//         alSourcef(name, AL_MAX_DISTANCE, 10000.0f);
//         alSourcei(name, AL_LOOPING, AL_FALSE);
//         alSourcei(name, AL_SOURCE_RELATIVE, AL_FALSE);
//         alSourcei(name, AL_BUFFER, buffer);
//         alSourcePlay(name);
//     }
//
// Every parameter is set at every play: the source may last have played
// someone else's sound. Without a device every entry is -1 and nothing plays.
//
// Pause and UnPause are the halt of a run and the application losing focus;
// StopAll is the end of a run. Shutdown may run after OpenAL is gone (the
// application's order at exit); its OpenAL calls then do nothing.
//
// Diagnostics read the pool, unchanged, through GetNumSources and GetSource.
class CSoundManager
{
public:
    enum
    {
        MAX_SOURCES = 31
    };

    // Creates the pool. Once per run, before any sound is loaded.
    static void Initialise();

    // Stops and deletes every pool source and deletes the instance; nothing
    // when there is none.
    static void Shutdown();

    // The instance; stops the program when there is none.
    static CSoundManager* GetInstance();

    // The name (not the index) of the first pool source that is stopped or
    // never played, in pool order; -1 when every source is busy.
    int GetFreeSoundSource();

    // Pauses every playing source and marks the pool paused.
    void Pause();

    // Plays on every paused source and marks the pool running. Stopped
    // sources stay stopped.
    void UnPause();

    // Stops every source; the paused/running state is left as it is.
    void StopAll();

    // Once per frame: while running, counts the playing sources. The
    // arguments are not used.
    void Update(float dt, bool flag);

    void SetListenerPosition(float x, float y, float z);
    void SetListenerOrientation(float atX, float atY, float atZ, float upX, float upY, float upZ);

    // Read-only view of the pool, for diagnostics (which sources play).
    // Entries are in pool order; an entry that holds no source is -1.
    unsigned int GetNumSources() const { return m_nNumSources; }
    int GetSource(unsigned int index) const;
    // How often entry `index` was handed out (0 outside the pool).
    unsigned int GetHandOuts(unsigned int index) const;
    unsigned int GetNumPlaying() const { return m_nNumPlaying; }
    int GetState() const { return m_nState; }

private:
    CSoundManager();
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    unsigned int ProbeSourceCount() const;
    bool HasState(ALuint source, ALint state) const;
    void SendListener() const;

    int m_nState; // 0 running, 1 paused
    unsigned int m_nNumSources;
    unsigned int m_nNumPlaying;
    ALuint* m_pSources;
    std::vector<unsigned int> m_handOuts; // per entry, for diagnostics
    math::CVector3D m_listenerPos;
    math::CVector3D m_listenerAt;
    math::CVector3D m_listenerUp;

    static CSoundManager* ms_Instance;
};

inline CSoundManager* CSoundManager::GetInstance()
{
    DBG_ASSERT((ms_Instance != 0));
    return ms_Instance;
}

} // namespace snd

#endif
