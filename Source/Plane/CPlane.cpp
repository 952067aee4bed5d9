/*
 * Runs one plane from frame to frame: its effects, engine sound, collision spheres, orientation
 * and drawing. SetModel picks the craft's offsets from a table; Update then runs the flight step
 * for the current camera type and derives the spheres, engine sound and orientation from the
 * resulting position and attitude. Draw builds the same attitude again from GL rotations.
 * m_bActive steers both: once it is false, Update only stops the engine and runs the particles,
 * and Draw shows the particles without the plane. The atlas textures have to be loaded before a
 * plane is constructed, because the constructor fetches the texture name once.
 */
#include "Plane/CPlane.h"

#include <AL/al.h>
#include <GLES/gl.h>

#include "Camera/CGameCamera.h"
#include "Core/NoName.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "Math/MathFunctions.h"
#include "Render/COpenGLES.h"
#include "Render/Quad.h"
#include "SaveData.h"
#include "Sound/CSoundManager.h"

namespace
{
    using core::NO_NAME;
    const int OBJECTS_ATLAS_SIZE = 1024;

    // Per-craft constants, in the craft's model space (nose along +z, left wing along +x).
    const math::CVector3D biPropOffset(0.0f, 0.198f, 42.42f);
    // Despite the name this offsets the trail; m_smoke and m_fire sit at the plane's own position.
    // It has the propeller's height but no x or z part.
    const math::CVector3D biSmokePos(0.0f, 0.198f, 0.0f);
    // Centre of the collision sphere at the wing tip; the right one mirrors it in x.
    const math::CVector3D biLeftWingTip(41.85f, 2.448f, 21.133f);
    const math::CVector3D biRightWingTip(-41.85f, 2.448f, 21.133f);

    const math::CVector3D monoPropOffset(0.0f, -0.699f, 43.67f);
    const math::CVector3D monoSmokePos(0.0f, -0.699f, 0.0f);
    const math::CVector3D monoLeftWingTip(43.307f, 0.992f, 19.682f);
    const math::CVector3D monoRightWingTip(-43.307f, 0.992f, 19.682f);

    const math::CVector3D seaPropOffset(0.0f, 8.873f, 33.774f);
    const math::CVector3D seaSmokePos(0.0f, 8.873f, 0.0f);
    const math::CVector3D seaLeftWingTip(44.877f, 1.676f, 20.594f);
    const math::CVector3D seaRightWingTip(-44.877f, 1.676f, 20.594f);

    // Ties a plane's model id to its offsets. The pointers refer to the constants above, so
    // nothing here is owned.
    struct TCraft
    {
        GameModels::EModels id;
        const math::CVector3D* propOffset;
        const math::CVector3D* smokeOffset;
        const math::CVector3D* leftWingTip;
        const math::CVector3D* rightWingTip;
        float fWingTipRadius;
    };

    const TCraft Crafts[] = {
        {GameModels::MODEL_CLOUDWALKER_BIPLANE, &biPropOffset, &biSmokePos, &biLeftWingTip, &biRightWingTip, 8.0f},
        {GameModels::MODEL_SIROCCO_MONOPLANE, &monoPropOffset, &monoSmokePos, &monoLeftWingTip, &monoRightWingTip,
         5.0f},
        {GameModels::MODEL_SEAPIG_SEAPLANE, &seaPropOffset, &seaSmokePos, &seaLeftWingTip, &seaRightWingTip, 6.0f},
    };

    // Finds the row by id, not by index, since the plane models do not start at 0 in EModels. Null
    // for a model that is no plane.
    const TCraft* FindCraft(GameModels::EModels id)
    {
        for (const TCraft& craft : Crafts)
        {
            if (craft.id == id)
                return &craft;
        }
        return nullptr;
    }

    const float PROPELLER_SPIN = 1600.0f; // degrees per second

    // The trail's colour by speed setting: green, yellow, orange.
    const math::CVector3D TrailColours[] = {
        math::CVector3D(0.5f, 1.0f, 0.5f),
        math::CVector3D(1.0f, 1.0f, 0.0f),
        math::CVector3D(1.0f, 0.5f, 0.25f),
    };

    // The values in which the three effects differ; SetUpEffect holds those they share. The
    // rectangle is in atlas pixels, and nHalfSize serves for both width and height.
    struct TEffect
    {
        int nAtlasX, nAtlasY, nAtlasW, nAtlasH;
        int nHalfSize;
        math::CVector4D startMin, startMax, endMin, endMax;
        math::CVector3D velocityMin, velocityMax, acceleration, spread;
        float fEmission;
        float fSizeMin, fSizeMax;
    };

