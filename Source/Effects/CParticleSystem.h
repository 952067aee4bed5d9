#ifndef SOURCE_EFFECTS_CPARTICLESYSTEM_H
#define SOURCE_EFFECTS_CPARTICLESYSTEM_H

#include <vector>

#include "Effects/CParticle.h"
#include "Math/CVector.h"

namespace efx
{

// A fixed set of particles, made once by CreateSystem and reborn in place at
// the emitter while emission is on. No sorting and no allocation after
// creation. The owner sets the public parameters, then calls Reset.
class CParticleSystem
{
public:
    CParticleSystem();
    ~CParticleSystem();
    CParticleSystem(const CParticleSystem&) = delete;
    CParticleSystem& operator=(const CParticleSystem&) = delete;

    // Makes count particles (0 counts as 1) around origin with values drawn
    // from the current ranges. w and h are not used.
    void CreateSystem(unsigned count, const math::CVector3D& origin, int w, int h, unsigned texture);
    void DestroySystem();
    // Draws every particle's values anew around the emitter; ages stay.
    void Reset();
    void UpdateSystem(float dt);
    void DrawSystem();
    // m_uv := the corners of the pixel rectangle (x, y, w, h) of a
    // texW x texH atlas.
    void SetTextureUVOffset(int x, int y, int w, int h, int texW, int texH);

    bool m_bBillboard;
    int m_nHalfWidth;
    int m_nHalfHeight;
    bool m_bDepthWrite;
    unsigned m_nDepthFunc;
    bool m_bBlend;
    unsigned m_nBlendSrc;
    unsigned m_nBlendDst;
    bool m_bAlphaTest;
    unsigned m_nAlphaFunc;
    float m_fAlphaRef;
    math::CVector3D m_acceleration;
    // The emitter: where particles are reborn. The owner moves it.
    math::CVector3D m_position;
    float m_fEmission;
    float m_fLifeMin;
    float m_fLifeMax;
    float m_fSizeMin;
    float m_fSizeMax;
    math::CVector4D m_startColourMin;
    math::CVector4D m_startColourMax;
    math::CVector4D m_endColourMin;
    math::CVector4D m_endColourMax;
    math::CVector3D m_velocityMin;
    math::CVector3D m_velocityMax;
    math::CVector3D m_spread;
    // GL texture name; -1 for none.
    unsigned m_nTexture;
    // Texture coordinates of the quad's corners, in drawing order.
    math::CVector2D m_uv[4];
    std::vector<CParticle*> m_particles;

private:
    // Draws new life, size, velocity, position (around centre) and colours.
    void Randomise(CParticle& particle, const math::CVector3D& centre) const;
    bool CanEmit() const;
};

} // namespace efx

#endif
