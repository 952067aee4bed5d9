/*
 * Paints the ground, building and nature surfaces of the levels atlas and writes them to one PNG.
 * BuildLevelsAtlas lays an opaque background over the canvas, then Ground, Buildings and Nature
 * hand one small colour function per region to Fill, which makes each result opaque before it
 * reaches the canvas. Those functions work in region fractions (fu across, fv up) or in texel
 * counts (col, up), and share the helpers for mottling, furrows, asphalt, facades and waves. Seams
 * stay hidden because pattern counts per tile are whole numbers and the noise comes from the Tile
 * functions. The background has to go first, and the single translucent texel last.
 */
#include "Art/LevelsAtlas.h"

#include <algorithm>
#include <cmath>

#include "Art/AtlasLayout.h"
#include "Art/Painter.h"
#include "Art/Texels.h"

namespace art
{

    namespace
    {

        using namespace levels;

        // Every texel of this atlas is opaque: the levels are drawn with an alpha
        // test of 0.9 or more.
        Colour Opaque(Colour c)
        {
            // The painters multiply and add tones without checking the result, so the limits are
            // applied here, once for all of them.
            c.r = std::clamp(c.r, 0.0, 1.0);
            c.g = std::clamp(c.g, 0.0, 1.0);
            c.b = std::clamp(c.b, 0.0, 1.0);
            // Whatever alpha a painter returns is replaced, so a new painter cannot make holes in
            // a level surface.
            c.a = 1.0;
            return c;
        }

        // Regions should be painted through this wrapper and not through FillRegion directly, as
        // the wrapper is what applies Opaque to each texel. f receives the position twice: as
        // fractions for smooth patterns and as whole texels for lines that must stay one texel
        // sharp.
        void Fill(Canvas& c, const AtlasRegion& r, const TexelFunction& f)
        {
            FillRegion(c, r, [&](double fu, double fv, int col, int up) { return Opaque(f(fu, fv, col, up)); });
        }

        // Noise-mottled colour between two tones.
        Colour Mottle(double fu, double fv, const Colour& a, const Colour& b, int period, uint32_t seed)
        {
            // The noise value is the blend weight: 0 gives a, 1 gives b. Callers pass their own
            // seed so that two surfaces do not show the same blotches.
            return Mix(a, b, TileFbm(fu, fv, period, 4, seed));
        }

        // Rows of a crop along fv, `rows` per tile.
        Colour Furrows(double fu, double fv, int rows, const Colour& ridge, const Colour& trough, uint32_t seed)
        {
            // rows must be a whole number or the wave breaks at the tile edge. With 8 rows in 128
            // texels a furrow is 16 texels wide: fu 1/32 is a full ridge (s = 1) and fu 3/32 a
            // full trough (s = 0).
            const double s = 0.5 + 0.5 * std::sin(fu * rows * 2 * M_PI);
            const Colour base = Mix(trough, ridge, s);
            // The noise varies brightness only, so ridge and trough keep their hue.
            return Scale(base, 0.85 + 0.2 * TileFbm(fu, fv, 4, 3, seed));
        }

        // Grey base shared by the runway, threshold, taxiway, road and bridge deck, which paint
        // their markings over it. The seed makes each of them differ in grain.
        Colour AsphaltAt(double fu, double fv, uint32_t seed)
        {
            const double n = TileFbm(fu, fv, 8, 4, seed);
            // The factor 128 turns fractions back into texel indices, so a speck is exactly one
            // texel in a region 128 wide. A region of another size would need another factor.
            const double speck =
                Hash01(static_cast<int>(fu * 128), static_cast<int>(fv * 128), seed) > 0.93 ? 0.06 : 0.0;
            const double v = 0.3 + 0.08 * n + speck;
            return {v, v, v * 1.03, 1};
        }

