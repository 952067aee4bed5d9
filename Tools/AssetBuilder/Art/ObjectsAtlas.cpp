/*
 * Paints particles, clouds, plane paint, pick-ups and props into named regions of one canvas, then
 * writes it as a PNG. Every painter takes the same Canvas and mostly calls FillRegion with a
 * lambda that turns a texel's place into a colour: fu and fv are fractions of the region, with fv
 * growing upwards, while col and up count texels. Shapes and lettering are drawn with cairo
 * between Begin and End, where y grows downwards. Such drawing has to follow the fill of its
 * region, or the fill would cover it. BuildObjectsAtlas checks the canvas first, runs the painters
 * in turn and returns the result of the write.
 */
#include "Art/ObjectsAtlas.h"

#include <algorithm>
#include <cmath>

#include "Art/AtlasLayout.h"
#include "Art/Painter.h"
#include "Art/PlaneArt.h"
#include "Art/Texels.h"

namespace art
{

    namespace
    {

        using namespace objects;

        double Clamp01(double v)
        {
            return std::clamp(v, 0.0, 1.0);
        }

        // Distance from the region's centre in units of half its size.
        double Radial(double fu, double fv)
        {
            // The result is 0 at the centre, 1 at the middle of each edge and about 1.41 in the
            // corners, so callers that blend by it clamp first. Both axes are scaled separately,
            // so in a region that isn't square a constant distance is an ellipse.
            const double dx = (fu - 0.5) * 2.0;
            const double dy = (fv - 0.5) * 2.0;
            return std::sqrt(dx * dx + dy * dy);
        }

        // ---- Particles, clouds, shadow -------------------------------------------

        // A soft puff that reaches zero alpha well inside the region, so the
        // particle rectangles keep a transparent gutter.
        void Puff(Canvas& c, const AtlasRegion& r, uint32_t seed, double core, const Colour& inner, const Colour& outer)
        {
            FillRegion(c, r,
                       [&](double fu, double fv, int, int)
                       {
                           const double angleNoise = TileFbm(fu, fv, 4, 3, seed);
                           // The noise stretches or shrinks the radius to make the outline uneven.
                           // For noise in 0 to 1 the divisor runs from 0.8 to 0.95, so the puff
                           // ends before the middle of the region's edges.
                           const double d = Radial(fu, fv) / (0.8 + 0.15 * angleNoise);
                           // Full strength up to d = core, then a straight fall to 0 at d = 1.
                           // With core 0.35, d = 0.675 gives 0.325 / 0.65 = 0.5. The core must
                           // stay below 1, or this divides by zero.
                           const double a = Clamp01((1.0 - d) / (1.0 - core));
                           // Smoothstep flattens the ramp at both ends, so neither the core nor
                           // the rim shows a hard line: 0.25 becomes about 0.16 and 0.5 stays 0.5.
                           const double alpha = a * a * (3 - 2 * a);
                           // The tint follows d rather than the alpha ramp, so the colour still
                           // shifts from inner to outer inside the fully opaque core.
                           Colour col = Mix(outer, inner, Clamp01(1.0 - d));
                           col.a = alpha;
                           return col;
                       });
        }

        void Particles(Canvas& c)
        {
            Puff(c, kFire, 11, 0.35, Rgb(255, 255, 220), Rgb(255, 200, 90));
            Puff(c, kSmoke, 23, 0.2, Rgb(255, 255, 255), Rgb(200, 200, 200));
            FillRegion(c, kTrail,
                       [](double fu, double fv, int, int)
                       {
                           const double d = Radial(fu, fv) / 0.92;
                           // The clamp has to come before the power below: in the corners 1 - d is
                           // negative, and std::pow of a negative base with exponent 1.2 is NaN.
                           const double a = Clamp01(1.0 - d);
                           return Colour{1, 1, 1, std::pow(a, 1.2)};
                       });
        }

