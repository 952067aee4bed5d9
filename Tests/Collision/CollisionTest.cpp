/*
 * Checks the overlap tests, closest points, growing and resetting of spheres, axis-aligned boxes
 * and oriented boxes. Both kinds of box are built as the same cube, so one table of spheres can
 * show where their answers differ at the boundary. The other tests build their shapes step by
 * step, because several checks depend on what an earlier call left behind.
 */
#include "Collision/CAABB.h"
#include "Collision/COBB.h"
#include "Collision/CSphere.h"

#include <gtest/gtest.h>

#include "ExpectVector.h"

namespace
{

using collision::CAABB;
using collision::COBB;
using collision::CSphere;
using math::CVector3D;
using testsupport::ExpectVectorEq;

// The unit cube from (-1, -1, -1) to (1, 1, 1), as either kind of box.
CAABB UnitAABB()
{
    // A new box is inside out, with its minimum above its maximum, so the first point sets both
    // corners and the second raises only the maximum.
    CAABB box;
    box.ReCalculate(CVector3D(-1, -1, -1));
    box.ReCalculate(CVector3D(1, 1, 1));
    return box;
}

// Sets only the axes. The centre and half extents stay as constructed, and the table below holds
// only if those are the origin and (1, 1, 1).
COBB UnitOBB()
{
    COBB box;
    box.vAxes[0] = CVector3D(1, 0, 0);
    box.vAxes[1] = CVector3D(0, 1, 0);
    box.vAxes[2] = CVector3D(0, 0, 1);
    return box;
}

// The axis-aligned test is strict, the oriented one is not: touching counts
// only for the latter.
TEST(CollisionBoxes, SphereTestsAtTheirBoundaries)
{
    struct Case
    {
        CVector3D centre;
        float radius;
        bool aabb;
        bool obb;
    };
    // The strict test needs the distance to be below the radius. A centre inside the box has
    // distance 0, which is not below a radius of 0, so the point counts only for the oriented box.
    const Case cases[] = {
        {CVector3D(3, 0, 0), 2.0f, false, true},     // touches a face
        {CVector3D(2.999f, 0, 0), 2.0f, true, true}, // overlaps a little
        {CVector3D(3.001f, 0, 0), 2.0f, false, false},
        {CVector3D(0, 0, 0), 0.0f, false, true},     // a point inside
        {CVector3D(0.5f, 0.5f, 0), 0.1f, true, true},
        {CVector3D(4, 5, 1), 5.0f, false, true},     // touches the edge: 3^2 + 4^2 = 5^2
        {CVector3D(-5, 0, 0), 1.0f, false, false},
    };
    const CAABB aabb = UnitAABB();
    const COBB obb = UnitOBB();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y << " r " << c.radius);
        const CSphere s(c.centre, c.radius);
        EXPECT_EQ(c.aabb, aabb.AABBCollidesWithSphere(s));
        EXPECT_EQ(c.obb, obb.OBBCollidesWithSphere(s));
    }
}

TEST(CollisionSphere, TouchingSpheresCollide)
{
    const CSphere a(CVector3D(0, 0, 0), 1.0f);
    EXPECT_TRUE(a.SphereCollidesWithSphere(CSphere(CVector3D(3, 0, 0), 2.0f)));
    // The centres are 5 apart, since 3^2 + 4^2 = 5^2. Radii 1 + 4 just reach that, 1 + 3.99 do
    // not.
    EXPECT_TRUE(a.SphereCollidesWithSphere(CSphere(CVector3D(0, -3, 4), 4.0f)));
    EXPECT_FALSE(a.SphereCollidesWithSphere(CSphere(CVector3D(0, -3, 4), 3.99f)));
    EXPECT_TRUE(CSphere(CVector3D(-3, 0, 0), 2.0f).SphereCollidesWithSphere(a));
}

TEST(CollisionSphere, ResetAndReCalculate)
{
    CSphere s(CVector3D(1, 2, 3), 7.0f);
    s.Reset();
    EXPECT_EQ(0.0f, s.fRadius);
    ExpectVectorEq(s.vCentre, CVector3D(1, 2, 3));
    // The radius is the point's distance from the origin, not from vCentre: (3, 4, 0) gives 5
    // although the centre is (1, 2, 3). Points are thus taken relative to the sphere.
    s.ReCalculate(CVector3D(3, 4, 0));
    EXPECT_FLOAT_EQ(5.0f, s.fRadius);
    // The radius only grows; a point at distance 1 leaves it at 5.
    s.ReCalculate(CVector3D(1, 0, 0));
    EXPECT_FLOAT_EQ(5.0f, s.fRadius);
    s.SetPosition(CVector3D(9, 9, 9));
    ExpectVectorEq(s.vCentre, CVector3D(9, 9, 9));
}

