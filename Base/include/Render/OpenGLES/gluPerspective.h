#ifndef BASE_RENDER_OPENGLES_GLUPERSPECTIVE_H
#define BASE_RENDER_OPENGLES_GLUPERSPECTIVE_H

// Multiplies a perspective projection onto the current GL matrix. A zero
// depth range, field of view or aspect leaves the matrix untouched.
void gluPerspective(float fovy, float aspect, float zNear, float zFar);

#endif