        void Clouds(Canvas& c)
        {
            // The clouds show only where alpha > 0.5, so each gets a broad solid
            // core of overlapping lobes with a short soft edge.
            const struct
            {
                AtlasRegion r;
                double lobes[4][3]; // centre u, centre v, radius (in region units)
            } clouds[] = {
                {kCloud1, {{0.5, 0.45, 0.34}, {0.26, 0.38, 0.22}, {0.74, 0.4, 0.22}, {0.52, 0.64, 0.26}}},
                {kCloud2, {{0.5, 0.48, 0.3}, {0.24, 0.45, 0.22}, {0.76, 0.48, 0.22}, {0.38, 0.62, 0.22}}},
                {kCloud3, {{0.44, 0.45, 0.32}, {0.68, 0.5, 0.27}, {0.24, 0.38, 0.2}, {0.6, 0.68, 0.2}}},
            };
            uint32_t seed = 40;
            for (const auto& cloud : clouds)
            {
                // Stepped before use, so the three clouds get seeds 41, 42 and 43. The seed
                // depends on the position in the table, so reordering the rows changes the
                // outlines.
                ++seed;
                FillRegion(c, cloud.r,
                           [&](double fu, double fv, int, int)
                           {
                               double best = 0.0;
                               for (const auto& lobe : cloud.lobes)
                               {
                                   const double dx = fu - lobe[0];
                                   const double dy = fv - lobe[1];
                                   const double d = std::sqrt(dx * dx + dy * dy) / lobe[2];
                                   // 1 - d is 1 at a lobe's centre and 0 at its radius. Taking the
                                   // maximum joins the lobes into one shape without making the
                                   // overlaps stronger.
                                   best = std::max(best, 1.0 - d);
                               }
                               if (best <= -0.05)
                               {
                                   return Colour{1, 1, 1, 0};
                               }
                               // Centred on zero, so the noise pushes the outline in as well as
                               // out, by at most 0.06 for noise in 0 to 1.
                               const double wobble = (TileFbm(fu, fv, 6, 2, seed) - 0.5) * 0.12;
                               // The gain of 5 sets how short the soft edge is. Without wobble,
                               // alpha passes 0.5 at best = 0.1 and is full at 0.2, so a lone lobe
                               // of radius 0.34 shows out to 90% of it, about 0.306.
                               const double a = Clamp01((best + wobble) * 5.0);
                               const double shade = 0.85 + 0.15 * fv; // lighter on top
                               // A slight blue tint: the bottom gives 0.85, 0.85, 0.88. At the top
                               // shade reaches 1.0, and the min keeps blue from going above it.
                               return Colour{shade, shade, std::min(1.0, shade + 0.03), a};
                           });
            }
        }

        void Shadow(Canvas& c)
        {
            // The shadow quad's nose (+z) is at the image's bottom edge (small v),
            // the plane spanning rows 15..45 up from the bottom and nearly the full
            // width (see the quad's 100 x 200 unit mapping).
            c.Begin(kShadow);
            cairo_t* cr = c.Cr();
            const double w = kShadow.w;
            const double h = kShadow.h;
            // The 30 is the middle of rows 15 to 45. Those rows count up from the bottom and cairo
            // counts down from the top, hence the subtraction from h.
            cairo_translate(cr, w / 2.0, h - 30.0); // region-local, y down: nose below
            // One silhouette unit becomes 20 texels across and 14 down. The scale must follow the
            // translate, because cairo would otherwise multiply the offset by these factors too.
            cairo_scale(cr, 20.0, 14.0);
            DrawPlaneTopSilhouette(cr, Colour{0, 0, 0, 0.85});
            c.End();
        }

        // ---- Plane paint ---------------------------------------------------------------