    // The white is only a starting value: UpdateTrail replaces it with the colour of the speed
    // setting, and also replaces the life times.
    const TEffect TrailEffect = {256, 192, 64, 64, 5,
                                 math::CVector4D(1, 1, 1, 1), math::CVector4D(1, 1, 1, 1),
                                 math::CVector4D(1, 1, 1, 0), math::CVector4D(1, 1, 1, 0),
                                 math::CVector3D(1, 1, 1), math::CVector3D(1, 1, 1),
                                 math::CVector3D(0, 0, 0), math::CVector3D(1, 1, 1),
                                 100.0f, 1.0f, 10.0f};
    // Smoke and fire draw their rise upward from 10 by the span: 10 to 30.
    // The fire's colours are byte values over 255, to six decimals.
    const TEffect SmokeEffect = {128, 1, 128, 128, 10,
                                 math::CVector4D(0, 0, 0, 1), math::CVector4D(0, 0, 0, 1),
                                 math::CVector4D(1, 1, 1, 0.13f), math::CVector4D(1, 1, 1, 0.13f),
                                 math::CVector3D(-50, 10, -50), math::CVector3D(50, -10, 50),
                                 math::CVector3D(0, -1, 0), math::CVector3D(10, 10, 10),
                                 2.0f, 1.0f, 1.0f};
    // For example, the 0.341176 of green is 87 / 255.
    const TEffect FireEffect = {1, 1, 128, 128, 10,
                                math::CVector4D(1, 0.341176f, 0, 1), math::CVector4D(1, 0.760784f, 0.243137f, 1),
                                math::CVector4D(1, 0.345098f, 0, 0.1f), math::CVector4D(1, 0.858824f, 0.388235f, 0.1f),
                                math::CVector3D(-50, 10, -50), math::CVector3D(50, -10, 50),
                                math::CVector3D(0, -1, 0), math::CVector3D(10, 10, 10),
                                2.0f, 1.0f, 2.0f};

    // A fresh set of five particles on the objects atlas with the effect's
    // values, life 0.5 to 1 s, no depth writes and alpha blending; the rest
    // keeps the particle system's defaults. The caller calls Reset.
    void SetUpEffect(efx::CParticleSystem& system, const TEffect& effect, const math::CVector3D& origin,
                     unsigned texture)
    {
        system.DestroySystem();
        system.CreateSystem(5, origin, 1, 1, texture);
        system.SetTextureUVOffset(effect.nAtlasX, effect.nAtlasY, effect.nAtlasW, effect.nAtlasH,
                                  OBJECTS_ATLAS_SIZE, OBJECTS_ATLAS_SIZE);
        system.m_nHalfWidth = effect.nHalfSize;
        system.m_nHalfHeight = effect.nHalfSize;
        system.m_bDepthWrite = false;
        system.m_bBlend = true;
        system.m_nBlendSrc = GL_SRC_ALPHA;
        system.m_nBlendDst = GL_ONE_MINUS_SRC_ALPHA;
        system.m_startColourMin = effect.startMin;
        system.m_startColourMax = effect.startMax;
        system.m_endColourMin = effect.endMin;
        system.m_endColourMax = effect.endMax;
        system.m_velocityMin = effect.velocityMin;
        system.m_velocityMax = effect.velocityMax;
        system.m_acceleration = effect.acceleration;
        system.m_spread = effect.spread;
        system.m_fEmission = effect.fEmission;
        system.m_fLifeMin = 0.5f;
        system.m_fLifeMax = 1.0f;
        system.m_fSizeMin = effect.fSizeMin;
        system.m_fSizeMax = effect.fSizeMax;
    }

    // The engine's pitch factor for the plane's pitch: higher in a dive, lower
    // in a climb. Between 20 and 30 degrees either way the factor is kept, so
    // it depends on the side the pitch came from.
    float EnginePitchFor(float pitch, float current)
    {
        if (pitch >= 40.0f)
            return 1.15f;
        if (pitch >= 30.0f)
            return 1.1f;
        // Keeping the factor stops the engine tone from flickering when the pitch hovers near a
        // limit. Coming down from 35 to 25 degrees keeps 1.1, while going up from 15 to 25 keeps
        // 1.05.
        if (pitch >= 20.0f)
            return current;
        if (pitch >= 10.0f)
            return 1.05f;
        if (pitch > -10.0f)
            return 1.0f;
        if (pitch > -20.0f)
            return 0.95f;
        if (pitch > -30.0f)
            return current;
        if (pitch > -40.0f)
            return 0.9f;
        return 0.85f;
    }

