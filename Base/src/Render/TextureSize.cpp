/*
 * Integer tests and conversions for texture dimensions, from power-of-two sizes to turning a pixel
 * position into a texture coordinate.
 */
#include "Render/TextureSize.h"

#include <limits>

namespace renderer
{
    bool IsPowerOfTwo(int value)
    {
        return value >= 1 && value <= 32768 && (value & (value - 1)) == 0;
    }

    int GetNextPowerOfTwo(int value, int max)
    {
        if (value > max)
            return max;
        if (value < 2)
            return 2;
        int power = 2;
        // Stops at the first power strictly above value: 5 gives 8, and 4 also gives 8.
        while (power <= value)
        {
            if (power > std::numeric_limits<int>::max() / 2)
                return max; // 2^31 does not fit an int
            power <<= 1;
        }
        return power;
    }

    float GetUVCoord(int pixel, int size)
    {
        if (pixel > size)
            return 0.0f;
        return static_cast<float>(pixel) / static_cast<float>(size);
    }
}
