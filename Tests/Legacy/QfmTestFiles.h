/*
 * Turns a tree of plain structs into the bytes of a file: BuildModel writes the header, flags,
 * counts, texture names and materials, then calls WriteMesh for each mesh, which calls
 * WriteTriangle for each triangle. The ModelSpec is passed all the way down because its flag words
 * decide which vertex parts are written and in which number format. Nothing is validated, so a
 * spec can be made to contradict itself, which is how the tests get files that must be refused.
 * The order of the writes is the file layout and has to match what the loader reads.
 */
#ifndef TESTS_LEGACY_QFMTESTFILES_H
#define TESTS_LEGACY_QFMTESTFILES_H

// Builders for small model and collision-mesh files, written the way the
// asset tools write them, and a scratch directory to put them in.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "LittleEndianBytes.h"
#include "TempDir.h"

namespace qfmtest
{
    // Little-endian bytes of a file being built.
    using Bytes = testsupport::LittleEndianBytes;

    // There is no normal here, since WriteTriangle gives every corner the same one. Parts whose
    // flag is off in the ModelSpec are left out of the file whatever is set here.
    struct Vertex
    {
        float x, y, z;
        float u = 0.0f, v = 0.0f;
        std::array<std::uint8_t, 4> colour{{255, 255, 255, 255}};
    };

    struct Triangle
    {
        Vertex corner[3];
    };

    struct MaterialSpec
    {
        std::array<float, 4> ambient{{0.0f, 0.0f, 0.0f, 1.0f}};
        std::array<float, 4> diffuse{{0.0f, 0.0f, 0.0f, 1.0f}};
        std::array<float, 4> specular{{0.0f, 0.0f, 0.0f, 1.0f}};
        std::array<float, 4> emission{{1.0f, 0.0f, 0.0f, 1.0f}};
        float shininess = 0.0f;
        std::uint32_t layerInUse[2] = {0, 0};
        // An index into ModelSpec::textures, written even when the layer is not in use; 0 is the
        // first entry, not "none".
        std::uint32_t layerTexture[2] = {0, 0};
    };

    struct GroupSpec
    {
        std::uint32_t material;
        std::vector<Triangle> triangles;
    };

    struct MeshSpec
    {
        // Written as given and never worked out from the triangles, so a test can place the box
        // apart from the geometry.
        float boxMin[3] = {-1.0f, -1.0f, -1.0f};
        float boxMax[3] = {1.0f, 1.0f, 1.0f};
        std::uint32_t visible = 1;
        std::uint32_t blend = 0;  // the file's blending setting
        std::vector<GroupSpec> groups;
        // Overrides of the counts written; -1 writes the true value.
        long long groupTrianglesDelta = 0;  // added to the last group's written count
        // These are long long so that 0xFFFFFFFF can be asked for and still differ from the -1
        // that means the true value.
        long long vertexCount = -1;
        long long triangleCount = -1;
        long long groupCount = -1;
    };

    struct ModelSpec
    {
        std::uint32_t header[2] = {7, 9};
        // This and the five words after it are flags of which only the low byte counts, both here
        // and in the loader.
        std::uint32_t fixedPoint = 0;
        std::uint32_t positions = 1;
        std::uint32_t texCoords = 0;
        std::uint32_t normals = 0;
        std::uint32_t colours = 0;
        std::uint32_t textureTable = 0;
        // Each name fills a 48-byte field, and longer ones are cut. The names are written only if
        // textureTable is on, but their count is written either way.
        std::vector<std::string> textures;
        std::vector<MaterialSpec> materials;
        std::vector<MeshSpec> meshes;
        long long meshCount = -1;
        long long materialCount = -1;
        long long textureCount = -1;
    };

    // Any negative value selects the real count, so 0 can be given as an override. No triangles,
    // meshes or names are added to match a larger number.
    inline std::uint32_t CountOr(long long given, std::size_t actual)
    {
        return given < 0 ? static_cast<std::uint32_t>(actual) : static_cast<std::uint32_t>(given);
    }

    inline void WriteValue(Bytes& out, bool fixedPoint, float value)
    {
        // The value is 16.16 fixed point, so -1 becomes 0xFFFF0000. It goes through a signed
        // integer because converting a negative float straight to unsigned is undefined, and it
        // must lie within about +-32768 to fit.
        if (fixedPoint)
            out.U32(static_cast<std::uint32_t>(static_cast<std::int32_t>(value * 65536.0f)));
        else
            out.F32(value);
    }

    // The parts are not interleaved by vertex: all three positions come first, then three texture
    // coordinates, three normals and three colours. With every part on, a triangle takes 36 + 24 +
    // 36 + 12 = 108 bytes.
    inline void WriteTriangle(Bytes& out, const ModelSpec& m, const Triangle& t)
    {
        const bool fx = m.fixedPoint & 0xFF;
        if (m.positions & 0xFF)
            for (const Vertex& v : t.corner)
            {
                WriteValue(out, fx, v.x);
                WriteValue(out, fx, v.y);
                WriteValue(out, fx, v.z);
            }
        if (m.texCoords & 0xFF)
            for (const Vertex& v : t.corner)
            {
                WriteValue(out, fx, v.u);
                WriteValue(out, fx, v.v);
            }
        if (m.normals & 0xFF)
            for (int i = 0; i < 3; ++i)
            {
                WriteValue(out, fx, 0.0f);
                WriteValue(out, fx, 0.0f);
                WriteValue(out, fx, -1.0f);
            }
        if (m.colours & 0xFF)
            for (const Vertex& v : t.corner)
                out.Raw(v.colour.data(), 4);
    }

