/*
 * Sets blue as the current GL colour and moves the current matrix into a box's own frame; both
 * changes stay in force after DrawOBB returns.
 */
#include "Render/Primitives.h"

#include <GLES/gl.h>

namespace renderer
{
    void InitialisePrimitives() {}

    void DrawSphere(float radius) {}

    void DrawAABB(const math::CVector3D& min, const math::CVector3D& max) {}

    void DrawOBB(const math::CVector3D& centre, const math::CVector3D* axes, const math::CVector3D& halfExtents)
    {
        glColor4ub(0, 0, 255, 255);
        glTranslatef(centre.x, centre.y, centre.z);
        // Column-major: each axis fills one column, so local x maps to axes[0].
        const float basis[16] = {axes[0].x, axes[0].y, axes[0].z, 0.0f, axes[1].x, axes[1].y, axes[1].z, 0.0f,
                                 axes[2].x, axes[2].y, axes[2].z, 0.0f, 0.0f,      0.0f,      0.0f,      1.0f};
        glMultMatrixf(basis);
    }
}
