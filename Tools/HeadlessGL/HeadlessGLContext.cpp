/*
 * Brings up an EGL display, context and pbuffer in steps and stops at the first one that fails.
 * Each handle is stored as soon as it is usable, so the destructor releases just what was made.
 * The object counts as valid only once the context is current, so callers must check IsValid
 * before making GL calls.
 */
#include "HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace headlessgl
{
    namespace
    {
        EGLDisplay OpenDisplay()
        {
            // An extension entry point, so it is looked up at run time. A null pointer or a failed
            // call falls back to the default display.
            auto getPlatformDisplay =
                reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (getPlatformDisplay)
            {
                EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
                if (display != EGL_NO_DISPLAY)
                    return display;
            }
            return eglGetDisplay(EGL_DEFAULT_DISPLAY);
        }
    }

    GLContext::GLContext(int width, int height) : m_nWidth(width), m_nHeight(height)
    {
        EGLDisplay display = OpenDisplay();
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
            return;
        // Stored only after eglInitialize succeeds; until then the destructor has nothing to do.
        m_pDisplay = display;
        eglBindAPI(EGL_OPENGL_ES_API);

        // clang-format off
        const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                        EGL_DEPTH_SIZE, 24,
                                        EGL_NONE};
        // clang-format on
        EGLConfig config;
        EGLint count = 0;
        // eglChooseConfig can succeed with no match, so the count is checked as well.
        if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
            return;

        const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
        if (context == EGL_NO_CONTEXT)
            return;
        m_pContext = context;

        const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
        if (surface == EGL_NO_SURFACE)
            return;
        m_pSurface = surface;

        m_bValid = eglMakeCurrent(display, surface, surface, context) == EGL_TRUE;
        // Needs the context to be current.
        if (m_bValid)
            glViewport(0, 0, width, height);
    }

    GLContext::~GLContext()
    {
        if (!m_pDisplay)
            return;
        // Unbound first, because EGL puts off destroying a context or surface that is still
        // current.
        eglMakeCurrent(m_pDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_pSurface)
            eglDestroySurface(m_pDisplay, m_pSurface);
        if (m_pContext)
            eglDestroyContext(m_pDisplay, m_pContext);
        // The display stays initialised: EGL reference-counts nothing, and
        // later fixtures in the same process reuse it.
    }

    std::vector<std::uint8_t> GLContext::ReadPixel(int x, int y) const
    {
        // Starts as zeros, so a failed read returns 0, 0, 0, 0.
        std::vector<std::uint8_t> pixel(4, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }
}
