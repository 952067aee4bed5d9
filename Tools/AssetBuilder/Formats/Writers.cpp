/*
 * Turns the builder's in-memory models, collision sets and layouts into flat byte arrays and puts
 * such arrays on disk under a bundle directory. Each encoder fills its own ByteWriter front to
 * back and hands the buffer out at the end, so the order of the calls is the file format. Nothing
 * in the output is tagged or padded: a reader finds its way only by fixed order and by the counts
 * written ahead of the lists. Encoding touches no files; WriteBundleFile does that separately with
 * finished bytes.
 */
#include "Formats/Writers.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Formats/ReplaceFile.h"

namespace gen
{

    namespace
    {

        // GL enums stored with each mesh.
        constexpr unsigned kGlLess = 0x0201, kGlGreater = 0x0204, kGlSrcAlpha = 0x0302, kGlOneMinusSrcAlpha = 0x0303,
                           kGlBack = 0x0405;

        class ByteWriter
        {
        public:
            void U32(uint32_t v)
            {
                // Lowest byte first by shifting, so the output doesn't depend on the host's byte
                // order: 0x0201 becomes 01 02 00 00.
                for (int i = 0; i < 4; ++i)
                    m_bytes.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xffu));
            }
            void F32(float f)
            {
                uint32_t bits;
                // Copies the bit pattern rather than converting the value, so 1.0f goes out as
                // 0x3f800000, not as the integer 1.
                std::memcpy(&bits, &f, 4);
                U32(bits);
            }
            void Vec(V3 v)
            {
                F32(v.x);
                F32(v.y);
                F32(v.z);
            }
            void Rgba(const gen::Rgba& c)
            {
                for (float f : c)
                    F32(f);
            }
            // Moves the buffer out instead of copying it, so this must be the last call on a
            // writer.
            std::vector<unsigned char> Take() { return std::move(m_bytes); }

