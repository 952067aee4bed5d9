/*
 * Lays out and draws one string. SetText does the measuring, using the font, alignment and
 * position held at that moment, and stores the starting point that Draw later prints at. Setting
 * any of those three afterwards leaves the stored point as it was until SetText accepts a text
 * again.
 */
#include "UI/CUIStaticText.h"

#include <cmath>
#include <cstring>

#include "Render/CFreetypeFont.h"

namespace ui
{
    CUIStaticText::CUIStaticText()
        : m_bHasFont(false),
          m_pFont(nullptr),
          m_szText{},
          m_nTextLength(0),
          m_nAlignment(1),
          m_drawPosition(0.0f, 0.0f),
          m_halfExtents(1.0f, 1.0f),
          m_bHighlight(false),
          m_bOutline(false)
    {
    }

    CUIStaticText::~CUIStaticText() = default;

    void CUIStaticText::SetText(const char* text)
    {
        if (text == nullptr)
            return;
        // Empty text, or text with no terminator in its first MAX_TEXT bytes, is refused whole, so
        // the previous string and its layout stay.
        const std::size_t length = strnlen(text, MAX_TEXT);
        if (length == 0 || length >= static_cast<std::size_t>(MAX_TEXT))
            return;
        std::memcpy(m_szText, text, length);
        m_szText[length] = '\0';
        m_nTextLength = static_cast<int>(length);

        float width = 0.0f;
        float charHeight = 0.0f;
        if (m_bHasFont && m_pFont != nullptr)
        {
            charHeight = std::trunc(m_pFont->m_charSize.y);
            for (int i = 0; i < m_nTextLength; ++i)
            {
                int advance = 0;
                // Without the cast, bytes above 127 would be negative where char is signed.
                m_pFont->GetCharacterWidth(static_cast<unsigned char>(m_szText[i]), &advance);
                width += static_cast<float>(advance);
            }
        }

        // Here the position is the text's centre: x 100 with width 60 starts printing at x 70.
        if (m_nAlignment == 1)
            m_drawPosition = math::CVector2D(m_position.x - width * 0.5f, m_position.y - charHeight * 0.5f);
        else
            m_drawPosition = m_position;
        m_halfExtents = math::CVector2D(width * 0.5f, charHeight * 0.5f);
    }

    void CUIStaticText::Update(float)
    {
        SelectStaticLook(m_bHighlight);
    }

    void CUIStaticText::Draw()
    {
        BindForDraw();
        ApplyDrawModes(m_bDepthWrite, m_nDepthFunc);
        if (m_bHasFont && m_pFont != nullptr && m_nTextLength > 0)
        {
            const int x = static_cast<int>(m_drawPosition.x);
            const int y = static_cast<int>(m_drawPosition.y);
            if (m_bOutline)
                m_pFont->PrintOutlined(x, y, m_szText);
            else
                m_pFont->Print(x, y, "%s", m_szText);
        }
        RestoreDrawState();
    }
}
