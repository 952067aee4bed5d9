#ifndef BASE_MATH_CVECTOR_H
#define BASE_MATH_CVECTOR_H

namespace math
{

// The vector types are plain values: copying and destruction are the
// compiler's (trivial), so records holding them stay memcpy-safe.

// Screen positions, sizes and texture coordinates: storage only.
class CVector2D
{
public:
    CVector2D() : x(0.0f), y(0.0f) {}
    CVector2D(float fx, float fy) : x(fx), y(fy) {}

    float x;
    float y;
};

// Positions, directions, velocities and box extents (y is up).
class CVector3D
{
public:
    CVector3D() : x(0.0f), y(0.0f), z(0.0f) {}
    CVector3D(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}

    CVector3D& operator+=(const CVector3D& other);

    // 0 x, 1 y, 2 z; callers pass only those.
    float& operator[](unsigned int i);
    const float& operator[](unsigned int i) const;

    float x;
    float y;
    float z;
};

// Also an RGBA colour: x red, y green, z blue, w alpha.
class CVector4D
{
public:
    CVector4D() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    CVector4D(float fx, float fy, float fz, float fw) : x(fx), y(fy), z(fz), w(fw) {}

    CVector4D& operator+=(const CVector4D& other);

    float x;
    float y;
    float z;
    float w;
};

CVector3D operator+(const CVector3D& a, const CVector3D& b);
CVector3D operator-(const CVector3D& a, const CVector3D& b);
CVector3D operator-(const CVector3D& a);
CVector3D operator*(const CVector3D& v, float s);

CVector4D operator-(const CVector4D& a, const CVector4D& b);
CVector4D operator*(const CVector4D& v, float s);
// No test for zero: the result follows IEEE-754.
CVector4D operator/(const CVector4D& v, float s);

float DotProduct(const CVector3D& a, const CVector3D& b);
CVector3D CrossProduct(const CVector3D& a, const CVector3D& b);
float DistanceSquared(const CVector3D& a, const CVector3D& b);

} // namespace math

#endif
