// The level base on the built bundle and a real GL ES 1.1 context: what each
// location sets up (atlases, collision mesh, fog, sky, beam, light 0), the
// sky gradient as drawn, collisions against the real meshes, the owned
// object list, and the world objects drawn with their real models.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <GLES/gl.h>

#include "BundleWorld.h"
#include "GLContext.h"
#include "GameObjects/CEntity.h"
#include "GameObjects/CGameObjectBalloon.h"
#include "GameObjects/CGameObjectCoin.h"
#include "Legacy/CModelQFM.h"
#include "Legacy/CQFMCollision.h"
#include "Level/ILevel.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"

namespace
{
    // The three overrides are empty, so whatever the tests see on a CTestLevel comes from ILevel
    // itself.
    class CTestLevel : public ILevel
    {
    public:
        void Update(float) override {}
        void Draw() override {}
        void DrawSkybox() override {}
    };

    // Counts its own deletions, to see what the level deletes.
    class CCountedEntity : public CEntity
    {
    public:
        explicit CCountedEntity(int* deletions) : m_pDeletions(deletions) {}
        ~CCountedEntity() override { ++*m_pDeletions; }
        void Update(float) override {}
        void Draw() override {}

    private:
        // Borrowed, not owned. The counter must outlive the entity, so the tests declare it before
        // the level that will delete the entity.
        int* m_pDeletions;
    };

    // Lets the tests walk the locations by number. Nothing checks the range, which one test uses
    // on purpose: it passes 5, one past the last location in the tables below.
    GameModels::EModels Location(int n)
    {
        return static_cast<GameModels::EModels>(n);
    }

    // Reads texture layer 0 of the given material straight from the model's array. There is no
    // bounds check, so the model must have more than that many materials.
    unsigned int MaterialTexture(const mdl::CModelQFM& model, unsigned int material)
    {
        return model.m_pMaterials[material].layer[0].nTexture;
    }

    // For the four-component parameters only: position, diffuse, ambient and specular. The vector
    // starts at -99, a value no table below expects, so a query that writes nothing fails the
    // comparison instead of passing by chance.
    std::vector<float> Light0(GLenum which)
    {
        std::vector<float> values(4, -99.0f);
        glGetLightfv(GL_LIGHT0, which, values.data());
        return values;
    }

    // A sphere inside the first box of a mesh: the centre of an axis-aligned
    // box, else of an oriented one.
    bool InsideSomeBox(const CQFMCollision& mesh, math::CVector3D* centre)
    {
        // Axis-aligned boxes are tried first because their centre needs working out from the
        // corners: a box from 10 to 30 on one axis gives 20. An oriented box stores its centre
        // already.
        if (!mesh.m_aabbList.empty())
        {
            const collision::CAABB& box = mesh.m_aabbList.front();
            *centre = (box.vBoxMin + box.vBoxMax) * 0.5f;
            return true;
        }
        if (!mesh.m_obbList.empty())
        {
            *centre = mesh.m_obbList.front().vCentre;
            return true;
        }
        // With neither kind of box there is no point to offer. The output is left untouched, so
        // callers must check the result before using it.
        return false;
    }
}

// One bundle world and one GL context serve the whole suite. The models come from shared
// registries, so flags, textures and tints that one test writes are still there for the next. A
// test therefore either sets what it depends on first or puts it back afterwards.
class Level : public ::testing::Test
{
protected:
    static const unsigned int REGISTRIES =
        testsupport::BUNDLE_TEXTURES | testsupport::BUNDLE_MODELS | testsupport::BUNDLE_COLLISIONS;

    static void SetUpTestSuite() { ms_world.Start(); }
    static void TearDownTestSuite() { ms_world.Stop(); }

