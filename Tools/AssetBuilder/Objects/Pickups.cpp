// Propellers, the balloon, the coin, the dog tags, the three rings, the
// lighthouse beam and the 3D title logo.
#include <cmath>
#include <cstring>

#include "Objects/Objects.h"

namespace gen
{

    namespace
    {

        namespace ob = art::objects;

        // Turns fixed dimensions into finished models, each along the same path: a Builder writes
        // shapes into a ModelSink, and Single gathers the meshes with a material list and one set
        // of draw settings. The Builder's material, atlas region, transform and two-sided flag
        // hold until changed, so the order of calls decides what each shape gets. The material
        // number given to the Builder is the position in the list handed to Single, so the two
        // must change together.
        Material Shiny(Rgba ambient, Rgba diffuse, float specular, float shininess)
        {
            Material m;
            m.ambient = ambient;
            m.diffuse = diffuse;
            m.specular = {specular, specular, specular, 1.0f};
            m.shininess = shininess;
            return m;
        }

        // Specular, shininess and emission keep Material's defaults. With texturing off, the
        // current atlas region does not matter, so callers need only switch the material number.
        Material Untextured(Rgba ambient, Rgba diffuse)
        {
            Material m;
            m.textured = false;
            m.ambient = ambient;
            m.diffuse = diffuse;
            return m;
        }

        // TakeMeshes hands over what the sink has collected, so this has to come after the last
        // shape. Every mesh gets the same settings, so one model cannot mix blended and opaque
        // meshes through this helper.
        Model Single(ModelSink& sink, std::vector<Material> materials, MeshSettings settings = {})
        {
            Model m;
            m.materials = std::move(materials);
            m.meshes = sink.TakeMeshes();
            for (Mesh& mesh : m.meshes)
                mesh.settings = settings;
            return m;
        }

        // One tapered blade from the hub out along `angle` (degrees in the x-y plane).
        void Blade(Builder& b, float angle, float length, float z)
        {
            // At 90 degrees dir is (0, 1, 0) and side is (-1, 0, 0), so the blade points up. It
            // starts 2.5 from the axis, 3.2 wide, and ends 4.8 wide at `length`, which counts from
            // the axis and not from the root. The quad has no thickness, so both callers turn
            // twoSided on first.
            const float a = Rad(angle);
            const V3 dir{std::cos(a), std::sin(a), 0}, side{-std::sin(a), std::cos(a), 0};
            const V3 root = dir * 2.5f + V3{0, 0, z}, tip = dir * length + V3{0, 0, z};
            b.Quad(root - side * 1.6f, root + side * 1.6f, tip + side * 2.4f, tip - side * 2.4f);
        }

    } // namespace

