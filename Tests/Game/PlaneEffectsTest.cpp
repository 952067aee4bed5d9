// The plane apart from its flight: construction of its effects and shadow,
// the per-craft set-up, the per-frame update (effects, flight choice,
// propeller, spheres, orientation) and the looping engine sound on OpenAL
// Soft's null device, and its drawing on the headless GL context, all on the
// built bundle.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "BundleWorld.h"
#include "Camera/CGameCamera.h"
#include "ExpectVector.h"
#include "GLContext.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "Math/RandomTables.h"
#include "Plane/CPlane.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"
#include "Sound/CSoundManager.h"

namespace
{
    using testsupport::ExpectVectorNear;
    const int NO_FLIGHT = 2; // a camera type that flies neither model

    unsigned ObjectsAtlas() { return GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS); }

    unsigned EngineBuffer() { return GameSounds::GetGameSound(GameSounds::SOUND_ENGINE); }

    ALint SourceInt(unsigned source, ALenum what)
    {
        ALint value = 0;
        alGetSourcei(source, what, &value);
        return value;
    }

    float SourceFloat(unsigned source, ALenum what)
    {
        ALfloat value = 0.0f;
        alGetSourcef(source, what, &value);
        return value;
    }

    math::CVector3D SourcePosition(unsigned source)
    {
        ALfloat at[3] = {0.0f, 0.0f, 0.0f};
        alGetSourcefv(source, AL_POSITION, at);
        return math::CVector3D(at[0], at[1], at[2]);
    }

    bool IsPlaying(unsigned source) { return SourceInt(source, AL_SOURCE_STATE) == AL_PLAYING; }

    // The whole framebuffer, RGBA rows from the bottom.
    std::vector<std::uint8_t> ReadFrame()
    {
        std::vector<std::uint8_t> pixels(320 * 480 * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 320, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Indices of the pixels that differ from the white background.
    std::vector<int> MarkedPixels(const std::vector<std::uint8_t>& frame)
    {
        std::vector<int> marked;
        for (int i = 0; i < 320 * 480; ++i)
        {
            const std::uint8_t* p = &frame[i * 4];
            if (p[0] < 250 || p[1] < 250 || p[2] < 250)
                marked.push_back(i);
        }
        return marked;
    }
}

class PlaneEffects : public ::testing::Test
{
protected:
    static const unsigned int REGISTRIES =
        testsupport::BUNDLE_TEXTURES | testsupport::BUNDLE_MODELS | testsupport::BUNDLE_SOUNDS;

    static void SetUpTestSuite() { ms_world.Start(); }
    static void TearDownTestSuite() { ms_world.Stop(); }

    void SetUp() override
    {
        REQUIRE_GL(ms_world.Gl());
        ASSERT_TRUE(ms_world.IsLoaded()) << "no bundle at FLITWING_BUNDLE_DIR";
        m_savedGlobals.Save();
        snd::CSoundManager::GetInstance()->StopAll();
        math::InitRandomTables(7u);
        for (int i = 0; i < 3; ++i)
        {
            gGameOptions.nPilotStats[i] = 0;
            gGameOptions.nPlaneStats[i] = 0;
        }
        gGameOptions.nControlType = 0;
        gGameOptions.nTiltResponse = 0;
        gGameInput = TGameInput();
        gGameInput.nSpeedSetting = 1;
        cam::gGameCamera.m_nCameraType = NO_FLIGHT;
        cam::gGameCamera.m_orbitAngles = math::CVector3D(0.0f, 0.0f, 0.0f);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    void TearDown() override
    {
        if (ms_world.IsLoaded())
            snd::CSoundManager::GetInstance()->StopAll();
        m_savedGlobals.Restore();
    }

    // A perspective view from eye to target over a white background, no fog.
    static void View(const math::CVector3D& eye, const math::CVector3D& target)
    {
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        gl->SetupPerspectiveView(320, 480);
        gl->SetPerspective(60.0f, 320.0f / 480.0f, 1.0f, 20000.0f);
        glLoadIdentity();
        gl->SetLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z);
        gl->m_bFogEnabled = false;
        gl->DrawFog();
        gl->DepthMode(true, GL_LESS);
        // The shadow is drawn under whatever alpha test the scene left.
        gl->AlphaMode(false, GL_GREATER, 0.0f);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // A plane of the given craft with its effects emptied, so a picture
    // shows only the model, the propeller and the shadow.
    static void WithoutParticles(CPlane& plane)
    {
        plane.m_trail.DestroySystem();
        plane.m_smoke.DestroySystem();
        plane.m_fire.DestroySystem();
    }

    static testsupport::BundleWorld ms_world;

    testsupport::SavedGameGlobals m_savedGlobals;
};

testsupport::BundleWorld PlaneEffects::ms_world(PlaneEffects::REGISTRIES, testsupport::BundleWorld::WITH_SOUND);

// The shadow's atlas corners and the three effects' set-up.
TEST_F(PlaneEffects, ConstructionSetsUpShadowAndEffects)
{
    CPlane plane;
    EXPECT_EQ(plane.m_nShadowTexture, ObjectsAtlas());
    const float corners[4][2] = {{457, 3}, {503, 3}, {457, 63}, {503, 63}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(plane.m_shadowUV[i].x, corners[i][0] / 1024.0f) << i;
        EXPECT_FLOAT_EQ(plane.m_shadowUV[i].y, corners[i][1] / 1024.0f) << i;
    }

    struct Expected
    {
        const char* name;
        const efx::CParticleSystem* system;
        int atlas[4];
        int halfSize;
        bool alphaTest;
        float alphaRef;
        math::CVector4D startMin, startMax, endMin, endMax;
        math::CVector3D velocityMin, velocityMax, acceleration, spread;
        float emission, sizeMin, sizeMax;
    };
    const Expected expected[] = {
        {"trail", &plane.m_trail, {256, 192, 64, 64}, 5, false, 0.0f,
         {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 0},
         {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, 100.0f, 1.0f, 10.0f},
        {"smoke", &plane.m_smoke, {128, 1, 128, 128}, 10, true, 0.1f,
         {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 0.13f}, {1, 1, 1, 0.13f},
         {-50, 10, -50}, {50, -10, 50}, {0, -1, 0}, {10, 10, 10}, 2.0f, 1.0f, 1.0f},
        {"fire", &plane.m_fire, {1, 1, 128, 128}, 10, true, 0.1f,
         {1, 87 / 255.0f, 0, 1}, {1, 194 / 255.0f, 62 / 255.0f, 1},
         {1, 88 / 255.0f, 0, 0.1f}, {1, 219 / 255.0f, 99 / 255.0f, 0.1f},
         {-50, 10, -50}, {50, -10, 50}, {0, -1, 0}, {10, 10, 10}, 2.0f, 1.0f, 2.0f},
    };
    for (const Expected& e : expected)
    {
        const efx::CParticleSystem& s = *e.system;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(s.m_particles.size(), 5u);
        EXPECT_EQ(s.m_nTexture, ObjectsAtlas());
        EXPECT_FLOAT_EQ(s.m_uv[0].x, e.atlas[0] / 1024.0f);
        EXPECT_FLOAT_EQ(s.m_uv[0].y, e.atlas[1] / 1024.0f);
        EXPECT_FLOAT_EQ(s.m_uv[3].x, (e.atlas[0] + e.atlas[2]) / 1024.0f);
        EXPECT_FLOAT_EQ(s.m_uv[3].y, (e.atlas[1] + e.atlas[3]) / 1024.0f);
        EXPECT_EQ(s.m_nHalfWidth, e.halfSize);
        EXPECT_EQ(s.m_nHalfHeight, e.halfSize);
        EXPECT_FALSE(s.m_bDepthWrite);
        EXPECT_TRUE(s.m_bBlend);
        EXPECT_EQ(s.m_nBlendSrc, static_cast<unsigned>(GL_SRC_ALPHA));
        EXPECT_EQ(s.m_nBlendDst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA));
        EXPECT_EQ(s.m_bAlphaTest, e.alphaTest);
        EXPECT_EQ(s.m_nAlphaFunc, static_cast<unsigned>(GL_GREATER));
        EXPECT_FLOAT_EQ(s.m_fAlphaRef, e.alphaRef);
        ExpectVectorNear(s.m_startColourMin, e.startMin, 1e-6f, "start min");
        ExpectVectorNear(s.m_startColourMax, e.startMax, 1e-6f, "start max");
        ExpectVectorNear(s.m_endColourMin, e.endMin, 1e-6f, "end min");
        ExpectVectorNear(s.m_endColourMax, e.endMax, 1e-6f, "end max");
        ExpectVectorNear(s.m_velocityMin, e.velocityMin, 0.0f, "velocity min");
        ExpectVectorNear(s.m_velocityMax, e.velocityMax, 0.0f, "velocity max");
        ExpectVectorNear(s.m_acceleration, e.acceleration, 0.0f, "acceleration");
        ExpectVectorNear(s.m_spread, e.spread, 0.0f, "spread");
        EXPECT_EQ(s.m_fEmission, e.emission);
        EXPECT_EQ(s.m_fLifeMin, 0.5f);
        EXPECT_EQ(s.m_fLifeMax, 1.0f);
        EXPECT_EQ(s.m_fSizeMin, e.sizeMin);
        EXPECT_EQ(s.m_fSizeMax, e.sizeMax);
        // Born around the origin, rising 10 to 30 (smoke, fire) or at 1.
        for (const efx::CParticle* particle : s.m_particles)
        {
            EXPECT_LE(std::fabs(particle->m_position.x), e.spread.x + 1e-4f);
            EXPECT_GE(particle->m_velocity.y, e.velocityMin.y - 1e-4f);
            EXPECT_LE(particle->m_velocity.y, e.velocityMin.y + std::fabs(e.velocityMax.y - e.velocityMin.y) + 1e-4f);
        }
    }
}

// SetModel takes the craft's constants and the propeller for the three
// crafts, and only the model for any other id.
TEST_F(PlaneEffects, SetModelTakesEachCraftsConstants)
{
    struct Case
    {
        GameModels::EModels id;
        math::CVector3D prop, smoke, left, right;
        float radius;
    };
    const Case cases[] = {
        {GameModels::MODEL_CLOUDWALKER_BIPLANE, {0, 0.198f, 42.42f}, {0, 0.198f, 0},
         {41.85f, 2.448f, 21.133f}, {-41.85f, 2.448f, 21.133f}, 8.0f},
        {GameModels::MODEL_SIROCCO_MONOPLANE, {0, -0.699f, 43.67f}, {0, -0.699f, 0},
         {43.307f, 0.992f, 19.682f}, {-43.307f, 0.992f, 19.682f}, 5.0f},
        {GameModels::MODEL_SEAPIG_SEAPLANE, {0, 8.873f, 33.774f}, {0, 8.873f, 0},
         {44.877f, 1.676f, 20.594f}, {-44.877f, 1.676f, 20.594f}, 6.0f},
    };
    mdl::CModelQFM* propeller = GameModels::GetGameModel(GameModels::MODEL_PROPELLOR);
    ASSERT_NE(propeller, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        mdl::CModelQFM* model = GameModels::GetGameModel(c.id);
        ASSERT_NE(model, nullptr);
        model->SetTextureToMaterial(0u, 0, 0);
        propeller->SetTextureToMaterial(0u, 0, 0);
        CPlane plane;
        plane.SetModel(*model, c.id);
        EXPECT_EQ(plane.m_pModel, model);
        EXPECT_EQ(plane.m_pPropModel, propeller);
        ExpectVectorNear(plane.m_propOffset, c.prop, 0.0f, "propeller");
        ExpectVectorNear(plane.m_smokeOffset, c.smoke, 0.0f, "smoke");
        ExpectVectorNear(plane.m_leftWingTip, c.left, 0.0f, "left tip");
        ExpectVectorNear(plane.m_rightWingTip, c.right, 0.0f, "right tip");
        ExpectVectorNear(plane.m_leftWingSphere.vCentre, c.left, 0.0f, "left sphere");
        ExpectVectorNear(plane.m_rightWingSphere.vCentre, c.right, 0.0f, "right sphere");
        EXPECT_EQ(plane.m_leftWingSphere.fRadius, c.radius);
        EXPECT_EQ(plane.m_rightWingSphere.fRadius, c.radius);
        for (mdl::CModelQFM* part : {model, propeller})
        {
            ASSERT_GE(part->m_nNumMaterials, 1u);
            EXPECT_EQ(part->m_pMaterials[0].layer[0].nTexture, ObjectsAtlas());
            if (part->m_nNumMaterials > 1)
            {
                EXPECT_EQ(part->m_pMaterials[1].layer[0].nTexture, ObjectsAtlas());
            }
        }
    }

    mdl::CModelQFM* balloon = GameModels::GetGameModel(GameModels::MODEL_BALLOON1);
    ASSERT_NE(balloon, nullptr);
    CPlane other;
    other.SetModel(*balloon, GameModels::MODEL_BALLOON1);
    EXPECT_EQ(other.m_pModel, balloon);
    EXPECT_EQ(other.m_pPropModel, nullptr);
    ExpectVectorNear(other.m_leftWingTip, math::CVector3D(0, 0, 0), 0.0f, "other left tip");
    EXPECT_EQ(other.m_leftWingSphere.fRadius, 0.0f);
}

// The wing-tip spheres after an update: position + tip turned by roll, then
// pitch, then heading (each expected point worked out by hand from the
// biplane's tips). The body sphere sits on the position with its radius.
TEST_F(PlaneEffects, WingTipSpheresFollowTheAttitude)
{
    struct Case
    {
        const char* name;
        math::CVector3D attitude; // pitch, heading, roll
        math::CVector3D left;     // relative to the position
        math::CVector3D right;
    };
    const Case cases[] = {
        {"level", {0, 0, 0}, {41.85f, 2.448f, 21.133f}, {-41.85f, 2.448f, 21.133f}},
        // Heading 90 flies along +x: the left wing points to -z.
        {"heading 90", {0, 90, 0}, {21.133f, 2.448f, -41.85f}, {21.133f, 2.448f, 41.85f}},
        // A right bank lifts the left wing.
        {"roll 90", {0, 0, 90}, {-2.448f, 41.85f, 21.133f}, {-2.448f, -41.85f, 21.133f}},
        // Nose down: the nose-ward offset of the tips points down.
        {"pitch 90", {90, 0, 0}, {41.85f, -21.133f, 2.448f}, {-41.85f, -21.133f, 2.448f}},
        // Roll first, then heading.
        {"roll 90 heading 90", {0, 90, 90}, {21.133f, 41.85f, 2.448f}, {21.133f, -41.85f, 2.448f}},
        {"heading 180", {0, 180, 0}, {-41.85f, 2.448f, -21.133f}, {41.85f, 2.448f, -21.133f}},
    };
    mdl::CModelQFM* model = GameModels::GetGameModel(GameModels::MODEL_CLOUDWALKER_BIPLANE);
    ASSERT_NE(model, nullptr);
    const math::CVector3D position(100.0f, 800.0f, -300.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlane plane;
        plane.SetModel(*model, GameModels::MODEL_CLOUDWALKER_BIPLANE);
        plane.m_sphere = collision::CSphere(math::CVector3D(0, 0, 0), 20.0f);
        plane.m_position = position;
        plane.m_attitude = c.attitude;
        plane.Update(0.01f);
        ExpectVectorNear(plane.m_leftWingSphere.vCentre, position + c.left, 1e-3f, "left");
        ExpectVectorNear(plane.m_rightWingSphere.vCentre, position + c.right, 1e-3f, "right");
        EXPECT_EQ(plane.m_leftWingSphere.fRadius, 8.0f);
        ExpectVectorNear(plane.m_sphere.vCentre, position, 0.0f, "body");
        EXPECT_EQ(plane.m_sphere.fRadius, 20.0f);
    }
}

// The update flies the model of the camera type: 0 the original (which
// carries the camera), 1 the new one, any other none at all.
TEST_F(PlaneEffects, UpdateFliesTheModelOfTheCameraType)
{
    struct Case
    {
        int cameraType;
        bool moves;
        bool cameraFollows;
    };
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, false}, {-1, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cameraType);
        cam::gGameCamera.m_nCameraType = c.cameraType;
        cam::gGameCamera.PositionCamera(0, 1045, -220, 0, 1000, 0, 0, 1, 0);
        CPlane plane;
        plane.m_position = math::CVector3D(0.0f, 1000.0f, 0.0f);
        plane.m_fSpeed = 100.0f;
        plane.m_fTargetSpeed = 100.0f;
        plane.Update(0.1f);
        const float travelled = plane.m_position.z;
        EXPECT_NEAR(travelled, c.moves ? 10.0f : 0.0f, 1e-4f);
        EXPECT_NEAR(cam::gGameCamera.m_position.z, c.cameraFollows ? -210.0f : -220.0f, 1e-3f);
        ExpectVectorNear(plane.m_sphere.vCentre, plane.m_position, 0.0f, "body sphere");
    }
}

