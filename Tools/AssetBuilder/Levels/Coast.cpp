// "Guillemot Rock": a night sea, a cliff-girt rock island with a red and
// white lighthouse whose lamp sits at (1500, 850.264, 0), where the beam
// turns, a keeper's cottage with lit windows, and sea stacks around.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Levels/LevelKit.h"

namespace gen
{

    namespace
    {

        namespace lv = art::levels;
        namespace ob = art::objects;

        constexpr V3 kIsland{1500.0f, 0.0f, 0.0f};
        constexpr float kTopY = 560.0f;
        constexpr float kLampY = 850.264f;
        constexpr int kSides = 28;

        float IslandRadius(float a)
        {
            return 610.0f + 55.0f * std::sin(3.0f * a + 0.4f) + 35.0f * std::sin(5.0f * a + 1.3f);
        }

        // A rock whose outline is r(a) scaled per ring; rings are (scale, y) from
        // the sea up. The top is a low dome. Cliffs take `cliff`, the top `top`.
        void Rock(Builder& b, V3 centre, const std::vector<std::pair<float, float>>& rings, float (*radius)(float),
                  const Paint& cliff, const Paint& top, float domeRise)
        {
            auto at = [&](int i, size_t k)
            {
                const float a = 2.0f * kPi * i / kSides;
                // Rough the faces up a little (the wrap keeps the outline closed).
                const unsigned h =
                    static_cast<unsigned>((i % kSides) * 7919 + static_cast<int>(k) * 104729) * 2654435761u;
                const float rough =
                    k == 0 || k + 1 == rings.size() ? 1.0f : 0.97f + 0.06f * static_cast<float>(h >> 24) / 255.0f;
                const float r = radius(a) * rings[k].first * rough;
                return centre + V3{r * std::sin(a), rings[k].second, r * std::cos(a)};
            };
            b.paint = cliff;
            for (size_t k = 0; k + 1 < rings.size(); ++k)
                for (int i = 0; i < kSides; ++i)
                {
                    const V3 a = at(i, k), bb = at(i + 1, k), c = at(i + 1, k + 1), d = at(i, k + 1);
                    const V3 mid = (a + c) * 0.5f;
                    b.QuadFacing(a, bb, c, d, mid - V3{centre.x, mid.y, centre.z});
                }
            b.paint = top;
            const V3 peak = centre + V3{0, rings.back().second + domeRise, 0};
            for (int i = 0; i < kSides; ++i)
            {
                const V3 a = at(i, rings.size() - 1), c = at(i + 1, rings.size() - 1);
                // A ring of quads and a central fan keep the dome's tiles small.
                const V3 a2 = Lerp(a, peak, 0.5f) + V3{0, domeRise * 0.25f, 0},
                         c2 = Lerp(c, peak, 0.5f) + V3{0, domeRise * 0.25f, 0};
                b.QuadFacing(a, c, c2, a2, {0, 1, 0});
                b.TriangleFacing(a2, c2, peak, {0, 1, 0});
            }
        }

        float StackRadius(float a)
        {
            return 1.0f + 0.15f * std::sin(4.0f * a) + 0.1f * std::sin(7.0f * a + 2.0f);
        }

        // Solid boxes following one ring of the outline: a round core and a box
        // standing on every edge, reaching inwards.
        void OutlineBoxes(CollisionSet& c, V3 centre, float scale, float y0, float y1, float (*radius)(float),
                          float rScale)
        {
            float rMin = 1e9f;
            for (int i = 0; i < kSides; ++i)
            {
                const float a0 = 2.0f * kPi * i / kSides, a1 = 2.0f * kPi * (i + 1) / kSides;
                const float r0 = radius(a0) * scale * rScale, r1 = radius(a1) * scale * rScale;
                rMin = std::min(rMin, r0);
                const V3 p0 = centre + V3{r0 * std::sin(a0), 0, r0 * std::cos(a0)};
                const V3 p1 = centre + V3{r1 * std::sin(a1), 0, r1 * std::cos(a1)};
                const V3 edge = p1 - p0;
                const float len = Length(edge);
                const V3 along = edge * (1.0f / len);
                const V3 inward = Normalise(V3{centre.x, 0, centre.z} - (p0 + p1) * 0.5f);
                const float depth = std::min(250.0f, rMin * 0.6f);
                Obb o;
                o.centre = (p0 + p1) * 0.5f + inward * (depth * 0.5f) + V3{0, (y0 + y1) * 0.5f, 0};
                o.axis[0] = along;
                o.axis[1] = {0, 1, 0};
                o.axis[2] = Cross(along, V3{0, 1, 0});
                o.half = {len * 0.5f, (y1 - y0) * 0.5f, depth * 0.5f};
                c.obbs.push_back(o);
            }
            c.AddRound(centre, rMin * 0.92f, y0, y1);
        }

