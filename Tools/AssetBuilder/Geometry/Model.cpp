/*
 * Turns shapes such as boxes, cones, ellipsoids, wings and rods into textured triangles and
 * gathers them into meshes small enough for 16-bit indices. The Builder shapes work in local
 * coordinates and end in Emit, which applies the current transform, drops degenerate triangles and
 * passes the rest to a ModelSink. The Builder's transform, material, paint and two-sided flag are
 * read while a shape is drawn, so they must be set before the call. The sink files triangles by
 * grid cell and material until TakeMeshes empties it. Fronts wind counter-clockwise, and several
 * shapes test their corners against an outward direction to keep that true.
 */
#include "Geometry/Model.h"

#include <algorithm>
#include <cmath>

namespace gen
{

    size_t Mesh::TriangleCount() const
    {
        size_t n = 0;
        for (const Group& g : groups)
            n += g.tris.size();
        return n;
    }

    // Starts from an inverted box so the first vertex replaces both corners. A mesh with no
    // triangles returns that inverted box, lo above hi, so callers must expect it.
    void Mesh::Bounds(V3& lo, V3& hi) const
    {
        lo = {1e30f, 1e30f, 1e30f};
        hi = {-1e30f, -1e30f, -1e30f};
        for (const Group& g : groups)
            for (const Tri& t : g.tris)
                for (const Vtx& v : t.c)
                {
                    lo = {std::min(lo.x, v.p.x), std::min(lo.y, v.p.y), std::min(lo.z, v.p.z)};
                    hi = {std::max(hi.x, v.p.x), std::max(hi.y, v.p.y), std::max(hi.z, v.p.z)};
                }
    }

    size_t Model::TriangleCount() const
    {
        size_t n = 0;
        for (const Mesh& m : meshes)
            n += m.TriangleCount();
        return n;
    }

    namespace
    {

        // Within this of y = 0 and facing up: the ground, the sea and what is
        // painted on them.
        bool OnGround(const Tri& t)
        {
            constexpr float kGroundBand = 1.0f;
            const V3 face = Cross(t.c[1].p - t.c[0].p, t.c[2].p - t.c[0].p);
            // The tilt limit scales with face.y, so it is a slope and does not depend on triangle
            // size: a tile 10 units wide may rise by about 0.001. The strict test on face.y also
            // rejects downward faces and triangles of zero area. All three corners must be near y
            // = 0, so a wall or a raised roof does not count.
            return face.y > 0.0f && std::fabs(face.x) + std::fabs(face.z) <= 1e-4f * face.y &&
                   std::fabs(t.c[0].p.y) <= kGroundBand && std::fabs(t.c[1].p.y) <= kGroundBand &&
                   std::fabs(t.c[2].p.y) <= kGroundBand;
        }

    } // namespace

    // Expects a triangle already in its final position, since the cell comes from its coordinates.
    // With a cell size of 0 all triangles share one key and are grouped by material alone.
    void ModelSink::Add(const Tri& t, unsigned material)
    {
        CellKey cell{0, 0, 0, 0};
        if (m_cellSize > 0.0f)
        {
            const V3 c = (t.c[0].p + t.c[1].p + t.c[2].p) * (1.0f / 3.0f);
            const float span = std::max({std::fabs(t.c[0].p.x - t.c[1].p.x), std::fabs(t.c[0].p.z - t.c[2].p.z),
                                         std::fabs(t.c[1].p.x - t.c[2].p.x), std::fabs(t.c[1].p.z - t.c[0].p.z)});
            // The ground gets meshes of its own, so the game can draw what stands
            // on it first and let the depth test skip the ground it hides. Its
            // cells hold about ten tiles a side (big tiles, big cells), so a
            // sea of large tiles costs a few draws, not a draw per dozen
            // triangles; big far-off tiles of anything else go into cells five
            // times larger.
            const bool ground = OnGround(t);
            // With a cell size of 100, ground tiles of span 5, 30 and 80 get cells of 100, 300 and
            // 500. Anything else of span 80 stays in a 100 cell, and of span 130 goes into a 500
            // one.
            const float size = ground ? std::clamp(span * 10.0f, m_cellSize, m_cellSize * 5.0f)
                                      : (span > m_cellSize ? m_cellSize * 5.0f : m_cellSize);
            // The size is part of the key because the same x and z indices mean different places
            // at different sizes. Floor keeps cells even across the origin: a centre at x = -20
            // with size 100 falls in cell -1, where a plain cast would merge it into cell 0.
            cell = {ground ? 0 : 1, static_cast<int>(size), static_cast<int>(std::floor(c.x / size)),
                    static_cast<int>(std::floor(c.z / size))};
        }
        m_cells[cell][material].push_back(t);
    }