    void SetUp() override
    {
        // The context check has to come before the gl calls below, which mean nothing without a
        // current context.
        REQUIRE_GL(Gl());
        ASSERT_TRUE(ms_world.IsLoaded()) << "no bundle at FLITWING_BUNDLE_DIR";
        // Only light 0 and the modelview matrix are reset here. Fog, the renderer's m_bRotated
        // flag and the contents of shared models carry over, so a test that changes those has to
        // deal with them itself.
        glDisable(GL_LIGHT0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // Returns the registry's own model, not a copy, so changes made through the reference last
    // beyond the test. The check is a DBG_ASSERT because gtest's ASSERT macros need a function
    // that returns void.
    mdl::CModelQFM& Model(int location)
    {
        mdl::CModelQFM* model = GameModels::GetGameModel(Location(location));
        DBG_ASSERT(model != nullptr);
        return *model;
    }

    static const testsupport::GLContext& Gl() { return ms_world.Gl(); }

    static testsupport::BundleWorld ms_world;
};

// Only the object is defined here. Start runs later, from SetUpTestSuite, once gtest is about to
// run this suite.
testsupport::BundleWorld Level::ms_world(Level::REGISTRIES, testsupport::BundleWorld::WITHOUT_SOUND);

TEST(LevelBase, ConstructsEmptyWithBlackSkyAndNoMesh)
{
    CTestLevel level;
    EXPECT_EQ(level.m_nScore, 0);
    EXPECT_EQ(level.m_pLevelModel, nullptr);
    EXPECT_EQ(level.m_pBeamModel, nullptr);
    EXPECT_EQ(level.m_pCollision, nullptr);
    EXPECT_TRUE(level.m_gameObjects.empty());
    const unsigned char black[4] = {0, 0, 0, 255};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(level.m_skyTopColour[i], black[i]);
        EXPECT_EQ(level.m_skyBottomColour[i], black[i]);
    }
    EXPECT_EQ(level.m_fogColour.w, 1.0f);
    EXPECT_EQ(level.m_startPosition.y, 0.0f);
    EXPECT_EQ(level.m_fStartHeading, 0.0f);
    // A sphere a million units wide around the origin would reach practically any mesh, so the
    // false answer shows that a level without a mesh reports no collision.
    EXPECT_FALSE(level.Collision(collision::CSphere(math::CVector3D(0, 0, 0), 1e6f)));
}

TEST(LevelBase, OwnsWhatIsAddedSkipsNullAndReleasesOnce)
{
    // Declared outside the inner block so that it still exists when the level's destructor deletes
    // the last entity and raises the count.
    int deletions = 0;
    {
        CTestLevel level;
        level.AddGameObject(nullptr);
        EXPECT_TRUE(level.m_gameObjects.empty());
        // Once added, the entities belong to the level. The test keeps the raw pointers only to
        // compare them and must not delete them.
        CCountedEntity* first = new CCountedEntity(&deletions);
        CCountedEntity* second = new CCountedEntity(&deletions);
        level.AddGameObject(first);
        level.AddGameObject(second);
        ASSERT_EQ(level.m_gameObjects.size(), 2u);
        EXPECT_EQ(level.m_gameObjects[0], first);
        EXPECT_EQ(level.m_gameObjects[1], second);

        // A null entry written directly is skipped.
        level.m_gameObjects.insert(level.m_gameObjects.begin() + 1, nullptr);
        // The list is now first, null, second. Reaching a count of 2 means the release went past
        // the null entry in the middle instead of stopping at it.
        level.Release();
        EXPECT_EQ(deletions, 2);
        EXPECT_TRUE(level.m_gameObjects.empty());

        // Adding after a release shows that the list can still be used. The destructor then
        // deletes this one entity, giving 2 + 1 = 3; a pointer left behind by Release would be
        // deleted a second time.
        level.AddGameObject(new CCountedEntity(&deletions));
    }
    // The destructor deleted what was left, and nothing twice.
    EXPECT_EQ(deletions, 3);
}

TEST_F(Level, EachLocationTakesItsFogSkyMeshAndAtlases)
{
    struct Case
    {
        unsigned int fogMode;
        float fog[4];
        float start, end, density;
        unsigned char top[4];
        unsigned char bottom[4];
    };
    // The row index is the location number. Start and end are checked for the GL_EXP2 rows too,
    // although GL uses only the density in that mode and only start and end in GL_LINEAR.
    const Case cases[5] = {
        {GL_EXP2, {0.6f, 0.6f, 0.5f, 1}, 100, 9000, 0.00018f, {163, 210, 255, 255}, {255, 255, 255, 255}},
        {GL_EXP2, {0.8f, 0.8f, 0.85f, 1}, 100, 9000, 0.00015f, {128, 210, 255, 255}, {170, 172, 159, 255}},
        {GL_EXP2, {0.9f, 0.9f, 0.95f, 1}, 100, 9000, 0.0004f, {74, 115, 199, 255}, {255, 255, 255, 255}},
        {GL_LINEAR, {0, 0, 0, 1}, 1000, 5000, 0.0004f, {4, 3, 17, 255}, {85, 62, 70, 255}},
        {GL_EXP2, {0.745f, 0.471f, 0.188f, 1}, 100, 9000, 0.00015f, {89, 110, 113, 255}, {190, 120, 48, 255}},
    };
    const unsigned int levels = GameTextures::GetGameTexture(GameTextures::TEXTURE_LEVELS);
    const unsigned int objects = GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS);
    // If the two atlases had the same texture name, the check for the swapped order at location 2
    // could not tell right from wrong.
    ASSERT_NE(levels, objects);
    for (int n = 0; n < 5; ++n)
    {
        SCOPED_TRACE(n);
        const Case& c = cases[n];
        mdl::CModelQFM& model = Model(n);
        // Clears the flags on the shared model first. An earlier test may have left them at 2, and
        // then the check below would pass even if SetLevelModel wrote nothing.
        model.SetModelGeneralFlags(0);
        CTestLevel level;
        level.SetLevelModel(model, Location(n));

        EXPECT_EQ(level.m_pLevelModel, &model);
        EXPECT_EQ(model.m_nGeneralFlags, 2u);
        EXPECT_EQ(level.m_pCollision,
                  GameCollisions::GetGameCollision(static_cast<GameCollisions::ECollisions>(n)));
        // The comparison above would also hold if both pointers were null, so the mesh has to be
        // shown to exist as well.
        EXPECT_NE(level.m_pCollision, nullptr);
        EXPECT_EQ(level.m_nFogMode, c.fogMode);
        EXPECT_FLOAT_EQ(level.m_fogColour.x, c.fog[0]);
        EXPECT_FLOAT_EQ(level.m_fogColour.y, c.fog[1]);
        EXPECT_FLOAT_EQ(level.m_fogColour.z, c.fog[2]);
        EXPECT_FLOAT_EQ(level.m_fogColour.w, c.fog[3]);
        EXPECT_EQ(level.m_fFogStart, c.start);
        EXPECT_EQ(level.m_fFogEnd, c.end);
        EXPECT_FLOAT_EQ(level.m_fFogDensity, c.density);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(level.m_skyTopColour[i], c.top[i]) << "top " << i;
            EXPECT_EQ(level.m_skyBottomColour[i], c.bottom[i]) << "bottom " << i;
        }
        // The oil rig's model keeps its two atlases the other way round.
        ASSERT_GE(model.m_nNumMaterials, 2u);
        EXPECT_EQ(MaterialTexture(model, 0), n == 2 ? objects : levels);
        EXPECT_EQ(MaterialTexture(model, 1), n == 2 ? levels : objects);
    }
}

