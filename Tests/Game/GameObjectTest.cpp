// The world objects: the entity's defaults, the balloon's bob, growth and
// wall-clock respawn, the coin's spin with its heading wrap, and the rule
// that a model-less object is skipped.
#include <gtest/gtest.h>

#include "Core/iphone/CIPhoneClock.h"
#include "GameObjects/CEntity.h"
#include "GameObjects/CGameObjectBalloon.h"
#include "GameObjects/CGameObjectCoin.h"
#include "GameObjects/CGameObjectRing.h"
#include "Math/RandomTables.h"
#include "SaveData.h"

namespace
{
    class CBareEntity : public CEntity
    {
    public:
        void Update(float) override {}
        void Draw() override {}
    };

    // Runs the stopwatch clock on fixed steps, so "wall-clock" seconds are
    // exact and pass only when a test says so.
    class FixedClock
    {
    public:
        explicit FixedClock(double step) { core::iphone::SetFixedFrameTime(step); }
        ~FixedClock() { core::iphone::SetFixedFrameTime(0.0); }
        FixedClock(const FixedClock&) = delete;
        FixedClock& operator=(const FixedClock&) = delete;

        void Advance(int steps)
        {
            for (int i = 0; i < steps; ++i)
                core::iphone::AdvanceFixedClock();
        }
    };

    class DifficultyScope
    {
    public:
        explicit DifficultyScope(int difficulty) : m_nSaved(gGameOptions.nDifficulty)
        {
            gGameOptions.nDifficulty = difficulty;
        }
        ~DifficultyScope() { gGameOptions.nDifficulty = m_nSaved; }
        DifficultyScope(const DifficultyScope&) = delete;
        DifficultyScope& operator=(const DifficultyScope&) = delete;

    private:
        int m_nSaved;
    };

    // A placed, fully grown, flying balloon at the given base.
    void PlaceFlying(CGameObjectBalloon& balloon, const math::CVector3D& base, float riseTarget)
    {
        balloon.SetPosition(base);
        balloon.m_sphere = collision::CSphere(base, 35.0f);
        balloon.m_bStationary = false;
        balloon.m_fRiseTarget = riseTarget;
        balloon.m_fScale = 1.0f;
    }
}