        // One storey every `storeyTexels` texels up, `across` windows per tile.
        Colour Facade(double fu, double fv, int across, int storeys, const Colour& wall, const Colour& glass,
                      double frame, uint32_t seed)
        {
            // The whole part of cu and cv numbers the window cell and the fraction is the place
            // inside it. With 4 across, fu 0.3 gives cu 1.2: cell 1, x 0.2. That is glass for a
            // frame of 0.18 but wall for a frame of 0.25. Both counts must be whole for the cells
            // to close at the tile edge.
            const double cu = fu * across;
            const double cv = fv * storeys;
            const double x = cu - std::floor(cu);
            const double y = cv - std::floor(cv);
            const double wallTone = 0.9 + 0.1 * TileFbm(fu, fv, 8, 3, seed);
            if (x > frame && x < 1 - frame && y > 0.3 && y < 0.85)
            {
                // Hashing the cell number, not the texel, gives a whole pane one reflection
                // strength. The last term brightens the pane towards its top, adding up to 0.11 at
                // y 0.85.
                const double reflect = Hash01(static_cast<int>(cu), static_cast<int>(cv), seed);
                return Mix(glass, Rgb(230, 240, 250), 0.15 + 0.25 * reflect + 0.2 * (y - 0.3));
            }
            // With 4 storeys a cell is 32 texels high, so this darker strip is about 3 texels at
            // the foot of each storey.
            if (y < 0.08)
            {
                return Scale(wall, 0.8 * wallTone); // floor line
            }
            return Scale(wall, wallTone);
        }

        // Bright broken wave crests on open water, in [0, 1]. Whole numbers of
        // waves across the tile keep it seamless.
        double WaveCrests(double fu, double fv, uint32_t seed)
        {
            // Bends the wave lines so they do not run straight. Being tileable noise, it shifts
            // the phase equally on both sides of a seam.
            const double warp = TileFbm(fu, fv, 4, 3, seed);
            const double a = std::sin(2 * M_PI * (fv * 6 + fu * 2 + 1.5 * warp));
            const double b = std::sin(2 * M_PI * (fv * 4 - fu * 3 + 1.2 * warp));
            // Keeps only the top of the waves and stretches it to 0..1: a height of 0.9 gives 0.5,
            // and anything below 0.8 gives 0.
            const double crest = std::max(0.0, std::max(a, b) - 0.8) / 0.2;
            const double broken = TileFbm(fu, fv, 8, 2, seed + 7);
            // Squaring narrows the crest, and the second noise cuts it into pieces: broken at 0.3
            // or less wipes it out. For crest 0.5 and broken 0.5 the result is 0.25 * 0.4 = 0.1.
            // The clamp removes the negative values, which would otherwise push the caller's blend
            // the wrong way.
            return std::clamp(crest * crest * (broken * 2.0 - 0.6), 0.0, 1.0);
        }