TEST(CollisionAABB, ResetBoxIsEmptyAndGrowsFromFirstPoint)
{
    CAABB box;
    ExpectVectorEq(box.vBoxMin, CVector3D(1e37f, 1e37f, 1e37f));
    ExpectVectorEq(box.vBoxMax, CVector3D(-1e37f, -1e37f, -1e37f));
    // The corners of an empty box lie 1e37 out, far beyond even this radius.
    EXPECT_FALSE(box.AABBCollidesWithSphere(CSphere(CVector3D(0, 0, 0), 1e6f)));

    box.ReCalculate(CVector3D(1, 2, 3));
    ExpectVectorEq(box.vBoxMin, CVector3D(1, 2, 3));
    ExpectVectorEq(box.vBoxMax, CVector3D(1, 2, 3));
    box.ReCalculate(CVector3D(-1, 5, 0));
    ExpectVectorEq(box.vBoxMin, CVector3D(-1, 2, 0));
    ExpectVectorEq(box.vBoxMax, CVector3D(1, 5, 3));

    // Unlike the sphere's Reset, this one also moves the centre back to the origin.
    box.vCentre = CVector3D(4, 4, 4);
    box.Reset();
    ExpectVectorEq(box.vCentre, CVector3D(0, 0, 0));
}

TEST(CollisionAABB, ClosestPointClampsEachAxis)
{
    const CAABB box = UnitAABB();
    ExpectVectorEq(box.ClosestPointTo(CVector3D(7, -3, 0.5f)), CVector3D(1, -1, 0.5f));
    ExpectVectorEq(box.ClosestPointTo(CVector3D(0.25f, -0.5f, 0.75f)), CVector3D(0.25f, -0.5f, 0.75f));
}

TEST(CollisionOBB, ClosestPointAndReset)
{
    COBB box = UnitOBB();
    box.vCentre = CVector3D(10, 0, 0);
    box.vHalfExtents = CVector3D(1, 2, 3);
    // The offset from the centre is (10, 20, -20). Clamped to the half extents it becomes (1, 2,
    // -3), and adding the centre gives (11, 2, -3).
    ExpectVectorEq(box.ClosestPointTo(CVector3D(20, 20, -20)), CVector3D(11, 2, -3));
    ExpectVectorEq(box.ClosestPointTo(CVector3D(10.5f, -1, 2)), CVector3D(10.5f, -1, 2));

    // A box turned 45 degrees about y: its corner reaches out along x.
    const float h = 0.70710678f;
    box.vCentre = CVector3D(0, 0, 0);
    box.vAxes[0] = CVector3D(h, 0, -h);
    box.vAxes[2] = CVector3D(h, 0, h);
    box.vHalfExtents = CVector3D(1, 1, 1);
    // The point projects to 5h, about 3.54, on both turned axes and is clamped to 1 on each. The
    // two axes add up to 2h, about 1.414, along x and cancel along z.
    ExpectVectorEq(box.ClosestPointTo(CVector3D(5, 0, 0)), CVector3D(2 * h, 0, 0));
    EXPECT_TRUE(box.OBBCollidesWithSphere(CSphere(CVector3D(1.5f, 0, 0), 0.1f)));
    EXPECT_FALSE(UnitAABB().AABBCollidesWithSphere(CSphere(CVector3D(1.5f, 0, 0), 0.1f)));

    // Reset zeroes the axes instead of restoring unit ones, so they must be set again before the
    // box has any extent.
    box.Reset();
    ExpectVectorEq(box.vAxes[1], CVector3D(0, 0, 0));
    ExpectVectorEq(box.vHalfExtents, CVector3D(1, 1, 1));
    // Zero axes: every point's nearest point is the centre.
    ExpectVectorEq(box.ClosestPointTo(CVector3D(3, 4, 5)), CVector3D(0, 0, 0));
}

} // namespace