// The engine's pitch factor after an update, by the plane's pitch, and what
// the factor was before (kept in the two 20-30 degree bands).
TEST_F(PlaneEffects, EnginePitchFollowsThePlanesPitch)
{
    struct Case
    {
        float before;
        float pitch;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 45.0f, 1.15f},  {1.0f, 40.0f, 1.15f}, {1.0f, 39.9f, 1.1f},  {1.0f, 30.0f, 1.1f},
        {0.7f, 29.9f, 0.7f},   {0.7f, 20.0f, 0.7f},  {1.0f, 19.9f, 1.05f}, {1.2f, 10.0f, 1.05f},
        {1.2f, 9.9f, 1.0f},    {1.2f, 0.0f, 1.0f},   {1.2f, -9.9f, 1.0f},  {1.0f, -10.0f, 0.95f},
        {1.0f, -19.9f, 0.95f}, {0.7f, -20.0f, 0.7f}, {0.7f, -29.9f, 0.7f}, {1.0f, -30.0f, 0.9f},
        {1.0f, -39.9f, 0.9f},  {1.0f, -40.0f, 0.85f}, {1.0f, -50.0f, 0.85f},
    };
    for (const Case& c : cases)
    {
        CPlane plane;
        plane.m_fEnginePitch = c.before;
        plane.m_attitude.x = c.pitch;
        plane.Update(0.01f);
        EXPECT_FLOAT_EQ(plane.m_fEnginePitch, c.expected) << "pitch " << c.pitch << " from " << c.before;
    }

    // Into the bands from either side: levelling out from 35 keeps 1.1,
    // rising from 15 keeps 1.05.
    const float paths[2][3] = {{35.0f, 25.0f, 1.1f}, {15.0f, 25.0f, 1.05f}};
    for (const auto& path : paths)
    {
        CPlane plane;
        plane.m_attitude.x = path[0];
        plane.Update(0.01f);
        plane.m_attitude.x = path[1];
        plane.Update(0.01f);
        EXPECT_FLOAT_EQ(plane.m_fEnginePitch, path[2]) << "from " << path[0];
    }
}

