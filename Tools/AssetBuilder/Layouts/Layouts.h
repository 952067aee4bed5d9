#ifndef TOOLS_ASSETBUILDER_LAYOUTS_LAYOUTS_H
#define TOOLS_ASSETBUILDER_LAYOUTS_LAYOUTS_H

#include <string>
#include <vector>

#include "Formats/Writers.h"
#include "World/Boxes.h"

namespace gen
{

    // The limits every written layout keeps so its items can be flown to.
    struct Flyability
    {
        static constexpr float kBound = 5500.0f;        // |x|, |z| of any item or start
        static constexpr float kCeiling = 9000.0f;      // highest item (a balloon's highest bob included)
        static constexpr float kItemClearance = 100.0f; // from an item or start to any solid box
        static constexpr float kPathClearance = 60.0f;  // along the line between consecutive rings
        static constexpr float kMinRingGap = 500.0f;
        static constexpr float kMaxRingGap = 1600.0f;
        static constexpr float kMaxTurn = 50.0f;   // degrees between consecutive rings
        static constexpr float kMaxClimb = 350.0f; // height change between consecutive rings
    };

    struct LocationInfo
    {
        std::string name; // file stem: runway, city, ...
        V3 freeStart;
        float freeHeading;
    };

    // The five locations in their fixed order, with their free-flight starts.
    const std::vector<LocationInfo>& Locations();

    // Ring courses for the three difficulties, then the balloons, then the coins.
    struct LocationLayouts
    {
        Layout rings[3];
        Layout balloons;
        Layout coins;
    };

    LocationLayouts BuildLayouts(int location, const CollisionSet& solid);

    // Problems that make a layout unflyable; empty when it is fine.
    std::vector<std::string> CheckLayout(const Layout& layout, const CollisionSet& solid);

} // namespace gen

#endif