TEST_F(Level, OnlyTheCoastHasTheBeam)
{
    mdl::CModelQFM* beam = GameModels::GetGameModel(GameModels::MODEL_BEAM);
    ASSERT_NE(beam, nullptr);
    // Starts from a value other than the expected 0, so the coast's setup must really write the
    // flags.
    beam->SetModelGeneralFlags(2);
    for (int n = 0; n < 5; ++n)
    {
        SCOPED_TRACE(n);
        CTestLevel level;
        // A marker angle. The coast must reset it to 0, while at the other four locations it has
        // to come through as 77, which shows that SetLevelModel leaves the angle alone there.
        level.m_fBeamAngle = 77.0f;
        level.SetLevelModel(Model(n), Location(n));
        if (n == 3)
        {
            EXPECT_EQ(level.m_pBeamModel, beam);
            EXPECT_EQ(level.m_fBeamAngle, 0.0f);
            EXPECT_EQ(beam->m_nGeneralFlags, 0u);
            EXPECT_EQ(MaterialTexture(*beam, 0), GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS));
        }
        else
        {
            EXPECT_EQ(level.m_pBeamModel, nullptr);
            EXPECT_EQ(level.m_fBeamAngle, 77.0f);
        }
    }
}

// Light 0 per location, fixed relative to the viewer: even with a rotated
// modelview left by earlier drawing, GL keeps the table's direction.
TEST_F(Level, SetsLightZeroPerLocationUnderAnIdentityView)
{
    struct Case
    {
        float position[4];
        float diffuse[4];
        float ambient[4];
    };
    // The fourth position component is 0, which makes each light directional: the first three
    // numbers are a direction, not a place.
    const Case cases[5] = {
        {{-1, 1, -1, 0}, {1, 0.746f, 0.66f, 1}, {0.684f, 0.867f, 1, 1}},
        {{-1, 1, -1, 0}, {1, 0.746f, 0.66f, 1}, {0.684f, 0.867f, 1, 1}},
        {{-1, 1, 1, 0}, {1, 0.746f, 0.66f, 1}, {0.684f, 0.867f, 1, 1}},
        {{-1, 1, 1, 0}, {0.871f, 0.905f, 1, 1}, {0.465f, 0.48f, 0.586f, 1}},
        {{0, 1, 0, 0}, {0.349f, 0.431f, 0.443f, 1}, {0.349f, 0.431f, 0.443f, 1}},
    };
    for (int n = 0; n < 5; ++n)
    {
        SCOPED_TRACE(n);
        glDisable(GL_LIGHT0);
        glLoadIdentity();
        // GL multiplies a light position by the modelview matrix current at the glLightfv call,
        // and glGetLightfv returns the result. Under this rotation the last row's straight-up (0,
        // 1, 0) would read back tilted, unless the setup switches to an identity matrix first.
        glRotatef(70.0f, 0.3f, 1.0f, 0.2f);
        float before[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        {
            CTestLevel level;
            level.SetLevelModel(Model(n), Location(n));
            EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
            const std::vector<float> position = Light0(GL_POSITION);
            const std::vector<float> diffuse = Light0(GL_DIFFUSE);
            const std::vector<float> ambient = Light0(GL_AMBIENT);
            const std::vector<float> specular = Light0(GL_SPECULAR);
            for (int i = 0; i < 4; ++i)
            {
                EXPECT_NEAR(position[i], cases[n].position[i], 1e-5f) << "position " << i;
                EXPECT_NEAR(diffuse[i], cases[n].diffuse[i], 1e-5f) << "diffuse " << i;
                EXPECT_NEAR(ambient[i], cases[n].ambient[i], 1e-5f) << "ambient " << i;
                EXPECT_NEAR(specular[i], 1.0f, 1e-5f) << "specular " << i;
            }
            // Spot exponent and cutoff are single floats, so they are read without Light0. The -1
            // is a value GL does not accept for either, and a cutoff of 180 means the light has no
            // cone.
            float exponent = -1.0f;
            float cutoff = -1.0f;
            glGetLightfv(GL_LIGHT0, GL_SPOT_EXPONENT, &exponent);
            glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
            EXPECT_EQ(exponent, 0.0f);
            EXPECT_EQ(cutoff, 180.0f);
            // The caller's matrix is left as it was.
            float after[16];
            glGetFloatv(GL_MODELVIEW_MATRIX, after);
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(after[i], before[i]);
        }
        // Going away switches lights 0 and 1 off.
        glEnable(GL_LIGHT1);
        {
            // Light 0 went off with the level in the block above, while light 1 was switched on
            // just now. This level never had SetLevelModel called, so light 1 must go off even for
            // a level that was never set up.
            CTestLevel level;
        }
        EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
        EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    }
}

// An unknown location keeps the model and its culling flag, and nothing else.
TEST_F(Level, LocationOutsideTheFiveOnlyStoresTheModel)
{
    mdl::CModelQFM& model = Model(1);
    // Made-up texture names serve as markers. They are never drawn with, only read back to show
    // that the materials were not touched.
    model.SetTextureToMaterial(12345u, 0, 0);
    model.SetTextureToMaterial(12346u, 1, 0);
    model.SetModelGeneralFlags(0);
    CTestLevel level;
    level.SetLevelModel(model, Location(5));
    EXPECT_EQ(level.m_pLevelModel, &model);
    EXPECT_EQ(model.m_nGeneralFlags, 2u);
    EXPECT_EQ(MaterialTexture(model, 0), 12345u);
    EXPECT_EQ(MaterialTexture(model, 1), 12346u);
    EXPECT_EQ(level.m_pCollision, nullptr);
    EXPECT_EQ(level.m_pBeamModel, nullptr);
    EXPECT_EQ(level.m_skyTopColour[0], 0);
    EXPECT_EQ(level.m_skyBottomColour[2], 0);
    // Alpha is still 255 beside the zero colour channels, so this is the constructor's opaque
    // black and not memory that was cleared.
    EXPECT_EQ(level.m_skyTopColour[3], 255);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(level.Collision(collision::CSphere(math::CVector3D(0, 0, 0), 1e6f)));
    // Give the model its atlases back for the other tests.
    CTestLevel restore;
    // The markers sit on the shared model and would outlast this test. Setting location 1 again
    // puts the levels atlas back in material 0 and the objects atlas in material 1.
    restore.SetLevelModel(model, Location(1));
}

TEST_F(Level, CollidesWithTheLocationsRealMeshOnly)
{
    for (int n = 0; n < 5; ++n)
    {
        SCOPED_TRACE(n);
        CTestLevel level;
        level.SetLevelModel(Model(n), Location(n));
        ASSERT_NE(level.m_pCollision, nullptr);
        math::CVector3D inside;
        // Fatal on failure, because without a box the point would not be known to lie inside the
        // mesh and the two collision checks would prove nothing.
        ASSERT_TRUE(InsideSomeBox(*level.m_pCollision, &inside));
        EXPECT_TRUE(level.Collision(collision::CSphere(inside, 20.0f)));
        // The planes' ceiling is 10000: far above that nothing stands.
        EXPECT_FALSE(level.Collision(collision::CSphere(math::CVector3D(inside.x, 20000.0f, inside.z), 20.0f)));
    }
}

TEST_F(Level, SetupFogHandsTheLocationsFogToGl)
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    // One location with exponential fog and one with linear fog, so both modes reach GL.
    for (int n : {0, 3})
    {
        SCOPED_TRACE(n);
        CTestLevel level;
        level.SetLevelModel(Model(n), Location(n));
        // The renderer's flag and GL's own state are both cleared, so each of the two checks after
        // SetupFog has to see a fresh change.
        gl->m_bFogEnabled = false;
        glDisable(GL_FOG);
        level.SetupFog();
        EXPECT_TRUE(gl->m_bFogEnabled);
        EXPECT_TRUE(glIsEnabled(GL_FOG));
        // glGetFloatv converts the mode enum to a float. Enum values are small enough for a float
        // to hold exactly, so the cast back below loses nothing.
        float mode = 0, density = 0, start = 0, end = 0;
        float colour[4] = {};
        glGetFloatv(GL_FOG_MODE, &mode);
        glGetFloatv(GL_FOG_DENSITY, &density);
        glGetFloatv(GL_FOG_START, &start);
        glGetFloatv(GL_FOG_END, &end);
        glGetFloatv(GL_FOG_COLOR, colour);
        EXPECT_EQ(static_cast<unsigned int>(mode), level.m_nFogMode);
        EXPECT_FLOAT_EQ(density, level.m_fFogDensity);
        EXPECT_EQ(start, level.m_fFogStart);
        EXPECT_EQ(end, level.m_fFogEnd);
        EXPECT_NEAR(colour[0], level.m_fogColour.x, 1e-3f);
        EXPECT_NEAR(colour[2], level.m_fogColour.z, 1e-3f);
        gl->m_bFogEnabled = false;
        gl->DrawFog();
    }
}