// The first active update starts the looping engine sound at the plane with
// the engine settings; later updates carry the position and the factor of
// the previous update to the source.
TEST_F(PlaneEffects, EngineSoundStartsLoopingAndFollowsThePlane)
{
    ASSERT_NE(EngineBuffer(), ~0u) << "the engine sound did not load";
    CPlane plane;
    plane.m_position = math::CVector3D(10.0f, 500.0f, -20.0f);
    plane.m_attitude.x = 45.0f;
    plane.Update(0.01f);
    const unsigned source = plane.m_nEngineSource;
    ASSERT_NE(source, ~0u);
    EXPECT_EQ(plane.m_nEngineBuffer, EngineBuffer());
    EXPECT_TRUE(IsPlaying(source));
    EXPECT_EQ(SourceInt(source, AL_BUFFER), static_cast<ALint>(EngineBuffer()));
    EXPECT_EQ(SourceInt(source, AL_LOOPING), AL_TRUE);
    EXPECT_EQ(SourceInt(source, AL_SOURCE_RELATIVE), AL_FALSE);
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_GAIN), 1.0f);
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_REFERENCE_DISTANCE), 50.0f);
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_MAX_DISTANCE), 10000.0f);
    // Started with the factor before this update's pitch was read.
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_PITCH), 1.0f);
    ExpectVectorNear(SourcePosition(source), plane.m_position, 1e-4f, "start position");
    EXPECT_FLOAT_EQ(plane.m_fEnginePitch, 1.15f);

    plane.m_position = math::CVector3D(-40.0f, 700.0f, 90.0f);
    plane.m_attitude.x = -45.0f;
    plane.Update(0.01f);
    EXPECT_EQ(plane.m_nEngineSource, source);
    EXPECT_TRUE(IsPlaying(source));
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_PITCH), 1.15f);
    ExpectVectorNear(SourcePosition(source), plane.m_position, 1e-4f, "moved");
    plane.Update(0.01f);
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_PITCH), 0.85f);
}