    Model BuildPropeller()
    {
        ModelSink sink;
        Builder b(sink);
        b.twoSided = true;
        // Blades first (material 0), so the translucent disc drawn after them
        // leaves them visible from behind as well as from in front.
        b.With(0, {ob::kPropBlade, 0.0f});
        // Standing 0.6 in front of the disc at z 0 keeps the two surfaces from sharing a depth.
        Blade(b, 90.0f, 21.0f, 0.6f);
        Blade(b, 270.0f, 21.0f, 0.6f);
        // The blur disc, mapped square onto its atlas picture.
        b.With(1, {ob::kPropBlur, 0.0f});
        const int segs = 24;
        const float r = 22.0f;
        for (int i = 0; i < segs; ++i)
        {
            const float a0 = 2.0f * kPi * i / segs, a1 = 2.0f * kPi * (i + 1) / segs;
            float fc[2] = {0.5f, 0.5f};
            // The rim follows the circle inscribed in the picture's square: angle 0 gives (1, 0.5)
            // and 90 degrees gives (0.5, 1).
            float f0[2] = {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)};
            float f1[2] = {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)};
            b.Triangle({0, 0, 0}, {r * std::cos(a0), r * std::sin(a0), 0}, {r * std::cos(a1), r * std::sin(a1), 0}, fc,
                       f0, f1);
        }
        b.twoSided = false;
        MeshSettings blended;
        blended.blend = true;
        return Single(sink,
                      {Shiny({0.45f, 0.45f, 0.45f, 1.0f}, {0.6f, 0.6f, 0.6f, 1.0f}, 0.1f, 8.0f),
                       Shiny({0.6f, 0.6f, 0.6f, 0.55f}, {0.6f, 0.6f, 0.6f, 0.55f}, 0.0f, 1.0f)},
                      blended);
    }

    Model BuildPropellerUi()
    {
        ModelSink sink;
        Builder b(sink);
        b.twoSided = true;
        b.With(0, {ob::kPropBlade, 0.0f});
        Blade(b, 90.0f, 21.0f, 0.0f);
        Blade(b, 270.0f, 21.0f, 0.0f);
        b.With(1, {ob::kPlaneMetal, 0.0f});
        b.twoSided = false;
        const Xf saved = b.xf;
        // The turn lays the hub along z, narrowing from radius 2.8 to 1.0; the wide end passes the
        // 2.5 at which the blades begin. Both ends are capped, so its inside never shows and
        // one-sided faces are enough.
        b.xf = Xf::RotX(90.0f);
        b.Frustum(-1.5f, 2.8f, 2.0f, 1.0f, 10, true, true);
        b.xf = saved;
        // Alpha testing either drops a pixel or writes it whole, so the result does not depend on
        // the order in which blades and hub are drawn.
        MeshSettings tested;
        tested.alphaTest = true;
        return Single(sink,
                      {Shiny({0.45f, 0.45f, 0.45f, 1.0f}, {0.6f, 0.6f, 0.6f, 1.0f}, 0.1f, 8.0f),
                       Shiny({0.45f, 0.45f, 0.45f, 1.0f}, {0.6f, 0.6f, 0.6f, 1.0f}, 0.3f, 20.0f)},
                      tested);
    }

    Model BuildBalloon()
    {
        ModelSink sink;
        Builder b(sink);
        b.With(0, {ob::kBalloonSkin, 0.0f});
        b.Ellipsoid({0, 2, 0}, {27, 31, 27}, 16, 12);
        // Only the material changes; the atlas region still points at the skin, which is harmless
        // because material 1 is untextured.
        b.material = 1;
        // The open upper end has radius 4 at y -28, where the skin's radius is still about 6.8, so
        // it is hidden inside and needs no cap.
        b.Frustum(-30.5f, 1.0f, -28.0f, 4.0f, 8, true, false); // the knot
        b.Rod({0, -30, 0}, {1.5f, -70, 1.0f}, 0.45f, 4);       // the string
        // Material 0 is tinted per balloon through its ambient; keep the diffuse low.
        return Single(sink, {Shiny({1, 1, 1, 1}, {0.3f, 0.3f, 0.3f, 1}, 0.6f, 40.0f),
                             Untextured({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1})});
    }

    Model BuildCoin()
    {
        ModelSink sink;
        Builder b(sink);
        b.xf = Xf::RotX(90.0f); // the frustum's axis becomes z: the coin faces along +-z
        b.With(0, {ob::kCoinEdge, 0.0f});
        b.Frustum(-2.0f, 25.0f, 2.0f, 25.0f, 28, false, false);
        b.With(0, {ob::kCoinFace, 0.0f});
        // Both ends share one height and radius, so the side wall has no area and just the
        // requested cap is left: the upper face at 2, then the lower at -2. All three calls use 28
        // sides so that faces and edge meet.
        b.Frustum(2.0f, 25.0f, 2.0f, 25.0f, 28, false, true);
        b.Frustum(-2.0f, 25.0f, -2.0f, 25.0f, 28, true, false);
        return Single(sink, {Shiny({0.55f, 0.45f, 0.2f, 1}, {0.8f, 0.7f, 0.35f, 1}, 0.5f, 30.0f),
                             Shiny({0.5f, 0.5f, 0.5f, 1}, {0.6f, 0.6f, 0.6f, 1}, 0.2f, 10.0f)});
    }

    Model BuildDogTags()
    {
        ModelSink sink;
        Builder b(sink);
        b.With(0, {ob::kDogTag, 0.0f});
        // The tags turn about z alone, so each stays in its own layer: the first fills z -1.3 to
        // -0.3 and the second 0.3 to 1.3. They can overlap in x and y without cutting into each
        // other.
        b.xf = Xf::RotZ(9.0f, {-4.5f, -7.0f, -0.8f});
        b.Box({-6.5f, -11, -0.5f}, {6.5f, 11, 0.5f});
        b.xf = Xf::RotZ(-7.0f, {4.5f, -8.5f, 0.8f});
        b.Box({-6.5f, -11, -0.5f}, {6.5f, 11, 0.5f});
        // The ring's centre line dips to y -1, below the tops of the tags, and its tube reaches
        // 0.7 either way in z, so it passes through both.
        b.xf = Xf::Translate({0, 8.0f, 0});
        b.With(0, {ob::kChain, 0.0f});
        b.Torus(9.0f, 0.7f, 20, 5);
        return Single(sink, {Shiny({0.5f, 0.5f, 0.52f, 1}, {0.7f, 0.7f, 0.72f, 1}, 0.6f, 40.0f),
                             Shiny({0.5f, 0.5f, 0.5f, 1}, {0.6f, 0.6f, 0.6f, 1}, 0.2f, 10.0f)});
    }

    Model BuildGate(bool large)
    {
        ModelSink sink;
        Builder b(sink);
        // The opening faces model +z; inner radius = pick-up radius + the plane's 20.
        b.With(0, {large ? ob::kRingLarge : ob::kRingSmall, 0.0f});
        // Torus takes the ring radius and then the tube radius, so the hole is their difference:
        // 67 - 7 = 60 for the large gate, 45 - 5 = 40 for the small one. A thicker tube alone
        // would shrink the opening.
        if (large)
            b.Torus(67.0f, 7.0f, 36, 10);
        else
            b.Torus(45.0f, 5.0f, 32, 8);
        Material m = Shiny({0.55f, 0.55f, 0.55f, 1}, {0.7f, 0.7f, 0.7f, 1}, 0.4f, 30.0f);
        m.emission = {0.15f, 0.15f, 0.15f, 1.0f};
        return Single(sink, {m, m});
    }

    Model BuildStarGate()
    {
        ModelSink sink;
        Builder b(sink);
        b.With(0, {ob::kRingStar, 0.0f});
        // perPoint has to be even: with 8, step 0 of each group is a tip and step 4 lands exactly
        // on the valley.
        const int points = 5, perPoint = 8, n = points * perPoint;
        const float inner = 100.0f, tip = 150.0f, valley = 118.0f, half = 6.0f;
        auto outer = [&](int i)
        {
            const float t = static_cast<float>(i % perPoint) / perPoint; // 0 at a tip, 0.5 at a valley
            const float k = std::fabs(t - 0.5f) * 2.0f;                  // 1 at tips, 0 at valleys
            // The quarter turn puts the first tip straight up. For i = 2, k is 0.5 and r is 118 +
            // 32 * 0.5 = 134. At i = 40 the remainder is 0 again, so the last slice joins the
            // first.
            const float a = 2.0f * kPi * i / n + kPi * 0.5f;
            const float r = valley + (tip - valley) * k;
            return V3{r * std::cos(a), r * std::sin(a), 0};
        };
        // Sharing the angles of outer pairs the points radially, and the valley at 118 leaves the
        // band at least 18 wide.
        auto circle = [&](int i)
        {
            const float a = 2.0f * kPi * i / n + kPi * 0.5f;
            return V3{inner * std::cos(a), inner * std::sin(a), 0};
        };
        const V3 zf{0, 0, half}, zb{0, 0, -half};
        for (int i = 0; i < n; ++i)
        {
            const V3 o0 = outer(i), o1 = outer(i + 1), c0 = circle(i), c1 = circle(i + 1);
            // The last argument is the direction to face, so front and back can list their corners
            // in the same order. The walls use the midpoint of their edge, negated on the inner
            // wall so that it faces the opening.
            b.QuadFacing(c0 + zf, c1 + zf, o1 + zf, o0 + zf, {0, 0, 1});
            b.QuadFacing(c0 + zb, c1 + zb, o1 + zb, o0 + zb, {0, 0, -1});
            b.QuadFacing(o0 + zb, o1 + zb, o1 + zf, o0 + zf, (o0 + o1) * 0.5f);
            b.QuadFacing(c0 + zb, c1 + zb, c1 + zf, c0 + zf, -((c0 + c1) * 0.5f));
        }
        Material m = Shiny({0.6f, 0.55f, 0.3f, 1}, {0.8f, 0.75f, 0.4f, 1}, 0.5f, 30.0f);
        m.emission = {0.25f, 0.2f, 0.05f, 1.0f};
        return Single(sink, {m, m});
    }

    Model BuildBeam()
    {
        ModelSink sink;
        Builder b(sink);
        // The cones have no end caps, so their inside can be seen, and a negative dirSign also
        // reverses the triangles' winding. Two-sided faces cover both cases.
        b.twoSided = true;
        b.With(0, {ob::kBeam, 0.0f});
        const float length = 2600.0f, r0 = 6.0f, r1 = 190.0f;
        const int around = 12, along = 8;
        for (float dirSign : {1.0f, -1.0f})
        {
            for (int i = 0; i < along; ++i)
                for (int j = 0; j < around; ++j)
                {
                    auto p = [&](int ii, int jj)
                    {
                        // At ii = 4, t is 0.5, which puts the point 1300 out with radius 98. jj =
                        // 12 comes round to jj = 0 and closes the cone.
                        const float t = static_cast<float>(ii) / along, a = 2.0f * kPi * jj / around;
                        const float r = r0 + (r1 - r0) * t;
                        return V3{dirSign * length * t, r * std::cos(a), r * std::sin(a)};
                    };
                    // u runs from 0 at the narrow end to 1 at the far end, and v once around.
                    // Without the casts, integer division would give 0 for every i below 8.
                    float f00[2] = {static_cast<float>(i) / along, static_cast<float>(j) / around};
                    float f10[2] = {static_cast<float>(i + 1) / along, static_cast<float>(j) / around};
                    float f11[2] = {static_cast<float>(i + 1) / along, static_cast<float>(j + 1) / around};
                    float f01[2] = {static_cast<float>(i) / along, static_cast<float>(j + 1) / around};
                    b.Triangle(p(i, j), p(i + 1, j), p(i + 1, j + 1), f00, f10, f11);
                    b.Triangle(p(i, j), p(i + 1, j + 1), p(i, j + 1), f00, f11, f01);
                }
        }
        // The colour comes mainly from emission, so the beam glows without being lit; the diffuse
        // carries the 0.55 alpha.
        Material m;
        m.ambient = {0.0f, 0.0f, 0.0f, 1.0f};
        m.diffuse = {0.2f, 0.2f, 0.2f, 0.55f};
        m.specular = {0.0f, 0.0f, 0.0f, 1.0f};
        m.emission = {1.0f, 0.95f, 0.75f, 1.0f};
        MeshSettings blended;
        blended.blend = true;
        return Single(sink, {m, m}, blended);
    }

    namespace
    {

        // 5 x 7 block letters, top row first.
        const char* Glyph(char c)
        {
            // Adjacent literals join, so each glyph is one string of 35 characters, read at row *
            // 5 + column. A new letter must keep that length, or the lookup in BuildLogo shifts or
            // runs past the end.
            switch (c)
            {
            case 'F':
                return "11111"
                       "10000"
                       "10000"
                       "11110"
                       "10000"
                       "10000"
                       "10000";
            case 'L':
                return "10000"
                       "10000"
                       "10000"
                       "10000"
                       "10000"
                       "10000"
                       "11111";
            case 'I':
                return "01110"
                       "00100"
                       "00100"
                       "00100"
                       "00100"
                       "00100"
                       "01110";
            case 'T':
                return "11111"
                       "00100"
                       "00100"
                       "00100"
                       "00100"
                       "00100"
                       "00100";
            case 'W':
                return "10001"
                       "10001"
                       "10001"
                       "10101"
                       "10101"
                       "10101"
                       "01010";
            case 'N':
                return "10001"
                       "11001"
                       "10101"
                       "10011"
                       "10001"
                       "10001"
                       "10001";
            case 'G':
                return "01110"
                       "10001"
                       "10000"
                       "10111"
                       "10001"
                       "10001"
                       "01111";
            // A character without a case becomes a blank cell, so set can index the result without
            // a null check.
            default:
                return "00000"
                       "00000"
                       "00000"
                       "00000"
                       "00000"
                       "00000"
                       "00000";
            }
        }

    } // namespace

    Model BuildLogo()
    {
        ModelSink sink;
        Builder b(sink);
        const char* word = "FLITWING";
        const int letters = static_cast<int>(std::strlen(word));
        const float block = 0.64f, depth = 1.6f;
        // Each letter takes five columns and a gap, less the gap after the last: 8 * 6 - 1 = 47.
        // At 0.64 a block the word is 30.08 wide, so x0 is -15.04 and the word is centred.
        const int columns = letters * 6 - 1;
        const float x0 = -columns * block * 0.5f, y0 = -1.0f;
        auto set = [&](int col, int row)
        {
            // The wall tests below ask for cells one step outside the grid, such as column -1 or
            // row 7, so these must be refused before word and Glyph are indexed. Column 5 of every
            // six is the gap; column 8 is letter 1, column 2.
            if (col < 0 || row < 0 || row >= 7 || col >= columns || col % 6 == 5)
                return false;
            return Glyph(word[col / 6])[row * 5 + col % 6] == '1';
        };
        // The letter faces read from model +z, where +x is the viewer's right.
        for (int col = 0; col < columns; ++col)
            for (int row = 0; row < 7; ++row)
            {
                if (!set(col, row))
                    continue;
                const float xl = x0 + col * block, xr = xl + block;
                const float yt = y0 + (7 - row) * block, yb = yt - block;
                const V3 lo{xl, yb, -depth * 0.5f}, hi{xr, yt, depth * 0.5f};
                b.material = 0;
                b.QuadFacing({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 0, 1});
                b.material = 1;
                b.QuadFacing({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                             {0, 0, -1});
                // Walls go only where the neighbour is empty, which leaves out faces hidden inside
                // a stroke. In the first letter's top bar, column 1 gets a top and a bottom but no
                // left or right wall.
                if (!set(col, row - 1))
                    b.QuadFacing({lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z},
                                 {0, 1, 0});
                if (!set(col, row + 1))
                    b.QuadFacing({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                                 {0, -1, 0});
                if (!set(col + 1, row))
                    b.QuadFacing({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z},
                                 {1, 0, 0});
                if (!set(col - 1, row))
                    b.QuadFacing({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z},
                                 {-1, 0, 0});
            }
        // A swept wing under the word, tip to tip.
        b.material = 2;
        // Reaching 16.5 to each side, the wing extends past the word's 15.04.
        b.Wing(-4.0f, 2.5f, -2.0f, 0.5f, 16.5f, -2.2f, 1.2f, 0.9f, true);
        return Single(sink, {Untextured({0.75f, 0.68f, 0.5f, 1}, {0.95f, 0.88f, 0.7f, 1}),
                             Untextured({0.7f, 0.3f, 0.05f, 1}, {0.95f, 0.45f, 0.1f, 1}),
                             Untextured({0.15f, 0.3f, 0.55f, 1}, {0.25f, 0.45f, 0.8f, 1})});
    }

} // namespace gen
