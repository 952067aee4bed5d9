/*
 * Implements arithmetic on three- and four-component float vectors, component by component,
 * together with the dot product, cross product and squared distance. The compound additions change
 * their left operand and return it for chaining, while the free functions leave their operands
 * alone and return a new value.
 */
#include "Math/CVector.h"

namespace math
{

CVector3D& CVector3D::operator+=(const CVector3D& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}

// An index of 2 or more selects z, so no index reaches outside the vector.
float& CVector3D::operator[](unsigned int i)
{
    return i == 0 ? x : (i == 1 ? y : z);
}

const float& CVector3D::operator[](unsigned int i) const
{
    return i == 0 ? x : (i == 1 ? y : z);
}

CVector4D& CVector4D::operator+=(const CVector4D& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    w += other.w;
    return *this;
}

CVector3D operator+(const CVector3D& a, const CVector3D& b)
{
    return CVector3D(a.x + b.x, a.y + b.y, a.z + b.z);
}

CVector3D operator-(const CVector3D& a, const CVector3D& b)
{
    return CVector3D(a.x - b.x, a.y - b.y, a.z - b.z);
}

CVector3D operator-(const CVector3D& a)
{
    return CVector3D(-a.x, -a.y, -a.z);
}

CVector3D operator*(const CVector3D& v, float s)
{
    return CVector3D(v.x * s, v.y * s, v.z * s);
}

CVector4D operator-(const CVector4D& a, const CVector4D& b)
{
    return CVector4D(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
}

CVector4D operator*(const CVector4D& v, float s)
{
    return CVector4D(v.x * s, v.y * s, v.z * s, v.w * s);
}

CVector4D operator/(const CVector4D& v, float s)
{
    return CVector4D(v.x / s, v.y / s, v.z / s, v.w / s);
}

float DotProduct(const CVector3D& a, const CVector3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order of operands sets the sign: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
CVector3D CrossProduct(const CVector3D& a, const CVector3D& b)
{
    return CVector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Avoids a square root: (1, 2, 3) and (4, 6, 3) give 9 + 16 + 0 = 25, to be compared with a
// squared length.
float DistanceSquared(const CVector3D& a, const CVector3D& b)
{
    const CVector3D d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace math
