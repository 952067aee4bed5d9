/*
 * Paints onto a square cairo image and saves it as a PNG, with free helpers for colours, shapes
 * and text that work on whatever context they are given. Canvas owns the surface and its context;
 * a picture is drawn between Begin and End, and WritePng encodes the finished image in memory
 * before handing it to gen::ReplaceFile. The helpers share the context's state: painting normally
 * consumes the current path, while colour, line width and font stay set for whatever is drawn
 * next.
 */
#include "Art/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Formats/ReplaceFile.h"

namespace art
{

    namespace
    {

        constexpr const char* kFontFamily = "DejaVu Sans Condensed";

        // Clamping comes before the cast, so 1.2 becomes 255 instead of wrapping round. Rounding
        // is to the nearest: 0.5 gives 127.5 and then 128.
        uint8_t ToByte(double v)
        {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
        }

        void SelectFont(cairo_t* cr, double size, TextWeight weight)
        {
            cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                                   weight == TextWeight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, size);
        }

        // PNG write callback for WritePng, which passes its vector as closure. Cairo may deliver
        // the file in several chunks, so each one goes on the end.
        cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
        {
            auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
            bytes->insert(bytes->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        }

        // Needs the font and size already selected on the context. Paints back to front: shadow,
        // outline, fill.
        void PaintText(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style)
        {
            if (style.shadow.a > 0.0)
            {
                cairo_move_to(cr, x + style.shadowOffset, baseline + style.shadowOffset);
                cairo_text_path(cr, text.c_str());
                SetColour(cr, style.shadow);
                // The shadow takes the outline's thickness too, so that it matches the whole
                // outlined shape and not just the bare letters.
                if (style.outline.a > 0.0 && style.outlineWidth > 0.0)
                {
                    cairo_set_line_width(cr, style.outlineWidth * 2.0);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke_preserve(cr);
                }
                cairo_fill(cr);
            }
            cairo_move_to(cr, x, baseline);
            cairo_text_path(cr, text.c_str());
            if (style.outline.a > 0.0 && style.outlineWidth > 0.0)
            {
                SetColour(cr, style.outline);
                // A stroke straddles the path, so half of it falls inside the letters and is
                // painted over by the fill. Doubling leaves outlineWidth showing outside: 1.5
                // strokes 3.0 wide.
                cairo_set_line_width(cr, style.outlineWidth * 2.0);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            }
            SetColour(cr, style.fill);
            cairo_fill(cr);
        }

    } // namespace

    Colour Rgb(int r, int g, int b, double a)
    {
        return {r / 255.0, g / 255.0, b / 255.0, a};
    }

