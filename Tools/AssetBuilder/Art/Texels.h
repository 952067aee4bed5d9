#ifndef TOOLS_ASSETBUILDER_ART_TEXELS_H
#define TOOLS_ASSETBUILDER_ART_TEXELS_H

#include <cstdint>
#include <functional>

#include "Art/Painter.h"

namespace art
{

    // Smooth value noise in [0, 1] that repeats with period 1 in u and v, made
    // of `period` lattice cells per unit, so textures built from it tile.
    double TileNoise(double u, double v, int period, uint32_t seed);
    // Sum of octaves of TileNoise (period doubling, amplitude halving), in [0, 1].
    double TileFbm(double u, double v, int period, int octaves, uint32_t seed);
    // Hash of a lattice point in [0, 1), for scattering details.
    double Hash01(int x, int y, uint32_t seed);

    // Per-texel painting of an atlas region. The function gets fu across (0 at
    // the left edge) and fv up (0 at the bottom edge), both texel centres in
    // (0, 1), plus the texel's column and row inside the region counted the same
    // way (col from the left, up from the bottom).
    using TexelFunction = std::function<Colour(double fu, double fv, int col, int up)>;
    void FillRegion(Canvas& canvas, const AtlasRegion& region, const TexelFunction& texel);

} // namespace art

#endif