// A crash stops the engine at the next update and frees the source; the
// respawn takes a source and plays the sound again. Destroying the plane
// stops a running engine.
TEST_F(PlaneEffects, CrashStopsTheEngineAndRespawnRestartsIt)
{
    ASSERT_NE(EngineBuffer(), ~0u);
    unsigned source = ~0u;
    {
        CPlane plane;
        plane.Update(0.01f);
        source = plane.m_nEngineSource;
        ASSERT_NE(source, ~0u);
        ASSERT_TRUE(IsPlaying(source));
        // Halfway through the loop when the plane crashes.
        ALint bytes = 0;
        ALint frequency = 0;
        ALint bits = 0;
        ALint channels = 0;
        alGetBufferi(EngineBuffer(), AL_SIZE, &bytes);
        alGetBufferi(EngineBuffer(), AL_FREQUENCY, &frequency);
        alGetBufferi(EngineBuffer(), AL_BITS, &bits);
        alGetBufferi(EngineBuffer(), AL_CHANNELS, &channels);
        ASSERT_GT(frequency * bits * channels, 0);
        const float length = static_cast<float>(bytes) / static_cast<float>(bits / 8 * channels * frequency);
        alSourcef(source, AL_SEC_OFFSET, length * 0.5f);
        ASSERT_GT(SourceFloat(source, AL_SEC_OFFSET), length * 0.4f);

        plane.m_bActive = false;
        plane.Update(0.01f);
        EXPECT_EQ(plane.m_nEngineSource, ~0u);
        EXPECT_EQ(SourceInt(source, AL_SOURCE_STATE), AL_STOPPED);
        plane.Update(0.01f);
        EXPECT_EQ(plane.m_nEngineSource, ~0u);

        plane.m_bActive = true;
        plane.Update(0.01f);
        source = plane.m_nEngineSource;
        ASSERT_NE(source, ~0u);
        EXPECT_TRUE(IsPlaying(source));
        EXPECT_EQ(SourceInt(source, AL_BUFFER), static_cast<ALint>(EngineBuffer()));
        EXPECT_LT(SourceFloat(source, AL_SEC_OFFSET), length * 0.25f) << "the loop starts again from its start";
    }
    EXPECT_EQ(SourceInt(source, AL_SOURCE_STATE), AL_STOPPED);
}

