/*
 * Keeps a pool of particles as owned pointers in m_particles. CreateSystem fills the pool,
 * UpdateSystem moves the living on and gives a dead one new random values in the same slot, and
 * DrawSystem draws them all under one shared set of GL states, texture and corner coordinates.
 * Randomise supplies the new values for creation, rebirth and Reset, and leaves the age to its
 * caller. Before CreateSystem the pool is empty, so updating and drawing touch no particle.
 */
#include "Effects/CParticleSystem.h"

#include <GLES/gl.h>

#include "Core/NoName.h"
#include "Math/RandomTables.h"
#include "Render/COpenGLES.h"
#include "Render/Quad.h"

namespace efx
{

namespace
{
    using core::NO_NAME;

    // The texture-coordinate array hands m_uv to GL as packed float pairs.
    static_assert(sizeof(math::CVector2D) == 2 * sizeof(float), "CVector2D must be two packed floats");

    // Either limit ends a particle: its age reaching its life, or its alpha falling to 0. Age 0
    // with life 0 counts as dead, which the dormant state in UpdateSystem relies on.
    bool IsDead(const CParticle& particle)
    {
        return particle.m_fAge >= particle.m_fLife || particle.m_colour.w <= 0.0f;
    }

    // Each channel goes through a named local because C++ leaves the evaluation order of function
    // arguments open; drawing inside the constructor call could swap channels in a seeded run.
    math::CVector4D RandomColour(const math::CVector4D& low, const math::CVector4D& high)
    {
        const float r = math::RandomNumber(low.x, high.x);
        const float g = math::RandomNumber(low.y, high.y);
        const float b = math::RandomNumber(low.z, high.z);
        const float a = math::RandomNumber(low.w, high.w);
        return math::CVector4D(r, g, b, a);
    }

