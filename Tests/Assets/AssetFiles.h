#ifndef FLITWING_TESTS_ASSETS_ASSETFILES_H
#define FLITWING_TESTS_ASSETS_ASSETFILES_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TempDir.h"

// Readers of the bundle's own formats, written from the format description
// alone (not from the builder), so a slip on either side shows.
namespace assettest
{
    std::string BundleDir();
    std::string BundlePath(const std::string& relative);
    // The whole file; empty when it cannot be read.
    std::vector<unsigned char> ReadBytes(const std::string& path);

    struct Vec
    {
        float x, y, z;
    };

    struct RawMaterial
    {
        std::array<float, 4> ambient, diffuse, specular, emission;
        float shininess;
        std::uint32_t layer0InUse, layer0Index, layer1InUse, layer1Index;
    };

    struct RawMesh
    {
        Vec boxMin, boxMax;
        std::uint32_t visible;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> groups;  // material, triangles
        std::uint32_t vertexCount, triangleCount;
        std::vector<Vec> positions, normals;
        std::vector<std::array<float, 2>> uvs;
    };

    struct RawModel
    {
        std::uint32_t flags[6];  // fixed point, positions, uvs, normals, colours, texture table
        std::vector<RawMaterial> materials;
        std::vector<RawMesh> meshes;
        std::size_t bytesRead = 0;
    };

    // Parses a model file with positions, UVs and normals but no colours or
    // texture table; false (with a reason) when the bytes do not fit that.
    bool ParseModel(const std::vector<unsigned char>& bytes, RawModel& model, std::string& why);

    // Little-endian field readers over a byte buffer.
    std::uint32_t U32At(const std::vector<unsigned char>& bytes, std::size_t offset);
    float F32At(const std::vector<unsigned char>& bytes, std::size_t offset);

    // A scratch copy of the bundle that a test may break; removed on destruction.
    class ScratchBundle
    {
    public:
        ScratchBundle();
        const std::string& Dir() const { return m_dir; }
        void Remove(const std::string& relative) const;
        void Overwrite(const std::string& relative, const std::string& bytes) const;
        void Truncate(const std::string& relative, std::size_t size) const;

    private:
        testsupport::TempDir m_scratch;
        std::string m_dir;
    };

    // Makes a directory the working directory for the life of the object.
    class WorkingDirectory
    {
    public:
        explicit WorkingDirectory(const std::string& dir);
        ~WorkingDirectory();

    private:
        std::string m_previous;
    };
}

#endif
