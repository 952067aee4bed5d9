// "The Ingary Isles": floating rock islands with grassy tops and trees,
// hanging high above a sea of cloud at dusk.
#include <cmath>
#include <vector>

#include "Levels/LevelKit.h"

namespace gen
{

    namespace
    {

        namespace lv = art::levels;
        namespace ob = art::objects;

        // The outline wanders around r by the factor Wobble gives, so r is a middle value and not
        // the outer limit; top is the height of the rim, below the crown of the grass.
        struct Isle
        {
            float x, z, top, r;
        };

        // Kept clear of the free-flight start (3413, 3038, 2837) and its line towards the origin.
        const Isle kIsles[] = {
            {0, 0, 2700, 650},        {1700, -900, 3100, 420},   {-1500, 1100, 2950, 500}, {-400, -2200, 3300, 380},
            {2300, 1300, 2500, 300},  {-2800, -900, 2600, 560},  {900, 2500, 3500, 340},   {-2100, 2900, 3200, 300},
            {3200, -2500, 2800, 450}, {-3600, 2000, 2400, 360},  {600, -3800, 2900, 420},  {-1000, 4200, 2700, 300},
            {4200, 900, 3350, 280},   {-4400, -2800, 3000, 400},
        };

        // Three and seven are whole numbers of waves per turn, so the outline closes on itself.
        // The factor stays between 0.81 and 1.19, which keeps trees at up to 0.55 r inside the
        // rim.
        float Wobble(float a)
        {
            return 1.0f + 0.12f * std::sin(3.0f * a + 0.7f) + 0.07f * std::sin(7.0f * a);
        }

        // Builds the rock from the rim down, then the grass, the solid boxes and the trees. It
        // draws one random number for the outline and four for each tree from the caller's
        // generator, so an extra draw here shifts everything placed after it.
        void Island(Builder& b, CollisionSet& c, const LevelSlots& s, const Isle& is, Rng& rng)
        {
            const int sides = 20;
            const float depth = is.r * 1.3f;
            // Rings from the grassy rim down to the hanging tip: (radius scale, y offset).
            const std::vector<std::pair<float, float>> rings = {
                {1.0f, 0.0f}, {0.97f, -25.0f}, {0.8f, -0.3f * depth}, {0.5f, -0.62f * depth}, {0.18f, -0.9f * depth}};
            const float phase = rng.Uniform(0, 6.28f);
            // Vertices stay at steps of 18 degrees while phase moves the bumps beneath them. Rings
            // are scaled copies of one outline, so their corners line up, and vertex 20 meets
            // vertex 0 again.
            auto at = [&](int i, float scale, float dy)
            {
                const float a = 2.0f * kPi * i / sides;
                const float r = is.r * scale * Wobble(a + phase);
                return V3{is.x + r * std::sin(a), is.top + dy, is.z + r * std::cos(a)};
            };
            const V3 axis{is.x, 0, is.z};
            for (size_t k = 0; k + 1 < rings.size(); ++k)
            {
                // The first band, 25 units high, is bare cliff; the three below it are earth.
                b.With(s.levels, {k == 0 ? lv::kCliff : lv::kIslandEarth, 120.0f});
                for (int i = 0; i < sides; ++i)
                {
                    const V3 p0 = at(i, rings[k].first, rings[k].second),
                             p1 = at(i + 1, rings[k].first, rings[k].second);
                    const V3 p2 = at(i + 1, rings[k + 1].first, rings[k + 1].second),
                             p3 = at(i, rings[k + 1].first, rings[k + 1].second);
                    const V3 mid = (p0 + p2) * 0.5f;
                    // Taking the axis at the quad's own height leaves a level vector that points
                    // away from the island.
                    b.QuadFacing(p1, p0, p3, p2, mid - V3{axis.x, mid.y, axis.z});
                }
            }
            const V3 tip{is.x, is.top - depth, is.z};
            for (int i = 0; i < sides; ++i)
            {
                const V3 p0 = at(i, rings.back().first, rings.back().second),
                         p1 = at(i + 1, rings.back().first, rings.back().second);
                // Both ring points have the same height, so the y part is -40 and the direction
                // leans outwards and down.
                b.TriangleFacing(p0, p1, tip, (p0 + p1) * 0.5f - V3{axis.x, (p0.y + p1.y) * 0.5f + 40.0f, axis.z});
            }
            // Grass top: a flat ring and a gentle crown.
            b.With(s.levels, {lv::kIslandGrass, 150.0f});
            const V3 crown{is.x, is.top + 18.0f, is.z};
            for (int i = 0; i < sides; ++i)
            {
                const V3 p0 = at(i, 1.0f, 0.0f), p1 = at(i + 1, 1.0f, 0.0f);
                // Going 0.55 of the way to the crown lifts the rim point by 9.9, and 6 more makes
                // 15.9. The outer ring does most of the climb, and the middle rises just 2.1
                // further.
                const V3 q0 = Lerp(p0, crown, 0.55f) + V3{0, 6, 0}, q1 = Lerp(p1, crown, 0.55f) + V3{0, 6, 0};
                b.QuadFacing(p0, p1, q1, q0, {0, 1, 0});
                b.TriangleFacing(q0, q1, crown, {0, 1, 0});
            }
            // Solid: the top slab and the hanging body, as boxes inside the outline.
            const float inner = is.r * 0.88f;
            // For r = 650 and top = 2700, depth is 845: the slab has radius 572 from 2446.5 to
            // 2720, the next part 455 down to 2176.1, and the last 273 down to 1939.5. Each part
            // starts where the one above ends, so there is no gap between them.
            c.AddRound({is.x, 0, is.z}, inner, is.top - 0.3f * depth, is.top + 20.0f);
            c.AddRound({is.x, 0, is.z}, is.r * 0.7f, is.top - 0.62f * depth, is.top - 0.3f * depth);
            c.AddRound({is.x, 0, is.z}, is.r * 0.42f, is.top - 0.9f * depth, is.top - 0.62f * depth);
            // Trees, kept off the rim.
            const int trees = static_cast<int>(is.r / 70.0f);
            // The cast rounds down: radius 650 gives 9 trees and radius 280 gives 4.
            for (int t = 0; t < trees; ++t)
            {
                const float a = rng.Uniform(0, 6.28f), d = rng.Uniform(0, is.r * 0.55f);
                // The base drops from 18 above the rim height at the centre to 8.1 at d = 0.55 r.
                // That is no higher than the drawn grass, so trunks do not hover over it.
                const V3 p{is.x + d * std::sin(a), is.top + 18.0f * (1.0f - d / is.r), is.z + d * std::cos(a)};
                Tree(b, c, s.objects, p, rng.Uniform(70, 120), rng.Int(0, 1) == 0);
            }
        }