TEST(GameObjectEntity, ConstructsActiveAtOriginWithUnitSphereAndPositionLeavesSphere)
{
    CBareEntity entity;
    EXPECT_TRUE(entity.m_bActive);
    EXPECT_EQ(entity.m_pModel, nullptr);
    EXPECT_EQ(entity.m_position.x, 0.0f);
    EXPECT_EQ(entity.m_position.y, 0.0f);
    EXPECT_EQ(entity.m_position.z, 0.0f);
    EXPECT_EQ(entity.m_rotation.y, 0.0f);
    EXPECT_EQ(entity.m_sphere.fRadius, 1.0f);

    entity.SetPosition(math::CVector3D(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(entity.m_position.y, 6.0f);
    // Whoever moves an object keeps its sphere in step.
    EXPECT_EQ(entity.m_sphere.vCentre.y, 0.0f);
}

TEST(GameObjectBalloon, ConstructorValuesAndPositionSetsTheBase)
{
    CGameObjectBalloon balloon;
    EXPECT_TRUE(balloon.m_bActive);
    EXPECT_TRUE(balloon.m_bStationary);
    EXPECT_TRUE(balloon.m_bRising);
    EXPECT_EQ(balloon.m_fRiseRange, 500.0f);
    EXPECT_EQ(balloon.m_fRiseTarget, 0.0f);
    EXPECT_EQ(balloon.m_nPoints, 10);
    EXPECT_EQ(balloon.m_fRespawnDelay, 10.0f);
    EXPECT_EQ(balloon.m_colour.x, 1.0f);
    EXPECT_EQ(balloon.m_colour.w, 1.0f);
    EXPECT_FALSE(balloon.m_bTimerRunning);

    balloon.SetPosition(math::CVector3D(10.0f, 200.0f, -30.0f));
    EXPECT_EQ(balloon.m_position.y, 200.0f);
    EXPECT_EQ(balloon.m_basePosition.x, 10.0f);
    EXPECT_EQ(balloon.m_basePosition.y, 200.0f);
    EXPECT_EQ(balloon.m_basePosition.z, -30.0f);
}

TEST(GameObjectCoinRing, ConstructorValues)
{
    CGameObjectCoin coin;
    EXPECT_TRUE(coin.m_bActive);
    EXPECT_EQ(coin.m_nPoints, 10);
    EXPECT_EQ(coin.m_spinRate.y, 0.0f);
    CGameObjectRing ring;
    EXPECT_TRUE(ring.m_bActive);
    EXPECT_EQ(ring.m_sphere.fRadius, 1.0f);
}

// Speeds by difficulty: rising 20 (d + 1), sinking three quarters of that.
TEST(GameObjectBalloon, RisesAndSinksAtTheDifficultysSpeedAndTheSphereFollows)
{
    struct Case
    {
        int difficulty;
        float rise;
        float sink;
    };
    const Case cases[] = {{0, 20.0f, 15.0f}, {1, 40.0f, 30.0f}, {2, 60.0f, 45.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.difficulty);
        DifficultyScope scope(c.difficulty);
        const math::CVector3D base(100.0f, 200.0f, -50.0f);

        CGameObjectBalloon rising;
        PlaceFlying(rising, base, 600.0f);
        rising.Update(0.5f);
        EXPECT_TRUE(rising.m_bRising);
        EXPECT_FLOAT_EQ(rising.m_position.y, 200.0f + 0.5f * c.rise);

        CGameObjectBalloon sinking;
        PlaceFlying(sinking, base, 600.0f);
        sinking.m_position.y = 500.0f;
        sinking.m_bRising = false;
        sinking.Update(0.5f);
        EXPECT_FALSE(sinking.m_bRising);
        EXPECT_FLOAT_EQ(sinking.m_position.y, 500.0f - 0.5f * c.sink);
        // Only the height of the sphere moves, over the base's x and z.
        EXPECT_FLOAT_EQ(sinking.m_sphere.vCentre.y, sinking.m_position.y);
        EXPECT_EQ(sinking.m_sphere.vCentre.x, base.x);
        EXPECT_EQ(sinking.m_sphere.vCentre.z, base.z);
    }
}

// The turns: a grown balloon at its target turns to sink, a sinking one
// below its base plus 17.5 turns to rise; neither moves in the turning frame.
TEST(GameObjectBalloon, TurnsAtTheTargetAndAboveTheBaseWithoutMoving)
{
    struct Case
    {
        const char* name;
        bool rising;
        float height;
        bool risingAfter;
        float heightAfter;
    };
    // Base 200, target 450, 20 units per second, 1-second frames.
    const Case cases[] = {
        {"below target rises", true, 449.0f, true, 469.0f},
        {"at target turns", true, 450.0f, false, 450.0f},
        {"above target turns", true, 460.0f, false, 460.0f},
        {"at the floor still sinks", false, 217.5f, false, 202.5f},
        {"below the floor turns", false, 217.4f, true, 217.4f},
    };
    DifficultyScope scope(0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGameObjectBalloon balloon;
        PlaceFlying(balloon, math::CVector3D(0.0f, 200.0f, 0.0f), 450.0f);
        balloon.m_bRising = c.rising;
        balloon.m_position.y = c.height;
        const float sphereBefore = balloon.m_sphere.vCentre.y;
        balloon.Update(1.0f);
        EXPECT_EQ(balloon.m_bRising, c.risingAfter);
        EXPECT_FLOAT_EQ(balloon.m_position.y, c.heightAfter);
        if (c.heightAfter == c.height)
        {
            EXPECT_EQ(balloon.m_sphere.vCentre.y, sphereBefore);
        }
    }
}

// The turning height is the drawn target itself, so over many cycles the
// balloon stays between a little above its base and its base plus range.
TEST(GameObjectBalloon, BobStaysWithinItsRangeOverManyCycles)
{
    DifficultyScope scope(2);
    CGameObjectBalloon balloon;
    const float base = 3000.0f;
    const float range = 150.0f;
    PlaceFlying(balloon, math::CVector3D(0.0f, base, 0.0f), base + range);
    balloon.m_fRiseRange = range;
    balloon.m_position.y = base + 100.0f;
    int turns = 0;
    bool wasRising = true;
    for (int frame = 0; frame < 3000; ++frame)
    {
        balloon.Update(1.0f / 60.0f);
        ASSERT_LE(balloon.m_position.y, base + range + 1.0f);
        ASSERT_GE(balloon.m_position.y, base + 17.5f - 1.0f);
        turns += balloon.m_bRising != wasRising ? 1 : 0;
        wasRising = balloon.m_bRising;
    }
    EXPECT_GE(turns, 4);
}

// Growth comes before the motion in a frame, so the frame that completes the
// growth already turns a balloon that is above its target.
TEST(GameObjectBalloon, KeepsRisingPastItsTargetUntilFullyGrown)
{
    DifficultyScope scope(0);
    CGameObjectBalloon balloon;
    PlaceFlying(balloon, math::CVector3D(0.0f, 100.0f, 0.0f), 110.0f);
    balloon.m_fScale = 0.1f;
    float previous = balloon.m_position.y;
    int frames = 0;
    while (balloon.m_fScale < 1.0f)
    {
        ASSERT_LT(frames, 100) << "never fully grown";
        balloon.Update(0.5f);
        ++frames;
        if (balloon.m_fScale < 1.0f)
        {
            EXPECT_TRUE(balloon.m_bRising);
            EXPECT_FLOAT_EQ(balloon.m_position.y, previous + 10.0f);
        }
        previous = balloon.m_position.y;
    }
    // 0.1 a second from 0.1: nine seconds, give or take a frame of rounding.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 19);
    EXPECT_EQ(balloon.m_fScale, 1.0f);
    EXPECT_GT(balloon.m_position.y, 250.0f);
    EXPECT_FALSE(balloon.m_bRising);
    EXPECT_EQ(balloon.m_position.y, previous);
}

TEST(GameObjectBalloon, StationaryBalloonGrowsButNeverMoves)
{
    CGameObjectBalloon balloon;
    balloon.SetPosition(math::CVector3D(0.0f, 300.0f, 0.0f));
    balloon.m_fScale = 0.5f;
    for (int i = 0; i < 20; ++i)
        balloon.Update(1.0f);
    EXPECT_EQ(balloon.m_position.y, 300.0f);
    EXPECT_EQ(balloon.m_fScale, 1.0f);
    EXPECT_TRUE(balloon.m_bRising);
}

TEST(GameObjectBalloon, SpawnsWhenTheWallClockDelayHasPassed)
{
    FixedClock clock(0.1);
    math::InitRandomTables(7u);
    CGameObjectBalloon balloon;
    PlaceFlying(balloon, math::CVector3D(40.0f, 250.0f, 60.0f), 300.0f);
    balloon.m_fRiseRange = 200.0f;
    balloon.m_fRespawnDelay = 4.0f;
    // Burst high up: inactive, its sphere left where it was hit.
    balloon.m_position.y = 400.0f;
    balloon.m_sphere.vCentre.y = 400.0f;
    balloon.m_bRising = false;
    balloon.m_bActive = false;

    balloon.Update(0.1f);
    EXPECT_TRUE(balloon.m_bTimerRunning);
    EXPECT_FALSE(balloon.m_bActive);
    clock.Advance(39);
    balloon.Update(0.1f);
    EXPECT_FALSE(balloon.m_bActive) << "3.9 s of 4";

    clock.Advance(1);
    balloon.Update(0.1f);
    ASSERT_TRUE(balloon.m_bActive);
    EXPECT_FALSE(balloon.m_bTimerRunning);
    EXPECT_TRUE(balloon.m_bRising);
    EXPECT_FLOAT_EQ(balloon.m_fScale, 0.1f);
    EXPECT_EQ(balloon.m_position.x, 40.0f);
    EXPECT_EQ(balloon.m_position.y, 250.0f);
    EXPECT_EQ(balloon.m_position.z, 60.0f);
    EXPECT_GE(balloon.m_fRiseTarget, 250.0f);
    EXPECT_LE(balloon.m_fRiseTarget, 450.0f);
    // The sphere comes back with the balloon.
    EXPECT_EQ(balloon.m_sphere.vCentre.y, 250.0f);
}

// The delay runs on while the game is paused (no updates at all): a balloon
// burst just before a 10-second pause spawns on the first update after it.
TEST(GameObjectBalloon, DelayPassedDuringAPauseSpawnsOnTheFirstUpdateAfter)
{
    FixedClock clock(0.1);
    CGameObjectBalloon balloon;
    PlaceFlying(balloon, math::CVector3D(0.0f, 200.0f, 0.0f), 300.0f);
    balloon.m_fRespawnDelay = 4.0f;
    balloon.m_bActive = false;
    balloon.Update(1.0f / 60.0f);
    clock.Advance(1);
    balloon.Update(1.0f / 60.0f);
    ASSERT_FALSE(balloon.m_bActive);

    clock.Advance(100);
    balloon.Update(1.0f / 60.0f);
    EXPECT_TRUE(balloon.m_bActive);
    EXPECT_FALSE(balloon.m_bTimerRunning);
}

TEST(GameObjectBalloon, EachBurstWaitsTheFullDelayAgain)
{
    FixedClock clock(0.5);
    CGameObjectBalloon balloon;
    PlaceFlying(balloon, math::CVector3D(0.0f, 200.0f, 0.0f), 300.0f);
    balloon.m_fRespawnDelay = 2.0f;
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        SCOPED_TRACE(cycle);
        balloon.m_bActive = false;
        int waited = 0;
        while (!balloon.m_bActive && waited < 20)
        {
            balloon.Update(0.5f);
            if (!balloon.m_bActive)
            {
                clock.Advance(1);
                ++waited;
            }
        }
        EXPECT_EQ(waited, 4);
        // Fly a while before the next burst; the clock runs on.
        for (int i = 0; i < 5; ++i)
        {
            clock.Advance(1);
            balloon.Update(0.5f);
        }
    }
}

TEST(GameObjectCoin, SpinsAndWrapsItsHeading)
{
    struct Case
    {
        float heading;
        float rate;
        float dt;
        float expected;
    };
    const Case cases[] = {
        {350.0f, 75.0f, 0.1f, 357.5f},
        {357.5f, 75.0f, 0.1f, 5.0f},
        {357.5f, 50.0f, 0.1f, 2.5f},
        {-200.0f, 50.0f, 0.1f, 165.0f},
        {355.0f, 50.0f, 0.1f, 360.0f},  // exactly 360 stays
        {2.0f, -50.0f, 0.1f, 357.0f},
        {0.0f, 0.0f, 0.1f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.heading);
        CGameObjectCoin coin;
        coin.m_rotation.y = c.heading;
        coin.m_spinRate = math::CVector3D(0.0f, c.rate, 0.0f);
        coin.Update(c.dt);
        EXPECT_NEAR(coin.m_rotation.y, c.expected, 1e-3f);
    }
}

TEST(GameObjectCoin, InactiveCoinStopsSpinning)
{
    CGameObjectCoin coin;
    coin.m_rotation = math::CVector3D(0.0f, 100.0f, 0.0f);
    coin.m_spinRate = math::CVector3D(10.0f, 75.0f, 0.0f);
    coin.Update(1.0f);
    EXPECT_FLOAT_EQ(coin.m_rotation.y, 175.0f);
    EXPECT_FLOAT_EQ(coin.m_rotation.x, 10.0f);
    coin.m_bActive = false;
    coin.Update(1.0f);
    EXPECT_FLOAT_EQ(coin.m_rotation.y, 175.0f);
}

// Without a model nothing is drawn or animated, and nothing touches GL (no
// context exists in this test).
TEST(GameObjectAll, ModelLessObjectsUpdateAndDrawSafely)
{
    CGameObjectBalloon balloon;
    CGameObjectCoin coin;
    CGameObjectRing ring;
    ring.SetPosition(math::CVector3D(1.0f, 2.0f, 3.0f));
    for (CEntity* entity : {static_cast<CEntity*>(&balloon), static_cast<CEntity*>(&coin),
                            static_cast<CEntity*>(&ring)})
    {
        entity->Update(0.1f);
        entity->Draw();
    }
    EXPECT_EQ(ring.m_position.y, 2.0f);
}
