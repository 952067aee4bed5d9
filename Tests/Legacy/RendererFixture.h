#ifndef TESTS_LEGACY_RENDERERFIXTURE_H
#define TESTS_LEGACY_RENDERERFIXTURE_H

#include <gtest/gtest.h>

#include "GLContext.h"
#include "Render/COpenGLES.h"

// A headless GL ES 1.1 context with the renderer singleton set up on it.
class RendererFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_GL(m_gl);
        renderer::COpenGL::Initialise();
        renderer::COpenGL::GetInstance()->Init();
    }

    void TearDown() override { renderer::COpenGL::Shutdown(); }

    testsupport::GLContext m_gl;
};

#endif
