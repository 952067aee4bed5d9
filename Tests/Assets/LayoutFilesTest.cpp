// The 25 item layouts: read through the game's reader, the record type each
// mode needs, and flyable: every start, ring, balloon and coin in bounds and
// clear of the location's solid boxes (asked through the game's own
// collision mesh), rings in reach of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "AssetFiles.h"
#include "Legacy/CQFMCollision.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameLayouts.h"

using namespace assettest;

namespace
{
    // Used as the sphere radius around single points. The legs between points are swept with a
    // smaller radius of 60.
    const float kClearance = 100.0f;  // from any item or start to the nearest box

    // Layouts 0 to 14 are ring courses, three in a row per location; after that each block of five
    // holds one per location. Layout 7 gives 7 / 3 = 2, and layout 22 gives (22 - 15) % 5 = 2.
    int LocationOf(int layout) { return layout < 15 ? layout / 3 : (layout - 15) % 5; }
    // 0 is rings, 1 is balloons (layouts 15 to 19) and 2 is coins (from 20 on), matching the type
    // field stored in the file.
    unsigned TypeOf(int layout) { return layout < 15 ? 0u : (layout < 20 ? 1u : 2u); }

    bool Clear(CQFMCollision& solid, const math::CVector3D& p, float radius)
    {
        return !solid.Collision(collision::CSphere(p, radius));
    }

    // The sideways limit of 5500 stays inside the 6000 that the collision floor must reach. The
    // height limits are exclusive, so a point at y 0 fails.
    bool InBounds(const math::CVector3D& p)
    {
        return std::fabs(p.x) <= 5500.0f && std::fabs(p.z) <= 5500.0f && p.y < 9000.0f && p.y > 0.0f;
    }

    // A t of 0 gives a and 1 gives b.
    math::CVector3D Along(const math::CVector3D& a, const math::CVector3D& b, float t)
    {
        return math::CVector3D(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    }

    float Distance(const math::CVector3D& a, const math::CVector3D& b)
    {
        return std::sqrt(math::DistanceSquared(a, b));
    }

    // Approximates a swept sphere by testing spheres at points along the line, both ends included.
    bool LegClear(CQFMCollision& solid, const math::CVector3D& a, const math::CVector3D& b, float radius)
    {
        // At least one step, so two equal points do not divide by zero below. Rounding down can
        // stretch the spacing past 40, but it stays under 80: 850 units give 21 steps of about
        // 40.5. With a radius of 60 or more, neighbouring spheres still overlap.
        const int steps = std::max(1, static_cast<int>(Distance(a, b) / 40.0f));
        for (int i = 0; i <= steps; ++i)
            if (!Clear(solid, Along(a, b, static_cast<float>(i) / steps), radius))
                return false;
        return true;
    }

    // Heading 0 points along +z and 90 along +x; the result is level and of unit length.
    math::CVector3D Heading(float degrees)
    {
        const float r = degrees * 3.14159265f / 180.0f;
        return math::CVector3D(std::sin(r), 0.0f, std::cos(r));
    }
}

// Loads the layout named by the parameter and the collision mesh of the location it belongs to, so
// each test can ask whether its points are clear.
class LayoutFiles : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_rel = GameLayouts::LayoutFiles[GetParam()];
        m_layout.Load(BundlePath(m_rel).c_str());
        m_solid.Load(BundlePath(GameCollisions::CollisionFiles[LocationOf(GetParam())]).c_str());
        // Without boxes there would be nothing to hit and the clearance tests would prove nothing.
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_GT(m_solid.m_nAABBCount, 0u);
    }

    std::string m_rel;
    CQFMLayout m_layout;
    CQFMCollision m_solid;
};

