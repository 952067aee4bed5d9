#ifndef FLITWING_TESTS_GLCONTEXT_H
#define FLITWING_TESTS_GLCONTEXT_H

// The suites' headless GL ES 1.1 context (the small library the gallery
// uses too) and the skip for machines that cannot make one.
#include <gtest/gtest.h>

#include "HeadlessGLContext.h"

namespace testsupport
{
    using headlessgl::GLContext;
}

// Skips the current test when no GL ES 1.1 context can be made.
#define REQUIRE_GL(ctx) \
    do { if (!(ctx).IsValid()) GTEST_SKIP() << "no OpenGL ES 1.1 context"; } while (0)

#endif
