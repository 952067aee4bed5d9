// Flies every ring course the way a player with the tilt alone would: at
// the middle speed, turning no faster than a bank turn, climbing no steeper
// than the pitch allows, straight at the next ring. Every ring must be flown
// through within its smaller radius, and the flown line must not hit
// anything solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AssetFiles.h"
#include "Legacy/CQFMCollision.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameLayouts.h"

using namespace assettest;

namespace
{
    const float kSpeed = 200.0f;        // the middle speed setting
    const float kTurnRate = 25.0f;      // degrees per second, banking alone
    const float kClimbAngle = 30.0f;    // degrees, well inside the pitch limit
    const float kPassRadius = 40.0f;    // the small ring (20) plus the body sphere (20)
    const float kStep = 1.0f / 60.0f;
    const float kDegrees = 180.0f / 3.14159265f;

    float Wrap(float degrees)
    {
        return std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
    }
}

class CourseFlight : public ::testing::TestWithParam<int>
{
};

TEST_P(CourseFlight, EveryRingCanBeFlownThroughWithoutACrash)
{
    const int index = GetParam();
    CQFMLayout layout;
    layout.Load(BundlePath(GameLayouts::LayoutFiles[index]).c_str());
    CQFMCollision solid;
    solid.Load(BundlePath(GameCollisions::CollisionFiles[index / 3]).c_str());
    ASSERT_FALSE(layout.m_timeTrials.empty());

    math::CVector3D p = layout.m_startPosition;
    float heading = layout.m_fStartHeading;
    const float climb = kSpeed * std::sin(kClimbAngle / kDegrees) * kStep;
    // One lap and back to the first ring.
    for (std::size_t k = 0; k <= layout.m_timeTrials.size(); ++k)
    {
        const auto& ring = layout.m_timeTrials[k % layout.m_timeTrials.size()];
        SCOPED_TRACE(std::string(GameLayouts::LayoutFiles[index]) + " ring " + std::to_string(k));
        bool passed = false;
        for (float t = 0.0f; t < 25.0f && !passed; t += kStep)
        {
            const float dx = ring.position.x - p.x, dz = ring.position.z - p.z;
            const float turn = Wrap(std::atan2(dx, dz) * kDegrees - heading);
            heading += std::clamp(turn, -kTurnRate * kStep, kTurnRate * kStep);
            p.x += kSpeed * kStep * std::sin(heading / kDegrees);
            p.z += kSpeed * kStep * std::cos(heading / kDegrees);
            p.y += std::clamp(ring.position.y - p.y, -climb, climb);
            ASSERT_FALSE(solid.Collision(collision::CSphere(p, 20.0f)))
                << "crashed at (" << p.x << ", " << p.y << ", " << p.z << ")";
            passed = std::sqrt(math::DistanceSquared(p, ring.position)) <= kPassRadius;
        }
        ASSERT_TRUE(passed) << "the ring was never reached";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRingCourse, CourseFlight, ::testing::Range(0, 15));