    // Alpha is mixed as well, and t is not clamped: values outside 0 to 1 run past the two
    // colours. From 0.2 to 0.6, t = 0.25 gives 0.3.
    Colour Mix(const Colour& a, const Colour& b, double t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    Colour Scale(const Colour& c, double f)
    {
        return {c.r * f, c.g * f, c.b * f, c.a};
    }

    // m_cr is made from m_surface, so the members must stay declared in this order. Cairo reports
    // a failed creation through the object's status, which Ok reads.
    Canvas::Canvas(int size)
        : m_size(size), m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)),
          m_cr(cairo_create(m_surface))
    {
        // Start fully transparent: free atlas space must not show anything.
        cairo_save(m_cr);
        cairo_set_operator(m_cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
    }

    Canvas::~Canvas()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }

    bool Canvas::Ok() const
    {
        return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS && cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
    }

    void Canvas::Begin(const AtlasRegion& rect)
    {
        // Flips the bottom-based y to a row from the top: in a 256 canvas, y 16 and h 32 give top
        // 208.
        const int top = m_size - rect.y - rect.h;
        cairo_save(m_cr);
        cairo_rectangle(m_cr, rect.x, top, rect.w, rect.h);
        cairo_clip(m_cr);
        cairo_translate(m_cr, rect.x, top);
    }

    void Canvas::End()
    {
        cairo_restore(m_cr);
    }

    // The order for direct access is Flush, then the SetPixel calls, then MarkDirty, so cairo
    // neither holds back drawing nor reuses stale pixels.
    void Canvas::Flush()
    {
        cairo_surface_flush(m_surface);
    }

    void Canvas::MarkDirty()
    {
        cairo_surface_mark_dirty(m_surface);
    }

    // Addresses the whole image, so the origin and clip set by Begin do not apply. The pixel is
    // replaced, not blended, and positions outside the image are ignored.
    void Canvas::SetPixel(int x, int row, const Colour& c)
    {
        if (x < 0 || row < 0 || x >= m_size || row >= m_size)
        {
            return;
        }
        unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        const double a = std::clamp(c.a, 0.0, 1.0);
        // ARGB32 holds premultiplied colour in one native 32-bit word with alpha on top. White at
        // alpha 0.5 becomes 0x80808080.
        const uint32_t pixel = (static_cast<uint32_t>(ToByte(a)) << 24) |
                               (static_cast<uint32_t>(ToByte(c.r * a)) << 16) |
                               (static_cast<uint32_t>(ToByte(c.g * a)) << 8) | static_cast<uint32_t>(ToByte(c.b * a));
        *reinterpret_cast<uint32_t*>(data + row * stride + x * 4) = pixel;
    }

    bool Canvas::WritePng(const std::string& path)
    {
        cairo_surface_flush(m_surface);
        if (!Ok())
        {
            return false;
        }
        std::vector<unsigned char> bytes;
        if (cairo_surface_write_to_png_stream(m_surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        {
            return false;
        }
        return gen::ReplaceFile(path, bytes);
    }

    void SetColour(cairo_t* cr, const Colour& c)
    {
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    }

    void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
    {
        // Keeps the corners from overlapping: w 40, h 10, r 8 is cut to r 5, which gives a pill.
        r = std::min({r, w / 2.0, h / 2.0});
        // Drops the current point, or the first arc would be joined to it by a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3.0 * M_PI / 2.0);
        cairo_close_path(cr);
    }

    void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& c)
    {
        RoundedRect(cr, x, y, w, h, r);
        SetColour(cr, c);
        cairo_fill(cr);
    }

    void FillPathGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom, bool preserve)
    {
        cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
        cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
        cairo_set_source(cr, pattern);
        if (preserve)
        {
            cairo_fill_preserve(cr);
        }
        else
        {
            cairo_fill(cr);
        }
        cairo_pattern_destroy(pattern);
    }

    void StrokePath(cairo_t* cr, const Colour& c, double width)
    {
        SetColour(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }

    void FillAndStroke(cairo_t* cr, const Colour& fill, const Colour& line, double width)
    {
        SetColour(cr, fill);
        cairo_fill_preserve(cr);
        StrokePath(cr, line, width);
    }

    void FillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, const Colour& top,
                              const Colour& bottom)
    {
        cairo_rectangle(cr, x, y, w, h);
        FillPathGradient(cr, y, y + h, top, bottom);
    }

    void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
    {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path survives the restore while the scale does not, so a later stroke has an even
        // width all round. Both radii must be nonzero, as cairo rejects a zero scale.
        cairo_restore(cr);
    }

    void FillCircle(cairo_t* cr, double cx, double cy, double radius, const Colour& c)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        SetColour(cr, c);
        cairo_fill(cr);
    }

    void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& c)
    {
        EllipsePath(cr, cx, cy, rx, ry);
        SetColour(cr, c);
        cairo_fill(cr);
    }

    void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& c)
    {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, width);
        SetColour(cr, c);
        cairo_stroke(cr);
    }

    double TextWidth(cairo_t* cr, const std::string& text, double size, TextWeight weight)
    {
        SelectFont(cr, size, weight);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        return ext.x_advance;
    }

    double DrawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                           const TextStyle& style)
    {
        double size = style.size;
        // The outline adds to both sides, the shadow to one: outlineWidth 1.5 and shadowOffset 1
        // give 4.
        const double margin = 2.0 * style.outlineWidth + (style.shadow.a > 0.0 ? style.shadowOffset : 0.0);
        // Shrinks in steps of 0.5 and stops at 6 or just below, so a long text may still be wider
        // than maxWidth there.
        while (size > 6.0 && TextWidth(cr, text, size, style.weight) + margin > maxWidth)
        {
            size -= 0.5;
        }
        // Needed because the loop can end on the size test without measuring, as when 6.5 drops to
        // 6.0.
        SelectFont(cr, size, style.weight);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        // Centre on the capital height (about 0.73 em for this face), so mixed
        // texts sit at the same level whatever their descenders.
        const double capHeight = 0.73 * size;
        const double x = cx - ext.x_advance / 2.0;
        // y grows downwards, so the baseline sits below cy: size 20 at cy 50 gives 57.3.
        const double baseline = cy + capHeight / 2.0;
        PaintText(cr, text, x, baseline, style);
        return size;
    }

    void DrawTextAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style)
    {
        SelectFont(cr, style.size, style.weight);
        PaintText(cr, text, x, baseline, style);
    }

} // namespace art