// With every pool source busy the engine stays silent and asks again each
// update; it takes the first source that comes free.
TEST_F(PlaneEffects, EngineWaitsForAFreeSource)
{
    ASSERT_NE(EngineBuffer(), ~0u);
    snd::CSoundManager* pool = snd::CSoundManager::GetInstance();
    std::vector<unsigned> busy;
    for (unsigned i = 0; i < pool->GetNumSources(); ++i)
    {
        const int source = pool->GetSource(i);
        if (source == -1)
            continue;
        const ALuint name = static_cast<ALuint>(source);
        alSourcei(name, AL_BUFFER, static_cast<ALint>(EngineBuffer()));
        alSourcei(name, AL_LOOPING, AL_TRUE);
        alSourcePlay(name);
        busy.push_back(name);
    }
    ASSERT_FALSE(busy.empty()) << "no pool sources on the null device";
    ASSERT_EQ(pool->GetFreeSoundSource(), -1);

    CPlane plane;
    plane.Update(0.01f);
    EXPECT_EQ(plane.m_nEngineSource, ~0u);
    plane.Update(0.01f);
    EXPECT_EQ(plane.m_nEngineSource, ~0u);

    alSourceStop(busy.back());
    plane.Update(0.01f);
    EXPECT_EQ(plane.m_nEngineSource, busy.back());
    EXPECT_TRUE(IsPlaying(busy.back()));
    for (unsigned name : busy)
        alSourcei(name, AL_LOOPING, AL_FALSE);
}

