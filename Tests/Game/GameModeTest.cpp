// The four game modes on the built bundle, with a real GL ES 1.1 context and
// OpenAL Soft's null device: what each mode places from the real layouts of
// every location, the start and respawn points, the pick-up rules and their
// scores and sounds, and what the modes draw.
#include <gtest/gtest.h>

#include <unistd.h>

#include <AL/al.h>
#include <GLES/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Camera/CGameCamera.h"
#include "BundleWorld.h"
#include "GLContext.h"
#include "GameModes/CGameModeBalloonBurst.h"
#include "GameModes/CGameModeCoinCollect.h"
#include "GameModes/CGameModeFreeFlight.h"
#include "GameModes/CGameModeRingFlyThrough.h"
#include "GameModes/GameModeCommon.h"
#include "GameObjects/CGameObjectBalloon.h"
#include "GameObjects/CGameObjectCoin.h"
#include "GameObjects/CGameObjectRing.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "PlayingSources.h"
#include "Math/RandomTables.h"
#include "Plane/CPlane.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "Sound/COpenAL.h"
#include "Sound/CSoundManager.h"

namespace
{
    // Valid locations run from 0 to 4, so the constant itself also serves the tests below as the
    // first location that does not exist.
    const int LOCATIONS = 5;
    const int DIFFICULTIES = 3;
    // Far from every item of every layout.
    const math::CVector3D FAR_AWAY(90000.0f, 90000.0f, 90000.0f);

    // Counts its draws; stands in for an object placed where a test wants it.
    class CDrawCounter : public CEntity
    {
    public:
        // The counter belongs to the caller and has to outlive the mode that holds this object.
        explicit CDrawCounter(int* draws) : m_pDraws(draws) {}
        void Update(float) override {}
        void Draw() override { ++*m_pDraws; }

    private:
        int* m_pDraws;
    };

    void ExpectVector(const math::CVector3D& actual, const math::CVector3D& expected, float tolerance = 1e-3f)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    unsigned int ObjectsAtlas()
    {
        return GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS);
    }

    // Reads the first layer of the first material without checking the pointer, so callers assert
    // that the model is not null before they come here.
    unsigned int Material0Texture(const mdl::CModelQFM* model)
    {
        return model->m_pMaterials[0].layer[0].nTexture;
    }

    // The plane parked out of the way: inactive, so its update leaves its
    // spheres where a test puts them (the pick-up test ignores the flag).
    CPlane* NewParkedPlane()
    {
        // The radii matter to the tests below. Against a coin of radius 30, the body sphere
        // reaches 20 + 30 = 50 units and a wing sphere 8 + 30 = 38.
        CPlane* plane = new CPlane();
        plane->m_bActive = false;
        plane->m_position = FAR_AWAY;
        plane->m_sphere = collision::CSphere(FAR_AWAY, 20.0f);
        plane->m_leftWingSphere = collision::CSphere(FAR_AWAY, 8.0f);
        plane->m_rightWingSphere = collision::CSphere(FAR_AWAY, 8.0f);
        return plane;
    }

    // Moves the plane's body sphere (and its position) to centre.
    void PutBodyAt(CPlane& plane, const math::CVector3D& centre)
    {
        // The wing spheres are left where they are, so after a Park only the body can touch
        // anything.
        plane.m_position = centre;
        plane.m_sphere.vCentre = centre;
    }

    void Park(CPlane& plane)
    {
        PutBodyAt(plane, FAR_AWAY);
        plane.m_leftWingSphere.vCentre = FAR_AWAY;
        plane.m_rightWingSphere.vCentre = FAR_AWAY;
    }

    // One run as the main game builds it: the mode with the plane, its
    // Initialise, then the plane added last.
    template <class TMode>
    struct ModeRun
    {
        // The plane member is declared before the mode and so is built first, which the mode's
        // constructor relies on when it takes *plane. Initialise reads gGameOptions, so a test
        // must set the level and difficulty before it creates a ModeRun.
        ModeRun() : plane(NewParkedPlane()), mode(new TMode(*plane))
        {
            mode->Initialise();
            mode->AddGameObject(plane);
        }

        // The objects the mode placed (the plane, last, left out).
        template <class TObject>
        std::vector<TObject*> Objects() const
        {
            std::vector<TObject*> objects;
            for (CEntity* object : mode->m_gameObjects)
            {
                if (object == plane)
                    continue;
                // An object of another type fails the test but is left out of the result, so
                // callers never receive a null pointer in the list.
                TObject* typed = dynamic_cast<TObject*>(object);
                EXPECT_NE(typed, nullptr);
                if (typed != nullptr)
                    objects.push_back(typed);
            }
            return objects;
        }

        // One frame with the plane's body at centre, then the plane parked.
        void PassAt(const math::CVector3D& centre, float dt = 0.02f)
        {
            // Only the body is moved in, so each pass tests one sphere. Parking the plane after
            // the update keeps later frames from touching the same item again by accident.
            PutBodyAt(*plane, centre);
            mode->Update(dt);
            Park(*plane);
        }

        CPlane* plane;   // owned by the mode once added
        std::unique_ptr<TMode> mode;
    };

    // The pool source playing buffer, or -1.
    int PlayingSourceOf(unsigned int buffer)
    {
        // Looks the sound up by its buffer, as the tests know which sound to expect but not which
        // pool source was given to it. If several sources play the same buffer, the first one in
        // the list is returned.
        for (const auto& source : testsupport::PlayingPoolSources())
        {
            if (static_cast<unsigned int>(source.second) == buffer)
                return static_cast<int>(source.first);
        }
        return -1;
    }

    // The sound was started once, at position, with the pick-up settings.
    void ExpectPickupSoundAt(GameSounds::ESounds sound, const math::CVector3D& position)
    {
        const unsigned int buffer = GameSounds::GetGameSound(sound);
        // A buffer of ~0u marks a sound that did not load. The ASSERT macros leave only this
        // helper, so the calling test goes on after a failure here.
        ASSERT_NE(buffer, ~0u) << "sound " << sound << " did not load";
        const int source = PlayingSourceOf(buffer);
        ASSERT_NE(source, -1) << "sound " << sound << " is not playing";
        const ALuint name = static_cast<ALuint>(source);
        float at[3] = {0, 0, 0};
        alGetSourcefv(name, AL_POSITION, at);
        ExpectVector(math::CVector3D(at[0], at[1], at[2]), position);
        float reference = 0.0f;
        float maxDistance = 0.0f;
        alGetSourcef(name, AL_REFERENCE_DISTANCE, &reference);
        alGetSourcef(name, AL_MAX_DISTANCE, &maxDistance);
        EXPECT_EQ(reference, 500.0f);
        EXPECT_EQ(maxDistance, 10000.0f);
        // Both flags start at the value that is not expected, so a query that writes nothing
        // cannot pass for a correct answer.
        ALint relative = AL_TRUE;
        ALint looping = AL_TRUE;
        alGetSourcei(name, AL_SOURCE_RELATIVE, &relative);
        alGetSourcei(name, AL_LOOPING, &looping);
        EXPECT_EQ(relative, AL_FALSE);
        EXPECT_EQ(looping, AL_FALSE);
    }
}

