/*
 * Finds the point of an oriented box nearest to a given point and builds a sphere test on it that
 * counts touching as a hit.
 */
#include "Collision/COBB.h"

namespace collision
{

void COBB::Reset()
{
    vCentre = math::CVector3D(0.0f, 0.0f, 0.0f);
    // With zero axes the closest point is vCentre itself, whatever the half extents.
    for (math::CVector3D& axis : vAxes)
    {
        axis = math::CVector3D(0.0f, 0.0f, 0.0f);
    }
    vHalfExtents = math::CVector3D(1.0f, 1.0f, 1.0f);
}

// Relies on perpendicular, unit-length axes: a distance of 5 along an axis with half extent 2 is
// cut to 2.
math::CVector3D COBB::ClosestPointTo(const math::CVector3D& p) const
{
    const math::CVector3D d = p - vCentre;
    math::CVector3D q = vCentre;
    for (unsigned int i = 0; i < 3; ++i)
    {
        float t = math::DotProduct(d, vAxes[i]);
        const float e = vHalfExtents[i];
        if (t > e)
        {
            t = e;
        }
        if (t < -e)
        {
            t = -e;
        }
        q += vAxes[i] * t;
    }
    return q;
}

bool COBB::OBBCollidesWithSphere(const CSphere& s) const
{
    const math::CVector3D v = ClosestPointTo(s.vCentre) - s.vCentre;
    return math::DotProduct(v, v) <= s.fRadius * s.fRadius;
}

} // namespace collision
