#include <array>
#include <limits>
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
    // All bits set, the value -1 has as an unsigned int. It is distinct from 0, which a layer
    // holds when the file has no texture table.
    constexpr unsigned int NO_NAME = 0xFFFFFFFFu;

    // Framebuffer pixels of the points (-1.75, 0), (0, 0) and (1.75, 0) of
    // the plane z = 0, seen from (0, 0, 5) with a 90 degree view.
    constexpr int LEFT_X = 76, MIDDLE_X = 160, RIGHT_X = 244, ROW_Y = 240;

    // Two triangles that share the diagonal from (x0, y0) to (x1, y1). With x0 < x1 and y0 < y1
    // both run counter-clockwise as seen from the eye on +z.
    std::vector<Triangle> Quad(float x0, float y0, float x1, float y1)
    {
        return {Tri(x0, y0, x1, y0, x1, y1), Tri(x0, y0, x1, y1, x0, y1)};
    }

    // Emission needs no light, so the quad shows this colour whatever the lighting does.
    MaterialSpec Emissive(float r, float g, float b)
    {
        MaterialSpec m;
        m.emission = {{r, g, b, 1.0f}};
        return m;
    }

    // The box is given by hand and nothing ties it to the triangles: whoever adds geometry must
    // widen it too, and the culling test sets it apart on purpose.
    MeshSpec QuadMesh(std::uint32_t material, float x0, float x1)
    {
        MeshSpec mesh;
        mesh.boxMin[0] = x0;
        mesh.boxMax[0] = x1;
        mesh.boxMin[1] = -2.0f;
        mesh.boxMax[1] = 2.0f;
        mesh.boxMin[2] = mesh.boxMax[2] = 0.0f;
        mesh.groups.push_back({material, Quad(x0, -2.0f, x1, 2.0f)});
        return mesh;
    }

    // Lit by the global ambient light (1, 1, 1) only.
    MaterialSpec Ambient(float r, float g, float b)
    {
        MaterialSpec m = Emissive(0, 0, 0);
        m.ambient = {{r, g, b, 1.0f}};
        // Black diffuse keeps a light source from adding to the ambient colour.
        m.diffuse = {{0.0f, 0.0f, 0.0f, 1.0f}};
        return m;
    }

    // Left a red emissive quad, right a green ambient one, in two groups.
    ModelSpec LeftRightModel()
    {
        ModelSpec spec;
        spec.materials = {Emissive(1, 0, 0), Ambient(0, 1, 0)};
        MeshSpec mesh = QuadMesh(0, -3.0f, -0.5f);
        mesh.groups.push_back({1, Quad(0.5f, -2.0f, 3.0f, 2.0f)});
        // QuadMesh set the box for the left quad alone, so it has to grow to hold the right one.
        // The gap from -0.5 to 0.5 stays empty and leaves the middle pixel black.
        mesh.boxMax[0] = 3.0f;
        spec.meshes.push_back(mesh);
        return spec;
    }

    class ModelDraw : public RendererFixture
    {
    protected:
        void SetUp() override
        {
            RendererFixture::SetUp();
            if (IsSkipped())
                return;
            // The 90 degrees are vertical: 5 units from the eye, 480 pixels cover 10 units, which
            // is 48 pixels per unit. A point 1.75 units off centre is thus 84 pixels away, at 160
            // - 84 = 76 or 160 + 84 = 244.
            Gl()->SetPerspective(90.0f, 320.0f / 480.0f, 1.0f, 100.0f);
        }

        renderer::COpenGL* Gl() { return renderer::COpenGL::GetInstance(); }

        int Load(const ModelSpec& spec)
        {
            const std::string path = m_dir.Write("model.qfml", BuildModel(spec).Data());
            return m_model.Load(path.c_str());
        }

        // Clear to black, look down -z from (0, 0, 5), lit.
        void BeginFrame()
        {
            Gl()->ClearColour(0.0f, 0.0f, 0.0f, 1.0f);
            Gl()->ClearScreen();
            Gl()->SetLookAt(0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f);
            Gl()->EnableLighting();
        }

        // One frame of the model.
        void DrawFrame()
        {
            BeginFrame();
            m_model.Draw();
        }

        std::vector<std::uint8_t> Pixel(int x, int y = ROW_Y) const { return m_gl.ReadPixel(x, y); }

        TempDir m_dir;
        mdl::CModelQFM m_model;
    };

    const std::vector<std::uint8_t> BLACK{0, 0, 0, 255};
    const std::vector<std::uint8_t> RED{255, 0, 0, 255};
    const std::vector<std::uint8_t> GREEN{0, 255, 0, 255};
    const std::vector<std::uint8_t> BLUE{0, 0, 255, 255};
}

