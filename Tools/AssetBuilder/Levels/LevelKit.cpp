/*
 * Supplies the set-up, shared scenery and final assembly that the location builders use.
 * LevelBuild fills in the materials and selects the levels slot; the scenery functions then draw
 * through its Builder into the sink and put solid boxes straight into the CollisionSet, and Finish
 * gathers both into the result. The Builder's transform, material and paint are shared state:
 * Ground puts back the paint and Tree all three, while House and Boat leave their last material
 * and paint selected, so a caller must choose its own before drawing on.
 */
#include "Levels/LevelKit.h"

#include <algorithm>
#include <cmath>

namespace gen
{

    std::vector<Material> LevelMaterials(const LevelSlots& slots, Rgba glow)
    {
        // The slot numbers index this vector directly, so they must be three different values from
        // 0 to 2.
        std::vector<Material> m(3);
        // The global ambient is 1, so keep ambient modest and let the light shape.
        m[slots.levels].ambient = {0.38f, 0.38f, 0.38f, 1.0f};
        // 0.38 ambient and 0.62 diffuse add up to 1, so a surface under full white light shows its
        // texture at full strength.
        m[slots.levels].diffuse = {0.62f, 0.62f, 0.62f, 1.0f};
        m[slots.objects].ambient = {0.38f, 0.38f, 0.38f, 1.0f};
        m[slots.objects].diffuse = {0.62f, 0.62f, 0.62f, 1.0f};
        // With no texture and weak reflection, the colour comes mainly from the emission, whatever
        // the light.
        m[slots.glow].textured = false;
        m[slots.glow].ambient = {0.2f, 0.2f, 0.2f, 1.0f};
        m[slots.glow].diffuse = {0.2f, 0.2f, 0.2f, 1.0f};
        m[slots.glow].emission = glow;
        return m;
    }