    // Works on a copy of each triangle, so the source model stays as it was and can be placed many
    // times. materialMap needs an entry for each material index the model's groups use, as the
    // lookup is not range-checked.
    void ModelSink::AddModel(const Model& model, const Xf& xf, const std::vector<unsigned>& materialMap)
    {
        for (const Mesh& mesh : model.meshes)
            for (const Group& g : mesh.groups)
                for (Tri t : g.tris)
                {
                    for (Vtx& v : t.c)
                    {
                        v.p = xf.Point(v.p);
                        v.n = Normalise(xf.Dir(v.n));
                    }
                    Add(t, materialMap[g.material]);
                }
    }

    // Builds one mesh per cell, or more when a cell exceeds the limit; 50000 triangles in one cell
    // give meshes of 21845, 21845 and 6310. The order follows the sorted map keys, so equal input
    // gives equal output. The sink is left empty and can be filled again.
    std::vector<Mesh> ModelSink::TakeMeshes()
    {
        std::vector<Mesh> meshes;
        for (auto& cell : m_cells)
        {
            Mesh mesh;
            mesh.settings = m_settings;
            size_t count = 0;
            for (auto& byMaterial : cell.second)
            {
                Group group;
                group.material = byMaterial.first;
                for (const Tri& t : byMaterial.second)
                {
                    // Tested before the triangle is added, so a cell that fills a mesh exactly
                    // does not leave an empty one behind. 21845 triangles use 65535 separate
                    // corners, which 16-bit indices can still address.
                    if (count == kMaxMeshTriangles)
                    {
                        // The group is empty here when the limit was reached just as the previous
                        // material ended. Otherwise the part so far is stored, and the same group
                        // carries on in the next mesh with its material index intact.
                        if (!group.tris.empty())
                            mesh.groups.push_back(group);
                        group.tris.clear();
                        meshes.push_back(mesh);
                        mesh.groups.clear();
                        count = 0;
                    }
                    group.tris.push_back(t);
                    ++count;
                }
                if (!group.tris.empty())
                    mesh.groups.push_back(group);
            }
            if (!mesh.groups.empty())
                meshes.push_back(mesh);
        }
        m_cells.clear();
        return meshes;
    }

    // Maps fractions of the painted region to atlas coordinates. Clamping keeps a fraction outside
    // 0..1 from reaching a neighbouring region, which is also why repeats are made by cutting up
    // geometry and not by letting coordinates run past 1.
    art::AtlasUV Builder::Uv(float fu, float fv) const
    {
        fu = std::clamp(fu, 0.0f, 1.0f);
        fv = std::clamp(fv, 0.0f, 1.0f);
        return art::RegionUVInset(paint.region, fu, fv, 0.5f);
    }

