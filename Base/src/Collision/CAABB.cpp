/*
 * Grows an axis-aligned box around points and tests it against spheres. Reset has to come first:
 * it turns the box inside out, so that the first point given to ReCalculate sets both corners.
 */
#include "Collision/CAABB.h"

namespace collision
{

namespace
{

const float EMPTY_EXTENT = 1e37f;

float Clamp(float value, float low, float high)
{
    if (value < low)
    {
        return low;
    }
    if (value > high)
    {
        return high;
    }
    return value;
}

} // namespace

void CAABB::Reset()
{
    vCentre = math::CVector3D(0.0f, 0.0f, 0.0f);
    vBoxMin = math::CVector3D(EMPTY_EXTENT, EMPTY_EXTENT, EMPTY_EXTENT);
    vBoxMax = math::CVector3D(-EMPTY_EXTENT, -EMPTY_EXTENT, -EMPTY_EXTENT);
}

// Moves only the corners; vCentre keeps its value.
void CAABB::ReCalculate(const math::CVector3D& p)
{
    for (unsigned int i = 0; i < 3; ++i)
    {
        if (p[i] < vBoxMin[i])
        {
            vBoxMin[i] = p[i];
        }
        if (p[i] > vBoxMax[i])
        {
            vBoxMax[i] = p[i];
        }
    }
}

math::CVector3D CAABB::ClosestPointTo(const math::CVector3D& p) const
{
    return math::CVector3D(Clamp(p.x, vBoxMin.x, vBoxMax.x), Clamp(p.y, vBoxMin.y, vBoxMax.y), Clamp(p.z, vBoxMin.z, vBoxMax.z));
}

// The comparison is strict: a sphere of radius 1 whose centre is exactly 1 away does not collide.
bool CAABB::AABBCollidesWithSphere(const CSphere& s) const
{
    return math::DistanceSquared(s.vCentre, ClosestPointTo(s.vCentre)) < s.fRadius * s.fRadius;
}

} // namespace collision
