#ifndef TOOLS_ASSETBUILDER_GEOMETRY_MODEL_H
#define TOOLS_ASSETBUILDER_GEOMETRY_MODEL_H

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Art/AtlasLayout.h"
#include "Geometry/Vec.h"

namespace gen
{

    struct Vtx
    {
        V3 p;
        float u = 0.0f;
        float v = 0.0f;
        V3 n{0, 1, 0};
    };

    struct Tri
    {
        Vtx c[3];
    };

    using Rgba = std::array<float, 4>;

    struct Material
    {
        Rgba ambient{0.35f, 0.35f, 0.35f, 1.0f};
        Rgba diffuse{0.6f, 0.6f, 0.6f, 1.0f};
        Rgba specular{0.05f, 0.05f, 0.05f, 1.0f};
        Rgba emission{0.0f, 0.0f, 0.0f, 1.0f};
        float shininess = 4.0f;
        bool textured = true; // layer 0 in use: the game puts an atlas there
    };

    struct Group
    {
        unsigned material = 0;
        std::vector<Tri> tris;
    };

    // Render settings are stored in the file for each mesh (the game does not
    // apply them, but they document how the mesh is meant to be drawn).
    struct MeshSettings
    {
        bool blend = false;
        bool alphaTest = false;
        float alphaRef = 0.0f;
    };

    struct Mesh
    {
        std::vector<Group> groups;
        MeshSettings settings;

        size_t TriangleCount() const;
        void Bounds(V3& lo, V3& hi) const;
    };

    struct Model
    {
        std::vector<Material> materials;
        std::vector<Mesh> meshes;

        size_t TriangleCount() const;
    };

    // Largest triangle count one mesh may hold (16-bit indices).
    constexpr size_t kMaxMeshTriangles = 21845;

    // Collects triangles into meshes. Level models are split into square cells of
    // the ground plane (by triangle centre) so the game can cull each mesh by its
    // box; objects use one cell.
    class ModelSink
    {
    public:
        explicit ModelSink(float cellSize = 0.0f, MeshSettings settings = {})
            : m_cellSize(cellSize), m_settings(settings)
        {
        }

        void Add(const Tri& t, unsigned material);
        // Every triangle of a finished model, moved by `xf`, each material index
        // m of the model becoming materialMap[m].
        void AddModel(const Model& model, const Xf& xf, const std::vector<unsigned>& materialMap);
        // The collected meshes, each under the triangle limit, in a fixed order.
        std::vector<Mesh> TakeMeshes();

    private:
        float m_cellSize;
        MeshSettings m_settings;
        // (layer, cell size, cell x, cell z): the ground's cells come first in
        // the file, then those of everything else.
        using CellKey = std::tuple<int, int, int, int>;
        std::map<CellKey, std::map<unsigned, std::vector<Tri>>> m_cells;
    };

    // Where on an atlas a face's texture coordinates land.
    struct Paint
    {
        art::AtlasRegion region{0, 0, 1, 1};
        float tile = 0.0f; // world units per repeat of the region; 0 = stretch once over the face
    };

    // Draws primitives into a sink through a transform, with one material and
    // one paint at a time.
    class Builder
    {
    public:
        explicit Builder(ModelSink& sink) : m_sink(sink) {}

        Xf xf;
        unsigned material = 0;
        Paint paint;
        bool twoSided = false;

        Builder& With(unsigned mat, const Paint& p)
        {
            material = mat;
            paint = p;
            return *this;
        }

        // A triangle with explicit UV fractions (across, up the region) and a flat normal.
        void Triangle(V3 a, V3 b, V3 c, float fa[2], float fb[2], float fc[2]);
        // A triangle with smooth normals.
        void TriangleSmooth(const Vtx& a, const Vtx& b, const Vtx& c);
        // A quad a-b-c-d counter-clockwise seen from its front, its region
        // stretched once (a is the bottom-left of the region).
        void Quad(V3 a, V3 b, V3 c, V3 d);
        // As Quad, but wound so its front faces along `outward`.
        void QuadFacing(V3 a, V3 b, V3 c, V3 d, V3 outward);
        void TriangleFacing(V3 a, V3 b, V3 c, V3 outward);
        // A quad with the region repeated by cells of `paint.tile` world units.
        void TiledQuad(V3 a, V3 b, V3 c, V3 d);

        // Axis-aligned box in local coordinates; faces are tiled by paint.tile.
        // `skipBottom` leaves out the face that would lie on the ground.
        void Box(V3 lo, V3 hi, bool skipBottom = false);
        // The same box with its top face painted differently.
        void BoxTop(V3 lo, V3 hi, const Paint& top, bool skipBottom = true);
        // Frustum of a cone along +y from y0 (radius r0) to y1 (radius r1).
        void Frustum(float y0, float r0, float y1, float r1, int segments, bool capBottom, bool capTop);
        // Ellipsoid centred at c with radii r; with `dome` only its upper half.
        void Ellipsoid(V3 c, V3 r, int slices, int stacks, bool dome = false);
        // Torus around the local z axis in the x-y plane.
        void Torus(float majorR, float minorR, int segments, int sides);
        // A loft of cross-sections along z: each ring is an ellipse (rx, ry)
        // centred at (0, cy) at that z. Closed at both ends.
        struct Section
        {
            float z, cy, rx, ry;
        };
        void Loft(const std::vector<Section>& sections, int sides);
        // A flat wing slab from root to tip: root chord z0..z1 at x=0, tip chord
        // at x = span (both sides when mirrored), thickness t, dihedral dy at the tip.
        void Wing(float rootZ0, float rootZ1, float tipZ0, float tipZ1, float span, float y, float dy, float thickness,
                  bool mirrored);
        // A cylinder between two points (struts, legs, cables).
        void Rod(V3 a, V3 b, float radius, int segments);

    private:
        void Emit(Vtx a, Vtx b, Vtx c);
        art::AtlasUV Uv(float fu, float fv) const;
        ModelSink& m_sink;
    };

} // namespace gen

#endif
