// The biplane, the monoplane fighter and the seaplane with floats, built to
// the propeller hubs and wing tips the flight code uses.
#include "Objects/Objects.h"

namespace gen
{

    namespace
    {

        namespace ob = art::objects;

        // Assembles each aircraft in the same order: painted body and flying surfaces, then
        // fittings in their own colours, then the roundels, and last Finish to collect the meshes.
        // These two numbers are both the material given to With and the slot filled in
        // PlaneMaterials, so paint must stay 0 for the tint to land on it. With holds until the
        // next call, so a part takes its look from the last one before it.
        constexpr unsigned kPaint = 0;
        constexpr unsigned kDetail = 1;

        std::vector<Material> PlaneMaterials()
        {
            std::vector<Material> m(2);
            // The game replaces material 0's ambient with the chosen tint every frame;
            // a low diffuse keeps that tint from washing out.
            m[kPaint].ambient = {0.8f, 0.8f, 0.8f, 1.0f};
            m[kPaint].diffuse = {0.25f, 0.25f, 0.25f, 1.0f};
            m[kPaint].specular = {0.15f, 0.15f, 0.15f, 1.0f};
            m[kPaint].shininess = 20.0f;
            m[kDetail].ambient = {0.4f, 0.4f, 0.4f, 1.0f};
            m[kDetail].diffuse = {0.6f, 0.6f, 0.6f, 1.0f};
            m[kDetail].specular = {0.1f, 0.1f, 0.1f, 1.0f};
            return m;
        }

        // Takes the meshes out of the sink, so it must follow the last shape. The mesh settings
        // stay as the sink made them.
        Model Finish(ModelSink& sink)
        {
            Model model;
            model.materials = PlaneMaterials();
            model.meshes = sink.TakeMeshes();
            return model;
        }

        // A flat-topped fin standing on the tail: root chord z0..z1 at `baseY`.
        void Fin(Builder& b, float z0, float z1, float tipZ0, float tipZ1, float height, float baseY)
        {
            // Wing builds its span along x; the quarter turn stands it upright before the shift to
            // baseY. On the biplane the tip at 14 ends up at y 3 + 14 = 17. Passing false builds
            // one side only, where a mirrored half would point down through the tail.
            const Xf saved = b.xf;
            b.xf = saved * Xf::Translate({0, baseY, 0}) * Xf::RotZ(90.0f);
            b.Wing(z0, z1, tipZ0, tipZ1, height, 0.0f, 0.0f, 1.6f, false);
            b.xf = saved;
        }

        // Insignia on the upper faces of both wings, just above the surface.
        void Roundels(Builder& b, float x, float y, float z, float size)
        {
            // The material and region set here stay in force afterwards, so a part added after the
            // roundels needs its own With.
            b.With(kDetail, {ob::kPlaneRoundel, 0.0f});
            for (float sx : {-1.0f, 1.0f})
            {
                const float cx = sx * x;
                b.QuadFacing({cx - size, y, z - size}, {cx + size, y, z - size}, {cx + size, y, z + size},
                             {cx - size, y, z + size}, {0, 1, 0});
            }
        }

        // A round cowling or nacelle along z, its front at zFront.
        void Cowl(Builder& b, float zBack, float zFront, float rBack, float rFront, float cy)
        {
            const Xf saved = b.xf;
            // Frustum runs along y, and the turn lays it along z, so the z arguments can be passed
            // as its heights. The back stays open around the body and only the front is capped.
            b.xf = saved * Xf::Translate({0, cy, 0}) * Xf::RotX(90.0f);
            b.Frustum(zBack, rBack, zFront, rFront, 14, false, true);
            b.xf = saved;
        }

        // A cone from radius r at z to a point at z + len, so just the base needs a cap.
        void Spinner(Builder& b, float z, float r, float len, float cy)
        {
            const Xf saved = b.xf;
            b.xf = saved * Xf::Translate({0, cy, 0}) * Xf::RotX(90.0f);
            b.Frustum(z, r, z + len, 0.0f, 10, true, false);
            b.xf = saved;
        }

        // The turn about z lays the axis along x, like an axle, with `at` in the middle of the
        // width.
        void Wheel(Builder& b, V3 at, float r, float width)
        {
            const Xf saved = b.xf;
            b.xf = saved * Xf::Translate(at) * Xf::RotZ(-90.0f);
            b.Frustum(-width * 0.5f, r, width * 0.5f, r, 12, true, true);
            b.xf = saved;
        }

    } // namespace

