/*
 * Grows a sphere's radius over points and tests two spheres for overlap, touching included.
 */
#include "Collision/CSphere.h"

#include <cmath>

namespace collision
{

// The centre keeps its value.
void CSphere::Reset()
{
    fRadius = 0.0f;
}

void CSphere::SetPosition(const math::CVector3D& p)
{
    vCentre = p;
}

// Measures p from the origin, not from vCentre, so points have to be relative to the sphere's
// centre.
void CSphere::ReCalculate(const math::CVector3D& p)
{
    const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (length > fRadius)
    {
        fRadius = length;
    }
}

bool CSphere::SphereCollidesWithSphere(const CSphere& other) const
{
    const float dx = std::fabs(vCentre.x - other.vCentre.x);
    const float dy = std::fabs(vCentre.y - other.vCentre.y);
    const float dz = std::fabs(vCentre.z - other.vCentre.z);
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= fRadius + other.fRadius;
}

} // namespace collision