// Loads the bundle, the GL context and the sound device once for the whole suite. SetUp then
// brings back the state that tests share and change: the options, the playing sounds, the random
// tables and the model-view matrix.
class GameMode : public ::testing::Test
{
protected:
    static const unsigned int REGISTRIES = testsupport::BUNDLE_TEXTURES | testsupport::BUNDLE_MODELS |
                                           testsupport::BUNDLE_COLLISIONS | testsupport::BUNDLE_SOUNDS |
                                           testsupport::BUNDLE_LAYOUTS;

    static void SetUpTestSuite() { ms_world.Start(); }
    static void TearDownTestSuite() { ms_world.Stop(); }

    void SetUp() override
    {
        // Saved before the checks that can end SetUp early, because TearDown still runs after a
        // failed SetUp and writes m_savedOptions back.
        m_savedOptions = gGameOptions;
        REQUIRE_GL(Gl());
        ASSERT_TRUE(ms_world.IsLoaded()) << "no bundle at FLITWING_BUNDLE_DIR";
        // A pick-up sound still playing from the test before would be found by PlayingSourceOf and
        // taken for a new one.
        snd::CSoundManager::GetInstance()->StopAll();
        // The fixed seed makes the ring sizes, balloon targets and coin spins the same on every
        // run of a test.
        math::InitRandomTables(7u);
        gGameOptions.nLevel = 0;
        gGameOptions.nDifficulty = 0;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    void TearDown() override
    {
        gGameOptions = m_savedOptions;
        // Balloon mode switches GL_NORMALIZE on, and a test may end without calling Shutdown. The
        // context outlives the test, so the flag is cleared here, and only when there is a context
        // to call into.
        if (Gl().IsValid())
            glDisable(GL_NORMALIZE);
    }

    static const CQFMLayout& Layout(int index)
    {
        // Hands out the registry's own object and not a copy, as the tests compare its address
        // with the mode's m_pLayout. The index must name a loaded layout.
        const CQFMLayout* layout = GameLayouts::GetGameLayout(static_cast<GameLayouts::ELayouts>(index));
        DBG_ASSERT(layout != nullptr);
        return *layout;
    }

    TGameOptions m_savedOptions = TGameOptions();
    static const testsupport::GLContext& Gl() { return ms_world.Gl(); }

    static testsupport::BundleWorld ms_world;
};

// Constructing the world only records what to load; SetUpTestSuite starts it before the first test
// of the suite.
testsupport::BundleWorld GameMode::ms_world(GameMode::REGISTRIES, testsupport::BundleWorld::WITH_SOUND);

// ---------------------------------------------------------------- rules

TEST(GameModeRules, RingShapeFollowsKindAndSizeRoll)
{
    struct Case
    {
        unsigned int kind;
        int roll;
        int type;
        GameModels::EModels model;
        float radius;
    };
    // An ordinary ring, kind 0, changes shape between rolls 13 and 14: the lower roll gives the
    // large ring of radius 40, the higher one the small ring of radius 20. A kind other than 0
    // gives the star ring of radius 80 whatever the roll, and the last row checks this at the top
    // of the unsigned range.
    const Case cases[] = {
        {0, 13, 1, GameModels::MODEL_GATE1, 40.0f},
        {0, 14, 0, GameModels::MODEL_GATE2, 20.0f},
        {1, 13, 2, GameModels::MODEL_GATE3, 80.0f},
        {1, 14, 2, GameModels::MODEL_GATE3, 80.0f},
        {0xFFFFFFFFu, 0, 2, GameModels::MODEL_GATE3, 80.0f},
    };
    for (const Case& c : cases)
    {
        const CGameModeRingFlyThrough::TRingShape shape = CGameModeRingFlyThrough::RingShape(c.kind, c.roll);
        EXPECT_EQ(shape.nRingType, c.type) << "kind " << c.kind << " roll " << c.roll;
        EXPECT_EQ(shape.model, c.model) << "kind " << c.kind << " roll " << c.roll;
        EXPECT_EQ(shape.fRadius, c.radius) << "kind " << c.kind << " roll " << c.roll;
    }
}

TEST(GameModeRules, RingCourseLayoutByLocationAndDifficulty)
{
    struct Case
    {
        int location, difficulty, index;
    };
    // Layouts are numbered location * 3 + difficulty, so each number needs its own range check.
    // Without one, location 0 with difficulty 3 would give 3, the easy course of location 1, and
    // location 1 with difficulty -1 would give 2, the hard course of location 0.
    const Case cases[] = {
        {0, 0, GameLayouts::LAYOUT_RUNWAY_TT_EASY},
        {0, 2, GameLayouts::LAYOUT_RUNWAY_TT_HARD},
        {2, 1, GameLayouts::LAYOUT_OILRIG_TT_NORMAL},
        {4, 2, GameLayouts::LAYOUT_FLYINGISLANDS_TT_HARD},
        {5, 0, -1},
        {-1, 0, -1},
        {0, 3, -1},
        {1, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGameModeRingFlyThrough::LayoutIndex(c.location, c.difficulty), c.index)
            << "location " << c.location << " difficulty " << c.difficulty;
}

TEST(GameModeRules, BalloonColourAndPointsByColourKind)
{
    struct Case
    {
        unsigned int kind;
        float r, g, b;
        int points;
    };
    // Kinds past 7 fall back to white with 10 points, while kind 6 is also white but worth 4, so
    // the points cannot be worked out from the colour.
    const Case cases[] = {
        {0, 0, 0, 0, 3}, {1, 0, 0, 1, 9}, {2, 0, 1, 0, 8},  {3, 1, 0, 1, 7},          {4, 0, 1, 1, 6},
        {5, 1, 0, 0, 1}, {6, 1, 1, 1, 4}, {7, 1, 1, 0, 10}, {8, 1, 1, 1, 10},         {9, 1, 1, 1, 10},
        {0xFFFFFFFFu, 1, 1, 1, 10},
    };
    for (const Case& c : cases)
    {
        const CGameModeBalloonBurst::TBalloonColour look = CGameModeBalloonBurst::BalloonColour(c.kind);
        EXPECT_EQ(look.colour.x, c.r) << "kind " << c.kind;
        EXPECT_EQ(look.colour.y, c.g) << "kind " << c.kind;
        EXPECT_EQ(look.colour.z, c.b) << "kind " << c.kind;
        EXPECT_EQ(look.colour.w, 1.0f) << "kind " << c.kind;
        EXPECT_EQ(look.nPoints, c.points) << "kind " << c.kind;
    }
}

TEST(GameModeRules, AnyOfTheThreeSpheresTouchingCounts)
{
    // With an object radius of 30 the body, radius 20, touches up to a centre distance of 50, and
    // a wing, radius 8, up to 38. Spheres that just meet count as touching, so 50 passes and 50.01
    // does not.
    const collision::CSphere object(math::CVector3D(0, 0, 0), 30.0f);
    const math::CVector3D far(1000, 0, 0);
    struct Case
    {
        const char* name;
        math::CVector3D body, left, right;
        bool touches;
    };
    const Case cases[] = {
        {"body inside", math::CVector3D(10, 0, 0), far, far, true},
        {"left wing only", far, math::CVector3D(0, 0, 37.9f), far, true},
        {"right wing only", far, far, math::CVector3D(0, -38, 0), true},
        {"body just touching", math::CVector3D(50, 0, 0), far, far, true},
        {"body just apart", math::CVector3D(50.01f, 0, 0), far, far, false},
        {"wing just apart", far, math::CVector3D(38.01f, 0, 0), far, false},
        {"none", far, far, far, false},
    };
    for (const Case& c : cases)
    {
        const collision::CSphere body(c.body, 20.0f);
        const collision::CSphere left(c.left, 8.0f);
        const collision::CSphere right(c.right, 8.0f);
        EXPECT_EQ(gamemodes::SpheresTouch(body, left, right, object), c.touches) << c.name;
    }
}

TEST(GameModeRules, PointsAddUpAndANegativeScoreBecomesZero)
{
    struct Case
    {
        int score, points, result;
    };
    // The limit applies to the sum and not to the points: 3 - 10 gives -7 and so 0, and -4 + 3
    // gives -1, which also becomes 0 although points were added.
    const Case cases[] = {{0, 5, 5}, {45, 10, 55}, {3, -10, 0}, {-4, 3, 0}, {7, 0, 7}};
    for (const Case& c : cases)
    {
        int score = c.score;
        gamemodes::AddPoints(score, c.points);
        EXPECT_EQ(score, c.result) << c.score << " + " << c.points;
    }
}

// ---------------------------------------------------------------- set-up per location

TEST_F(GameMode, EachModeSetsUpTheChosenLocation)
{
    // The loop runs one past the last location on purpose, to check that an unknown one leaves the
    // level without a model or collision mesh.
    for (int location = 0; location <= LOCATIONS; ++location)
    {
        SCOPED_TRACE(location);
        gGameOptions.nLevel = location;
        ModeRun<CGameModeFreeFlight> freeFlight;
        ModeRun<CGameModeCoinCollect> coins;
        const bool known = location < LOCATIONS;
        for (const ILevel* level : {static_cast<ILevel*>(freeFlight.mode.get()), static_cast<ILevel*>(coins.mode.get())})
        {
            // The level models and collision meshes come first in their lists in location order,
            // which is why the location number can be cast straight to either enum.
            const mdl::CModelQFM* model =
                known ? GameModels::GetGameModel(static_cast<GameModels::EModels>(location)) : nullptr;
            const CQFMCollision* mesh =
                known ? GameCollisions::GetGameCollision(static_cast<GameCollisions::ECollisions>(location)) : nullptr;
            EXPECT_EQ(level->m_pLevelModel, model);
            EXPECT_EQ(level->m_pCollision, mesh);
            // Location 3 is the only one that has a beam.
            EXPECT_EQ(level->m_pBeamModel != nullptr, location == 3);
        }
    }
}

TEST_F(GameMode, FreeFlightStartsAtTheLocationsFixedPoint)
{
    struct Case
    {
        int location;
        math::CVector3D position;
        float heading;
    };
    // Headings are in degrees. The last two rows lie outside the locations on either side and must
    // leave the start at the origin with heading 0.
    const Case cases[] = {
        {0, math::CVector3D(0, 210.738f, 2700), 180},
        {1, math::CVector3D(0, 164.424f, 1636.256f), 180},
        {2, math::CVector3D(0, 197.738f, -3112.003f), 0},
        {3, math::CVector3D(5322.439f, 941.976f, 0), -90},
        {4, math::CVector3D(3413.09f, 3037.918f, 2837.296f), 232.245f},
        {5, math::CVector3D(0, 0, 0), 0},
        {-1, math::CVector3D(0, 0, 0), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.location);
        gGameOptions.nLevel = c.location;
        ModeRun<CGameModeFreeFlight> run;
        ExpectVector(run.mode->m_startPosition, c.position);
        EXPECT_FLOAT_EQ(run.mode->m_fStartHeading, c.heading);
        // The plane is all the level holds.
        ASSERT_EQ(run.mode->m_gameObjects.size(), 1u);
        EXPECT_EQ(run.mode->m_gameObjects[0], run.plane);
    }
}

TEST_F(GameMode, FreeFlightTestsNothingAndNeverScores)
{
    ModeRun<CGameModeFreeFlight> run;
    CGameObjectCoin* coin = new CGameObjectCoin();
    coin->m_nPoints = 5;
    coin->m_nCoinType = 0;
    coin->m_sphere = collision::CSphere(math::CVector3D(0, 500, 0), 30.0f);
    // Put in at the front so that the plane stays last, as in a real run. The list bypasses
    // AddGameObject here, but the coin still belongs to the mode from now on.
    run.mode->m_gameObjects.insert(run.mode->m_gameObjects.begin(), coin);
    // The body sits right on the coin for three frames, so a mode that tested for pick-ups would
    // have collected it.
    for (int frame = 0; frame < 3; ++frame)
        run.PassAt(coin->m_sphere.vCentre);
    EXPECT_TRUE(coin->m_bActive);
    EXPECT_EQ(run.mode->m_nScore, 0);
    EXPECT_EQ(PlayingSourceOf(GameSounds::GetGameSound(GameSounds::SOUND_COLLECT_COIN)), -1);
}

TEST_F(GameMode, RingCoursesFollowTheRealLayouts)
{
    for (int location = 0; location < LOCATIONS; ++location)
    {
        for (int difficulty = 0; difficulty < DIFFICULTIES; ++difficulty)
        {
            SCOPED_TRACE(testing::Message() << "location " << location << " difficulty " << difficulty);
            gGameOptions.nLevel = location;
            gGameOptions.nDifficulty = difficulty;
            // Ring layouts come three to a location: location 2 at difficulty 1 is layout 2 * 3 +
            // 1 = 7.
            const CQFMLayout& layout = Layout(location * 3 + difficulty);
            ModeRun<CGameModeRingFlyThrough> run;
            const std::vector<CGameObjectRing*> rings = run.Objects<CGameObjectRing>();

            ASSERT_FALSE(layout.m_timeTrials.empty());
            EXPECT_EQ(run.mode->m_pLayout, &layout);
            EXPECT_EQ(run.mode->m_nItemCount, layout.m_timeTrials.size());
            ASSERT_EQ(rings.size(), layout.m_timeTrials.size());
            // The mode keeps its own list of the rings in course order. It must hold the same
            // pointers, in the same order, as the object list that updates and draws them.
            EXPECT_EQ(run.mode->m_rings, rings);
            ExpectVector(run.mode->m_startPosition, layout.m_startPosition);
            EXPECT_EQ(run.mode->m_fStartHeading, layout.m_fStartHeading);
            EXPECT_EQ(run.mode->m_nCurrentRing, 0u);
            EXPECT_EQ(run.mode->m_nScore, 0);

            for (std::size_t i = 0; i < rings.size(); ++i)
            {
                const CQFMLayout::TimeTrial& record = layout.m_timeTrials[i];
                const CGameObjectRing& ring = *rings[i];
                ExpectVector(ring.m_position, record.position);
                ExpectVector(ring.m_sphere.vCentre, record.position);
                ExpectVector(ring.m_rotation, math::CVector3D(0, record.fHeading, 0));
                // Only the first ring starts lit; the others wait until the one before them has
                // been passed.
                EXPECT_EQ(ring.m_bActive, i == 0) << "ring " << i;
                if (record.nKind != 0)
                    EXPECT_EQ(ring.m_nRingType, 2);
                else
                    EXPECT_TRUE(ring.m_nRingType == 0 || ring.m_nRingType == 1);
                // The ring does not keep its roll, so a roll that leads to the same shape is
                // picked from its type: 13 for the large ring, 14 for the small one. For a star
                // ring the value makes no difference, since RingShape ignores the roll there.
                const int roll = ring.m_nRingType == 1 ? 13 : 14;
                const CGameModeRingFlyThrough::TRingShape shape =
                    CGameModeRingFlyThrough::RingShape(record.nKind, roll);
                EXPECT_EQ(ring.m_pModel, GameModels::GetGameModel(shape.model)) << "ring " << i;
                EXPECT_EQ(ring.m_sphere.fRadius, shape.fRadius) << "ring " << i;
                ASSERT_NE(ring.m_pModel, nullptr);
                EXPECT_EQ(Material0Texture(ring.m_pModel), ObjectsAtlas());
            }
        }
    }
}

// Both sizes have to turn up somewhere in the five courses at difficulty 0, which SetUp selects. A
// roll stuck on one side of the boundary would still pass the layout test above, as that one
// accepts either type.
TEST_F(GameMode, OrdinaryRingsRollBothSizes)
{
    int large = 0;
    int small = 0;
    for (int location = 0; location < LOCATIONS; ++location)
    {
        gGameOptions.nLevel = location;
        ModeRun<CGameModeRingFlyThrough> run;
        for (const CGameObjectRing* ring : run.Objects<CGameObjectRing>())
        {
            large += ring->m_nRingType == 1;
            small += ring->m_nRingType == 0;
        }
    }
    EXPECT_GT(large, 0);
    EXPECT_GT(small, 0);
}

TEST_F(GameMode, BalloonsFollowTheRealLayouts)
{
    for (int location = 0; location < LOCATIONS; ++location)
    {
        SCOPED_TRACE(location);
        gGameOptions.nLevel = location;
        // The balloon layouts follow one another in location order, one for each location, with no
        // split by difficulty.
        const CQFMLayout& layout = Layout(GameLayouts::LAYOUT_RUNWAY_BB + location);
        ModeRun<CGameModeBalloonBurst> run;
        const std::vector<CGameObjectBalloon*> balloons = run.Objects<CGameObjectBalloon>();

        ASSERT_FALSE(layout.m_balloonBursts.empty());
        EXPECT_EQ(run.mode->m_pLayout, &layout);
        EXPECT_EQ(run.mode->m_nItemCount, layout.m_balloonBursts.size());
        ASSERT_EQ(balloons.size(), layout.m_balloonBursts.size());
        ExpectVector(run.mode->m_startPosition, layout.m_startPosition);
        EXPECT_EQ(run.mode->m_fStartHeading, layout.m_fStartHeading);
        // Initialise turns normalising on for this mode, and the Shutdown at the end of the loop
        // has to turn it off again.
        EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));

        for (std::size_t i = 0; i < balloons.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CQFMLayout::BalloonBurst& record = layout.m_balloonBursts[i];
            const CGameObjectBalloon& balloon = *balloons[i];
            const CGameModeBalloonBurst::TBalloonColour look = CGameModeBalloonBurst::BalloonColour(record.nColourKind);
            EXPECT_EQ(balloon.m_nPoints, look.nPoints);
            EXPECT_EQ(balloon.m_colour.x, look.colour.x);
            EXPECT_EQ(balloon.m_colour.y, look.colour.y);
            EXPECT_EQ(balloon.m_colour.z, look.colour.z);
            ExpectVector(balloon.m_position, record.position);
            ExpectVector(balloon.m_basePosition, record.position);
            ExpectVector(balloon.m_sphere.vCentre, record.position);
            EXPECT_EQ(balloon.m_sphere.fRadius, 35.0f);
            // Balloons begin by waiting, not in flight, so a test that wants to burst one must
            // activate it first.
            EXPECT_FALSE(balloon.m_bActive);
            EXPECT_FALSE(balloon.m_bStationary);
            EXPECT_EQ(balloon.m_fRiseRange, static_cast<float>(record.nRiseRange));
            // The target height is random, so only its limits can be checked: from the placed
            // height up to that height plus the rise range of the record.
            EXPECT_GE(balloon.m_fRiseTarget, record.position.y);
            EXPECT_LE(balloon.m_fRiseTarget, record.position.y + balloon.m_fRiseRange);
            // The wait is random as well, between 2 and 10.
            EXPECT_GE(balloon.m_fRespawnDelay, 2.0f);
            EXPECT_LE(balloon.m_fRespawnDelay, 10.0f);
            EXPECT_EQ(balloon.m_pModel, GameModels::GetGameModel(GameModels::MODEL_BALLOON1));
            ASSERT_NE(balloon.m_pModel, nullptr);
            EXPECT_EQ(Material0Texture(balloon.m_pModel), ObjectsAtlas());
        }
        run.mode->Shutdown();
        EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
    }
}