        void PlanePaint(Canvas& c)
        {
            FillRegion(c, kPlanePaint,
                       [](double fu, double fv, int col, int up)
                       {
                           // Near-white with faint panel seams every 16 texels.
                           double v = 0.93 + 0.05 * TileFbm(fu, fv, 4, 2, 5);
                           // Columns 0, 32, 64 and so on form the upright seams, rows 0, 16, 32
                           // and so on the level ones. A crossing is darkened once, not twice.
                           if (col % 32 == 0 || up % 16 == 0)
                           {
                               v -= 0.12;
                           }
                           // One texel in every 8 columns, on the row halfway between two level
                           // seams. Neither test can match a seam column or row, so this cut never
                           // adds to the one above.
                           if ((col % 8 == 4) && (up % 16 == 8))
                           {
                               v -= 0.1; // rivets
                           }
                           return Colour{v, v, v * 0.98, 1};
                       });
            FillRegion(c, kPlaneWood,
                       [](double fu, double fv, int, int)
                       {
                           // Twelve sine bands over the height, bent by the low-frequency noise so
                           // they look like grain rather than ruled lines, with finer noise on
                           // top.
                           const double grain = TileNoise(fu * 1.0, fv, 32, 9) * 0.5 +
                                                0.5 * std::sin((fv * 12 + TileFbm(fu, fv, 4, 3, 7)) * 2 * M_PI);
                           // For noise in 0 to 1 grain runs from -0.5 to 1, which puts v between
                           // 0.625 and 1. The negative part is why the base is 0.75 and not lower.
                           const double v = 0.75 + 0.25 * grain;
                           return Colour{0.62 * v, 0.4 * v, 0.22 * v, 1};
                       });
            FillRegion(c, kPlaneMetal,
                       [](double fu, double fv, int, int)
                       {
                           const double brushed = TileNoise(fu, fv, 64, 3) * 0.4 + TileFbm(fu, fv, 4, 3, 4) * 0.6;
                           const double v = 0.62 + 0.2 * brushed;
                           // The blue lift stays in range: v is at most 0.82 for noise in 0 to 1,
                           // so blue peaks near 0.85. Raising the base brightness uses up that
                           // margin.
                           return Colour{v, v, v * 1.04, 1};
                       });
            FillRegion(c, kPlaneDark, [](double, double, int, int) { return Rgb(30, 30, 34); });
            FillRegion(c, kPlaneGlass,
                       [](double fu, double fv, int, int)
                       {
                           // A soft highlight along the diagonal fu + fv = 1.2. It is 1 on that
                           // line and falls to about 0.37 where the sum is off by 1/6; the factor
                           // 6 sets its width.
                           const double streak = std::exp(-std::pow((fu + fv - 1.2) * 6, 2));
                           // The sky-like gradient runs from dark at the bottom to light at the
                           // top. The factor 0.8 keeps some of it visible even at the centre of
                           // the streak.
                           return Mix(Mix(Rgb(30, 60, 100), Rgb(110, 170, 220), fv), Rgb(240, 250, 255), streak * 0.8);
                       });
            FillRegion(c, kPlaneRoundel,
                       [](double fu, double fv, int, int)
                       {
                           const double d = Radial(fu, fv);
                           // The tests go from the centre outwards and each relies on the earlier
                           // ones having returned. What is left beyond 0.9, including the corners,
                           // gets the off-white at the end.
                           if (d < 0.3)
                           {
                               return Rgb(220, 40, 40);
                           }
                           if (d < 0.6)
                           {
                               return Rgb(250, 250, 250);
                           }
                           if (d < 0.9)
                           {
                               return Rgb(40, 70, 170);
                           }
                           return Rgb(240, 240, 240);
                       });
            FillRegion(c, kPilotLeather,
                       [](double fu, double fv, int, int)
                       {
                           const double v = 0.85 + 0.15 * TileFbm(fu, fv, 8, 2, 12);
                           return Scale(Rgb(120, 75, 40), v);
                       });
            FillRegion(c, kPlaneFloat,
                       [](double fu, double fv, int, int)
                       {
                           const double v = 0.8 + 0.06 * TileFbm(fu, fv, 4, 2, 13);
                           return Colour{v, v, v * 1.02, 1};
                       });
        }

