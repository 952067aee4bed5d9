// The look-at camera and the view-frustum tests of the renderer.
#include <GLES/gl.h>
#include <cmath>

#include "Collision/CAABB.h"
#include "Render/COpenGLES.h"
#include "Render/OpenGLES/gluLookAt.h"

namespace renderer
{
    // gluLookAt multiplies onto the current matrix, so model-view must be selected and normally
    // identity, as the view setup leaves it. The projection has to be loaded beforehand too,
    // because the planes are built from both matrices.
    void COpenGL::SetLookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ)
    {
        gluLookAt(eyeX, eyeY, eyeZ, targetX, targetY, targetZ, 0.0f, 1.0f, 0.0f);
        m_vEye = math::CVector3D(eyeX, eyeY, eyeZ);
        m_vTarget = math::CVector3D(targetX, targetY, targetZ);
        ExtractFrustum();
    }

    void COpenGL::ExtractFrustum()
    {
        // Both matrices are read back from GL, so the planes describe this moment; a later
        // projection or camera change needs another extraction.
        glGetFloatv(GL_PROJECTION_MATRIX, m_projection);
        glGetFloatv(GL_MODELVIEW_MATRIX, m_modelView);

        // clip = projection x model-view, column-major.
        for (int i = 0; i < 4; ++i)
        {
            for (int j = 0; j < 4; ++j)
            {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k)
                    sum += m_modelView[4 * i + k] * m_projection[4 * k + j];
                m_clip[4 * i + j] = sum;
            }
        }

        // Row r of clip is (M[r], M[4+r], M[8+r], M[12+r]); each plane is
        // row 3 plus or minus one of rows 0..2, in the order right, left,
        // bottom, top, far, near.
        static const int planeRow[6] = {0, 0, 1, 1, 2, 2};
        // A point is inside when -w <= x <= w, and likewise for y and z. So w - x >= 0 gives the
        // right plane and w + x >= 0 the left, with positive values inside.
        static const float planeSign[6] = {-1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f};
        for (int p = 0; p < 6; ++p)
        {
            const int r = planeRow[p];
            for (int c = 0; c < 4; ++c)
                m_frustum[p][c] = m_clip[4 * c + 3] + planeSign[p] * m_clip[4 * c + r];
            // Dividing by the normal's length turns plane results into real distances, which the
            // radius test needs: (0, 0, -2, 10) becomes (0, 0, -1, 5).
            const float length = std::sqrt(m_frustum[p][0] * m_frustum[p][0] + m_frustum[p][1] * m_frustum[p][1] +
                                           m_frustum[p][2] * m_frustum[p][2]);
            for (int c = 0; c < 4; ++c)
                m_frustum[p][c] /= length;
        }
    }

    bool COpenGL::SphereInFrustum(float x, float y, float z, float radius) const
    {
        for (int p = 0; p < 6; ++p)
        {
            const float* plane = m_frustum[p];
            // With radius 2, a centre 1.5 behind the plane is kept, while one exactly 2 behind is
            // rejected.
            if (plane[0] * x + plane[1] * y + plane[2] * z + plane[3] <= -radius)
                return false;
        }
        return true;
    }

    bool COpenGL::AABBInFrustum(const collision::CAABB& box) const
    {
        const math::CVector3D& lo = box.vBoxMin;
        const math::CVector3D& hi = box.vBoxMax;
        for (int p = 0; p < 6; ++p)
        {
            const float* plane = m_frustum[p];
            bool passed = false;
            // One corner in front of the plane is enough; the box is rejected when all eight lie
            // on or behind the same plane.
            for (int corner = 0; corner < 8 && !passed; ++corner)
            {
                // The bits of corner choose the side per axis: 5 is binary 101 and takes hi.x,
                // lo.y, hi.z.
                const float x = (corner & 1) ? hi.x : lo.x;
                const float y = (corner & 2) ? hi.y : lo.y;
                const float z = (corner & 4) ? hi.z : lo.z;
                passed = plane[0] * x + plane[1] * y + plane[2] * z + plane[3] > 0.0f;
            }
            if (!passed)
                return false;
        }
        // A box outside near a frustum edge can still get here, since no single plane excludes it.
        return true;
    }
}
