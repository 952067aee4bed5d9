// Feeds arbitrary bytes to the font loader as a font file, as the game
// loads its fonts: the FreeType face, every glyph of codes 0-254 with the
// stroked rim of the white 20, and the glyph size bounds. Load makes no
// texture (that waits for a glyph's first drawing), but it still reads every
// glyph bitmap in full.
#include <GLES/gl.h>

#include <cstdint>
#include <cstdlib>

#include "Render/CFreetypeFont.h"
#include "Render/COpenGLES.h"
#include "ScratchFile.h"

namespace
{
    // The game's most used font size; the size bound is relative to it.
    const float FONT_SIZE = 20.0f;
    // Large enough that no glyph a plausible font has is cut by the
    // texture size, so every bitmap byte is read.
    const int TEXTURE_SIZE = 1024;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzzsupport::CScratchFile scratch("flitwing-fuzz-font", "font.ttf");
    static const bool ready = [] {
        renderer::COpenGL::Initialise();
        renderer::COpenGL::GetInstance()->m_nMaxTextureSize = TEXTURE_SIZE;
        return true;
    }();
    (void)ready;
    if (!scratch.Write(data, size))
        std::abort();
    renderer::CFreetypeFont font;
    font.m_fOutline = 2.0f;
    const math::CVector4D white(1.0f, 1.0f, 1.0f, 1.0f);
    const int result =
        font.Load(scratch.Path().c_str(), math::CVector2D(FONT_SIZE, FONT_SIZE), true, GL_NEAREST, white, white);
    // A font that failed measures nothing (it draws nothing either).
    for (int code = 0; result != 0 && code < renderer::CFreetypeFont::NUM_GLYPHS; ++code)
    {
        int width = 0;
        font.GetCharacterWidth(static_cast<unsigned char>(code), &width);
        if (width != 0)
            std::abort();
    }
    return 0;
}