        void Propeller(Canvas& c)
        {
            FillRegion(c, kPropBlur,
                       [](double fu, double fv, int, int)
                       {
                           const double d = Radial(fu, fv);
                           if (d > 0.98)
                           {
                               return Colour{0, 0, 0, 0};
                           }
                           // Faint near the hub, denser towards the tips where the blades
                           // sweep fastest, with a bright yellow tip ring.
                           const double tip = std::exp(-std::pow((d - 0.9) * 18, 2));
                           // The body alpha grows from 0.12 at the hub to about 0.3 at the rim.
                           const double body = 0.12 + 0.18 * d;
                           Colour col = Mix(Rgb(70, 50, 35), Rgb(250, 220, 60), tip);
                           // On the tip ring at d = 0.9 the sum is 0.282 + 0.5 = 0.782, so the cap
                           // of 0.75 applies. The last factor is 1 up to about d = 0.947 and drops
                           // to 0 at 0.98, which softens the rim and meets the transparent outside
                           // without a step.
                           col.a = std::min(0.75, body + 0.5 * tip) * Clamp01((0.98 - d) * 30);
                           return col;
                       });
            FillRegion(c, kPropBlade,
                       [](double fu, double fv, int, int)
                       {
                           // The top 12% of the region is the painted blade tip.
                           if (fv > 0.88)
                           {
                               return Rgb(250, 210, 40);
                           }
                           // Three waves across fu give grain lines that run along fv, towards the
                           // tip. The sine has both signs, so brightness ranges from 0.7 to 1.0.
                           const double grain = 0.85 + 0.15 * std::sin((fu * 3 + TileFbm(fu, fv, 4, 2, 3)) * 2 * M_PI);
                           return Scale(Rgb(150, 95, 50), grain);
                       });
        }

        // ---- Pick-ups and rings ------------------------------------------------------

