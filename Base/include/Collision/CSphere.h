#ifndef BASE_COLLISION_CSPHERE_H
#define BASE_COLLISION_CSPHERE_H

#include "Math/CVector.h"

namespace collision
{

// A bounding sphere: centre and radius in world units.
class CSphere
{
public:
    // The owner gives the radius before the sphere is used.
    CSphere() : vCentre(), fRadius(0.0f) {}
    CSphere(const math::CVector3D& c, float r) : vCentre(c), fRadius(r) {}

    // Radius 0; the centre stays.
    void Reset();
    void SetPosition(const math::CVector3D& p);
    // Grows the radius to cover p, given relative to the centre.
    void ReCalculate(const math::CVector3D& p);
    // Touching counts: true when the centres are at most r1 + r2 apart.
    bool SphereCollidesWithSphere(const CSphere& other) const;

    math::CVector3D vCentre;
    float fRadius;
};

} // namespace collision

#endif
