/*
 * Turns a font face into coverage bitmaps with FreeType at load time and draws text from them with
 * OpenGL ES as textured quads. Load bakes every code below NUM_GLYPHS into CPU memory: pixels,
 * quad corners, texture coordinates and advance, plus a stroked rim when m_fOutline was set
 * beforehand. A texture is made when its character is first drawn: GlyphTexture uploads the bitmap
 * and then drops it, so drawing needs a current GL context. Print and PrintOutlined both end in
 * DrawText, which sets the GL state and walks the string with the current matrix serving as the
 * pen. Release frees textures and bitmaps and is the first step of Load, so one object can be
 * loaded repeatedly.
 */
#include "Render/CFreetypeFont.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GLES/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "Core/CoreFunctions.h"
#include "Core/NoName.h"
#include "Render/COpenGLES.h"
#include "Render/TextureSize.h"

namespace renderer
{
    namespace
    {
        using core::NO_NAME;
        constexpr unsigned char LINE_FEED = 10;
        // Counts the terminating zero, so Print shows at most 255 characters.
        constexpr int PRINT_BUFFER_SIZE = 256;
        // Character sizes in points (pixels) that a font is rendered at.
        constexpr float MIN_CHAR_SIZE = 1.0f;
        constexpr float MAX_CHAR_SIZE = 4096.0f;
        // Pixels; a wider rim would swallow the glyphs.
        constexpr float MAX_OUTLINE = 8.0f;

        // Written as ranges to be met rather than limits to be exceeded: a NaN component fails its
        // comparisons and is refused along with sizes that are too small or too large.
        bool IsRenderableSize(const math::CVector2D& size)
        {
            return size.x >= MIN_CHAR_SIZE && size.x <= MAX_CHAR_SIZE && size.y >= MIN_CHAR_SIZE &&
                   size.y <= MAX_CHAR_SIZE;
        }

        // A glyph far larger than its character size comes from a broken
        // font; refusing it bounds the bitmap and texture memory of a load.
        bool IsPlausibleGlyph(const FT_Glyph_Metrics& metrics, const math::CVector2D& size)
        {
            // Glyph metrics are in 26.6 fixed point, hence the final factor of 64. For a 10 by 10
            // font the limit is 4 * 10 + 64 = 104 pixels, or 6656 units. The constant 64 pixels
            // leaves room for odd glyphs at very small sizes.
            const FT_Pos limit = static_cast<FT_Pos>(4.0f * std::max(size.x, size.y) + 64.0f) * 64;
            return metrics.width <= limit && metrics.height <= limit;
        }

        // DrawGlyph hands GL a pointer to the first component with stride 0, meaning tightly
        // packed floats. Padding or an extra member in one of these vector types would make GL
        // read the wrong values, so the build stops instead.
        static_assert(sizeof(math::CVector2D) == 2 * sizeof(float), "texture coordinates are passed to GL");
        static_assert(sizeof(math::CVector3D) == 3 * sizeof(float), "corners are passed to GL");
        static_assert(sizeof(math::CVector4D) == 4 * sizeof(float), "colours are passed to GL");

        // Coverage 0-255 of pixel (column, row) of a rendered glyph, top row
        // first, whatever the bitmap's row order and pixel mode.
        std::uint8_t Coverage(const FT_Bitmap& bitmap, unsigned int column, unsigned int row)
        {
            const int pitch = bitmap.pitch;
            const unsigned int stride = static_cast<unsigned int>(std::abs(pitch));
            // A negative pitch means the bottom row is stored first, so the row is mirrored: with
            // 5 rows, row 0 is found at stored row 4.
            const unsigned int storedRow = pitch >= 0 ? row : bitmap.rows - 1 - row;
            const unsigned char* line = bitmap.buffer + static_cast<std::size_t>(storedRow) * stride;
            // Mono bitmaps hold eight pixels a byte, leftmost in the highest bit. Column 10 is in
            // byte 1, shifted right by 7 - 2 = 5.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                return ((line[column / 8] >> (7 - column % 8)) & 1) ? 255 : 0;
            return line[column];
        }

