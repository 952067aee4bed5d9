// "AFK Airport": a runway along z through the origin, taxiway and apron to
// the east with three hangars and a control tower, fields all around.
#include <cmath>

#include "Levels/LevelKit.h"
#include "Objects/Objects.h"

namespace gen
{

    namespace
    {

        namespace lv = art::levels;
        namespace ob = art::objects;

        // Ground calls this with the centre of each cell. It depends on the position alone, so
        // cells of one field agree and a rebuild gives the same pattern.
        GroundTile FieldAt(float x, float z)
        {
            // The airfield itself is grass; beyond it a patchwork of fields.
            if (std::fabs(x) < 1100.0f && std::fabs(z) < 2600.0f)
                return {{lv::kGrass, 0}, false};
            // Floor, not a plain cast: a cast would put x = -10 and x = 10 into the same field 0,
            // making a double-width one at the axis.
            const int fx = static_cast<int>(std::floor(x / 750.0f)), fz = static_cast<int>(std::floor(z / 750.0f));
            // Scrambles the field's two indices so that neighbours look unrelated. The products
            // are signed and must fit an int, which holds for indices up to 29, or about 21750
            // units. Field (1, 0) gives 73856093: the remainder by 6 is 5, so yellow, and bit 4 is
            // set, so its rows run along x.
            const unsigned h = static_cast<unsigned>(fx * 73856093) ^ static_cast<unsigned>(fz * 19349663);
            // Yellow is listed twice and so comes up about twice as often as each of the others.
            static const art::AtlasRegion kinds[] = {lv::kFieldBrown, lv::kFieldYellow, lv::kFieldGreen,
                                                     lv::kGrass,      lv::kGrassDark,   lv::kFieldYellow};
            return {{kinds[h % 6], 0}, ((h >> 4) & 1u) != 0};
        }

        // The walls are a plain box; the roof is half an ellipse standing on it, closed by a fan
        // of triangles at each end.
        void Hangar(Builder& b, CollisionSet& c, const LevelSlots& s, float x0, float x1, float zc)
        {
            const float halfW = 110.0f, wallH = 50.0f, rise = 40.0f;
            b.With(s.levels, {lv::kCorrugated, 50.0f});
            b.Box({x0, 0, zc - halfW}, {x1, wallH, zc + halfW}, true);
            // Curved roof over z, running along x.
            b.paint = {lv::kCorrugatedDark, 0.0f};
            const int segs = 10;
            for (int i = 0; i < segs; ++i)
            {
                // The angle runs from 0 to pi, which takes z from zc + 110 to zc - 110 while the
                // height climbs from 50 to 90 and comes back.
                const float t0 = kPi * i / segs, t1 = kPi * (i + 1) / segs;
                const V3 p0{x0, wallH + rise * std::sin(t0), zc + halfW * std::cos(t0)};
                const V3 p1{x0, wallH + rise * std::sin(t1), zc + halfW * std::cos(t1)};
                b.Quad(p0, {x1, p0.y, p0.z}, {x1, p1.y, p1.z}, p1);
                float f0[2] = {0.5f, 0.5f}, f1[2] = {0, 0}, f2[2] = {1, 0};
                // The two ends list the rim points in opposite order, so that each faces outwards.
                b.Triangle({x1, wallH, zc}, {x1, p1.y, p1.z}, {x1, p0.y, p0.z}, f0, f1, f2);
                b.Triangle({x0, wallH, zc}, {x0, p0.y, p0.z}, {x0, p1.y, p1.z}, f0, f1, f2);
            }
            // The sliding door faces the apron.
            b.With(s.objects, {ob::kHangarDoor, 0.0f});
            // Stands 0.6 in front of the wall; in the same plane the two surfaces would flicker.
            const float dx = x0 - 0.6f;
            b.Quad({dx, 0, zc - 90}, {dx, 0, zc + 90}, {dx, 44, zc + 90}, {dx, 44, zc - 90});
            c.Add({x0, 0, zc - halfW}, {x1, wallH + rise, zc + halfW});
        }

        void Tower(Builder& b, CollisionSet& c, const LevelSlots& s, V3 at)
        {
            const Xf saved = b.xf;
            b.xf = Xf::Translate(at);
            b.With(s.levels, {lv::kWhiteRender, 40.0f});
            b.Frustum(0, 16, 90, 12, 10, false, false);
            b.With(s.levels, {lv::kWhiteRender, 0.0f});
            // Begins 2 units below the top of the shaft, so the flared collar hides the joint.
            b.Frustum(88, 20, 92, 28, 8, true, false);
            b.With(s.levels, {lv::kTowerGlass, 0.0f});
            b.Frustum(92, 26, 112, 28, 8, false, false);
            b.With(s.levels, {lv::kRoof, 0.0f});
            b.Frustum(112, 31, 117, 24, 8, true, true);
            b.With(s.objects, {ob::kFlatGrey, 0.0f});
            b.Rod({0, 117, 0}, {0, 140, 0}, 1.2f, 5);
            b.With(s.objects, {ob::kRedLight, 0.0f});
            b.Ellipsoid({0, 141, 0}, {2.5f, 2.5f, 2.5f}, 6, 4);
            b.xf = saved;
            // One box as wide as the roof for the full height, although the shaft is much thinner.
            // It starts at y = 0, so the tower has to stand on the ground.
            c.Add({at.x - 31, 0, at.z - 31}, {at.x + 31, 145, at.z + 31});
        }