    math::CVector3D RandomVector(const math::CVector3D& low, const math::CVector3D& high)
    {
        const float x = math::RandomNumber(low.x, high.x);
        const float y = math::RandomNumber(low.y, high.y);
        const float z = math::RandomNumber(low.z, high.z);
        return math::CVector3D(x, y, z);
    }
}

CParticleSystem::CParticleSystem()
    : m_bBillboard(true),
      m_nHalfWidth(50),
      m_nHalfHeight(50),
      m_bDepthWrite(true),
      m_nDepthFunc(GL_LEQUAL),
      m_bBlend(true),
      m_nBlendSrc(GL_SRC_ALPHA),
      m_nBlendDst(GL_ONE_MINUS_SRC_ALPHA),
      m_bAlphaTest(true),
      m_nAlphaFunc(GL_GREATER),
      m_fAlphaRef(0.1f),
      m_acceleration(0.0f, 0.0f, 0.0f),
      m_position(0.0f, 0.0f, 0.0f),
      m_fEmission(20.0f),
      m_fLifeMin(0.0f),
      m_fLifeMax(10.0f),
      m_fSizeMin(1.0f),
      m_fSizeMax(10.0f),
      m_startColourMin(0.0f, 0.0f, 0.0f, 0.0f),
      m_startColourMax(1.0f, 1.0f, 1.0f, 1.0f),
      m_endColourMin(0.0f, 0.0f, 0.0f, 0.0f),
      m_endColourMax(1.0f, 1.0f, 1.0f, 1.0f),
      m_velocityMin(-200.0f, -200.0f, -200.0f),
      m_velocityMax(200.0f, 200.0f, 200.0f),
      m_spread(1.0f, 1.0f, 1.0f),
      m_nTexture(NO_NAME),
      m_uv{math::CVector2D(0.0f, 0.0f), math::CVector2D(1.0f, 0.0f), math::CVector2D(0.0f, 1.0f),
           math::CVector2D(1.0f, 1.0f)}
{
}

CParticleSystem::~CParticleSystem()
{
    DestroySystem();
}

void CParticleSystem::CreateSystem(unsigned count, const math::CVector3D& origin, int w, int h, unsigned texture)
{
    (void)w;
    (void)h;
    m_nTexture = texture;
    if (count == 0)
        count = 1;
    // Counts the particles already held, since a second call adds to the pool instead of replacing
    // it.
    m_particles.reserve(m_particles.size() + count);
    for (unsigned i = 0; i < count; ++i)
    {
        CParticle* particle = new CParticle();
        Randomise(*particle, origin);
        particle->m_fAge = 0.0f;
        m_particles.push_back(particle);
    }
}

// Clearing after the deletes leaves no dangling pointers, so the destructor can run this again
// after an explicit call.
void CParticleSystem::DestroySystem()
{
    for (CParticle* particle : m_particles)
        delete particle;
    m_particles.clear();
}

// Because ages stay, a particle aged 6 that draws a life of 4 is dead at the next UpdateSystem.
void CParticleSystem::Reset()
{
    for (CParticle* particle : m_particles)
        Randomise(*particle, m_position);
}

// The emission value is only a switch here: 1 and 20 give the same rebirths.
bool CParticleSystem::CanEmit() const
{
    return m_fEmission > 0.0f && m_fLifeMax > 0.0f;
}

void CParticleSystem::Randomise(CParticle& particle, const math::CVector3D& centre) const
{
    // The order of the draws is fixed: life, size, velocity, spread, start
    // colour, end colour (a seeded run replays the same particles).
    particle.m_fLife = math::RandomNumber(m_fLifeMin, m_fLifeMax);
    particle.m_fSize = math::RandomNumber(m_fSizeMin, m_fSizeMax);
    particle.m_velocity = RandomVector(m_velocityMin, m_velocityMax);
    particle.m_position = centre + RandomVector(-m_spread, m_spread);
    const math::CVector4D start = RandomColour(m_startColourMin, m_startColourMax);
    const math::CVector4D end = RandomColour(m_endColourMin, m_endColourMax);
    particle.m_colour = start;
    // The step that takes the start colour to the end colour over one life: alpha 1 to 0 over a
    // life of 4 gives -0.25.
    particle.m_colourStep = (end - start) / particle.m_fLife;
}

void CParticleSystem::UpdateSystem(float dt)
{
    for (CParticle* particle : m_particles)
    {
        if (IsDead(*particle))
        {
            if (!CanEmit())
            {
                // Dormant: a life of 0 keeps it dead (and its age of 0 keeps
                // it undrawn) until emission brings it back, instead of it
                // living on from where it died.
                particle->m_fAge = 0.0f;
                particle->m_fLife = 0.0f;
                continue;
            }
            Randomise(*particle, m_position);
            particle->m_fAge = 0.0f;
        }
        // Comes before Update so that the particle moves on with this frame's velocity; a particle
        // just reborn gets its first step here too.
        particle->m_velocity += m_acceleration * dt;
        particle->Update(dt);
    }
}

void CParticleSystem::DrawSystem()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, m_uv);
    glPushMatrix();

    // These modes are not put back after the draw, so whatever draws next must set its own.
    gl->DepthMode(m_bDepthWrite, m_nDepthFunc);
    gl->BlendMode(m_bBlend, m_nBlendSrc, m_nBlendDst);
    gl->AlphaMode(m_bAlphaTest, m_nAlphaFunc, m_fAlphaRef);

    const bool untextured = m_nTexture == NO_NAME;
    if (untextured)
    {
        glDisable(GL_TEXTURE_2D);
    }
    else
    {
        gl->BindTexture(m_nTexture);
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }

    for (CParticle* particle : m_particles)
        particle->Draw(m_bBillboard, m_nHalfWidth, m_nHalfHeight, untextured);

    glPopMatrix();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void CParticleSystem::SetTextureUVOffset(int x, int y, int w, int h, int texW, int texH)
{
    renderer::SetAtlasQuadUV(m_uv, x, y, w, h, texW, texH);
}

} // namespace efx
