#include "Legacy/COrderedModelDraw.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Legacy/CModel.h"
#include "Render/COpenGLES.h"

namespace mdl
{
    namespace
    {
        // A mesh no taller than this counts as flat.
        const float FLAT_HEIGHT = 1.0f;
        // llvmpipe rasterises nothing of a frame until it is flushed: handing
        // it the meshes drawn so far each time about this many triangles have
        // been sent lets its threads rasterise the nearer meshes while the
        // farther ones are still being set up. Fewer triangles than this a
        // hand-over costs more than it overlaps.
        const unsigned int FLUSH_TRIANGLES = 3000;

        bool IsOpaque(const CMesh& mesh)
        {
            return !mesh.m_bBlend && !mesh.m_bAlphaTest;
        }

        bool InView(const CModel& model, const CMesh& mesh)
        {
            return !(model.m_nGeneralFlags & MODEL_FLAG_CULL_MESHES) ||
                   renderer::COpenGL::GetInstance()->AABBInFrustum(mesh.m_box);
        }

        bool HasNaN(const math::CVector3D& v)
        {
            return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
        }

        // Squared distance from p to the nearest point of the box. A box
        // read as NaN sorts last instead of breaking the sort's order.
        float DistanceSquared(const collision::CAABB& box, const math::CVector3D& p)
        {
            if (HasNaN(box.vBoxMin) || HasNaN(box.vBoxMax))
                return std::numeric_limits<float>::max();
            const float dx = std::max({box.vBoxMin.x - p.x, 0.0f, p.x - box.vBoxMax.x});
            const float dy = std::max({box.vBoxMin.y - p.y, 0.0f, p.y - box.vBoxMax.y});
            const float dz = std::max({box.vBoxMin.z - p.z, 0.0f, p.z - box.vBoxMax.z});
            const float d = dx * dx + dy * dy + dz * dz;
            return std::isnan(d) ? std::numeric_limits<float>::max() : d;
        }
    }

    void COrderedModelDraw::DrawOpaque(CModel& model, const math::CVector3D& eye)
    {
        if (!model.m_bLoaded)
            return;
        m_order.clear();
        for (unsigned int i = 0; i < model.m_nNumMeshes; ++i)
        {
            const CMesh& mesh = model.m_pMeshes[i];
            if (IsOpaque(mesh) && InView(model, mesh))
            {
                const bool flat = mesh.m_box.vBoxMax.y - mesh.m_box.vBoxMin.y <= FLAT_HEIGHT;
                m_order.push_back({{flat, DistanceSquared(mesh.m_box, eye)}, i});
            }
        }
        std::sort(m_order.begin(), m_order.end());
        unsigned int unflushed = 0;
        for (const auto& entry : m_order)
        {
            CMesh& mesh = model.m_pMeshes[entry.second];
            mesh.Draw();
            unflushed += mesh.m_nTriangleCount;
            if (unflushed >= FLUSH_TRIANGLES)
            {
                glFlush();
                unflushed = 0;
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    void COrderedModelDraw::DrawCutOut(CModel& model)
    {
        if (!model.m_bLoaded)
            return;
        for (unsigned int i = 0; i < model.m_nNumMeshes; ++i)
        {
            CMesh& mesh = model.m_pMeshes[i];
            if (!IsOpaque(mesh) && InView(model, mesh))
                mesh.Draw();
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
}