        void Pickups(Canvas& c)
        {
            FillRegion(c, kBalloonSkin,
                       [](double fu, double fv, int, int)
                       {
                           const double v = 0.92 + 0.08 * fv;
                           return Colour{v, v, v, 1};
                       });
            FillRegion(c, kBalloonString, [](double, double, int, int) { return Rgb(215, 215, 210); });
            FillRegion(c, kCoinFace,
                       [](double fu, double fv, int, int)
                       {
                           const double d = Radial(fu, fv);
                           const Colour gold = Rgb(250, 200, 50);
                           const Colour deep = Rgb(200, 140, 20);
                           const Colour light = Rgb(255, 235, 130);
                           if (d > 0.86)
                           {
                               // Light at the inner side of the rim, deep gold at d = 1. The clamp
                               // holds the corners, where d reaches about 1.41, at the deep
                               // colour.
                               return Mix(light, deep, Clamp01((d - 0.86) / 0.14)); // raised rim
                           }
                           // A dark ring between 0.78 and 0.86 that sets the rim off from the
                           // face. It depends on the rim test having returned first.
                           if (d > 0.78)
                           {
                               return deep;
                           }
                           return Mix(gold, deep, 0.2 + 0.3 * TileFbm(fu, fv, 8, 2, 17));
                       });
            // A raised five-pointed star in the middle.
            c.Begin(kCoinFace);
            cairo_t* cr = c.Cr();
            const double cx = kCoinFace.w / 2.0;
            const double cy = kCoinFace.h / 2.0;
            // The first pass draws a dark copy two texels to the right and down as a shadow, the
            // second the star itself over it. Swapping them would put the shadow on top.
            for (int pass = 0; pass < 2; ++pass)
            {
                const double offset = pass == 0 ? 2.0 : 0.0;
                // With an empty path cairo treats the first cairo_line_to as a move, so the loop
                // needs no special case for its first point.
                cairo_new_path(cr);
                for (int i = 0; i < 10; ++i)
                {
                    // Ten points in steps of 36 degrees, switching between the outer radius 40 and
                    // the inner 17. It starts at -90 degrees, which is straight up because cairo's
                    // y grows downwards: point 0 is at (cx, cy - 40).
                    const double angle = -M_PI / 2 + i * M_PI / 5;
                    const double radius = (i % 2 == 0) ? 40.0 : 17.0;
                    cairo_line_to(cr, cx + offset + radius * std::cos(angle), cy + offset + radius * std::sin(angle));
                }
                cairo_close_path(cr);
                if (pass == 0)
                {
                    SetColour(cr, Rgb(170, 110, 10, 0.8));
                    cairo_fill(cr);
                }
                else
                {
                    // The gradient spans cy - 40 to cy + 40, the outer radius of the star. If that
                    // radius changes, these limits should change with it. The outline after it
                    // uses the same path.
                    FillPathGradient(cr, cy - 40, cy + 40, Rgb(255, 245, 170), Rgb(240, 170, 30), true);
                    StrokePath(cr, Rgb(190, 130, 20), 1.5);
                }
            }
            c.End();
            FillRegion(c, kCoinEdge,
                       [](double, double fv, int col, int)
                       {
                           // Ridges are two texels wide with two-texel grooves. The pattern closes
                           // without a jump at the region's sides only if the width is a multiple
                           // of 4.
                           const bool ridge = (col % 4) < 2;
                           const double v = ridge ? 1.0 : 0.75;
                           return Scale(Mix(Rgb(250, 205, 60), Rgb(210, 150, 30), fv), v);
                       });
            FillRegion(c, kDogTag,
                       [](double fu, double fv, int col, int up)
                       {
                           const double brushed = 0.85 + 0.1 * TileNoise(fu, fv, 64, 21);
                           Colour steel = Scale(Rgb(200, 205, 215), brushed);
                           // Rolled edge and the hole at the top.
                           const double ex = std::min(fu, 1 - fu) * 64;
                           // ex and ey are distances to the nearest edge in 64ths of the width and
                           // 128ths of the height, so the rolled edge is 3 such units wide on all
                           // sides.
                           const double ey = std::min(fv, 1 - fv) * 128;
                           if (ex < 3 || ey < 3)
                           {
                               steel = Scale(steel, 0.75);
                           }
                           const double hx = (fu - 0.5) * 64;
                           const double hy = (fv - 0.88) * 128;
                           // Compares squared lengths: 25 is a radius of 5 units. The centre at fv
                           // = 0.88 lies about 15 units below the top edge, clear of the 3-unit
                           // border.
                           if (hx * hx + hy * hy < 25)
                           {
                               return Rgb(60, 60, 70);
                           }
                           // Five stamped text lines.
                           for (int line = 0; line < 5; ++line)
                           {
                               // The lines start at rows 80, 66, 52, 38 and 24, counted from the
                               // bottom, and each is 6 rows high. Odd lines end 10 columns
                               // earlier, at 44 instead of 54, so the text looks ragged.
                               const int base = 80 - line * 14;
                               if (up >= base && up < base + 6 && col > 10 && col < 54 - (line % 2) * 10)
                               {
                                   if ((col / 3 + line) % 4 != 0)
                                   {
                                       return Scale(steel, 0.6);
                                   }
                               }
                           }
                           return steel;
                       });
            FillRegion(c, kChain,
                       [](double fu, double fv, int, int)
                       {
                           // Repeats an 8 x 8 grid of links. x and y run from -0.5 to 0.5 inside a
                           // cell, so d is measured from the cell's own centre.
                           const double x = std::fmod(fu * 8, 1.0) - 0.5;
                           const double y = std::fmod(fv * 8, 1.0) - 0.5;
                           const double d = std::sqrt(x * x + y * y);
                           if (d < 0.4)
                           {
                               // Full brightness at the centre of a link and 0.6 of it at the
                               // edge, for a rounded look.
                               return Scale(Rgb(210, 210, 220), 1.0 - d);
                           }
                           return Rgb(110, 110, 120);
                       });
            // Rings: bold bands along fu with a light shine along the middle of fv.
            const struct
            {
                AtlasRegion r;
                Colour a;
                Colour b;
            } rings[] = {{kRingLarge, Rgb(230, 50, 40), Rgb(250, 250, 250)},
                         {kRingSmall, Rgb(40, 110, 230), Rgb(250, 250, 250)},
                         {kRingStar, Rgb(255, 200, 30), Rgb(255, 240, 150)}};
            for (const auto& ring : rings)
            {
                FillRegion(c, ring.r,
                           [&](double fu, double fv, int, int)
                           {
                               // Eight pairs of bands. A whole number of pairs lets the pattern
                               // join up where fu wraps from 1 to 0; a fraction would leave a band
                               // of the wrong width there.
                               const bool band = std::fmod(fu * 8, 1.0) < 0.5;
                               // The sine is 0 at both edges of fv and 1 in the middle, so
                               // brightness goes from 0.75 up to 1.0 and back.
                               const double shine = 0.75 + 0.25 * std::sin(fv * M_PI);
                               return Scale(band ? ring.a : ring.b, shine);
                           });
            }
            const struct
            {
                AtlasRegion r;
                Colour c;
            } flats[] = {{kFlatWhite, Rgb(245, 245, 245)}, {kFlatRed, Rgb(220, 40, 35)},
                         {kFlatYellow, Rgb(250, 210, 40)}, {kFlatBlack, Rgb(20, 20, 24)},
                         {kFlatGreen, Rgb(50, 160, 60)},   {kFlatBlue, Rgb(40, 90, 200)},
                         {kFlatOrange, Rgb(245, 130, 30)}, {kFlatGrey, Rgb(130, 130, 135)}};
            for (const auto& f : flats)
            {
                const Colour col = f.c;
                // One colour fills the whole region, so its texels don't depend on where inside it
                // they lie.
                FillRegion(c, f.r, [col](double, double, int, int) { return col; });
            }
        }