    Model BuildBiplane()
    {
        ModelSink sink;
        Builder b(sink);
        b.With(kPaint, {ob::kPlanePaint, 0.0f});
        b.Loft({{40, 0.2f, 8.0f, 8.5f},
                {30, 0.5f, 8.5f, 9.5f},
                {5, 1.0f, 7.5f, 9.0f},
                {-20, 2.0f, 5.0f, 6.5f},
                {-44, 3.0f, 1.2f, 2.2f}},
               12);
        // Root chord, tip chord and half span come first: the chord narrows from 16 at the
        // fuselage to 12 at x 44.
        b.Wing(13, 29, 15, 27, 44, 11.0f, 0.6f, 2.4f, true);
        b.Wing(14, 28, 15.5f, 26.5f, 42, -6.0f, 2.0f, 2.2f, true);
        b.Wing(-45, -33, -44, -38, 16, 3.0f, 0.0f, 1.4f, true);
        Fin(b, -46, -33, -45, -40, 14, 3.0f);

        b.With(kDetail, {ob::kPlaneMetal, 0.0f});
        // Cowl and spinner share the centre height 0.198 and meet at z 41.6, so they have to move
        // together, along with the propeller hub.
        Cowl(b, 34, 41.6f, 9.0f, 7.8f, 0.198f);
        Spinner(b, 41.6f, 2.6f, 4.0f, 0.198f);
        for (float sx : {-1.0f, 1.0f})
        {
            b.Rod({sx * 7.5f, -2, 36}, {sx * 8.5f, -4, 20}, 0.8f, 5); // exhausts
        }
        b.With(kDetail, {ob::kPlaneWood, 0.0f});
        for (float sx : {-1.0f, 1.0f})
        {
            // Both struts must stand within both chords. The lower wing narrows to z 15.5 to 26.5
            // at its tip, so 17 and 25 fit anywhere along the span.
            for (float z : {17.0f, 25.0f})
            {
                b.Rod({sx * 34, -4.6f, z}, {sx * 34, 10.2f, z}, 0.7f, 5);  // interplane struts
                b.Rod({sx * 5, 7.8f, z}, {sx * 7, 10.2f, z - 1}, 0.6f, 5); // cabane struts
            }
            b.Rod({sx * 4, -7, 30}, {sx * 10, -16, 27}, 0.8f, 5); // undercarriage
            b.Rod({sx * 4, -7, 20}, {sx * 10, -16, 27}, 0.8f, 5);
        }
        // The legs on each side meet at y -16, z 27, which is also the line of this axle and the
        // wheel centres. It crosses the middle, so it is built once, outside the mirrored loop.
        b.Rod({-10, -16, 27}, {10, -16, 27}, 0.7f, 5);
        b.Rod({0, 1, -40}, {0, -4, -44}, 0.6f, 4); // tail skid
        b.With(kDetail, {ob::kPlaneDark, 0.0f});
        for (float sx : {-1.0f, 1.0f})
            Wheel(b, {sx * 11.5f, -16, 27}, 5.0f, 2.4f);
        b.With(kDetail, {ob::kPilotLeather, 0.0f});
        b.Ellipsoid({0, 10.5f, 4}, {2.8f, 3.0f, 3.0f}, 8, 6);
        b.With(kDetail, {ob::kPlaneGlass, 0.0f});
        // The windscreen is one quad without thickness, so it needs both sides; the flag is
        // cleared again so that the roundels stay one-sided.
        b.twoSided = true;
        b.Quad({-4, 9.8f, 10}, {4, 9.8f, 10}, {3, 13.0f, 8.5f}, {-3, 13.0f, 8.5f});
        b.twoSided = false;
        Roundels(b, 32, 12.35f, 21, 5);
        return Finish(sink);
    }