    void SetSourcePosition(unsigned source, const math::CVector3D& position)
    {
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    }
}

// NO_NAME in the engine source means none is held, so the first active Update asks for one. The
// wing spheres have radius 0 until SetModel gives them the craft's size.
CPlane::CPlane()
    : m_bDive(false), m_bClimb(false), m_bLeft(false), m_bRight(false), m_fTargetSpeed(0.0f),
      m_fSpeed(0.0f), m_fSinHeading(0.0f), m_fCosHeading(0.0f), m_fCameraGap(0.0f),
      m_pPropModel(nullptr), m_leftWingSphere(math::CVector3D(), 0.0f), m_rightWingSphere(math::CVector3D(), 0.0f),
      m_colour(0.5f, 0.5f, 0.5f, 1.0f),
      m_nShadowTexture(GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS)), m_fEnginePitch(1.0f),
      m_nEngineSource(NO_NAME), m_nEngineBuffer(NO_NAME)
{
    // The shadow picture's pixel rectangle in the objects atlas.
    renderer::SetAtlasQuadUV(m_shadowUV, 457, 3, 46, 60, OBJECTS_ATLAS_SIZE, OBJECTS_ATLAS_SIZE);

    m_orientation.Identity();
    SetUpEffect(m_trail, TrailEffect, m_position, m_nShadowTexture);
    // SetUpEffect leaves Reset to its caller so that settings like these are in place before the
    // system starts.
    m_trail.m_bAlphaTest = false;
    m_trail.m_nAlphaFunc = GL_GREATER;
    m_trail.m_fAlphaRef = 0.0f;
    m_trail.Reset();
    SetUpEffect(m_smoke, SmokeEffect, m_position, m_nShadowTexture);
    m_smoke.Reset();
    SetUpEffect(m_fire, FireEffect, m_position, m_nShadowTexture);
    m_fire.Reset();
}

CPlane::~CPlane()
{
    // The engine sound loops and would play on after the plane is gone.
    StopEngine();
}

// Keeps a pointer to the model without owning it, so the model has to outlive its use here. The id
// has to belong to the same model, as the offsets are chosen by it alone.
void CPlane::SetModel(mdl::CModelQFM& model, GameModels::EModels id)
{
    m_pModel = &model;
    const TCraft* craft = FindCraft(id);
    // An id that is no plane still changes the model, but the propeller, offsets and wing spheres
    // stay as they were.
    if (craft == nullptr)
        return;

    const unsigned texture = GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS);
    m_pPropModel = GameModels::GetGameModel(GameModels::MODEL_PROPELLOR);
    // The propeller is null when the models are not loaded; the plane is then set up without it.
    for (mdl::CModelQFM* part : {m_pModel, m_pPropModel})
    {
        if (part == nullptr)
            continue;
        part->SetTextureToMaterial(texture, 0, 0);
        part->SetTextureToMaterial(texture, 1, 0);
    }
    m_propOffset = *craft->propOffset;
    m_smokeOffset = *craft->smokeOffset;
    m_leftWingTip = *craft->leftWingTip;
    m_rightWingTip = *craft->rightWingTip;
    // The centre is still in model space here; the next active Update moves it into the world.
    m_leftWingSphere = collision::CSphere(m_leftWingTip, craft->fWingTipRadius);
    m_rightWingSphere = collision::CSphere(m_rightWingTip, craft->fWingTipRadius);
}

void CPlane::Update(float dt)
{
    if (!m_bActive)
    {
        UpdateCrashed(dt);
        return;
    }

    // The effects read m_position before the flight step below, so any movement made there reaches
    // them one update later.
    UpdateTrail(dt);
    // Smoke and fire are drawn only once the plane is inactive. Running them during flight means
    // they are already under way at the plane's position when it crashes.
    m_smoke.m_position = m_position;
    m_smoke.UpdateSystem(dt);
    m_fire.m_position = m_position;
    m_fire.UpdateSystem(dt);

    // The camera type selects the flight step; with a type other than these two, neither runs.
    if (cam::gGameCamera.m_nCameraType == CAMERA_DISTANCE)
        UpdateOriginal(dt);
    if (cam::gGameCamera.m_nCameraType == CAMERA_CHASE)
        UpdateNew(dt);

    // Keeps the angle small so that it does not lose float precision over a long flight. At 350
    // degrees a step of 0.02 s adds 32, and 382 wraps to 22. One subtraction is enough for steps
    // up to 0.225 s, the time of a full turn.
    float& spin = m_propRotation.z;
    spin += PROPELLER_SPIN * dt;
    if (spin > 360.0f)
        spin -= 360.0f;
    else if (spin < -360.0f)
        spin += 360.0f;

    m_sphere.SetPosition(m_position);
    UpdateEngine();
    // Worked out after UpdateEngine has sent the old factor to the source, so a change is heard
    // from the next update on.
    m_fEnginePitch = EnginePitchFor(m_attitude.x, m_fEnginePitch);
    // Has to come before the wing spheres, which are turned by m_orientation.
    UpdateOrientation();
    // Turns the tip from model space into the world, then moves it to the plane. The vector stands
    // on the left of the matrix, which fixes the multiplication order in AttitudeMatrix.
    m_leftWingSphere.SetPosition(m_position + m_leftWingTip * m_orientation);
    m_rightWingSphere.SetPosition(m_position + m_rightWingTip * m_orientation);
}

