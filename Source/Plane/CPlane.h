#ifndef SOURCE_PLANE_CPLANE_H
#define SOURCE_PLANE_CPLANE_H

#include "Collision/CSphere.h"
#include "Effects/CParticleSystem.h"
#include "GameObjects/CEntity.h"
#include "Loaders/GameModels.h"
#include "Math/CMatrix.h"
#include "Math/CVector.h"

namespace mdl
{
    class CModelQFM;
}

// The player's aircraft. Arcade flight: it always moves along its heading at
// its airspeed, sinks or climbs with its pitch and turns with its bank.
// Attitude is in degrees: x pitch (positive nose down), y heading (0 flies
// towards +z, growing turns left), z roll (positive banks right).
class CPlane : public CEntity
{
public:
    CPlane();
    ~CPlane() override;

    void Update(float dt) override;
    void Draw() override;

    // Borrows the model; for the three crafts also fetches the propeller and
    // takes the craft's propeller, trail and wing-tip constants.
    void SetModel(mdl::CModelQFM& model, GameModels::EModels id);
    // Flight step of camera type 0: also steers the game camera after the plane.
    void UpdateOriginal(float dt);
    // Flight step of camera type 1: leaves the camera alone.
    void UpdateNew(float dt);

    // The rotation of an attitude (degrees: x pitch, y heading, z roll) for
    // row vectors: roll first, then pitch, then heading, as Draw turns the model.
    static math::CMatrix3x3 AttitudeMatrix(const math::CVector3D& attitude);

    bool m_bDive;
    bool m_bClimb;
    bool m_bLeft;
    bool m_bRight;
    float m_fTargetSpeed;
    float m_fSpeed;
    math::CVector3D m_prevPosition;
    math::CVector3D m_velocity;
    math::CVector3D m_attitude;   // x pitch, y heading, z roll (degrees)
    float m_fSinHeading;
    float m_fCosHeading;
    float m_fCameraGap;           // heading minus the camera's orbit angle
    math::CVector3D m_propOffset; // model space
    math::CVector3D m_propRotation; // degrees; only z is used
    mdl::CModelQFM* m_pPropModel;   // borrowed
    math::CVector3D m_leftWingTip;  // model space
    math::CVector3D m_rightWingTip;
    collision::CSphere m_leftWingSphere; // world space
    collision::CSphere m_rightWingSphere;
    math::CMatrix3x3 m_orientation;
    math::CVector4D m_colour;
    math::CVector3D m_smokeOffset;  // relative to the position, not rotated
    unsigned m_nShadowTexture;
    math::CVector2D m_shadowUV[4];
    efx::CParticleSystem m_trail;
    efx::CParticleSystem m_smoke;
    efx::CParticleSystem m_fire;
    float m_fEnginePitch;
    unsigned m_nEngineSource;       // -1 when none
    unsigned m_nEngineBuffer;       // -1 when none

private:
    void UpdateCrashed(float dt);
    void UpdateTrail(float dt);
    // Starts the looping engine sound, or keeps its pitch and position current.
    void UpdateEngine();
    void StopEngine();
    void UpdateOrientation();
    void DrawShadow() const;
};

#endif
