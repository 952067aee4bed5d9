// The look-at camera and the sphere and box tests against the view frustum.
#include "Collision/CAABB.h"
#include "RendererFixture.h"

using renderer::COpenGL;

namespace
{
    collision::CAABB Box(float x0, float y0, float z0, float x1, float y1, float z1)
    {
        collision::CAABB box;
        box.ReCalculate(math::CVector3D(x0, y0, z0));
        box.ReCalculate(math::CVector3D(x1, y1, z1));
        return box;
    }

    struct TSphereCase
    {
        float x, y, z, r;
        bool inside;
    };

    struct TBoxCase
    {
        float x0, y0, z0, x1, y1, z1;
        bool inside;
    };

    void ExpectSpheres(const COpenGL& gl, const std::vector<TSphereCase>& cases)
    {
        for (const TSphereCase& c : cases)
            EXPECT_EQ(gl.SphereInFrustum(c.x, c.y, c.z, c.r), c.inside)
                << "(" << c.x << ", " << c.y << ", " << c.z << ") r " << c.r;
    }

    void ExpectBoxes(const COpenGL& gl, const std::vector<TBoxCase>& cases)
    {
        for (const TBoxCase& c : cases)
            EXPECT_EQ(gl.AABBInFrustum(Box(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1)), c.inside)
                << "(" << c.x0 << ", " << c.y0 << ", " << c.z0 << ")-(" << c.x1 << ", " << c.y1 << ", " << c.z1
                << ")";
    }
}

// An orthographic unit cube gives planes with exact coefficients, so the
// boundary cases are exact: x, y and z each from -1 to 1.
class UnitCubeFrustum : public RendererFixture
{
protected:
    void SetUp() override
    {
        RendererFixture::SetUp();
        if (IsSkipped())
            return;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Gl().ExtractFrustum();
    }
};

TEST_F(UnitCubeFrustum, PlanesInTheirOrder)
{
    const float expected[6][4] = {{-1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1},
                                  {0, -1, 0, 1}, {0, 0, 1, 1}, {0, 0, -1, 1}};
    for (int p = 0; p < 6; ++p)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Gl().GetFrustumPlane(p)[c], expected[p][c]) << "plane " << p << " value " << c;
}

TEST_F(UnitCubeFrustum, SpheresOnEachSideOfAPlane)
{
    ExpectSpheres(Gl(), {
                            {0, 0, 0, 0, true},
                            {1, 0, 0, 0, false},     // centred on the right plane, radius 0
                            {-1, 0, 0, 0, false},    // on the left plane
                            {0, 0, -1, 0, false},    // on the far plane
                            {2, 0, 0, 1, false},     // touching from outside
                            {2, 0, 0, 1.01f, true},  // reaching in
                            {-2, 0, 0, 1.01f, true},
                            {0, -2.5f, 0, 1, false}, // below
                            {0, -2.5f, 0, 2, true},
                            {0, 3, 0, 1.5f, false},  // above
                            {0, 0, 5, 3, false},     // in front of the near plane
                            {0, 0, 5, 4.5f, true},
                            {0, 0, -3, 2.5f, true},  // straddling the far plane
                            {30, 30, 30, 100, true}, // swallowing the frustum
                        });
}

TEST_F(UnitCubeFrustum, BoxesOnEachSideOfAPlane)
{
    ExpectBoxes(Gl(), {
                          {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, true},
                          {1, -0.5f, -0.5f, 1, 0.5f, 0.5f, false},   // all corners on the right plane
                          {-0.5f, 1, -0.5f, 0.5f, 1, 0.5f, false},   // all corners on the top plane
                          {0.5f, -0.5f, -0.5f, 1.5f, 0.5f, 0.5f, true}, // straddling the right plane
                          {1.5f, -0.5f, -0.5f, 2, 0.5f, 0.5f, false},
                          {-3, -0.5f, -0.5f, -2, 0.5f, 0.5f, false},
                          {-0.5f, -3, -0.5f, 0.5f, -1.5f, 0.5f, false},
                          {-0.5f, -0.5f, 2, 0.5f, 0.5f, 3, false},   // before the near plane
                          {-0.5f, -0.5f, -3, 0.5f, 0.5f, -2, false}, // beyond the far plane
                          {-0.5f, -0.5f, -3, 0.5f, 0.5f, 0, true},   // straddling the far plane
                          {-10, -10, -10, 10, 10, 10, true},         // containing the frustum
                      });
}

