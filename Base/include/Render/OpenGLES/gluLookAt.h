#ifndef BASE_RENDER_OPENGLES_GLULOOKAT_H
#define BASE_RENDER_OPENGLES_GLULOOKAT_H

// Multiplies a viewing transform from eye towards center onto the current
// GL matrix, with up giving the picture's vertical.
void gluLookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX, float upY,
               float upZ);

#endif