// Without the engine's buffer the source is taken but never played, and the
// plane holds it instead of taking another each update; letting it go does
// not stop what another user plays on it meanwhile.
TEST_F(PlaneEffects, MissingEngineSoundHoldsOneSilentSource)
{
    GameSounds::DeleteGameSounds();
    ASSERT_EQ(EngineBuffer(), ~0u);
    CPlane plane;
    plane.Update(0.01f);
    const unsigned held = plane.m_nEngineSource;
    EXPECT_NE(held, ~0u);
    EXPECT_EQ(plane.m_nEngineBuffer, ~0u);
    if (held != ~0u)
    {
        EXPECT_FALSE(IsPlaying(held));
    }
    plane.Update(0.01f);
    EXPECT_EQ(plane.m_nEngineSource, held);

    // The pool sees the held source as free; a crash of the plane must not
    // stop the sound another user started on it.
    ASSERT_EQ(snd::CSoundManager::GetInstance()->GetFreeSoundSource(), static_cast<int>(held));
    ALuint other = 0;
    alGenBuffers(1, &other);
    const std::vector<short> tone(4410, 1000);
    alBufferData(other, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * sizeof(short)), 44100);
    alSourcei(held, AL_BUFFER, static_cast<ALint>(other));
    alSourcei(held, AL_LOOPING, AL_TRUE);
    alSourcePlay(held);
    plane.m_bActive = false;
    plane.Update(0.01f);
    EXPECT_EQ(plane.m_nEngineSource, ~0u);
    EXPECT_TRUE(IsPlaying(held)) << "the crash stopped another user's sound";
    alSourceStop(held);
    alSourcei(held, AL_BUFFER, 0);
    alDeleteBuffers(1, &other);

    ASSERT_TRUE(testsupport::LoadBundleRegistries(testsupport::BUNDLE_SOUNDS));
    EXPECT_NE(EngineBuffer(), ~0u);
}

