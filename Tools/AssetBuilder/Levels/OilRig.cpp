// "Big Shellfish": open sea with an abandoned oil rig near the origin: four
// legs with bracing, two decks with modules, a derrick, a helipad, a crane
// and a flare boom, and a rusting supply boat moored alongside.
#include <cmath>

#include "Levels/LevelKit.h"

namespace gen
{

    namespace
    {

        namespace lv = art::levels;
        namespace ob = art::objects;

        void Legs(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            // The legs and their bracing share this paint, so it is set once for the whole
            // function.
            b.With(s.objects, {ob::kRigRust, 40.0f});
            const float p = 75.0f;
            // The corners are listed in order around the square, so i and (i + 1) % 4 are
            // neighbours and never a diagonal pair.
            const V3 corners[4] = {{-p, 0, -p}, {p, 0, -p}, {p, 0, p}, {-p, 0, p}};
            for (const V3& k : corners)
            {
                const Xf saved = b.xf;
                b.xf = Xf::Translate(k);
                // The leg narrows from 11 to 9 and stops at 100, the underside of the lower deck;
                // its box keeps the wider size all the way up.
                b.Frustum(0, 11, 100, 9, 10, false, false);
                b.xf = saved;
                c.Add(k + V3{-11, 0, -11}, k + V3{11, 100, 11});
            }
            // X bracing between neighbouring legs at two levels.
            for (int i = 0; i < 4; ++i)
            {
                const V3 a = corners[i], d = corners[(i + 1) % 4];
                // Each cross is 38 high, so the two levels cover 12 to 50 and 54 to 92.
                for (float y : {12.0f, 54.0f})
                {
                    b.Rod(a + V3{0, y, 0}, d + V3{0, y + 38, 0}, 2.2f, 5);
                    b.Rod(a + V3{0, y + 38, 0}, d + V3{0, y, 0}, 2.2f, 5);
                }
                // A whole side of the rig becomes one thin wall, gaps in the bracing included. The
                // first side gives x from -78 to 78 and z from -78 to -72; below y = 12 the way
                // between the legs stays open.
                const V3 lo{std::fmin(a.x, d.x) - 3, 12, std::fmin(a.z, d.z) - 3};
                const V3 hi{std::fmax(a.x, d.x) + 3, 95, std::fmax(a.z, d.z) + 3};
                c.Add(lo, hi);
            }
        }

        void Decks(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            b.With(s.objects, {ob::kRigYellow, 40.0f});
            b.BoxTop({-105, 100, -105}, {105, 110, 105}, {ob::kRigDeck, 60.0f}, false);
            c.Add({-105, 100, -105}, {105, 110, 105});
            // Upper deck on columns.
            for (float x : {-95.0f, 45.0f})
                for (float z : {-95.0f, 95.0f})
                {
                    // Selected again on each pass, and the deck after the loop must set yellow
                    // once more because this leaves rust behind.
                    b.With(s.objects, {ob::kRigRust, 40.0f});
                    b.Box({x - 4, 110, z - 4}, {x + 4, 140, z + 4}, true);
                }
            b.With(s.objects, {ob::kRigYellow, 40.0f});
            b.BoxTop({-102, 140, -102}, {52, 148, 102}, {ob::kRigDeck, 60.0f}, false);
            // Starts at 110 and not at the deck's underside of 140, so the columns and the space
            // between the decks count as solid too.
            c.Add({-102, 110, -102}, {52, 148, 102});
            // Modules on the lower deck's open side and on the upper deck.
            b.With(s.objects, {ob::kRigModule, 40.0f});
            b.BoxTop({60, 110, -100}, {102, 136, -20}, {ob::kRigDeck, 60.0f});
            b.BoxTop({-95, 148, 30}, {-30, 176, 95}, {ob::kRigDeck, 60.0f});
            b.BoxTop({-95, 148, -95}, {-55, 168, -20}, {ob::kRigDeck, 60.0f});
            c.Add({60, 110, -100}, {102, 136, -20});
            c.Add({-95, 148, 30}, {-30, 176, 95});
            c.Add({-95, 148, -95}, {-55, 168, -20});
        }

        void Derrick(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            const Xf saved = b.xf;
            // The radius of a four-sided frustum reaches to its corners. Turned by 45 degrees, a
            // radius of 28 puts them about 19.8 out along x and z, next to the corner rods at 20.
            b.xf = Xf::Translate({5, 148, 0}) * Xf::Heading(45.0f);
            b.With(s.objects, {ob::kRigLattice, 40.0f});
            // The lattice has no end caps, so its far walls are seen from the inside and need both
            // faces.
            b.twoSided = true;
            b.Frustum(0, 28, 150, 8, 4, false, false);
            b.twoSided = false;
            b.With(s.objects, {ob::kRigYellow, 0.0f});
            b.Frustum(150, 10, 160, 10, 4, true, true);
            b.xf = saved;
            b.With(s.objects, {ob::kRigYellow, 0.0f});
            const float h = 20.0f;
            for (int i = 0; i < 4; ++i)
            {
                // The two low bits of i pick the signs, which visits the four corners once each.
                // The rods lean in from 20 to 5.5 over the same 150 units as the lattice.
                const float sx = (i & 1) ? 1.0f : -1.0f, sz = (i & 2) ? 1.0f : -1.0f;
                b.Rod({5 + sx * h, 148, sz * h}, {5 + sx * 5.5f, 298, sz * 5.5f}, 1.6f, 4);
            }
            // The cap ends at 148 + 160 = 308, just under the top of this box.
            c.Add({5 - 21, 148, -21}, {5 + 21, 310, 21});
        }

