#ifndef TOOLS_ASSETBUILDER_ART_PLANEART_H
#define TOOLS_ASSETBUILDER_ART_PLANEART_H

#include <cairo.h>

#include "Art/Painter.h"

namespace art
{

    enum class PlaneKind
    {
        Biplane = 0,
        Monoplane = 1,
        Seaplane = 2
    };

    // Side view in a unit space: nose to the right at x = +1, tail at x = -1,
    // y down, the fuselage centre line at y = 0. `paint` is the body colour.
    void DrawPlaneSide(cairo_t* cr, PlaneKind kind, const Colour& paint);

    // Top view silhouette in a unit space: nose at y = +1, tail at y = -1, wings
    // along x (span -1 .. +1), in one colour. It is symmetric, so either wing
    // may face either way.
    void DrawPlaneTopSilhouette(cairo_t* cr, const Colour& colour);

} // namespace art

#endif
