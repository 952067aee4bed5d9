#ifndef BASE_RENDER_TEXTURESIZE_H
#define BASE_RENDER_TEXTURESIZE_H

namespace renderer
{
    // True for 1, 2, 4, ... 32768: the texture sides GL is given.
    bool IsPowerOfTwo(int value);
    // max when value > max; 2 when value < 2; else the smallest power of two
    // strictly greater than value.
    int GetNextPowerOfTwo(int value, int max);
    // One atlas pixel coordinate as a texture coordinate; 0 past the edge.
    float GetUVCoord(int pixel, int size);
}

#endif
