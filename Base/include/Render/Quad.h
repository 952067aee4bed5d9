#ifndef BASE_RENDER_QUAD_H
#define BASE_RENDER_QUAD_H

#include "Math/CVector.h"

namespace renderer
{
    // uv := the corners of the pixel rectangle (x, y, w, h) of a texW x texH
    // atlas in strip order: (x, y), (x + w, y), (x, y + h), (x + w, y + h).
    void SetAtlasQuadUV(math::CVector2D (&uv)[4], int x, int y, int w, int h, int texW, int texH);

    // Draws one four-corner triangle strip of xyz vertices, texture
    // coordinates and RGBA bytes with the bound texture and the current
    // matrix; the three client arrays are left off.
    void DrawTexturedQuad(const float (&vertices)[12], const math::CVector2D (&uv)[4],
                          const unsigned char (&colours)[16]);
}

#endif