// The parameter selects the fixed-point form of the file, so both vertex formats must give the
// same pixels.
class ModelDrawKinds : public ModelDraw, public ::testing::WithParamInterface<bool>
{
};

// The first draw of a mesh only makes its buffers; from then on it draws.
TEST_P(ModelDrawKinds, FirstDrawMakesTheBuffersThenItDraws)
{
    ModelSpec spec = LeftRightModel();
    spec.fixedPoint = GetParam();
    spec.normals = 1;
    ASSERT_EQ(Load(spec), 0);
    // Load reads the vertices into memory and leaves the GL buffers for later.
    ASSERT_FALSE(m_model.m_pMeshes[0].m_bBuffersCreated);

    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), BLACK);
    EXPECT_TRUE(m_model.m_pMeshes[0].m_bBuffersCreated);
    // Once the buffers exist the copies in memory are freed. Both pointers are checked because the
    // parameter decides which of them was in use.
    EXPECT_EQ(m_model.m_pMeshes[0].m_pPositions, nullptr);
    EXPECT_EQ(m_model.m_pMeshes[0].m_pPositionsFixed, nullptr);

    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), RED);
    EXPECT_EQ(Pixel(MIDDLE_X), BLACK);
    EXPECT_EQ(Pixel(RIGHT_X), GREEN);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
}

TEST_P(ModelDrawKinds, SetupAndFreeMakesTheFirstDrawDraw)
{
    ModelSpec spec = LeftRightModel();
    spec.fixedPoint = GetParam();
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();
    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), RED);
    EXPECT_EQ(Pixel(RIGHT_X), GREEN);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModelDrawKinds, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Fixed" : "Float"; });

TEST_F(ModelDraw, VertexColoursStandForAmbientAndDiffuse)
{
    ModelSpec spec;
    spec.colours = 1;
    spec.materials = {Emissive(0, 0, 0)};
    MeshSpec mesh = QuadMesh(0, -3.0f, 3.0f);
    // Coloured before the mesh is pushed into the spec, since push_back copies it. The material
    // emits nothing, so the blue has to come from the vertices.
    for (Triangle& t : mesh.groups[0].triangles)
        for (Vertex& v : t.corner)
            v.colour = {{0, 0, 255, 255}};
    spec.meshes.push_back(mesh);
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();
    DrawFrame();
    EXPECT_EQ(Pixel(MIDDLE_X), BLUE);
    // In contrast to a model without vertex colours, GL_COLOR_MATERIAL is still on after the draw.
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
}

TEST_F(ModelDraw, TexturesFromTheTableAreBoundOnLayerZero)
{
    ModelSpec spec = LeftRightModel();
    spec.texCoords = 1;
    spec.textureTable = 1;
    spec.textures = {"blue.tga", "missing.tga"};
    m_dir.Write("blue.tga", SolidTga(2, 2, 0, 0, 255));
    // White, so that multiplying it with the texture leaves the texture's own blue.
    spec.materials[0] = Emissive(1, 1, 1);
    spec.materials[0].layerInUse[0] = 1;
    spec.materials[1].layerInUse[0] = 1;  // its texture fails to load
    spec.materials[1].layerTexture[0] = 1;
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();
    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), BLUE);
    // A layer in use whose texture is -1 draws untextured and stays so.
    EXPECT_EQ(Pixel(RIGHT_X), GREEN);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(ModelDraw, AtlasTextureSetIntoAMaterialIsDrawn)
{
    ModelSpec spec = LeftRightModel();
    spec.texCoords = 1;
    spec.materials[0] = Emissive(1, 1, 1);
    spec.materials[0].layerInUse[0] = 1;
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();

    unsigned int texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::uint8_t blue[4 * 4] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // The default minifying filter wants mipmaps. With level 0 alone the texture would be
    // incomplete and GL would draw as if it were untextured.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, blue);
    // The arguments are texture, material and layer. It has to follow Load, which fills in the
    // materials it changes.
    m_model.SetTextureToMaterial(texture, 0, 0);
    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), BLUE);
}

