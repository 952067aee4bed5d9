// The renderer's free functions: texture sizes, atlas coordinates, extensions
// and the debug primitives.
#include <gtest/gtest.h>

#include "GLRecorder.h"
#include "RendererFixture.h"
#include "Render/COpenGLES.h"

using glrecorder::Call;

// The accepted range ends at 32768: 65536 and 1 << 30 are powers of two but must be refused, as
// must zero and negatives, including -32768, which has a single bit set in its low 16 bits.
TEST(TextureSize, IsPowerOfTwo)
{
    struct
    {
        int value;
        bool expected;
    } const cases[] = {{1, true},      {2, true},      {4, true},      {1024, true},    {32768, true},
                       {65536, false}, {131072, false}, {0, false},    {-2, false},     {3, false},
                       {100, false},   {1 << 30, false}, {-32768, false}, {32767, false}};
    for (const auto& c : cases)
        EXPECT_EQ(renderer::IsPowerOfTwo(c.value), c.expected) << c.value;
}

// The result is strictly greater than the value, so 4 gives 8, not 4, and 1024 gives 2048 even
// with max 1024. Only a value above max is cut to it: 1025 and 2000 give 1024. Zero and negatives
// give 2. For 1 << 30 the value comes back unchanged, since doubling it would overflow int.
TEST(TextureSize, GetNextPowerOfTwo)
{
    struct
    {
        int value, max, expected;
    } const cases[] = {{1, 1024, 2},        {64, 1024, 128},   {2000, 1024, 1024}, {4, 1024, 8},
                       {5, 1024, 8},        {0, 1024, 2},      {-7, 1024, 2},      {2, 1024, 4},
                       {1024, 1024, 2048},  {1025, 1024, 1024}, {1 << 30, 1 << 30, 1 << 30}};
    for (const auto& c : cases)
        EXPECT_EQ(renderer::GetNextPowerOfTwo(c.value, c.max), c.expected) << c.value << " max " << c.max;
}

// The coordinate is position / size, with 1.0 still allowed at the far edge, but a position past
// the size gives 0 instead of a value above 1: 512 in 256 is 0.0.
TEST(TextureSize, GetUVCoord)
{
    EXPECT_EQ(renderer::GetUVCoord(512, 256), 0.0f);
    EXPECT_EQ(renderer::GetUVCoord(128, 256), 0.5f);
    EXPECT_EQ(renderer::GetUVCoord(256, 256), 1.0f);
    EXPECT_EQ(renderer::GetUVCoord(0, 1024), 0.0f);
    EXPECT_FLOAT_EQ(renderer::GetUVCoord(736, 1024), 0.71875f);
}

TEST(Extensions, WholeEntriesOnly)
{
    // GL_OES_framebuffer first turns up as the start of GL_OES_framebuffer_object, so the search
    // has to go on after a partial match to find the separate third entry.
    const char* list = "GL_OES_framebuffer_object GL_EXT_texture_lod_bias GL_OES_framebuffer GL_X";
    struct
    {
        const char* list;
        const char* name;
        bool expected;
    } const cases[] = {
        {list, "GL_OES_framebuffer_object", true},
        {list, "GL_EXT_texture_lod_bias", true},
        {list, "GL_X", true},                         // last entry
        {list, "GL_OES_framebuffer", true},           // found on a later occurrence
        {"GL_OES_framebuffer_object", "GL_OES_framebuffer", false},
        {"GL_AGL_OES_x GL_OES_x_y", "GL_OES_x", false}, // inside other entries only
        {list, "texture_lod_bias", false},
        {list, "GL_EXT texture", false},              // a space
        {list, "", false},
        {list, nullptr, false},
        {nullptr, "GL_X", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderer::IsExtensionInList(c.list, c.name), c.expected) << (c.name ? c.name : "(null)");
}

TEST_F(RendererFixture, ExtensionsOfTheRealContext)
{
    EXPECT_TRUE(renderer::isExtensionSupported("GL_OES_framebuffer_object"));
    EXPECT_TRUE(renderer::bExtFrameBufferObject);
    EXPECT_FALSE(renderer::isExtensionSupported("GL_OES_framebuffer"));
    // The trailing space would match the raw extension string by plain substring search, so names
    // holding a space must be refused.
    EXPECT_FALSE(renderer::isExtensionSupported("GL_OES_framebuffer_object "));
    EXPECT_FALSE(renderer::isExtensionSupported(""));
    EXPECT_FALSE(renderer::isExtensionSupported(nullptr));
    EXPECT_FALSE(renderer::isExtensionSupported("GL_IMG_texture_compression_pvrtc"));
    EXPECT_FALSE(renderer::bExtTextureCompressionPVRtc);
    EXPECT_FALSE(renderer::bExtTextureCompression);
    EXPECT_FALSE(renderer::SupportsGLVersion(1, 1));
}

TEST_F(RendererFixture, DrawObbSetsColourAndTransformAndDrawsNothing)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const math::CVector3D axes[3] = {math::CVector3D(0, 1, 0), math::CVector3D(-1, 0, 0), math::CVector3D(0, 0, 1)};
    // Recording starts over here so that the matrix set-up above stays out of the compared list.
    // InitialisePrimitives, DrawSphere and DrawAABB add no entry to it.
    glrecorder::Start();
    renderer::InitialisePrimitives();
    renderer::DrawSphere(3.0f);
    renderer::DrawAABB(math::CVector3D(0, 0, 0), math::CVector3D(1, 1, 1));
    renderer::DrawOBB(math::CVector3D(5, 6, 7), axes, math::CVector3D(1, 2, 3));
    const std::vector<std::string> expected = {Call("glColor4ub", 0, 0, 255, 255), Call("glTranslatef", 5.0f, 6.0f, 7.0f),
                                               "glMultMatrixf()"};
    EXPECT_EQ(glrecorder::Calls(), expected);
    // The box's x axis (0, 1, 0) is the first column.
    const std::array<float, 4> p = Transform(Matrix(GL_MODELVIEW_MATRIX), 1, 0, 0);
    // The recorder lists glMultMatrixf without its values, so the matrix is checked through a
    // point: (0, 1, 0) + (5, 6, 7) = (5, 7, 7). Axes stored as rows would give y = 5.
    EXPECT_NEAR(p[0], 5, 1e-6);
    EXPECT_NEAR(p[1], 7, 1e-6);
    EXPECT_NEAR(p[2], 7, 1e-6);
}