    void Decal(Builder& b, float x0, float x1, float z0, float z1, float y, bool alongX)
    {
        // Both branches go round the corners in the same direction, so the quad faces up either
        // way; starting one corner earlier turns the texture by a quarter.
        if (!alongX)
            b.TiledQuad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0});
        else
            b.TiledQuad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
    }

    void Ground(Builder& b, float extent, float inner, float tile, const std::function<GroundTile(float, float)>& pick)
    {
        const Paint saved = b.paint;
        auto cell = [&](float x0, float z0, float size)
        {
            // The paint is chosen at the centre of the cell, away from borders between regions.
            // Its tile size is then replaced by the cell size, which is why callers can leave it
            // at 0.
            const GroundTile t = pick(x0 + size * 0.5f, z0 + size * 0.5f);
            b.paint = t.paint;
            b.paint.tile = size;
            Decal(b, x0, x0 + size, z0, z0 + size, 0.0f, t.alongX);
        };
        // Rounding absorbs float error in the division: 6000 and 250 give 48 cells a side. 2 *
        // inner has to be a multiple of tile, or the grid will not end at +inner.
        const int n = static_cast<int>(std::round(2.0f * inner / tile));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                cell(-inner + i * tile, -inner + j * tile, tile);
        const float coarse = 2000.0f;
        const int m = static_cast<int>(std::ceil(2.0f * extent / coarse));
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j)
            {
                const float x0 = -extent + i * coarse, z0 = -extent + j * coarse;
                // With extent 20000 and inner 6000 the coarse grid has lines at exactly -6000 and
                // 6000, so a cell is either skipped here or drawn whole.
                if (x0 >= -inner && x0 + coarse <= inner && z0 >= -inner && z0 + coarse <= inner)
                    continue;
                // Coarse cells that straddle the fine area are cut into fine-size pieces outside it.
                if (x0 + coarse > -inner && x0 < inner && z0 + coarse > -inner && z0 < inner)
                {
                    // The pieces fill the coarse cell exactly when 2000 is a multiple of tile, as
                    // with 250, 400 or 500.
                    for (float x = x0; x < x0 + coarse; x += tile)
                        for (float z = z0; z < z0 + coarse; z += tile)
                            if (!(x >= -inner && x < inner && z >= -inner && z < inner))
                                cell(x, z, tile);
                    continue;
                }
                cell(x0, z0, coarse);
            }
        b.paint = saved;
    }

    void AddFloor(CollisionSet& c, float extent)
    {
        // The box reaches 1000 units down, so something that has sunk below the surface is still
        // inside it.
        c.Add({-extent, -1000.0f, -extent}, {extent, 0.0f, extent});
    }

    void Tree(Builder& b, CollisionSet& c, unsigned objectsSlot, V3 p, float height, bool conifer)
    {
        const Xf saved = b.xf;
        const unsigned savedMat = b.material;
        const Paint savedPaint = b.paint;
        b.xf = saved * Xf::Translate(p);
        b.material = objectsSlot;
        b.paint = {art::objects::kPlaneWood, 0.0f};
        const float trunk = height * 0.25f;
        b.Frustum(0.0f, height * 0.05f, trunk, height * 0.04f, 4, false, false);
        b.paint = {art::objects::kTreeCanopy, 0.0f};
        const float r = height * (conifer ? 0.28f : 0.36f);
        // The round canopy starts a little below the top of the trunk, so no gap shows: for height
        // 100 the trunk ends at 25 and the ellipsoid begins at 21.25.
        if (conifer)
            b.Frustum(trunk, r, height, 0.0f, 6, true, false);
        else
            b.Ellipsoid({0, trunk + (height - trunk) * 0.5f, 0}, {r, (height - trunk) * 0.55f, r}, 6, 3);
        b.xf = saved;
        b.material = savedMat;
        b.paint = savedPaint;
        // Collision boxes do not pass through the Builder, so the caller's transform has to be
        // applied to the position here.
        const V3 w = saved.Point(p);
        c.Add({w.x - r, w.y, w.z - r}, {w.x + r, w.y + height, w.z + r});
    }

    void House(Builder& b, CollisionSet& c, unsigned wallSlot, unsigned roofSlot, const art::AtlasRegion& wall, V3 lo,
               V3 hi, float rise, bool ridgeAlongX)
    {
        b.With(wallSlot, {wall, 40.0f});
        b.Box(lo, hi, true);
        b.With(roofSlot, {art::levels::kRoofTiles, 40.0f});
        GableRoof(b, lo, hi, rise, ridgeAlongX);
        // lo and hi go in as world coordinates, so call this with no transform set on the Builder.
        // The box includes the space beside the sloping roof up to the ridge.
        c.Add(lo, hi + V3{0, rise, 0});
    }

    void Boat(Builder& b, CollisionSet& c, unsigned objectsSlot, V3 at, float heading, bool sail)
    {
        namespace ob = art::objects;
        const Xf saved = b.xf;
        b.xf = saved * Xf::Heading(heading, at);
        b.With(objectsSlot, {sail ? ob::kPlaneFloat : ob::kRigRust, 40.0f});
        b.BoxTop({-20, 0, -70}, {20, 14, 60}, {ob::kRigDeck, 40.0f});
        // Pointed bow.
        b.TriangleFacing({-20, 14, 60}, {20, 14, 60}, {0, 14, 88}, {0, 1, 0});
        b.QuadFacing({20, 0, 60}, {0, 0, 88}, {0, 14, 88}, {20, 14, 60}, {1, 0, 1});
        b.QuadFacing({0, 0, 88}, {-20, 0, 60}, {-20, 14, 60}, {0, 14, 88}, {-1, 0, 1});
        float top = 34.0f;
        if (sail)
        {
            b.With(objectsSlot, {ob::kPlaneWood, 0.0f});
            b.Rod({0, 14, 20}, {0, 120, 20}, 1.5f, 5);
            b.With(objectsSlot, {ob::kFlatWhite, 0.0f});
            // The sails are single flat triangles and must show from both sides; the flag is
            // cleared again so that later shapes are not doubled.
            b.twoSided = true;
            b.TriangleFacing({0, 20, 18}, {0, 20, -55}, {0, 115, 18}, {1, 0, 0});
            b.TriangleFacing({0, 22, 24}, {0, 100, 22}, {0, 16, 80}, {1, 0, 0});
            b.twoSided = false;
            top = 120.0f;
        }
        else
        {
            b.With(objectsSlot, {ob::kRigModule, 30.0f});
            b.BoxTop({-14, 14, 20}, {14, 34, 55}, {ob::kFlatWhite, 0.0f});
        }
        b.xf = saved;
        // The hull runs from -70 at the stern to 88 at the bow, so its middle lies 9 ahead of the
        // origin and its half length is 79.
        const float mid = (88.0f - 70.0f) * 0.5f;
        const V3 centre = saved.Point(at + HeadingDir(heading) * mid + V3{0, top * 0.5f, 0});
        c.AddTurned(centre, {20, top * 0.5f, 79}, heading);
    }

    LevelBuild::LevelBuild(LevelSlots slots, Rgba glow) : s(slots)
    {
        out.model.materials = LevelMaterials(s, glow);
        b.material = s.levels;
    }

    LevelAssets LevelBuild::Finish(float extent)
    {
        out.model.meshes = sink.TakeMeshes();
        AddFloor(out.collision, extent);
        // A member is not moved by a plain return, so the move is spelled out. It empties out,
        // which makes this the last call on a LevelBuild.
        return std::move(out);
    }

    void GableRoof(Builder& b, V3 lo, V3 hi, float rise, bool ridgeAlongX)
    {
        const float y = hi.y, top = hi.y + rise;
        if (ridgeAlongX)
        {
            // The ridge sits midway between the eaves, and the slopes end flush with the walls.
            // The gable triangles use the paint already selected, with the apex at the middle of
            // the region's top edge.
            const float zm = (lo.z + hi.z) * 0.5f;
            b.TiledQuad({lo.x, y, hi.z}, {hi.x, y, hi.z}, {hi.x, top, zm}, {lo.x, top, zm});
            b.TiledQuad({hi.x, y, lo.z}, {lo.x, y, lo.z}, {lo.x, top, zm}, {hi.x, top, zm});
            float f0[2] = {0, 0}, f1[2] = {1, 0}, f2[2] = {0.5f, 1};
            b.Triangle({hi.x, y, hi.z}, {hi.x, y, lo.z}, {hi.x, top, zm}, f0, f1, f2);
            b.Triangle({lo.x, y, lo.z}, {lo.x, y, hi.z}, {lo.x, top, zm}, f0, f1, f2);
        }
        else
        {
            const float xm = (lo.x + hi.x) * 0.5f;
            b.TiledQuad({hi.x, y, hi.z}, {hi.x, y, lo.z}, {xm, top, lo.z}, {xm, top, hi.z});
            b.TiledQuad({lo.x, y, lo.z}, {lo.x, y, hi.z}, {xm, top, hi.z}, {xm, top, lo.z});
            float f0[2] = {0, 0}, f1[2] = {1, 0}, f2[2] = {0.5f, 1};
            b.Triangle({lo.x, y, hi.z}, {hi.x, y, hi.z}, {xm, top, hi.z}, f0, f1, f2);
            b.Triangle({hi.x, y, lo.z}, {lo.x, y, lo.z}, {xm, top, lo.z}, f0, f1, f2);
        }
    }

} // namespace gen
