/*
 * Makes repeatable value noise from hashed lattice points and paints atlas regions texel by texel.
 * TileFbm sums octaves of TileNoise, which blends four Hash01 corner values; a given seed gives
 * the same result on each run, as nothing is stored between calls. FillRegion writes pixels
 * straight into the canvas, and does so between Flush and MarkDirty.
 */
#include "Art/Texels.h"

#include <cmath>

namespace art
{

    namespace
    {

        uint32_t HashPoint(int x, int y, uint32_t seed)
        {
            uint32_t h =
                static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
            h = (h ^ (h >> 13)) * 1274126177u;
            return h ^ (h >> 16);
        }

        double Smooth(double t)
        {
            return t * t * (3.0 - 2.0 * t);
        }

        int Wrap(int i, int period)
        {
            // The % operator keeps the sign of i, so -1 with period 4 gives -1, which is lifted to
            // 3.
            const int m = i % period;
            return m < 0 ? m + period : m;
        }

    } // namespace

    double Hash01(int x, int y, uint32_t seed)
    {
        return (HashPoint(x, y, seed) & 0xffffff) / static_cast<double>(0x1000000);
    }

    double TileNoise(double u, double v, int period, uint32_t seed)
    {
        const double x = u * period;
        const double y = v * period;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double tx = Smooth(x - x0);
        const double ty = Smooth(y - y0);
        const int ax = Wrap(x0, period);
        // Wrapping the far corner makes the last cell blend towards lattice point 0, so opposite
        // edges meet without a seam.
        const int bx = Wrap(x0 + 1, period);
        const int ay = Wrap(y0, period);
        const int by = Wrap(y0 + 1, period);
        const double v00 = Hash01(ax, ay, seed);
        const double v10 = Hash01(bx, ay, seed);
        const double v01 = Hash01(ax, by, seed);
        const double v11 = Hash01(bx, by, seed);
        const double top = v00 + (v10 - v00) * tx;
        const double bottom = v01 + (v11 - v01) * tx;
        return top + (bottom - top) * ty;
    }

    double TileFbm(double u, double v, int period, int octaves, uint32_t seed)
    {
        double sum = 0.0;
        double amplitude = 1.0;
        double total = 0.0;
        for (int i = 0; i < octaves; ++i)
        {
            sum += amplitude * TileNoise(u, v, period, seed + static_cast<uint32_t>(i) * 101u);
            total += amplitude;
            amplitude *= 0.5;
            period *= 2;
        }
        // Dividing by the summed weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 =
        // 1.75.
        return sum / total;
    }

    void FillRegion(Canvas& canvas, const AtlasRegion& region, const TexelFunction& texel)
    {
        canvas.Flush();
        const int size = canvas.Size();
        for (int up = 0; up < region.h; ++up)
        {
            // Region rows count up from the bottom and canvas rows down: with size 1024, region.y
            // 0 and up 0 give row 1023.
            const int row = size - 1 - (region.y + up);
            const double fv = (up + 0.5) / region.h;
            for (int col = 0; col < region.w; ++col)
            {
                const double fu = (col + 0.5) / region.w;
                canvas.SetPixel(region.x + col, row, texel(fu, fv, col, up));
            }
        }
        canvas.MarkDirty();
    }

} // namespace art
