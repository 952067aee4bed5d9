#ifndef BASE_RENDER_CFREETYPEFONT_H
#define BASE_RENDER_CFREETYPEFONT_H

#include <cstdint>
#include <vector>

#include "File/FileIO.h"
#include "Math/CVector.h"

struct FT_FaceRec_;
struct FT_GlyphRec_;
struct FT_StrokerRec_;

namespace renderer
{
    // Where and how one character's quad is drawn. The four corners form a
    // triangle strip: bottom left, bottom right, top left, top right.
    struct TFontGlyph
    {
        TFontGlyph();

        math::CVector3D offset;
        math::CVector3D bearing;
        math::CVector3D advance;
        math::CVector3D shadowOffset;
        math::CVector2D texCoord[4];
        math::CVector3D corner[4];
        math::CVector4D colour[4];
        math::CVector4D shadowColour[4];
    };

    // One character rendered by Load: its coverage, a byte per pixel, top
    // row first, cut to the texture it goes into. The texture is made from
    // it when the character is first drawn, and it is dropped then.
    struct TGlyphBitmap
    {
        std::vector<std::uint8_t> coverage;
        int width = 0;
        int rows = 0;
        int texWidth = 0;
        int texHeight = 0;
    };

    // A TrueType font rendered once, at one size, for every character code
    // 0 to 254, and printed as textured quads in the 2D view. Load measures
    // and renders every character; a character's texture is made the first
    // time it is drawn, so that the many codes no text uses hold no GL
    // memory.
    class CFreetypeFont
    {
    public:
        static const int NUM_GLYPHS = 255;

        CFreetypeFont();
        ~CFreetypeFont();
        CFreetypeFont(const CFreetypeFont&) = delete;
        CFreetypeFont& operator=(const CFreetypeFont&) = delete;

        void Initialise();
        // 0 on success, 1 when FreeType fails (a missing file included), for
        // a size outside 1 to 4096 points, or for a glyph far larger than
        // the size; a font that failed answers widths of 0 and draws nothing.
        int Load(const char* path, const math::CVector2D& charSize, bool shadow, unsigned int filter,
                 const math::CVector4D& topColour, const math::CVector4D& bottomColour);
        void Release();

        // The code's advance in whole pixels; nothing is stored for a null
        // pointer.
        void GetCharacterWidth(unsigned char code, int* width) const;
        // Prints the formatted text (at most 255 characters) with its
        // baseline starting at (x, y) of the 2D view.
        void Print(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
        // Prints the text as given, the whole text first ringed in the
        // shadow colour by the rim Load rendered (in place of the drop
        // shadow), so that it reads over any background; a font without a
        // rim prints as Print does.
        void PrintOutlined(int x, int y, const char* text);
        // Whether the last Load rendered a rim.
        bool HasOutline() const;

        TFontGlyph m_glyphs[NUM_GLYPHS];
        file::TFile m_file;
        // GL texture names, NO_NAME until the code is first drawn (and
        // after Release).
        unsigned int m_textures[NUM_GLYPHS];
        int m_advance[NUM_GLYPHS];
        math::CVector4D m_topColour;
        math::CVector4D m_bottomColour;
        bool m_bShadow;
        math::CVector2D m_charSize;
        math::CVector2D m_printScale;
        // Width in pixels (at most 8) of the rim that Load renders around
        // every glyph for PrintOutlined, set before Load; 0, as Initialise
        // leaves it, renders none.
        float m_fOutline;
        TFontGlyph m_outlineGlyphs[NUM_GLYPHS];
        // The rims' textures, made on first use as m_textures are.
        unsigned int m_outlineTextures[NUM_GLYPHS];

    private:
        // The code's texture, made from its bitmap on first use; NO_NAME
        // when there is none.
        unsigned int GlyphTexture(int code, bool outline);
        void ClearGlyphs();
        bool RenderGlyph(FT_FaceRec_* face, FT_StrokerRec_* stroker, int code, int maxSize);
        void RenderOutline(FT_GlyphRec_* glyph, FT_StrokerRec_* stroker, int code, int maxSize);
        // Renders the glyph (taking it over) into the bitmap and places it;
        // false when FreeType fails.
        bool BakeGlyph(FT_GlyphRec_* glyph, int maxSize, int advance, TFontGlyph& out, TGlyphBitmap& bitmap) const;
        void FillGlyph(TFontGlyph& glyph, int left, int top, int width, int rows, int texWidth, int texHeight,
                       int advance) const;
        void DrawText(int x, int y, const char* text, bool outline);
        void DrawOutline(const char* text);
        void DrawAtPen(const TFontGlyph& glyph, unsigned int texture, bool shadow);
        // Calls draw(code) for each character of the text with the
        // model-view matrix at its pen position; the matrix is as before
        // afterwards.
        template <typename DrawAtPenOf>
        void ForEachGlyph(const char* text, DrawAtPenOf draw);
        static void DrawGlyph(const TFontGlyph& glyph, const math::CVector4D* colours);

        TGlyphBitmap m_bitmaps[NUM_GLYPHS];
        TGlyphBitmap m_outlineBitmaps[NUM_GLYPHS];
        unsigned int m_nFilter = 0;
        bool m_bOutlined = false;
    };
}

#endif
