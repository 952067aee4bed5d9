#ifndef BASE_MATH_MATHFUNCTIONS_H
#define BASE_MATH_MATHFUNCTIONS_H

namespace math
{

// Single-precision pi, the value every angle conversion uses.
constexpr float PI = 3.14159274f;

// (degrees / 180) * pi, divided first.
float DegToRad(float degrees);
// (radians * 180) / pi, multiplied first.
float RadToDeg(float radians);
// Both at once; the angle is in radians.
void sinCos(float* sine, float* cosine, float angle);

} // namespace math

#endif
