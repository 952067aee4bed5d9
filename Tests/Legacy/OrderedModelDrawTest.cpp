#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Legacy/CModelQFM.h"
#include "Legacy/COrderedModelDraw.h"
#include "QfmTestFiles.h"
#include "RendererFixture.h"

using namespace qfmtest;

namespace
{
    // Framebuffer pixels of the points (-1.75, 0), (0, 0) and (1.75, 0) of
    // the plane z = 0, seen from (0, 0, 5) with a 90 degree view.
    constexpr int LEFT_X = 76, MIDDLE_X = 160, RIGHT_X = 244, ROW_Y = 240;

    const std::vector<std::uint8_t> BLACK{0, 0, 0, 255};
    const std::vector<std::uint8_t> RED{255, 0, 0, 255};
    const std::vector<std::uint8_t> GREEN{0, 255, 0, 255};

    MaterialSpec Emissive(float r, float g, float b)
    {
        MaterialSpec m;
        m.emission = {{r, g, b, 1.0f}};
        return m;
    }

    // A quad in the plane z = 0 from x0 to x1, in material 0 (red) or 1
    // (green); its box, which decides where it is sorted and culled, is
    // given apart from it.
    MeshSpec Quad(std::uint32_t material, float x0, float x1, std::array<float, 6> box)
    {
        MeshSpec mesh;
        for (int i = 0; i < 3; ++i)
        {
            mesh.boxMin[i] = box[i];
            mesh.boxMax[i] = box[3 + i];
        }
        mesh.groups.push_back({material, {Tri(x0, -2.0f, x1, -2.0f, x1, 2.0f), Tri(x0, -2.0f, x1, 2.0f, x0, 2.0f)}});
        return mesh;
    }

    // Boxes in view: one near the eye, one far from it, one flat in y near it.
    constexpr std::array<float, 6> NEAR_BOX{-2, -2, 0, 2, 2, 0};
    constexpr std::array<float, 6> FAR_BOX{-2, -2, -50, 2, 2, -40};
    constexpr std::array<float, 6> FLAT_NEAR_BOX{-2, 0, 0, 2, 0, 0};
    // Wholly to the right of the view.
    constexpr std::array<float, 6> OUT_OF_VIEW_BOX{50, -2, 0, 60, 2, 0};

    class OrderedModelDraw : public RendererFixture
    {
    protected:
        void SetUp() override
        {
            RendererFixture::SetUp();
            if (IsSkipped())
                return;
            Gl()->SetPerspective(90.0f, 320.0f / 480.0f, 1.0f, 100.0f);
        }

        renderer::COpenGL* Gl() { return renderer::COpenGL::GetInstance(); }

        void Load(const std::vector<MeshSpec>& meshes, unsigned int flags = mdl::MODEL_FLAG_CULL_MESHES)
        {
            ModelSpec spec;
            spec.materials = {Emissive(1, 0, 0), Emissive(0, 1, 0)};
            spec.meshes = meshes;
            const std::string path = m_dir.Write("model.qfml", BuildModel(spec).Data());
            ASSERT_EQ(m_model.Load(path.c_str()), 0);
            m_model.SetupAndFree();
            m_model.SetModelGeneralFlags(flags);
        }

        // Clear to black, look down -z from (0, 0, 5).
        void BeginFrame()
        {
            Gl()->ClearColour(0.0f, 0.0f, 0.0f, 1.0f);
            Gl()->ClearScreen();
            Gl()->SetLookAt(0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f);
            Gl()->EnableLighting();
        }

        std::vector<std::uint8_t> Pixel(int x) const { return m_gl.ReadPixel(x, ROW_Y); }

        TempDir m_dir;
        mdl::CModelQFM m_model;
        mdl::COrderedModelDraw m_draw;
    };
}

// Two quads in the same plane: with GL_LESS the one drawn first keeps the
// pixels, which shows the order.
TEST_F(OrderedModelDraw, OpaqueMeshesNearestFirstAndFlatOnesAfterTheRest)
{
    const struct
    {
        const char* name;
        std::array<float, 6> redBox;    // file order: red first
        std::array<float, 6> greenBox;
        std::vector<std::uint8_t> fileOrder;
        std::vector<std::uint8_t> ordered;
    } cases[] = {
        {"the nearer box goes first", FAR_BOX, NEAR_BOX, RED, GREEN},
        {"file order kept when it is nearest first", NEAR_BOX, FAR_BOX, RED, RED},
        {"a flat box goes after a far one", FLAT_NEAR_BOX, FAR_BOX, RED, GREEN},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_model.Release();
        Load({Quad(0, -3.0f, 3.0f, c.redBox), Quad(1, -3.0f, 3.0f, c.greenBox)});
        BeginFrame();
        m_model.Draw();
        EXPECT_EQ(Pixel(MIDDLE_X), c.fileOrder);
        BeginFrame();
        m_draw.DrawOpaque(m_model, Gl()->GetEye());
        EXPECT_EQ(Pixel(MIDDLE_X), c.ordered);
    }
}

// A mesh whose file asks for blending belongs to the cut-out pass only;
// both passes skip meshes whose box is out of view, unless culling is off.
TEST_F(OrderedModelDraw, EachPassTakesItsOwnMeshesInView)
{
    MeshSpec blended = Quad(0, -3.0f, -0.5f, NEAR_BOX);
    blended.blend = 1;
    const MeshSpec opaque = Quad(1, 0.5f, 3.0f, NEAR_BOX);
    MeshSpec blendedOutOfView = Quad(0, 0.5f, 3.0f, OUT_OF_VIEW_BOX);
    blendedOutOfView.blend = 1;
    const MeshSpec opaqueOutOfView = Quad(1, -3.0f, -0.5f, OUT_OF_VIEW_BOX);
    Load({blended, opaque, blendedOutOfView, opaqueOutOfView});

    BeginFrame();
    m_draw.DrawOpaque(m_model, Gl()->GetEye());
    EXPECT_EQ(Pixel(LEFT_X), BLACK);
    EXPECT_EQ(Pixel(RIGHT_X), GREEN);

    BeginFrame();
    m_draw.DrawCutOut(m_model);
    EXPECT_EQ(Pixel(LEFT_X), RED);
    EXPECT_EQ(Pixel(RIGHT_X), BLACK);

    m_model.SetModelGeneralFlags(0);
    BeginFrame();
    m_draw.DrawOpaque(m_model, Gl()->GetEye());
    EXPECT_EQ(Pixel(LEFT_X), GREEN);
    BeginFrame();
    m_draw.DrawCutOut(m_model);
    EXPECT_EQ(Pixel(RIGHT_X), RED);
}
