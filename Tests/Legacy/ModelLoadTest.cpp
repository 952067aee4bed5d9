/*
 * Checks CModelQFM against small model files that are described as a ModelSpec, turned into bytes
 * by BuildModel, written to a scratch directory and loaded from there. The ModelLoad fixture does
 * the writing and loading and holds the one model under test; the two parameterised fixtures
 * derive from it, one for good variants and one for files that must be refused. Load gives 0 on
 * success and 1 on refusal, after which the model's public fields are compared with the spec.
 * Loading creates GL textures, so the tests run on the renderer fixture's context.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Legacy/CModelQFM.h"
#include "QfmTestFiles.h"
#include "RendererFixture.h"

using namespace qfmtest;

namespace
{
    // The unsigned form of -1, expected as a layer's texture when its file did not load or its
    // index is past the table. It differs from 0, which is what a layer holds when the file has no
    // texture table.
    constexpr unsigned int NO_NAME = 0xFFFFFFFFu;

    // The material index is written as given and not checked against any list, so a caller can
    // name a material that does not exist.
    MeshSpec OneTriangleMesh(std::uint32_t material = 0)
    {
        MeshSpec mesh;
        mesh.groups.push_back({material, {Tri(0, 0, 1, 0, 0, 1)}});
        return mesh;
    }

    // The common starting point: one default material, one mesh, positions only and no texture
    // table. Tests change the returned spec before it is built.
    ModelSpec OneMeshModel()
    {
        ModelSpec m;
        m.materials.push_back(MaterialSpec());
        m.meshes.push_back(OneTriangleMesh());
        return m;
    }

    // m_model is declared last, so it is destroyed before m_dir. That happens after TearDown has
    // shut the renderer down but while the GL context, a member of the base class, still exists.
    class ModelLoad : public RendererFixture
    {
    protected:
        // A test that goes on to read m_pMeshes or m_pMaterials has to ASSERT that this gave 0,
        // because a refused load leaves both null.
        int Load(const ModelSpec& spec, const std::string& name = "model.qfml")
        {
            return LoadBytes(BuildModel(spec).Data(), name);
        }
        // Takes raw bytes so that a test can also load a file no ModelSpec describes, such as one
        // cut short.
        int LoadBytes(const std::vector<std::uint8_t>& bytes, const std::string& name = "model.qfml")
        {
            m_path = m_dir.Write(name, bytes);
            return m_model.Load(m_path.c_str());
        }
        // The state required after a refused load and after Release. The pointers are checked as
        // well as the counts, so a stale array behind a zero count would be noticed.
        void ExpectEmpty() const
        {
            EXPECT_EQ(m_model.m_bLoaded, 0u);
            EXPECT_EQ(m_model.m_nNumMeshes, 0u);
            EXPECT_EQ(m_model.m_nNumMaterials, 0u);
            EXPECT_EQ(m_model.m_pMeshes, nullptr);
            EXPECT_EQ(m_model.m_pMaterials, nullptr);
        }

        TempDir m_dir;
        std::string m_path;
        mdl::CModelQFM m_model;
    };
}

TEST_F(ModelLoad, OneTrianglePositionsOnly)
{
    ModelSpec spec = OneMeshModel();
    spec.materials[0].layerInUse[0] = 1;
    ASSERT_EQ(Load(spec), 0);

    EXPECT_EQ(m_model.m_bLoaded, 1u);
    EXPECT_EQ(m_model.m_nHeader[0], 7u);
    EXPECT_EQ(m_model.m_nHeader[1], 9u);
    EXPECT_STREQ(m_model.m_file.szNameExt, "model.qfml");
    ASSERT_EQ(m_model.m_nNumMeshes, 1u);
    const mdl::CMesh& mesh = m_model.m_pMeshes[0];
    EXPECT_EQ(mesh.m_bLoaded, 1u);
    EXPECT_EQ(mesh.m_nNumGroups, 1u);
    EXPECT_EQ(mesh.m_nVertexCount, 3u);
    EXPECT_EQ(mesh.m_nBufferVertexCount, 3u);
    EXPECT_EQ(mesh.m_nTriangleCount, 1u);
    // Triangles share no vertices in this format, so the index list simply counts up from 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mesh.m_pIndices[i], i);
    EXPECT_TRUE(mesh.m_bHasPositions);
    EXPECT_FALSE(mesh.m_bHasTexCoords);
    // Positions are stored as x, y, z per vertex: element 3 is the x of vertex 1 and element 7 the
    // y of vertex 2, both 1 in the triangle (0,0), (1,0), (0,1).
    EXPECT_FLOAT_EQ(mesh.m_pPositions[3], 1.0f);
    EXPECT_FLOAT_EQ(mesh.m_pPositions[7], 1.0f);
    // Colours the file lacks are opaque black.
    EXPECT_EQ(mesh.m_pColours[0], 0);
    EXPECT_EQ(mesh.m_pColours[3], 255);
    // The render settings are kept with the mesh.
    EXPECT_EQ(mesh.m_nDepthFunc, 0x0201u);
    EXPECT_EQ(mesh.m_nCullFace, 0x0405u);
    // Without a texture-name table a layer's texture stays 0.
    EXPECT_EQ(m_model.m_pMaterials[0].layer[0].nTexture, 0u);
    EXPECT_EQ(mesh.m_pGroupMaterials[0].layer[0].nTexture, 0u);
    // BuildModel writes neither a frame interval nor a texture scale, so 0.1 and 1 are values the
    // loader supplies itself.
    EXPECT_FLOAT_EQ(m_model.m_pMaterials[0].layer[0].fFrameInterval, 0.1f);
    EXPECT_FLOAT_EQ(m_model.m_pMaterials[0].layer[0].fUVScaleU, 1.0f);
    EXPECT_EQ(m_model.m_nGeneralFlags, 0u);
}

struct VariantCase
{
    // Also becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    bool fixedPoint;
    int groups;
    bool textureTable;
};
// Named in test listings by the case name, not by its bytes.
void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }


class ModelVariants : public ModelLoad, public ::testing::WithParamInterface<VariantCase>
{
};

// Float and fixed-point files, one and two groups, with and without the
// texture-name table, all with every vertex part.
TEST_P(ModelVariants, LoadsCountsBoundsAndMaterials)
{
    const VariantCase& c = GetParam();
    ModelSpec spec;
    spec.fixedPoint = c.fixedPoint;
    spec.texCoords = spec.normals = spec.colours = 1;
    spec.textureTable = c.textureTable;
    if (c.textureTable)
    {
        spec.textures = {"red.tga", "missing.tga"};
        // The texture must exist before Load, which looks for it beside the model file. The
        // table's second name, missing.tga, is never written.
        m_dir.Write("red.tga", SolidTga(2, 2, 255, 0, 0));
    }
    MaterialSpec red;
    red.diffuse = {{0.5f, 0.25f, 0.125f, 1.0f}};
    red.shininess = 12.0f;
    red.layerInUse[0] = 1;
    red.layerTexture[0] = 0;
    MaterialSpec other;
    other.layerInUse[0] = 1;
    other.layerTexture[0] = 1;
    // Past the two-entry table, on a layer that is not in use; the index is resolved all the same,
    // as the check on layer 1 below shows.
    other.layerTexture[1] = 5;
    spec.materials = {red, other};

    MeshSpec mesh;
    // With the defaults for the other sides the box runs from -2 to 1 in x, -1 to 1 in y and -1 to
    // 3 in z. It is independent of the triangles, one corner of which lies at y = 2.
    mesh.boxMin[0] = -2.0f;
    mesh.boxMax[2] = 3.0f;
    Triangle t = Tri(0.5f, 0.25f, 1.5f, 0.0f, 0.0f, 2.0f);
    t.corner[1].u = 0.75f;
    // Every group ends with this triangle, so the mesh's last vertex has this colour whether there
    // are one or two groups.
    t.corner[2].colour = {{10, 20, 30, 40}};
    mesh.groups.push_back({0, {t, t}});
    if (c.groups == 2)
        mesh.groups.push_back({1, {t, t, t}});
    spec.meshes.push_back(mesh);

    ASSERT_EQ(Load(spec), 0);
    const mdl::CMesh& m = m_model.m_pMeshes[0];
    // Two triangles in the first group, and three more when there is a second.
    const unsigned int triangles = c.groups == 2 ? 5u : 2u;
    EXPECT_EQ(m.m_nNumGroups, static_cast<unsigned int>(c.groups));
    EXPECT_EQ(m.m_nTriangleCount, triangles);
    EXPECT_EQ(m.m_nVertexCount, 3 * triangles);
    EXPECT_EQ(m_model.m_nTotalTriangles, triangles);
    EXPECT_EQ(m.m_bFixedPoint, c.fixedPoint);
    // The last index equals its own position, for example 14 for five triangles, which shows that
    // numbering runs on across groups and does not restart.
    EXPECT_EQ(m.m_pIndices[3 * triangles - 1], 3 * triangles - 1);

    const unsigned int lastVertex = 3 * triangles - 1;
    if (c.fixedPoint)
    {
        ASSERT_NE(m.m_pPositionsFixed, nullptr);
        EXPECT_EQ(m.m_pPositions, nullptr);
        // Fixed-point values are the float times 65536: 0.5 gives 0x8000, the 0.75 of vertex 1's u
        // gives 0xC000, and the normal's -1 gives -0x10000.
        EXPECT_EQ(m.m_pPositionsFixed[0], 0x8000);
        EXPECT_EQ(m.m_pTexCoordsFixed[2], 0xC000);
        EXPECT_EQ(m.m_pNormalsFixed[3 * lastVertex + 2], -0x10000);
    }
    else
    {
        ASSERT_NE(m.m_pPositions, nullptr);
        EXPECT_EQ(m.m_pPositionsFixed, nullptr);
        EXPECT_FLOAT_EQ(m.m_pPositions[0], 0.5f);
        EXPECT_FLOAT_EQ(m.m_pTexCoords[2], 0.75f);
        EXPECT_FLOAT_EQ(m.m_pNormals[3 * lastVertex + 2], -1.0f);
    }
    EXPECT_EQ(m.m_pColours[4 * lastVertex + 0], 10);
    EXPECT_EQ(m.m_pColours[4 * lastVertex + 3], 40);

    // Boxes are floats in both kinds of file.
    EXPECT_FLOAT_EQ(m.m_box.vBoxMin.x, -2.0f);
    EXPECT_FLOAT_EQ(m.m_box.vBoxMax.z, 3.0f);
    EXPECT_FLOAT_EQ(m_model.m_box.vBoxMin.x, -2.0f);
    // The radius is three quarters of the box's longest side: z spans 4, and 4 * 0.75 = 3.
    EXPECT_FLOAT_EQ(m_model.m_sphere.fRadius, 3.0f);

    const TMaterialEx& g0 = m.m_pGroupMaterials[0];
    EXPECT_EQ(g0.nIndex, 0u);
    EXPECT_FLOAT_EQ(g0.diffuse.y, 0.25f);
    EXPECT_FLOAT_EQ(g0.fShininess, 12.0f);
    if (c.textureTable)
    {
        // Both values that mean "no texture" are ruled out before the name is put to GL.
        EXPECT_NE(g0.layer[0].nTexture, NO_NAME);
        EXPECT_NE(g0.layer[0].nTexture, 0u);
        EXPECT_STREQ(g0.layer[0].szTextureFile, "red.tga");
        EXPECT_TRUE(glIsTexture(g0.layer[0].nTexture));
        // A name that does not load, or an index past the table, gives -1.
        EXPECT_EQ(m_model.m_pMaterials[1].layer[0].nTexture, NO_NAME);
        EXPECT_STREQ(m_model.m_pMaterials[1].layer[0].szTextureFile, "missing.tga");
        EXPECT_EQ(m_model.m_pMaterials[1].layer[1].nTexture, NO_NAME);
    }
    else
    {
        EXPECT_EQ(g0.layer[0].nTexture, 0u);
        EXPECT_STREQ(g0.layer[0].szTextureFile, "");
    }
    if (c.groups == 2)
    {
        EXPECT_EQ(m.m_pGroupMaterials[1].nIndex, 1u);
    }
}

// Four of the eight combinations, picked so that any two options still meet in all four of their
// pairings.
INSTANTIATE_TEST_SUITE_P(Files, ModelVariants,
                         ::testing::Values(VariantCase{"Float1", false, 1, false},
                                           VariantCase{"Float2Table", false, 2, true},
                                           VariantCase{"Fixed1Table", true, 1, true},
                                           VariantCase{"Fixed2", true, 2, false}),
                         [](const ::testing::TestParamInfo<VariantCase>& info) { return info.param.name; });

// 0x100 has a low byte of 0 and so means off, while 0x101 means on. WriteTriangle masks the flags
// in the same way, so the vertex data in the file agrees with this reading.
TEST_F(ModelLoad, FlagWordsCountOnlyTheirLowByte)
{
    ModelSpec spec = OneMeshModel();
    spec.texCoords = 0x100;
    spec.normals = 0x101;
    ASSERT_EQ(Load(spec), 0);
    EXPECT_FALSE(m_model.m_bHasTexCoords);
    EXPECT_TRUE(m_model.m_bHasNormals);
    EXPECT_TRUE(m_model.m_pMeshes[0].m_bHasNormals);
}

TEST_F(ModelLoad, ModelBoxIsTheUnionAndTheSphereUsesTheLongestSide)
{
    // The first box is -1 to 1 on each axis. The second starts at 0 and reaches 4 in x and 1 in y
    // and z, so each contributes one end of the union in x.
    ModelSpec spec = OneMeshModel();
    MeshSpec second = OneTriangleMesh();
    second.boxMin[0] = second.boxMin[1] = second.boxMin[2] = 0.0f;
    second.boxMax[0] = 4.0f;
    spec.meshes.push_back(second);
    ASSERT_EQ(Load(spec), 0);
    EXPECT_FLOAT_EQ(m_model.m_box.vBoxMin.x, -1.0f);
    EXPECT_FLOAT_EQ(m_model.m_box.vBoxMin.y, -1.0f);
    EXPECT_FLOAT_EQ(m_model.m_box.vBoxMax.x, 4.0f);
    EXPECT_FLOAT_EQ(m_model.m_box.vBoxMax.y, 1.0f);
    EXPECT_FLOAT_EQ(m_model.m_sphere.vCentre.x, 1.5f);
    EXPECT_FLOAT_EQ(m_model.m_sphere.vCentre.y, 0.0f);
    // The union's sides are 5, 2 and 2, so the radius is 5 * 0.75 = 3.75, and the centre's x is
    // (-1 + 4) / 2 = 1.5.
    EXPECT_FLOAT_EQ(m_model.m_sphere.fRadius, 3.75f);
}

// A bad material index does not make the file bad: Load still succeeds. The default material has
// emission.x and diffuse.w of 1, so zeros here show that material 0 was not used in its place.
TEST_F(ModelLoad, GroupWithMaterialIndexPastTheTableIsAllZero)
{
    ModelSpec spec = OneMeshModel();
    spec.meshes[0].groups[0].material = 1;  // equals the material count
    ASSERT_EQ(Load(spec), 0);
    const TMaterialEx& m = m_model.m_pMeshes[0].m_pGroupMaterials[0];
    EXPECT_FLOAT_EQ(m.emission.x, 0.0f);
    EXPECT_FLOAT_EQ(m.diffuse.w, 0.0f);
    EXPECT_EQ(m.layer[0].bInUse, 0u);
    EXPECT_EQ(m.layer[1].bInUse, 0u);
}

// Each group keeps its own copy of its material, so a setter has to update the copies too.
// Material 0 is used by the first group of both meshes and material 1 by the second group of mesh
// 0, which must keep its own values.
TEST_F(ModelLoad, SettersReachEveryGroupThatUsesTheMaterial)
{
    ModelSpec spec = OneMeshModel();
    spec.materials.push_back(MaterialSpec());
    spec.meshes[0].groups.push_back({1, {Tri(0, 0, 1, 0, 0, 1)}});
    spec.meshes.push_back(OneTriangleMesh());
    ASSERT_EQ(Load(spec), 0);

    math::CVector4D blue(0.0f, 0.0f, 1.0f, 1.0f);
    m_model.SetMaterialColour(0, GL_DIFFUSE, blue);
    EXPECT_FLOAT_EQ(m_model.m_pMeshes[0].m_pGroupMaterials[0].diffuse.z, 1.0f);
    EXPECT_FLOAT_EQ(m_model.m_pMeshes[1].m_pGroupMaterials[0].diffuse.z, 1.0f);
    EXPECT_FLOAT_EQ(m_model.m_pMeshes[0].m_pGroupMaterials[1].diffuse.z, 0.0f);

    m_model.SetMaterialColour(1, GL_AMBIENT, blue);
    EXPECT_FLOAT_EQ(m_model.m_pMeshes[0].m_pGroupMaterials[1].ambient.z, 1.0f);

    // An unknown colour changes nothing; an index past the table is ignored.
    math::CVector4D grey(0.5f, 0.5f, 0.5f, 0.5f);
    m_model.SetMaterialColour(0, GL_SHININESS, grey);
    m_model.SetMaterialColour(2, GL_DIFFUSE, grey);
    // Diffuse x would be 0.5 had grey been applied to material 0 by either call.
    EXPECT_FLOAT_EQ(m_model.m_pMeshes[0].m_pGroupMaterials[0].diffuse.x, 0.0f);
    EXPECT_FLOAT_EQ(m_model.m_pMeshes[0].m_pGroupMaterials[0].fShininess, 0.0f);

    m_model.SetTextureToMaterial(42, 0, 0);
    EXPECT_EQ(m_model.m_pMeshes[1].m_pGroupMaterials[0].layer[0].nTexture, 42u);
    // The arguments are texture, material and layer. Layer 2 and material 2 are each one past the
    // end, and neither call may land in a neighbouring layer or material.
    m_model.SetTextureToMaterial(43, 0, 2);
    m_model.SetTextureToMaterial(44, 2, 0);
    EXPECT_EQ(m_model.m_pMaterials[0].layer[1].nTexture, 0u);
    EXPECT_EQ(m_model.m_pMeshes[1].m_pGroupMaterials[0].layer[0].nTexture, 42u);
    // The "no texture" value is stored like any other name, so a caller can take a texture away
    // from a layer.
    m_model.SetTextureToMaterial(NO_NAME, 0, 0);
    EXPECT_EQ(m_model.m_pMeshes[0].m_pGroupMaterials[0].layer[0].nTexture, NO_NAME);
}

TEST_F(ModelLoad, EmptyOrMissingPathFails)
{
    EXPECT_EQ(m_model.Load(""), 1);
    EXPECT_EQ(m_model.Load(nullptr), 1);
    EXPECT_EQ(m_model.Load((m_dir.Path() + "/absent.qfml").c_str()), 1);
    ExpectEmpty();
}

TEST_F(ModelLoad, ReleaseDeletesEveryTextureTheMaterialsName)
{
    ModelSpec spec = OneMeshModel();
    spec.textureTable = 1;
    spec.textures = {"red.tga"};
    spec.materials[0].layerInUse[0] = 1;
    spec.materials[0].layerTexture[1] = 7;  // past the table: no texture
    // The copy names the same file in the same layer, which gives two materials asking for one
    // texture.
    spec.materials.push_back(spec.materials[0]);
    m_dir.Write("red.tga", SolidTga(2, 2, 255, 0, 0));
    ASSERT_EQ(Load(spec), 0);
    // The names are read now because Release clears m_pMaterials.
    const unsigned int own0 = m_model.m_pMaterials[0].layer[0].nTexture;
    const unsigned int own1 = m_model.m_pMaterials[1].layer[0].nTexture;
    // Every layer that names the file loads it again.
    EXPECT_NE(own0, own1);

    unsigned int atlas = 0;
    glGenTextures(1, &atlas);
    // A generated name becomes a texture only once it is bound; without this glIsTexture would
    // give false for it even before Release.
    glBindTexture(GL_TEXTURE_2D, atlas);
    // A texture handed in from outside belongs to the model from here on: Release deletes it along
    // with the loaded ones, so the caller must not use or delete it afterwards.
    m_model.SetTextureToMaterial(atlas, 1, 1);
    ASSERT_TRUE(glIsTexture(own0));
    ASSERT_TRUE(glIsTexture(atlas));

    m_model.Release();
    EXPECT_FALSE(glIsTexture(own0));
    EXPECT_FALSE(glIsTexture(own1));
    EXPECT_FALSE(glIsTexture(atlas));
    ExpectEmpty();
    EXPECT_EQ(m_model.m_pTextureNames, nullptr);
    // Drawing a released model must do nothing; the test passes if the call returns.
    m_model.Draw();
}

// A file that does not add up is refused whole: Load gives 1, nothing stays
// allocated and nothing is drawn.
struct CorruptCase
{
    const char* name;
    // Changes the good spec just before it is built. Being a plain function pointer, it accepts
    // only lambdas that capture nothing.
    void (*corrupt)(ModelSpec&);
};
// Named in test listings by the case name, not by its bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }


class ModelCorrupt : public ModelLoad, public ::testing::WithParamInterface<CorruptCase>
{
};

TEST_P(ModelCorrupt, IsRefused)
{
    ModelSpec spec = OneMeshModel();
    spec.texCoords = 1;
    spec.textureTable = 1;
    spec.textures = {"a.tga"};
    // The uncorrupted file therefore has groups of 1 and 2 triangles: 3 triangles and 9 vertices
    // in all, which the cases below are measured against.
    spec.meshes[0].groups.push_back({0, {Tri(0, 0, 1, 0, 0, 1), Tri(0, 0, 1, 0, 0, 1)}});
    GetParam().corrupt(spec);
    EXPECT_EQ(Load(spec), 1);
    ExpectEmpty();
    // These calls have no result to check; they must simply return when the model is empty.
    m_model.SetupAndFree();
    m_model.Draw();
    m_model.Update(0.1f);
}

// The first cases make the written counts disagree with each other or with the file's length: a
// delta of 1, for instance, gives group counts 1 + 3 against a total of 3. The last six give
// texture names that would lead out of the model's directory.
INSTANTIATE_TEST_SUITE_P(
    Files, ModelCorrupt,
    ::testing::Values(
        CorruptCase{"GroupSumPastTriangleCount", [](ModelSpec& s) { s.meshes[0].groupTrianglesDelta = 1; }},
        CorruptCase{"GroupSumShortOfTriangleCount",
                    [](ModelSpec& s) { s.meshes[0].groupTrianglesDelta = -1; }},
        CorruptCase{"HugeGroupTriangles",
                    [](ModelSpec& s) { s.meshes[0].groupTrianglesDelta = 0xFFFFFFFFll - 1; }},
        CorruptCase{"TooFewVertices", [](ModelSpec& s) { s.meshes[0].vertexCount = 8; }},
        CorruptCase{"OverMaxVertices", [](ModelSpec& s) { s.meshes[0].vertexCount = 65537; }},
        CorruptCase{"TrianglesPastTheFile",
                    [](ModelSpec& s) {
                        // Here the counts agree with each other, 1 + 3 = 4 triangles and 12
                        // vertices, but the file holds data for only 3, so the length has to be
                        // checked as well.
                        s.meshes[0].triangleCount = 4;
                        s.meshes[0].groupTrianglesDelta = 1;
                        s.meshes[0].vertexCount = 12;
                    }},
        CorruptCase{"MeshCountPastTheFile", [](ModelSpec& s) { s.meshCount = 2; }},
        CorruptCase{"HugeMeshCount", [](ModelSpec& s) { s.meshCount = 0xFFFFFFFFll; }},
        CorruptCase{"HugeMaterialCount", [](ModelSpec& s) { s.materialCount = 0x40000000ll; }},
        CorruptCase{"HugeTextureCount", [](ModelSpec& s) { s.textureCount = 0xFFFFFFFFll; }},
        CorruptCase{"HugeGroupCount", [](ModelSpec& s) { s.meshes[0].groupCount = 0x10000000ll; }},
        CorruptCase{"ParentInName", [](ModelSpec& s) { s.textures[0] = "../a.tga"; }},
        CorruptCase{"ParentDeepInName", [](ModelSpec& s) { s.textures[0] = "x/../../a.tga"; }},
        CorruptCase{"BackslashParentInName", [](ModelSpec& s) { s.textures[0] = "..\\a.tga"; }},
        CorruptCase{"TrailingParentInName", [](ModelSpec& s) { s.textures[0] = "x/.."; }},
        CorruptCase{"AbsoluteName", [](ModelSpec& s) { s.textures[0] = "/etc/a.tga"; }},
        CorruptCase{"DriveName", [](ModelSpec& s) { s.textures[0] = "c:a.tga"; }}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

// Two dots are refused only as a whole path component, so a file name that merely starts with them
// is accepted, and so is a subdirectory.
TEST_F(ModelLoad, NamesThatStayInTheDirectoryAreKept)
{
    ModelSpec spec = OneMeshModel();
    spec.textureTable = 1;
    // The last fills all 48 bytes with no terminator: it is taken whole.
    spec.textures = {"sub/blue.tga", "..dots.tga", std::string(47, 'n'), std::string(48, 'w')};
    spec.materials[0].layerInUse[0] = 1;
    m_dir.MakeDir("sub");
    m_dir.Write("sub/blue.tga", SolidTga(1, 1, 0, 0, 255));
    ASSERT_EQ(Load(spec), 0);
    EXPECT_NE(m_model.m_pMaterials[0].layer[0].nTexture, NO_NAME);
    EXPECT_STREQ(m_model.m_pTextureNames[2], std::string(47, 'n').c_str());
    // The comparison needs a terminator after the 48th character, so the loaded name takes more
    // room than its field in the file.
    EXPECT_STREQ(m_model.m_pTextureNames[3], std::string(48, 'w').c_str());
}

// Every cut of a good file is refused cleanly.
TEST_F(ModelLoad, EveryTruncationIsRefused)
{
    ModelSpec spec = OneMeshModel();
    spec.textureTable = 1;
    spec.textures = {"a.tga"};
    spec.colours = 1;
    // With a second mesh some cuts fall where the first mesh is complete but the count still
    // promises another.
    spec.meshes.push_back(OneTriangleMesh());
    const std::vector<std::uint8_t> whole = BuildModel(spec).Data();
    // Shows that the uncut file is good, so that each refusal below is due to the cut alone. It
    // also leaves a model loaded, which the first refused load has to clear.
    ASSERT_EQ(LoadBytes(whole), 0);
    // Runs from an empty file to one that lacks only its last byte.
    for (std::size_t size = 0; size < whole.size(); ++size)
    {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + size);
        EXPECT_EQ(LoadBytes(cut), 1) << size << " bytes";
        ExpectEmpty();
    }
}

// No Release is needed between two loads. The mesh count drops from 2 to 1, so the new meshes
// replace the old ones and are not added to them.
TEST_F(ModelLoad, ASecondLoadReplacesTheFirst)
{
    ModelSpec spec = OneMeshModel();
    spec.meshes.push_back(OneTriangleMesh());
    ASSERT_EQ(Load(spec), 0);
    ASSERT_EQ(m_model.m_nNumMeshes, 2u);
    ASSERT_EQ(Load(OneMeshModel(), "other.qfml"), 0);
    EXPECT_EQ(m_model.m_nNumMeshes, 1u);
    EXPECT_STREQ(m_model.m_file.szName, "other");
}
