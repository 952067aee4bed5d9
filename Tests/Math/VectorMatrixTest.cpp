/*
 * Checks the vector, quaternion and matrix types and the angle helpers against values worked out
 * by hand. The matrix tests pin down one convention: vectors are rows multiplied from the left, so
 * the rows of a rotation matrix are the images of the axes and the left factor of a product acts
 * first. The tests share no state, and a change of storage order or of turning direction shows up
 * here as failing elements.
 */
#include "Math/CMatrix.h"
#include "Math/CQuaternion.h"
#include "Math/CVector.h"
#include "Math/MathFunctions.h"

#include <gtest/gtest.h>

#include "ExpectVector.h"

#include <cmath>
#include <type_traits>

namespace
{

using math::CMatrix3x3;
using math::CVector3D;
using testsupport::ExpectVectorNear;

// Compares in storage order, where element 3 * row + column belongs to that row and column; a
// reported element 5 is row 1, column 2. Taking the array by reference to nine floats makes a list
// of another length fail to compile.
void ExpectRows(const float (&rows)[9], const CMatrix3x3& m)
{
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_NEAR(rows[i], m.m[i], 1e-6f) << "element " << i;
    }
}

TEST(MathVector, DefaultsAndPlainValueType)
{
    const CVector3D v;
    EXPECT_EQ(0.0f, v.x);
    EXPECT_EQ(0.0f, v.y);
    EXPECT_EQ(0.0f, v.z);
    const math::CVector2D p;
    EXPECT_EQ(0.0f, p.x);
    EXPECT_EQ(0.0f, p.y);
    const math::CQuaternion q;
    EXPECT_EQ(0.0f, q.x);
    EXPECT_EQ(0.0f, q.y);
    EXPECT_EQ(0.0f, q.z);
    // A default quaternion is the identity rotation, so w is 1 and not 0 like the rest.
    EXPECT_EQ(1.0f, q.w);
    // Records that hold vectors are copied as raw memory.
    EXPECT_TRUE(std::is_trivially_copyable<CVector3D>::value);
    EXPECT_TRUE(std::is_trivially_copyable<math::CVector4D>::value);
    EXPECT_TRUE(std::is_trivially_copyable<CMatrix3x3>::value);
}

TEST(MathVector, Arithmetic)
{
    const CVector3D a(1.0f, 2.0f, 3.0f);
    const CVector3D b(4.0f, -5.0f, 6.0f);
    ExpectVectorNear(a + b, CVector3D(5.0f, -3.0f, 9.0f), 1e-6f);
    ExpectVectorNear(a - b, CVector3D(-3.0f, 7.0f, -3.0f), 1e-6f);
    ExpectVectorNear(-a, CVector3D(-1.0f, -2.0f, -3.0f), 1e-6f);
    ExpectVectorNear(a * 2.0f, CVector3D(2.0f, 4.0f, 6.0f), 1e-6f);
    EXPECT_FLOAT_EQ(1.0f * 4.0f - 2.0f * 5.0f + 3.0f * 6.0f, math::DotProduct(a, b));
    // The differences are -3, 7 and -3, so the squares add up to 67 with no root taken.
    EXPECT_FLOAT_EQ(9.0f + 49.0f + 9.0f, math::DistanceSquared(a, b));

    CVector3D c = a;
    c += b;
    ExpectVectorNear(c, CVector3D(5.0f, -3.0f, 9.0f), 1e-6f);
    // Writes by index must show through the named members and the reverse; c[1] keeps -3 from the
    // sum.
    c[0] = 7.0f;
    c[2] = -1.0f;
    EXPECT_EQ(7.0f, c.x);
    EXPECT_EQ(-3.0f, c[1]);
    EXPECT_EQ(-1.0f, c.z);

    ExpectVectorNear(math::CrossProduct(CVector3D(1.0f, 0.0f, 0.0f), CVector3D(0.0f, 1.0f, 0.0f)),
                     CVector3D(0.0f, 0.0f, 1.0f), 1e-6f);
    // Worked out: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    ExpectVectorNear(math::CrossProduct(CVector3D(1.0f, 2.0f, 3.0f), CVector3D(4.0f, 5.0f, 6.0f)),
                     CVector3D(-3.0f, 6.0f, -3.0f), 1e-6f);
}

TEST(MathVector, FourComponentArithmetic)
{
    const math::CVector4D a(1.0f, 2.0f, 3.0f, 4.0f);
    const math::CVector4D b(0.5f, 0.5f, 0.5f, 0.5f);
    math::CVector4D sum = a;
    sum += b;
    EXPECT_FLOAT_EQ(4.5f, sum.w);
    const math::CVector4D diff = a - b;
    EXPECT_FLOAT_EQ(0.5f, diff.x);
    EXPECT_FLOAT_EQ(3.5f, diff.w);
    EXPECT_FLOAT_EQ(6.0f, (a * 2.0f).z);
    EXPECT_FLOAT_EQ(2.0f, (a / 2.0f).w);
    EXPECT_TRUE(std::isinf((a / 0.0f).x)); // not guarded
}