        // Natural ground, fields and paved surfaces. Markings are tested against fu and fv, so
        // their widths are fractions of the tile: 0.01 is 1.28 texels.
        void Ground(Canvas& c)
        {
            Fill(c, kGrass,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(70, 130, 45), Rgb(120, 170, 70), 4, 101); });
            Fill(c, kGrassDark,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(45, 95, 35), Rgb(85, 130, 50), 4, 102); });
            Fill(c, kFieldBrown,
                 [](double fu, double fv, int, int)
                 { return Furrows(fu, fv, 8, Rgb(150, 110, 70), Rgb(100, 70, 45), 103); });
            Fill(c, kFieldYellow,
                 [](double fu, double fv, int, int)
                 { return Furrows(fu, fv, 10, Rgb(230, 200, 100), Rgb(180, 150, 70), 104); });
            Fill(c, kFieldGreen,
                 [](double fu, double fv, int, int)
                 { return Furrows(fu, fv, 8, Rgb(130, 180, 70), Rgb(80, 130, 50), 105); });
            Fill(c, kConcrete,
                 [](double fu, double fv, int col, int up)
                 {
                     const double n = TileFbm(fu, fv, 8, 4, 106);
                     double v = 0.68 + 0.1 * n;
                     // Joints lie at texels 0 and 64. Only the low edge of the tile carries one,
                     // so the spacing stays 64 across a seam instead of showing a double line.
                     if (col % 64 == 0 || up % 64 == 0)
                     {
                         v -= 0.12; // expansion joints
                     }
                     return Colour{v, v, v * 0.97, 1};
                 });
            Fill(c, kAsphalt, [](double fu, double fv, int, int) { return AsphaltAt(fu, fv, 107); });
            Fill(c, kRunway,
                 [](double fu, double fv, int, int)
                 {
                     Colour col = AsphaltAt(fu, fv, 108);
                     // The dash covers 0.6 of the tile. The 0.2 left at each end joins with the
                     // next tile into a gap of 0.4.
                     const bool centreDash = std::fabs(fu - 0.5) < 0.018 && fv > 0.2 && fv < 0.8;
                     const bool edge = std::fabs(fu - 0.03) < 0.012 || std::fabs(fu - 0.97) < 0.012;
                     if (centreDash || edge)
                     {
                         col = Rgb(235, 235, 230);
                     }
                     // Tyre marks down the middle.
                     const double tyre = std::exp(-std::pow((fu - 0.5) * 8, 2)) * TileFbm(fu, fv, 8, 2, 109);
                     // Applied after the markings, so rubber also dulls the centre dash by up to
                     // 0.3. At the edge lines the bell curve has dropped to almost nothing, and
                     // they stay bright.
                     return Scale(col, 1.0 - 0.3 * tyre);
                 });
            Fill(c, kRunwayThreshold,
                 [](double fu, double fv, int, int)
                 {
                     Colour col = AsphaltAt(fu, fv, 110);
                     // Eight bars with a pitch of 16 texels. Painting only the middle half of each
                     // gives bars 8 texels wide and leaves 4 texels of asphalt at both sides of
                     // the tile.
                     const double bar = std::fmod(fu * 8, 1.0);
                     if (bar > 0.25 && bar < 0.75 && fv > 0.15 && fv < 0.85)
                     {
                         col = Rgb(235, 235, 230);
                     }
                     return col;
                 });
            Fill(c, kTaxiway,
                 [](double fu, double fv, int, int)
                 {
                     Colour col = AsphaltAt(fu, fv, 111);
                     // No limit on fv, so the line runs on unbroken from tile to tile.
                     if (std::fabs(fu - 0.5) < 0.02)
                     {
                         col = Rgb(240, 200, 40);
                     }
                     return col;
                 });
            Fill(c, kRoad,
                 [](double fu, double fv, int, int)
                 {
                     // Darkened before the markings are set, so the dashes and kerbs keep their
                     // full brightness.
                     Colour col = Scale(AsphaltAt(fu, fv, 112), 0.85);
                     if (std::fabs(fu - 0.5) < 0.015 && fv > 0.25 && fv < 0.75)
                     {
                         col = Rgb(240, 240, 235);
                     }
                     // Each kerb is about 5 texels wide at the outer edges in fu, so the road is
                     // meant to repeat along fv.
                     if (fu < 0.04 || fu > 0.96)
                     {
                         col = Rgb(170, 170, 165); // kerbs
                     }
                     return col;
                 });
            Fill(c, kPavement,
                 [](double fu, double fv, int col, int up)
                 {
                     double v = 0.75 + 0.06 * TileFbm(fu, fv, 8, 3, 113);
                     if (col % 32 == 0 || up % 32 == 0)
                     {
                         v -= 0.15;
                     }
                     return Colour{v, v * 0.98, v * 0.94, 1};
                 });
        }

        // Walls, roofs and other built surfaces, plus the park, planks and bridge deck.
        void Buildings(Canvas& c)
        {
            Fill(c, kFacadeOffice,
                 [](double fu, double fv, int, int)
                 { return Facade(fu, fv, 4, 4, Rgb(200, 195, 185), Rgb(70, 110, 150), 0.18, 120); });
            Fill(c, kFacadeBrick,
                 [](double fu, double fv, int col, int up)
                 {
                     // The 4 x 4 cells and the frame of 0.25 are repeated in the mortar test
                     // below. Change them in both places, or mortar runs over the glass.
                     Colour brick = Facade(fu, fv, 4, 4, Rgb(160, 80, 60), Rgb(60, 80, 100), 0.25, 121);
                     // Mortar lines on the wall parts.
                     const int row = up / 4;
                     // Courses are 4 texels high and bricks 8 wide, with odd rows shifted by half
                     // a brick: up 5 is row 1, with upright joints at col 4, 12, 20. A tile holds
                     // 32 rows, an even number, so the bond carries on across the seam.
                     if (up % 4 == 0 || ((col + (row % 2) * 4) % 8 == 0))
                     {
                         const double cu = fu * 4 - std::floor(fu * 4);
                         const double cv = fv * 4 - std::floor(fv * 4);
                         if (!(cu > 0.25 && cu < 0.75 && cv > 0.3 && cv < 0.85))
                         {
                             brick = Rgb(180, 170, 160);
                         }
                     }
                     return brick;
                 });
            Fill(c, kFacadeGlass,
                 [](double fu, double fv, int, int)
                 { return Facade(fu, fv, 4, 4, Rgb(90, 110, 130), Rgb(90, 150, 200), 0.06, 122); });
            Fill(c, kFacadeStone,
                 [](double fu, double fv, int, int)
                 { return Facade(fu, fv, 3, 4, Rgb(215, 200, 170), Rgb(60, 70, 90), 0.28, 123); });
            Fill(c, kRoof,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(90, 90, 95), Rgb(140, 140, 140), 16, 124); });
            Fill(c, kCorrugated,
                 [](double fu, double fv, int, int)
                 {
                     // Sixteen ribs of 8 texels each, with brightness swinging between 0.6 and
                     // 1.0.
                     const double rib = 0.8 + 0.2 * std::sin(fu * 16 * 2 * M_PI);
                     return Scale(Rgb(190, 195, 200), rib * (0.92 + 0.08 * TileFbm(fu, fv, 4, 2, 125)));
                 });
            Fill(c, kCorrugatedDark,
                 [](double fu, double fv, int, int)
                 {
                     const double rib = 0.8 + 0.2 * std::sin(fu * 16 * 2 * M_PI);
                     return Scale(Rgb(110, 125, 120), rib * (0.92 + 0.08 * TileFbm(fu, fv, 4, 2, 126)));
                 });
            Fill(c, kBridgePaint,
                 [](double fu, double fv, int, int)
                 { return Scale(Rgb(200, 70, 40), 0.9 + 0.1 * TileFbm(fu, fv, 8, 3, 127)); });
            Fill(c, kWhiteRender,
                 [](double fu, double fv, int, int)
                 {
                     const double v = 0.88 + 0.08 * TileFbm(fu, fv, 8, 3, 128);
                     return Colour{v, v, v * 0.97, 1};
                 });
            Fill(c, kLighthouseBands,
                 [](double fu, double fv, int, int)
                 {
                     const double tone = 0.92 + 0.08 * TileFbm(fu, fv, 8, 2, 129);
                     // The hard change at half height and the one at the seam alternate, so
                     // stacked tiles give bands of equal height.
                     return Scale(fv < 0.5 ? Rgb(200, 40, 40) : Rgb(240, 240, 235), tone);
                 });
            Fill(c, kTowerGlass,
                 [](double fu, double fv, int, int)
                 {
                     // Four panes of 32 texels, each with a dark mullion about 3 texels wide on
                     // its left side.
                     const double x = std::fmod(fu * 4, 1.0);
                     if (x < 0.08)
                     {
                         return Rgb(50, 55, 60);
                     }
                     return Mix(Rgb(40, 90, 100), Rgb(150, 200, 210), fv * 0.6);
                 });
            Fill(c, kPark,
                 [](double fu, double fv, int, int)
                 {
                     Colour g = Mottle(fu, fv, Rgb(80, 150, 60), Rgb(120, 180, 80), 4, 130);
                     // Both paths cross the full tile through its centre, so neighbouring tiles
                     // link them into a grid.
                     if (std::fabs(fu - 0.5) < 0.03 || std::fabs(fv - 0.5) < 0.03)
                     {
                         g = Rgb(200, 185, 150); // paths
                     }
                     return g;
                 });
            Fill(c, kRoofTiles,
                 [](double fu, double fv, int col, int up)
                 {
                     double v = 0.85 + 0.15 * std::sin(fv * 16 * 2 * M_PI);
                     // Sideways joints come every 16 texels and move by 8 on odd courses: up 9 is
                     // course 1, with joints at col 8, 24, 40. The 8 texel course matches one
                     // period of the sine above, so shading and joints stay in step.
                     if (((col + (up / 8) % 2 * 8) % 16) == 0)
                     {
                         v -= 0.2;
                     }
                     return Scale(Rgb(180, 80, 50), v);
                 });
            Fill(c, kPlanks,
                 [](double fu, double fv, int col, int)
                 {
                     double v = 0.8 + 0.2 * TileNoise(fu, fv, 32, 131);
                     // One dark column per 16 texels separates the boards, which run along fv.
                     if (col % 16 == 0)
                     {
                         v -= 0.3;
                     }
                     return Scale(Rgb(140, 100, 65), v);
                 });
            Fill(c, kBridgeDeck,
                 [](double fu, double fv, int, int)
                 {
                     Colour col = AsphaltAt(fu, fv, 132);
                     // Dashes at the quarter points and the solid yellow line at the middle split
                     // the deck into four equal lanes.
                     for (double lane : {0.25, 0.75})
                     {
                         if (std::fabs(fu - lane) < 0.012 && fv > 0.25 && fv < 0.75)
                         {
                             col = Rgb(235, 235, 230);
                         }
                     }
                     if (std::fabs(fu - 0.5) < 0.02)
                     {
                         col = Rgb(240, 200, 40);
                     }
                     return col;
                 });
        }

        // Water, cloud, rock, earth and vegetation, built mainly from layered noise.
        void Nature(Canvas& c)
        {
            Fill(c, kSea,
                 [](double fu, double fv, int, int)
                 {
                     const double n = TileFbm(fu, fv, 4, 4, 140);
                     // The inner blend is the water colour and the outer one lays glints over it.
                     // The factor 0.6 keeps even the strongest crest partly blue; the night sea
                     // uses 0.45 for fainter ones.
                     return Mix(Mix(Rgb(20, 70, 130), Rgb(40, 110, 170), n), Rgb(200, 230, 250),
                                WaveCrests(fu, fv, 141) * 0.6);
                 });
            Fill(c, kSeaNight,
                 [](double fu, double fv, int, int)
                 {
                     const double n = TileFbm(fu, fv, 4, 4, 142);
                     return Mix(Mix(Rgb(8, 12, 30), Rgb(20, 30, 60), n), Rgb(120, 130, 170),
                                WaveCrests(fu, fv, 143) * 0.45);
                 });
            Fill(c, kCloudSea,
                 [](double fu, double fv, int, int)
                 {
                     const double n = TileFbm(fu, fv, 4, 5, 144);
                     // An exponent below 1 lifts the middle tones: 0.5 becomes about 0.57, so the
                     // lit colour prevails.
                     return Mix(Rgb(170, 100, 60), Rgb(250, 200, 140), std::pow(n, 0.8));
                 });
            Fill(c, kSand,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(200, 180, 130), Rgb(235, 215, 165), 8, 145); });
            Fill(c, kRock,
                 [](double fu, double fv, int, int)
                 {
                     const double n = TileFbm(fu, fv, 4, 5, 146);
                     // Texels where the noise passes close to 0.5 form thin winding contour lines,
                     // which serve as cracks. A larger tolerance makes them wider.
                     const double crack = std::fabs(TileNoise(fu, fv, 8, 147) - 0.5) < 0.02 ? 0.7 : 1.0;
                     return Scale(Mix(Rgb(90, 90, 95), Rgb(150, 145, 140), n), crack);
                 });
            Fill(c, kCliff,
                 [](double fu, double fv, int, int)
                 {
                     // Six whole bands per tile along fv. The noise moves them by at most about a
                     // third of a band, enough to bend the layers without losing their direction.
                     const double strata = 0.5 + 0.5 * std::sin((fv * 6 + 0.3 * TileFbm(fu, fv, 4, 3, 148)) * 2 * M_PI);
                     return Mix(Rgb(70, 65, 70), Rgb(120, 110, 105), 0.5 * strata + 0.5 * TileFbm(fu, fv, 8, 3, 149));
                 });
            Fill(c, kIslandEarth,
                 [](double fu, double fv, int, int)
                 {
                     const double strata = 0.5 + 0.5 * std::sin((fv * 5 + 0.4 * TileFbm(fu, fv, 4, 3, 150)) * 2 * M_PI);
                     Colour col = Mix(Rgb(100, 55, 35), Rgb(160, 95, 55), strata);
                     // The same contour trick as the cracks in kRock, but here the texel is
                     // recoloured, not darkened.
                     const double root = std::fabs(TileNoise(fu * 1.0, fv, 8, 151) - 0.5);
                     if (root < 0.015)
                     {
                         col = Rgb(70, 45, 30);
                     }
                     return col;
                 });
            Fill(c, kIslandGrass,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(80, 120, 40), Rgb(150, 160, 60), 4, 152); });
            Fill(c, kDirt,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(110, 80, 55), Rgb(160, 125, 85), 8, 153); });
            Fill(c, kGrassNight,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(20, 40, 35), Rgb(40, 70, 55), 4, 154); });
            Fill(c, kRockNight,
                 [](double fu, double fv, int, int)
                 { return Mottle(fu, fv, Rgb(40, 45, 60), Rgb(85, 90, 110), 4, 155); });
            Fill(c, kTrees,
                 [](double fu, double fv, int, int)
                 {
                     const double n = TileFbm(fu, fv, 8, 3, 156);
                     const double clump = TileNoise(fu, fv, 8, 157);
                     // Multiplying the two noises leaves gaps dark unless both are high: 0.5 and
                     // 0.5 give 0.4, and the power lowers that to about 0.33.
                     return Mix(Rgb(25, 60, 25), Rgb(90, 150, 60), std::pow(n * clump * 1.6, 1.2));
                 });
            Fill(c, kBay,
                 [](double fu, double fv, int, int)
                 {
                     const double ripple = 0.5 + 0.5 * std::sin((fv * 8 + TileFbm(fu, fv, 4, 2, 158)) * 2 * M_PI);
                     // Weights of 0.6 and 0.4 add up to 1, so ripple and noise together stay
                     // within the two water colours.
                     return Mix(Rgb(30, 90, 110), Rgb(60, 130, 150), ripple * 0.6 + 0.4 * TileFbm(fu, fv, 4, 3, 159));
                 });
        }

    } // namespace

    // Returns false if the canvas could not be made, before anything is painted, or if WritePng
    // reports failure.
    bool BuildLevelsAtlas(const std::string& path)
    {
        Canvas canvas;
        if (!canvas.Ok())
        {
            return false;
        }
        // Free space stays opaque too, so nothing sampled by a stray UV vanishes
        // under the level's alpha test.
        cairo_set_source_rgb(canvas.Cr(), 0.45, 0.55, 0.35);
        // Covers the whole canvas, so it must come before the regions. They may then be painted in
        // any order, because their rectangles in the layout do not overlap.
        cairo_paint(canvas.Cr());
        Ground(canvas);
        Buildings(canvas);
        Nature(canvas);
        // cairo writes a wholly opaque surface as RGB; one barely translucent
        // texel in the free corner keeps the file RGBA like the other atlases
        // (254 still passes the levels' alpha test).
        canvas.Flush();
        // Written straight to the pixels, so cairo needs the flush before it and the dirty mark
        // after it. It must also follow the painting, since Fill would make the texel opaque again
        // if a region covered it.
        canvas.SetPixel(canvas.Size() - 1, canvas.Size() - 1, Colour{0.45, 0.55, 0.35, 254.0 / 255.0});
        canvas.MarkDirty();
        return canvas.WritePng(path);
    }

} // namespace art
