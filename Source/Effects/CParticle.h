#ifndef SOURCE_EFFECTS_CPARTICLE_H
#define SOURCE_EFFECTS_CPARTICLE_H

#include "Math/CVector.h"

namespace efx
{

// One particle of a CParticleSystem: it moves at a constant velocity and
// fades linearly from its start colour to its end colour over its life.
class CParticle
{
public:
    CParticle();

    // Ages the particle by dt. False, with nothing else changed, once it has
    // reached its life or its alpha is 0 or less; otherwise moves it, steps
    // its colour and returns true.
    bool Update(float dt);

    // Draws the particle at its position: a camera-facing quad (billboard),
    // a quad in the x-y plane, or a point when flat and untextured. A
    // particle whose age is 0 or less draws nothing.
    void Draw(bool billboard, int halfW, int halfH, bool untextured);

    float m_fSize;
    float m_fLife;
    float m_fAge;
    math::CVector4D m_colour;
    // (end colour - start colour) / life, per second.
    math::CVector4D m_colourStep;
    math::CVector3D m_position;
    math::CVector3D m_velocity;

private:
    void DrawBillboard(int halfW, int halfH) const;
    void DrawFlatQuad(int halfW, int halfH) const;
    void DrawPoint();
};

} // namespace efx

#endif