// A mesh's arrays share one buffer, each read from its own place in it: the
// texture coordinates pick the texture's right texel, the colours tint it,
// and only the normals the file gives (0, 0, -1) face the one light, which
// shines from behind the quad.
TEST_F(ModelDraw, EachArrayIsReadFromItsPlaceInTheMeshsBuffer)
{
    ModelSpec spec;
    spec.texCoords = 1;
    spec.normals = 1;
    spec.colours = 1;
    spec.materials = {Emissive(0, 0, 0)};
    spec.materials[0].layerInUse[0] = 1;
    MeshSpec mesh = QuadMesh(0, -3.0f, 3.0f);
    for (Triangle& t : mesh.groups[0].triangles)
    {
        for (Vertex& v : t.corner)
        {
            v.u = 0.75f;
            v.v = 0.5f;
            v.colour = {{0, 255, 255, 255}};
        }
    }
    spec.meshes.push_back(mesh);
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();

    unsigned int texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::uint8_t redThenWhite[2 * 4] = {255, 0, 0, 255, 255, 255, 255, 255};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, redThenWhite);
    m_model.SetTextureToMaterial(texture, 0, 0);

    GLfloat ambient[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat towardsMinusZ[4] = {0.0f, 0.0f, -1.0f, 0.0f};
    BeginFrame();
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_POSITION, towardsMinusZ);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glEnable(GL_LIGHT0);
    m_model.Draw();
    glDisable(GL_LIGHT0);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    EXPECT_EQ(Pixel(MIDDLE_X), (std::vector<std::uint8_t>{0, 255, 255, 255}));

    const mdl::CMesh& drawn = m_model.m_pMeshes[0];
    EXPECT_TRUE(glIsBuffer(drawn.m_nPositionBuffer));
    for (unsigned int name : {drawn.m_nTexCoordBuffer, drawn.m_nNormalBuffer, drawn.m_nColourBuffer})
        EXPECT_EQ(name, drawn.m_nPositionBuffer);
    glDeleteTextures(1, &texture);
}

// With culling the box decides, not the geometry: the right mesh's box lies
// behind the eye, so it is skipped although its quad is in view.
TEST_F(ModelDraw, CullingFlagSkipsMeshesWhoseBoxIsOutsideTheFrustum)
{
    ModelSpec spec;
    spec.materials = {Emissive(1, 0, 0), Emissive(0, 1, 0)};
    spec.meshes.push_back(QuadMesh(0, -3.0f, -0.5f));
    MeshSpec behind = QuadMesh(1, 0.5f, 3.0f);
    behind.boxMin[2] = 10.0f;
    behind.boxMax[2] = 11.0f;
    spec.meshes.push_back(behind);
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();

    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), RED);
    // Without the flag the box is not consulted, so the quad with the misplaced box still appears.
    EXPECT_EQ(Pixel(RIGHT_X), GREEN);

    m_model.SetModelGeneralFlags(mdl::MODEL_FLAG_CULL_MESHES);
    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), RED);
    EXPECT_EQ(Pixel(RIGHT_X), BLACK);

    // With the debug boxes and spheres drawn too, the left quad's pixel must stay red.
    m_model.SetModelGeneralFlags(mdl::MODEL_FLAG_CULL_MESHES | mdl::MODEL_FLAG_DRAW_MESH_BOXES |
                                 mdl::MODEL_FLAG_DRAW_MESH_SPHERES);
    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), RED);
}

