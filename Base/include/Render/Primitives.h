#ifndef BASE_RENDER_PRIMITIVES_H
#define BASE_RENDER_PRIMITIVES_H

#include "Math/CVector.h"

namespace renderer
{
    // Debug primitives. Only DrawOBB touches GL: it sets the colour and the
    // box's transform (unrestored) and draws nothing.
    void InitialisePrimitives();
    void DrawSphere(float radius);
    void DrawAABB(const math::CVector3D& min, const math::CVector3D& max);
    void DrawOBB(const math::CVector3D& centre, const math::CVector3D* axes, const math::CVector3D& halfExtents);
}

#endif