        void Lighthouse(Builder& b, CollisionSet& c, const LevelSlots& s)
        {
            const Xf saved = b.xf;
            b.xf = Xf::Translate({kIsland.x, 0, kIsland.z});
            const float base = kTopY + 10.0f;
            b.With(s.levels, {lv::kWhiteRender, 0.0f});
            b.Frustum(base - 12, 40, base, 36, 12, false, true);
            b.With(s.levels, {lv::kLighthouseBands, 90.0f});
            b.Frustum(base, 30, 828, 22, 14, false, false);
            b.With(s.objects, {ob::kFlatBlack, 0.0f});
            b.Frustum(828, 31, 834, 31, 14, true, true);
            // The lamp room's glass, around the point where the beam turns.
            b.With(s.glow, {ob::kLampGlow, 0.0f});
            b.Frustum(kLampY - 16.0f, 15, kLampY + 17.0f, 15, 12, false, false);
            b.With(s.objects, {ob::kFlatRed, 0.0f});
            b.Frustum(867, 19, 882, 3, 12, true, false);
            b.Rod({0, 880, 0}, {0, 890, 0}, 0.8f, 4);
            b.xf = saved;
            c.Add({kIsland.x - 40, base - 12, kIsland.z - 40}, {kIsland.x + 40, base, kIsland.z + 40});
            c.Add({kIsland.x - 31, base, kIsland.z - 31}, {kIsland.x + 31, 890, kIsland.z + 31});
        }

        void Cottage(Builder& b, CollisionSet& c, const LevelSlots& s, V3 at)
        {
            const V3 lo = at + V3{-30, -12, -18}, hi = at + V3{30, 24, 18};
            House(b, c, s.objects, s.levels, ob::kWindowsNight, lo, hi, 14, true);
        }

    } // namespace

    LevelAssets BuildCoast()
    {
        LevelBuild lb(LevelSlots(), {1.0f, 0.95f, 0.7f, 1.0f});
        LevelAssets& out = lb.out;
        const LevelSlots& s = lb.s;
        Builder& b = lb.b;
        Ground(b, 12000.0f, 6000.0f, 400.0f, [](float, float) { return GroundTile{{lv::kSeaNight, 0}, false}; });

        // The rock: a skirt of wet boulders, sheer cliffs, and a grassy top.
        b.material = s.levels;
        Rock(b, kIsland, {{1.12f, -5.0f}, {1.08f, 40.0f}, {1.04f, 250.0f}, {1.0f, kTopY}}, IslandRadius,
             {lv::kCliff, 120.0f}, {lv::kGrassNight, 150.0f}, 20.0f);
        OutlineBoxes(out.collision, kIsland, 1.12f, 0.0f, 250.0f, IslandRadius, 1.0f);
        OutlineBoxes(out.collision, kIsland, 1.04f, 250.0f, kTopY + 12.0f, IslandRadius, 1.0f);

        Lighthouse(b, out.collision, s);
        Cottage(b, out.collision, s, {kIsland.x + 160, kTopY + 14, kIsland.z - 90});

        // A fishing boat riding at anchor off the rock.
        Boat(b, out.collision, s.objects, {2700, 0, -400}, 200.0f, false);

        // Sea stacks and skerries, in the levels atlas like the rock (the boat
        // leaves the objects slot set).
        b.material = s.levels;
        const struct
        {
            V3 at;
            float r, h;
        } stacks[] = {{{700, 0, -800}, 90, 210},   {{2500, 0, 700}, 70, 150},  {{900, 0, 950}, 120, 320},
                      {{2300, 0, -1100}, 60, 120}, {{-600, 0, 300}, 150, 260}, {{1900, 0, 1600}, 80, 180}};
        for (const auto& st : stacks)
        {
            struct Scaled
            {
                static float R(float a) { return StackRadius(a); }
            };
            const float r = st.r, h = st.h;
            Rock(b, st.at, {{r * 1.2f, -5.0f}, {r, h * 0.6f}, {r * 0.7f, h}}, Scaled::R, {lv::kRockNight, 100.0f},
                 {lv::kRockNight, 100.0f}, h * 0.1f);
            OutlineBoxes(out.collision, st.at, r * 1.2f, 0.0f, h * 0.6f, Scaled::R, 1.0f);
            OutlineBoxes(out.collision, st.at, r, h * 0.6f, h * 1.1f, Scaled::R, 1.0f);
        }

        return lb.Finish(12000.0f);
    }

} // namespace gen
