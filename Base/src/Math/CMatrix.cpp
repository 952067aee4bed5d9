/*
 * Builds 3x3 rotation matrices and multiplies them with each other and with row vectors. The
 * vector stands on the left, so m[0] to m[2] are the image of the x axis, m[3] to m[5] that of y
 * and m[6] to m[8] that of z. SetupAxisAngle fills the elements to suit that layout.
 */
#include "Math/CMatrix.h"

#include "Core/DebugAssert.h"
#include "Math/MathFunctions.h"

#include <cmath>

namespace math
{

void CMatrix3x3::Identity()
{
    for (int i = 0; i < 9; ++i)
    {
        m[i] = 0.0f;
    }
    m[0] = 1.0f;
    m[4] = 1.0f;
    m[8] = 1.0f;
}

// The angle is in radians and the axis must have unit length. A quarter turn about z gives m[0] =
// 0 and m[1] = 1, so (1, 0, 0) becomes (0, 1, 0).
void CMatrix3x3::SetupAxisAngle(const CVector3D& axis, float angle)
{
    // A NaN fails this comparison too, as it should.
    DBG_ASSERT(std::abs( DotProduct( axis, axis ) - 1.0f ) < 0.01f);

    float s = 0.0f;
    float c = 0.0f;
    sinCos(&s, &c, angle);
    const float t = 1.0f - c;
    const float x = axis.x;
    const float y = axis.y;
    const float z = axis.z;

    m[0] = c + x * x * t;
    m[1] = x * y * t + z * s;
    m[2] = x * z * t - y * s;

    m[3] = x * y * t - z * s;
    m[4] = c + y * y * t;
    m[5] = y * z * t + x * s;

    m[6] = x * z * t + y * s;
    m[7] = y * z * t - x * s;
    m[8] = c + z * z * t;
}

CMatrix3x3 CMatrix3x3::operator*(const CMatrix3x3& other) const
{
    CMatrix3x3 result;
    for (unsigned int i = 0; i < 3; ++i)
    {
        for (unsigned int j = 0; j < 3; ++j)
        {
            result.At(i, j) = At(i, 0) * other.At(0, j) + At(i, 1) * other.At(1, j) + At(i, 2) * other.At(2, j);
        }
    }
    return result;
}

CVector3D operator*(const CVector3D& v, const CMatrix3x3& matrix)
{
    return CVector3D(v.x * matrix.m[0] + v.y * matrix.m[3] + v.z * matrix.m[6],
                     v.x * matrix.m[1] + v.y * matrix.m[4] + v.z * matrix.m[7],
                     v.x * matrix.m[2] + v.y * matrix.m[5] + v.z * matrix.m[8]);
}

} // namespace math