    inline void WriteMesh(Bytes& out, const ModelSpec& m, const MeshSpec& mesh)
    {
        // Boxes bypass WriteValue and stay floats even in a fixed-point file.
        out.Vec3(mesh.boxMin[0], mesh.boxMin[1], mesh.boxMin[2]);
        out.Vec3(mesh.boxMax[0], mesh.boxMax[1], mesh.boxMax[2]);
        out.U32(mesh.visible);
        // Render settings, the same for every mesh except for blend. The loading test reads 0x0201
        // and 0x0405 back from the mesh, so a change here needs one there.
        out.U32(1).U32(0x0201).U32(mesh.blend).U32(0x0302).U32(0x0303).U32(0).U32(0x0204).F32(0.0f).U32(1).U32(0x0405);
        out.U32(CountOr(mesh.groupCount, mesh.groups.size()));
        std::size_t triangles = 0;
        for (std::size_t g = 0; g < mesh.groups.size(); ++g)
        {
            long long count = static_cast<long long>(mesh.groups[g].triangles.size());
            // Only the last group's written count is altered. The sum below uses the real sizes,
            // so a delta makes the group counts disagree with the mesh's total.
            if (g + 1 == mesh.groups.size())
                count += mesh.groupTrianglesDelta;
            out.U32(mesh.groups[g].material).U32(static_cast<std::uint32_t>(count));
            triangles += mesh.groups[g].triangles.size();
        }
        out.U32(0);
        out.U32(CountOr(mesh.vertexCount, 3 * triangles));
        out.U32(CountOr(mesh.triangleCount, triangles));
        for (const GroupSpec& g : mesh.groups)
            for (const Triangle& t : g.triangles)
                WriteTriangle(out, m, t);
    }

    inline Bytes BuildModel(const ModelSpec& m)
    {
        Bytes out;
        out.U32(m.header[0]).U32(m.header[1]);
        out.U32(m.fixedPoint).U32(m.positions).U32(m.texCoords).U32(m.normals).U32(m.colours).U32(m.textureTable);
        out.U32(CountOr(m.meshCount, m.meshes.size()));
        out.U32(CountOr(m.materialCount, m.materials.size()));
        out.U32(CountOr(m.textureCount, m.textures.size()));
        if (m.textureTable & 0xFF)
            for (const std::string& name : m.textures)
            {
                // Zero-filled, so a shorter name is terminated and padded, while one of exactly 48
                // bytes has no terminator. With the word that follows, an entry takes 52 bytes.
                char entry[48] = {};
                std::memcpy(entry, name.data(), name.size() < 48 ? name.size() : 48);
                out.Raw(entry, 48).U32(0);
            }
        for (const MaterialSpec& mat : m.materials)
        {
            for (float f : mat.ambient)
                out.F32(f);
            for (float f : mat.diffuse)
                out.F32(f);
            for (float f : mat.specular)
                out.F32(f);
            for (float f : mat.emission)
                out.F32(f);
            out.F32(mat.shininess);
            // Written layer by layer, in use and then texture, not as the two arrays lie in the
            // struct.
            out.U32(mat.layerInUse[0]).U32(mat.layerTexture[0]).U32(mat.layerInUse[1]).U32(mat.layerTexture[1]);
        }
        for (const MeshSpec& mesh : m.meshes)
            WriteMesh(out, m, mesh);
        return out;
    }

    // A triangle facing +z (counter-clockwise seen from +z) in the plane z.
    inline Triangle Tri(float x0, float y0, float x1, float y1, float x2, float y2, float z = 0.0f)
    {
        // The corners keep the order given, so the facing depends on the caller. Texture
        // coordinates stay 0 and colours white until a test changes them.
        Triangle t;
        t.corner[0] = Vertex{x0, y0, z};
        t.corner[1] = Vertex{x1, y1, z};
        t.corner[2] = Vertex{x2, y2, z};
        return t;
    }

    // A scratch directory, removed with its files.
    using TempDir = testsupport::TempDir;

    // An uncompressed 24-bit TGA of one colour.
    inline std::vector<std::uint8_t> SolidTga(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        // The 18-byte TGA header, in which the fields not set below stay 0. A 2 by 2 image comes
        // to 18 + 4 * 3 = 30 bytes.
        std::vector<std::uint8_t> out(18, 0);
        out[2] = 2;
        out[12] = static_cast<std::uint8_t>(width);
        out[13] = static_cast<std::uint8_t>(width >> 8);
        out[14] = static_cast<std::uint8_t>(height);
        out[15] = static_cast<std::uint8_t>(height >> 8);
        out[16] = 24;
        for (int i = 0; i < width * height; ++i)
        {
            // TGA stores the colour channels as blue, green, red.
            out.push_back(b);
            out.push_back(g);
            out.push_back(r);
        }
        return out;
    }
}

#endif
