#ifndef BASE_SOUND_COPENAL_H
#define BASE_SOUND_COPENAL_H

#include <AL/al.h>
#include <AL/alc.h>

#include "Core/DebugAssert.h"

namespace snd
{

// The OpenAL output device and the one context the whole program plays on.
//
// Start-up and shut-down belong to the application frame: Initialise after
// the renderer when the frame is created, Shutdown first when it is destroyed.
// Without a device the instance still exists, holding neither device nor
// context; every OpenAL call made after that simply fails, so the game runs
// silent instead of stopping.
//
// Shutdown may run any number of times: the frame is destroyed twice at exit.
class COpenAL
{
public:
    // Creates the instance and opens the device. The result of Init is not
    // looked at: a machine without sound output still runs the game.
    static void Initialise();

    // Releases the device and deletes the instance; nothing when there is none.
    static void Shutdown();

    // The instance; stops the program when there is none.
    static COpenAL* GetInstance();

    // Opens the default output device and makes a context on it current.
    // 0 on success, 1 when there is no device or no context could be made.
    int Init();

    // True when the implementation's AL_VERSION reads "major.minor" at least
    // the given one. False without a current context or for a version string
    // that does not parse.
    bool SupportsALVersion(int major, int minor) const;

    // Destroys the context and closes the device: 0 when both existed,
    // otherwise 1 (nothing to release).
    int Release();

    // Called once per frame by the application frame. Errors are read by
    // the code that makes the calls, so this has nothing to do; gives 0.
    int CheckALErrors();

    // What Init made (null when absent).
    ALCcontext* GetContext() const { return m_pContext; }
    ALCdevice* GetDevice() const { return m_pDevice; }

private:
    COpenAL();
    ~COpenAL();
    COpenAL(const COpenAL&) = delete;
    COpenAL& operator=(const COpenAL&) = delete;

    ALCcontext* m_pContext;
    ALCdevice* m_pDevice;

    static COpenAL* ms_Instance;
};

inline COpenAL* COpenAL::GetInstance()
{
    DBG_ASSERT((ms_Instance != 0));
    return ms_Instance;
}

} // namespace snd

#endif
