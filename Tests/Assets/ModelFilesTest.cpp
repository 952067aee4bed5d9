// Every model the builder wrote: the format's rules, the looks the game
// relies on, and a read back through the game's own model loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AssetFiles.h"
#include "GLContext.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameModels.h"
#include "Render/COpenGLES.h"

using namespace assettest;

namespace
{
    // Starts inside out, so the first point grown sets both corners. With no points it stays
    // inside out, with lo above hi.
    struct Extent
    {
        Vec lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        void Grow(const Vec& p)
        {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    };

    // The box around every vertex of every mesh, taken from the positions and not from the boxes
    // stored in the file.
    Extent ModelExtent(const RawModel& m)
    {
        Extent e;
        for (const RawMesh& mesh : m.meshes)
            for (const Vec& p : mesh.positions)
                e.Grow(p);
        return e;
    }

    // Parses with the test's own reader, not the game's loader. The checks are EXPECT because
    // fatal assertions need a void function, so after a failed parse the caller still receives a
    // model and must check it before indexing.
    RawModel Load(GameModels::EModels which)
    {
        RawModel model;
        std::string why;
        const std::vector<unsigned char> bytes = ReadBytes(BundlePath(GameModels::ModelFiles[which]));
        EXPECT_TRUE(ParseModel(bytes, model, why)) << GameModels::ModelFiles[which] << ": " << why;
        EXPECT_EQ(model.bytesRead, bytes.size()) << GameModels::ModelFiles[which] << " has trailing bytes";
        return model;
    }

    Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Right-handed: for a counter-clockwise triangle, the product of its edges from the first
    // corner points at the viewer.
    Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}

class ModelFiles : public ::testing::TestWithParam<int>
{
};

// Checks the raw file alone, without a GL context, so it can run where the loader test cannot.
TEST_P(ModelFiles, KeepTheFormatsRules)
{
    const auto which = static_cast<GameModels::EModels>(GetParam());
    const RawModel model = Load(which);
    // Fatal, since a model with no meshes would skip the loop below and pass unchecked.
    ASSERT_FALSE(model.meshes.empty());
    ASSERT_FALSE(model.materials.empty());
    for (const RawMaterial& m : model.materials)
    {
        EXPECT_EQ(m.layer1InUse, 0u) << "only texture unit 0 exists";
    }
    for (std::size_t i = 0; i < model.meshes.size(); ++i)
    {
        const RawMesh& mesh = model.meshes[i];
        SCOPED_TRACE(std::string(GameModels::ModelFiles[which]) + " mesh " + std::to_string(i));
        EXPECT_NE(mesh.visible, 0u);
        // Vertices are not shared: each triangle owns three in a row. The winding check below
        // relies on this when it starts triangle t at vertex 3 * t.
        EXPECT_EQ(mesh.vertexCount, 3 * mesh.triangleCount);
        EXPECT_LE(mesh.vertexCount, 65536u);
        std::uint32_t sum = 0;
        for (const auto& g : mesh.groups)
        {
            // A group is a material index and a number of triangles. The numbers must add up to
            // the whole mesh, so that no triangle is left without a material or counted twice.
            sum += g.second;
            EXPECT_LT(g.first, model.materials.size());
        }
        EXPECT_EQ(sum, mesh.triangleCount);

        Extent e;
        for (const Vec& p : mesh.positions)
            e.Grow(p);
        // The stored box must fit tightly in both directions; one that is merely large enough
        // fails.
        const float tol = 1e-3f;
        EXPECT_NEAR(e.lo.x, mesh.boxMin.x, tol);
        EXPECT_NEAR(e.lo.y, mesh.boxMin.y, tol);
        EXPECT_NEAR(e.lo.z, mesh.boxMin.z, tol);
        EXPECT_NEAR(e.hi.x, mesh.boxMax.x, tol);
        EXPECT_NEAR(e.hi.y, mesh.boxMax.y, tol);
        EXPECT_NEAR(e.hi.z, mesh.boxMax.z, tol);

        // Counted rather than expected one by one, so a bad mesh gives one failure of each kind
        // with its total instead of thousands.
        int badNormals = 0, backwards = 0, badUv = 0;
        for (std::size_t v = 0; v < mesh.normals.size(); ++v)
        {
            const Vec& n = mesh.normals[v];
            // The comparison adds 1 when the length is off by more than a thousandth, which also
            // catches zero normals.
            badNormals += std::fabs(std::sqrt(Dot(n, n)) - 1.0f) > 1e-3f;
            badUv += mesh.uvs[v][0] < 0.0f || mesh.uvs[v][0] > 1.0f || mesh.uvs[v][1] < 0.0f || mesh.uvs[v][1] > 1.0f;
        }
        // The front face (counter-clockwise) and the lighting normals agree.
        for (std::size_t t = 0; t < mesh.triangleCount; ++t)
        {
            const Vec* p = &mesh.positions[3 * t];
            const Vec* n = &mesh.normals[3 * t];
            const Vec face = Cross(Sub(p[1], p[0]), Sub(p[2], p[0]));
            const Vec sumN{n[0].x + n[1].x + n[2].x, n[0].y + n[1].y + n[2].y, n[0].z + n[1].z + n[2].z};
            // For corners (0,0,0), (1,0,0), (0,1,0) the face is (0,0,1); three normals along +z
            // sum to (0,0,3) and the product is 3, which passes. A triangle with no area gives 0
            // and is counted too.
            backwards += Dot(face, sumN) <= 0.0f;
        }
        EXPECT_EQ(badNormals, 0);
        EXPECT_EQ(badUv, 0) << "UVs stay inside the atlas";
        EXPECT_EQ(backwards, 0) << "triangles whose normals face away from their front";
    }
}

// Loads the same file with the test's parser and with the game's loader, then compares counts and
// boxes.
TEST_P(ModelFiles, ReadBackThroughTheGameLoader)
{
    testsupport::GLContext gl;
    REQUIRE_GL(gl);
    // The order of these locals matters, as they are destroyed in reverse: the model goes first,
    // then the renderer shuts down, and the GL context goes last. The destructor also runs when a
    // fatal assertion returns early.
    struct Renderer
    {
        Renderer() { renderer::COpenGL::Initialise(); }
        ~Renderer() { renderer::COpenGL::Shutdown(); }
    } renderer;
    const auto which = static_cast<GameModels::EModels>(GetParam());
    const RawModel raw = Load(which);
    mdl::CModelQFM model;
    // The loader returns 0 on success.
    ASSERT_EQ(model.Load(BundlePath(GameModels::ModelFiles[which]).c_str()), 0);
    EXPECT_EQ(model.m_bLoaded, 1u);
    EXPECT_EQ(model.m_nNumMeshes, raw.meshes.size());
    EXPECT_EQ(model.m_nNumMaterials, raw.materials.size());
    EXPECT_EQ(model.m_nNumTextures, 0u);
    // The loader's one box for the whole model must match the box around all meshes together.
    const Extent e = ModelExtent(raw);
    EXPECT_NEAR(model.m_box.vBoxMin.x, e.lo.x, 1e-2f);
    EXPECT_NEAR(model.m_box.vBoxMin.y, e.lo.y, 1e-2f);
    EXPECT_NEAR(model.m_box.vBoxMin.z, e.lo.z, 1e-2f);
    EXPECT_NEAR(model.m_box.vBoxMax.x, e.hi.x, 1e-2f);
    EXPECT_NEAR(model.m_box.vBoxMax.y, e.hi.y, 1e-2f);
    EXPECT_NEAR(model.m_box.vBoxMax.z, e.hi.z, 1e-2f);
    for (unsigned m = 0; m < model.m_nNumMeshes; ++m)
    {
        EXPECT_EQ(model.m_pMeshes[m].m_nTriangleCount, raw.meshes[m].triangleCount);
        EXPECT_EQ(model.m_pMeshes[m].m_nNumGroups, raw.meshes[m].groups.size());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelFiles, ::testing::Range(0, static_cast<int>(GameModels::MODEL_COUNT)));

// What the game does with each model decides how it must be built.
TEST(ModelLooks, LevelsAreCutIntoManyMeshesWithBothAtlasesInUse)
{
    // Walks the enum by number, so the levels must stay next to each other between these two
    // values.
    for (int l = GameModels::MODEL_RUNWAY; l <= GameModels::MODEL_FLYINGISLANDS; ++l)
    {
        const RawModel m = Load(static_cast<GameModels::EModels>(l));
        SCOPED_TRACE(GameModels::ModelFiles[l]);
        EXPECT_GE(m.meshes.size(), 30u) << "so the frustum test can skip most of the level";
        // Fatal, because materials 0 and 1 are read next.
        ASSERT_GE(m.materials.size(), 2u);
        EXPECT_EQ(m.materials[0].layer0InUse, 1u);
        EXPECT_EQ(m.materials[1].layer0InUse, 1u);
        for (const RawMaterial& mat : m.materials)
            EXPECT_EQ(mat.diffuse[3], 1.0f) << "levels are drawn with an alpha test at 0.9";
        const Extent e = ModelExtent(m);
        EXPECT_LE(e.lo.x, -6000.0f) << "the ground reaches past the world bound";
        EXPECT_GE(e.hi.z, 6000.0f);
        // The lowest vertex may lie up to 60 above or below zero.
        EXPECT_NEAR(e.lo.y, 0.0f, 60.0f) << "ground or sea at y 0 (the plane's shadow is drawn at 1)";
    }
}

// Looks for an untextured group of triangles whose box encloses the lamp point.
TEST(ModelLooks, TheLighthouseLampSitsWhereTheBeamTurns)
{
    const RawModel coast = Load(GameModels::MODEL_COAST);
    const Vec lamp{1500.0f, 850.264f, 0.0f};
    bool found = false;
    // Groups store only how many triangles they have, so first keeps the running start. If group 0
    // has 10 triangles and group 1 has 4, group 1 covers vertices 30 to 41.
    for (const RawMesh& mesh : coast.meshes)
        for (std::size_t g = 0, first = 0; g < mesh.groups.size(); first += mesh.groups[g].second, ++g)
        {
            // Skipping still runs the loop's increment, so first moves past this group. The
            // increment adds the size before it raises g; the other way round it would add the
            // next group's size.
            if (coast.materials[mesh.groups[g].first].layer0InUse != 0)
                continue;  // the lamp glass is the self-lit, untextured material
            Extent e;
            for (std::size_t v = 3 * first; v < 3 * (first + mesh.groups[g].second); ++v)
                e.Grow(mesh.positions[v]);
            // The point must be strictly inside on all three axes, and one matching group is
            // enough.
            found = found || (e.lo.x < lamp.x && e.hi.x > lamp.x && e.lo.y < lamp.y && e.hi.y > lamp.y && e.lo.z < lamp.z &&
                              e.hi.z > lamp.z);
        }
    EXPECT_TRUE(found);
}

// Compares each plane's extent with fixed hub and wing tip positions, so a plane remodelled to
// another size fails here until the two agree.
TEST(ModelLooks, PlanesReachTheirHubsAndWingTips)
{
    // The hub is used for its z and the tip for its x; tipRadius is how far the model's edge may
    // be from the tip.
    struct Row
    {
        GameModels::EModels model;
        Vec hub;
        Vec tip;
        float tipRadius;
    };
    const Row rows[] = {
        {GameModels::MODEL_CLOUDWALKER_BIPLANE, {0, 0.198f, 42.42f}, {41.85f, 2.448f, 21.133f}, 8},
        {GameModels::MODEL_SIROCCO_MONOPLANE, {0, -0.699f, 43.67f}, {43.307f, 0.992f, 19.682f}, 5},
        {GameModels::MODEL_SEAPIG_SEAPLANE, {0, 8.873f, 33.774f}, {44.877f, 1.676f, 20.594f}, 6},
    };
    for (const Row& r : rows)
    {
        const RawModel m = Load(r.model);
        SCOPED_TRACE(GameModels::ModelFiles[r.model]);
        const Extent e = ModelExtent(m);
        EXPECT_NEAR(e.hi.x, r.tip.x, r.tipRadius) << "the wing tip fills its sphere";
        // The other wing is expected to mirror the first, so the same tip is used with x negated.
        EXPECT_NEAR(e.lo.x, -r.tip.x, r.tipRadius);
        EXPECT_GT(e.hi.z, r.hub.z) << "the nose reaches the propeller hub";
        // The nose may pass the hub by less than 8. For the first row, the front must lie between
        // 42.42 and 50.42.
        EXPECT_LT(e.hi.z, r.hub.z + 8.0f);
        EXPECT_GT(e.lo.z, -60.0f);
        EXPECT_LE(e.hi.z - e.lo.z, 200.0f) << "the shadow quad is 200 long";
        ASSERT_GE(m.materials.size(), 2u);
        EXPECT_EQ(m.materials[0].layer0InUse, 1u);
        EXPECT_LE(m.materials[0].diffuse[0], 0.35f) << "a low diffuse lets the tint in the ambient show";
    }
}

// Measures the reach on each side of the origin separately, so a model of the right size but off
// centre fails. A coin spanning 0 to 50 has a reach of 50 on one side, over its limit of 30, and 0
// on the other, under its minimum of 20.
TEST(ModelLooks, ObjectsAreCentredOnTheirPickUpSpheres)
{
    struct Row
    {
        GameModels::EModels model;
        float minRadius, maxRadius;  // of the model's reach from its origin across x (blades: along y)
        bool alongY;
    };
    const Row rows[] = {{GameModels::MODEL_BALLOON1, 22, 35, false},  {GameModels::MODEL_COIN1, 20, 30, false},
                        {GameModels::MODEL_DOGTAGS, 10, 22, false},   {GameModels::MODEL_GATE1, 60, 80, false},
                        {GameModels::MODEL_GATE2, 40, 55, false},     {GameModels::MODEL_GATE3, 110, 160, false},
                        {GameModels::MODEL_PROPELLOR, 18, 26, true},  {GameModels::MODEL_PROPELLOR_UI, 18, 26, true},
                        {GameModels::MODEL_LOGO, 12, 17, false}};
    for (const Row& r : rows)
    {
        const Extent e = ModelExtent(Load(r.model));
        SCOPED_TRACE(GameModels::ModelFiles[r.model]);
        // Blades are measured along y and the other objects along x.
        const float hi = r.alongY ? e.hi.y : e.hi.x, lo = r.alongY ? e.lo.y : e.lo.x;
        EXPECT_GE(hi, r.minRadius);
        EXPECT_LE(hi, r.maxRadius);
        // The low side is negative, so it is negated to compare as a distance.
        EXPECT_LE(-lo, r.maxRadius);
        EXPECT_GE(-lo, r.minRadius);
    }
}

TEST(ModelLooks, RingOpeningsLetThePlaneThrough)
{
    // Inner radius = the ring's pick-up radius + the plane's body sphere (20).
    const struct
    {
        GameModels::EModels model;
        float inner;
    } rows[] = {{GameModels::MODEL_GATE1, 60}, {GameModels::MODEL_GATE2, 40}, {GameModels::MODEL_GATE3, 100}};
    for (const auto& r : rows)
    {
        const RawModel m = Load(r.model);
        // Starts huge so that the first vertex replaces it.
        float nearest = 1e30f, depth = 0;
        for (const RawMesh& mesh : m.meshes)
            for (const Vec& p : mesh.positions)
            {
                // Distance from the z axis, the line flown through the middle of the ring. The
                // smallest over all vertices is the radius of the opening; for the second gate it
                // must be between 37 and 43.
                nearest = std::min(nearest, std::sqrt(p.x * p.x + p.y * p.y));
                // The absolute value covers both faces of the ring, so its full thickness stays
                // under 24.
                depth = std::max(depth, std::fabs(p.z));
            }
        EXPECT_NEAR(nearest, r.inner, 3.0f) << GameModels::ModelFiles[r.model];
        EXPECT_LT(depth, 12.0f) << "the ring lies in the x-y plane";
    }
}

// The beam must extend at least 2000 to both sides of the origin along x, since it turns about
// that point, while its top stays below 250.
TEST(ModelLooks, TheBeamReachesOutFromItsOrigin)
{
    const Extent e = ModelExtent(Load(GameModels::MODEL_BEAM));
    EXPECT_GE(e.hi.x, 2000.0f);
    EXPECT_LE(e.lo.x, -2000.0f);
    EXPECT_LT(e.hi.y, 250.0f);
}