// A crashed plane: the flight, propeller, spheres and orientation stand
// still; the trail stops emitting and dies out while smoke and fire burn at
// the crash point.
TEST_F(PlaneEffects, InactivePlaneOnlyBurns)
{
    cam::gGameCamera.m_nCameraType = 0;
    CPlane plane;
    plane.m_position = math::CVector3D(50.0f, 300.0f, 70.0f);
    plane.m_fSpeed = 200.0f;
    plane.m_fTargetSpeed = 200.0f;
    plane.m_attitude = math::CVector3D(10.0f, 30.0f, -20.0f);
    plane.Update(0.1f);
    const math::CVector3D position = plane.m_position;
    const math::CVector3D attitude = plane.m_attitude;
    const float spin = plane.m_propRotation.z;
    const math::CVector3D left = plane.m_leftWingSphere.vCentre;
    const float m3 = plane.m_orientation.m[3];

    plane.m_bActive = false;
    float life = 0.0f;
    for (int i = 0; i < 120; ++i)
        plane.Update(1.0f / 60.0f);
    ExpectVectorNear(plane.m_position, position, 0.0f, "position");
    ExpectVectorNear(plane.m_attitude, attitude, 0.0f, "attitude");
    EXPECT_EQ(plane.m_propRotation.z, spin);
    ExpectVectorNear(plane.m_leftWingSphere.vCentre, left, 0.0f, "wing sphere");
    EXPECT_EQ(plane.m_orientation.m[3], m3);
    EXPECT_EQ(plane.m_trail.m_fEmission, 0.0f);
    EXPECT_EQ(plane.m_trail.m_fLifeMin, 0.0f);
    EXPECT_EQ(plane.m_trail.m_fLifeMax, 0.0f);
    for (const efx::CParticle* particle : plane.m_trail.m_particles)
        life += particle->m_fLife;
    EXPECT_EQ(life, 0.0f) << "every trail particle dormant after two seconds";
    ExpectVectorNear(plane.m_smoke.m_position, position, 0.0f, "smoke emitter");
    ExpectVectorNear(plane.m_fire.m_position, position, 0.0f, "fire emitter");
    bool smokeNear = false;
    for (const efx::CParticle* particle : plane.m_smoke.m_particles)
        smokeNear = smokeNear || std::sqrt(math::DistanceSquared(particle->m_position, position)) < 100.0f;
    EXPECT_TRUE(smokeNear);
}

// The trail leaves the plane at its smoke offset (not turned with it), in the
// colour of the speed setting; an unknown setting keeps the last colour.
TEST_F(PlaneEffects, TrailColourFollowsTheSpeedSetting)
{
    struct Step
    {
        int setting;
        math::CVector3D rgb;
    };
    const Step steps[] = {
        {3, {1, 1, 1}},           // unknown at the start: still white
        {0, {0.5f, 1, 0.5f}},     // green
        {1, {1, 1, 0}},           // yellow
        {-1, {1, 1, 0}},          // unknown: stays yellow
        {2, {1, 0.5f, 0.25f}},    // orange
        {7, {1, 0.5f, 0.25f}},
    };
    mdl::CModelQFM* model = GameModels::GetGameModel(GameModels::MODEL_SEAPIG_SEAPLANE);
    ASSERT_NE(model, nullptr);
    CPlane plane;
    plane.SetModel(*model, GameModels::MODEL_SEAPIG_SEAPLANE);
    plane.m_position = math::CVector3D(5.0f, 400.0f, 6.0f);
    plane.m_attitude = math::CVector3D(20.0f, 90.0f, 30.0f);
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.setting);
        gGameInput.nSpeedSetting = s.setting;
        plane.Update(0.01f);
        const math::CVector4D start(s.rgb.x, s.rgb.y, s.rgb.z, 1.0f);
        const math::CVector4D end(s.rgb.x, s.rgb.y, s.rgb.z, 0.0f);
        ExpectVectorNear(plane.m_trail.m_startColourMin, start, 1e-6f, "start min");
        ExpectVectorNear(plane.m_trail.m_startColourMax, start, 1e-6f, "start max");
        ExpectVectorNear(plane.m_trail.m_endColourMin, end, 1e-6f, "end min");
        ExpectVectorNear(plane.m_trail.m_endColourMax, end, 1e-6f, "end max");
        EXPECT_EQ(plane.m_trail.m_fEmission, 100.0f);
        EXPECT_FLOAT_EQ(plane.m_trail.m_fLifeMin, 0.1f);
        EXPECT_FLOAT_EQ(plane.m_trail.m_fLifeMax, 0.5f);
        ExpectVectorNear(plane.m_trail.m_position, math::CVector3D(5.0f, 408.873f, 6.0f), 1e-3f, "trail emitter");
        ExpectVectorNear(plane.m_smoke.m_position, plane.m_position, 0.0f, "smoke emitter");
    }
}

