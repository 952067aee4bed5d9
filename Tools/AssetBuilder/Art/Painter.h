#ifndef TOOLS_ASSETBUILDER_ART_PAINTER_H
#define TOOLS_ASSETBUILDER_ART_PAINTER_H

#include <cairo.h>

#include <cstdint>
#include <string>

#include "Art/AtlasLayout.h"

namespace art
{

    struct Colour
    {
        double r;
        double g;
        double b;
        double a = 1.0;
    };

    // Colour from 0-255 components.
    Colour Rgb(int r, int g, int b, double a = 1.0);
    // Linear mix of two colours, t = 0 gives a.
    Colour Mix(const Colour& a, const Colour& b, double t);
    // Scales a colour's brightness by f (alpha kept).
    Colour Scale(const Colour& c, double f);

    // A square RGBA atlas drawn with cairo. Rectangles come in the game's atlas
    // convention (y from the bottom edge); Begin() maps them to the image's
    // top-first rows and clips, so pictures are drawn upright in a local box
    // with (0, 0) at the rectangle's top-left corner.
    class Canvas
    {
    public:
        explicit Canvas(int size = kAtlasSize);
        ~Canvas();
        Canvas(const Canvas&) = delete;
        Canvas& operator=(const Canvas&) = delete;

        bool Ok() const;
        cairo_t* Cr() const { return m_cr; }
        int Size() const { return m_size; }

        // Saves the context, clips to the rectangle, and translates so that the
        // rectangle's top-left is the origin. End() restores.
        void Begin(const AtlasRegion& rect);
        void End();

        // Per-pixel writes (x, row from the top), in straight (not
        // premultiplied) colour.
        void SetPixel(int x, int row, const Colour& c);
        // Marks per-pixel writes done (call before cairo drawing resumes).
        void Flush();
        void MarkDirty();

        bool WritePng(const std::string& path);

    private:
        int m_size;
        cairo_surface_t* m_surface;
        cairo_t* m_cr;
    };

    // Path and fill helpers working in the current user space.
    void SetColour(cairo_t* cr, const Colour& c);
    void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& c);
    // Vertical linear gradient from top colour to bottom colour over the box.
    void FillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, const Colour& top,
                              const Colour& bottom);
    // Fills the current path with a vertical gradient from y0 (top colour) to
    // y1 (bottom colour); keeps the path when preserve is set.
    void FillPathGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom,
                          bool preserve = false);
    // Strokes the current path and clears it.
    void StrokePath(cairo_t* cr, const Colour& c, double width);
    // Fills the current path, strokes its outline over the fill, and clears it.
    void FillAndStroke(cairo_t* cr, const Colour& fill, const Colour& line, double width);
    void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
    void FillCircle(cairo_t* cr, double cx, double cy, double radius, const Colour& c);
    void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& c);
    void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& c);

    enum class TextWeight
    {
        Regular,
        Bold
    };

    struct TextStyle
    {
        double size = 14.0;
        TextWeight weight = TextWeight::Bold;
        Colour fill{1, 1, 1, 1};
        Colour outline{0, 0, 0, 0}; // alpha 0: no outline
        double outlineWidth = 0.0;
        Colour shadow{0, 0, 0, 0}; // alpha 0: no drop shadow
        double shadowOffset = 1.0;
    };

    // Draws text in the game's font (DejaVu Sans Condensed) centred on (cx, cy)
    // (centred on the capital height), shrinking it until it fits maxWidth.
    // Returns the size used.
    double DrawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                           const TextStyle& style);
    // Left-aligned on a baseline at (x, baseline).
    void DrawTextAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style);
    // Width of a text at a size.
    double TextWidth(cairo_t* cr, const std::string& text, double size, TextWeight weight);

} // namespace art

#endif