        private:
            std::vector<unsigned char> m_bytes;
        };

        void EncodeMesh(ByteWriter& w, const Mesh& mesh)
        {
            V3 lo, hi;
            mesh.Bounds(lo, hi);
            w.Vec(lo);
            w.Vec(hi);
            w.U32(1); // visible
            w.U32(1); // depth test
            w.U32(kGlLess);
            // The blend factors, and the alpha function and reference below, are written even when
            // their switch is 0, which keeps this part of the record the same size for every mesh.
            w.U32(mesh.settings.blend ? 1 : 0);
            w.U32(kGlSrcAlpha);
            w.U32(kGlOneMinusSrcAlpha);
            w.U32(mesh.settings.alphaTest ? 1 : 0);
            w.U32(kGlGreater);
            w.F32(mesh.settings.alphaRef);
            w.U32(1); // cull
            w.U32(kGlBack);
            w.U32(static_cast<uint32_t>(mesh.groups.size()));
            // Only sizes here; the triangles follow later in the same group order, so a group's
            // start is the sum of the sizes before it. With groups of 2 and 3 triangles, the
            // second starts at triangle 2.
            for (const Group& g : mesh.groups)
            {
                w.U32(g.material);
                w.U32(static_cast<uint32_t>(g.tris.size()));
            }
            // Must equal the sum of the group sizes above, since the loop below writes triangles
            // from the groups. For 5 triangles the three words are 15, 15 and 5.
            const uint32_t triangles = static_cast<uint32_t>(mesh.TriangleCount());
            w.U32(3 * triangles); // further count (unused by the game)
            w.U32(3 * triangles); // vertex count
            w.U32(triangles);
            for (const Group& g : mesh.groups)
                for (const Tri& t : g.tris)
                {
                    // Attributes are grouped per triangle, not per vertex: all corner positions,
                    // then all texture coordinates, then all normals. Corners are written out in
                    // full for each triangle, with no sharing or index list.
                    for (const Vtx& v : t.c)
                        w.Vec(v.p);
                    for (const Vtx& v : t.c)
                    {
                        w.F32(v.u);
                        w.F32(v.v);
                    }
                    for (const Vtx& v : t.c)
                        w.Vec(v.n);
                }
        }

    } // namespace

    std::vector<unsigned char> EncodeModel(const Model& model)
    {
        ByteWriter w;
        w.U32(0); // header words, read by nothing
        w.U32(0);
        w.U32(0); // float data
        w.U32(1); // positions
        w.U32(1); // texture coordinates
        w.U32(1); // normals
        w.U32(0); // no vertex colours: they would override the game's tints
        w.U32(0); // no texture table: the game sets the atlases itself
        // Both counts come before either list, and materials are then written ahead of meshes
        // although the mesh count is first.
        w.U32(static_cast<uint32_t>(model.meshes.size()));
        w.U32(static_cast<uint32_t>(model.materials.size()));
        w.U32(0);
        for (const Material& m : model.materials)
        {
            w.Rgba(m.ambient);
            w.Rgba(m.diffuse);
            w.Rgba(m.specular);
            w.Rgba(m.emission);
            w.F32(m.shininess);
            w.U32(m.textured ? 1 : 0);
            w.U32(0);
            w.U32(0); // layer 1 never in use: the renderer has one texture unit
            w.U32(0);
        }
        for (const Mesh& mesh : model.meshes)
            EncodeMesh(w, mesh);
        return w.Take();
    }

    // Both counts lead, then all axis-aligned boxes at 24 bytes each, then the oriented ones. An
    // empty set still gives eight zero bytes.
    std::vector<unsigned char> EncodeCollision(const CollisionSet& set)
    {
        ByteWriter w;
        w.U32(static_cast<uint32_t>(set.aabbs.size()));
        w.U32(static_cast<uint32_t>(set.obbs.size()));
        for (const Aabb& b : set.aabbs)
        {
            w.Vec(b.lo);
            w.Vec(b.hi);
        }
        for (const Obb& b : set.obbs)
        {
            w.Vec(b.centre);
            for (const V3& a : b.axis)
                w.Vec(a);
            w.Vec(b.half);
        }
        return w.Take();
    }

    std::vector<unsigned char> EncodeLayout(const Layout& layout)
    {
        ByteWriter w;
        w.Vec(layout.start);
        w.F32(layout.startHeading);
        // The enum's numeric value goes into the file, so renumbering LayoutType changes the
        // format.
        w.U32(static_cast<uint32_t>(layout.type));
        // Only the list matching the type is written; entries in the other lists are dropped.
        // Record sizes differ: 24 bytes for a ring, 20 for a balloon, 16 for a coin. Two coins
        // make 20 + 4 + 32 = 56 bytes in all. A new type needs its own case, or the output ends
        // after the type word.
        switch (layout.type)
        {
        case LayoutType::Rings:
            w.U32(static_cast<uint32_t>(layout.rings.size()));
            for (const RingRecord& r : layout.rings)
            {
                w.Vec(r.position);
                w.F32(r.heading);
                w.U32(r.sequence);
                w.U32(r.kind);
            }
            break;
        case LayoutType::Balloons:
            w.U32(static_cast<uint32_t>(layout.balloons.size()));
            for (const BalloonRecord& b : layout.balloons)
            {
                w.Vec(b.position);
                w.U32(b.riseRange);
                w.U32(b.colourKind);
            }
            break;
        case LayoutType::Coins:
            w.U32(static_cast<uint32_t>(layout.coins.size()));
            for (const CoinRecord& c : layout.coins)
            {
                w.Vec(c.position);
                w.U32(c.kind);
            }
            break;
        }
        return w.Take();
    }

    bool WriteBundleFile(const std::string& bundleDir, const std::string& relPath,
                         const std::vector<unsigned char>& bytes)
    {
        // relPath has to be relative, because joining an absolute path discards bundleDir.
        const std::filesystem::path path = std::filesystem::path(bundleDir) / relPath;
        std::error_code ec;
        // Creates all missing levels, and directories that already exist are not an error. The
        // error_code overload reports failure through ec instead of throwing, so callers see
        // false.
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec)
        {
            std::fprintf(stderr, "assetbuilder: cannot create %s: %s\n", path.parent_path().c_str(),
                         ec.message().c_str());
            return false;
        }
        return ReplaceFile(path.string(), bytes);
    }

} // namespace gen