TEST_F(ModelDraw, InvisibleMeshIsNotDrawn)
{
    ModelSpec spec = LeftRightModel();
    spec.meshes[0].visible = 0;
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();
    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), BLACK);
}

// After a mesh whose second layer is in use, unit 0 is the active and the
// client-active texture unit again, and the buffer binding is cleared.
TEST_F(ModelDraw, DrawingLeavesTextureUnitZeroActive)
{
    ModelSpec spec = LeftRightModel();
    spec.texCoords = 1;
    // Material 1 belongs to the second group, the last one drawn, so what its two layers leave
    // behind is what the queries below see.
    spec.materials[1].layerInUse[0] = 1;
    spec.materials[1].layerInUse[1] = 1;
    ASSERT_EQ(Load(spec), 0);
    m_model.SetupAndFree();
    DrawFrame();
    // The start values differ from the expected ones, so a query that writes nothing cannot pass.
    GLint clientActive = 0, active = 0, buffer = -1;
    glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE, &clientActive);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    EXPECT_EQ(clientActive, GL_TEXTURE0);
    EXPECT_EQ(active, GL_TEXTURE0);
    EXPECT_EQ(buffer, 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_EQ(Pixel(RIGHT_X), GREEN);
}

TEST_F(ModelDraw, ReleaseLeavesMeshesVisibleEmptyAndWithoutBuffers)
{
    ASSERT_EQ(Load(LeftRightModel()), 0);
    m_model.SetupAndFree();
    mdl::CMesh& mesh = m_model.m_pMeshes[0];
    // Saved now because Release resets the member, and the GL name is needed afterwards to show
    // that the buffer is gone.
    const unsigned int buffer = mesh.m_nPositionBuffer;
    ASSERT_TRUE(glIsBuffer(buffer));
    // Hidden first, so that the 1 found afterwards can only have come from Release.
    mesh.m_bVisible = 0;
    mesh.Release();
    EXPECT_FALSE(glIsBuffer(buffer));
    EXPECT_EQ(mesh.m_bVisible, 1u);
    EXPECT_EQ(mesh.m_bLoaded, 0u);
    EXPECT_EQ(mesh.m_nNumGroups, 0u);
    EXPECT_EQ(mesh.m_nPositionBuffer, NO_NAME);
    EXPECT_EQ(mesh.m_nTexCoordBuffer, NO_NAME);
    EXPECT_EQ(mesh.m_nNormalBuffer, NO_NAME);
    EXPECT_EQ(mesh.m_nColourBuffer, NO_NAME);
    EXPECT_FALSE(mesh.m_bBuffersCreated);
    // The model still counts this mesh, so drawing has to cope with one that has no groups.
    DrawFrame();
    EXPECT_EQ(Pixel(LEFT_X), BLACK);
    EXPECT_EQ(Pixel(RIGHT_X), BLACK);
}

// The flip-book steps the group's own copy of its material.
TEST_F(ModelDraw, UpdateStepsFlipBookFrames)
{
    ASSERT_EQ(Load(LeftRightModel()), 0);
    // Arbitrary numbers, not real textures: nothing is drawn here and only the names are compared.
    unsigned int frames[2] = {11, 12};
    TMaterialLayer& layer = m_model.m_pMeshes[0].m_pGroupMaterials[0].layer[0];
    layer.bAnimated = 1;
    layer.pFrames = frames;
    layer.nNumFrames = 2;
    TMaterialLayer& noFrames = m_model.m_pMeshes[0].m_pGroupMaterials[1].layer[1];
    noFrames.bAnimated = 1;

    // The timer is compared before the step is added.
    m_model.Update(0.06f);
    m_model.Update(0.06f);
    EXPECT_EQ(layer.nTexture, 0u);
    m_model.Update(0.0f);
    EXPECT_EQ(layer.nTexture, 11u);
    EXPECT_FLOAT_EQ(layer.fFrameTimer, 0.0f);
    // Without frames the texture goes and the timer keeps running.
    EXPECT_EQ(noFrames.nTexture, NO_NAME);
    EXPECT_FLOAT_EQ(noFrames.fFrameTimer, 0.12f);
    // One call brings the timer to the interval and the next acts on it. After frame 12 the
    // sequence wraps to 11.
    m_model.Update(0.1f);
    m_model.Update(0.0f);
    EXPECT_EQ(layer.nTexture, 12u);
    m_model.Update(0.1f);
    m_model.Update(0.0f);
    EXPECT_EQ(layer.nTexture, 11u);
    // The model's own material keeps texture 0, since the group's copy was stepped.
    EXPECT_EQ(m_model.m_pMaterials[0].layer[0].nTexture, 0u);
    // The array is a local of this test, so the pointer is taken out before the model is torn
    // down.
    layer.pFrames = nullptr;
}