class LookAtFrustum : public RendererFixture
{
protected:
    void SetUp() override
    {
        RendererFixture::SetUp();
        if (IsSkipped())
            return;
        Gl().SetPerspective(90.0f, 1.0f, 1.0f, 100.0f);
    }
};

TEST_F(LookAtFrustum, IdentityViewSeesAheadNotBehind)
{
    Gl().ExtractFrustum();
    ExpectSpheres(Gl(), {{0, 0, -50, 0, true}, {0, 0, 50, 0, false}, {0, 0, -0.5f, 0, false},
                         {0, 0, -150, 0, false}});
}

TEST_F(LookAtFrustum, TranslatedEyeLookingDownMinusZ)
{
    Gl().SetLookAt(10, 20, 30, 10, 20, -70);
    EXPECT_FLOAT_EQ(Gl().GetEye().y, 20.0f);
    EXPECT_FLOAT_EQ(Gl().GetTarget().z, -70.0f);
    // Eye-relative offsets: the side planes are at 45 degrees, so a centre
    // 60 across and 50 ahead lies 7.07 outside one.
    ExpectSpheres(Gl(), {
                            {10, 20, -20, 0, true},    // ahead
                            {10, 20, 80, 0, false},    // mirrored behind the eye
                            {70, 20, -20, 7, false},   // right
                            {70, 20, -20, 7.1f, true},
                            {-50, 20, -20, 7, false},  // left
                            {-50, 20, -20, 7.1f, true},
                            {10, 80, -20, 7, false},   // top
                            {10, 80, -20, 7.1f, true},
                            {10, -40, -20, 7, false},  // bottom
                            {10, -40, -20, 7.1f, true},
                            {10, 20, -70.5f, 0.49f, false}, // beyond far (at z = -70)
                            {10, 20, -70.5f, 0.51f, true},
                            {10, 20, 29.5f, 0.49f, false},  // before near (at z = 29)
                            {10, 20, 29.5f, 0.51f, true},
                        });
    ExpectBoxes(Gl(), {
                          {5, 15, -30, 15, 25, -20, true},
                          {5, 15, 35, 15, 25, 45, false},  // behind the eye
                          {5, 15, 0, 15, 25, 40, true},    // around the eye, through the near plane
                          {200, 15, -30, 210, 25, -20, false},
                          {-1000, -1000, -1000, 1000, 1000, 1000, true},
                      });
}

TEST_F(LookAtFrustum, EyeLookingAlongPlusX)
{
    Gl().SetLookAt(0, 0, 0, 10, 0, 0);
    // Looking along +x with y up, the picture's right is +z.
    ExpectSpheres(Gl(), {
                            {50, 0, 0, 0, true},
                            {-50, 0, 0, 0, false},
                            {50, 0, 60, 7, false},
                            {50, 0, 60, 7.1f, true},
                            {50, 0, -60, 7, false},
                        });
}

TEST_F(LookAtFrustum, LookAtMultipliesOntoTheCurrentModelView)
{
    // A turn made before the look-at (the cockpit view) moves the frustum.
    glMatrixMode(GL_MODELVIEW);
    glRotatef(180.0f, 0, 1, 0);
    Gl().SetLookAt(0, 0, 0, 0, 0, -10);
    ExpectSpheres(Gl(), {{0, 0, 50, 0, true}, {0, 0, -50, 0, false}});
}
