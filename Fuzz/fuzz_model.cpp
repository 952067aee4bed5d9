// Feeds arbitrary bytes to the model loader as a .qfml file. An input whose
// first byte is odd is the file itself (after that byte); otherwise the rest
// of the input is laid over a small valid model (byte by byte exclusive or,
// bytes past the model appended), so that short inputs reach deep into the
// format. The file lies alone in a scratch directory, so no texture name can
// reach a real file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <stdlib.h>

#include "Legacy/CModelQFM.h"
#include "Render/COpenGLES.h"

namespace
{
    class Writer
    {
    public:
        void U32(std::uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
        void F32(float f)
        {
            std::uint32_t v;
            std::memcpy(&v, &f, 4);
            U32(v);
        }
        void Name(const char* name)
        {
            char entry[48] = {};
            std::strncpy(entry, name, sizeof(entry) - 1);
            bytes.insert(bytes.end(), entry, entry + sizeof(entry));
            U32(0);
        }
        std::vector<std::uint8_t> bytes;
    };

    // Two textures, two materials, one mesh of two groups with every vertex
    // part, floats.
    std::vector<std::uint8_t> TemplateModel()
    {
        Writer w;
        for (std::uint32_t v : {0u, 0u, 0u, 1u, 1u, 1u, 1u, 1u, 1u, 2u, 2u})
            w.U32(v);
        w.Name("a.tga");
        w.Name("sub/b.png");
        for (int m = 0; m < 2; ++m)
        {
            for (int i = 0; i < 17; ++i)
                w.F32(i % 4 == 3 ? 1.0f : 0.5f);
            for (std::uint32_t v : {1u, static_cast<std::uint32_t>(m), 0u, 1u})
                w.U32(v);
        }
        for (int i = 0; i < 6; ++i)
            w.F32(i < 3 ? -1.0f : 1.0f);
        for (std::uint32_t v : {1u, 1u, 0x201u, 0u, 0x302u, 0x303u, 0u, 0x204u, 0u, 1u, 0x405u})
            w.U32(v);
        w.U32(2);
        for (std::uint32_t v : {0u, 1u, 1u, 1u, 0u, 6u, 2u})
            w.U32(v);
        for (int t = 0; t < 2; ++t)
        {
            for (int i = 0; i < 9 + 6 + 9; ++i)
                w.F32(static_cast<float>(i % 3));
            for (int i = 0; i < 3; ++i)
                w.U32(0xFF808080u);
        }
        return w.bytes;
    }

    const std::string& ScratchFile()
    {
        static const std::string path = [] {
            // In memory where there is a tmpfs: rewriting a file on a disk
            // file system every run makes the run wait for the disk.
            char shm[] = "/dev/shm/fuzz-model-XXXXXX";
            char tmp[] = "/tmp/fuzz-model-XXXXXX";
            const char* made = mkdtemp(shm);
            if (made == nullptr)
                made = mkdtemp(tmp);
            return std::string(made ? made : "/tmp") + "/fuzz.qfml";
        }();
        return path;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The loader asks the renderer for its texture filters; no GL is needed
    // for that.
    if (renderer::COpenGL::ms_Instance == nullptr)
        renderer::COpenGL::Initialise();
    static const std::vector<std::uint8_t> model = TemplateModel();
    if (size == 0)
        return 0;
    const bool raw = (data[0] & 1) != 0;
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (!raw)
    {
        if (file.size() < model.size())
            file.resize(model.size(), 0);
        for (std::size_t i = 0; i < model.size(); ++i)
            file[i] ^= model[i];
    }

    const std::string& path = ScratchFile();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return 0;
    const bool written = file.empty() || std::fwrite(file.data(), 1, file.size(), f) == file.size();
    std::fclose(f);
    if (!written)
        return 0;

    mdl::CModelQFM model3d;
    if (model3d.Load(path.c_str()) == 0)
    {
        math::CVector4D colour(1.0f, 0.5f, 0.25f, 1.0f);
        model3d.SetMaterialColour(0, 0x1201 /* GL_DIFFUSE */, colour);
        model3d.SetTextureToMaterial(0xFFFFFFFFu, 0, 1);
        model3d.Update(0.1f);
    }
    return 0;
}
