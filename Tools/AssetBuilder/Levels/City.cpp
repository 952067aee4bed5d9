// "Golden Fence City": a grid of streets and blocks of buildings on the
// south shore of a bay, a park avenue along x = 0 (the free-flight start
// flies down it), and a suspension bridge across the bay to a headland.
#include <algorithm>
#include <cmath>

#include "Levels/LevelKit.h"

namespace gen
{

    namespace
    {

        namespace lv = art::levels;
        namespace ob = art::objects;

        // Builds the city mesh and its collision boxes together: the drawing helpers write to a
        // shared Builder and add matching solids to the same CollisionSet. BuildCity lays the
        // ground through the CityGround callback, fills the grid with Block, which splits a plot
        // and calls Building, then adds trees, the bridge, boats and outlying houses, and ends
        // with Finish. One random generator is passed through the blocks and on to the suburbs and
        // woods, so an extra draw early on changes everything placed after it.
        constexpr float kShoreZ = 1800.0f;  // land south of this, bay north
        constexpr float kCityX = 3050.0f;   // the street grid spans +-kCityX
        constexpr float kCityZ0 = -3450.0f; // and kCityZ0..kCityZ1
        constexpr float kCityZ1 = 1650.0f;
        constexpr float kPeriod = 400.0f; // a block and its street
        constexpr float kStreet = 100.0f;
        constexpr float kBridgeX = -2400.0f;
        constexpr float kHeadlandZ = 5600.0f;

        bool OnHeadland(float x, float z)
        {
            return z > kHeadlandZ && x > -4600.0f && x < -600.0f;
        }

        // Remainder that is never negative for a positive m: Mod(-30, 400) is 370. With fmod it
        // would be -30, which passes the "less than kStreet" test, and ground at x = -80 would
        // turn into street.
        float Mod(float a, float m)
        {
            return a - m * std::floor(a / m);
        }

        GroundTile CityGround(float x, float z)
        {
            // Comes before the bay test, since the headland also lies north of the shore and would
            // otherwise be water.
            if (OnHeadland(x, z))
                return {{lv::kPark, 0}, false};
            if (z > kShoreZ)
                return {{lv::kBay, 0}, false};
            // Everything outside the grid. The strip from 1650 to 1800 is sand, the rest grass.
            if (std::fabs(x) > kCityX || z < kCityZ0 || z > kCityZ1)
                return {{z > kShoreZ - 150.0f ? lv::kSand : lv::kGrass, 0}, false};
            // Tested before the streets, so none of them cuts across the avenue.
            if (std::fabs(x) < 350.0f)
                return {{std::fabs(x) < 150.0f ? lv::kGrass : lv::kPark, 0}, false};
            // Strips 100 wide centred on multiples of 400: x = -30 gives 20 and is street, x = 60
            // gives 110 and is not.
            const bool streetX = Mod(x + kStreet * 0.5f, kPeriod) < kStreet; // street running along z
            const bool streetZ = Mod(z + kStreet * 0.5f, kPeriod) < kStreet; // street running along x
            if (streetX && streetZ)
                return {{lv::kAsphalt, 0}, false};
            if (streetX)
                return {{lv::kRoad, 0}, false};
            // The flag is what tells this road from the one along z; both use the same tile.
            if (streetZ)
                return {{lv::kRoad, 0}, true};
            return {{lv::kPavement, 0}, false};
        }

        void Building(Builder& b, CollisionSet& c, const LevelSlots& s, V3 lo, V3 hi, Rng& rng)
        {
            static const art::AtlasRegion facades[] = {lv::kFacadeOffice, lv::kFacadeBrick, lv::kFacadeGlass,
                                                       lv::kFacadeStone};
            const art::AtlasRegion facade = facades[rng.Int(0, 3)];
            b.With(s.levels, {facade, 128.0f});
            b.BoxTop(lo, hi, {lv::kRoof, 200.0f});
            float top = hi.y;
            // Tall towers step back once and carry a roof block.
            if (hi.y > 250.0f && rng.Int(0, 1) == 0)
            {
                // 18% off each side leaves 64% of the width. The step adds a quarter of the
                // height, so a 400 tower ends at 500.
                const V3 inset{(hi.x - lo.x) * 0.18f, 0, (hi.z - lo.z) * 0.18f};
                const V3 lo2{lo.x + inset.x, hi.y, lo.z + inset.z};
                const V3 hi2{hi.x - inset.x, hi.y + (hi.y - lo.y) * 0.25f, hi.z - inset.z};
                b.With(s.levels, {facade, 128.0f});
                b.BoxTop(lo2, hi2, {lv::kRoof, 200.0f});
                top = hi2.y;
                c.Add(lo2, hi2);
            }
            // Goes by the final top: a 260 tower gets a light if it stepped back, to 325, and none
            // if it didn't. The light is drawn but adds no solid box.
            if (top > 300.0f)
            {
                b.With(s.objects, {ob::kRedLight, 0.0f});
                const V3 m{(lo.x + hi.x) * 0.5f, top, (lo.z + hi.z) * 0.5f};
                b.Box(m + V3{-3, 0, -3}, m + V3{3, 6, 3}, true);
            }
            c.Add(lo, hi);
        }