        void Helipad(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            const V3 at{100, 0, 60};
            const Xf saved = b.xf;
            // Half of an octagon's 45 degree step, so flat sides and not corners face along x and
            // z.
            b.xf = Xf::Translate(at) * Xf::Heading(22.5f);
            b.With(s.objects, {ob::kHelipad, 0.0f});
            b.Frustum(146, 46, 150, 46, 8, true, true);
            b.xf = saved;
            b.With(s.objects, {ob::kRigRust, 0.0f});
            b.Rod({70, 110, 40}, at + V3{20, 146, 0}, 2.0f, 5);
            b.Rod({70, 110, 80}, at + V3{20, 146, 20}, 2.0f, 5);
            // Reaches down to the lower deck at 110, so the struts and the space under the pad are
            // solid as well.
            c.Add(at + V3{-46, 110, -46}, at + V3{46, 150, 46});
        }

        void Crane(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            const V3 base{-80, 148, -10};
            b.With(s.objects, {ob::kRigYellow, 0.0f});
            const Xf saved = b.xf;
            b.xf = Xf::Translate(base);
            b.Frustum(0, 7, 30, 6, 8, false, true);
            b.xf = saved;
            // base is already part of these coordinates, so the transform must be restored before
            // this box is drawn.
            b.Box(base + V3{-8, 30, -8}, base + V3{8, 40, 8}, false);
            const V3 tip = base + V3{-120, 95, -60};
            b.Rod(base + V3{0, 36, 0}, tip, 3.0f, 4);
            b.Rod(base + V3{0, 40, 0}, tip + V3{0, -2, 0}, 1.2f, 4);
            c.Add(base + V3{-8, 0, -8}, base + V3{8, 40, 8});
            // The boom as a short run of boxes along its length.
            for (int i = 0; i < 6; ++i)
            {
                // Takes the middle of each sixth of the boom. The steps are 20, 9.8 and 10 units
                // and the boxes measure 24, 16 and 24, so they overlap; one box around the whole
                // slanting boom would block much empty air.
                const V3 p = Lerp(base + V3{0, 36, 0}, tip, (i + 0.5f) / 6.0f);
                c.Add(p - V3{12, 8, 12}, p + V3{12, 8, 12});
            }
        }

        void FlareBoom(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            const V3 root{105, 120, -70}, tip{190, 175, -150};
            b.With(s.objects, {ob::kRigRust, 0.0f});
            b.Rod(root, tip, 3.0f, 5);
            b.Rod(root + V3{0, -12, 0}, tip, 2.0f, 5);
            // The glow slot has no texture, so the flame takes its orange from the emission colour
            // passed in BuildOilRig.
            b.With(s.glow, {ob::kRigFlare, 0.0f});
            b.twoSided = true;
            // Two upright quads crossing at right angles, so the flame has width from whichever
            // side it is seen.
            b.Quad(tip + V3{-8, 0, 0}, tip + V3{8, 0, 0}, tip + V3{8, 28, 0}, tip + V3{-8, 28, 0});
            b.Quad(tip + V3{0, 0, -8}, tip + V3{0, 0, 8}, tip + V3{0, 28, 8}, tip + V3{0, 28, -8});
            b.twoSided = false;
            for (int i = 0; i < 5; ++i)
            {
                // Steps of 17, 11 and 16 units between boxes 24 wide leave no gap along the boom.
                const V3 p = Lerp(root, tip, (i + 0.5f) / 5.0f);
                c.Add(p - V3{12, 12, 12}, p + V3{12, 12, 12});
            }
            c.Add(tip - V3{10, 2, 10}, tip + V3{10, 30, 10});
        }

    } // namespace

    // The helpers name slots through s and never by number, so swapping the two atlases here is
    // enough. The call order among them is free, since each selects its own paint and restores the
    // transform.
    LevelAssets BuildOilRig()
    {
        // The oil rig takes its atlases the other way round.
        LevelBuild lb(LevelSlots{1, 0, 2}, {1.0f, 0.6f, 0.2f, 1.0f});
        LevelAssets& out = lb.out;
        const LevelSlots& s = lb.s;
        Builder& b = lb.b;
        // Sea looks the same everywhere, so the position is ignored. A tile of 400 divides both
        // 12000 and the coarse 2000 evenly.
        Ground(b, 14000.0f, 6000.0f, 400.0f, [](float, float) { return GroundTile{{lv::kSea, 0}, false}; });

        Legs(b, out.collision, s);
        Decks(b, out.collision, s);
        Derrick(b, out.collision, s);
        Helipad(b, out.collision, s);
        Crane(b, out.collision, s);
        FlareBoom(b, out.collision, s);
        Boat(b, out.collision, s.objects, {-260, 0, 40}, 0.0f, false); // the rusting supply boat

        // Marker buoys around the rig.
        Rng rng(5);
        for (int i = 0; i < 8; ++i)
        {
            // Buoys stand 45 degrees apart, turned by 0.3 radians. The least distance of 500 keeps
            // them clear of the rig and the boat, which stay within about 310 of the origin.
            const float a = kPi * 2.0f * i / 8 + 0.3f, r = rng.Uniform(500, 900);
            const V3 p{r * std::sin(a), 0, r * std::cos(a)};
            const Xf saved = b.xf;
            b.xf = Xf::Translate(p);
            b.With(s.objects, {ob::kFlatOrange, 0.0f});
            b.Frustum(0, 6, 10, 4, 8, false, true);
            b.xf = saved;
            out.collision.Add(p - V3{6, 0, 6}, p + V3{6, 10, 6});
        }

        // Uses the same extent as Ground above, so the solid floor ends where the drawn sea does.
        return lb.Finish(14000.0f);
    }

} // namespace gen