TEST_F(GameMode, CoinsFollowTheRealLayouts)
{
    for (int location = 0; location < LOCATIONS; ++location)
    {
        SCOPED_TRACE(location);
        gGameOptions.nLevel = location;
        const CQFMLayout& layout = Layout(GameLayouts::LAYOUT_RUNWAY_CC + location);
        ModeRun<CGameModeCoinCollect> run;
        const std::vector<CGameObjectCoin*> coins = run.Objects<CGameObjectCoin>();

        ASSERT_FALSE(layout.m_coinCollects.empty());
        EXPECT_EQ(run.mode->m_pLayout, &layout);
        EXPECT_EQ(run.mode->m_nItemCount, layout.m_coinCollects.size());
        ASSERT_EQ(coins.size(), layout.m_coinCollects.size());
        ExpectVector(run.mode->m_startPosition, layout.m_startPosition);
        EXPECT_EQ(run.mode->m_fStartHeading, layout.m_fStartHeading);

        for (std::size_t i = 0; i < coins.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CQFMLayout::CoinCollect& record = layout.m_coinCollects[i];
            const CGameObjectCoin& coin = *coins[i];
            // Kind 0 is a coin worth 5 points; any other kind becomes a dog tag worth 10, with its
            // own model.
            const bool isCoin = record.nKind == 0;
            EXPECT_EQ(coin.m_nCoinType, isCoin ? 0 : 1);
            EXPECT_EQ(coin.m_nPoints, isCoin ? 5 : 10);
            EXPECT_EQ(coin.m_pModel, GameModels::GetGameModel(isCoin ? GameModels::MODEL_COIN1 : GameModels::MODEL_DOGTAGS));
            ExpectVector(coin.m_position, record.position);
            ExpectVector(coin.m_sphere.vCentre, record.position);
            EXPECT_EQ(coin.m_sphere.fRadius, 30.0f);
            EXPECT_TRUE(coin.m_bActive);
            // The starting angle and the spin are random within these limits, and the spin is
            // about the y axis alone.
            EXPECT_GE(coin.m_rotation.y, -360.0f);
            EXPECT_LE(coin.m_rotation.y, 360.0f);
            EXPECT_GE(coin.m_spinRate.y, 50.0f);
            EXPECT_LE(coin.m_spinRate.y, 100.0f);
            EXPECT_EQ(coin.m_spinRate.x, 0.0f);
            EXPECT_EQ(coin.m_spinRate.z, 0.0f);
            ASSERT_NE(coin.m_pModel, nullptr);
            EXPECT_EQ(Material0Texture(coin.m_pModel), ObjectsAtlas());
        }
    }
}

