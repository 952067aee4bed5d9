// Feeds arbitrary bytes to the model loader as a .qfml file. An input whose
// first byte is odd is the file itself (after that byte); otherwise the rest
// of the input is laid over a small valid model (byte by byte exclusive or,
// bytes past the model appended), so that short inputs reach deep into the
// format. The file lies alone in a scratch directory, so no texture name can
// reach a real file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Legacy/CModelQFM.h"
#include "Render/COpenGLES.h"
#include "ScratchFile.h"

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

    const fuzzsupport::CScratchFile& ScratchFile()
    {
        static const fuzzsupport::CScratchFile file("fuzz-model", "fuzz.qfml");
        return file;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The loader asks the renderer for its texture filters; no GL is needed
    // for that.
    if (renderer::COpenGL::ms_Instance == nullptr)
        renderer::COpenGL::Initialise();
    static const std::vector<std::uint8_t> base = TemplateModel();
    if (size == 0)
        return 0;
    const bool raw = (data[0] & 1) != 0;
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (!raw)
    {
        if (file.size() < base.size())
            file.resize(base.size(), 0);
        for (std::size_t i = 0; i < base.size(); ++i)
            file[i] ^= base[i];
    }

    const fuzzsupport::CScratchFile& scratch = ScratchFile();
    if (!scratch.Write(file.data(), file.size()))
        return 0;

    mdl::CModelQFM model;
    if (model.Load(scratch.Path().c_str()) == 0)
    {
        math::CVector4D colour(1.0f, 0.5f, 0.25f, 1.0f);
        model.SetMaterialColour(0, 0x1201 /* GL_DIFFUSE */, colour);
        model.SetTextureToMaterial(0xFFFFFFFFu, 0, 1);
        model.Update(0.1f);
    }
    return 0;
}
