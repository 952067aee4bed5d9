#ifndef BASE_COLLISION_CAABB_H
#define BASE_COLLISION_CAABB_H

#include "Collision/CSphere.h"
#include "Math/CVector.h"

namespace collision
{

// An axis-aligned box, defined by its two corners alone (the centre field is
// only cleared by Reset).
class CAABB
{
public:
    CAABB() { Reset(); }

    // Empty: minimum (1e37, ...) and maximum (-1e37, ...), so the first
    // point given to ReCalculate becomes both corners.
    void Reset();
    // Widens the box, axis by axis, to take in p.
    void ReCalculate(const math::CVector3D& p);
    // p with each coordinate clamped to the box.
    math::CVector3D ClosestPointTo(const math::CVector3D& p) const;
    // Strict: a sphere that only touches the box does not collide.
    bool AABBCollidesWithSphere(const CSphere& s) const;

    math::CVector3D vCentre;
    math::CVector3D vBoxMin;
    math::CVector3D vBoxMax;
};

} // namespace collision

#endif
