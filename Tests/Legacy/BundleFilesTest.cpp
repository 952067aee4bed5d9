/*
 * Walks the folders under FLITWING_TEST_BUNDLE and puts each model through load, set-up and one
 * draw, and each collision file through a load and a size check. Both loops count what they saw,
 * so that folders without files cannot pass unnoticed.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Legacy/CModelQFM.h"
#include "Legacy/CQFMCollision.h"
#include "RendererFixture.h"

// The models and collision meshes the asset builder writes load through the
// game's loaders (skipped when the bundle has not been built).
namespace
{
    namespace fs = std::filesystem;

    class BundleFiles : public RendererFixture
    {
    protected:
        void SetUp() override
        {
            RendererFixture::SetUp();
            // A skip in the base SetUp returns from that function alone, so it has to be asked for
            // here.
            if (IsSkipped())
                return;
            if (!fs::is_directory(fs::path(FLITWING_TEST_BUNDLE) / "collision"))
                GTEST_SKIP() << "no asset bundle at " << FLITWING_TEST_BUNDLE;
        }

        static fs::path Bundle() { return fs::path(FLITWING_TEST_BUNDLE); }
    };
}

TEST_F(BundleFiles, EveryModelLoadsAndDraws)
{
    int models = 0;
    for (const char* folder : {"level", "plane", "object", "logo"})
    {
        if (!fs::is_directory(Bundle() / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(Bundle() / folder))
        {
            if (entry.path().extension() != ".qfml")
                continue;
            mdl::CModelQFM model;
            ASSERT_EQ(model.Load(entry.path().c_str()), 0) << entry.path();
            EXPECT_GT(model.m_nNumMeshes, 0u) << entry.path();
            // Without this the single Draw below would do no more than make the buffers.
            model.SetupAndFree();
            model.Draw();
            ++models;
        }
    }
    EXPECT_GT(models, 0);
}

TEST_F(BundleFiles, EveryCollisionMeshLoads)
{
    int meshes = 0;
    for (const auto& entry : fs::directory_iterator(Bundle() / "collision"))
    {
        CQFMCollision mesh;
        EXPECT_EQ(mesh.Load(entry.path().c_str()), 0) << entry.path();
        // Two 4-byte counts, 6 floats per box and 15 per oriented box: one of each makes 8 + 24 +
        // 60 = 92 bytes. The loader tolerates trailing bytes, so the exact size is checked here.
        EXPECT_EQ(fs::file_size(entry.path()), 8u + 24u * mesh.m_nAABBCount + 60u * mesh.m_nOBBCount);
        ++meshes;
    }
    // Tied to the bundle's contents: adding or removing a collision file means changing this
    // number.
    EXPECT_EQ(meshes, 5);
}
