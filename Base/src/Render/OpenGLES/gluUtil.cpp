/*
 * Small helpers that fill or change the caller's float arrays; the view and projection code builds
 * its matrices with them.
 */
#include "Render/OpenGLES/gluUtil.h"

#include <cmath>
#include <cstring>

namespace gluUtil
{
    void gluMakeIdentityf(float m[16])
    {
        std::memset(m, 0, 16 * sizeof(float));
        m[0] = m[5] = m[10] = m[15] = 1.0f;
    }

    void normalise(float v[3])
    {
        const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        // A zero vector is left as it is, which avoids a division by zero; (3, 0, 4) has length 5
        // and becomes (0.6, 0, 0.8).
        if (length == 0.0f)
            return;
        v[0] /= length;
        v[1] /= length;
        v[2] /= length;
    }

    void cross(const float v1[3], const float v2[3], float result[3])
    {
        // Through temporaries, so result may alias an input.
        const float x = v1[1] * v2[2] - v1[2] * v2[1];
        const float y = v1[2] * v2[0] - v1[0] * v2[2];
        const float z = v1[0] * v2[1] - v1[1] * v2[0];
        result[0] = x;
        result[1] = y;
        result[2] = z;
    }
}