        void Windsock(Builder& b, CollisionSet& c, const LevelSlots& s, V3 at)
        {
            b.With(s.objects, {ob::kFlatWhite, 0.0f});
            b.Rod(at, at + V3{0, 30, 0}, 0.8f, 5);
            const Xf saved = b.xf;
            // Turns the sock about a point one unit below the pole's top, leaving it 10 degrees
            // off level.
            b.xf = Xf::RotZ(-80.0f, at + V3{0, 29, 0});
            b.With(s.objects, {ob::kWindsock, 0.0f});
            b.twoSided = true;
            b.Frustum(0, 2.5f, 14, 1.2f, 8, false, false);
            b.twoSided = false;
            b.xf = saved;
            // Reaches 15 to each side, enough for the 14 unit sock whichever way it is turned.
            c.Add({at.x - 15, 0, at.z - 15}, {at.x + 15, 33, at.z + 15});
        }

        void Farm(Builder& b, CollisionSet& c, const LevelSlots& s, V3 at, bool alongX)
        {
            const V3 lo = at + V3{-40, 0, -25}, hi = at + V3{40, 28, 25};
            // Swaps the 80 by 50 footprint to 50 by 80 when needed, so the ridge follows the
            // longer side.
            const V3 l2 = alongX ? lo : at + V3{-25, 0, -40}, h2 = alongX ? hi : at + V3{25, 28, 40};
            House(b, c, s.levels, s.levels, lv::kFacadeBrick, l2, h2, 16, alongX);
        }

        // A village west of the airfield: houses along a lane and a church with a spire.
        void Village(Builder& b, CollisionSet& c, const LevelSlots& s, V3 at, Rng& rng)
        {
            b.With(s.levels, {lv::kDirt, 60.0f});
            Decal(b, at.x - 700, at.x + 700, at.z - 20, at.z + 20, 0.3f, true);
            // Lies 0.05 above the lane it crosses, so the shared square has a clear top layer.
            Decal(b, at.x - 20, at.x + 20, at.z - 500, at.z + 500, 0.35f);
            for (int i = 0; i < 14; ++i)
            {
                const bool alongLane = i % 2 == 0;
                // Sides change after each pair, so both the lane and the cross lane get houses on
                // either side.
                const float t = rng.Uniform(-600, 600), side = (i / 2) % 2 == 0 ? 1.0f : -1.0f;
                // The cross lane reaches just 500 out, so t is scaled: 600 becomes 480.
                const V3 m = alongLane ? at + V3{t, 0, side * 70} : at + V3{side * 70, 0, t * 0.8f};
                // A rejected house is dropped and not tried again, so the village can have fewer
                // than 14.
                if (std::fabs(m.x - at.x) < 150 && std::fabs(m.z - at.z) < 150)
                    continue; // the green around the church
                const V3 lo = m + V3{-28, 0, -20}, hi = m + V3{28, 26, 20};
                House(b, c, s.levels, s.levels, rng.Int(0, 1) ? lv::kFacadeBrick : lv::kFacadeStone, lo, hi, 14, true);
            }
            // Church: nave, tower and spire.
            const V3 lo = at + V3{-35, 0, 40}, hi = at + V3{35, 40, 120};
            // The ridge runs along z, towards the tower that adjoins the nave at z = 120.
            House(b, c, s.levels, s.levels, lv::kFacadeStone, lo, hi, 22, false);
            const V3 tlo = at + V3{-18, 0, 120}, thi = at + V3{18, 80, 156};
            b.With(s.levels, {lv::kFacadeStone, 40.0f});
            b.Box(tlo, thi, true);
            const Xf saved = b.xf;
            b.xf = Xf::Translate(at + V3{0, 80, 138}) * Xf::Heading(45.0f);
            b.With(s.levels, {lv::kRoofTiles, 0.0f});
            // A square tower of half width 18 has its corners 18 * 1.414 = 25.5 from the middle,
            // so with the 45 degree turn the spire's base fits the tower top.
            b.Frustum(0, 25.5f, 60, 0, 4, false, false);
            b.xf = saved;
            c.Add(tlo, thi + V3{0, 60, 0});
        }

