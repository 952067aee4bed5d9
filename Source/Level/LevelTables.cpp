/*
 * Holds the constant fog, sky and light settings that ILevel::SetLevelModel copies or applies when
 * a level gets its model. The row number is the location number in each table, so all three must
 * keep the same row order.
 */
#include "Level/LevelTables.h"

#include <GLES/gl.h>

namespace LevelFog
{
    // GL_EXP2 rows fade by density alone, GL_LINEAR rows by start and end alone. Row 2 at distance
    // 2500: 0.0004 * 2500 = 1, so exp(-1) leaves about 37% of the object's colour. Row 3 at 3000:
    // (5000 - 3000) / 4000 leaves half.
    const TLevelFog LevelFogData[LOCATION_COUNT] = {
        {GL_EXP2, math::CVector4D(0.6f, 0.6f, 0.5f, 1.0f), 100.0f, 9000.0f, 0.00018f},
        {GL_EXP2, math::CVector4D(0.8f, 0.8f, 0.85f, 1.0f), 100.0f, 9000.0f, 0.00015f},
        {GL_EXP2, math::CVector4D(0.9f, 0.9f, 0.95f, 1.0f), 100.0f, 9000.0f, 0.0004f},
        {GL_LINEAR, math::CVector4D(0.0f, 0.0f, 0.0f, 1.0f), 1000.0f, 5000.0f, 0.0004f},
        {GL_EXP2, math::CVector4D(0.745f, 0.471f, 0.188f, 1.0f), 100.0f, 9000.0f, 0.00015f},
    };
}

namespace LevelBackground
{
    // Each row gives the top colour first, then the bottom one.
    const TLevelBackground LevelBackgroundData[LOCATION_COUNT] = {
        {{163, 210, 255, 255}, {255, 255, 255, 255}},
        {{128, 210, 255, 255}, {170, 172, 159, 255}},
        {{74, 115, 199, 255}, {255, 255, 255, 255}},
        {{4, 3, 17, 255}, {85, 62, 70, 255}},
        {{89, 110, 113, 255}, {190, 120, 48, 255}},
    };
}

namespace LevelLight
{
    // The warm sun of the runway, city and oil rig; moonlight at the coast;
    // a dim overhead light under the islands' dusk.
    const TLevelLight LevelLightData[LOCATION_COUNT] = {
        {{-1.0f, 1.0f, -1.0f, 0.0f}, {1.0f, 0.746f, 0.66f, 1.0f}, {0.684f, 0.867f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{-1.0f, 1.0f, -1.0f, 0.0f}, {1.0f, 0.746f, 0.66f, 1.0f}, {0.684f, 0.867f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{-1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 0.746f, 0.66f, 1.0f}, {0.684f, 0.867f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{-1.0f, 1.0f, 1.0f, 0.0f}, {0.871f, 0.905f, 1.0f, 1.0f}, {0.465f, 0.48f, 0.586f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.349f, 0.431f, 0.443f, 1.0f}, {0.349f, 0.431f, 0.443f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
}