// The gradient fills the landscape screen: on the turned portrait buffer the
// landscape top edge is the right-hand column, the bottom edge the left.
TEST_F(Level, SkyGradientRunsFromTheBottomColourUpToTheTopColour)
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->m_bRotated = true;
    // The renderer skips a 2D view it already has; start from the 3D one.
    gl->SetupPerspectiveView(320, 480);
    struct Case
    {
        int location;
        unsigned char top[3];
        unsigned char bottom[3];
    };
    const Case cases[] = {{3, {4, 3, 17}, {85, 62, 70}}, {0, {163, 210, 255}, {255, 255, 255}},
                          {4, {89, 110, 113}, {190, 120, 48}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.location);
        CTestLevel level;
        level.SetLevelModel(Model(c.location), Location(c.location));
        // Pure green is far from all the expected colours, so a pixel the gradient failed to cover
        // cannot pass as sky.
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Lighting left on by earlier drawing must not hide the colours.
        gl->EnableLighting();
        level.SetupBackground();

        const std::vector<std::uint8_t> top = Gl().ReadPixel(319, 240);
        const std::vector<std::uint8_t> bottom = Gl().ReadPixel(0, 240);
        // Column 160 is halfway between the two landscape edges, and row 5 lies close to one end,
        // so this also shows that the gradient reaches the side. For location 3 the expected
        // colour is the integer mean: (4 + 85) / 2 = 44, (3 + 62) / 2 = 32, (17 + 70) / 2 = 43.
        const std::vector<std::uint8_t> middle = Gl().ReadPixel(160, 5);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(top[i], c.top[i], 3) << "top " << i;
            EXPECT_NEAR(bottom[i], c.bottom[i], 3) << "bottom " << i;
            EXPECT_NEAR(middle[i], (c.top[i] + c.bottom[i]) / 2, 4) << "middle " << i;
        }
        // Depth writes are back on, with the usual test.
        EXPECT_TRUE(gl->IsDepthWriteEnabled());
        EXPECT_EQ(gl->GetDepthFunc(), static_cast<unsigned>(GL_LESS));
        GLboolean depthMask = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        EXPECT_EQ(depthMask, GL_TRUE);
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    }
    // SetUp does not reset this flag, so it goes back here for the tests that draw upright.
    gl->m_bRotated = false;
}

