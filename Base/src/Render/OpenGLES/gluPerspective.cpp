/*
 * Multiplies the current GL matrix by a perspective projection with a vertical field of view in
 * degrees; degenerate input leaves the matrix unchanged.
 */
#include "Render/OpenGLES/gluPerspective.h"

#include <GLES/gl.h>
#include <cmath>

#include "Render/OpenGLES/gluUtil.h"

void gluPerspective(float fovy, float aspect, float zNear, float zFar)
{
    const float pi = 3.1415927f;
    const float radians = fovy / 2.0f * pi / 180.0f;
    const float deltaZ = zFar - zNear;
    const float sine = std::sin(radians);
    if (deltaZ == 0.0f || sine == 0.0f || aspect == 0.0f)
        return;
    // With fovy 90 the half angle is 45 degrees and this is about 1.
    const float cotangent = std::cos(radians) / sine;

    float m[16];
    gluUtil::gluMakeIdentityf(m);
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    m[10] = -(zFar + zNear) / deltaZ;
    m[11] = -1.0f;
    m[14] = -2.0f * zNear * zFar / deltaZ;
    m[15] = 0.0f;
    glMultMatrixf(m);
}
