/*
 * Locates the bundle under test, decodes its little-endian model files and gives tests copies they
 * can damage. The model parser walks the bytes once with a cursor, checks that each block fits
 * before reading it, and stops with a reason at the first mismatch. The field readers do no bounds
 * checks themselves, so callers have to check first. The scratch bundle and working-directory
 * helpers undo their effect on destruction.
 */
#include "AssetFiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace assettest
{
    std::string BundleDir()
    {
        const char* env = std::getenv("FLITWING_BUNDLE_DIR");
        // A variable that is set but empty counts as unset, and the path compiled into the test is
        // used.
        return env != nullptr && *env != '\0' ? env : FLITWING_TEST_BUNDLE;
    }

    std::string BundlePath(const std::string& relative) { return BundleDir() + "/" + relative; }

    std::vector<unsigned char> ReadBytes(const std::string& path)
    {
        return testsupport::TempDir::Read(path);
    }

    std::uint32_t U32At(const std::vector<unsigned char>& b, std::size_t o)
    {
        // The bytes 44 01 00 00 (hex) give 0x144, which is 324. Each byte is widened to unsigned
        // 32 bits before the shift, since a plain int could be shifted into its sign bit. The
        // caller must make sure that o + 4 bytes exist.
        return static_cast<std::uint32_t>(b[o]) | static_cast<std::uint32_t>(b[o + 1]) << 8 |
               static_cast<std::uint32_t>(b[o + 2]) << 16 | static_cast<std::uint32_t>(b[o + 3]) << 24;
    }

    float F32At(const std::vector<unsigned char>& b, std::size_t o)
    {
        const std::uint32_t bits = U32At(b, o);
        float f;
        // Copying the bits avoids an aliasing or misaligned read through a float pointer.
        // 0x3F800000 becomes 1.0.
        std::memcpy(&f, &bits, 4);
        return f;
    }

    namespace
    {
        // Reads fields in sequence and moves on by four bytes for each. Reads are unchecked, so
        // Has must first cover the whole block about to be read. The buffer is held by reference
        // and must outlive the cursor.
        class Cursor
        {
        public:
            explicit Cursor(const std::vector<unsigned char>& b) : m_b(b) {}
            bool Has(std::size_t n) const { return m_pos + n <= m_b.size(); }
            std::uint32_t U32()
            {
                const std::uint32_t v = U32At(m_b, m_pos);
                m_pos += 4;
                return v;
            }
            float F32()
            {
                const float f = F32At(m_b, m_pos);
                m_pos += 4;
                return f;
            }
            Vec V()
            {
                Vec v;
                v.x = F32();
                v.y = F32();
                v.z = F32();
                return v;
            }
            std::size_t Pos() const { return m_pos; }

        private:
            const std::vector<unsigned char>& m_b;
            std::size_t m_pos = 0;
        };

        std::array<float, 4> Rgba(Cursor& c)
        {
            std::array<float, 4> out;
            for (float& f : out)
                f = c.F32();
            return out;
        }
    }

    // Appends to the model as it goes, so after a false result the model may be partly filled and
    // should not be used.
    bool ParseModel(const std::vector<unsigned char>& bytes, RawModel& model, std::string& why)
    {
        Cursor c(bytes);
        // The header is 11 words of 4 bytes: two skipped, six flags and three counts.
        if (!c.Has(44))
        {
            why = "shorter than the header";
            return false;
        }
        c.U32();
        c.U32();
        for (std::uint32_t& f : model.flags)
            f = c.U32();
        if (model.flags[0] != 0 || model.flags[1] != 1 || model.flags[2] != 1 || model.flags[3] != 1 ||
            model.flags[4] != 0 || model.flags[5] != 0)
        {
            why = "flags are not float positions, UVs and normals without colours or texture table";
            return false;
        }
        // The three initialisers run from left to right, which matches the order in the file.
        const std::uint32_t meshes = c.U32(), materials = c.U32(), textures = c.U32();
        // A material takes 84 bytes: four colours of 16, the shininess and four layer words. The
        // ull suffix makes the product 64-bit, so a huge count cannot wrap round and pass the
        // check.
        if (textures != 0 || !c.Has(84ull * materials))
        {
            why = "texture count or material table";
            return false;
        }
        for (std::uint32_t m = 0; m < materials; ++m)
        {
            RawMaterial mat;
            mat.ambient = Rgba(c);
            mat.diffuse = Rgba(c);
            mat.specular = Rgba(c);
            mat.emission = Rgba(c);
            mat.shininess = c.F32();
            mat.layer0InUse = c.U32();
            mat.layer0Index = c.U32();
            mat.layer1InUse = c.U32();
            mat.layer1Index = c.U32();
            model.materials.push_back(mat);
        }
        for (std::uint32_t m = 0; m < meshes; ++m)
        {
            RawMesh mesh;
            // The 72 bytes are two box corners (24), the visible word, ten skipped words (40) and
            // the group count.
            if (!c.Has(72))
            {
                why = "mesh header cut short";
                return false;
            }
            mesh.boxMin = c.V();
            mesh.boxMax = c.V();
            mesh.visible = c.U32();
            for (int i = 0; i < 10; ++i)
                c.U32();
            const std::uint32_t groups = c.U32();
            // Each group is two words. The 12 extra bytes cover the skipped word and the two
            // counts that follow the table.
            if (!c.Has(8ull * groups + 12))
            {
                why = "group table cut short";
                return false;
            }
            for (std::uint32_t g = 0; g < groups; ++g)
            {
                const std::uint32_t mat = c.U32();
                mesh.groups.push_back({mat, c.U32()});
            }
            c.U32();
            mesh.vertexCount = c.U32();
            mesh.triangleCount = c.U32();
            // Vertices are stored unindexed, triangle by triangle: three positions (36 bytes),
            // three UV pairs (24) and three normals (36) make 96. The size follows from
            // triangleCount, and vertexCount is only recorded.
            if (!c.Has(96ull * mesh.triangleCount))
            {
                why = "vertex data cut short";
                return false;
            }
            for (std::uint32_t t = 0; t < mesh.triangleCount; ++t)
            {
                for (int k = 0; k < 3; ++k)
                    mesh.positions.push_back(c.V());
                for (int k = 0; k < 3; ++k)
                {
                    const float u = c.F32();
                    mesh.uvs.push_back({u, c.F32()});
                }
                for (int k = 0; k < 3; ++k)
                    mesh.normals.push_back(c.V());
            }
            model.meshes.push_back(std::move(mesh));
        }
        // Comparing this with the file size tells a caller whether bytes are left over, which is
        // not an error here.
        model.bytesRead = c.Pos();
        return true;
    }

    // m_dir is built from m_scratch, so the scratch directory must stay declared before it in the
    // class.
    ScratchBundle::ScratchBundle() : m_dir(m_scratch.File("bundle"))
    {
        std::filesystem::copy(BundleDir(), m_dir, std::filesystem::copy_options::recursive);
    }

    void ScratchBundle::Remove(const std::string& relative) const { std::filesystem::remove(m_dir + "/" + relative); }

    void ScratchBundle::Overwrite(const std::string& relative, const std::string& bytes) const
    {
        // Truncating drops the old content, so the file ends up with exactly these bytes. Binary
        // mode stops any newline translation.
        std::ofstream out(m_dir + "/" + relative, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    void ScratchBundle::Truncate(const std::string& relative, std::size_t size) const
    {
        // resize_file needs an existing file, and a size above the current one would lengthen it
        // with zeros.
        std::filesystem::resize_file(m_dir + "/" + relative, size);
    }

    WorkingDirectory::WorkingDirectory(const std::string& dir)
    {
        // The old directory is saved before the change, so the destructor can return to it.
        m_previous = std::filesystem::current_path().string();
        std::filesystem::current_path(dir);
    }

    WorkingDirectory::~WorkingDirectory()
    {
        std::error_code ec;
        // The error_code form does not throw on a failed change, and an exception leaving a
        // destructor would end the program.
        std::filesystem::current_path(m_previous, ec);
    }
}