        // The rendered glyph's coverage, cut to its texture.
        TGlyphBitmap CoverageOf(const FT_Bitmap& bitmap, int texWidth, int texHeight)
        {
            TGlyphBitmap out;
            out.texWidth = texWidth;
            out.texHeight = texHeight;
            // A blank glyph such as a space may have no buffer at all. It returns with width and
            // rows 0 but the texture size kept, so its texels come out wholly transparent.
            const bool readable = bitmap.buffer != nullptr && (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ||
                                                               bitmap.pixel_mode == FT_PIXEL_MODE_MONO);
            if (!readable)
                return out;
            // The texture size is worked out under the GL limit, so it can be smaller than the
            // glyph. Taking the smaller value keeps GlyphTexels inside its buffer.
            out.width = std::min(static_cast<int>(bitmap.width), texWidth);
            out.rows = std::min(static_cast<int>(bitmap.rows), texHeight);
            out.coverage.resize(static_cast<std::size_t>(out.width) * out.rows);
            for (int i = 0; i < out.rows; ++i)
            {
                for (int j = 0; j < out.width; ++j)
                    out.coverage[static_cast<std::size_t>(i) * out.width + j] =
                        Coverage(bitmap, static_cast<unsigned int>(j), static_cast<unsigned int>(i));
            }
            return out;
        }

        // Two bytes per texel (luminance and alpha both the coverage), the
        // glyph in the top-left corner and the rest transparent.
        std::vector<std::uint8_t> GlyphTexels(const TGlyphBitmap& bitmap)
        {
            // Zero-filled, so texels outside the glyph have no alpha and blend to nothing.
            std::vector<std::uint8_t> texels(static_cast<std::size_t>(bitmap.texWidth) * bitmap.texHeight * 2, 0);
            for (int i = 0; i < bitmap.rows; ++i)
            {
                for (int j = 0; j < bitmap.width; ++j)
                {
                    const std::uint8_t value = bitmap.coverage[static_cast<std::size_t>(i) * bitmap.width + j];
                    // Source rows are bitmap.width apart but target rows are texWidth apart. For a
                    // glyph 20 wide in a texture 32 wide, pixel (3, 1) is read from index 23 and
                    // written to bytes 70 and 71.
                    const std::size_t texel = (static_cast<std::size_t>(i) * bitmap.texWidth + j) * 2;
                    texels[texel] = value;
                    texels[texel + 1] = value;
                }
            }
            return texels;
        }

        // Into the texture bound on the active unit.
        void UploadGlyphTexture(unsigned int filter, int width, int height, const std::vector<std::uint8_t>& texels)
        {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
            glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA,
                         GL_UNSIGNED_BYTE, texels.data());
        }

