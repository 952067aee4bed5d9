#ifndef BASE_UI_CUISTATICTEXT_H
#define BASE_UI_CUISTATICTEXT_H

#include "UI/CUIBase.h"

namespace renderer
{
    class CFreetypeFont;
}

namespace ui
{
    // One line of text printed with a borrowed font, in the font's own
    // colours, exactly as given. Its placement is worked out by SetText, so
    // owners set position, font and alignment first.
    class CUIStaticText : public CUIBase
    {
    public:
        static const int MAX_TEXT = 64;

        CUIStaticText();
        ~CUIStaticText() override;

        void Draw() override;
        void Update(float dt) override;

        // Takes a text of 1 to 63 characters and places it; an empty or
        // longer text is ignored and the previous one stays.
        void SetText(const char* text);

        bool m_bHasFont;
        renderer::CFreetypeFont* m_pFont;
        char m_szText[MAX_TEXT];
        int m_nTextLength;
        // 1 centres the text on m_position; 0 starts its baseline there.
        int m_nAlignment;
        math::CVector2D m_drawPosition;
        math::CVector2D m_halfExtents;
        bool m_bHighlight;
        // Printed with the font's rim around the glyphs, for text over a
        // busy background; off by default.
        bool m_bOutline;
    };
}

#endif
