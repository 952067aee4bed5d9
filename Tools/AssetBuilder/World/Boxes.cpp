/*
 * Builds up a set of axis-aligned and turned boxes and measures how far a point lies from them.
 * Clearance scans both lists in full and keeps the smallest result of the two free distance
 * functions, which treat a box as solid, so a point inside one gives 0.
 */
#include "World/Boxes.h"

#include <algorithm>
#include <cmath>

namespace gen
{

    void CollisionSet::AddTurned(V3 centre, V3 half, float headingDeg)
    {
        const Xf r = Xf::Heading(headingDeg);
        Obb b;
        b.centre = centre;
        for (int i = 0; i < 3; ++i)
            b.axis[i] = r.r[i];
        b.half = half;
        obbs.push_back(b);
    }

    void CollisionSet::AddRound(V3 base, float r, float y0, float y1)
    {
        // Half the side of a square inscribed in the circle, r times cos 45 degrees: r = 10 gives
        // about 7.07, which puts the corners on the circle.
        const float h = r * 0.70710678f;
        Add({base.x - h, y0, base.z - h}, {base.x + h, y1, base.z + h});
        AddTurned({base.x, (y0 + y1) * 0.5f, base.z}, {h, (y1 - y0) * 0.5f, h}, 45.0f);
    }

    float DistanceToAabb(const Aabb& b, V3 p)
    {
        const float dx = std::max({b.lo.x - p.x, 0.0f, p.x - b.hi.x});
        const float dy = std::max({b.lo.y - p.y, 0.0f, p.y - b.hi.y});
        const float dz = std::max({b.lo.z - p.z, 0.0f, p.z - b.hi.z});
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }

    float DistanceToObb(const Obb& b, V3 p)
    {
        const V3 d = p - b.centre;
        const float h[3] = {b.half.x, b.half.y, b.half.z};
        float sum = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            // How far p lies beyond the box along this axis; negative means within that slab and
            // adds nothing.
            const float t = std::fabs(Dot(d, b.axis[i])) - h[i];
            if (t > 0.0f)
                sum += t * t;
        }
        return std::sqrt(sum);
    }

    float CollisionSet::Clearance(V3 p) const
    {
        // An empty set returns this value, so "no boxes" reads as very far away.
        float best = 1e30f;
        for (const Aabb& b : aabbs)
            best = std::min(best, DistanceToAabb(b, p));
        for (const Obb& b : obbs)
            best = std::min(best, DistanceToObb(b, p));
        return best;
    }

} // namespace gen
