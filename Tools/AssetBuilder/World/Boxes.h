#ifndef TOOLS_ASSETBUILDER_WORLD_BOXES_H
#define TOOLS_ASSETBUILDER_WORLD_BOXES_H

#include <vector>

#include "Geometry/Vec.h"

namespace gen
{

    // The solid boxes of one location, in world coordinates.
    struct Aabb
    {
        V3 lo, hi;
    };

    struct Obb
    {
        V3 centre;
        V3 axis[3]; // orthonormal
        V3 half;
    };

    struct CollisionSet
    {
        std::vector<Aabb> aabbs;
        std::vector<Obb> obbs;

        void Add(V3 lo, V3 hi) { aabbs.push_back({lo, hi}); }
        // A box turned about y by `headingDeg`, its local x, y, z half extents `half`.
        void AddTurned(V3 centre, V3 half, float headingDeg);
        // A round column (radius r, y0..y1) as the union of two squares turned
        // by 45 degrees to each other, inscribed in the circle.
        void AddRound(V3 base, float r, float y0, float y1);

        // Distance from p to the nearest box (0 inside one).
        float Clearance(V3 p) const;
    };

    float DistanceToAabb(const Aabb& b, V3 p);
    float DistanceToObb(const Obb& b, V3 p);

} // namespace gen

#endif
