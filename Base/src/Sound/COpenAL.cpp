#include "Sound/COpenAL.h"

#include <cstdio>

#include <AL/efx.h>

namespace snd
{

COpenAL* COpenAL::ms_Instance = 0;

COpenAL::COpenAL() : m_pContext(nullptr), m_pDevice(nullptr) {}

COpenAL::~COpenAL()
{
    // After Shutdown has released, this second call finds null pointers and only returns 1.
    Release();
}

void COpenAL::Initialise()
{
    DBG_ASSERT((ms_Instance == 0));
    ms_Instance = new COpenAL();
    ms_Instance->Init();
}

void COpenAL::Shutdown()
{
    if (ms_Instance == 0)
    {
        return;
    }
    ms_Instance->Release();
    delete ms_Instance;
    ms_Instance = 0;
}

int COpenAL::Init()
{
    if (m_pDevice != nullptr)
    {
        return 0; // already open
    }
    m_pDevice = alcOpenDevice(nullptr);
    if (m_pDevice == nullptr)
    {
        return 1;
    }
    // No sound goes through an effect slot, so the voices need no
    // auxiliary sends; OpenAL Soft otherwise gives each of its voices the
    // state of two, which is most of a megabyte it fills at once.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    m_pContext = alcCreateContext(m_pDevice, attributes);
    if (m_pContext == nullptr)
    {
        // A device without a context plays nothing; hold neither.
        alcCloseDevice(m_pDevice);
        m_pDevice = nullptr;
        return 1;
    }
    alcMakeContextCurrent(m_pContext);
    return 0;
}

bool COpenAL::SupportsALVersion(int major, int minor) const
{
    const ALchar* version = alGetString(AL_VERSION);
    if (version == nullptr || version[0] == '\0')
    {
        return false;
    }
    int implMajor = 0;
    int implMinor = 0;
    if (std::sscanf(version, "%d.%d", &implMajor, &implMinor) != 2)
    {
        return false;
    }
    // An implementation reporting 1.1 satisfies 1.0 and 1.1 but not 2.0.
    return implMajor > major || (implMajor == major && implMinor >= minor);
}

int COpenAL::Release()
{
    if (m_pContext == nullptr || m_pDevice == nullptr)
    {
        return 1;
    }
    // A context must not be current when it is destroyed, and the device can close only after its
    // contexts are gone.
    if (alcGetCurrentContext() == m_pContext)
    {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(m_pContext);
    alcCloseDevice(m_pDevice);
    m_pContext = nullptr;
    m_pDevice = nullptr;
    return 0;
}

int COpenAL::CheckALErrors()
{
    return 0;
}

} // namespace snd