TEST_P(LayoutFiles, HoldTheRecordsTheirModeNeeds)
{
    const std::vector<unsigned char> bytes = ReadBytes(BundlePath(m_rel));
    // The header is 24 bytes: start position at 0, heading at 12, type at 16 and record count at
    // 20.
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(m_layout.m_nType, TypeOf(GetParam())) << m_rel;
    EXPECT_EQ(m_layout.m_nType, U32At(bytes, 16));
    EXPECT_EQ(m_layout.m_nCount, U32At(bytes, 20));
    // Bytes per record, indexed by type. A coin layout with 30 records must be 24 + 16 * 30 = 504
    // bytes.
    const std::size_t sizes[] = {24, 20, 16};
    EXPECT_EQ(bytes.size(), 24u + sizes[m_layout.m_nType] * m_layout.m_nCount);
    EXPECT_FLOAT_EQ(m_layout.m_startPosition.x, F32At(bytes, 0));
    EXPECT_FLOAT_EQ(m_layout.m_fStartHeading, F32At(bytes, 12));
    // Each type fills its own list, and the allowed number of records differs per mode.
    switch (m_layout.m_nType)
    {
    case 0:
        EXPECT_EQ(m_layout.m_timeTrials.size(), m_layout.m_nCount);
        EXPECT_GE(m_layout.m_nCount, 10u);
        EXPECT_LE(m_layout.m_nCount, 24u);
        break;
    case 1:
        EXPECT_EQ(m_layout.m_balloonBursts.size(), m_layout.m_nCount);
        EXPECT_GE(m_layout.m_nCount, 12u);
        EXPECT_LE(m_layout.m_nCount, 20u);
        break;
    default:
        EXPECT_EQ(m_layout.m_coinCollects.size(), m_layout.m_nCount);
        EXPECT_GE(m_layout.m_nCount, 30u);
        EXPECT_LE(m_layout.m_nCount, 50u);
        break;
    }
}

TEST_P(LayoutFiles, StartWithAClearCorridor)
{
    EXPECT_TRUE(InBounds(m_layout.m_startPosition));
    const math::CVector3D dir = Heading(m_layout.m_fStartHeading);
    const math::CVector3D& s = m_layout.m_startPosition;
    // The corridor is level at the start's height, from 250 behind to 600 ahead.
    const math::CVector3D behind(s.x - dir.x * 250.0f, s.y, s.z - dir.z * 250.0f);
    const math::CVector3D ahead(s.x + dir.x * 600.0f, s.y, s.z + dir.z * 600.0f);
    EXPECT_TRUE(Clear(m_solid, s, kClearance));
    EXPECT_TRUE(LegClear(m_solid, behind, ahead, 60.0f)) << m_rel;
}

// A layout without rings passes here, as the loop never runs.
TEST_P(LayoutFiles, RingsLoopInSequenceWithinReach)
{
    const auto& rings = m_layout.m_timeTrials;
    std::set<unsigned> seen;
    for (std::size_t i = 0; i < rings.size(); ++i)
    {
        SCOPED_TRACE(m_rel + " ring " + std::to_string(i));
        EXPECT_TRUE(seen.insert(rings[i].nSequence).second) << "sequence numbers are unique";
        EXPECT_EQ(rings[i].nSequence, i) << "sorted 0..n-1";
        EXPECT_TRUE(InBounds(rings[i].position));
        EXPECT_TRUE(Clear(m_solid, rings[i].position, kClearance));
        // The last ring wraps round to the first, so the closing leg obeys the same limits as the
        // others.
        const auto& next = rings[(i + 1) % rings.size()];
        const float gap = Distance(rings[i].position, next.position);
        EXPECT_GE(gap, 500.0f);
        EXPECT_LE(gap, 1600.0f);
        // Adding 540 before the fmod and taking 180 off after gives the shortest turn across
        // north. From 350 to 10 degrees: -340 + 540 = 200, less 180 is 20.
        const float turn = std::fabs(std::fmod(next.fHeading - rings[i].fHeading + 540.0f, 360.0f) - 180.0f);
        EXPECT_LE(turn, 50.0f);
        EXPECT_LE(std::fabs(next.position.y - rings[i].position.y), 350.0f);
        EXPECT_TRUE(LegClear(m_solid, rings[i].position, next.position, 60.0f)) << "the leg to the next ring";
        // The next ring lies ahead, roughly where this ring points.
        const math::CVector3D dir = Heading(rings[i].fHeading);
        // The level part of the leg projected on this ring's heading, divided by the full
        // distance. On a level leg this is the cosine of the angle between them, so 0.6 allows
        // about 53 degrees; a climb lowers it further.
        const float ahead = ((next.position.x - rings[i].position.x) * dir.x + (next.position.z - rings[i].position.z) * dir.z) / gap;
        EXPECT_GT(ahead, 0.6f);
    }
}

