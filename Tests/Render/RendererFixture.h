#ifndef FLITWING_TESTS_RENDER_RENDERERFIXTURE_H
#define FLITWING_TESTS_RENDER_RENDERERFIXTURE_H

#include <gtest/gtest.h>

#include <array>

#include "GLContext.h"
#include "GLRecorder.h"
#include "Render/COpenGLES.h"

// A renderer made and initialised on a fresh headless GL ES 1.1 context; GL
// calls are recorded from the end of Init on.
class RendererFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_GL(m_context);
        renderer::COpenGL::Initialise();
        Gl().Init();
        glrecorder::Start();
    }

    void TearDown() override
    {
        glrecorder::Stop();
        renderer::COpenGL::Shutdown();
    }

    static renderer::COpenGL& Gl() { return *renderer::COpenGL::GetInstance(); }

    static std::array<float, 16> Matrix(GLenum which)
    {
        std::array<float, 16> m{};
        glGetFloatv(which, m.data());
        return m;
    }

    // Column-major product m * (x, y, z, 1).
    static std::array<float, 4> Transform(const std::array<float, 16>& m, float x, float y, float z)
    {
        std::array<float, 4> out{};
        for (int row = 0; row < 4; ++row)
            out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
        return out;
    }

    // Where GL puts the object-space point in window coordinates, from the
    // current matrices and viewport.
    static std::array<float, 2> WindowPosition(float x, float y, float z)
    {
        const std::array<float, 4> eye = Transform(Matrix(GL_MODELVIEW_MATRIX), x, y, z);
        const std::array<float, 16> p = Matrix(GL_PROJECTION_MATRIX);
        std::array<float, 4> clip{};
        for (int row = 0; row < 4; ++row)
            clip[row] = p[row] * eye[0] + p[4 + row] * eye[1] + p[8 + row] * eye[2] + p[12 + row] * eye[3];
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        const float ndcX = clip[0] / clip[3];
        const float ndcY = clip[1] / clip[3];
        return {viewport[0] + (ndcX + 1.0f) * 0.5f * viewport[2], viewport[1] + (ndcY + 1.0f) * 0.5f * viewport[3]};
    }

    testsupport::GLContext m_context;
};

#endif