        void Block(Builder& b, CollisionSet& c, const LevelSlots& s, float x0, float z0, Rng& rng)
        {
            const float size = kPeriod - kStreet, margin = 12.0f;
            // Taller in the middle of town, lower towards its edges and the shore.
            const float dist = std::sqrt(x0 * x0 + (z0 + 1000.0f) * (z0 + 1000.0f));
            // A corner 600 away allows 518; from about 3235 on, the limit stays at 70.
            const float maxH = std::clamp(620.0f - dist * 0.17f, 70.0f, 620.0f);
            const int split = rng.Int(0, 2);
            // Draws anew on each call, so the two halves of a split block differ in height. The
            // floor of 40 matters at the edge of town, where 30% of 70 would be 21.
            auto height = [&]() { return rng.Uniform(std::max(40.0f, maxH * 0.3f), maxH); };
            if (split == 0)
            {
                Building(b, c, s, {x0 + margin, 0, z0 + margin}, {x0 + size - margin, height(), z0 + size - margin},
                         rng);
            }
            else
            {
                // Between 105 and 195 of the 300. Each half stops 6 short of the cut, leaving a 12
                // gap: a cut at 105 gives one building from 12 to 99 and the next from 111 to 288.
                const float cut = rng.Uniform(0.35f, 0.65f) * size;
                if (split == 1)
                {
                    Building(b, c, s, {x0 + margin, 0, z0 + margin},
                             {x0 + cut - margin * 0.5f, height(), z0 + size - margin}, rng);
                    Building(b, c, s, {x0 + cut + margin * 0.5f, 0, z0 + margin},
                             {x0 + size - margin, height(), z0 + size - margin}, rng);
                }
                else
                {
                    Building(b, c, s, {x0 + margin, 0, z0 + margin},
                             {x0 + size - margin, height(), z0 + cut - margin * 0.5f}, rng);
                    Building(b, c, s, {x0 + margin, 0, z0 + cut + margin * 0.5f},
                             {x0 + size - margin, height(), z0 + size - margin}, rng);
                }
            }
        }

        // Height of the main cable along the bridge (deck at 50, towers to 262).
        float CableY(float z)
        {
            // Straight lines rise from 56 at each shore to 255 at the towers, and a parabola
            // between the towers sags to 62 at z = 3700. The pieces meet at 255. t0 and t1 must
            // match the tower positions in Bridge.
            const float t0 = 2700.0f, t1 = 4700.0f, top = 255.0f;
            if (z < t0)
                return 56.0f + (top - 56.0f) * (z - kShoreZ) / (t0 - kShoreZ);
            if (z > t1)
                return 56.0f + (top - 56.0f) * (kHeadlandZ - z) / (kHeadlandZ - t1);
            const float u = (z - t0) / (t1 - t0) * 2.0f - 1.0f; // -1..1 across the main span
            return 62.0f + (top - 62.0f) * u * u;
        }

