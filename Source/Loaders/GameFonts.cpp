#include "Loaders/GameFonts.h"

#include <GLES/gl.h>

#include "Loaders/RegistryList.h"
#include "Render/CFreetypeFont.h"

namespace GameFonts
{
    const TFontFile FontFiles[FONT_COUNT] = {
        // The white 20 also carries a rim for the lines drawn straight over
        // the sky (the secret credits); wide enough that they read over a
        // white cloud.
        {"fonts/QuillfenSans.ttf", true, 20, math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f), 2.0f},
        {"fonts/QuillfenSans.ttf", true, 24, math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f), 0.0f},
        {"fonts/QuillfenSans.ttf", false, 13, math::CVector4D(0.0f, 0.0f, 0.0f, 1.0f), 0.0f},
        {"fonts/QuillfenSans.ttf", true, 18, math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f), 0.0f},
        {"fonts/QuillfenSans.ttf", true, 18, math::CVector4D(0.92f, 0.63f, 0.08f, 1.0f), 0.0f},
        {"fonts/QuillfenSans.ttf", true, 72, math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f), 0.0f},
    };

    std::vector<renderer::CFreetypeFont*> FontList;

    void LoadGameFonts()
    {
        // A second load releases what the first one made instead of losing it.
        DeleteGameFonts();
        // A font whose rendering fails stays in its slot as Load left it.
        Registry::LoadOwned(FontList, FontFiles, [](renderer::CFreetypeFont& font, const TFontFile& row) {
            font.Initialise();
            font.m_fOutline = row.fOutline;
            const float size = static_cast<float>(row.nSize);
            font.Load(row.szFile, math::CVector2D(size, size), row.bShadow, GL_NEAREST, row.colour, row.colour);
        });
    }

    renderer::CFreetypeFont* GetGameFont(EFonts font) { return Registry::Entry<renderer::CFreetypeFont*>(FontList, font, nullptr); }

    void DeleteGameFonts()
    {
        // Release runs before delete on each font; emptied slots are null, so a second call skips
        // them.
        Registry::DeleteOwned(FontList, [](renderer::CFreetypeFont& font) { font.Release(); });
    }
}
