/*
 * Ages, moves and draws one particle. Update advances age, position and colour and reports whether
 * the particle still lives; Draw picks a shape and passes its vertices to GL. Texture, texture
 * coordinates and blending come from whatever the caller has set, and the caller must have enabled
 * the vertex array.
 */
#include "Effects/CParticle.h"

#include <GLES/gl.h>

#include "Render/COpenGLES.h"

namespace efx
{

CParticle::CParticle()
    : m_fSize(1.0f),
      m_fLife(1.0f),
      m_fAge(0.0f),
      m_colour(1.0f, 1.0f, 1.0f, 1.0f),
      m_colourStep(1.0f, 1.0f, 1.0f, 1.0f),
      m_position(0.0f, 0.0f, 0.0f),
      m_velocity(0.0f, 0.0f, 0.0f)
{
}

bool CParticle::Update(float dt)
{
    m_fAge += dt;
    if (m_fAge >= m_fLife || m_colour.w <= 0.0f)
        return false;
    m_position += m_velocity * dt;
    // This step may take alpha to 0 or below and still return true; the next call then reports the
    // end.
    m_colour += m_colourStep * dt;
    return true;
}

void CParticle::Draw(bool billboard, int halfW, int halfH, bool untextured)
{
    if (m_fAge <= 0.0f)
        return;
    glColor4f(m_colour.x, m_colour.y, m_colour.z, m_colour.w);

    if (billboard)
    {
        // Points belong to the flat case, so an untextured billboard draws nothing.
        if (!untextured)
            DrawBillboard(halfW, halfH);
    }
    else if (!untextured)
    {
        DrawFlatQuad(halfW, halfH);
    }
    else
    {
        DrawPoint();
    }
}

void CParticle::DrawBillboard(int halfW, int halfH) const
{
    // The view's right and up directions are the first two rows of the
    // look-at rotation (column-major, so every fourth element). Drawing code
    // between the look-at and here only translates, which leaves them alone.
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const math::CVector3D right(m[0], m[4], m[8]);
    const math::CVector3D up(m[1], m[5], m[9]);

    // Width scales the world's x and z, height its y.
    const float w = static_cast<float>(halfW);
    const float h = static_cast<float>(halfH);
    // Bottom left, bottom right, top left, top right: the order in which a strip forms two
    // triangles, and the order of the system's texture coordinates.
    const math::CVector3D offsets[4] = {-right - up, right - up, up - right, right + up};
    float vertices[12];
    for (int i = 0; i < 4; ++i)
    {
        vertices[3 * i + 0] = m_position.x + offsets[i].x * w;
        vertices[3 * i + 1] = m_position.y + offsets[i].y * h;
        vertices[3 * i + 2] = m_position.z + offsets[i].z * w;
    }
    // GL reads a client array during the draw call, so the local array only has to last until
    // glDrawArrays returns.
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void CParticle::DrawFlatQuad(int halfW, int halfH) const
{
    const float w = static_cast<float>(halfW);
    const float h = static_cast<float>(halfH);
    const float vertices[12] = {-w, -h, 0.0f, w, -h, 0.0f, -w, h, 0.0f, w, h, 0.0f};
    // The saved matrix keeps this particle's translation from adding to the next one's.
    glPushMatrix();
    glTranslatef(m_position.x, m_position.y, m_position.z);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glPopMatrix();
}

void CParticle::DrawPoint()
{
    float minSize = 1.0f;
    float maxSize = 1.0f;
    renderer::COpenGL::GetInstance()->GetPointSizeRanges(&minSize, &maxSize);
    // The clamped size is stored: if the largest size is 64, a particle of 80 stays at 64 until
    // its size is drawn anew.
    if (m_fSize < minSize)
        m_fSize = minSize;
    if (m_fSize > maxSize)
        m_fSize = maxSize;

    const float vertex[3] = {m_position.x, m_position.y, m_position.z};
    glPointSize(m_fSize);
    glVertexPointer(3, GL_FLOAT, 0, vertex);
    glDrawArrays(GL_POINTS, 0, 1);
    glPointSize(1.0f);
}

} // namespace efx
