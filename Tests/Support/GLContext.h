#ifndef FLITWING_TESTS_GLCONTEXT_H
#define FLITWING_TESTS_GLCONTEXT_H

#include <GLES/gl.h>
#include <cstdint>
#include <vector>

namespace testsupport
{
    // A headless OpenGL ES 1.1 context (Mesa, surfaceless EGL) with a
    // 320x480 pbuffer, made current for the life of the object.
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

// Skips the current test when no GL ES 1.1 context can be made.
#define REQUIRE_GL(ctx) \
    do { if (!(ctx).IsValid()) GTEST_SKIP() << "no OpenGL ES 1.1 context"; } while (0)

#endif