    // The common exit of the shapes: moves the corners by xf, rotates the normals without the
    // translation, and sends the result to the sink.
    void Builder::Emit(Vtx a, Vtx b, Vtx c)
    {
        Tri t;
        Vtx* in[3] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i)
        {
            t.c[i] = *in[i];
            t.c[i].p = xf.Point(in[i]->p);
            t.c[i].n = Normalise(xf.Dir(in[i]->n));
        }
        const V3 face = Cross(t.c[1].p - t.c[0].p, t.c[2].p - t.c[0].p);
        const float edge =
            std::max({Length(t.c[1].p - t.c[0].p), Length(t.c[2].p - t.c[1].p), Length(t.c[0].p - t.c[2].p)});
        // The cross product's length is twice the area, so comparing it with the squared longest
        // edge makes the test independent of scale. A triangle whose longest edge is 10 is dropped
        // when its height is 0.001 or less. Shapes rely on this where corners coincide, as at the
        // tip of a cone.
        if (Length(face) <= 1e-4f * edge * edge)
            return; // degenerate: nothing to draw
        m_sink.Add(t, material);
        if (twoSided)
        {
            // Exchanging two corners turns the winding round, and the negated normals light the
            // back as a surface of its own. This doubles the triangle count.
            Tri back;
            back.c[0] = t.c[0];
            back.c[1] = t.c[2];
            back.c[2] = t.c[1];
            for (Vtx& v : back.c)
                v.n = -v.n;
            m_sink.Add(back, material);
        }
    }

    // The normal is computed in local space from the winding, so the corner order decides which
    // side is lit; Emit rotates it later. Fractions outside 0..1 are clamped by Uv.
    void Builder::Triangle(V3 a, V3 b, V3 c, float fa[2], float fb[2], float fc[2])
    {
        const V3 n = Normalise(Cross(b - a, c - a));
        Vtx va, vb, vc;
        va.p = a;
        vb.p = b;
        vc.p = c;
        va.n = vb.n = vc.n = n;
        const art::AtlasUV ua = Uv(fa[0], fa[1]), ub = Uv(fb[0], fb[1]), uc = Uv(fc[0], fc[1]);
        va.u = ua.u;
        va.v = ua.v;
        vb.u = ub.u;
        vb.v = ub.v;
        vc.u = uc.u;
        vc.v = uc.v;
        Emit(va, vb, vc);
    }

    // The vertices' u and v must already be atlas coordinates, since Uv is not applied here.
    // Positions and normals are local, like those of the other shapes.
    void Builder::TriangleSmooth(const Vtx& a, const Vtx& b, const Vtx& c)
    {
        Emit(a, b, c);
    }

    // Split along the a-c diagonal, each half with its own flat normal, so four corners that are
    // not in one plane show a crease there.
    void Builder::Quad(V3 a, V3 b, V3 c, V3 d)
    {
        float fa[2] = {0, 0}, fb[2] = {1, 0}, fc[2] = {1, 1}, fd[2] = {0, 1};
        Triangle(a, b, c, fa, fb, fc);
        Triangle(a, c, d, fa, fc, fd);
    }

    // Exchanging a with b and c with d reverses the winding but keeps the a-b edge at the bottom
    // of the region, so the picture stays upright and unmirrored from the front. `outward` is in
    // local coordinates and need not be unit length, as only the sign of the dot product counts.
    void Builder::QuadFacing(V3 a, V3 b, V3 c, V3 d, V3 outward)
    {
        if (Dot(Cross(b - a, c - a), outward) < 0.0f)
            Quad(b, a, d, c);
        else
            Quad(a, b, c, d);
    }

    // The apex c takes the middle of the region's top edge. When the order is flipped each corner
    // keeps its own fraction, so the picture appears mirrored, unlike in QuadFacing.
    void Builder::TriangleFacing(V3 a, V3 b, V3 c, V3 outward)
    {
        float fa[2] = {0, 0}, fb[2] = {1, 0}, fc[2] = {0.5f, 1};
        if (Dot(Cross(b - a, c - a), outward) < 0.0f)
            Triangle(b, a, c, fb, fa, fc);
        else
            Triangle(a, b, c, fa, fb, fc);
    }

    void Builder::TiledQuad(V3 a, V3 b, V3 c, V3 d)
    {
        if (paint.tile <= 0.0f)
        {
            Quad(a, b, c, d);
            return;
        }
        const float w = Length(b - a), h = Length(d - a);
        // The small subtraction stops rounding from adding a sliver of a cell when the edge is a
        // whole number of tiles. An edge of 10 with a tile of 4 gives 2.5, hence 3 cells.
        const int nu = std::clamp(static_cast<int>(std::ceil(w / paint.tile - 1e-3f)), 1, 200);
        const int nv = std::clamp(static_cast<int>(std::ceil(h / paint.tile - 1e-3f)), 1, 200);
        auto at = [&](float s, float t) { return Lerp(Lerp(a, b, s), Lerp(d, c, s), t); };
        for (int i = 0; i < nu; ++i)
        {
            const float s0 = std::min(1.0f, i * paint.tile / w), s1 = std::min(1.0f, (i + 1) * paint.tile / w);
            for (int j = 0; j < nv; ++j)
            {
                const float t0 = std::min(1.0f, j * paint.tile / h), t1 = std::min(1.0f, (j + 1) * paint.tile / h);
                // The last cell shows only the part of the region it has room for: an edge of 10
                // with a tile of 4 gives widths 4, 4 and 2, with fu of 1, 1 and 0.5. The texture
                // is thus cut off, not squeezed.
                const float fu = (s1 - s0) * w / paint.tile, fv = (t1 - t0) * h / paint.tile;
                float f00[2] = {0, 0}, f10[2] = {fu, 0}, f11[2] = {fu, fv}, f01[2] = {0, fv};
                const V3 p00 = at(s0, t0), p10 = at(s1, t0), p11 = at(s1, t1), p01 = at(s0, t1);
                Triangle(p00, p10, p11, f00, f10, f11);
                Triangle(p00, p11, p01, f00, f11, f01);
            }
        }
    }

    void Builder::Box(V3 lo, V3 hi, bool skipBottom)
    {
        BoxTop(lo, hi, paint, skipBottom);
    }

    // The corners are listed counter-clockwise from outside, and each wall starts at its lower
    // edge so the region stands upright. This holds only while lo is below hi on each axis.
    void Builder::BoxTop(V3 lo, V3 hi, const Paint& top, bool skipBottom)
    {
        // The side paint is copied before it is replaced, and put back before the other faces are
        // drawn. Box passes the builder's own paint as `top`, which works because `top` is not
        // read after the assignment.
        const Paint sides = paint;
        paint = top;
        TiledQuad({lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z});
        paint = sides;
        if (!skipBottom)
            TiledQuad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z});
        TiledQuad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
        TiledQuad({hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z});
        TiledQuad({hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z});
        TiledQuad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z});
    }

    namespace
    {

        Vtx MakeVtx(V3 p, V3 n, art::AtlasUV uv)
        {
            Vtx v;
            v.p = p;
            v.n = n;
            v.u = uv.u;
            v.v = uv.v;
            return v;
        }

    } // namespace

    // Expects y1 above y0; with the two exchanged, both winding and side normals turn inward. A
    // radius of 0 makes a cone: half of each quad at the tip collapses and Emit drops it.
    void Builder::Frustum(float y0, float r0, float y1, float r1, int segments, bool capBottom, bool capTop)
    {
        const float h = y1 - y0;
        const int rows =
            paint.tile > 0.0f ? std::max(1, static_cast<int>(std::ceil(std::fabs(h) / paint.tile - 1e-3f))) : 1;
        for (int i = 0; i < segments; ++i)
        {
            const float a0 = 2.0f * kPi * i / segments, a1 = 2.0f * kPi * (i + 1) / segments;
            // When tiled, each segment shows the full width of the region whatever its real width;
            // when not, the region wraps once around the whole side.
            const float fu0 = paint.tile > 0.0f ? 0.0f : static_cast<float>(i) / segments;
            const float fu1 = paint.tile > 0.0f ? 1.0f : static_cast<float>(i + 1) / segments;
            // The normal is perpendicular to the slope from (r0, y0) to (r1, y1). Narrowing from 2
            // to 1 over a height of 1 tilts it up by 45 degrees, and equal radii leave it
            // horizontal.
            const V3 n0 = Normalise({std::sin(a0) * h, r0 - r1, std::cos(a0) * h});
            const V3 n1 = Normalise({std::sin(a1) * h, r0 - r1, std::cos(a1) * h});
            for (int j = 0; j < rows; ++j)
            {
                const float t0 = static_cast<float>(j) / rows, t1 = static_cast<float>(j + 1) / rows;
                const float ya = y0 + h * t0, yb = y0 + h * t1;
                const float ra = r0 + (r1 - r0) * t0, rb = r0 + (r1 - r0) * t1;
                const float fv0 = 0.0f;
                // Tiled rows share the height equally, unlike the cells of TiledQuad. A height of
                // 10 with a tile of 4 gives 3 rows of 3.33, each showing the lower 0.83 of the
                // region.
                const float fv1 = paint.tile > 0.0f ? std::min(1.0f, std::fabs(h) / rows / paint.tile) : t1 - t0;
                const float fvBase = paint.tile > 0.0f ? 0.0f : t0;
                const Vtx a = MakeVtx({ra * std::sin(a0), ya, ra * std::cos(a0)}, n0, Uv(fu0, fvBase + fv0));
                const Vtx b = MakeVtx({ra * std::sin(a1), ya, ra * std::cos(a1)}, n1, Uv(fu1, fvBase + fv0));
                const Vtx c = MakeVtx({rb * std::sin(a1), yb, rb * std::cos(a1)}, n1, Uv(fu1, fvBase + fv1));
                const Vtx d = MakeVtx({rb * std::sin(a0), yb, rb * std::cos(a0)}, n0, Uv(fu0, fvBase + fv1));
                Emit(a, b, c);
                Emit(a, c, d);
            }
            auto capUv = [&](float ang) { return Uv(0.5f + 0.5f * std::sin(ang), 0.5f + 0.5f * std::cos(ang)); };
            if (capTop && r1 > 0.0f)
            {
                const V3 up{0, 1, 0};
                Emit(MakeVtx({0, y1, 0}, up, Uv(0.5f, 0.5f)),
                     MakeVtx({r1 * std::sin(a0), y1, r1 * std::cos(a0)}, up, capUv(a0)),
                     MakeVtx({r1 * std::sin(a1), y1, r1 * std::cos(a1)}, up, capUv(a1)));
            }
            if (capBottom && r0 > 0.0f)
            {
                const V3 down{0, -1, 0};
                Emit(MakeVtx({0, y0, 0}, down, Uv(0.5f, 0.5f)),
                     MakeVtx({r0 * std::sin(a1), y0, r0 * std::cos(a1)}, down, capUv(a1)),
                     MakeVtx({r0 * std::sin(a0), y0, r0 * std::cos(a0)}, down, capUv(a0)));
            }
        }
    }

    // Stacks run from the top pole down, and slices go around y. A dome stops at the equator and
    // is left open underneath.
    void Builder::Ellipsoid(V3 c, V3 r, int slices, int stacks, bool dome)
    {
        const float span = dome ? kPi * 0.5f : kPi;
        auto point = [&](int i, int j, Vtx& out)
        {
            const float phi = span * i / stacks, th = 2.0f * kPi * j / slices;
            const V3 unit{std::sin(phi) * std::sin(th), std::cos(phi), std::sin(phi) * std::cos(th)};
            out.p = c + V3{unit.x * r.x, unit.y * r.y, unit.z * r.z};
            // Dividing by the radii gives the true surface normal of a stretched sphere; the
            // direction from the centre would shade it wrongly. All three radii must therefore be
            // non-zero.
            out.n = Normalise({unit.x / r.x, unit.y / r.y, unit.z / r.z});
            const art::AtlasUV uv = Uv(static_cast<float>(j) / slices, 1.0f - static_cast<float>(i) / stacks);
            out.u = uv.u;
            out.v = uv.v;
        };
        for (int i = 0; i < stacks; ++i)
            for (int j = 0; j < slices; ++j)
            {
                Vtx a, b, cc, d;
                point(i + 1, j, a);
                point(i + 1, j + 1, b);
                point(i, j + 1, cc);
                point(i, j, d);
                // The first and last stacks meet at a pole: one triangle each.
                if (i != stacks - 1 || dome)
                    Emit(a, b, cc);
                if (i != 0)
                    Emit(a, cc, d);
            }
    }

    void Builder::Torus(float majorR, float minorR, int segments, int sides)
    {
        // fu is passed in because a ring position shared by two segments may need u = 1 for one
        // and u = 0 for the next, where the region starts again.
        auto point = [&](int i, int j, float fu, Vtx& out)
        {
            const float u = 2.0f * kPi * i / segments, v = 2.0f * kPi * j / sides;
            const V3 radial{std::cos(u), std::sin(u), 0};
            const V3 n = radial * std::cos(v) + V3{0, 0, 1} * std::sin(v);
            out.p = radial * majorR + n * minorR;
            out.n = n;
            const art::AtlasUV uv = Uv(fu, static_cast<float>(j) / sides);
            out.u = uv.u;
            out.v = uv.v;
        };
        // The region repeats once every few segments around the ring.
        const int perRepeat = std::max(1, segments / 6);
        // With 24 segments perRepeat is 4, so fu0 runs 0, 0.25, 0.5, 0.75 and the region appears 6
        // times. With 20 it is 3, and the last repeat is cut short after two segments.
        for (int i = 0; i < segments; ++i)
            for (int j = 0; j < sides; ++j)
            {
                const float fu0 = static_cast<float>(i % perRepeat) / perRepeat, fu1 = fu0 + 1.0f / perRepeat;
                Vtx a, b, c, d;
                point(i, j, fu0, a);
                point(i + 1, j, fu1, b);
                point(i + 1, j + 1, fu1, c);
                point(i, j + 1, fu0, d);
                Emit(a, b, c);
                Emit(a, c, d);
            }
    }

    // Needs at least two sections, because the end caps read a neighbour for both the first and
    // the last one.
    void Builder::Loft(const std::vector<Section>& s, int sides)
    {
        auto ringPoint = [&](const Section& sec, int j)
        {
            const float th = 2.0f * kPi * j / sides;
            return V3{sec.rx * std::sin(th), sec.cy + sec.ry * std::cos(th), sec.z};
        };
        auto ringNormal = [&](const Section& sec, int j)
        {
            const float th = 2.0f * kPi * j / sides;
            // The lower limit of 0.01 avoids a division by zero where a section shrinks to a
            // point. The z part is zero, so tapering along the length does not affect the shading.
            return Normalise({std::sin(th) / std::max(sec.rx, 0.01f), std::cos(th) / std::max(sec.ry, 0.01f), 0.0f});
        };
        for (size_t k = 0; k + 1 < s.size(); ++k)
        {
            for (int j = 0; j < sides; ++j)
            {
                const float fu0 = static_cast<float>(j) / sides, fu1 = static_cast<float>(j + 1) / sides;
                const float fv0 = static_cast<float>(k) / (s.size() - 1),
                            fv1 = static_cast<float>(k + 1) / (s.size() - 1);
                Vtx a = MakeVtx(ringPoint(s[k], j), ringNormal(s[k], j), Uv(fu0, fv0));
                Vtx b = MakeVtx(ringPoint(s[k], j + 1), ringNormal(s[k], j + 1), Uv(fu1, fv0));
                Vtx c = MakeVtx(ringPoint(s[k + 1], j + 1), ringNormal(s[k + 1], j + 1), Uv(fu1, fv1));
                Vtx d = MakeVtx(ringPoint(s[k + 1], j), ringNormal(s[k + 1], j), Uv(fu0, fv1));
                // Wind each face so its front looks away from the axis.
                const V3 face = Cross(b.p - a.p, c.p - a.p);
                const V3 mid = (a.p + b.p + c.p + d.p) * 0.25f;
                const V3 axis{0, (s[k].cy + s[k + 1].cy) * 0.5f, mid.z};
                if (Dot(face, mid - axis) < 0.0f)
                {
                    // Exchanging b and d reverses both triangles while keeping the a-c diagonal,
                    // and each vertex takes its normal and texture coordinates along.
                    std::swap(b, d);
                }
                Emit(a, b, c);
                Emit(a, c, d);
            }
        }
        // End caps, facing away from the neighbouring section.
        for (int end = 0; end < 2; ++end)
        {
            const Section& sec = end == 0 ? s.front() : s.back();
            const Section& next = end == 0 ? s[1] : s[s.size() - 2];
            // A section this thin is treated as already closed and gets no cap.
            if (sec.rx <= 0.01f || sec.ry <= 0.01f)
                continue;
            const V3 outward = Normalise({0, 0, sec.z - next.z});
            const V3 centre{0, sec.cy, sec.z};
            for (int j = 0; j < sides; ++j)
            {
                // All cap corners use the middle of the region, so a cap shows one spot of the
                // texture and not a stretched picture.
                Vtx a = MakeVtx(centre, outward, Uv(0.5f, 0.5f));
                Vtx b = MakeVtx(ringPoint(sec, j), outward, Uv(0.5f, 0.5f));
                Vtx c = MakeVtx(ringPoint(sec, j + 1), outward, Uv(0.5f, 0.5f));
                if (Dot(Cross(b.p - a.p, c.p - a.p), outward) < 0.0f)
                    std::swap(b, c);
                Emit(a, b, c);
            }
        }
    }

    void Builder::Wing(float rootZ0, float rootZ1, float tipZ0, float tipZ1, float span, float y, float dy,
                       float thickness, bool mirrored)
    {
        for (int side = 0; side < (mirrored ? 2 : 1); ++side)
        {
            const float sx = side == 0 ? 1.0f : -1.0f;
            // The tip is 60 per cent as thick as the root: a thickness of 0.2 reaches 0.1 above
            // and below the middle at the root, and 0.06 at the tip.
            const float ht = thickness * 0.5f, tipT = thickness * 0.3f;
            // Corners: root trailing/leading, tip trailing/leading; top and bottom.
            const V3 rT{0, y, rootZ0}, rL{0, y, rootZ1}, tT{sx * span, y + dy, tipZ0}, tL{sx * span, y + dy, tipZ1};
            const V3 up{0, 1, 0};
            const V3 p[8] = {rT + up * ht, rL + up * ht, tL + up * tipT, tT + up * tipT,
                             rT - up * ht, rL - up * ht, tL - up * tipT, tT - up * tipT};
            const V3 centre = (rT + rL + tT + tL) * 0.25f;
            // Indices 0 to 3 are the top corners and 4 to 7 the bottom ones beneath them, in the
            // order top, bottom, leading, trailing, tip and root face.
            const int faces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {1, 5, 6, 2},
                                     {0, 3, 7, 4}, {2, 6, 7, 3}, {0, 4, 5, 1}};
            for (const auto& f : faces)
            {
                V3 a = p[f[0]], b = p[f[1]], c = p[f[2]], d = p[f[3]];
                // Mirroring x turns a fixed corner order inside out, so each face is checked
                // against the direction from the slab's centre to the face's middle.
                if (Dot(Cross(b - a, c - a), (a + c) * 0.5f - centre) < 0.0f)
                    std::swap(b, d);
                Quad(a, b, c, d);
            }
        }
    }

    // Draws only the side, leaving both ends open. If a and b coincide, the triangles have no area
    // and Emit drops them all.
    void Builder::Rod(V3 a, V3 b, float radius, int segments)
    {
        const V3 axis = Normalise(b - a);
        // The helper must not be parallel to the axis, or the cross product below would vanish and
        // give no usable e1. A nearly vertical rod therefore uses x in place of y.
        const V3 helper = std::fabs(axis.y) < 0.9f ? V3{0, 1, 0} : V3{1, 0, 0};
        const V3 e1 = Normalise(Cross(axis, helper)), e2 = Cross(axis, e1);
        for (int i = 0; i < segments; ++i)
        {
            const float t0 = 2.0f * kPi * i / segments, t1 = 2.0f * kPi * (i + 1) / segments;
            const V3 n0 = e1 * std::cos(t0) + e2 * std::sin(t0), n1 = e1 * std::cos(t1) + e2 * std::sin(t1);
            Vtx p0 = MakeVtx(a + n0 * radius, n0, Uv(static_cast<float>(i) / segments, 0));
            Vtx p1 = MakeVtx(a + n1 * radius, n1, Uv(static_cast<float>(i + 1) / segments, 0));
            Vtx p2 = MakeVtx(b + n1 * radius, n1, Uv(static_cast<float>(i + 1) / segments, 1));
            Vtx p3 = MakeVtx(b + n0 * radius, n0, Uv(static_cast<float>(i) / segments, 1));
            // n0 + n1 points outward through the middle of the strip, so a negative result means
            // the face looks inward. Exchanging p1 and p3 reverses it and keeps the p0-p2
            // diagonal.
            if (Dot(Cross(p1.p - p0.p, p2.p - p0.p), n0 + n1) < 0.0f)
                std::swap(p1, p3);
            Emit(p0, p1, p2);
            Emit(p0, p2, p3);
        }
    }

} // namespace gen
