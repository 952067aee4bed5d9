// The views, fog and the GL utility perspective on the real GL ES 1.1.
#include <cmath>
#include <vector>

#include "RendererFixture.h"
#include "Render/OpenGLES/gluPerspective.h"

using renderer::COpenGL;

namespace
{
    void DrawPoint(float x, float y, float z)
    {
        // The array can live on the stack because glDrawArrays reads client memory before it
        // returns, and the vertex array is switched off again before the pointer goes stale.
        const GLfloat vertex[3] = {x, y, z};
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vertex);
        glDrawArrays(GL_POINTS, 0, 1);
        glDisableClientState(GL_VERTEX_ARRAY);
    }

    // A counter-clockwise triangle covering the middle of a perspective view.
    void DrawTriangleAt(float z)
    {
        // The size grows with the distance: at z = -100 the corners are (-400, -400), (400, -400)
        // and (0, 400), while a 90-degree view is only 100 units high on either side of the centre
        // there. The middle pixel is therefore covered at each depth used.
        const GLfloat vertices[9] = {-4 * -z, -4 * -z, z, 4 * -z, -4 * -z, z, 0, 4 * -z, z};
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vertices);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDisableClientState(GL_VERTEX_ARRAY);
    }

    std::vector<std::uint8_t> Rgba(int r, int g, int b, int a)
    {
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                static_cast<std::uint8_t>(a)};
    }
}

