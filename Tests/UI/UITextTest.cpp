/*
 * Checks which texts a static text accepts and where it places them, using a font with made-up
 * advances so that the expected numbers can be worked out by hand. SetText() stores the text, sums
 * the advances and derives the half extents and the draw position from them, so font, position and
 * alignment must be set before it is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "Render/CFreetypeFont.h"
#include "UI/CUIStaticText.h"

namespace
{
    // A font that was never loaded, given a character size and advances by
    // hand: what SetText measures with, without GL.
    class MeasuredFont
    {
    public:
        // Each code gets the same advance, so a text's width is its length times that number.
        // Tests that need different widths overwrite single entries through Get().
        MeasuredFont(float charSize, int advance)
        {
            m_font.m_charSize = math::CVector2D(charSize, charSize);
            for (int code = 0; code < renderer::CFreetypeFont::NUM_GLYPHS; ++code)
                m_font.m_advance[code] = advance;
        }

        // Points into this object, which must therefore outlive the text's use of the font.
        renderer::CFreetypeFont* Get() { return &m_font; }

    private:
        renderer::CFreetypeFont m_font;
    };

    // The pointer and the flag are separate members and are set together here.
    void GiveFont(ui::CUIStaticText& text, renderer::CFreetypeFont* font)
    {
        text.m_pFont = font;
        text.m_bHasFont = true;
    }

    // 63 characters and the terminating zero make 64 bytes. A text of any other length, the empty
    // one included, leaves the old text and its length of 6 in place.
    TEST(StaticText, TextsOfOneTo63CharactersAreTaken)
    {
        struct Case
        {
            std::size_t length;
            bool taken;
        };
        const Case cases[] = {{0, false}, {1, true}, {62, true}, {63, true}, {64, false}, {200, false}};
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "length " << c.length);
            ui::CUIStaticText text;
            text.SetText("before");
            const std::string candidate(c.length, 'x');
            text.SetText(candidate.c_str());
            EXPECT_STREQ(text.m_szText, c.taken ? candidate.c_str() : "before");
            EXPECT_EQ(text.m_nTextLength, c.taken ? static_cast<int>(c.length) : 6);
        }
    }

    TEST(StaticText, NullTextIsIgnored)
    {
        ui::CUIStaticText text;
        text.SetText("kept");
        text.SetText(nullptr);
        EXPECT_STREQ(text.m_szText, "kept");
    }

    TEST(StaticText, PlacementFromFontAndAlignment)
    {
        struct Case
        {
            const char* name;
            bool font;
            float charSize;
            int advance;
            int alignment;
            const char* text;
            float drawX, drawY, halfW, halfH;
        };
        // The odd case: 3 * 7 = 21 wide, half of it 10.5, so drawing starts at 240 - 10.5 = 229.5
        // and 160 - 6.5 = 153.5. Left alignment shifts neither axis, yet the half extents are
        // still measured.
        const Case cases[] = {
            // Four characters of 25 pixels: 100 wide, 20 high, centred on (240, 160).
            {"centred", true, 20.0f, 25, 1, "abcd", 190.0f, 150.0f, 50.0f, 10.0f},
            {"character size truncated", true, 20.9f, 25, 1, "abcd", 190.0f, 150.0f, 50.0f, 10.0f},
            {"left-aligned starts at the position", true, 20.0f, 25, 0, "abcd", 240.0f, 160.0f, 50.0f, 10.0f},
            {"odd width centres on half pixels", true, 13.0f, 7, 1, "abc", 229.5f, 153.5f, 10.5f, 6.5f},
            {"without a font nothing is measured", false, 20.0f, 25, 1, "abcd", 240.0f, 160.0f, 0.0f, 0.0f},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            MeasuredFont font(c.charSize, c.advance);
            ui::CUIStaticText text;
            text.m_position = math::CVector2D(240.0f, 160.0f);
            text.m_nAlignment = c.alignment;
            if (c.font)
                GiveFont(text, font.Get());
            text.SetText(c.text);
            EXPECT_FLOAT_EQ(text.m_drawPosition.x, c.drawX);
            EXPECT_FLOAT_EQ(text.m_drawPosition.y, c.drawY);
            EXPECT_FLOAT_EQ(text.m_halfExtents.x, c.halfW);
            EXPECT_FLOAT_EQ(text.m_halfExtents.y, c.halfH);
        }
    }

    // The width is 2 * 10 = 20, so the text starts 10 left of its position: 90, then 290. Giving
    // the same text again is enough to place it anew.
    TEST(StaticText, MovingTakesEffectWithTheNextText)
    {
        MeasuredFont font(20.0f, 10);
        ui::CUIStaticText text;
        GiveFont(text, font.Get());
        text.m_position = math::CVector2D(100.0f, 100.0f);
        text.SetText("ab");
        text.m_position = math::CVector2D(300.0f, 200.0f);
        EXPECT_FLOAT_EQ(text.m_drawPosition.x, 90.0f);
        text.SetText("ab");
        EXPECT_FLOAT_EQ(text.m_drawPosition.x, 290.0f);
        EXPECT_FLOAT_EQ(text.m_drawPosition.y, 190.0f);
    }

    // 4 + 16 + 12 + 4 = 36, half of which is 18. The percent sign counts as an ordinary character.
    TEST(StaticText, WidthSumsEachCharactersAdvance)
    {
        MeasuredFont font(10.0f, 0);
        font.Get()->m_advance[static_cast<unsigned char>('i')] = 4;
        font.Get()->m_advance[static_cast<unsigned char>('W')] = 16;
        font.Get()->m_advance[static_cast<unsigned char>('%')] = 12;
        ui::CUIStaticText text;
        GiveFont(text, font.Get());
        text.SetText("iW%i");
        EXPECT_FLOAT_EQ(text.m_halfExtents.x, 18.0f);
    }
}
