#include "Loaders/GameFonts.h"

namespace GameFonts
{
    std::vector<renderer::CFreetypeFont*> FontList;

    void LoadGameFonts()
    {
        FontList.assign(FONT_COUNT, nullptr);
    }

    renderer::CFreetypeFont* GetGameFont(EFonts font) { return FontList[font]; }

    void DeleteGameFonts()
    {
        for (renderer::CFreetypeFont*& font : FontList)
            font = nullptr;
    }
}