TEST_F(GameMode, ScoredModesOutsideTheLocationsPlaceNothing)
{
    // Location 5 has no layout, so each of the three modes must come through Initialise without
    // one. The single object counted below is the plane that ModeRun adds itself.
    gGameOptions.nLevel = LOCATIONS;
    ModeRun<CGameModeRingFlyThrough> rings;
    ModeRun<CGameModeBalloonBurst> balloons;
    ModeRun<CGameModeCoinCollect> coins;
    const ILevel* levels[] = {rings.mode.get(), balloons.mode.get(), coins.mode.get()};
    for (const ILevel* level : levels)
    {
        EXPECT_EQ(level->m_gameObjects.size(), 1u);
        EXPECT_EQ(level->m_pLevelModel, nullptr);
        ExpectVector(level->m_startPosition, math::CVector3D(0, 0, 0));
        EXPECT_EQ(level->m_fStartHeading, 0.0f);
    }
    EXPECT_EQ(rings.mode->m_pLayout, nullptr);
    EXPECT_TRUE(rings.mode->m_rings.empty());
    EXPECT_EQ(coins.mode->m_nItemCount, 0u);
    // A run without a course flies on without a ring to pass.
    rings.PassAt(math::CVector3D(0, 0, 0));
    EXPECT_EQ(rings.mode->m_nScore, 0);
}