        // FreeType objects of one load, released in reverse order.
        struct TFreetypeSession
        {
            FT_Library library = nullptr;
            FT_Face face = nullptr;
            FT_Stroker stroker = nullptr;
            // The order matters: face and stroker belong to the library, and FT_Done_FreeType must
            // come last. The null checks let any early return in Load clean up just what it had
            // created.
            ~TFreetypeSession()
            {
                if (stroker != nullptr)
                    FT_Stroker_Done(stroker);
                if (face != nullptr)
                    FT_Done_Face(face);
                if (library != nullptr)
                    FT_Done_FreeType(library);
            }
        };
    }

    // Both colour sets start as opaque black; FillGlyph replaces them when the glyph is baked.
    TFontGlyph::TFontGlyph()
    {
        const math::CVector4D black(0.0f, 0.0f, 0.0f, 1.0f);
        for (int i = 0; i < 4; ++i)
        {
            colour[i] = black;
            shadowColour[i] = black;
        }
    }

    CFreetypeFont::CFreetypeFont() : m_advance()
    {
        // The names must be NO_NAME before Initialise runs, because it calls Release, which would
        // otherwise pass uninitialised numbers to glDeleteTextures.
        for (unsigned int& name : m_textures)
            name = NO_NAME;
        for (unsigned int& name : m_outlineTextures)
            name = NO_NAME;
        Initialise();
    }

    CFreetypeFont::~CFreetypeFont()
    {
        // If any glyph has been drawn, this deletes GL textures, so the context they were made in
        // must still be current.
        Release();
    }

    void CFreetypeFont::Initialise()
    {
        m_file.Clear();
        m_bShadow = false;
        m_fOutline = 0.0f;
        m_charSize = math::CVector2D(10.0f, 10.0f);
        m_topColour = math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f);
        m_bottomColour = math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f);
        m_printScale = math::CVector2D(1.0f, 1.0f);
        // Initialise runs again on a constructed font: names still held are
        // freed rather than forgotten.
        Release();
    }

    // Can be called repeatedly, since each name is reset to NO_NAME after deletion. Quads and
    // advances in m_glyphs and m_advance survive; ClearGlyphs resets those.
    void CFreetypeFont::Release()
    {
        for (unsigned int* names : {m_textures, m_outlineTextures})
        {
            for (int code = 0; code < NUM_GLYPHS; ++code)
            {
                if (names[code] != NO_NAME)
                    glDeleteTextures(1, &names[code]);
                names[code] = NO_NAME;
            }
        }
        // Nothing is made from them after a release.
        for (TGlyphBitmap* bitmaps : {m_bitmaps, m_outlineBitmaps})
        {
            for (int code = 0; code < NUM_GLYPHS; ++code)
                bitmaps[code] = TGlyphBitmap();
        }
        // HasOutline reports false from here until a Load with a positive m_fOutline sets up the
        // stroker.
        m_bOutlined = false;
    }

    // Does not touch texture names, so it must not stand in for Release. Load can use it alone on
    // failure because baking creates no textures.
    void CFreetypeFont::ClearGlyphs()
    {
        for (int code = 0; code < NUM_GLYPHS; ++code)
        {
            m_glyphs[code] = TFontGlyph();
            m_outlineGlyphs[code] = TFontGlyph();
            m_bitmaps[code] = TGlyphBitmap();
            m_outlineBitmaps[code] = TGlyphBitmap();
            m_advance[code] = 0;
        }
    }

    // Returns 0 on success and 1 on failure. The old glyphs are gone even when the new load fails,
    // and the new size, colours and filter are stored before anything is checked. The outline
    // width is not a parameter: m_fOutline is read as it stands.
    int CFreetypeFont::Load(const char* path, const math::CVector2D& charSize, bool shadow, unsigned int filter,
                            const math::CVector4D& topColour, const math::CVector4D& bottomColour)
    {
        Release();
        ClearGlyphs();
        m_charSize = charSize;
        m_bShadow = shadow;
        m_topColour = topColour;
        m_bottomColour = bottomColour;
        m_nFilter = filter;

        if (!IsRenderableSize(charSize))
            return 1;
        TFreetypeSession ft;
        if (FT_Init_FreeType(&ft.library) != 0)
            return 1;
        file::CreateFileStructure(path, &m_file);
        if (core::IsEmptyString(path) || FT_New_Face(ft.library, path, 0, &ft.face) != 0)
            return 1;
        // 26.6 fixed point at 72 dpi: one point is one pixel.
        const FT_F26Dot6 width = static_cast<FT_F26Dot6>(static_cast<int>(charSize.x)) * 64;
        // The cast to int drops the fraction: 12.7 renders at 12 * 64 = 768 units, while
        // m_charSize keeps 12.7 for line spacing and shadow offsets.
        const FT_F26Dot6 height = static_cast<FT_F26Dot6>(static_cast<int>(charSize.y)) * 64;
        if (FT_Set_Char_Size(ft.face, width, height, 72, 72) != 0)
            return 1;

        if (m_fOutline > 0.0f)
        {
            if (FT_Stroker_New(ft.library, &ft.stroker) != 0)
                return 1;
            // The radius is in 26.6 fixed point as well: 2.5 pixels become 160, and a request for
            // 20 is held to 8 pixels, or 512.
            FT_Stroker_Set(ft.stroker, static_cast<FT_Fixed>(std::min(m_fOutline, MAX_OUTLINE) * 64.0f),
                           FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            m_bOutlined = true;
        }

        // Baking takes just the size limit from the renderer; the loop below does its work in CPU
        // memory.
        const int maxSize = COpenGL::GetInstance()->m_nMaxTextureSize;
        for (int code = 0; code < NUM_GLYPHS; ++code)
        {
            if (!RenderGlyph(ft.face, ft.stroker, code, maxSize))
            {
                // A half-made font measures and draws nothing rather than
                // part of its characters.
                ClearGlyphs();
                return 1;
            }
        }
        return 0;
    }

    bool CFreetypeFont::RenderGlyph(FT_FaceRec_* face, FT_StrokerRec_* stroker, int code, int maxSize)
    {
        // A character the face lacks gives index 0, the font's missing-glyph shape. That is baked
        // like any other, so a gap in the font does not fail the load.
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || !IsPlausibleGlyph(face->glyph->metrics, m_charSize))
            return false;
        // From 26.6 fixed point to whole pixels, dropping the fraction: 650 becomes 10.
        m_advance[code] = static_cast<int>(face->glyph->advance.x >> 6);
        // FT_Get_Glyph makes a copy apart from the face's slot, which the next FT_Load_Glyph
        // overwrites. This function owns the copy until BakeGlyph takes it.
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0)
            return false;
        // Has to run while glyph still exists, since BakeGlyph below frees it. Its result is not
        // checked: a missing rim does not fail the load.
        if (stroker != nullptr)
            RenderOutline(glyph, stroker, code, maxSize);
        return BakeGlyph(glyph, maxSize, m_advance[code], m_glyphs[code], m_bitmaps[code]);
    }

    void CFreetypeFont::RenderOutline(FT_GlyphRec_* glyph, FT_StrokerRec_* stroker, int code, int maxSize)
    {
        // The outer border of the stroked outline covers the glyph and the
        // rim around it. A glyph that cannot be stroked (not an outline)
        // simply gets no rim.
        FT_Glyph rim = nullptr;
        // Stroking replaces the glyph it is given, so it works on a copy and leaves the caller's
        // glyph whole for the fill.
        if (FT_Glyph_Copy(glyph, &rim) != 0)
            return;
        // The 0 asks for the outer border and the 1 lets FreeType destroy the source on success.
        // On failure rim is still the unstroked copy and has to be freed here.
        if (FT_Glyph_StrokeBorder(&rim, stroker, 0, 1) != 0)
        {
            FT_Done_Glyph(rim);
            return;
        }
        // BakeGlyph frees rim whether it succeeds or not, so there is no FT_Done_Glyph on this
        // path.
        if (!BakeGlyph(rim, maxSize, m_advance[code], m_outlineGlyphs[code], m_outlineBitmaps[code]))
        {
            m_outlineGlyphs[code] = TFontGlyph();
            m_outlineBitmaps[code] = TGlyphBitmap();
            return;
        }
        TFontGlyph& g = m_outlineGlyphs[code];
        // In the shadow colour, at the shadow's depth.
        g.offset.z += m_glyphs[code].shadowOffset.z;
        // FillGlyph gave the rim the text's own gradient. Overwriting it lets DrawAtPen draw rims
        // and fills by the same path, through glyph.colour.
        for (int corner = 0; corner < 4; ++corner)
            g.colour[corner] = g.shadowColour[corner];
    }

    // Takes ownership of glyph and frees it on both paths; callers must not use it afterwards. The
    // outputs are written only on success.
    bool CFreetypeFont::BakeGlyph(FT_GlyphRec_* glyph, int maxSize, int advance, TFontGlyph& out,
                                  TGlyphBitmap& bitmapOut) const
    {
        // On success FreeType destroys the outline and puts a bitmap glyph in its place, which
        // makes the cast below valid. On failure glyph still points to the original.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
        {
            FT_Done_Glyph(glyph);
            return false;
        }
        const FT_BitmapGlyph bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        const int bitmapWidth = static_cast<int>(bitmap.width);
        const int bitmapRows = static_cast<int>(bitmap.rows);
        const int texWidth = GetNextPowerOfTwo(bitmapWidth, maxSize);
        const int texHeight = GetNextPowerOfTwo(bitmapRows, maxSize);
        // Copies the pixels out, because the bitmap's memory goes with FT_Done_Glyph below.
        bitmapOut = CoverageOf(bitmap, texWidth, texHeight);
        FillGlyph(out, bitmapGlyph->left, bitmapGlyph->top, bitmapWidth, bitmapRows, texWidth, texHeight, advance);
        FT_Done_Glyph(glyph);
        return true;
    }

    // Builds a quad in pixels with y pointing up and the origin on the baseline. Corners run
    // bottom-left, bottom-right, top-left, top-right, the order a triangle strip needs; texCoord
    // and colour must keep the same order.
    void CFreetypeFont::FillGlyph(TFontGlyph& g, int left, int top, int width, int rows, int texWidth,
                                  int texHeight, int advance) const
    {
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(rows);
        // The share of the texture the glyph fills: 20 pixels in a texture 32 wide give u = 0.625,
        // which keeps the transparent padding off the quad.
        const float u = w / static_cast<float>(texWidth);
        const float v = h / static_cast<float>(texHeight);
        g.offset = math::CVector3D(static_cast<float>(left), 0.0f, 0.5f);
        // Lowers the quad by the part below the baseline: with top 15 and 20 rows it moves by -5.
        g.bearing = math::CVector3D(0.0f, static_cast<float>(top - rows), 0.0f);
        g.advance = math::CVector3D(static_cast<float>(advance), 0.0f, 0.0f);
        // A sixteenth of the character size to the right and down, so 16 pixel text has its shadow
        // 1 pixel away on both axes. The small negative z separates it from the fill in depth.
        g.shadowOffset = math::CVector3D(0.0625f * m_charSize.x, -0.0625f * m_charSize.y, -0.05f);
        // The bitmap's top row is uploaded first and lies at v = 0, so the bottom corners take v
        // and the top corners 0.
        g.texCoord[0] = math::CVector2D(0.0f, v);
        g.texCoord[1] = math::CVector2D(u, v);
        g.texCoord[2] = math::CVector2D(0.0f, 0.0f);
        g.texCoord[3] = math::CVector2D(u, 0.0f);
        g.corner[0] = math::CVector3D(0.0f, 0.0f, 0.0f);
        g.corner[1] = math::CVector3D(w, 0.0f, 0.0f);
        g.corner[2] = math::CVector3D(0.0f, h, 0.0f);
        g.corner[3] = math::CVector3D(w, h, 0.0f);
        g.colour[0] = m_bottomColour;
        g.colour[1] = m_bottomColour;
        g.colour[2] = m_topColour;
        g.colour[3] = m_topColour;
        for (math::CVector4D& c : g.shadowColour)
            c = math::CVector4D(0.0f, 0.0f, 0.0f, 1.0f);
    }

    // Returns NO_NAME when there is neither a texture nor a bitmap to make one from, as after
    // Release. Bitmap and texture are not held together for long: a non-zero texWidth marks a
    // glyph still waiting for upload.
    unsigned int CFreetypeFont::GlyphTexture(int code, bool outline)
    {
        unsigned int& name = (outline ? m_outlineTextures : m_textures)[code];
        TGlyphBitmap& bitmap = (outline ? m_outlineBitmaps : m_bitmaps)[code];
        if (name != NO_NAME || bitmap.texWidth == 0)
            return name;
        glGenTextures(1, &name);
        COpenGL::GetInstance()->BindTexture(name);
        UploadGlyphTexture(m_nFilter, bitmap.texWidth, bitmap.texHeight, GlyphTexels(bitmap));
        // GL holds the texels now.
        bitmap = TGlyphBitmap();
        return name;
    }

    // The width is the advance in unscaled pixels; m_printScale is not applied. A code outside the
    // table gives 0, and a null pointer is ignored.
    void CFreetypeFont::GetCharacterWidth(unsigned char code, int* width) const
    {
        if (width == nullptr)
            return;
        *width = code < NUM_GLYPHS ? m_advance[code] : 0;
    }

    void CFreetypeFont::Print(int x, int y, const char* format, ...)
    {
        if (format == nullptr)
            return;
        char text[PRINT_BUFFER_SIZE];
        va_list args;
        va_start(args, format);
        // Longer text is cut to the buffer and still terminated.
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        DrawText(x, y, text, false);
    }

    // The text is taken literally, so percent signs are plain characters and the Print length
    // limit does not apply. Without a rim from the last Load it draws as Print does, shadow
    // included.
    void CFreetypeFont::PrintOutlined(int x, int y, const char* text)
    {
        if (text != nullptr)
            DrawText(x, y, text, HasOutline());
    }

    bool CFreetypeFont::HasOutline() const
    {
        // What the last Load rendered, whatever m_fOutline says since.
        return m_bOutlined;
    }

    // Leaves blending, the alpha test and the three client arrays off on return, whatever they
    // were before. Lighting and the orthographic view are not put back either, so later 3D drawing
    // has to set up its own.
    void CFreetypeFont::DrawText(int x, int y, const char* text, bool outline)
    {
        COpenGL* gl = COpenGL::GetInstance();
        // Through the cache, so the renderer's lighting flag stays true.
        gl->DisableLighting();
        int width = 0;
        int height = 0;
        gl->GetWidthHeight(&width, &height);
        gl->SetupOrthographicView(width, height);
        gl->BlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl->AlphaMode(false, GL_GREATER, 0.0f);
        // DrawGlyph passes addresses in client memory. With a buffer still bound, GL would take
        // them as offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glClientActiveTexture(GL_TEXTURE0);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);

        glPushMatrix();
        glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
        // Applied after the move to x, y, so the scale enlarges glyphs, advances and line spacing
        // but not the start position.
        glScalef(m_printScale.x, m_printScale.y, 1.0f);
        // The rim takes the drop shadow's place: the shadow would lie
        // wholly inside it.
        if (outline)
            DrawOutline(text);
        const bool shadow = m_bShadow && !outline;
        // GlyphTexture may create and upload a texture in the middle of this walk, the first time
        // a character appears.
        ForEachGlyph(text, [this, shadow](int code) { DrawAtPen(m_glyphs[code], GlyphTexture(code, false), shadow); });
        glPopMatrix();

        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        gl->BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl->AlphaMode(false, GL_GREATER, 0.0f);
    }

    void CFreetypeFont::DrawOutline(const char* text)
    {
        // The whole rim goes first, so that no glyph's rim covers the fill
        // of its neighbour, and writes no depth, so that overlapping rims
        // blend rather than hide one another or the fill.
        COpenGL* gl = COpenGL::GetInstance();
        const bool depthWrite = gl->IsDepthWriteEnabled();
        // Read so that it can be passed back unchanged: DepthMode sets both values, and just the
        // depth writes are meant to change here.
        const unsigned depthFunc = gl->GetDepthFunc();
        gl->DepthMode(false, depthFunc);
        ForEachGlyph(text, [this](int code) {
            // Spaces have no rim to draw.
            const TFontGlyph& rim = m_outlineGlyphs[code];
            // Also keeps GlyphTexture from making a texture for a blank glyph.
            if (rim.corner[3].x > 0.0f && rim.corner[3].y > 0.0f)
                DrawAtPen(rim, GlyphTexture(code, true), false);
        });
        gl->DepthMode(depthWrite, depthFunc);
    }

    // Expects the matrix at the pen position and returns it there, which ForEachGlyph relies on
    // when it adds the advance. The shadow goes first so that the fill is blended over it.
    void CFreetypeFont::DrawAtPen(const TFontGlyph& glyph, unsigned int texture, bool shadow)
    {
        COpenGL::GetInstance()->BindTexture(texture);
        glPushMatrix();
        glTranslatef(glyph.offset.x, glyph.offset.y, glyph.offset.z);
        glTranslatef(glyph.bearing.x, glyph.bearing.y, glyph.bearing.z);
        if (shadow)
        {
            glPushMatrix();
            glTranslatef(glyph.shadowOffset.x, glyph.shadowOffset.y, glyph.shadowOffset.z);
            DrawGlyph(glyph, glyph.shadowColour);
            glPopMatrix();
        }
        DrawGlyph(glyph, glyph.colour);
        glPopMatrix();
    }

    // Calls draw for every character in the table with the matrix at its pen position; draw must
    // leave the matrix as it found it. Rims and fills both step by the advances in m_glyphs, so
    // the two passes of an outlined print line up.
    template <typename DrawAtPenOf>
    void CFreetypeFont::ForEachGlyph(const char* text, DrawAtPenOf draw)
    {
        glPushMatrix();
        float lineWidth = 0.0f;
        for (const char* p = text; *p != '\0'; ++p)
        {
            // Plain char may be signed; without the cast a byte above 127 could become a negative
            // index.
            const unsigned char code = static_cast<unsigned char>(*p);
            if (code == LINE_FEED)
            {
                // Returns to the line start by undoing the advances so far: after glyphs of 10 and
                // 8 pixels it moves by -18, and down one character height.
                glTranslatef(-lineWidth, -m_charSize.y, 0.0f);
                lineWidth = 0.0f;
                continue;
            }
            // A skipped code takes no space, which matches the 0 that GetCharacterWidth gives for
            // it.
            if (code >= NUM_GLYPHS)
                continue;
            draw(static_cast<int>(code));
            const TFontGlyph& glyph = m_glyphs[code];
            glTranslatef(glyph.advance.x, glyph.advance.y, glyph.advance.z);
            lineWidth += glyph.advance.x;
        }
        glPopMatrix();
    }

    // Relies on DrawText having enabled the three arrays and unbound the vertex buffer. colours
    // must point to four entries, one per corner, and the glyph must stay in place until
    // glDrawArrays has read it.
    void CFreetypeFont::DrawGlyph(const TFontGlyph& glyph, const math::CVector4D* colours)
    {
        glVertexPointer(3, GL_FLOAT, 0, &glyph.corner[0].x);
        glTexCoordPointer(2, GL_FLOAT, 0, &glyph.texCoord[0].x);
        glColorPointer(4, GL_FLOAT, 0, &colours[0].x);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}