        // Small bare rocks drifting near the big islands.
        void Skerries(Builder& b, CollisionSet& c, const LevelSlots& s, Rng& rng)
        {
            for (int i = 0; i < 18; ++i)
            {
                // With 14 islands and 18 rocks the index wraps, and the first four islands get a
                // second rock.
                const Isle& near = kIsles[i % (sizeof kIsles / sizeof kIsles[0])];
                const float a = rng.Uniform(0, 6.28f), d = near.r + rng.Uniform(250, 500);
                const V3 p{near.x + d * std::sin(a), near.top + rng.Uniform(-250, 250), near.z + d * std::cos(a)};
                const float r = rng.Uniform(30, 70);
                const Xf saved = b.xf;
                b.xf = Xf::Translate(p) * Xf::Heading(rng.Uniform(0, 90));
                b.With(s.levels, {lv::kIslandEarth, 0.0f});
                b.Frustum(-r * 1.4f, 0.0f, 0.0f, r, 6, false, false);
                b.With(s.levels, {lv::kIslandGrass, 0.0f});
                // Starts with the radius and height at which the earth cone ended, so the two
                // halves meet without a step.
                b.Frustum(0.0f, r, r * 0.25f, r * 0.6f, 6, false, true);
                b.xf = saved;
                // The box is given in world coordinates and ignores the random heading; it runs
                // from the lower point to the flat top.
                c.Add(p - V3{r, r * 1.4f, r}, p + V3{r, r * 0.25f, r});
            }
        }

        // Mounds in the sea of cloud, lit by the low sun; not solid.
        void CloudMounds(Builder& b, const LevelSlots& s, Rng& rng)
        {
            b.With(s.levels, {lv::kCloudSea, 0.0f});
            for (int i = 0; i < 36; ++i)
            {
                const V3 c{rng.Uniform(-9000, 9000), 0.0f, rng.Uniform(-9000, 9000)};
                const float r = rng.Uniform(500, 1100);
                // Centred at y = 0, so the lower half is hidden under the cloud sheet and at most
                // 320 units show, far below the lowest island tip at 1855.
                b.Ellipsoid(c, {r, rng.Uniform(120, 320), r * rng.Uniform(0.7f, 1.0f)}, 10, 3, true);
            }
        }

    } // namespace

    LevelAssets BuildIslands()
    {
        LevelBuild lb(LevelSlots(), {1.0f, 0.8f, 0.5f, 1.0f});
        LevelAssets& out = lb.out;
        const LevelSlots& s = lb.s;
        Builder& b = lb.b;
        Ground(b, 20000.0f, 6000.0f, 500.0f, [](float, float) { return GroundTile{{lv::kCloudSea, 0}, false}; });

        // A fixed seed shared by the three steps below, so their order is part of the layout:
        // moving a call or adding an island changes what comes later.
        Rng rng(3);
        for (const Isle& is : kIsles)
            Island(b, out.collision, s, is, rng);
        Skerries(b, out.collision, s, rng);
        CloudMounds(b, s, rng);
        // A hut on the largest island.
        const V3 lo{-80, 2718, 120}, hi{-20, 2748, 170};
        // The floor height 2718 is the first island's top of 2700 plus its crown of 18, so the hut
        // has to be moved by hand if that entry changes.
        House(b, out.collision, s.levels, s.levels, lv::kPlanks, lo, hi, 16, true);

        return lb.Finish(20000.0f);
    }

} // namespace gen
