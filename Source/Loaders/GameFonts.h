#ifndef SOURCE_LOADERS_GAMEFONTS_H
#define SOURCE_LOADERS_GAMEFONTS_H

#include <vector>

#include "Math/CVector.h"

namespace renderer
{
    class CFreetypeFont;
}

// The six pre-rendered fonts (one TrueType file at six sizes and colours).
namespace GameFonts
{
    enum EFonts
    {
        FONT_WHITE_20 = 0,
        FONT_WHITE_24,
        FONT_BLACK_13,
        FONT_WHITE_18,
        FONT_GOLD_18,
        FONT_WHITE_72,
        FONT_COUNT
    };

    struct TFontFile
    {
        const char* szFile;
        bool bShadow;
        int nSize;
        math::CVector4D colour;
        // Width in pixels of the rim rendered for outlined text; 0 none.
        float fOutline;
    };

    extern const TFontFile FontFiles[FONT_COUNT];

    // Owned fonts in table order; null marks an empty slot.
    extern std::vector<renderer::CFreetypeFont*> FontList;

    void LoadGameFonts();
    renderer::CFreetypeFont* GetGameFont(EFonts font);
    void DeleteGameFonts();
}

#endif
