/*
 * Builds collision files in memory, writes them to a temporary directory, loads them with
 * CQFMCollision and probes the result with spheres. The good files pin down the layout and the
 * boundary rules of the two box kinds; the bad ones must give 1 and leave a mesh that nothing
 * hits. The drawing test at the end needs a GL context and so has a fixture of its own, while the
 * others run without one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Legacy/CQFMCollision.h"
#include "QfmTestFiles.h"

using namespace qfmtest;

namespace
{
    struct Box
    {
        float min[3];
        float max[3];
    };

    struct Oriented
    {
        float centre[3];
        float axes[3][3];
        float half[3];
    };

    // The counts come from the list sizes, so the file adds up; tests that want a bad file cut the
    // bytes or write the header themselves. Order matters: both counts, then the axis-aligned
    // boxes, then the oriented ones.
    Bytes CollisionFile(const std::vector<Box>& boxes, const std::vector<Oriented>& oriented)
    {
        Bytes out;
        out.U32(static_cast<std::uint32_t>(boxes.size())).U32(static_cast<std::uint32_t>(oriented.size()));
        for (const Box& b : boxes)
            out.Vec3(b.min[0], b.min[1], b.min[2]).Vec3(b.max[0], b.max[1], b.max[2]);
        for (const Oriented& o : oriented)
        {
            out.Vec3(o.centre[0], o.centre[1], o.centre[2]);
            for (const auto& a : o.axes)
                out.Vec3(a[0], a[1], a[2]);
            out.Vec3(o.half[0], o.half[1], o.half[2]);
        }
        return out;
    }

    const Box UNIT_BOX{{0, 0, 0}, {1, 1, 1}};
    // Unit axes, centre (10, 0, 0), half extents (1, 2, 3).
    const Oriented SIDE_BOX{{10, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 2, 3}};

    class CollisionMesh : public ::testing::Test
    {
    protected:
        // Gives the loader's result, 0 for success and 1 for refusal. The mesh is kept between
        // calls, so a second Load in one test also checks that the first one's boxes go.
        int Load(const std::vector<std::uint8_t>& bytes)
        {
            const std::string path = m_dir.Write("mesh_col.qfml", bytes);
            return m_mesh.Load(path.c_str());
        }
        bool Hits(float x, float y, float z, float r)
        {
            return m_mesh.Collision(collision::CSphere(math::CVector3D(x, y, z), r));
        }

        TempDir m_dir;
        CQFMCollision m_mesh;
    };
}

TEST_F(CollisionMesh, ZeroCountsTouchNothing)
{
    ASSERT_EQ(Load(CollisionFile({}, {}).Data()), 0);
    EXPECT_EQ(m_mesh.m_nAABBCount, 0u);
    // A radius of 1000 would reach any box near the origin, so a miss means there is none.
    EXPECT_FALSE(Hits(0, 0, 0, 1000));
}

TEST_F(CollisionMesh, MissingFileLeavesTheMeshEmpty)
{
    EXPECT_EQ(m_mesh.Load((m_dir.Path() + "/absent_col.qfml").c_str()), 1);
    EXPECT_EQ(m_mesh.Load(""), 1);
    EXPECT_FALSE(Hits(0, 0, 0, 1000));
}

// The axis-aligned test is strict, the oriented one is not.
TEST_F(CollisionMesh, BoxBoundaries)
{
    ASSERT_EQ(Load(CollisionFile({UNIT_BOX}, {SIDE_BOX}).Data()), 0);
    struct Case
    {
        float x, y, z, r;
        bool hit;
    };
    // Worked distances: from x = 2 to the unit box's face at 1 is 1, and 1 < 1 fails. From (-1,
    // -1, 0.5) to the edge at (0, 0, 0.5) is about 1.4142, just over 1.414. The oriented box ends
    // at x = 10 + 1 = 11, so from 13 the distance is 2, and 2 <= 2 holds. From x = 5 both boxes
    // are 4 away.
    const Case cases[] = {
        {2.0f, 0.5f, 0.5f, 1.0f, false},    // just reaches the box's face
        {2.0f, 0.5f, 0.5f, 1.001f, true},   // a little further
        {0.5f, 0.5f, 0.5f, 0.0f, false},    // radius 0 inside: 0 < 0 fails
        {0.5f, 0.5f, 0.5f, 0.01f, true},
        {-1.0f, -1.0f, 0.5f, 1.414f, false},  // near the edge, short of it
        {13.0f, 0.0f, 0.0f, 2.0f, true},    // just reaches the oriented box's face
        {13.0f, 0.0f, 0.0f, 1.999f, false},
        {10.0f, 1.0f, 2.0f, 0.0f, true},    // radius 0 inside: 0 <= 0 holds
        {10.0f, 0.0f, 5.0f, 2.0f, true},    // reaches z = 3
        {5.0f, 0.0f, 0.0f, 1.0f, false},    // between the two
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hits(c.x, c.y, c.z, c.r), c.hit) << c.x << " " << c.y << " " << c.z << " r " << c.r;
}

TEST_F(CollisionMesh, ExactFileOfTwoBoxesAndOneOrientedBox)
{
    const Box second{{-5, -5, -5}, {-4, -4, -4}};
    // The axes are swapped and of different lengths, so mixing up rows or normalising them would
    // change the values checked below.
    const Oriented skew{{1, 2, 3}, {{0, 2, 0}, {1, 0, 0}, {0, 0, 0.5f}}, {4, 5, 6}};
    const Bytes file = CollisionFile({UNIT_BOX, second}, {skew});
    // 8 for the counts, 2 * 24 for the boxes and 60 for the oriented box.
    ASSERT_EQ(file.Size(), 116u);
    ASSERT_EQ(Load(file.Data()), 0);
    ASSERT_EQ(m_mesh.m_nAABBCount, 2u);
    ASSERT_EQ(m_mesh.m_nOBBCount, 1u);
    ASSERT_EQ(m_mesh.m_aabbList.size(), 2u);
    ASSERT_EQ(m_mesh.m_obbList.size(), 1u);
    EXPECT_FLOAT_EQ(m_mesh.m_aabbList[1].vBoxMin.x, -5.0f);
    EXPECT_FLOAT_EQ(m_mesh.m_aabbList[1].vBoxMax.z, -4.0f);
    // The file holds no centre for an axis-aligned box and the loader does not derive one: it
    // stays 0, not -4.5.
    EXPECT_FLOAT_EQ(m_mesh.m_aabbList[1].vCentre.x, 0.0f);
    const collision::COBB& o = m_mesh.m_obbList[0];
    EXPECT_FLOAT_EQ(o.vCentre.z, 3.0f);
    // The axes are kept as they stand, not normalised.
    EXPECT_FLOAT_EQ(o.vAxes[0].y, 2.0f);
    EXPECT_FLOAT_EQ(o.vAxes[1].x, 1.0f);
    EXPECT_FLOAT_EQ(o.vAxes[2].z, 0.5f);
    EXPECT_FLOAT_EQ(o.vHalfExtents.x, 4.0f);
    EXPECT_FLOAT_EQ(o.vHalfExtents.z, 6.0f);
}

// A file shorter than its counts promise is refused and the mesh stays
// empty; trailing bytes after the boxes are tolerated.
TEST_F(CollisionMesh, ShortFilesAreRefused)
{
    const std::vector<std::uint8_t> whole = CollisionFile({UNIT_BOX, UNIT_BOX}, {SIDE_BOX}).Data();
    // The cuts run from an empty file to 115 of the 116 bytes, so they end inside the counts as
    // well as inside either kind of box.
    for (std::size_t size = 0; size < whole.size(); ++size)
    {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + size);
        EXPECT_EQ(Load(cut), 1) << size << " bytes";
        EXPECT_EQ(m_mesh.m_nAABBCount, 0u);
        EXPECT_EQ(m_mesh.m_nOBBCount, 0u);
        EXPECT_TRUE(m_mesh.m_aabbList.empty());
        // The same sphere hits once the whole file is loaded, as the last check shows.
        EXPECT_FALSE(Hits(0.5f, 0.5f, 0.5f, 1.0f));
    }
    std::vector<std::uint8_t> longer = whole;
    longer.push_back(0);
    EXPECT_EQ(Load(longer), 0);
    EXPECT_TRUE(Hits(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(CollisionMesh, HostileCountsAreRefusedBeforeAllocating)
{
    struct Case
    {
        std::uint32_t aabbs, obbs;
    };
    // The last case catches a size computed in 32 bits: 0x4444444 * 60 + 24 + 8 is 2^32 + 16,
    // which wraps to 16 and would seem to fit the 32 bytes written here.
    for (const Case& c : {Case{0xFFFFFFFFu, 0}, Case{0, 0xFFFFFFFFu}, Case{0xFFFFFFFFu, 0xFFFFFFFFu}, Case{1, 0x4444444u}})
    {
        Bytes file;
        file.U32(c.aabbs).U32(c.obbs);
        file.Vec3(0, 0, 0).Vec3(1, 1, 1);
        EXPECT_EQ(Load(file.Data()), 1);
        EXPECT_EQ(m_mesh.m_nAABBCount, 0u);
        EXPECT_TRUE(m_mesh.m_obbList.empty());
    }
}

TEST_F(CollisionMesh, ReloadReplacesTheBoxes)
{
    ASSERT_EQ(Load(CollisionFile({UNIT_BOX}, {}).Data()), 0);
    ASSERT_EQ(Load(CollisionFile({}, {SIDE_BOX}).Data()), 0);
    // The second file has no axis-aligned boxes, so one left over from the first load would show
    // both here and in the hit test.
    EXPECT_EQ(m_mesh.m_aabbList.size(), 0u);
    EXPECT_FALSE(Hits(0.5f, 0.5f, 0.5f, 0.1f));
    EXPECT_TRUE(Hits(10.0f, 0.0f, 0.0f, 0.1f));
}

#include "RendererFixture.h"

namespace
{
    class CollisionMeshDraw : public RendererFixture
    {
    protected:
        TempDir m_dir;
    };

    std::vector<float> ModelView()
    {
        std::vector<float> m(16);
        glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
        return m;
    }
}

// The debug drawing moves the matrix per box, inside its own push and pop.
TEST_F(CollisionMeshDraw, DebugDrawingLeavesTheMatrixAsItWas)
{
    const Oriented moved{{5, 6, 7}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 2}}, {1, 1, 1}};
    const std::string path = m_dir.Write("draw_col.qfml", CollisionFile({UNIT_BOX}, {moved, SIDE_BOX}).Data());
    CQFMCollision mesh;
    ASSERT_EQ(mesh.Load(path.c_str()), 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Moves the matrix away from identity, so that drawing code which resets it instead of
    // restoring it is noticed.
    glTranslatef(1.0f, 2.0f, 3.0f);
    const std::vector<float> before = ModelView();
    mesh.Draw();
    // Exact comparison of floats works because a popped matrix is the saved one, not a recomputed
    // one.
    EXPECT_EQ(ModelView(), before);
}