namespace
{
    // A quad in the plane z = 0 from x0 to x1, in material 0 (red) or 1
    // (green); its box, which decides where it is sorted and culled, is
    // given apart from it.
    MeshSpec BoxedQuad(std::uint32_t material, float x0, float x1, std::array<float, 6> box)
    {
        MeshSpec mesh;
        for (int i = 0; i < 3; ++i)
        {
            mesh.boxMin[i] = box[i];
            mesh.boxMax[i] = box[3 + i];
        }
        mesh.groups.push_back({material, Quad(x0, -2.0f, x1, 2.0f)});
        return mesh;
    }

    // Boxes in view: one near the eye, one far from it, one flat in y near it.
    constexpr std::array<float, 6> NEAR_BOX{-2, -2, 0, 2, 2, 0};
    constexpr std::array<float, 6> FAR_BOX{-2, -2, -50, 2, 2, -40};
    constexpr std::array<float, 6> FLAT_NEAR_BOX{-2, 0, 0, 2, 0, 0};
    // Wholly to the right of the view.
    constexpr std::array<float, 6> OUT_OF_VIEW_BOX{50, -2, 0, 60, 2, 0};

    class OrderedModelDraw : public ModelDraw
    {
    protected:
        void LoadMeshes(const std::vector<MeshSpec>& meshes)
        {
            ModelSpec spec;
            spec.materials = {Emissive(1, 0, 0), Emissive(0, 1, 0)};
            spec.meshes = meshes;
            m_model.Release();
            ASSERT_EQ(Load(spec), 0);
            m_model.SetupAndFree();
            m_model.SetModelGeneralFlags(mdl::MODEL_FLAG_CULL_MESHES);
        }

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
        LoadMeshes({BoxedQuad(0, -3.0f, 3.0f, c.redBox), BoxedQuad(1, -3.0f, 3.0f, c.greenBox)});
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
    MeshSpec blended = BoxedQuad(0, -3.0f, -0.5f, NEAR_BOX);
    blended.blend = 1;
    const MeshSpec opaque = BoxedQuad(1, 0.5f, 3.0f, NEAR_BOX);
    MeshSpec blendedOutOfView = BoxedQuad(0, 0.5f, 3.0f, OUT_OF_VIEW_BOX);
    blendedOutOfView.blend = 1;
    const MeshSpec opaqueOutOfView = BoxedQuad(1, -3.0f, -0.5f, OUT_OF_VIEW_BOX);
    LoadMeshes({blended, opaque, blendedOutOfView, opaqueOutOfView});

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

// A damaged file's box can read as NaN: with culling off such a mesh still
// draws, after the others, and the sort stays sound.
TEST_F(OrderedModelDraw, AMeshWhoseBoxIsNotANumberDrawsLast)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LoadMeshes({BoxedQuad(0, -3.0f, 3.0f, {nan, nan, nan, nan, nan, nan}), BoxedQuad(1, -3.0f, 3.0f, FAR_BOX),
                BoxedQuad(0, -3.0f, 3.0f, {nan, -2, 0, 2, 2, 0})});
    m_model.SetModelGeneralFlags(0);
    BeginFrame();
    m_draw.DrawOpaque(m_model, Gl()->GetEye());
    EXPECT_EQ(Pixel(MIDDLE_X), GREEN);
}