// Runs on every update while the plane is inactive. The position is no longer changed here, so
// smoke and fire keep rising from where the plane stopped.
void CPlane::UpdateCrashed(float dt)
{
    StopEngine();
    // Each trail particle that dies now stays dormant.
    m_trail.m_fEmission = 0.0f;
    m_trail.m_fLifeMin = 0.0f;
    m_trail.m_fLifeMax = 0.0f;
    m_trail.UpdateSystem(dt);
    m_smoke.m_position = m_position;
    m_smoke.UpdateSystem(dt);
    m_fire.m_position = m_position;
    m_fire.UpdateSystem(dt);
}

void CPlane::UpdateTrail(float dt)
{
    // The offset is added without being turned by the attitude. As it holds only a height, the
    // trail starts straight above m_position, by 8.873 for the seaplane, even in a roll.
    m_trail.m_position = m_position + m_smokeOffset;
    // Set on every update because UpdateCrashed zeroes these values; a plane made active again
    // gets its trail back.
    m_trail.m_fEmission = 100.0f;
    m_trail.m_fLifeMin = 0.1f;
    m_trail.m_fLifeMax = 0.5f;
    const int setting = gGameInput.nSpeedSetting;
    // Guards the colour table. A setting outside 0 to 2 keeps the colours of the last valid one,
    // or white if there was none.
    if (setting >= 0 && setting < 3)
    {
        const math::CVector3D& rgb = TrailColours[setting];
        m_trail.m_startColourMin = math::CVector4D(rgb.x, rgb.y, rgb.z, 1.0f);
        m_trail.m_startColourMax = m_trail.m_startColourMin;
        // The same colour with alpha 0, so a particle fades out without changing hue.
        m_trail.m_endColourMin = math::CVector4D(rgb.x, rgb.y, rgb.z, 0.0f);
        m_trail.m_endColourMax = m_trail.m_endColourMin;
    }
    m_trail.UpdateSystem(dt);
}

void CPlane::UpdateEngine()
{
    // A held source means the engine was already started, or has no buffer to play. Only the pitch
    // factor and the position change from then on.
    if (m_nEngineSource != NO_NAME)
    {
        if (m_nEngineBuffer != NO_NAME)
        {
            alSourcef(m_nEngineSource, AL_PITCH, m_fEnginePitch);
            SetSourcePosition(m_nEngineSource, m_position);
        }
        return;
    }

    // With no free source the next update asks again. A buffer that failed
    // to load leaves the source held but silent.
    m_nEngineSource = static_cast<unsigned>(snd::CSoundManager::GetInstance()->GetFreeSoundSource());
    m_nEngineBuffer = GameSounds::GetGameSound(GameSounds::SOUND_ENGINE);
    if (m_nEngineSource == NO_NAME || m_nEngineBuffer == NO_NAME)
        return;
    // A pool source may carry another sound's settings, so everything the engine relies on is set
    // before it plays.
    alSourcef(m_nEngineSource, AL_PITCH, m_fEnginePitch);
    alSourcef(m_nEngineSource, AL_GAIN, 1.0f);
    SetSourcePosition(m_nEngineSource, m_position);
    alSourcef(m_nEngineSource, AL_REFERENCE_DISTANCE, 50.0f);
    alSourcef(m_nEngineSource, AL_MAX_DISTANCE, 10000.0f);
    alSourcei(m_nEngineSource, AL_SOURCE_RELATIVE, AL_FALSE);
    // The pool takes a source back when its sound ends. A looping sound does not end by itself, so
    // the plane keeps this source until StopEngine.
    alSourcei(m_nEngineSource, AL_LOOPING, AL_TRUE);
    alSourcei(m_nEngineSource, AL_BUFFER, static_cast<ALint>(m_nEngineBuffer));
    alSourcePlay(m_nEngineSource);
}

