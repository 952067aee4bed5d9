// Item layouts: a looping ring course per difficulty, balloons and coin
// trails per location, each nudged clear of the solid boxes and checked.
#include "Layouts/Layouts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen
{

    // Turns a location index and its solid boxes into three ring courses, a balloon layout and a
    // coin layout, and measures finished layouts against the Flyability limits. BuildLayouts
    // drives the making: RingCourse spaces rings along a parametric curve and shifts them in
    // height, while Balloons and Coins draw random places and keep those that pass. SegmentClear
    // is the straight-line test they share. CheckLayout measures the result separately, because
    // the builders can return a layout that still breaks a limit. One index picks the row in each
    // per-location table, so the tables must keep the same order.
    const std::vector<LocationInfo>& Locations()
    {
        // Built on the first call and kept for the rest of the run, so returned references stay
        // valid. The position in this list is the index that kCourses, the height bands, kSpread
        // and kCentre are read with; moving a row here alone would pair a place with another one's
        // course.
        static const std::vector<LocationInfo> locations = {
            {"runway", {0.0f, 210.738f, 2700.0f}, 180.0f},
            {"city", {0.0f, 164.424f, 1636.256f}, 180.0f},
            {"oilrig", {0.0f, 197.738f, -3112.003f}, 0.0f},
            {"coast", {5322.439f, 941.976f, 0.0f}, -90.0f},
            {"flyingislands", {3413.09f, 3037.918f, 2837.296f}, 232.245f},
        };
        return locations;
    }

    namespace
    {

        // A closed course: an ellipse with a radial wobble and a height wave.
        struct CourseShape
        {
            // CoursePoint reads neither the centre, radii, wobble, heights nor direction when
            // through is set, so the hand-laid rows can leave the radii at zero. The ring count
            // and phase still apply to them.
            float cx, cz;       // centre
            float a, b;         // radii along x and z
            // A fraction of the radius: 0.05 on a radius of 1900 swings it between 1805 and 1995.
            float wobble;       // radius modulation
            // A whole number, so the wobble repeats after one lap and the curve meets itself.
            int lobes;          // of the wobble
            float height, wave; // mean height and its swing
            // Must be at least 1, since RingCourse takes its start from the first ring.
            int rings;
            // On an ellipse, 0 is the +z end, and the angle grows towards +x, or towards -x when
            // clockwise is set.
            float phase; // where ring 0 sits, radians
            bool clockwise;
            // When set, the course runs instead through these points (a closed
            // Catmull-Rom curve), starting at the first.
            const std::vector<V3>* through = nullptr;
        };

        // Hard courses laid by hand: low down the airfield's runway; down the city's
        // park avenue between the towers, then out over the bay; close past the oil
        // rig; and between the floating isles.
        const std::vector<V3> kRunwayLowPass = {{0, 130, -1500},     {0, 120, 600},     {-500, 260, 2300},
                                                {-1900, 420, 2400},  {-2600, 480, 900}, {-2500, 450, -1500},
                                                {-1600, 340, -2850}, {-500, 220, -2750}};
        // The last point joins back to the first, so the leg from (-350, 240, 2100) to (0, 230,
        // 1200) belongs to the course as well.
        const std::vector<V3> kCityAvenue = {
            {0, 230, 1200},     {0, 230, -900},   {0, 260, -2900},   {900, 520, -4200}, {2900, 760, -4000},
            {4200, 820, -2000}, {3900, 700, 700}, {2600, 500, 2600}, {700, 330, 3200},  {-350, 240, 2100}};
        const std::vector<V3> kRigClosePass = {{500, 170, -1400}, {380, 160, 0},     {320, 200, 1300},
                                               {-900, 260, 1900}, {-2000, 250, 900}, {-1900, 220, -900},
                                               {-900, 200, -1900}};
        const std::vector<V3> kIsleWeave = {
            {2700, 3000, 2100},   {1100, 2950, 1900},  {-500, 3100, 2400},  {-2300, 2800, 2000}, {-3300, 2900, 300},
            {-2000, 3100, -1900}, {-400, 2900, -3100}, {1600, 3000, -2500}, {2900, 3150, -1000}, {3700, 3050, 800}};

        // Per location: easy, normal, hard.
        const CourseShape kCourses[5][3] = {
            {{0, 0, 2300, 2700, 0.0f, 3, 380, 60, 12, 0.3f, false},
             {200, -200, 1900, 2500, 0.05f, 3, 320, 140, 15, 1.2f, true},
             {0, 0, 0, 0, 0.0f, 3, 0, 0, 18, 0.0f, false, &kRunwayLowPass}},
            {{0, -800, 2400, 2400, 0.0f, 3, 950, 60, 12, 0.2f, true},
             {-600, 400, 2500, 2700, 0.05f, 3, 760, 160, 15, 0.9f, false},
             {0, 0, 0, 0, 0.0f, 3, 0, 0, 18, 0.0f, false, &kCityAvenue}},
            {{0, 0, 1600, 1600, 0.0f, 3, 420, 60, 12, 0.5f, false},
             {0, 0, 1900, 1400, 0.05f, 3, 330, 120, 15, 1.5f, true},
             {0, 0, 0, 0, 0.0f, 3, 0, 0, 18, 0.0f, false, &kRigClosePass}},
            {{1500, 0, 1800, 1800, 0.0f, 3, 900, 60, 12, 0.1f, true},
             {1300, 0, 2200, 1700, 0.05f, 3, 640, 150, 15, 0.7f, false},
             {1500, 0, 1600, 1800, 0.08f, 3, 380, 160, 18, 1.9f, true}},
            {{0, 0, 2600, 2600, 0.0f, 3, 3850, 80, 12, 0.4f, false},
             {0, 200, 2500, 2200, 0.05f, 3, 3350, 200, 15, 1.1f, true},
             {0, 0, 0, 0, 0.0f, 3, 0, 0, 21, 0.0f, false, &kIsleWeave}},
        };

        // Degrees from +z towards +x: (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1, 0, 0) gives
        // -90. Height plays no part, so shifting a ring vertically leaves its heading valid.
        float HeadingOf(V3 d)
        {
            return std::atan2(d.x, d.z) * 180.0f / kPi;
        }

        // The smaller angle between two headings, 0 to 180, whichever way the turn goes.
        float TurnBetween(float h0, float h1)
        {
            // Adding 540 keeps the value positive for headings within -180..180, since fmod keeps
            // the sign of its input. From 170 to -170: -340 + 540 = 200, less 180 is 20 degrees,
            // not 340.
            float d = std::fmod(h1 - h0 + 540.0f, 360.0f) - 180.0f;
            return std::fabs(d);
        }

        // Tests points along the line, both ends included, so an end that sits too close to a box
        // fails the whole segment.
        bool SegmentClear(const CollisionSet& solid, V3 a, V3 b, float clearance)
        {
            const float len = Length(b - a);
            // At least one step, so a zero-length segment doesn't divide by zero. The count rounds
            // down: a segment of 100 gets 2 steps and is tested at 0, 50 and 100.
            const int steps = std::max(1, static_cast<int>(len / 40.0f));
            for (int i = 0; i <= steps; ++i)
                if (solid.Clearance(Lerp(a, b, static_cast<float>(i) / steps)) < clearance)
                    return false;
            return true;
        }

        // A ring at p between rings at prev and next: clear of the boxes, and so are
        // both legs.
        bool RingClear(const CollisionSet& solid, V3 prev, V3 p, V3 next)
        {
            // The ring itself needs 100 units of room but the legs only 60. The legs include the
            // neighbours' positions, so a neighbour less than 60 from a box makes this ring fail
            // at every height.
            return solid.Clearance(p) >= Flyability::kItemClearance &&
                   SegmentClear(solid, prev, p, Flyability::kPathClearance) &&
                   SegmentClear(solid, p, next, Flyability::kPathClearance);
        }

        // One lap is t = 0 to 2 pi whatever the number of points, the same range as the ellipse,
        // so RingCourse can treat both alike. The list must not be empty.
        V3 CatmullRom(const std::vector<V3>& p, float t)
        {
            const int n = static_cast<int>(p.size());
            float u = t / (2.0f * kPi) * n;
            // Wraps u into one lap, for negative t as well: RingCourse looks slightly behind ring
            // 0 for its heading. With 8 points, t = -0.01 gives u of about -0.013, which becomes
            // 7.987, near the end of the closing leg.
            u -= n * std::floor(u / n);
            const int i = static_cast<int>(u);
            const float f = u - i;
            // The curve runs from p1 at f = 0 to p2 at f = 1, with p0 and p3 shaping the bend.
            // Taking i % n for p1 too covers a u that rounds up to exactly n.
            const V3 &p0 = p[(i + n - 1) % n], &p1 = p[i % n], &p2 = p[(i + 1) % n], &p3 = p[(i + 2) % n];
            const float f2 = f * f, f3 = f2 * f;
            return (p1 * 2.0f + (p2 - p0) * f + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * f2 +
                    (p1 * 3.0f - p0 - p2 * 3.0f + p3) * f3) *
                   0.5f;
        }

        V3 CoursePoint(const CourseShape& c, float t)
        {
            if (c.through != nullptr)
                return CatmullRom(*c.through, t);
            // Flipping the sign of the angle reverses the direction of travel; t still grows from
            // ring to ring.
            const float s = c.clockwise ? -1.0f : 1.0f;
            const float r = 1.0f + c.wobble * std::sin(c.lobes * t);
            // The height term has 2t in it, so the course rises and dips twice a lap and comes
            // back to its starting height.
            return {c.cx + c.a * r * std::sin(s * t), c.height + c.wave * std::sin(2.0f * t + 0.7f),
                    c.cz + c.b * r * std::cos(s * t)};
        }

        // Moves ring i up or down (the smallest shift first) until it and the legs
        // to its neighbours are clear.
        bool Nudge(std::vector<RingRecord>& rings, size_t i, const CollisionSet& solid)
        {
            // The modulo on n below makes the last and first rings neighbours, as the course is a
            // loop.
            const size_t n = rings.size();
            const V3 original = rings[i].position;
            for (int step = 0; step <= 60; ++step)
                for (int sign : {1, -1})
                {
                    // Step 0 is the unmoved position and needs one try only. The order of shifts
                    // is then 0, +30, -30, +60, -60 and so on to 1800 either way, up winning over
                    // down at equal distance.
                    if (step == 0 && sign < 0)
                        continue;
                    V3 p = original;
                    p.y += sign * 30.0f * step;
                    // Heights out of range are skipped, not clamped, and the search goes on: a
                    // ring at 130 can't go down to 100 but can still go up to 160.
                    if (p.y < 120.0f || p.y > 8500.0f)
                        continue;
                    const V3 prev = rings[(i + n - 1) % n].position, next = rings[(i + 1) % n].position;
                    if (RingClear(solid, prev, p, next))
                    {
                        rings[i].position = p;
                        return true;
                    }
                }
            // The ring keeps its original position when nothing fits.
            return false;
        }

        Layout RingCourse(const CourseShape& c, const LocationInfo& loc, const CollisionSet& solid)
        {
            Layout out;
            out.type = LayoutType::Rings;
            // Rings at equal distances along the course.
            const int samples = 4000;
            // Running length of the curve up to each sample. Equal steps of t would not give equal
            // gaps, as the speed along the curve varies with the radii and the spacing of the
            // points.
            std::vector<float> along(samples + 1, 0.0f);
            for (int k = 1; k <= samples; ++k)
                along[k] = along[k - 1] + Length(CoursePoint(c, c.phase + 2.0f * kPi * k / samples) -
                                                 CoursePoint(c, c.phase + 2.0f * kPi * (k - 1) / samples));
            // Kept across rings because the wanted distance only grows, so one sweep of the table
            // serves them all.
            int k = 0;
            for (int i = 0; i < c.rings; ++i)
            {
                // Divided by the ring count, not one less, so the stretch from the last ring back
                // to ring 0 is as long as the others. A 12000 lap with 12 rings puts them at 0,
                // 1000, up to 11000.
                const float wanted = along[samples] * i / c.rings;
                while (k < samples && along[k] < wanted)
                    ++k;
                const float t = c.phase + 2.0f * kPi * k / samples;
                RingRecord r;
                r.position = CoursePoint(c, t);
                // The direction of travel, from points just before and just after the ring.
                r.heading = HeadingOf(CoursePoint(c, t + 0.01f) - CoursePoint(c, t - 0.01f));
                r.sequence = static_cast<unsigned>(i);
                r.kind = (i % 4 == 3) ? 1u : 0u; // a star ring every fourth
                out.rings.push_back(r);
            }
            // Each ring is tested against where its neighbours are now, so one that failed beside
            // a blocked neighbour may pass on a later round, once that neighbour has moved.
            for (int pass = 0; pass < 3; ++pass)
                for (size_t i = 0; i < out.rings.size(); ++i)
                    Nudge(out.rings, i, solid);
            // Heights that were nudged apart are eased towards each other while clear.
            for (int pass = 0; pass < 20; ++pass)
                for (size_t i = 0; i < out.rings.size(); ++i)
                {
                    const size_t n = out.rings.size();
                    const V3 prev = out.rings[(i + n - 1) % n].position, next = out.rings[(i + 1) % n].position;
                    RingRecord& r = out.rings[i];
                    // Halfway between the neighbours' heights, the level that evens out both
                    // climbs.
                    const float target = (prev.y + next.y) * 0.5f;
                    // Rings within 280 of both neighbours are left alone, which leaves some margin
                    // under the 350 that CheckLayout allows.
                    if (std::fabs(r.position.y - prev.y) <= Flyability::kMaxClimb * 0.8f &&
                        std::fabs(r.position.y - next.y) <= Flyability::kMaxClimb * 0.8f)
                        continue;
                    V3 p = r.position;
                    // At most 40 a pass, so neighbours can adjust in turn. With the ring at 800
                    // between two at 400, the target is 400 and this pass brings it to 760.
                    p.y += std::clamp(target - p.y, -40.0f, 40.0f);
                    // A step that would bring the ring or its legs too close to a box is dropped,
                    // so easing never undoes a clear position.
                    if (RingClear(solid, prev, p, next))
                        r.position = p;
                }
            // Start some way before ring 0, facing it, on the course's own line.
            const RingRecord& first = out.rings.front();
            // Taken after the nudging and easing, so the start lines up with ring 0's final
            // height.
            const V3 dir = HeadingDir(first.heading);
            out.start = first.position - dir * 800.0f;
            out.startHeading = first.heading;
            // The line tested begins 250 behind the start and runs to ring 0. If it is blocked,
            // the location's free-flight start is used instead.
            if (solid.Clearance(out.start) < Flyability::kItemClearance ||
                !SegmentClear(solid, out.start - dir * 250.0f, first.position, Flyability::kPathClearance))
            {
                out.start = loc.freeStart;
                out.startHeading = loc.freeHeading;
            }
            return out;
        }

        // Base heights for balloons and coins, per location.
        struct HeightBand
        {
            // Limits for the base height, not for a balloon's top or the far end of a climbing
            // trail.
            float lo, hi;
        };
        const HeightBand kBalloonBands[5] = {{150, 450}, {250, 650}, {120, 400}, {150, 600}, {2600, 3300}};
        const HeightBand kCoinBands[5] = {{80, 420}, {150, 700}, {70, 360}, {90, 700}, {2550, 3600}};
        const float kSpread[5] = {4000, 3800, 2500, 3000, 4200};
        // Items are drawn within kSpread of this point on x and z. The furthest reach is 1500 +
        // 3000 = 4500 in the fourth row, inside kBound; widening a spread or moving a centre has
        // to keep that in mind.
        const V3 kCentre[5] = {{0, 0, 0}, {0, 0, -500}, {0, 0, 0}, {1500, 0, 0}, {0, 0, 0}};

        // The balloon bobs between its base and, read literally, twice its base
        // height plus its range.
        V3 BalloonTop(const BalloonRecord& b)
        {
            // A base of 3300 with a range of 450 tops out at 7050, under the 9000 ceiling.
            return b.position + V3{0, b.position.y + b.riseRange, 0};
        }

        Layout Balloons(int location, const LocationInfo& loc, const CollisionSet& solid)
        {
            Layout out;
            out.type = LayoutType::Balloons;
            out.start = loc.freeStart;
            out.startHeading = loc.freeHeading;
            // Seeded by location alone, and apart from the 200s that Coins uses. Adding or
            // reordering draws below changes the whole layout.
            Rng rng(100 + location);
            const HeightBand band = kBalloonBands[location];
            // Draws a place, tests it and throws it away if it fails. The cap on tries ends the
            // loop in a crowded location, in which case fewer than 16 balloons come back.
            for (int tries = 0; out.balloons.size() < 16 && tries < 20000; ++tries)
            {
                BalloonRecord b;
                b.position = kCentre[location] + V3{rng.Uniform(-kSpread[location], kSpread[location]), 0,
                                                    rng.Uniform(-kSpread[location], kSpread[location])};
                b.position.y = rng.Uniform(band.lo, band.hi);
                b.riseRange = static_cast<unsigned>(rng.Int(15, 45) * 10);
                // Counts accepted balloons, so rejected tries use up no colour and a full set of
                // 16 has two of each.
                b.colourKind = static_cast<unsigned>(out.balloons.size() % 8);
                if (std::fabs(b.position.x) > Flyability::kBound || std::fabs(b.position.z) > Flyability::kBound)
                    continue;
                // Keep the whole column the balloon bobs through clear.
                if (!SegmentClear(solid, b.position, BalloonTop(b), Flyability::kItemClearance))
                    continue;
                bool apart = true;
                // Distance between bases, height included; the tops are not compared.
                for (const BalloonRecord& o : out.balloons)
                    apart = apart && Length(o.position - b.position) > 600.0f;
                if (apart)
                    out.balloons.push_back(b);
            }
            return out;
        }

        Layout Coins(int location, const LocationInfo& loc, const CollisionSet& solid)
        {
            Layout out;
            out.type = LayoutType::Coins;
            out.start = loc.freeStart;
            out.startHeading = loc.freeHeading;
            Rng rng(200 + location);
            const HeightBand band = kCoinBands[location];
            const int trails = 8, perTrail = 5;
            int made = 0;
            for (int tries = 0; made < trails && tries < 20000; ++tries)
            {
                const V3 start = kCentre[location] + V3{rng.Uniform(-kSpread[location], kSpread[location]),
                                                        rng.Uniform(band.lo, band.hi),
                                                        rng.Uniform(-kSpread[location], kSpread[location])};
                const V3 dir = HeadingDir(rng.Uniform(0, 360));
                // Height gained per coin. The worst case is a start at 70 with -15 a coin, which
                // puts the fifth at 10.
                const float climb = rng.Uniform(-15, 15);
                std::vector<CoinRecord> trail;
                for (int k = 0; k < perTrail; ++k)
                {
                    CoinRecord c;
                    // Spacing of 110 makes a trail 440 long.
                    c.position = start + dir * (110.0f * k) + V3{0, climb * k, 0};
                    c.kind = (k == perTrail - 1) ? 1u : 0u; // dog tags crown each trail
                    trail.push_back(c);
                }
                bool ok = true;
                for (const CoinRecord& c : trail)
                    ok = ok && std::fabs(c.position.x) < Flyability::kBound &&
                         std::fabs(c.position.z) < Flyability::kBound &&
                         solid.Clearance(c.position) >= Flyability::kItemClearance;
                // Leaves 300 units of clear line before the first coin and after the last, to fly
                // in and out.
                ok = ok && SegmentClear(solid, trail.front().position - dir * 300.0f,
                                        trail.back().position + dir * 300.0f, Flyability::kPathClearance);
                // Compares the new trail's first coin with all coins already placed, not just with
                // the other trails' starts.
                for (const CoinRecord& o : out.coins)
                    ok = ok && Length(o.position - start) > 500.0f;
                if (!ok)
                    continue;
                // A trail goes in whole or not at all.
                out.coins.insert(out.coins.end(), trail.begin(), trail.end());
                ++made;
            }
            return out;
        }

    } // namespace

    LocationLayouts BuildLayouts(int location, const CollisionSet& solid)
    {
        // The index must be 0 to 4; neither this lookup nor the table reads that follow check it.
        const LocationInfo& loc = Locations()[static_cast<size_t>(location)];
        LocationLayouts out;
        for (int d = 0; d < 3; ++d)
            out.rings[d] = RingCourse(kCourses[location][d], loc, solid);
        out.balloons = Balloons(location, loc, solid);
        out.coins = Coins(location, loc, solid);
        return out;
    }

    std::vector<std::string> CheckLayout(const Layout& layout, const CollisionSet& solid)
    {
        std::vector<std::string> problems;
        // One buffer shared by all messages; push_back makes a string of it before the next one
        // overwrites it.
        char text[256];
        // Sets no lower limit on height.
        auto inBounds = [](V3 p) {
            return std::fabs(p.x) <= Flyability::kBound && std::fabs(p.z) <= Flyability::kBound &&
                   p.y < Flyability::kCeiling;
        };
        // Tests bounds and clearance separately, so one item can add two problems.
        auto item = [&](const char* what, size_t i, V3 p)
        {
            if (!inBounds(p))
            {
                std::snprintf(text, sizeof text, "%s %zu at (%.0f, %.0f, %.0f) is out of bounds", what, i, p.x, p.y,
                              p.z);
                problems.push_back(text);
            }
            if (solid.Clearance(p) < Flyability::kItemClearance)
            {
                std::snprintf(text, sizeof text, "%s %zu at (%.0f, %.0f, %.0f) is %.0f from a solid box", what, i, p.x,
                              p.y, p.z, solid.Clearance(p));
                problems.push_back(text);
            }
        };
        item("start", 0, layout.start);
        const V3 dir = HeadingDir(layout.startHeading);
        if (!SegmentClear(solid, layout.start - dir * 250.0f, layout.start + dir * 600.0f, Flyability::kPathClearance))
            problems.push_back("the start's corridor is blocked");
        // Layouts of other types have no rings and pass straight through this loop, so the modulo
        // never sees zero.
        const size_t n = layout.rings.size();
        for (size_t i = 0; i < n; ++i)
        {
            const RingRecord& r = layout.rings[i];
            const RingRecord& next = layout.rings[(i + 1) % n];
            item("ring", i, r.position);
            // Measured straight from ring to ring, so it comes out shorter than the spacing along
            // a curve. The last ring is paired with ring 0.
            const float gap = Length(next.position - r.position);
            const float turn = TurnBetween(r.heading, next.heading);
            const float climb = std::fabs(next.position.y - r.position.y);
            if (gap < Flyability::kMinRingGap || gap > Flyability::kMaxRingGap || turn > Flyability::kMaxTurn ||
                climb > Flyability::kMaxClimb)
            {
                std::snprintf(text, sizeof text, "ring %zu to %zu: gap %.0f, turn %.0f, climb %.0f", i, (i + 1) % n,
                              gap, turn, climb);
                problems.push_back(text);
            }
            if (!SegmentClear(solid, r.position, next.position, Flyability::kPathClearance))
            {
                std::snprintf(text, sizeof text, "the leg from ring %zu to %zu is blocked", i, (i + 1) % n);
                problems.push_back(text);
            }
            if (r.sequence != i)
                problems.push_back("ring sequence numbers are not 0..n-1");
        }
        for (size_t i = 0; i < layout.balloons.size(); ++i)
        {
            const BalloonRecord& b = layout.balloons[i];
            item("balloon", i, b.position);
            // Only the two ends of the bob are tested here; Balloons tests the column between
            // them.
            item("balloon top", i, BalloonTop(b));
            if (b.riseRange < 50 || b.colourKind > 7)
                problems.push_back("balloon record out of range");
        }
        for (size_t i = 0; i < layout.coins.size(); ++i)
            item("coin", i, layout.coins[i].position);
        return problems;
    }

} // namespace gen
