#ifndef BASE_MATH_CQUATERNION_H
#define BASE_MATH_CQUATERNION_H

namespace math
{

// Held by the model classes as their (identity) rotation; no arithmetic.
class CQuaternion
{
public:
    CQuaternion() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    CQuaternion(float fx, float fy, float fz, float fw) : x(fx), y(fy), z(fz), w(fw) {}

    float x;
    float y;
    float z;
    float w;
};

} // namespace math

#endif