// The propeller turns 1600 degrees a second and wraps by one step per update.
TEST_F(PlaneEffects, PropellerSpinsAndWrapsOncePerUpdate)
{
    struct Case
    {
        float start;
        float dt;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 440.0f}, // the largest frame: one wrap only
        {0.0f, 0.1f, 160.0f},
        {300.0f, 0.1f, 100.0f},
        {-400.0f, 0.0f, -40.0f},
        {200.0f, 0.1f, 360.0f}, // not above 360: kept
    };
    for (const Case& c : cases)
    {
        CPlane plane;
        plane.m_propRotation.z = c.start;
        plane.Update(c.dt);
        EXPECT_NEAR(plane.m_propRotation.z, c.expected, 1e-3f) << c.start << " + " << c.dt;
    }

    CPlane plane;
    for (int i = 0; i < 600; ++i)
    {
        plane.Update(1.0f / 60.0f);
        ASSERT_LE(plane.m_propRotation.z, 360.0f);
        ASSERT_GE(plane.m_propRotation.z, 0.0f);
    }
}

// In flight the plane draws its model and the ground shadow (a 100 x 200
// half-transparent quad at height 1 under the plane, turned with its
// heading); crashed, it draws neither. The renderer's cached state and the
// GL client state are left as the drawing found them.
TEST_F(PlaneEffects, DrawsModelAndShadowOnlyInFlight)
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    mdl::CModelQFM* model = GameModels::GetGameModel(GameModels::MODEL_SIROCCO_MONOPLANE);
    ASSERT_NE(model, nullptr);
    CPlane plane;
    plane.SetModel(*model, GameModels::MODEL_SIROCCO_MONOPLANE);
    WithoutParticles(plane);

    GLint depthBefore = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);

    // The model, seen level from behind; its shadow is far below the view.
    plane.m_position = math::CVector3D(0.0f, 3000.0f, 0.0f);
    View(math::CVector3D(0.0f, 3000.0f, -200.0f), plane.m_position);
    plane.Draw();
    const size_t modelPixels = MarkedPixels(ReadFrame()).size();
    EXPECT_GT(modelPixels, 500u);
    View(math::CVector3D(0.0f, 3000.0f, -200.0f), plane.m_position);
    plane.m_bActive = false;
    plane.Draw();
    EXPECT_EQ(MarkedPixels(ReadFrame()).size(), 0u) << "a crashed plane draws no model";
    EXPECT_TRUE(gl->IsDepthWriteEnabled());
    EXPECT_EQ(gl->GetDepthFunc(), static_cast<unsigned>(GL_LESS));
    EXPECT_TRUE(gl->IsLightingEnabled());
    plane.m_bActive = true;

    // The shadow, seen from above with the plane far overhead.
    const math::CVector3D eye(0.0f, 400.0f, -300.0f);
    const math::CVector3D ground(0.0f, 0.0f, 0.0f);
    plane.m_position = math::CVector3D(0.0f, 9000.0f, 0.0f);
    std::vector<int> shadows[2];
    for (int turn = 0; turn < 2; ++turn)
    {
        plane.m_attitude.y = turn * 90.0f;
        View(eye, ground);
        plane.Draw();
        const std::vector<std::uint8_t> frame = ReadFrame();
        shadows[turn] = MarkedPixels(frame);
        EXPECT_GT(shadows[turn].size(), 1000u) << "heading " << turn * 90;
        int darkest = 255;
        for (int i : shadows[turn])
            darkest = std::min<int>(darkest, frame[i * 4]);
        // The silhouette's black blended at about half strength over white.
        EXPECT_GT(darkest, 100) << "heading " << turn * 90;
        EXPECT_LT(darkest, 200) << "heading " << turn * 90;
        EXPECT_TRUE(gl->IsLightingEnabled());
    }
    EXPECT_NE(shadows[0], shadows[1]) << "the shadow turns with the heading";

    // Moved sideways out of view, its shadow goes with it.
    plane.m_position = math::CVector3D(5000.0f, 9000.0f, 0.0f);
    View(eye, ground);
    plane.Draw();
    EXPECT_EQ(MarkedPixels(ReadFrame()).size(), 0u);

    GLint depthAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Crashed, the plane draws its fire and smoke at the crash point, over the
// scene (no depth writes), and puts depth writes and lighting back.
TEST_F(PlaneEffects, CrashedPlaneDrawsFireAndSmoke)
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    CPlane plane;
    plane.m_position = math::CVector3D(0.0f, 500.0f, 0.0f);
    plane.m_bActive = false;
    for (int i = 0; i < 90; ++i)
        plane.Update(1.0f / 60.0f);
    View(math::CVector3D(0.0f, 520.0f, -150.0f), plane.m_position);
    plane.Draw();
    EXPECT_GT(MarkedPixels(ReadFrame()).size(), 100u);
    EXPECT_TRUE(gl->IsDepthWriteEnabled());
    EXPECT_EQ(gl->GetDepthFunc(), static_cast<unsigned>(GL_LESS));
    EXPECT_TRUE(gl->IsLightingEnabled());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