    Model BuildMonoplane()
    {
        ModelSink sink;
        Builder b(sink);
        b.With(kPaint, {ob::kPlanePaint, 0.0f});
        b.Loft({{41, -0.7f, 6.5f, 7.0f},
                {32, -0.5f, 7.5f, 8.5f},
                {10, 0.0f, 7.0f, 8.5f},
                {-20, 1.0f, 5.0f, 6.5f},
                {-48, 2.5f, 1.3f, 2.4f}},
               14);
        b.Wing(6, 32, 15, 24.4f, 45, -4.6f, 5.6f, 3.2f, true);
        b.Wing(-49, -37, -48, -42, 15, 2.0f, 0.5f, 1.4f, true);
        Fin(b, -50, -36, -49, -43, 13, 3.0f);

        b.With(kDetail, {ob::kFlatRed, 0.0f});
        // The base starts at z 40.8, just behind the nose section at 41, so no gap opens between
        // them.
        Spinner(b, 40.8f, 5.2f, 6.5f, -0.699f);
        b.With(kDetail, {ob::kPlaneGlass, 0.0f});
        // The centre lies below the top of the fuselage, so only the upper part shows as a canopy.
        b.Ellipsoid({0, 7.0f, 3}, {4.0f, 4.2f, 11.0f}, 12, 8);
        b.With(kDetail, {ob::kPlaneDark, 0.0f});
        b.Box({-3.5f, -11, 8}, {3.5f, -7.5f, 22}); // radiator scoop
        b.With(kDetail, {ob::kPlaneMetal, 0.0f});
        for (float sx : {-1.0f, 1.0f})
        {
            b.Rod({sx * 6.6f, -1, 36}, {sx * 7.2f, -1.5f, 28}, 0.9f, 5); // exhaust stubs
            b.Rod({sx * 16, -3.2f, 33}, {sx * 16, -3.2f, 40}, 0.5f, 4);  // wing guns
        }
        // The height is worked out by hand for the wing at this x; moving either means finding it
        // again.
        Roundels(b, 32, -0.35f + 1.6f, 20, 4.5f);
        return Finish(sink);
    }

    Model BuildSeaplane()
    {
        ModelSink sink;
        Builder b(sink);
        b.With(kPaint, {ob::kPlanePaint, 0.0f});
        b.Loft({{30, -4.0f, 5.0f, 6.0f},
                {20, -4.0f, 7.0f, 8.0f},
                {-5, -3.0f, 6.5f, 7.5f},
                {-30, 0.0f, 3.5f, 4.5f},
                {-46, 2.0f, 1.0f, 2.0f}},
               12);
        b.Wing(10, 31, 13.5f, 27.5f, 47, 1.6f, 0.2f, 3.0f, true);
        b.Wing(-47, -36, -46, -40, 15, 2.5f, 0.0f, 1.4f, true);
        Fin(b, -48, -34, -47, -41, 15, 3.5f);
        // Engine nacelle high on a pylon above the wing.
        b.Loft(
            {{33.2f, 8.873f, 3.6f, 3.6f}, {28, 8.873f, 5.2f, 5.2f}, {15, 8.873f, 4.2f, 4.2f}, {6, 8.873f, 1.2f, 1.2f}},
            12);

        // The nacelle above was lofted while kPaint was still set, so it takes the tint; the parts
        // from here on do not.
        b.With(kDetail, {ob::kPlaneMetal, 0.0f});
        b.Box({-1.6f, 3.0f, 14}, {1.6f, 5.5f, 27}); // pylon
        // Starts at the nacelle's first section, z 33.2, on the same centre height 8.873; the
        // numbers must change together.
        Spinner(b, 33.2f, 3.0f, 3.5f, 8.873f);
        b.With(kDetail, {ob::kPlaneFloat, 0.0f});
        for (float sx : {-1.0f, 1.0f})
        {
            const float x = sx * 15.0f;
            const Xf saved = b.xf;
            // A loft section has no x of its own, so the transform moves each float sideways. It
            // is put back so that the struts, given in plane coordinates, are not shifted too.
            b.xf = Xf::Translate({x, 0, 0});
            b.Loft({{36, -21.0f, 0.8f, 0.8f},
                    {29, -21.0f, 3.4f, 3.0f},
                    {-8, -21.0f, 3.4f, 3.0f},
                    {-24, -20.0f, 0.8f, 0.8f}},
                   10);
            b.xf = saved;
        }
        b.With(kDetail, {ob::kPlaneMetal, 0.0f});
        for (float sx : {-1.0f, 1.0f})
        {
            for (float z : {22.0f, 2.0f})
            {
                // Both struts start at y -18, the top of a float centred at -21 with a half height
                // of 3, and both z values fall on its straight middle part.
                b.Rod({sx * 15, -18, z}, {sx * 4, -8, z}, 0.7f, 5);        // to the hull
                b.Rod({sx * 15, -18, z}, {sx * 17, 0.2f, z + 4}, 0.7f, 5); // to the wing
            }
            b.Rod({sx * 17, -1, 20}, {sx * 30, 0.2f, 20}, 0.6f, 4); // wing brace
        }
        b.With(kDetail, {ob::kPlaneGlass, 0.0f});
        b.Ellipsoid({0, 3.0f, 2}, {4.2f, 3.6f, 6.5f}, 12, 8);
        Roundels(b, 33, 3.25f, 20.5f, 5);
        return Finish(sink);
    }

} // namespace gen
