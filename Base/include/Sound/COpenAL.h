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
//
// The order at exit matters to the sound code that runs after it. Once the
// context is gone, the pool's and the registry's clean-up calls
// (alSourceStop, alDeleteSources, alDeleteBuffers) have no current context:
// OpenAL ignores them, and closing the device has already released what they
// named. They do no harm then, and nothing else may rely on them.
//
// The device is OpenAL Soft's default one. Its driver list and configuration
// are read once per process, from the environment and the usual files:
//
//   ALSOFT_DRIVERS=null      a real device and mixer that output nothing;
//                            what the tests and CI run on.
//   ALSOFT_DRIVERS=wave      writes the mix to the file named by the "file"
//                            key of the [wave] section of the configuration
//                            (ALSOFT_CONF names a configuration file).
//   ALSOFT_DRIVERS=<none>    a driver list that finds no device: the game
//                            runs silent, as on a machine without sound.
//
// Everything here runs on the main thread; OpenAL mixes on a thread of its own.
//
// Errors: CheckALErrors is the frame's hook and reads nothing. Code that
// needs to know whether a call worked reads alGetError itself, right after
// the call, so one caller's error is never reported against another's.
//
// Version: SupportsALVersion reads the implementation's own string, which
// OpenAL Soft gives as "1.1 ALSOFT <release>"; only the leading "major.minor"
// counts, and a string that does not start with it supports nothing. Without
// a current context there is no string, and so no version.
//
// One object of this class exists at a time (Initialise asserts that none
// does), and every user reaches it through GetInstance, which asserts that
// one does.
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
