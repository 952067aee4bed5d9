/*
 * Builds the UI atlas by running both painters over one canvas, then writes it as a PNG.
 */
#include "Art/UiAtlas.h"

namespace art
{

    TextStyle LabelStyle(double size)
    {
        TextStyle style;
        style.size = size;
        style.fill = ui_style::kCream;
        style.outline = Rgb(20, 20, 30, 0.9);
        style.outlineWidth = 1.2;
        style.shadow = Rgb(0, 0, 0, 0.5);
        style.shadowOffset = 1.5;
        return style;
    }

    bool BuildUiAtlas(const std::string& path)
    {
        Canvas canvas;
        if (!canvas.Ok())
        {
            // Without a usable canvas nothing is painted and no file is written.
            return false;
        }
        PaintUiWidgets(canvas);
        PaintUiPictures(canvas);
        return canvas.WritePng(path);
    }

} // namespace art
