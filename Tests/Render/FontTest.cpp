/*
 * Checks the FreeType font class from three sides: the metrics it stores, the pixels it draws and
 * the GL calls it makes. Pixel tests share one path: load a font, clear, print, copy the
 * framebuffer into m_pixels, then measure lit runs along a row or column and compare them with
 * positions worked out from the glyph metrics. Call-counting tests start the recorder just before
 * the print they are interested in, so setup calls stay out of the count. Where an independent
 * answer is needed, FreeType is driven directly on the same font file.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "GLRecorder.h"
#include "Render/CFreetypeFont.h"
#include "RendererFixture.h"

namespace
{
    const char* const FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    // Value of a texture slot whose glyph has no GL texture: before its first draw and again after
    // Release.
    constexpr unsigned int NO_NAME = 0xFFFFFFFFu;

    // First and last lit pixel of a row or column (-1, -1 when none).
    struct Span
    {
        int first = -1;
        int last = -1;
        // Two empty spans compare equal, so a test that compares spans must also check that
        // something was lit.
        bool operator==(const Span& o) const { return first == o.first && last == o.last; }
    };

    // A font on the renderer in landscape, as the game runs it, with the 2D
    // picture read back in UI coordinates (480 x 320, origin bottom left).
    class Font : public RendererFixture
    {
    protected:
        void SetUp() override
        {
            // A skip inside the base SetUp returns from that function alone, so it has to be
            // tested here before the renderer is touched.
            RendererFixture::SetUp();
            if (IsSkipped())
                return;
            // Red undoes this quarter turn; without it the UI coordinates would read the wrong
            // pixels.
            Gl().m_bRotated = true;
        }

        // Returns the font's own result, 0 for success and 1 for failure. Nearest filtering keeps
        // glyph edges from being blended, which lets the tests measure to about a pixel.
        int Load(renderer::CFreetypeFont& font, float size, bool shadow = false)
        {
            const math::CVector4D white(1.0f, 1.0f, 1.0f, 1.0f);
            return font.Load(FONT_FILE, math::CVector2D(size, size), shadow, GL_NEAREST, white, white);
        }

        // A black background suits the Lit tests. Grey is for tests that must tell white fill and
        // dark shadow from the background at once.
        void Clear(float grey = 0.0f)
        {
            Gl().ClearColour(grey, grey, grey, 1.0f);
            Gl().ClearScreen();
        }

        // Red, Lit and the span helpers look at this copy, not at the screen, so call it after
        // each print and before measuring. A row is 320 * 4 = 1280 bytes, so GL adds no row
        // padding.
        void ReadBack()
        {
            m_pixels.assign(320 * 480 * 4, 0);
            glReadPixels(0, 0, 320, 480, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
        }

        // Red of the UI point (x, y): the framebuffer is portrait, turned.
        int Red(int x, int y) const
        {
            // UI x runs down the framebuffer's rows and UI y along its columns. UI (100, 110)
            // becomes column 110, row 479 - 100 = 379, so the byte index is (379 * 320 + 110) * 4
            // = 485560. There is no range check: x must be 0 to 479 and y 0 to 319.
            const int fx = y;
            const int fy = 479 - x;
            return m_pixels[(fy * 320 + fx) * 4];
        }

        // A mid-grey background reads about 128 and does not count as lit, but neither does a dark
        // shadow, so this finds light pixels alone.
        bool Lit(int x, int y) const { return Red(x, y) > 128; }

        Span LitSpanX(int y) const
        {
            Span span;
            for (int x = 0; x < 480; ++x)
                Extend(span, x, Lit(x, y));
            return span;
        }

        Span LitSpanY(int x) const
        {
            Span span;
            for (int y = 0; y < 320; ++y)
                Extend(span, y, Lit(x, y));
            return span;
        }

        // Expects positions in rising order. Gaps are swallowed: lit pixels at 3, 4 and 9 give the
        // span 3 to 9, so two letters on a row measure as one run.
        static void Extend(Span& span, int at, bool lit)
        {
            if (!lit)
                return;
            if (span.first < 0)
                span.first = at;
            span.last = at;
        }

        int TextWidth(const renderer::CFreetypeFont& font, const std::string& text) const
        {
            int total = 0;
            // Taken as unsigned char so that bytes above 127 stay positive character codes.
            for (unsigned char c : text)
            {
                int w = 0;
                font.GetCharacterWidth(c, &w);
                total += w;
            }
            return total;
        }

        std::vector<std::uint8_t> m_pixels;
    };

    // Strictly above, so an exact power moves up: 15 gives 16, 16 gives 32, and 0 or 1 gives 2.
    int NextPowerOfTwoAbove(int n)
    {
        int p = 2;
        while (p <= n)
            p *= 2;
        return p;
    }
}

TEST_F(Font, TheGameSizesLoadFromTheShippedFont)
{
    for (float size : {13.0f, 18.0f, 20.0f, 24.0f, 72.0f})
    {
        // A fresh font for each size, so no size can pass on glyphs left from the one before.
        renderer::CFreetypeFont font;
        ASSERT_EQ(Load(font, size), 0) << size;
        EXPECT_STREQ(font.m_file.szNameExt, "DejaVuSansCondensed.ttf");
        const renderer::TFontGlyph& a = font.m_glyphs['A'];
        // A capital is roughly three quarters of the size high.
        EXPECT_GT(a.corner[3].y, 0.6f * size);
        EXPECT_LT(a.corner[3].y, 0.85f * size);
        EXPECT_FLOAT_EQ(a.offset.z, 0.5f);
        // At size 24 the shadow lies 1.5 to the right and, y pointing up, 1.5 down.
        EXPECT_FLOAT_EQ(a.shadowOffset.x, size / 16.0f);
        EXPECT_FLOAT_EQ(a.shadowOffset.y, -size / 16.0f);
    }
}

TEST_F(Font, WidthsAreTheFontsWholePixelAdvances)
{
    renderer::CFreetypeFont font;
    ASSERT_EQ(Load(font, 20.0f), 0);

    FT_Library library;
    FT_Face face;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, FONT_FILE, 0, &face), 0);
    // FreeType takes sizes in 1/64 points. At 72 dpi a point is a pixel, so 20 * 64 asks for 20
    // pixels.
    FT_Set_Char_Size(face, 20 * 64, 20 * 64, 72, 72);
    for (unsigned char c : std::string(" AWi.1@"))
    {
        ASSERT_EQ(FT_Load_Char(face, c, FT_LOAD_DEFAULT), 0);
        int width = -1;
        font.GetCharacterWidth(c, &width);
        // The advance is in 1/64 pixels as well; the shift drops the fraction, so 832 would give
        // 13.
        EXPECT_EQ(width, face->glyph->advance.x >> 6) << c;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    int w = 0, i = 0;
    font.GetCharacterWidth('W', &w);
    font.GetCharacterWidth('i', &i);
    EXPECT_GT(w, i);
    EXPECT_GT(i, 0);
    // Starting at -1 shows that the 0 was really written and not just left in place.
    int none = -1;
    font.GetCharacterWidth(255, &none);
    EXPECT_EQ(none, 0);
    // Nothing to compare here: a null result pointer has to be tolerated, and returning from the
    // call is the check.
    font.GetCharacterWidth('A', nullptr);
}

// Each glyph's texture is the next power of two strictly above its bitmap,
// and its texture coordinates cover exactly the bitmap.
TEST_F(Font, GlyphTexturesFitTheirBitmaps)
{
    renderer::CFreetypeFont font;
    ASSERT_EQ(Load(font, 24.0f), 0);
    // The printable ASCII codes without the space, whose bitmap is empty and is checked on its own
    // below.
    for (int code = 33; code < 127; ++code)
    {
        const renderer::TFontGlyph& g = font.m_glyphs[code];
        const int width = static_cast<int>(g.corner[1].x);
        const int rows = static_cast<int>(g.corner[2].y);
        ASSERT_GT(width, 0) << code;
        // A bitmap 10 wide sits in a texture 16 wide and ends at 10 / 16 = 0.625; one 16 wide sits
        // in 32 and ends at 0.5.
        EXPECT_FLOAT_EQ(g.texCoord[1].x, static_cast<float>(width) / NextPowerOfTwoAbove(width)) << code;
        EXPECT_FLOAT_EQ(g.texCoord[0].y, static_cast<float>(rows) / NextPowerOfTwoAbove(rows)) << code;
        // The glyph's top edge maps to 0 because the bitmap's top row is uploaded first.
        EXPECT_FLOAT_EQ(g.texCoord[2].y, 0.0f);
    }
    const renderer::TFontGlyph& space = font.m_glyphs[' '];
    EXPECT_FLOAT_EQ(space.corner[3].x, 0.0f);
    EXPECT_FLOAT_EQ(space.corner[3].y, 0.0f);
    EXPECT_GT(space.advance.x, 0.0f);
}

TEST_F(Font, AFontThatFailedToLoadMeasuresAndDrawsNothing)
{
    renderer::CFreetypeFont font;
    const math::CVector4D white(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(font.Load("/nonexistent/font.ttf", math::CVector2D(20, 20), false, GL_NEAREST, white, white), 1);
    EXPECT_EQ(font.Load("", math::CVector2D(20, 20), false, GL_NEAREST, white, white), 1);
    EXPECT_EQ(font.Load(FONT_FILE, math::CVector2D(0, 0), false, GL_NEAREST, white, white), 1);
    // The size is a finite float but far beyond what FreeType's integer sizes can hold, so it must
    // be refused before conversion.
    EXPECT_EQ(font.Load(FONT_FILE, math::CVector2D(20, 1e30f), false, GL_NEAREST, white, white), 1);
    int width = -1;
    font.GetCharacterWidth('A', &width);
    EXPECT_EQ(width, 0);
    Clear();
    font.Print(100, 100, "%s", "AAAA");
    ReadBack();
    // Row 110 is ten above the baseline and would cut through the letters of a 20 pixel font, so
    // an empty span means nothing was drawn.
    EXPECT_EQ(LitSpanX(110).first, -1);
}

// Left-aligned at the pen position, baseline at y; right-aligned and centred
// placements computed from GetCharacterWidth land where they should.
TEST_F(Font, PrintPlacesTextAtItsPenPositionAndBaseline)
{
    renderer::CFreetypeFont font;
    ASSERT_EQ(Load(font, 72.0f), 0);
    const renderer::TFontGlyph& g = font.m_glyphs['I'];
    const int left = static_cast<int>(g.offset.x);
    const int width = static_cast<int>(g.corner[1].x);
    const int rows = static_cast<int>(g.corner[2].y);
    const int advance = static_cast<int>(g.advance.x);
    // The blank part of the advance after the ink. With advance 20, left 6 and width 8 it is 6,
    // and a pen at 100 lights columns 106 to 113.
    const int rightBearing = advance - left - width;
    ASSERT_GT(width, 3);
    ASSERT_FLOAT_EQ(g.bearing.y, 0.0f);  // 'I' sits on the baseline

    Clear();
    font.Print(100, 100, "I");
    ReadBack();
    // Half the glyph's height up, where the row crosses the stem of the 'I'.
    const auto span = LitSpanX(100 + rows / 2);
    EXPECT_NEAR(span.first, 100 + left, 1);
    EXPECT_NEAR(span.last, 100 + left + width - 1, 1);
    const auto column = LitSpanY(100 + left + width / 2);
    EXPECT_NEAR(column.first, 100, 1);
    EXPECT_NEAR(column.last, 100 + rows - 1, 1);

    const std::string text = "II";
    const int textWidth = TextWidth(font, text);
    EXPECT_EQ(textWidth, 2 * advance);

    Clear();
    font.Print(400 - textWidth, 150, "%s", text.c_str());
    ReadBack();
    // The text's advance ends at 400, but its ink stops earlier by the last letter's right
    // bearing.
    EXPECT_NEAR(LitSpanX(150 + rows / 2).last, 400 - rightBearing - 1, 1);

    Clear();
    font.Print(240 - textWidth / 2, 150, "%s", text.c_str());
    ReadBack();
    const auto centred = LitSpanX(150 + rows / 2);
    // Centring applies to the advance, not the ink. Unequal bearings shift the ink's middle by
    // half their difference: left 6 and right 4 put it at 241.
    EXPECT_NEAR((centred.first + centred.last + 1) / 2.0, 240 + (left - rightBearing) / 2.0, 1.5);
}

TEST_F(Font, LineFeedStartsTheNextLineOneSizeLower)
{
    renderer::CFreetypeFont font;
    ASSERT_EQ(Load(font, 72.0f), 0);
    const renderer::TFontGlyph& g = font.m_glyphs['I'];
    const int rows = static_cast<int>(g.corner[2].y);
    Clear();
    font.Print(100, 200, "I\nI");
    ReadBack();
    const auto first = LitSpanX(200 + rows / 2);
    // The second baseline is 200 - 72 = 128. Equal spans at the same height within both letters
    // show that the pen also went back to x = 100.
    const auto second = LitSpanX(200 - 72 + rows / 2);
    EXPECT_NE(first.first, -1);
    EXPECT_EQ(first, second);
}

TEST_F(Font, ShadowIsDrawnBelowAndRightOfEveryGlyph)
{
    for (bool shadow : {false, true})
    {
        renderer::CFreetypeFont font;
        ASSERT_EQ(Load(font, 64.0f, shadow), 0);
        const renderer::TFontGlyph& g = font.m_glyphs['I'];
        // First column past the stem: right - 2 lies in the fill, and right + 2 within the four
        // pixels the shadow sticks out.
        const int right = 100 + static_cast<int>(g.offset.x + g.corner[1].x);
        const int middle = 100 + static_cast<int>(g.corner[2].y) / 2;
        Clear(0.5f);
        font.Print(100, 100, "I");
        ReadBack();
        // Four pixels (64 / 16) to the right and below the glyph's edge.
        EXPECT_GT(Red(right - 2, middle), 200) << shadow;
        if (shadow)
            EXPECT_LT(Red(right + 2, middle - 4), 20);
        else
            EXPECT_NEAR(Red(right + 2, middle - 4), 128, 2);
    }
}

// A rim of w pixels widens what an "I" covers by w on every side, in the
// shadow colour under the fill; without a rim PrintOutlined draws exactly
// what Print draws, and the caller's depth writes come back as they were.
TEST_F(Font, OutlineRingsEveryGlyphByItsWidth)
{
    renderer::CFreetypeFont plain;
    ASSERT_EQ(Load(plain, 64.0f), 0);
    const renderer::TFontGlyph& g = plain.m_glyphs['I'];
    const int middleX = 100 + static_cast<int>(g.offset.x + g.corner[1].x / 2);
    const int middleY = 100 + static_cast<int>(g.corner[2].y) / 2;
    // The pixels that are not the grey background, across and up the middle.
    const auto drawn = [this](bool across, int at) {
        Span span;
        for (int i = 0; i < (across ? 480 : 320); ++i)
            Extend(span, i, std::abs(Red(across ? i : at, across ? at : i) - 128) > 2);
        return span;
    };

    Clear(0.5f);
    plain.Print(100, 100, "I");
    ReadBack();
    // Copied because later ReadBack calls overwrite m_pixels; this is the rimless reference for
    // the loop below.
    const std::vector<std::uint8_t> printed = m_pixels;
    const Span across = drawn(true, middleY);
    const Span up = drawn(false, middleX);
    ASSERT_NE(across.first, -1);
    // A width asked for after the load renders nothing.
    plain.m_fOutline = 2.0f;
    EXPECT_FALSE(plain.HasOutline());

    for (int width : {0, 1, 2, 3})
    {
        SCOPED_TRACE("outline " + std::to_string(width));
        renderer::CFreetypeFont font;
        // Has to be set before Load, which fixes whether the font has a rim.
        font.m_fOutline = static_cast<float>(width);
        ASSERT_EQ(Load(font, 64.0f), 0);
        EXPECT_EQ(font.HasOutline(), width > 0);
        // Turns depth writes on beforehand, so the checks at the end of the loop can tell whether
        // PrintOutlined put them back.
        Gl().DepthMode(true, GL_LESS);
        Clear(0.5f);
        font.PrintOutlined(100, 100, "I");
        ReadBack();
        if (width == 0)
        {
            EXPECT_EQ(m_pixels, printed);
            continue;
        }
        const Span ringedAcross = drawn(true, middleY);
        const Span ringedUp = drawn(false, middleX);
        EXPECT_NEAR(ringedAcross.first, across.first - width, 1);
        EXPECT_NEAR(ringedAcross.last, across.last + width, 1);
        EXPECT_NEAR(ringedUp.first, up.first - width, 1);
        EXPECT_NEAR(ringedUp.last, up.last + width, 1);
        EXPECT_GT(Red(middleX, middleY), 250) << "the fill lies on top";
        // Inside the rim's soft outer edge it is the opaque shadow colour.
        if (width >= 2)
        {
            EXPECT_LT(Red(across.first - 1, middleY), 10);
            EXPECT_LT(Red(across.last + 1, middleY), 10);
            EXPECT_LT(Red(middleX, up.first - 1), 10);
            EXPECT_LT(Red(middleX, up.last + 1), 10);
        }
        EXPECT_TRUE(Gl().IsDepthWriteEnabled());
        GLboolean mask = GL_FALSE;
        // Asks GL itself as well, since the renderer's remembered state could be right while GL
        // differs.
        glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
        EXPECT_EQ(mask, GL_TRUE);
    }
}

// Text switches lighting off through the renderer's cache, so the cache and
// GL agree afterwards and the next enable is not skipped.
TEST_F(Font, PrintSwitchesLightingOffThroughTheCache)
{
    renderer::CFreetypeFont font;
    ASSERT_EQ(Load(font, 13.0f), 0);
    Gl().EnableLighting();
    glrecorder::Start();
    font.Print(10, 10, "Lit");
    // Built by the recorder's own formatter, so the text matches a recorded call exactly:
    // "glDisable(2896)".
    const std::string disableLighting = glrecorder::Call("glDisable", GL_LIGHTING);
    int disables = 0;
    for (const std::string& call : glrecorder::Calls())
        disables += call == disableLighting;
    EXPECT_EQ(disables, 1);
    EXPECT_FALSE(Gl().IsLightingEnabled());
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(Gl().IsBlendEnabled());
    EXPECT_FALSE(Gl().IsAlphaTestEnabled());
    Gl().EnableLighting();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(Font, LongTextIsCutAt255Characters)
{
    renderer::CFreetypeFont font;
    ASSERT_EQ(Load(font, 13.0f), 0);
    const std::string text(300, 'x');
    // The first print also binds the texture it makes.
    font.Print(0, 0, "x");
    glrecorder::Start();
    font.Print(0, 0, "%s", text.c_str());
    // Binds are counted instead of pixels because the cut falls far outside the 480 pixel wide
    // picture.
    EXPECT_EQ(glrecorder::CountOf("glBindTexture"), 255);
    glrecorder::Start();
    font.Print(0, 0, nullptr);
    EXPECT_EQ(glrecorder::CountOf("glBindTexture"), 0);
    // Code 255 has no glyph and draws nothing.
    font.Print(0, 0, "\xff");
    // The recorder has not been restarted since the null print, so this 0 covers both prints.
    EXPECT_EQ(glrecorder::CountOf("glBindTexture"), 0);
}

TEST_F(Font, ReleaseDeletesTheGlyphTextures)
{
    renderer::CFreetypeFont font;
    font.m_fOutline = 2.0f;
    ASSERT_EQ(Load(font, 13.0f), 0);
    // Textures are made on drawing, so without this print there would be nothing for Release to
    // delete.
    font.PrintOutlined(0, 0, "A");
    // Names are kept in locals because Release overwrites the slots, and GL must still be asked
    // about the old names.
    const unsigned int a = font.m_textures['A'];
    const unsigned int rim = font.m_outlineTextures['A'];
    ASSERT_TRUE(glIsTexture(a));
    ASSERT_TRUE(glIsTexture(rim));
    font.Release();
    EXPECT_FALSE(glIsTexture(a));
    EXPECT_FALSE(glIsTexture(rim));
    EXPECT_EQ(font.m_textures['A'], NO_NAME);
    EXPECT_EQ(font.m_outlineTextures['A'], NO_NAME);
}

// Load measures every character but makes a texture only when a character
// is first drawn, once, from the same bitmap and with the same upload the
// font always made: the picture is the one an eagerly made texture gives.
TEST_F(Font, AGlyphsTextureIsMadeOnceWhenFirstDrawn)
{
    renderer::CFreetypeFont font;
    font.m_fOutline = 2.0f;
    ASSERT_EQ(Load(font, 72.0f), 0);
    for (int code = 0; code < renderer::CFreetypeFont::NUM_GLYPHS; ++code)
    {
        ASSERT_EQ(font.m_textures[code], NO_NAME) << code;
        ASSERT_EQ(font.m_outlineTextures[code], NO_NAME) << code;
    }
    const renderer::TFontGlyph before = font.m_glyphs['A'];
    int width = 0;
    font.GetCharacterWidth('A', &width);

    Clear();
    glrecorder::Start();
    font.Print(100, 100, "AAB");
    // Three characters but two uploads: the second 'A' reuses the texture of the first.
    EXPECT_EQ(glrecorder::CountOf("glTexImage2D"), 2);
    const std::string upload = glrecorder::Call(
        "glTexImage2D", GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, NextPowerOfTwoAbove(static_cast<int>(before.corner[1].x)),
        NextPowerOfTwoAbove(static_cast<int>(before.corner[2].y)), 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE);
    // 'A' is drawn first.
    const auto firstUpload = std::find_if(glrecorder::Calls().begin(), glrecorder::Calls().end(),
                                          [](const std::string& call) { return call.rfind("glTexImage2D", 0) == 0; });
    ASSERT_NE(firstUpload, glrecorder::Calls().end());
    // The recorded text carries size and format but not the texel data, which the picture
    // comparison at the end covers.
    EXPECT_EQ(*firstUpload, upload);
    ReadBack();
    const std::vector<std::uint8_t> first = m_pixels;
    EXPECT_TRUE(glIsTexture(font.m_textures['A']));
    EXPECT_TRUE(glIsTexture(font.m_textures['B']));
    EXPECT_EQ(font.m_textures['C'], NO_NAME);
    EXPECT_EQ(font.m_outlineTextures['A'], NO_NAME) << "Print draws no rim";
    int widthAfter = 0;
    font.GetCharacterWidth('A', &widthAfter);
    EXPECT_EQ(widthAfter, width);
    EXPECT_EQ(std::memcmp(&before, &font.m_glyphs['A'], sizeof(before)), 0);

    Clear();
    glrecorder::Start();
    font.Print(100, 100, "AAB");
    EXPECT_EQ(glrecorder::CountOf("glTexImage2D"), 0);
    ReadBack();
    EXPECT_EQ(m_pixels, first);

    // The texture the font once made at load: FreeType's bitmap of the
    // glyph, two bytes of coverage a texel, in a power-of-two texture.
    FT_Library library;
    FT_Face face;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Face(library, FONT_FILE, 0, &face), 0);
    // Must match the size given to Load, or the bitmaps would differ.
    FT_Set_Char_Size(face, 72 * 64, 72 * 64, 72, 72);
    ASSERT_EQ(FT_Load_Glyph(face, FT_Get_Char_Index(face, 'A'), FT_LOAD_DEFAULT), 0);
    FT_Glyph glyph = nullptr;
    ASSERT_EQ(FT_Get_Glyph(face->glyph, &glyph), 0);
    // The last argument makes FreeType destroy the outline glyph and put the bitmap glyph in its
    // place, so a single FT_Done_Glyph is enough.
    ASSERT_EQ(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1), 0);
    const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
    const int texWidth = NextPowerOfTwoAbove(static_cast<int>(bitmap.width));
    const int texHeight = NextPowerOfTwoAbove(static_cast<int>(bitmap.rows));
    // Starts as zeros, so the texels to the right of and below the bitmap stay transparent.
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(texWidth) * texHeight * 2, 0);
    for (unsigned int i = 0; i < bitmap.rows; ++i)
    {
        for (unsigned int j = 0; j < bitmap.width; ++j)
        {
            // Source rows are pitch bytes apart, which may exceed the width; target rows are
            // texWidth texels of two bytes. In a texture 64 wide, row 2, column 3 goes to bytes
            // 262 and 263.
            const std::uint8_t value = bitmap.buffer[i * static_cast<unsigned int>(bitmap.pitch) + j];
            texels[(i * texWidth + j) * 2] = value;
            texels[(i * texWidth + j) * 2 + 1] = value;
        }
    }
    // Freed after the copy because bitmap refers to memory inside the glyph; the face and library
    // follow in that order.
    FT_Done_Glyph(glyph);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    Gl().BindTexture(font.m_textures['A']);
    // Replaces the contents of the font's own texture. The name and its filter settings remain, so
    // the next Print draws these texels without an upload of its own, and an equal picture shows
    // equal texels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, texWidth, texHeight, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 texels.data());
    Clear();
    font.Print(100, 100, "AAB");
    ReadBack();
    EXPECT_EQ(m_pixels, first);

    // The rim is made on the first outlined print.
    font.PrintOutlined(100, 100, "A");
    EXPECT_TRUE(glIsTexture(font.m_outlineTextures['A']));
    // 'B' has been printed, but never outlined, so it still has no rim texture.
    EXPECT_EQ(font.m_outlineTextures['B'], NO_NAME);
}
