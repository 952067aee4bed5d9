#ifndef SOURCE_IPHONEBOOT_OESFRAMEBUFFER_H
#define SOURCE_IPHONEBOOT_OESFRAMEBUFFER_H

#include <GLES/gl.h>
#include <GLES/glext.h>

// The GL_OES_framebuffer_object entry points. The system's GL ES 1 library
// does not export them, so they are fetched from the context.
struct TOESFramebuffer
{
    PFNGLGENFRAMEBUFFERSOESPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSOESPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEROESPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC FramebufferTexture2D = nullptr;
    PFNGLGENRENDERBUFFERSOESPROC GenRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSOESPROC DeleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFEROESPROC BindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEOESPROC RenderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEROESPROC FramebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC CheckFramebufferStatus = nullptr;

    // With a context current; false when the extension is missing.
    bool Load();
};

#endif
