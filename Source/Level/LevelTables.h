/*
 * Declares a record type and a constant table each for fog, sky and light, which level set-up
 * reads by location number after checking it against LOCATION_COUNT.
 */
#ifndef SOURCE_LEVEL_LEVELTABLES_H
#define SOURCE_LEVEL_LEVELTABLES_H

#include "GameChoices.h"
#include "Math/CVector.h"

// Fog, sky and light of the five locations, indexed by location number.
namespace LevelFog
{
    struct TLevelFog
    {
        unsigned int nFogMode;
        math::CVector4D colour;
        float fStart;
        float fEnd;
        float fDensity;
    };

    // Without extern, a const array at namespace scope would be private to each source file.
    extern const TLevelFog LevelFogData[LOCATION_COUNT];
}

namespace LevelBackground
{
    struct TLevelBackground
    {
        unsigned char top[4];
        unsigned char bottom[4];
    };

    extern const TLevelBackground LevelBackgroundData[LOCATION_COUNT];
}

namespace LevelLight
{
    struct TLevelLight
    {
        float position[4];   // w = 0: a direction
        float diffuse[4];
        float ambient[4];
        float specular[4];
    };

    extern const TLevelLight LevelLightData[LOCATION_COUNT];
}

#endif
