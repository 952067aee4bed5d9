#ifndef TOOLS_ASSETBUILDER_ART_PILOTART_H
#define TOOLS_ASSETBUILDER_ART_PILOTART_H

#include <cairo.h>

#include "Art/Painter.h"

namespace art
{

    constexpr int kPilotCount = 6;

    // The pilots' names as the cards show them: Taku, Earl, Mito, Fio, Mei, Uki.
    const char* PilotName(int pilot);
    // The card's background colour, which the small icons reuse.
    Colour PilotBackground(int pilot);

    // Draws pilot `pilot` (0..5) head and shoulders in a unit space: the face is
    // about one unit tall, centred on (0, 0), y down. Callers translate and scale.
    void DrawPilot(cairo_t* cr, int pilot);

    // The narrator of the bottom panel: a one-eyed old sky pirate.
    void DrawNarrator(cairo_t* cr);

} // namespace art

#endif
