#ifndef FLITWING_TOOLS_HEADLESSGLCONTEXT_H
#define FLITWING_TOOLS_HEADLESSGLCONTEXT_H

#include <GLES/gl.h>
#include <cstdint>
#include <vector>

namespace headlessgl
{
    // A headless OpenGL ES 1.1 context (Mesa, surfaceless EGL) with a
    // pbuffer (320x480 unless asked otherwise), made current for the life of
    // the object. The tests and the gallery draw through it.
    class GLContext
    {
    public:
        GLContext(int width = 320, int height = 480);
        ~GLContext();
        GLContext(const GLContext&) = delete;
        GLContext& operator=(const GLContext&) = delete;

        bool IsValid() const { return m_bValid; }
        int Width() const { return m_nWidth; }
        int Height() const { return m_nHeight; }

        // RGBA of one framebuffer pixel, origin bottom-left.
        std::vector<std::uint8_t> ReadPixel(int x, int y) const;

    private:
        void* m_pDisplay = nullptr;
        void* m_pSurface = nullptr;
        void* m_pContext = nullptr;
        int m_nWidth;
        int m_nHeight;
        bool m_bValid = false;
    };
}

#endif