        // Planes parked on the apron, wheels on the ground, noses towards the runway.
        void ParkedPlanes(ModelSink& sink, CollisionSet& c, const LevelSlots& s)
        {
            const struct
            {
                Model (*build)();
                V3 at;
                float heading, lift;
            } parked[] = {{BuildBiplane, {380, 0, -300}, -90, 21.0f},
                          {BuildMonoplane, {380, 0, -60}, -90, 12.0f},
                          {BuildBiplane, {380, 0, 220}, -100, 21.0f}};
            for (const auto& p : parked)
            {
                const Model plane = p.build();
                // Lifts the model's origin by the height at which its wheels touch the ground; the
                // box below subtracts it again to start at y = 0.
                const V3 at = p.at + V3{0, p.lift, 0};
                sink.AddModel(plane, Xf::Heading(p.heading, at), {s.objects, s.objects});
                c.Add(at + V3{-50, -p.lift, -50}, at + V3{50, 20, 50});
            }
        }

    } // namespace

    LevelAssets BuildRunway()
    {
        LevelBuild lb(LevelSlots(), {1.0f, 0.2f, 0.1f, 1.0f});
        LevelAssets& out = lb.out;
        const LevelSlots& s = lb.s;
        Builder& b = lb.b;
        Ground(b, 20000.0f, 6000.0f, 250.0f, FieldAt);

        // Runway with threshold bars at both ends, taxiway, links and apron.
        b.With(s.levels, {lv::kRunway, 120.0f});
        // Paved surfaces overlie the grass in layers: apron at 0.3, taxiway at 0.4, runway at 0.5.
        // Equal heights would flicker where they touch or overlap.
        Decal(b, -60, 60, -1880, 1880, 0.5f);
        b.With(s.levels, {lv::kRunwayThreshold, 120.0f});
        Decal(b, -60, 60, 1880, 2000, 0.5f);
        Decal(b, -60, 60, -2000, -1880, 0.5f);
        b.With(s.levels, {lv::kTaxiway, 40.0f});
        Decal(b, 230, 270, -1800, 1800, 0.4f);
        // Links run from the runway's edge at 60 to the near edge of the taxiway at 230.
        for (float z : {-1800.0f, -600.0f, 600.0f, 1800.0f})
            Decal(b, 60, 230, z - 20, z + 20, 0.4f, true);
        b.With(s.levels, {lv::kConcrete, 120.0f});
        Decal(b, 270, 780, -720, 720, 0.3f);

        // Each hangar is 220 wide, so a spacing of 470 leaves 250 between them and the outer ones
        // end at 580, inside the apron's 720.
        for (float zc : {-470.0f, 0.0f, 470.0f})
            Hangar(b, out.collision, s, 630, 770, zc);
        Tower(b, out.collision, s, {430, 0, 950});
        // The terminal with its glazed departure lounge, beside the tower.
        b.With(s.levels, {lv::kFacadeGlass, 64.0f});
        b.BoxTop({500, 0, 760}, {780, 34, 940}, {lv::kRoof, 120.0f});
        b.With(s.levels, {lv::kFacadeOffice, 64.0f});
        b.BoxTop({560, 34, 790}, {720, 52, 910}, {lv::kRoof, 120.0f});
        // Covers both storeys with a single box, so the air above the lower roof counts as solid
        // up to 52.
        out.collision.Add({500, 0, 760}, {780, 52, 940});
        Windsock(b, out.collision, s, {140, 0, -1500});
        ParkedPlanes(lb.sink, out.collision, s);

        // Hedgerows and woods along the field edges, farms here and there.
        Rng rng(7);
        // Woods, village and farms draw from one generator in this order, so a change to an
        // earlier step moves the later ones. Clumps that fall in a kept-clear area are skipped,
        // not placed elsewhere.
        for (int i = 0; i < 110; ++i)
        {
            float x = rng.Uniform(-5800, 5800), z = rng.Uniform(-5800, 5800);
            // Wider than the grass area in FieldAt by 200 and 300, because trees stray up to 90
            // from the clump's centre and their canopies reach further.
            if (std::fabs(x) < 1300 && std::fabs(z) < 2900)
                continue;
            if (std::fabs(x) < 400 && z > 2000)
                continue; // keep the approach from the free-flight start clear
            if (std::fabs(x + 3200) < 900 && std::fabs(z - 900) < 700)
                continue; // the village
            const int n = rng.Int(2, 5);
            for (int k = 0; k < n; ++k)
                Tree(b, out.collision, s.objects, {x + rng.Uniform(-90, 90), 0, z + rng.Uniform(-90, 90)},
                     rng.Uniform(70, 120), rng.Int(0, 2) == 0);
        }
        // The same centre is written into the village tests of both loops, so the three places
        // must change together.
        Village(b, out.collision, s, {-3200, 0, 900}, rng);
        for (int i = 0; i < 14; ++i)
        {
            const float x = rng.Uniform(-5500, 5500), z = rng.Uniform(-5500, 5500);
            if (std::fabs(x + 3200) < 900 && std::fabs(z - 900) < 700)
                continue;
            // A wider margin than for the trees, so that farms keep further away from the
            // airfield.
            if (std::fabs(x) < 1400 && std::fabs(z) < 3200)
                continue;
            Farm(b, out.collision, s, {x, 0, z}, rng.Int(0, 1) == 0);
        }

        return lb.Finish(20000.0f);
    }

} // namespace gen
