/*
 * Converts angles between degrees and radians and hands back sine and cosine together through two
 * pointers.
 */
#include "Math/MathFunctions.h"

#include <cmath>

namespace math
{

float DegToRad(float degrees)
{
    return (degrees / 180.0f) * PI;
}

float RadToDeg(float radians)
{
    return (radians * 180.0f) / PI;
}

void sinCos(float* sine, float* cosine, float angle)
{
    *sine = std::sin(angle);
    *cosine = std::cos(angle);
}

} // namespace math
