#ifndef TOOLS_ASSETBUILDER_ART_UIATLAS_H
#define TOOLS_ASSETBUILDER_ART_UIATLAS_H

#include <string>

#include "Art/Painter.h"
#include "Art/UiRects.h"

namespace art
{

    // Draws every picture of the UI atlas and writes it as PNG to path.
    bool BuildUiAtlas(const std::string& path);

    // The two halves of the UI atlas: the screen furniture, buttons, labels and
    // flight controls; and the pictures (logo, backdrop, pilots, planes, modes,
    // locations, credits).
    void PaintUiWidgets(Canvas& canvas);
    void PaintUiPictures(Canvas& canvas);

    // Shared look of the UI.
    namespace ui_style
    {
        const Colour kNavy = Rgb(18, 38, 68);
        const Colour kNavyLight = Rgb(44, 80, 128);
        const Colour kGold = Rgb(246, 196, 64);
        const Colour kCream = Rgb(255, 246, 222);
        const Colour kInk = Rgb(36, 24, 16);
        const Colour kRingColour = Rgb(64, 176, 255);
        const Colour kBalloonColour = Rgb(240, 70, 120);
        const Colour kCoinColour = Rgb(250, 200, 40);
        // Behind the credits' lines: dark enough that white or gold text on it keeps
        // a contrast of 4.5:1 even over a white cloud.
        const Colour kTextBacking = Rgb(18, 38, 68, 0.82);
    } // namespace ui_style

    // Text style of the big labels: cream fill, dark outline.
    TextStyle LabelStyle(double size);

    // Draws the region's picture: calls canvas.Begin(UiRectOf(id)) and End().
    template <typename F>
    void Paint(Canvas& canvas, UiId id, F&& draw)
    {
        const AtlasRegion& r = UiRectOf(id);
        canvas.Begin(r);
        draw(canvas.Cr(), static_cast<double>(r.w), static_cast<double>(r.h));
        canvas.End();
    }

} // namespace art

#endif
