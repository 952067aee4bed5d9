/*
 * Computes texture coordinates for a rectangle of an atlas and draws a textured, coloured quad as
 * a four-vertex triangle strip. SetAtlasQuadUV orders the corners left-bottom, right-bottom,
 * left-top, right-top, and vertices and colours used with them must follow the same order.
 */
#include "Render/Quad.h"

#include <GLES/gl.h>

#include "Render/TextureSize.h"

namespace renderer
{
    // glTexCoordPointer reads uv with stride 0, as bare float pairs.
    static_assert(sizeof(math::CVector2D) == 2 * sizeof(float), "CVector2D must be two packed floats");

    void SetAtlasQuadUV(math::CVector2D (&uv)[4], int x, int y, int w, int h, int texW, int texH)
    {
        // With x 32, w 32 and texW 128, left is 0.25 and right is 0.5.
        const float left = GetUVCoord(x, texW);
        const float right = GetUVCoord(x + w, texW);
        const float bottom = GetUVCoord(y, texH);
        const float top = GetUVCoord(y + h, texH);
        uv[0] = math::CVector2D(left, bottom);
        uv[1] = math::CVector2D(right, bottom);
        uv[2] = math::CVector2D(left, top);
        uv[3] = math::CVector2D(right, top);
    }

    void DrawTexturedQuad(const float (&vertices)[12], const math::CVector2D (&uv)[4],
                          const unsigned char (&colours)[16])
    {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vertices);
        glTexCoordPointer(2, GL_FLOAT, 0, uv);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }
}
