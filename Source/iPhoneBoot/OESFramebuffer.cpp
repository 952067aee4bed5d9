/*
 * Fetches the framebuffer object functions from the current GL context and reports whether the
 * whole set was found.
 */
#include "iPhoneBoot/OESFramebuffer.h"

#include <SDL.h>

#include "Render/GLExtensions.h"

namespace
{
    template <typename T>
    bool Fetch(const char* name, T* function)
    {
        *function = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
        return *function != nullptr;
    }
}

bool TOESFramebuffer::Load()
{
    // The extension is tested first because a non-null address from SDL_GL_GetProcAddress does not
    // prove that the driver supports the function.
    if (!renderer::isExtensionSupported("GL_OES_framebuffer_object"))
        return false;
    // The chain stops at the first missing function and leaves the later pointers unfetched, so
    // the table is usable only after true.
    return Fetch("glGenFramebuffersOES", &GenFramebuffers) &&
           Fetch("glDeleteFramebuffersOES", &DeleteFramebuffers) &&
           Fetch("glBindFramebufferOES", &BindFramebuffer) &&
           Fetch("glFramebufferTexture2DOES", &FramebufferTexture2D) &&
           Fetch("glGenRenderbuffersOES", &GenRenderbuffers) &&
           Fetch("glDeleteRenderbuffersOES", &DeleteRenderbuffers) &&
           Fetch("glBindRenderbufferOES", &BindRenderbuffer) &&
           Fetch("glRenderbufferStorageOES", &RenderbufferStorage) &&
           Fetch("glFramebufferRenderbufferOES", &FramebufferRenderbuffer) &&
           Fetch("glCheckFramebufferStatusOES", &CheckFramebufferStatus);
}