TEST_F(RendererFixture, LandscapeTwoDSpaceMapsOntoThePortraitFramebuffer)
{
    Gl().m_bRotated = true;
    Gl().SetupOrthographicView(320, 480);

    // The third entry is inside the view on purpose. Stretching x to 320 and flipping y to 480
    // would also satisfy the two opposite corners, but would put (100, 50) near (67, 405) instead
    // of (50, 380).
    struct
    {
        float x, y, windowX, windowY;
    } const corners[] = {{0, 0, 0.375f, 479.625f}, {480, 320, 320.375f, -0.375f}, {100, 50, 50.375f, 379.625f}};
    for (const auto& c : corners)
    {
        const std::array<float, 2> at = WindowPosition(c.x, c.y, 0);
        EXPECT_NEAR(at[0], c.windowX, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(at[1], c.windowY, 1e-3) << c.x << "," << c.y;
    }

    // Drawn points land in the pixel that holds (y + 0.375, 480 - x - 0.375).
    struct
    {
        // For example (10, 20) goes to window (20.375, 469.625) and so fills pixel (20, 469). The
        // 0.375 shift keeps whole coordinates off the pixel edges, where rounding could choose
        // either side.
        float x, y;
        int pixelX, pixelY;
    } const points[] = {{0, 0, 0, 479}, {10, 20, 20, 469}, {479, 319, 319, 0}, {240, 160, 160, 239}};
    // Cleared with plain GL calls, since ClearScreen rebuilds the projection and would replace the
    // 2D view under test.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1, 0, 0, 1);
    for (const auto& p : points)
        DrawPoint(p.x, p.y, 0);
    for (const auto& p : points)
    {
        EXPECT_EQ(m_context.ReadPixel(p.pixelX, p.pixelY), Rgba(255, 0, 0, 255)) << p.x << "," << p.y;
        // The pixel beside each point must stay black, which shows that the point fills one column
        // only. Column 319 is the last, so there the left neighbour is read.
        const int neighbourX = p.pixelX < 319 ? p.pixelX + 1 : p.pixelX - 1;
        EXPECT_EQ(m_context.ReadPixel(neighbourX, p.pixelY), Rgba(0, 0, 0, 255)) << p.x << "," << p.y;
    }
}

TEST_F(RendererFixture, PortraitTwoDSpaceIsShiftedByThreeEighths)
{
    // Without the turn, x and y keep their axes and both gain 0.375.
    Gl().SetupOrthographicView(320, 480);
    const std::array<float, 2> at = WindowPosition(10, 20, 0);
    EXPECT_NEAR(at[0], 10.375f, 1e-3);
    EXPECT_NEAR(at[1], 20.375f, 1e-3);
}

TEST_F(RendererFixture, ClearScreenRebuildsWithTheLastNearAndFar)
{
    Gl().ClearScreen();
    const std::array<float, 16> before = Matrix(GL_PROJECTION_MATRIX);
    EXPECT_NEAR(before[10], -(10000.0f + 1.0f) / (10000.0f - 1.0f), 1e-5);
    // The new range is only stored here; the matrix must stay equal, bit for bit, until the next
    // ClearScreen.
    Gl().SetNearFarClip(75.0f, 15000.0f);
    Gl().SetupPerspectiveView(320, 480); // skipped: nothing changes yet
    EXPECT_EQ(Matrix(GL_PROJECTION_MATRIX), before);

    Gl().ClearScreen();
    const std::array<float, 16> after = Matrix(GL_PROJECTION_MATRIX);
    // With 75 and 15000 this entry is -15075 / 14925, about -1.01, and the one below about
    // -150.75, hence its wider tolerance.
    EXPECT_NEAR(after[10], -(15000.0f + 75.0f) / (15000.0f - 75.0f), 1e-5);
    EXPECT_NEAR(after[14], -2.0f * 75.0f * 15000.0f / (15000.0f - 75.0f), 1e-2);
}

TEST_F(RendererFixture, LandscapePerspectiveSpansTheLongSide)
{
    // Before the flag the start-up projection lacks the turn; the first
    // ClearScreen adds it.
    Gl().SetPerspective(75.0f, 2.0f / 3.0f, 5.0f, 9000.0f);
    Gl().m_bRotated = true;
    Gl().ClearScreen();
    const std::array<float, 16> p = Matrix(GL_PROJECTION_MATRIX);
    // Cotangent of half the 75-degree field, about 1.303.
    const float c = 1.0f / std::tan(37.5f * 3.1415927f / 180.0f);
    // Turned by -90 degrees: the landscape horizontal (eye x) runs along the
    // framebuffer's long side (clip -y) with the 75-degree field of view.
    EXPECT_NEAR(p[0], 0.0f, 1e-5);
    // Indices are column-major: p[1] is what eye x adds to clip y, p[4] what eye y adds to clip x.
    // The turn acts on eye space before the perspective scales it; in the other order p[1] would
    // be -c divided by the aspect.
    EXPECT_NEAR(p[1], -c, 1e-4);
    EXPECT_NEAR(p[4], c / (2.0f / 3.0f), 1e-4);
    EXPECT_NEAR(p[5], 0.0f, 1e-5);
}

TEST_F(RendererFixture, FogFollowsTheFlagAtEveryClear)
{
    Gl().SetPerspective(90.0f, 320.0f / 480.0f, 1.0f, 1000.0f);
    Gl().SetFogColour(0.0f, 1.0f, 0.0f, 1.0f);
    // The triangle at distance 100 lies far beyond the fog's end at 2, so none of its white
    // remains and the pixel is pure fog colour.
    Gl().SetFogNearFarClip(1.0f, 2.0f);
    Gl().DisableUnitTexture(0);

    Gl().m_bFogEnabled = true;
    Gl().ClearScreen();
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    glColor4f(1, 1, 1, 1);
    DrawTriangleAt(-100.0f);
    EXPECT_EQ(m_context.ReadPixel(160, 240), Rgba(0, 255, 0, 255));

    // Changing the flag makes no GL call; GL_FOG follows at the next ClearScreen.
    Gl().m_bFogEnabled = false;
    Gl().ClearScreen();
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    glColor4f(1, 1, 1, 1);
    DrawTriangleAt(-100.0f);
    EXPECT_EQ(m_context.ReadPixel(160, 240), Rgba(255, 255, 255, 255));
}

TEST_F(RendererFixture, ClearScreenUsesTheStoredClearColour)
{
    Gl().ClearColour(0.0f, 0.282f, 0.415f, 1.0f);
    Gl().ClearScreen();
    const std::vector<std::uint8_t> pixel = m_context.ReadPixel(10, 10);
    EXPECT_EQ(pixel[0], 0);
    // 0.282 * 255 is 71.9 and 0.415 * 255 is 105.8; the margin of 1 allows for either rounding.
    EXPECT_NEAR(pixel[1], 72, 1);
    EXPECT_NEAR(pixel[2], 106, 1);
}

TEST_F(RendererFixture, ClearScreenClearsDepthWhateverTheLastDrawLeftOn)
{
    Gl().SetPerspective(90.0f, 320.0f / 480.0f, 1.0f, 1000.0f);
    Gl().DisableUnitTexture(0);
    Gl().ClearScreen();
    glColor4f(1, 0, 0, 1);
    DrawTriangleAt(-10.0f);
    // The frame ends with depth writes off, as a see-through draw leaves it.
    Gl().DepthMode(false, GL_LESS);

    // glClear obeys the depth mask, so ClearScreen has to turn depth writes on before clearing.
    // Otherwise the red triangle's depth at 10 would survive and hide the blue one drawn at 100.
    Gl().ClearScreen();
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_TRUE(mask);
    // The renderer's own answer has to agree with the mask GL reports.
    EXPECT_TRUE(Gl().IsDepthWriteEnabled());
    glColor4f(0, 0, 1, 1);
    DrawTriangleAt(-100.0f);
    EXPECT_EQ(m_context.ReadPixel(160, 240), Rgba(0, 0, 255, 255));
}

TEST_F(RendererFixture, GluPerspectiveLeavesTheMatrixAloneWhenDegenerate)
{
    struct
    {
        float fovy, aspect, zNear, zFar;
        bool changes;
    } const cases[] = {
        {60.0f, 1.0f, 5.0f, 5.0f, false},   // no depth range
        {0.0f, 1.0f, 1.0f, 100.0f, false},  // no field of view
        {60.0f, 0.0f, 1.0f, 100.0f, false}, // no aspect
        {90.0f, 2.0f, 1.0f, 3.0f, true},
    };
    for (const auto& c : cases)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Starting from a translation rather than the identity exposes a degenerate call that
        // resets the matrix as well as one that multiplies it.
        glTranslatef(1.0f, 2.0f, 3.0f);
        const std::array<float, 16> before = Matrix(GL_PROJECTION_MATRIX);
        gluPerspective(c.fovy, c.aspect, c.zNear, c.zFar);
        const std::array<float, 16> after = Matrix(GL_PROJECTION_MATRIX);
        EXPECT_EQ(after != before, c.changes) << c.fovy << " " << c.aspect << " " << c.zNear << " " << c.zFar;
    }

    glLoadIdentity();
    gluPerspective(90.0f, 2.0f, 1.0f, 3.0f);
    const std::array<float, 16> m = Matrix(GL_PROJECTION_MATRIX);
    // Column-major: the cotangent of 45 degrees is 1, halved by the aspect for x; depth gives -(3
    // + 1) / (3 - 1) = -2 and -2 * 3 * 1 / (3 - 1) = -3.
    const std::array<float, 16> expected = {0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], expected[i], 1e-6) << i;
}

TEST_F(RendererFixture, DegeneratePerspectiveLeavesIdentityPlusTurn)
{
    Gl().m_bRotated = true;
    // Near equals far, so the perspective adds nothing and only the turn remains, sending x to -y
    // and y to x. The flag must be set first, as SetPerspective builds the matrix at once.
    Gl().SetPerspective(60.0f, 1.0f, 10.0f, 10.0f);
    const std::array<float, 16> p = Matrix(GL_PROJECTION_MATRIX);
    const std::array<float, 16> turn = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(p[i], turn[i], 1e-6) << i;
}