// ---------------------------------------------------------------- rings

namespace
{
    // Replaces the placed course by n rings of its own, from origin on by
    // step, each facing its own heading; the first is active, as Initialise
    // leaves it.
    void LayCourse(ModeRun<CGameModeRingFlyThrough>& run, int n,
                   const math::CVector3D& origin = math::CVector3D(0, 400, 0),
                   const math::CVector3D& step = math::CVector3D(1000, 0, 0))
    {
        CGameModeRingFlyThrough& mode = *run.mode;
        // The plane comes off the list before Release empties it, because the same plane is put
        // back at the end. The m_rings list points at the released rings, so it has to be cleared
        // too before new ones are laid.
        mode.m_gameObjects.pop_back();   // the plane; added again last
        mode.Release();
        mode.m_rings.clear();
        for (int i = 0; i < n; ++i)
        {
            CGameObjectRing* ring = new CGameObjectRing();
            // The last ring is the star ring, as at the end of a real course. In a course of one,
            // the only ring is therefore a star ring.
            ring->m_nRingType = (i == n - 1) ? 2 : 0;
            const math::CVector3D position = origin + step * static_cast<float>(i);
            ring->SetPosition(position);
            // Every ring gets a different heading, 10, 20, 30 and so on, and none is 0. A test can
            // then tell from the mode's start heading which ring was passed last.
            ring->m_rotation = math::CVector3D(0, 10.0f * static_cast<float>(i + 1), 0);
            ring->m_sphere = collision::CSphere(position, 40.0f);
            ring->m_bActive = (i == 0);
            mode.AddGameObject(ring);
            mode.m_rings.push_back(ring);
        }
        mode.m_nCurrentRing = 0;
        mode.AddGameObject(run.plane);
    }

    // A course should light one ring at a time. Counting over the whole list also catches a ring
    // that was passed but stayed lit.
    int ActiveRings(const CGameModeRingFlyThrough& mode)
    {
        int active = 0;
        for (const CGameObjectRing* ring : mode.m_rings)
            active += ring->m_bActive;
        return active;
    }
}