namespace
{
    // The turned 2D view loaded afresh (the renderer skips a 2D view it
    // already has), with no light or texture left by earlier drawing.
    void StartTurned2D()
    {
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        gl->m_bRotated = true;
        gl->SetupPerspectiveView(320, 480);
        gl->SetupOrthographicView(320, 480);
        gl->DisableLighting();
        gl->ClearUnitTexture(0);
    }

    // A magenta quad over landscape y 0..height (portrait x 0..height) at
    // 2D depth z.
    void DrawMagentaBand(float height, float z)
    {
        const float quad[4 * 3] = {0, 0, z, 480, 0, z, 0, height, z, 480, height, z};
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, quad);
        glColor4f(1.0f, 0.0f, 1.0f, 1.0f);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableClientState(GL_VERTEX_ARRAY);
    }

    void ExpectMagenta(const std::vector<std::uint8_t>& pixel)
    {
        EXPECT_EQ(pixel[0], 255);
        EXPECT_EQ(pixel[1], 0);
        EXPECT_EQ(pixel[2], 255);
    }
}

// The sky writes no depth: a quad drawn after it at the far end of the depth
// range still shows.
TEST_F(Level, WhatIsDrawnAfterTheSkyLiesInFront)
{
    StartTurned2D();
    CTestLevel level;
    level.SetLevelModel(Model(0), Location(0));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    level.SetupBackground();
    DrawMagentaBand(320.0f, -0.999f);
    ExpectMagenta(Gl().ReadPixel(160, 240));
    renderer::COpenGL::GetInstance()->m_bRotated = false;
}

