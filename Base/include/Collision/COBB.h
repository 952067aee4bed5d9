#ifndef BASE_COLLISION_COBB_H
#define BASE_COLLISION_COBB_H

#include "Collision/CSphere.h"
#include "Math/CVector.h"

namespace collision
{

// An oriented box: centre, three axes (used as they stand, never
// normalised) and the half extent along each.
class COBB
{
public:
    COBB() { Reset(); }

    // Centre and axes (0, 0, 0), half extents (1, 1, 1).
    void Reset();
    math::CVector3D ClosestPointTo(const math::CVector3D& p) const;
    // Touching counts: true when the nearest point is at most the radius away.
    bool OBBCollidesWithSphere(const CSphere& s) const;

    math::CVector3D vCentre;
    math::CVector3D vAxes[3];
    math::CVector3D vHalfExtents;
};

} // namespace collision

#endif