TEST_F(GameMode, RingCoursesScoreFiftyThenFiveAndNothingForTheLastRing)
{
    struct Case
    {
        int rings;
        std::vector<int> lap;   // points for each ring passed, in course order
    };
    // The first ring of a lap pays 50, those in the middle 5 each and the last one nothing, so a
    // lap of n rings is worth 50 + 5 * (n - 2). Five rings give 50 + 15 = 65.
    const Case cases[] = {
        {2, {50, 0}},
        {3, {50, 5, 0}},
        {5, {50, 5, 5, 5, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rings);
        ModeRun<CGameModeRingFlyThrough> run;
        LayCourse(run, c.rings);
        CGameModeRingFlyThrough& mode = *run.mode;
        // The second lap shows that the course starts over with the same points, the first ring
        // paying 50 again.
        for (int lap = 0; lap < 2; ++lap)
        {
            for (int i = 0; i < c.rings; ++i)
            {
                SCOPED_TRACE(testing::Message() << "lap " << lap << " ring " << i);
                const int before = mode.m_nScore;
                run.PassAt(mode.m_rings[i]->m_position);
                EXPECT_EQ(mode.m_nScore - before, c.lap[i]);
                // After the last ring the index wraps: with three rings, passing ring 2 makes (2 +
                // 1) % 3 = 0 the current one, and ring 0 must be lit again.
                const unsigned int next = static_cast<unsigned int>((i + 1) % c.rings);
                EXPECT_EQ(mode.m_nCurrentRing, next);
                EXPECT_TRUE(mode.m_rings[next]->m_bActive);
                EXPECT_EQ(ActiveRings(mode), 1);
            }
        }
        int perLap = 0;
        for (int points : c.lap)
            perLap += points;
        EXPECT_EQ(perLap, 50 + 5 * (c.rings - 2));
        EXPECT_EQ(mode.m_nScore, 2 * perLap);
    }
}

// The only ring is first and last at once, and the rule for the last ring wins: no points. The
// index wraps back to the same ring, but it is not lit again, so nothing more can be passed.
TEST_F(GameMode, ASingleRingCourseScoresNothingAndGoesDark)
{
    ModeRun<CGameModeRingFlyThrough> run;
    LayCourse(run, 1);
    run.PassAt(run.mode->m_rings[0]->m_position);
    EXPECT_EQ(run.mode->m_nScore, 0);
    EXPECT_EQ(run.mode->m_nCurrentRing, 0u);
    EXPECT_EQ(ActiveRings(*run.mode), 0);
}

TEST_F(GameMode, OnlyTheCurrentRingCounts)
{
    ModeRun<CGameModeRingFlyThrough> run;
    LayCourse(run, 4);
    CGameModeRingFlyThrough& mode = *run.mode;
    const math::CVector3D start = mode.m_startPosition;
    // Flies through every ring but the current one, in mixed order. None may score, move the
    // course on or shift the respawn point.
    for (int i : {2, 3, 1})
        run.PassAt(mode.m_rings[i]->m_position);
    EXPECT_EQ(mode.m_nScore, 0);
    EXPECT_EQ(mode.m_nCurrentRing, 0u);
    EXPECT_TRUE(mode.m_rings[0]->m_bActive);
    EXPECT_EQ(ActiveRings(mode), 1);
    ExpectVector(mode.m_startPosition, start);
}

TEST_F(GameMode, PassingARingMovesTheRespawnPointToThePlane)
{
    ModeRun<CGameModeRingFlyThrough> run;
    LayCourse(run, 3);
    CGameModeRingFlyThrough& mode = *run.mode;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // Passed off-centre: the respawn point is the plane's, not the ring's.
        const math::CVector3D through = mode.m_rings[i]->m_position + math::CVector3D(0, 25, -30);
        // The offset (0, 25, -30) is about 39 units long, well within the reach of 20 + 40 = 60
        // between body and ring, so the pass counts. The position then comes from the plane, but
        // the heading from the ring.
        run.PassAt(through);
        ExpectVector(mode.m_startPosition, through);
        EXPECT_EQ(mode.m_fStartHeading, mode.m_rings[i]->m_rotation.y);
    }
}

TEST_F(GameMode, RingPassSoundsByRingType)
{
    ModeRun<CGameModeRingFlyThrough> run;
    LayCourse(run, 2);   // an ordinary ring, then a star ring
    const math::CVector3D first = run.mode->m_rings[0]->m_position;
    run.PassAt(first);
    ExpectPickupSoundAt(GameSounds::SOUND_COLLECT_RINGNORMAL, first);
    // The star sound must still be silent at this point, or the check after the second ring would
    // prove nothing about which pass started it.
    EXPECT_EQ(PlayingSourceOf(GameSounds::GetGameSound(GameSounds::SOUND_COLLECT_RINGSTAR)), -1);
    const math::CVector3D star = run.mode->m_rings[1]->m_position;
    run.PassAt(star);
    ExpectPickupSoundAt(GameSounds::SOUND_COLLECT_RINGSTAR, star);
    // The mode has let go of its source by now, while the sound itself plays on, as the check just
    // before shows.
    EXPECT_EQ(run.mode->m_nSoundSource, -1);
}

TEST_F(GameMode, TheRealCourseRepeatsLapAfterLap)
{
    gGameOptions.nLevel = 1;
    gGameOptions.nDifficulty = 2;
    ModeRun<CGameModeRingFlyThrough> run;
    CGameModeRingFlyThrough& mode = *run.mode;
    const int n = static_cast<int>(mode.m_rings.size());
    // The formula below holds only from two rings up; for one ring it would give 45, where such a
    // course scores 0.
    ASSERT_GE(n, 2);
    for (int lap = 0; lap < 3; ++lap)
        for (int i = 0; i < n; ++i)
            run.PassAt(mode.m_rings[i]->m_position);
    // For a course of 10 rings this would come to 3 * (50 + 40) = 270 points.
    EXPECT_EQ(mode.m_nScore, 3 * (50 + 5 * (n - 2)));
    // The last ring passed is where a crash puts the plane back.
    ExpectVector(mode.m_startPosition, mode.m_rings[n - 1]->m_position);
    EXPECT_EQ(mode.m_fStartHeading, mode.m_rings[n - 1]->m_rotation.y);
}

TEST_F(GameMode, APlaneInFlightPassesAStraightCourseInOrder)
{
    // The camera type and the input are globals that the fixture does not restore, so this test
    // saves them and puts them back itself.
    const int savedCamera = cam::gGameCamera.m_nCameraType;
    const TGameInput savedInput = gGameInput;
    cam::gGameCamera.m_nCameraType = 1;   // the flight model that leaves the camera alone
    // Neutral controls, so the plane is not steered away from the straight line on which the rings
    // lie.
    gGameInput = TGameInput();
    {
        // Three rings 400 apart straight ahead of a plane flying towards +z.
        ModeRun<CGameModeRingFlyThrough> run;
        const math::CVector3D first(0, 600, 400);
        LayCourse(run, 3, first, math::CVector3D(0, 0, 400));
        CPlane& plane = *run.plane;
        plane.SetModel(*GameModels::GetGameModel(GameModels::MODEL_CLOUDWALKER_BIPLANE),
                       GameModels::MODEL_CLOUDWALKER_BIPLANE);
        plane.m_sphere = collision::CSphere(math::CVector3D(0, 600, 0), 20.0f);
        plane.SetPosition(math::CVector3D(0, 600, 0));
        plane.m_attitude = math::CVector3D(0, 0, 0);
        plane.m_fSpeed = 200.0f;
        plane.m_fTargetSpeed = 200.0f;
        // Unlike in the other tests the plane is active here, so the mode's own update moves it
        // and its spheres through the rings.
        plane.m_bActive = true;

        std::vector<int> scores;
        // The heading serves as a marker: a pass sets it to the ring's heading, which is never 0
        // in this course. That is needed for the last ring, whose pass scores nothing and would
        // not show in the points.
        run.mode->m_fStartHeading = 0.0f;
        // At 200 units a second the last ring, at z = 1200, is reached after about 6 seconds and z
        // = 1500 after 7.5. The limit of 8 seconds of frames ends the loop if the plane never gets
        // there.
        for (int frame = 0; frame < 8 * 60 && plane.m_position.z < 1500.0f; ++frame)
        {
            const int before = run.mode->m_nScore;
            run.mode->Update(1.0f / 60.0f);
            if (run.mode->m_nScore != before || run.mode->m_fStartHeading != 0.0f)
                scores.push_back(run.mode->m_nScore - before);
            run.mode->m_fStartHeading = 0.0f;   // marks the frames with a pass
        }
        EXPECT_EQ(scores, (std::vector<int>{50, 5, 0}));
        EXPECT_EQ(run.mode->m_nCurrentRing, 0u);
        // The last pass was made within reach of the last ring's sphere.
        const math::CVector3D last = run.mode->m_rings[2]->m_position;
        // Body radius plus ring radius is how far from the centre a pass can happen. The extra 10
        // leaves room for movement within the frame, about 3.3 units at this speed.
        EXPECT_LE(std::fabs(run.mode->m_startPosition.z - last.z), 20.0f + 40.0f + 10.0f);
        EXPECT_NEAR(run.mode->m_startPosition.y, 600.0f, 5.0f);
    }
    // Reached even if a check above fails, since EXPECT does not end the test.
    cam::gGameCamera.m_nCameraType = savedCamera;
    gGameInput = savedInput;
}