        void BeamAndLogo(Canvas& c)
        {
            FillRegion(c, kBeam,
                       [](double fu, double fv, int, int)
                       {
                           // Full at fu = 0 and fading to nothing at fu = 1, faster at first than
                           // a straight line: halfway along it is about 0.33.
                           const double along = std::pow(1.0 - fu, 1.6);
                           const double across = std::sin(fv * M_PI);
                           Colour col = Rgb(255, 245, 200);
                           // Squaring the sine narrows the beam towards its middle line. The peak
                           // is 0.9 at fu = 0, fv = 0.5; at fu = 0.5 on the same line alpha is
                           // about 0.3.
                           col.a = Clamp01(along * across * across * 0.9);
                           // The formula only approaches zero at these borders: at fv = 0.02 it
                           // still gives about 0.0035 at the bright end. Forcing 0 leaves a fully
                           // transparent margin on three sides.
                           if (fu > 0.995 || fv < 0.02 || fv > 0.98)
                           {
                               col.a = 0.0;
                           }
                           return col;
                       });
            // Orange gets lighter over the lower 30% and then changes to cream in one step.
            // Dividing by 0.3 makes the blend reach its end colour exactly at that line.
            FillRegion(c, kLogoPaint,
                       [](double, double fv, int, int)
                       { return fv < 0.3 ? Mix(Rgb(220, 100, 20), Rgb(250, 170, 40), fv / 0.3) : Rgb(255, 240, 200); });
        }

        // ---- Level props and the oil rig ---------------------------------------------

        // A wall of windows: `cols` x `rows` windows per region.
        Colour Windows(double fu, double fv, int cols, int rows, const Colour& wall, const Colour& glass,
                       const Colour& lit, double litShare, uint32_t seed)
        {
            // The whole part of cu and cv names the window and the fraction is the place inside
            // its cell. With 4 columns, fu = 0.6 gives cu = 2.4: column 2, x = 0.4.
            const double cu = fu * cols;
            const double cv = fv * rows;
            const double x = cu - std::floor(cu);
            const double y = cv - std::floor(cv);
            // The pane takes 60% of the cell's width and 55% of its height; the rest is wall.
            if (x > 0.2 && x < 0.8 && y > 0.25 && y < 0.8)
            {
                // Hashing the cell instead of the texel gives all texels of one window the same
                // answer. litShare is the threshold, so a larger value lights more windows.
                const bool on = Hash01(static_cast<int>(cu), static_cast<int>(cv), seed) < litShare;
                // Unlit glass gets paler towards the top of the pane, up to 0.55 * 0.3 = 0.165 of
                // the way to white. Lit panes are flat.
                return on ? lit : Mix(glass, Rgb(255, 255, 255), (y - 0.25) * 0.3);
            }
            return Scale(wall, 0.9 + 0.1 * TileFbm(fu, fv, 8, 2, seed));
        }