// Later calls return at once, so UpdateCrashed can call this on every update.
void CPlane::StopEngine()
{
    if (m_nEngineSource == NO_NAME)
        return;
    // A source held without a buffer was never played by the plane and the
    // pool may have handed it to another sound since: leave that one playing.
    if (m_nEngineBuffer != NO_NAME)
        alSourceStop(m_nEngineSource);
    // Forgetting the source makes UpdateEngine ask for a new one if the plane flies again. The
    // buffer belongs to GameSounds and is not released here.
    m_nEngineSource = NO_NAME;
}

// Takes degrees: pitch in x, heading in y, roll in z.
math::CMatrix3x3 CPlane::AttitudeMatrix(const math::CVector3D& attitude)
{
    math::CMatrix3x3 heading;
    math::CMatrix3x3 pitch;
    math::CMatrix3x3 roll;
    heading.SetupAxisAngle(math::CVector3D(0.0f, 1.0f, 0.0f), math::DegToRad(attitude.y));
    pitch.SetupAxisAngle(math::CVector3D(1.0f, 0.0f, 0.0f), math::DegToRad(attitude.x));
    roll.SetupAxisAngle(math::CVector3D(0.0f, 0.0f, 1.0f), math::DegToRad(attitude.z));
    // With the vector on the left, the leftmost matrix acts first: roll about the nose, then
    // pitch, then heading. Another order would tilt the wing spheres differently from the model
    // that Draw shows.
    return (roll * pitch) * heading;
}

void CPlane::UpdateOrientation()
{
    m_orientation = AttitudeMatrix(m_attitude);
}

void CPlane::Draw()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    if (!m_bActive)
    {
        gl->DisableLighting();
        gl->DepthMode(false, GL_LESS);
        // Smoke comes last so that it blends over the fire.
        m_trail.DrawSystem();
        m_fire.DrawSystem();
        m_smoke.DrawSystem();
        // Depth mode and lighting are set back for whatever is drawn after the plane.
        gl->DepthMode(true, GL_LESS);
        gl->EnableLighting();
        return;
    }

    gl->BlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    glTranslatef(m_position.x, m_position.y, m_position.z);
    // GL applies the last rotation issued first, so this is roll, pitch, heading as in
    // AttitudeMatrix. A heading of 90 degrees alone turns the nose from +z to +x. A change of
    // order has to be made in both places.
    glRotatef(m_attitude.y, 0.0f, 1.0f, 0.0f);
    glRotatef(m_attitude.x, 1.0f, 0.0f, 0.0f);
    glRotatef(m_attitude.z, 0.0f, 0.0f, 1.0f);
    if (m_pModel != nullptr)
        m_pModel->Draw();
    // Nested inside the plane's matrix, so the propeller offset is in model space and follows
    // every turn of the plane. The spin is about z, the nose axis.
    glPushMatrix();
    glTranslatef(m_propOffset.x, m_propOffset.y, m_propOffset.z);
    glRotatef(m_propRotation.z, 0.0f, 0.0f, 1.0f);
    if (m_pPropModel != nullptr)
        m_pPropModel->Draw();
    glPopMatrix();
    glPopMatrix();

    // Drawn while blending is still on, which its half-transparent colours need. It also leaves
    // lighting off, so the trail below is drawn unlit until EnableLighting.
    DrawShadow();

    gl->BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_trail.DrawSystem();
    gl->EnableLighting();
}

void CPlane::DrawShadow() const
{
    // A flat rectangle 100 wide and 200 long, at height 1 so that it does not coincide with a
    // ground at height 0.
    static const GLfloat vertices[] = {-50.0f, 1.0f, 100.0f, 50.0f, 1.0f, 100.0f,
                                       -50.0f, 1.0f, -100.0f, 50.0f, 1.0f, -100.0f};
    // Alpha 127 of 255 lets about half of the ground show through.
    static const GLubyte colours[] = {255, 255, 255, 127, 255, 255, 255, 127,
                                      255, 255, 255, 127, 255, 255, 255, 127};

    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->DisableLighting();
    gl->BindTexture(m_nShadowTexture);
    glPushMatrix();
    // The height is fixed at 0 and only the heading is applied, so the shadow lies flat and keeps
    // its size however high the plane flies or however it banks.
    glTranslatef(m_position.x, 0.0f, m_position.z);
    glRotatef(m_attitude.y, 0.0f, 1.0f, 0.0f);
    renderer::DrawTexturedQuad(vertices, m_shadowUV, colours);
    glPopMatrix();
}