// ---------------------------------------------------------------- balloons

TEST_F(GameMode, BurstingABalloonScoresItsColourPopsAndSendsItWaiting)
{
    gGameOptions.nLevel = 3;
    ModeRun<CGameModeBalloonBurst> run;
    std::vector<CGameObjectBalloon*> balloons = run.Objects<CGameObjectBalloon>();
    ASSERT_GE(balloons.size(), 2u);
    CGameObjectBalloon& waiting = *balloons[0];
    CGameObjectBalloon& flying = *balloons[1];
    // Layout balloons start out waiting, so this one is put in flight by hand, with a colour and
    // points of its own that do not depend on the layout.
    flying.m_bActive = true;
    flying.m_fScale = 1.0f;
    flying.m_colour = math::CVector4D(1, 1, 0, 1);
    flying.m_nPoints = 10;
    // Starting from 12 shows that the points are added and do not replace the score: 12 + 10 = 22.
    run.mode->m_nScore = 12;

    // A waiting balloon is not there to burst.
    run.PassAt(waiting.m_sphere.vCentre);
    EXPECT_EQ(run.mode->m_nScore, 12);

    // A copy, because the balloon may be moved once it has burst, while the pop has to sound where
    // it was hit.
    const math::CVector3D at = flying.m_position;
    run.PassAt(flying.m_sphere.vCentre);
    EXPECT_EQ(run.mode->m_nScore, 22);
    EXPECT_FALSE(flying.m_bActive);
    ExpectPickupSoundAt(GameSounds::SOUND_BALLOONPOP, at);
    EXPECT_EQ(run.mode->m_nSoundSource, -1);
    // The mode still remembers which buffer it played last, although it has already given up the
    // source.
    EXPECT_EQ(static_cast<unsigned int>(run.mode->m_nSoundBuffer),
              GameSounds::GetGameSound(GameSounds::SOUND_BALLOONPOP));

    // Burst once: a second frame in the same place scores nothing.
    run.PassAt(at);
    EXPECT_EQ(run.mode->m_nScore, 22);
}

// ---------------------------------------------------------------- coins

TEST_F(GameMode, EveryCoinAndDogTagScoresOnce)
{
    for (int location = 0; location < LOCATIONS; ++location)
    {
        SCOPED_TRACE(location);
        gGameOptions.nLevel = location;
        ModeRun<CGameModeCoinCollect> run;
        const std::vector<CGameObjectCoin*> coins = run.Objects<CGameObjectCoin>();
        int expected = 0;
        // The expected sum is built from the type of each item and not from its m_nPoints, so a
        // wrong value placed by the mode would show up here.
        for (const CGameObjectCoin* coin : coins)
            expected += coin->m_nCoinType == 0 ? 5 : 10;
        // The second pass flies over the same places again, when every item should be gone and add
        // nothing.
        for (int pass = 0; pass < 2; ++pass)
            for (CGameObjectCoin* coin : coins)
                run.PassAt(coin->m_position);
        EXPECT_EQ(run.mode->m_nScore, expected);
        for (const CGameObjectCoin* coin : coins)
            EXPECT_FALSE(coin->m_bActive);
    }
}

