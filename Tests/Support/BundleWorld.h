#ifndef TESTS_SUPPORT_BUNDLEWORLD_H
#define TESTS_SUPPORT_BUNDLEWORLD_H

// The world a game suite runs in, made once per suite: a headless GL ES
// context with the renderer started, OpenAL with the sound pool when the
// suite plays sounds, and the chosen registries loaded from the built bundle.
// Only for suites linked with the game library.
#include <memory>

#include "BundleRegistries.h"
#include "GLContext.h"
#include "Render/COpenGLES.h"
#include "Sound/COpenAL.h"
#include "Sound/CSoundManager.h"

namespace testsupport
{
    class BundleWorld
    {
    public:
        enum ESound
        {
            WITHOUT_SOUND,
            WITH_SOUND
        };

        BundleWorld(unsigned int registries, ESound sound) : m_nRegistries(registries), m_eSound(sound) {}

        // Without a GL context nothing else starts (the tests then skip).
        void Start()
        {
            m_gl = std::make_unique<GLContext>();
            if (!m_gl->IsValid())
                return;
            renderer::COpenGL::Initialise();
            renderer::COpenGL::GetInstance()->Init();
            if (m_eSound == WITH_SOUND)
            {
                snd::COpenAL::Initialise();
                snd::CSoundManager::Initialise();
            }
            m_bLoaded = LoadBundleRegistries(m_nRegistries);
        }

        // The pool's sources go before the buffers they may hold, and the
        // buffers before the OpenAL context.
        void Stop()
        {
            if (m_gl && m_gl->IsValid())
            {
                if (m_eSound == WITH_SOUND)
                    snd::CSoundManager::Shutdown();
                if (m_bLoaded)
                    DeleteBundleRegistries(m_nRegistries);
                if (m_eSound == WITH_SOUND)
                    snd::COpenAL::Shutdown();
                if (renderer::COpenGL::ms_Instance != nullptr)
                    renderer::COpenGL::Shutdown();
            }
            m_bLoaded = false;
            m_gl.reset();
        }

        // Valid between Start and Stop.
        const GLContext& Gl() const { return *m_gl; }
        // The registries came from the bundle.
        bool IsLoaded() const { return m_bLoaded; }

    private:
        unsigned int m_nRegistries;
        ESound m_eSound;
        std::unique_ptr<GLContext> m_gl;
        bool m_bLoaded = false;
    };
}

#endif