// The sky is drawn after the opaque level: what was drawn before it, even
// just short of the far end of the depth range, stays; the sky fills only the
// rest, and the 3D view it was drawn in is still loaded afterwards.
TEST_F(Level, TheSkyFillsOnlyWhatWasNotDrawnBeforeIt)
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    StartTurned2D();
    CTestLevel level;
    level.SetLevelModel(Model(3), Location(3));
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawMagentaBand(160.0f, -0.9999f);

    gl->SetupPerspectiveView(320, 480);
    gl->SetLookAt(0.0f, 100.0f, 0.0f, 0.0f, 100.0f, 500.0f);
    GLfloat projection[16], modelView[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    gl->EnableLighting();
    level.SetupBackground();

    ExpectMagenta(Gl().ReadPixel(100, 240));
    // The coast's night sky, nowhere the clear colour.
    const std::vector<std::uint8_t> sky = Gl().ReadPixel(240, 240);
    EXPECT_LT(sky[1], 100);
    GLfloat after[16];
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(after[i], projection[i]) << "projection " << i;
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(after[i], modelView[i]) << "model-view " << i;
    EXPECT_TRUE(gl->IsLightingEnabled());
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    gl->DisableLighting();
    gl->m_bRotated = false;
}

TEST_F(Level, DebugDrawingSkipsNullObjects)
{
    int deletions = 0;
    CTestLevel level;
    level.SetLevelModel(Model(2), Location(2));
    level.AddGameObject(new CCountedEntity(&deletions));
    // Pushed straight into the list because AddGameObject drops null. The drawing now meets an
    // inactive object followed by a null one.
    level.m_gameObjects.push_back(nullptr);
    level.m_gameObjects.front()->m_bActive = false;
    level.DrawCollisionPrimitives();
    // GL keeps an error until it is read, so one left by an earlier call would show up here too.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

namespace
{
    // Looks at the origin from -z, far enough that a model of this radius
    // fills a good part of the picture, on a black background.
    void ViewOrigin(float radius)
    {
        renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
        gl->SetupPerspectiveView(320, 480);
        gl->SetPerspective(60.0f, 320.0f / 480.0f, 1.0f, 10000.0f);
        glLoadIdentity();
        // The distance scales with the radius so that models of any size look alike. With a 60
        // degree view, half the visible extent at 4 radii is 4 * tan(30) = 2.31 radii. The model
        // has to stay within the planes at 1 and 10000 set above.
        gl->SetLookAt(0.0f, 0.0f, -4.0f * radius, 0.0f, 0.0f, 0.0f);
        gl->DisableLighting();
        gl->m_bFogEnabled = false;
        gl->DrawFog();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // Each call wipes the picture, so a Coverage count after it belongs only to what was drawn
        // since.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Sampled pixels (every fourth) that are not the black background, in
    // the rows from y0 up to y1.
    int Coverage(const testsupport::GLContext& ctx, int y0 = 0, int y1 = 480)
    {
        int covered = 0;
        for (int y = y0; y < y1; y += 4)
            for (int x = 0; x < 320; x += 4)
            {
                const std::vector<std::uint8_t> p = ctx.ReadPixel(x, y);
                // The channels are ORed and compared with 8, which lets nearly black noise pass as
                // background. The whole picture has 80 * 120 = 9600 samples, the highest possible
                // count.
                covered += (p[0] | p[1] | p[2]) > 8 ? 1 : 0;
            }
        return covered;
    }

    float ModelRadius(const mdl::CModelQFM& model)
    {
        // A radius of 1 or less, zero included, becomes 30, which puts the camera at z = -120.
        // With zero, the eye and the point it looks at would coincide in ViewOrigin.
        return model.m_sphere.fRadius > 1.0f ? model.m_sphere.fRadius : 30.0f;
    }
}

TEST_F(Level, BalloonDrawsTintedScaledAndOnlyWhileActive)
{
    mdl::CModelQFM* model = GameModels::GetGameModel(GameModels::MODEL_BALLOON1);
    ASSERT_NE(model, nullptr);
    ASSERT_GE(model->m_nNumMaterials, 1u);
    model->SetTextureToMaterial(GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS), 0, 0);
    const float radius = ModelRadius(*model);

    CGameObjectBalloon red;
    red.m_pModel = model;
    red.m_colour = math::CVector4D(1.0f, 0.0f, 0.0f, 1.0f);
    red.m_fScale = 1.0f;
    CGameObjectBalloon blue;
    blue.m_pModel = model;
    blue.m_colour = math::CVector4D(0.0f, 0.0f, 1.0f, 1.0f);
    blue.m_fScale = 0.1f;

    // The one model is shared: each balloon tints it just before it draws.
    ViewOrigin(radius);
    red.Draw();
    EXPECT_EQ(model->m_pMaterials[0].ambient.x, 1.0f);
    EXPECT_EQ(model->m_pMaterials[0].ambient.z, 0.0f);
    const int full = Coverage(Gl());
    EXPECT_GT(full, 40);

    ViewOrigin(radius);
    blue.Draw();
    EXPECT_EQ(model->m_pMaterials[0].ambient.x, 0.0f);
    EXPECT_EQ(model->m_pMaterials[0].ambient.z, 1.0f);
    const int small = Coverage(Gl());
    EXPECT_GT(small, 0);
    // Scale 0.1 gives 0.1 * 0.1 = 1/100 of the area, but the limit is 1/20, because sampling every
    // fourth pixel is coarse for so small a shape. If full were 1000, small would be near 10 and
    // has to stay under 50.
    EXPECT_LT(small * 20, full) << "a tenth of the size covers about a hundredth";

    // Burst: nothing drawn, and the shared tint is left alone.
    ViewOrigin(radius);
    red.m_bActive = false;
    red.Draw();
    EXPECT_EQ(Coverage(Gl()), 0);
    // Blue drew last and left z at 1. Had the burst red balloon tinted the model, it would now be
    // 0, so this check depends on the order of the draws.
    EXPECT_EQ(model->m_pMaterials[0].ambient.z, 1.0f);
}

TEST_F(Level, CoinDrawsAtItsPositionTurnedByItsHeading)
{
    mdl::CModelQFM* model = GameModels::GetGameModel(GameModels::MODEL_COIN1);
    ASSERT_NE(model, nullptr);
    model->SetTextureToMaterial(GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS), 0, 0);
    const float radius = ModelRadius(*model);

    CGameObjectCoin coin;
    coin.m_pModel = model;
    ViewOrigin(radius);
    coin.Draw();
    const int faceOn = Coverage(Gl());
    // Fatal, because the comparison by a factor of two further down says little when the first
    // count is close to zero.
    ASSERT_GT(faceOn, 20);

    // A coin is a flat disc: a quarter turn shows it edge-on (or, were it
    // modelled the other way, face-on); either way the picture changes.
    coin.m_rotation.y = 90.0f;
    ViewOrigin(radius);
    coin.Draw();
    const int turned = Coverage(Gl());
    EXPECT_TRUE(turned * 2 < faceOn || faceOn * 2 < turned) << faceOn << " vs " << turned;

    // Raised above the view's centre it shows in the upper half only.
    coin.m_rotation.y = faceOn > turned ? 0.0f : 90.0f;
    // The heading just chosen is the one that covered more pixels, so the raised coin is easy to
    // find in the samples.
    coin.m_position = math::CVector3D(0.0f, 1.5f * radius, 0.0f);
    ViewOrigin(radius);
    coin.Draw();
    EXPECT_GT(Coverage(Gl(), 240, 480), 0);
    // Stops at row 200 instead of the centre row 240, leaving a margin of 40 rows below the
    // middle.
    EXPECT_EQ(Coverage(Gl(), 0, 200), 0);

    ViewOrigin(radius);
    // The same coin in the same place covered pixels a moment ago, so a count of zero now comes
    // from the flag alone.
    coin.m_bActive = false;
    coin.Draw();
    EXPECT_EQ(Coverage(Gl()), 0);
}