TEST(MathAngles, Conversions)
{
    EXPECT_EQ(3.14159274f, math::PI);
    EXPECT_FLOAT_EQ(math::PI, math::DegToRad(180.0f));
    EXPECT_FLOAT_EQ(180.0f, math::RadToDeg(math::PI));
    EXPECT_FLOAT_EQ(math::PI / 2.0f, math::DegToRad(90.0f));
    EXPECT_FLOAT_EQ(-45.0f, math::RadToDeg(-math::PI / 4.0f));
    float s = 0.0f;
    float c = 0.0f;
    // The sine comes out through the first pointer; at 30 degrees the two results differ, so
    // swapped outputs would fail.
    math::sinCos(&s, &c, math::PI / 6.0f);
    EXPECT_NEAR(0.5f, s, 1e-6f);
    EXPECT_NEAR(0.8660254f, c, 1e-6f);
}

TEST(MathMatrix, IdentityOnConstruction)
{
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    ExpectRows(identity, CMatrix3x3());
    CMatrix3x3 m;
    // Fill the matrix with a rotation first, or Identity would have nothing to reset.
    m.SetupAxisAngle(CVector3D(1.0f, 0.0f, 0.0f), 1.0f);
    m.Identity();
    ExpectRows(identity, m);
}

// Turns by a positive angle are counter-clockwise seen from the axis tip,
// for row vectors multiplied from the left.
TEST(MathMatrix, AxisAngleRotatesRowVectors)
{
    struct Case
    {
        CVector3D axis;
        float degrees;
        float rows[9];
        CVector3D in;
        CVector3D out;
    };
    // Each row of the matrix is where one axis goes: in the first case x * m picks out row 0,
    // which is (0, 1, 0), so x turns to y. The -90 degree case is the transpose of the first.
    const Case cases[] = {
        {CVector3D(0, 0, 1), 90.0f, {0, 1, 0, -1, 0, 0, 0, 0, 1}, CVector3D(1, 0, 0), CVector3D(0, 1, 0)},
        {CVector3D(0, 1, 0), 90.0f, {0, 0, -1, 0, 1, 0, 1, 0, 0}, CVector3D(1, 0, 0), CVector3D(0, 0, -1)},
        {CVector3D(1, 0, 0), 90.0f, {1, 0, 0, 0, 0, 1, 0, -1, 0}, CVector3D(0, 1, 0), CVector3D(0, 0, 1)},
        {CVector3D(0, 0, 1), -90.0f, {0, -1, 0, 1, 0, 0, 0, 0, 1}, CVector3D(1, 0, 0), CVector3D(0, -1, 0)},
        {CVector3D(0, 1, 0), 180.0f, {-1, 0, 0, 0, 1, 0, 0, 0, -1}, CVector3D(0, 0, 1), CVector3D(0, 0, -1)},
    };
    for (const Case& c : cases)
    {
        // All cases fail on the same source lines, so the angle is added to the message to tell
        // them apart.
        SCOPED_TRACE(c.degrees);
        CMatrix3x3 m;
        m.SetupAxisAngle(c.axis, math::DegToRad(c.degrees));
        ExpectRows(c.rows, m);
        ExpectVectorNear(c.in * m, c.out, 1e-6f);
    }
}

TEST(MathMatrix, ProductAppliesLeftFactorFirst)
{
    CMatrix3x3 a; // about z: x -> y
    a.SetupAxisAngle(CVector3D(0, 0, 1), math::DegToRad(90.0f));
    CMatrix3x3 b; // about x: y -> z
    b.SetupAxisAngle(CVector3D(1, 0, 0), math::DegToRad(90.0f));

    // v (A B): A first carries x to y, then B carries y to z.
    ExpectVectorNear(CVector3D(1, 0, 0) * (a * b), CVector3D(0, 0, 1), 1e-6f);
    ExpectVectorNear(CVector3D(1, 0, 0) * (a * b), (CVector3D(1, 0, 0) * a) * b, 1e-6f);
    // The other order: B leaves x alone, then A carries it to y.
    ExpectVectorNear(CVector3D(1, 0, 0) * (b * a), CVector3D(0, 1, 0), 1e-6f);

    // Element (i, j) is the sum over k of this(i, k) * other(k, j).
    CMatrix3x3 p;
    CMatrix3x3 q;
    // p holds 1 to 9 and q holds 9 to 1. Element (0, 0) is 1*9 + 2*6 + 3*3 = 30, and element (2,
    // 1) is 7*8 + 8*5 + 9*2 = 114.
    for (int i = 0; i < 9; ++i)
    {
        p.m[i] = static_cast<float>(i + 1);
        q.m[i] = static_cast<float>(9 - i);
    }
    const float expected[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};
    ExpectRows(expected, p * q);
}

// Each EXPECT_DEATH runs its statement in a child process and matches the pattern against what
// that prints. One pattern quotes the text of the checked condition, spaces included, so rewording
// that condition breaks this test.
TEST(MathMatrixDeathTest, AxisMustBeUnitLength)
{
    CMatrix3x3 m;
    EXPECT_DEATH(m.SetupAxisAngle(CVector3D(0, 0, 2), 1.0f), "SetupAxisAngle");
    EXPECT_DEATH(m.SetupAxisAngle(CVector3D(0, 0, 2), 1.0f),
                 "std::abs\\( DotProduct\\( axis, axis \\) - 1.0f \\) < 0.01f");
    // Comparisons with NaN are false, so a NaN axis fails the "less than" condition as well.
    EXPECT_DEATH(m.SetupAxisAngle(CVector3D(NAN, 0, 0), 1.0f), "CMatrix");
    // 1.004 squared is 1.008, which is 0.008 from 1 and under the 0.01 limit.
    m.SetupAxisAngle(CVector3D(0, 0, 1.004f), 1.0f); // within the tolerance
}

} // namespace
