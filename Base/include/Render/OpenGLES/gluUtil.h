#ifndef BASE_RENDER_OPENGLES_GLUUTIL_H
#define BASE_RENDER_OPENGLES_GLUUTIL_H

// Matrix and vector helpers of the GL utility functions.
namespace gluUtil
{
    // m := the 4x4 identity (column-major).
    void gluMakeIdentityf(float m[16]);
    // v := v / |v|; a zero-length vector is left unchanged.
    void normalise(float v[3]);
    // result := v1 x v2.
    void cross(const float v1[3], const float v2[3], float result[3]);
}

#endif
