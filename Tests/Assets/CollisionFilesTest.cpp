// The five collision meshes: exact file sizes, sane boxes, a floor under
// every location, and a read back through the game's loader.
#include <gtest/gtest.h>

#include <cmath>

#include "AssetFiles.h"
#include "Legacy/CQFMCollision.h"
#include "Loaders/GameCollisions.h"

using namespace assettest;

// The test parameter is an index into GameCollisions::CollisionFiles, so each collision mesh gets
// its own run and its own pass or fail.
class CollisionFiles : public ::testing::TestWithParam<int>
{
};

// Reads the raw bytes and the loaded mesh side by side, so a fault in either the file or the
// loader shows up as a mismatch.
TEST_P(CollisionFiles, ReadBackWithTheCountsWritten)
{
    const char* rel = GameCollisions::CollisionFiles[GetParam()];
    const std::vector<unsigned char> bytes = ReadBytes(BundlePath(rel));
    // Fatal, because the two counts are read from the first eight bytes next.
    ASSERT_GE(bytes.size(), 8u) << rel;
    const std::uint32_t a = U32At(bytes, 0), o = U32At(bytes, 4);
    // The file is an 8 byte header, then 24 bytes per axis-aligned box and 60 per oriented box,
    // with nothing after. Two of the first and one of the second make 8 + 48 + 60 = 116 bytes.
    EXPECT_EQ(bytes.size(), 8u + 24u * a + 60u * o) << rel;

    CQFMCollision mesh;
    mesh.Load(BundlePath(rel).c_str());
    EXPECT_EQ(mesh.m_nAABBCount, a);
    EXPECT_EQ(mesh.m_nOBBCount, o);
    // These two are fatal because the loop below indexes the list up to the count in the file.
    ASSERT_EQ(mesh.m_aabbList.size(), a);
    ASSERT_EQ(mesh.m_obbList.size(), o);

    bool floor = false;
    for (std::uint32_t i = 0; i < a; ++i)
    {
        const collision::CAABB& b = mesh.m_aabbList[i];
        EXPECT_LT(b.vBoxMin.x, b.vBoxMax.x);
        EXPECT_LT(b.vBoxMin.y, b.vBoxMax.y);
        EXPECT_LT(b.vBoxMin.z, b.vBoxMax.z);
        // The first and last floats of the record are compared, which catches a shifted or
        // reordered read. For box 1 they sit at bytes 32 and 52.
        EXPECT_FLOAT_EQ(b.vBoxMin.x, F32At(bytes, 8 + 24 * i));
        EXPECT_FLOAT_EQ(b.vBoxMax.z, F32At(bytes, 8 + 24 * i + 20));
        // One single box must span the whole floor; several smaller ones side by side do not
        // count. The top is compared exactly with 0.
        floor = floor || (b.vBoxMax.y == 0.0f && b.vBoxMin.x <= -6000.0f && b.vBoxMax.x >= 6000.0f &&
                          b.vBoxMin.z <= -6000.0f && b.vBoxMax.z >= 6000.0f);
    }
    EXPECT_TRUE(floor) << rel << " needs a floor box with its top at y 0";
    for (const collision::COBB& b : mesh.m_obbList)
    {
        // The axes must be unit length and neighbouring ones perpendicular, within a small
        // rounding tolerance.
        for (const math::CVector3D& axis : b.vAxes)
            EXPECT_NEAR(std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z), 1.0f, 1e-4f);
        const math::CVector3D* x = b.vAxes;
        EXPECT_NEAR(x[0].x * x[1].x + x[0].y * x[1].y + x[0].z * x[1].z, 0.0f, 1e-4f);
        EXPECT_NEAR(x[1].x * x[2].x + x[1].y * x[2].y + x[1].z * x[2].z, 0.0f, 1e-4f);
        EXPECT_GT(b.vHalfExtents.x, 0.0f);
        EXPECT_GT(b.vHalfExtents.y, 0.0f);
        EXPECT_GT(b.vHalfExtents.z, 0.0f);
    }
    // The ground is solid and the air above the start is not.
    EXPECT_TRUE(mesh.Collision(collision::CSphere(math::CVector3D(5900.0f, 10.0f, 5900.0f), 20.0f)));
    // Same corner as the ground check. There the sphere spans y -10 to 30 and so crosses the floor
    // top at 0; here it spans 8980 to 9020.
    EXPECT_FALSE(mesh.Collision(collision::CSphere(math::CVector3D(5900.0f, 9000.0f, 5900.0f), 20.0f)));
}

// Range excludes its end, so this runs indices 0 to 4.
INSTANTIATE_TEST_SUITE_P(EveryLocation, CollisionFiles, ::testing::Range(0, 5));

TEST(CollisionLooks, TheSolidMatchesWhatIsDrawn)
{
    CQFMCollision city, coast, rig;
    city.Load(BundlePath(GameCollisions::CollisionFiles[GameCollisions::COLLISION_CITY]).c_str());
    coast.Load(BundlePath(GameCollisions::CollisionFiles[GameCollisions::COLLISION_COAST]).c_str());
    rig.Load(BundlePath(GameCollisions::CollisionFiles[GameCollisions::COLLISION_OILRIG]).c_str());
    // A radius of only 5 makes each probe nearly a point, so a hit means the solid is really at
    // that spot.
    auto hits = [](CQFMCollision& m, float x, float y, float z) {
        return m.Collision(collision::CSphere(math::CVector3D(x, y, z), 5.0f));
    };
    EXPECT_TRUE(hits(coast, 1500.0f, 700.0f, 0.0f)) << "the lighthouse tower";
    EXPECT_TRUE(hits(coast, 1500.0f, 300.0f, 300.0f)) << "the rock";
    // Straight above the tower probe, 500 higher, so the tower's box must end before here.
    EXPECT_FALSE(hits(coast, 1500.0f, 1200.0f, 0.0f));
    EXPECT_TRUE(hits(rig, 0.0f, 105.0f, 0.0f)) << "the lower deck";
    EXPECT_TRUE(hits(rig, 5.0f, 250.0f, 0.0f)) << "the derrick";
    // This probe spans y 55 to 65, while the deck probe above spans 100 to 110 at the same x and
    // z.
    EXPECT_FALSE(hits(rig, 0.0f, 60.0f, 0.0f)) << "between the legs, under the deck";
    EXPECT_FALSE(hits(city, 0.0f, 164.424f, 0.0f)) << "the park avenue is open";
    EXPECT_TRUE(hits(city, -2400.0f, 46.0f, 3000.0f)) << "the bridge deck";
}