TEST_F(GameMode, ACoinIsCollectedByAnyOfThePlanesSpheresOnce)
{
    struct Case
    {
        const char* name;
        bool body, left, right;
        int points;
    };
    const Case cases[] = {
        {"body", true, false, false, 5},
        {"left wing", false, true, false, 5},
        {"right wing", false, false, true, 5},
        {"body and left wing", true, true, false, 5},
        {"all three", true, true, true, 5},
        {"none", false, false, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ModeRun<CGameModeCoinCollect> run;
        CGameObjectCoin& coin = *run.Objects<CGameObjectCoin>().front();
        coin.m_nCoinType = 0;
        coin.m_nPoints = 5;
        const math::CVector3D at = coin.m_sphere.vCentre;
        // Each sphere is put just inside its reach: 45 of 50 for the body and 37 of 38 for a wing.
        // PassAt is not used, as it parks the plane after one frame and here the spheres must stay
        // in place for two.
        if (c.body)
            PutBodyAt(*run.plane, at + math::CVector3D(0, 45, 0));
        if (c.left)
            run.plane->m_leftWingSphere.vCentre = at + math::CVector3D(37, 0, 0);
        if (c.right)
            run.plane->m_rightWingSphere.vCentre = at + math::CVector3D(0, 0, -37);
        run.mode->Update(0.02f);
        // The second frame still touches the coin, so a coin counted once for each frame or each
        // sphere would give more than 5.
        run.mode->Update(0.02f);
        EXPECT_EQ(run.mode->m_nScore, c.points);
        EXPECT_EQ(coin.m_bActive, c.points == 0);
    }
}

TEST_F(GameMode, CoinsAndDogTagsSoundApart)
{
    ModeRun<CGameModeCoinCollect> run;
    std::vector<CGameObjectCoin*> coins = run.Objects<CGameObjectCoin>();
    ASSERT_GE(coins.size(), 2u);
    // The types are set by hand so that the test does not depend on what the layout places first.
    coins[0]->m_nCoinType = 0;
    coins[1]->m_nCoinType = 1;
    run.PassAt(coins[0]->m_position);
    ExpectPickupSoundAt(GameSounds::SOUND_COLLECT_COIN, coins[0]->m_position);
    EXPECT_EQ(PlayingSourceOf(GameSounds::GetGameSound(GameSounds::SOUND_COLLECT_DOGTAG)), -1);
    run.PassAt(coins[1]->m_position);
    ExpectPickupSoundAt(GameSounds::SOUND_COLLECT_DOGTAG, coins[1]->m_position);
}

TEST_F(GameMode, TheModeTurnsItsCoinsEachFrame)
{
    ModeRun<CGameModeCoinCollect> run;
    CGameObjectCoin& coin = *run.Objects<CGameObjectCoin>().front();
    coin.m_rotation.y = -200.0f;
    coin.m_spinRate = math::CVector3D(0, 50, 0);
    run.mode->Update(0.1f);
    // The angle wraps by a full turn: -200 + 50 * 0.1 is -195, and adding 360 gives 165.
    EXPECT_NEAR(coin.m_rotation.y, 165.0f, 1e-3f);
}

// ---------------------------------------------------------------- level, beam and drawing

TEST_F(GameMode, TheBeamTurnsAHundredDegreesASecond)
{
    struct Case
    {
        float angle, dt, result;
    };
    // The angle wraps only above 360: 350 + 20 = 370 becomes 10, while 355 + 5 stays at exactly
    // 360. A frame of zero length changes nothing.
    const Case cases[] = {{0, 0.05f, 5}, {350, 0.2f, 10}, {355, 0.05f, 360}, {100, 0, 100}};
    // The beam exists only at this location.
    gGameOptions.nLevel = 3;
    for (const Case& c : cases)
    {
        ModeRun<CGameModeFreeFlight> run;
        run.mode->m_fBeamAngle = c.angle;
        run.mode->Update(c.dt);
        EXPECT_NEAR(run.mode->m_fBeamAngle, c.result, 1e-3f) << c.angle << " + 100 x " << c.dt;
    }
}

namespace
{
    // Draws the mode with the camera at the origin looking down +z, with a
    // counter placed in front of the camera and another one behind it.
    template <class TMode>
    void DrawWithCounters(int* inView, int* behind)
    {
        ModeRun<TMode> run;
        // The second insert also goes in at the front and pushes the first one back, so index 0 is
        // the counter in view and index 1 the one behind. The spheres below are assigned in that
        // order.
        run.mode->m_gameObjects.insert(run.mode->m_gameObjects.begin(), new CDrawCounter(behind));
        run.mode->m_gameObjects.insert(run.mode->m_gameObjects.begin(), new CDrawCounter(inView));
        run.mode->m_gameObjects[0]->m_sphere = collision::CSphere(math::CVector3D(0, 0, 500), 10.0f);
        run.mode->m_gameObjects[1]->m_sphere = collision::CSphere(math::CVector3D(0, 0, -500), 10.0f);
        renderer::COpenGL& gl = *renderer::COpenGL::GetInstance();
        // Both counters are 500 units away, well between these clip distances, so only the
        // direction of view can decide whether one is skipped.
        gl.SetNearFarClip(75.0f, 15000.0f);
        // As a frame does: the 2D view of the last frame, then the 3D one.
        gl.SetupOrthographicView(320, 480);
        gl.SetupPerspectiveView(320, 480);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gl.SetLookAt(0, 0, 0, 0, 0, 1);
        run.mode->Draw();
    }
}

TEST_F(GameMode, OnlyBalloonAndCoinModesSkipObjectsOutOfView)
{
    struct Case
    {
        const char* mode;
        // Each mode has its own instance of the template; the plain function pointer lets them all
        // share one table.
        void (*draw)(int*, int*);
        // One draw means that the mode draws its objects without looking at the view, zero that it
        // skips those outside it. The counter in front must be drawn once in either case.
        int behindDraws;
    };
    const Case cases[] = {
        {"free flight", &DrawWithCounters<CGameModeFreeFlight>, 1},
        {"rings", &DrawWithCounters<CGameModeRingFlyThrough>, 1},
        {"balloons", &DrawWithCounters<CGameModeBalloonBurst>, 0},
        {"coins", &DrawWithCounters<CGameModeCoinCollect>, 0},
    };
    for (const Case& c : cases)
    {
        int inView = 0;
        int behind = 0;
        c.draw(&inView, &behind);
        EXPECT_EQ(inView, 1) << c.mode;
        EXPECT_EQ(behind, c.behindDraws) << c.mode;
    }
}

TEST_F(GameMode, DrawingLeavesFogOnInGlButClearedInTheRenderer)
{
    gGameOptions.nLevel = 3;
    int inView = 0;
    int behind = 0;
    DrawWithCounters<CGameModeCoinCollect>(&inView, &behind);
    const renderer::COpenGL& gl = *renderer::COpenGL::GetInstance();
    // The renderer's own flag and the real GL state differ after a draw: the flag says off while
    // GL still applies fog. GL is therefore asked directly on the next line, and code that needs
    // fog off cannot go by the flag.
    EXPECT_FALSE(gl.m_bFogEnabled);
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    EXPECT_FALSE(gl.IsBlendEnabled());
    EXPECT_FALSE(gl.IsAlphaTestEnabled());
    EXPECT_TRUE(gl.IsDepthWriteEnabled());
    EXPECT_EQ(gl.GetDepthFunc(), static_cast<unsigned>(GL_LESS));
    GLfloat mode = 0;
    glGetFloatv(GL_FOG_MODE, &mode);
    EXPECT_EQ(static_cast<GLenum>(mode), static_cast<GLenum>(GL_LINEAR));
    // GL keeps an error until it is asked for, so this also covers the drawing calls made before
    // the checks.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GameMode, TheSkyboxDrawsNothingAndLeavesLightingOff)
{
    ModeRun<CGameModeRingFlyThrough> run;
    renderer::COpenGL& gl = *renderer::COpenGL::GetInstance();
    // Lighting, depth writes and the depth test are all set to the opposite of what is expected,
    // so the checks below can pass only if DrawSkybox changes them.
    gl.EnableLighting();
    gl.DepthMode(false, GL_ALWAYS);
    run.mode->DrawSkybox();
    EXPECT_FALSE(gl.IsLightingEnabled());
    EXPECT_TRUE(gl.IsDepthWriteEnabled());
    EXPECT_EQ(gl.GetDepthFunc(), static_cast<unsigned>(GL_LESS));
}

TEST_F(GameMode, APickUpWhoseSoundFailedToLoadStillScoresAndTheNextOnePlays)
{
    ModeRun<CGameModeCoinCollect> run;
    std::vector<CGameObjectCoin*> coins = run.Objects<CGameObjectCoin>();
    ASSERT_GE(coins.size(), 2u);
    // Both items become coins, so that they use the one sound which is taken away and put back
    // below.
    for (CGameObjectCoin* coin : {coins[0], coins[1]})
    {
        coin->m_nCoinType = 0;
        coin->m_nPoints = 5;
    }
    unsigned int& slot = GameSounds::SoundList[GameSounds::SOUND_COLLECT_COIN];
    const unsigned int buffer = slot;
    // Writes the marker for a sound that did not load straight into the shared sound list. It is
    // put back right after the one frame that needs it, with no check in between that could leave
    // the test early.
    slot = ~0u;
    run.PassAt(coins[0]->m_position);
    slot = buffer;
    EXPECT_EQ(run.mode->m_nScore, 5);
    EXPECT_FALSE(coins[0]->m_bActive);
    // The marker ~0u reads as -1 in the mode's signed field.
    EXPECT_EQ(run.mode->m_nSoundBuffer, -1);
    EXPECT_EQ(PlayingSourceOf(buffer), -1);

    // The handle kept the source it found, but every pick-up takes a new one.
    run.PassAt(coins[1]->m_position);
    EXPECT_EQ(run.mode->m_nScore, 10);
    ExpectPickupSoundAt(GameSounds::SOUND_COLLECT_COIN, coins[1]->m_position);
}