TEST_P(LayoutFiles, BalloonsAndCoinsCanBeReached)
{
    for (std::size_t i = 0; i < m_layout.m_balloonBursts.size(); ++i)
    {
        const auto& b = m_layout.m_balloonBursts[i];
        SCOPED_TRACE(m_rel + " balloon " + std::to_string(i));
        EXPECT_LE(b.nColourKind, 7u);
        EXPECT_GE(b.nRiseRange, 50u);
        EXPECT_LE(b.nRiseRange, 500u);
        // Read literally the balloon turns at twice its base height plus up to
        // its range; the whole column must be open air.
        const math::CVector3D top(b.position.x, 2.0f * b.position.y + static_cast<float>(b.nRiseRange), b.position.z);
        EXPECT_TRUE(InBounds(b.position));
        // With a base height of 400 and a range of 200 the top is at 1000, which must still be
        // under the ceiling of 9000.
        EXPECT_TRUE(InBounds(top));
        EXPECT_TRUE(LegClear(m_solid, b.position, top, kClearance));
    }
    int tags = 0;
    for (std::size_t i = 0; i < m_layout.m_coinCollects.size(); ++i)
    {
        const auto& c = m_layout.m_coinCollects[i];
        SCOPED_TRACE(m_rel + " coin " + std::to_string(i));
        EXPECT_TRUE(InBounds(c.position));
        EXPECT_TRUE(Clear(m_solid, c.position, kClearance));
        // Adds one for each coin whose kind is not zero.
        tags += c.nKind != 0;
    }
    // Ring and balloon layouts hold no coins, and would fail the check for at least one tag.
    if (!m_layout.m_coinCollects.empty())
    {
        EXPECT_GT(tags, 0);
        // Whole-number division: 50 coins give 16, so at most 15 may be tags.
        EXPECT_LT(tags, static_cast<int>(m_layout.m_coinCollects.size()) / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LayoutFiles, ::testing::Range(0, static_cast<int>(GameLayouts::LAYOUT_COUNT)));

// The free-flight starts are the game's own; each must have room to fly.
TEST(FreeFlightStarts, HaveAClearCorridor)
{
    // In the same order as GameCollisions::CollisionFiles, since one index picks both.
    const struct
    {
        math::CVector3D position;
        float heading;
    } starts[] = {{{0.0f, 210.738f, 2700.0f}, 180.0f},
                  {{0.0f, 164.424f, 1636.256f}, 180.0f},
                  {{0.0f, 197.738f, -3112.003f}, 0.0f},
                  {{5322.439f, 941.976f, 0.0f}, -90.0f},
                  {{3413.09f, 3037.918f, 2837.296f}, 232.245f}};
    for (int l = 0; l < 5; ++l)
    {
        CQFMCollision solid;
        solid.Load(BundlePath(GameCollisions::CollisionFiles[l]).c_str());
        // A heading of -90 points along -x, so the start at x 5322 flies back towards the middle.
        const math::CVector3D dir = Heading(starts[l].heading);
        const math::CVector3D& s = starts[l].position;
        const math::CVector3D behind(s.x - dir.x * 250.0f, s.y, s.z - dir.z * 250.0f);
        const math::CVector3D ahead(s.x + dir.x * 1000.0f, s.y, s.z + dir.z * 1000.0f);
        EXPECT_TRUE(LegClear(solid, behind, ahead, 60.0f)) << "location " << l;
    }
}
