/*
 * Multiplies the current GL matrix by a view transform that puts the eye at the origin, looking
 * down negative z. The up vector must not be parallel to the view direction, or side becomes zero.
 */
#include "Render/OpenGLES/gluLookAt.h"

#include <GLES/gl.h>

#include "Render/OpenGLES/gluUtil.h"

void gluLookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX, float upY,
               float upZ)
{
    float forward[3] = {centerX - eyeX, centerY - eyeY, centerZ - eyeZ};
    const float up[3] = {upX, upY, upZ};
    gluUtil::normalise(forward);

    float side[3];
    gluUtil::cross(forward, up, side);
    gluUtil::normalise(side);

    float trueUp[3];
    gluUtil::cross(side, forward, trueUp);

    float m[16];
    gluUtil::gluMakeIdentityf(m);
    // GL matrices are column-major, so side fills the first row.
    m[0] = side[0];
    m[4] = side[1];
    m[8] = side[2];
    m[1] = trueUp[0];
    m[5] = trueUp[1];
    m[9] = trueUp[2];
    m[2] = -forward[0];
    m[6] = -forward[1];
    m[10] = -forward[2];
    glMultMatrixf(m);
    glTranslatef(-eyeX, -eyeY, -eyeZ);
}