        void Bridge(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            const float x0 = kBridgeX - 32.0f, x1 = kBridgeX + 32.0f;
            b.With(s.levels, {lv::kBridgeDeck, 64.0f});
            b.BoxTop({x0, 42, kShoreZ - 60}, {x1, 50, kHeadlandZ + 60}, {lv::kBridgeDeck, 64.0f}, false);
            b.With(s.levels, {lv::kBridgePaint, 64.0f});
            b.Box({x0 - 2, 30, kShoreZ - 60}, {x1 + 2, 42, kHeadlandZ + 60}, false);
            // One solid for deck and girder together, ending 2 above the roadway.
            c.Add({x0 - 2, 30, kShoreZ - 60}, {x1 + 2, 52, kHeadlandZ + 60});
            for (float tz : {2700.0f, 4700.0f})
            {
                for (float lx : {x0 - 10.0f, x1 + 10.0f})
                    b.Box({lx - 8, 0, tz - 8}, {lx + 8, 262, tz + 8}, true);
                for (float y : {95.0f, 175.0f, 250.0f})
                    b.Box({x0 - 2, y, tz - 5}, {x1 + 2, y + 10, tz + 5}, false);
                // Spans both legs, so the opening between them is solid too.
                c.Add({x0 - 18, 0, tz - 8}, {x1 + 18, 264, tz + 8});
            }
            // Main cables with their hangers, one pair each side.
            for (float cx : {x0 - 10.0f, x1 + 10.0f})
            {
                // Steps of 100 from 1800 land on both towers, so the drawn cable reaches its full
                // height there.
                for (float z = kShoreZ; z < kHeadlandZ; z += 100.0f)
                {
                    const float z2 = std::min(z + 100.0f, kHeadlandZ);
                    b.Rod({cx, CableY(z), z}, {cx, CableY(z2), z2}, 2.0f, 5);
                    // No hanger at the shore end, where the cable is only 6 above the deck.
                    if (z > kShoreZ)
                        b.Rod({cx, 50, z}, {cx, CableY(z), z}, 0.8f, 4);
                }
            }
            // The cables and hangers make a fence over the deck: solid up to the cable.
            for (float z = kShoreZ; z < kHeadlandZ; z += 100.0f)
            {
                // The cable is highest at one end of each stretch, so the larger end covers it
                // all. From 2600 to 2700 the ends are about 233 and 255, giving 258.
                const float top = std::max(CableY(z), CableY(std::min(z + 100.0f, kHeadlandZ))) + 3.0f;
                c.Add({x0 - 13, 50, z}, {x1 + 13, top, z + 100.0f});
            }
        }

    } // namespace

    LevelAssets BuildCity()
    {
        LevelBuild lb(LevelSlots(), {1.0f, 0.2f, 0.1f, 1.0f});
        LevelAssets& out = lb.out;
        const LevelSlots& s = lb.s;
        Builder& b = lb.b;
        Ground(b, 20000.0f, 4000.0f, 100.0f, CityGround);

        Rng rng(11);
        for (float x0 = -kCityX + kStreet * 0.5f; x0 + kPeriod - kStreet <= kCityX; x0 += kPeriod)
            for (float z0 = kCityZ0 + kStreet * 0.5f; z0 + kPeriod - kStreet <= kCityZ1; z0 += kPeriod)
            {
                // Skips any block that reaches into the avenue: one at x0 = -600 ends at -300 and
                // is dropped, one at -1000 ends at -700 and stays.
                if (x0 + kPeriod - kStreet > -350.0f && x0 < 350.0f)
                    continue; // the park avenue stays open
                Block(b, out.collision, s, x0, z0, rng);
            }
        // Trees along the avenue.
        for (float z = kCityZ0 + 100.0f; z < kCityZ1 - 100.0f; z += 130.0f)
            for (float x : {-300.0f, 300.0f})
                Tree(b, out.collision, s.objects, {x, 0, z}, 70.0f, false);

        Bridge(b, out.collision, s);
        // Boats in the bay.
        const struct
        {
            V3 at;
            float heading;
            bool sail;
        } boats[] = {{{-1200, 0, 2600}, 70, true}, {{300, 0, 3400}, 200, true},   {{1800, 0, 2500}, 120, false},
                     {{-3600, 0, 3900}, 10, true}, {{2600, 0, 4200}, 300, false}, {{-900, 0, 4700}, 150, true}};
        for (const auto& boat : boats)
            Boat(b, out.collision, s.objects, boat.at, boat.heading, boat.sail);

        // Suburbs: low houses outside the grid, woods on the headland.
        for (int i = 0; i < 90; ++i)
        {
            const float x = rng.Uniform(-5600, 5600), z = rng.Uniform(-5600, kShoreZ - 200);
            // Tries that fall on the grid or within 150 of it are dropped and not redrawn, so
            // fewer than 90 houses may appear.
            if (std::fabs(x) < kCityX + 150 && z > kCityZ0 - 150)
                continue;
            const V3 lo{x - 22, 0, z - 16}, hi{x + 22, 22, z + 16};
            House(b, out.collision, s.levels, s.levels, lv::kFacadeBrick, lo, hi, 12, true);
        }
        for (int i = 0; i < 70; ++i)
        {
            const float x = rng.Uniform(-4400, -800), z = rng.Uniform(kHeadlandZ + 300, 9000);
            // Keeps a strip 200 wide on each side of the bridge's line free of trees.
            if (std::fabs(x - kBridgeX) < 200)
                continue;
            Tree(b, out.collision, s.objects, {x, 0, z}, rng.Uniform(70, 120), rng.Int(0, 1) == 0);
        }

        return lb.Finish(20000.0f);
    }

} // namespace gen