        void Props(Canvas& c)
        {
            FillRegion(c, kWindowsNight,
                       [](double fu, double fv, int, int) {
                           return Windows(fu, fv, 4, 4, Rgb(40, 40, 55), Rgb(20, 25, 40), Rgb(255, 220, 120), 0.6, 31);
                       });
            FillRegion(
                c, kWindowsDay,
                [](double fu, double fv, int, int)
                { return Windows(fu, fv, 4, 4, Rgb(215, 210, 200), Rgb(90, 140, 190), Rgb(150, 190, 230), 0.3, 32); });
            FillRegion(c, kHangarDoor,
                       [](double fu, double fv, int col, int)
                       {
                           const Colour door = Rgb(120, 140, 120);
                           // A dark gap 2% of the width wide, where the two door halves meet.
                           if (std::fabs(fu - 0.5) < 0.01)
                           {
                               return Rgb(30, 30, 30);
                           }
                           // Two of every 32 columns are darkened as upright ribs. The factors
                           // multiply, so ribs remain visible inside the dark strip at the foot of
                           // the door.
                           double v = (col % 32 < 2) ? 0.7 : 1.0;
                           v *= 0.9 + 0.1 * TileFbm(fu, fv, 8, 2, 33);
                           if (fv < 0.06)
                           {
                               v *= 0.5;
                           }
                           return Scale(door, v);
                       });
            FillRegion(c, kHazardStripes,
                       [](double fu, double fv, int, int)
                       {
                           // Lines of equal fu * 4 + fv * 2 are diagonal, which slants the
                           // stripes. The factors are whole numbers, so the pattern continues
                           // across the region's opposite edges, and adding 10 doesn't change the
                           // fraction.
                           const double s = std::fmod(fu * 4 + fv * 2 + 10, 1.0);
                           return s < 0.5 ? Rgb(250, 200, 30) : Rgb(25, 25, 25);
                       });
            FillRegion(c, kRedLight,
                       [](double fu, double fv, int, int)
                       {
                           const double d = Radial(fu, fv);
                           return Mix(Rgb(255, 120, 100), Rgb(60, 0, 0), Clamp01(d));
                       });
            FillRegion(c, kLampGlow,
                       [](double fu, double fv, int, int)
                       {
                           const double d = Radial(fu, fv);
                           return Mix(Rgb(255, 255, 240), Rgb(255, 220, 120), Clamp01(d));
                       });
            FillRegion(c, kTreeCanopy,
                       [](double fu, double fv, int, int)
                       {
                           const double n = TileFbm(fu, fv, 8, 3, 41);
                           return Mix(Rgb(30, 70, 30), Rgb(80, 140, 60), n);
                       });
            // Five orange and white pairs along fu, each colour a tenth of the length.
            FillRegion(c, kWindsock,
                       [](double fu, double, int, int)
                       { return std::fmod(fu * 5, 1.0) < 0.5 ? Rgb(250, 110, 30) : Rgb(250, 250, 250); });
        }

