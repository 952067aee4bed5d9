#ifndef BASE_LEGACY_CORDEREDMODELDRAW_H
#define BASE_LEGACY_CORDEREDMODELDRAW_H

#include <utility>
#include <vector>

#include "Math/CVector.h"

namespace mdl
{
    class CModel;

    // Draws a model that has no transform of its own (a location) in two
    // passes, each mesh tested against the view frustum when the model's
    // culling flag is set. The opaque pass takes the meshes whose file
    // settings ask for neither blending nor the alpha test, nearest first,
    // so the depth test rejects hidden fragments before they are shaded;
    // flat meshes (ground, sea and what is painted on them) come after the
    // rest, since seen from above they hide nothing standing on them. With
    // the depth test on, the order changes no pixel but where two surfaces
    // lie at the same depth. The cut-out pass takes the other meshes in file
    // order. The opaque pass flushes GL every few thousand triangles, so a
    // software rasteriser can start on the first meshes while the rest are
    // sent. The caller sets the GL state of each pass.
    class COrderedModelDraw
    {
    public:
        void DrawOpaque(CModel& model, const math::CVector3D& eye);
        void DrawCutOut(CModel& model);

    private:
        // (flat, squared distance from the eye) and mesh index, reused each frame.
        std::vector<std::pair<std::pair<bool, float>, unsigned int>> m_order;
    };
}

#endif