        void OilRig(Canvas& c)
        {
            FillRegion(c, kRigDeck,
                       [](double fu, double fv, int col, int up)
                       {
                           double v = 0.55 + 0.1 * TileFbm(fu, fv, 8, 3, 51);
                           // Diamond tread.
                           if (((col + up) % 8 == 0) || ((col - up + 128) % 8 == 0))
                           {
                               // Two sets of diagonals, one rising and one falling, each repeat
                               // every 8 texels. The 128 is a multiple of 8, so it doesn't move
                               // the lines, and a crossing is brightened only once.
                               v += 0.08;
                           }
                           return Colour{v, v, v * 1.02, 1};
                       });
            FillRegion(c, kRigRust,
                       [](double fu, double fv, int, int)
                       {
                           // Using a quarter of fv stretches the blotches to four times their
                           // height, like rust that has run down.
                           const double n = TileFbm(fu, fv * 0.25, 4, 4, 52);
                           // With fv fixed at 0 the noise varies only across fu, which gives
                           // streaks over the full height.
                           const double streak = TileNoise(fu, 0.0, 32, 53);
                           // The weights add up to 1.1, so the clamp is needed where both noises
                           // are high.
                           return Mix(Rgb(110, 60, 30), Rgb(190, 100, 40), Clamp01(n * 0.7 + streak * 0.4));
                       });
            FillRegion(c, kRigYellow,
                       [](double fu, double fv, int, int)
                       {
                           const double worn = TileFbm(fu, fv, 8, 3, 54);
                           // Noise above 0.7 shows as bare patches. Below that the same value
                           // shades the paint, from 0.85 up to about 0.955.
                           return worn > 0.7 ? Rgb(120, 110, 90) : Scale(Rgb(235, 190, 40), 0.85 + 0.15 * worn);
                       });
            // Helipad: painted with cairo for the lettering.
            FillRegion(c, kHelipad,
                       [](double fu, double fv, int, int)
                       {
                           const double d = Radial(fu, fv);
                           if (d > 0.72 && d < 0.82)
                           {
                               return Rgb(250, 210, 40);
                           }
                           return Scale(Rgb(50, 90, 60), 0.9 + 0.1 * TileFbm(fu, fv, 8, 2, 55));
                       });
            // The letter goes on after the fill above, which writes the ring and the green ground
            // over the whole region.
            c.Begin(kHelipad);
            TextStyle style;
            style.size = 70;
            style.fill = Rgb(250, 250, 250);
            DrawTextCentred(c.Cr(), "H", kHelipad.w / 2.0, kHelipad.h / 2.0, kHelipad.w, style);
            c.End();
            FillRegion(c, kRigLattice,
                       [](double fu, double fv, int, int)
                       {
                           const double x = std::fmod(fu * 4, 1.0);
                           const double y = std::fmod(fv * 4, 1.0);
                           // Each of the 4 x 4 cells has a girder on its left and bottom side and
                           // a cross of two diagonals. The next cell's girders close the other two
                           // sides.
                           const bool girder =
                               x < 0.12 || y < 0.12 || std::fabs(x - y) < 0.08 || std::fabs(x + y - 1) < 0.08;
                           return girder ? Rgb(225, 180, 40) : Rgb(40, 40, 45);
                       });
            // A lit share of 0.0 leaves the panes in the glass colour, so the lit colour passed
            // here doesn't matter.
            FillRegion(
                c, kRigModule,
                [](double fu, double fv, int, int)
                { return Windows(fu, fv, 2, 2, Rgb(210, 220, 230), Rgb(50, 70, 100), Rgb(60, 90, 130), 0.0, 56); });
            FillRegion(c, kRigFlare,
                       [](double fu, double fv, int, int)
                       {
                           // 0 on the upright centre line and 1 at both sides, so the flame is
                           // palest along its middle.
                           const double d = std::fabs(fu - 0.5) * 2;
                           // Height adds up to 0.5 to the blend, turning the flame more orange
                           // towards the top. The sum can reach 1.5, hence the clamp.
                           return Mix(Rgb(255, 250, 200), Rgb(250, 110, 20), Clamp01(d + fv * 0.5));
                       });
        }

    } // namespace

    bool BuildObjectsAtlas(const std::string& path)
    {
        Canvas canvas;
        // The painters draw without checking the canvas themselves, so this test has to come
        // before them.
        if (!canvas.Ok())
        {
            return false;
        }
        Particles(canvas);
        Clouds(canvas);
        Shadow(canvas);
        PlanePaint(canvas);
        Propeller(canvas);
        Pickups(canvas);
        BeamAndLogo(canvas);
        Props(canvas);
        OilRig(canvas);
        return canvas.WritePng(path);
    }

} // namespace art
