/*
 * Draws the pilots' portraits and the narrator as stacks of filled and outlined cairo paths.
 * kLooks holds one row of colours and features per pilot; DrawPilot picks a row by index and
 * passes it through the Draw functions from back to front, so later parts cover earlier ones.
 * Coordinates are in portrait units with the face around the origin and y growing downwards, from
 * about -0.75 at the highest hat to 1.1 at the bottom of the jacket, so the caller has to scale
 * and place the context first. PilotName and PilotBackground read the same rows.
 */
#include "Art/PilotArt.h"

#include <cmath>

namespace art
{

    namespace
    {

        // Each style is painted in up to two passes, DrawBackHair behind the body and
        // DrawFrontHair over the face, so a new style needs a case in the second and, if hair
        // shows behind the head, in the first.
        enum class Hair
        {
            Spiky,
            Receding,
            Bandana,
            Ponytail,
            Bob,
            Helmet
        };
        enum class Hat
        {
            None,
            CaptainCap,
            MilitaryCap,
            FlatCap
        };
        // Full takes the hair colour while Moustache is a fixed grey. Either of them also makes
        // the brows thicker.
        enum class Beard
        {
            None,
            Moustache,
            Full
        };

        struct PilotLook
        {
            const char* name;
            // DrawPilot does not paint this; PilotBackground hands it to the caller.
            Colour background;
            Colour skin;
            // Also tints the brows and the full beard, so it matters even where a bandana hides
            // the hair.
            Colour hair;
            Colour jacket;
            Colour scarf; // alpha 0: none
            Colour eyes;
            Hair hair_style;
            Hat hat;
            Beard beard;
            bool goggles;
            bool freckles;
            bool earring;
            bool lashes;
            double smile; // mouth curve, 0 straight .. 1 broad grin
        };

        // The row number is the pilot index used by the functions at the end. Values are matched
        // by position, and the four flags in a row read goggles, freckles, earring, lashes, so a
        // field inserted in PilotLook shifts what follows it. Rgb is not constexpr, so the colours
        // may be filled in at program start; static initialisers elsewhere should not rely on
        // them.
        const PilotLook kLooks[kPilotCount] = {
            // Taku: a young hot-shot with wild black hair, goggles up and a red scarf.
            {"TAKU", Rgb(96, 170, 230), Rgb(240, 200, 160), Rgb(30, 28, 34), Rgb(120, 80, 50), Rgb(220, 40, 40),
             Rgb(70, 50, 30), Hair::Spiky, Hat::None, Beard::None, true, false, false, false, 1.0},
            // Earl: a grey airline captain with a moustache and a peaked cap.
            {"EARL", Rgb(40, 70, 120), Rgb(235, 190, 165), Rgb(170, 170, 175), Rgb(30, 40, 80), Rgb(0, 0, 0, 0),
             Rgb(60, 90, 130), Hair::Receding, Hat::CaptainCap, Beard::Moustache, false, false, false, false, 0.5},
            // Mito: an air pirate, dark-skinned, bearded, in a red bandana with a gold earring.
            {"MITO", Rgb(130, 40, 40), Rgb(150, 100, 70), Rgb(25, 20, 20), Rgb(60, 45, 35), Rgb(0, 0, 0, 0),
             Rgb(40, 25, 15), Hair::Bandana, Hat::None, Beard::Full, false, false, true, false, 0.8},
            // Fio: a freckled young mechanic with a ginger ponytail and a flat cap.
            {"FIO", Rgb(240, 150, 60), Rgb(250, 215, 190), Rgb(200, 90, 30), Rgb(70, 100, 150), Rgb(0, 0, 0, 0),
             Rgb(60, 120, 70), Hair::Ponytail, Hat::FlatCap, Beard::None, false, true, false, true, 0.7},
            // Mei: a military flyer with a black bob and an olive forage cap.
            {"MEI", Rgb(110, 130, 70), Rgb(245, 215, 180), Rgb(20, 20, 30), Rgb(90, 100, 60), Rgb(0, 0, 0, 0),
             Rgb(40, 30, 25), Hair::Bob, Hat::MilitaryCap, Beard::None, false, false, false, true, 0.4},
            // Uki: a careful tour pilot in a leather flying helmet and a white scarf.
            {"UKI", Rgb(130, 90, 170), Rgb(200, 150, 110), Rgb(230, 200, 110), Rgb(140, 90, 50), Rgb(250, 250, 245),
             Rgb(50, 90, 140), Hair::Helmet, Hat::None, Beard::None, true, false, false, true, 0.6},
        };

        const Colour kOutline = Rgb(40, 25, 20);

        void Outline(cairo_t* cr, double width)
        {
            StrokePath(cr, kOutline, width);
        }

        // The width is in portrait units and half of it lies outside the shape: at 200 pixels per
        // unit, 0.025 is a 5 pixel line reaching 2.5 pixels out. Consumes the path.
        void FillAndOutline(cairo_t* cr, const Colour& c, double width = 0.025)
        {
            FillAndStroke(cr, c, kOutline, width);
        }

        // Runs before the body and face, which then cover the inner parts of these shapes and
        // leave the hair showing round them.
        void DrawBackHair(cairo_t* cr, const PilotLook& p)
        {
            switch (p.hair_style)
            {
            case Hair::Ponytail:
                // Ponytail swinging out to the right.
                cairo_move_to(cr, 0.25, -0.3);
                cairo_curve_to(cr, 0.65, -0.35, 0.7, 0.1, 0.55, 0.45);
                cairo_curve_to(cr, 0.5, 0.2, 0.4, 0.0, 0.25, -0.1);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair);
                break;
            case Hair::Bob:
                cairo_move_to(cr, -0.44, -0.1);
                cairo_curve_to(cr, -0.5, -0.6, 0.5, -0.6, 0.44, -0.1);
                cairo_line_to(cr, 0.46, 0.22);
                cairo_line_to(cr, -0.46, 0.22);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair);
                break;
            case Hair::Helmet:
                // Blonde hair falling below the helmet's flaps.
                cairo_move_to(cr, -0.42, 0.0);
                cairo_curve_to(cr, -0.5, 0.3, -0.45, 0.5, -0.3, 0.55);
                // The ends at y 0.55 are covered by the jacket, whose top lies between about 0.45
                // and 0.47 here, so the hair seems to go behind the shoulders.
                cairo_line_to(cr, 0.3, 0.55);
                cairo_curve_to(cr, 0.45, 0.5, 0.5, 0.3, 0.42, 0.0);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair);
                break;
            default:
                break;
            }
        }

        // Paints the jacket, the neck, then a scarf or collar over the neck's lower end. DrawFace
        // later covers the top of the neck.
        void DrawBody(cairo_t* cr, const PilotLook& p)
        {
            // Shoulders.
            cairo_move_to(cr, -0.85, 1.1);
            cairo_curve_to(cr, -0.85, 0.6, -0.5, 0.45, 0.0, 0.45);
            cairo_curve_to(cr, 0.5, 0.45, 0.85, 0.6, 0.85, 1.1);
            cairo_close_path(cr);
            FillAndOutline(cr, p.jacket);
            // Neck.
            cairo_rectangle(cr, -0.12, 0.3, 0.24, 0.22);
            // Darker than the face, so the chin stands out: a skin red of 240 becomes 204. It has
            // no outline, and the face hides it from 0.3 down to 0.44.
            SetColour(cr, Scale(p.skin, 0.85));
            cairo_fill(cr);
            // Collar or scarf.
            if (p.scarf.a > 0.0)
            {
                cairo_move_to(cr, -0.3, 0.48);
                cairo_curve_to(cr, -0.1, 0.6, 0.1, 0.6, 0.3, 0.48);
                cairo_line_to(cr, 0.28, 0.62);
                cairo_curve_to(cr, 0.1, 0.72, -0.1, 0.72, -0.28, 0.62);
                cairo_close_path(cr);
                FillAndOutline(cr, p.scarf);
                // A scarf end trailing out.
                cairo_move_to(cr, 0.15, 0.62);
                cairo_curve_to(cr, 0.35, 0.75, 0.5, 0.7, 0.62, 0.85);
                cairo_line_to(cr, 0.4, 0.95);
                cairo_curve_to(cr, 0.35, 0.8, 0.2, 0.75, 0.05, 0.68);
                cairo_close_path(cr);
                FillAndOutline(cr, p.scarf);
            }
            else
            {
                cairo_move_to(cr, -0.25, 0.47);
                cairo_line_to(cr, 0.0, 0.7);
                cairo_line_to(cr, 0.25, 0.47);
                cairo_line_to(cr, 0.12, 0.47);
                cairo_line_to(cr, 0.0, 0.58);
                cairo_line_to(cr, -0.12, 0.47);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(245, 245, 240), 0.02);
            }
            if (p.hat == Hat::CaptainCap)
            {
                // Gold stripes on the captain's shoulders.
                for (int side = -1; side <= 1; side += 2)
                {
                    // Three slanted stripes per side, starting at x 0.5, 0.56 and 0.62.
                    // Multiplying the whole x by side mirrors them, so they lean outwards on both
                    // shoulders.
                    for (int i = 0; i < 3; ++i)
                    {
                        StrokeLine(cr, side * (0.5 + 0.06 * i), 0.62, side * (0.5 + 0.06 * i + 0.08), 0.72, 0.03,
                                   Rgb(230, 190, 60));
                    }
                }
            }
            if (p.hat == Hat::MilitaryCap)
            {
                // Wings badge on the chest.
                FillEllipse(cr, -0.4, 0.8, 0.14, 0.04, Rgb(230, 190, 60));
                FillCircle(cr, -0.4, 0.8, 0.04, Rgb(200, 40, 40));
            }
        }

        // The order matters within the face as well: ears go under it, cheeks under freckles, the
        // full beard under the mouth, and the moustache on top. Each path is consumed by its fill
        // or stroke before the next one starts.
        void DrawFace(cairo_t* cr, const PilotLook& p)
        {
            // Ears.
            EllipsePath(cr, -0.36, 0.02, 0.07, 0.11);
            FillAndOutline(cr, p.skin, 0.02);
            EllipsePath(cr, 0.36, 0.02, 0.07, 0.11);
            FillAndOutline(cr, p.skin, 0.02);
            // Face.
            cairo_move_to(cr, -0.34, -0.15);
            // A curve stops short of its control points: with the ends at -0.15 and the controls
            // at -0.55 the crown peaks at -0.45. Hair and hats have to be fitted to that height.
            cairo_curve_to(cr, -0.36, -0.55, 0.36, -0.55, 0.34, -0.15);
            cairo_curve_to(cr, 0.34, 0.25, 0.2, 0.44, 0.0, 0.44);
            cairo_curve_to(cr, -0.2, 0.44, -0.34, 0.25, -0.34, -0.15);
            cairo_close_path(cr);
            FillAndOutline(cr, p.skin);

            // Cheeks.
            FillEllipse(cr, -0.2, 0.16, 0.07, 0.045, Rgb(230, 110, 100, 0.35));
            FillEllipse(cr, 0.2, 0.16, 0.07, 0.045, Rgb(230, 110, 100, 0.35));

            // Eyes.
            for (int side = -1; side <= 1; side += 2)
            {
                const double ex = side * 0.14;
                FillEllipse(cr, ex, 0.0, 0.075, 0.06, Rgb(255, 255, 255));
                // These offsets are not multiplied by side, so pupil and highlight shift right in
                // both eyes and the two look the same way.
                FillCircle(cr, ex + 0.01, 0.005, 0.042, p.eyes);
                FillCircle(cr, ex + 0.01, 0.005, 0.02, Rgb(10, 10, 10));
                FillCircle(cr, ex + 0.025, -0.01, 0.01, Rgb(255, 255, 255));
                EllipsePath(cr, ex, 0.0, 0.075, 0.06);
                Outline(cr, 0.018);
                if (p.lashes)
                {
                    // Here side does mirror the line, so the lash points away from the nose on
                    // both eyes.
                    StrokeLine(cr, ex + side * 0.07, -0.02, ex + side * 0.1, -0.05, 0.02, kOutline);
                }
                // Brows: the older and the rougher pilots get heavier ones.
                const double browWidth = (p.beard != Beard::None) ? 0.04 : 0.025;
                // Hair under the helmet is light, so its brows are darkened more: a red of 230
                // becomes 138 instead of 207.
                const Colour brow = (p.hair_style == Hair::Helmet) ? Scale(p.hair, 0.6) : Scale(p.hair, 0.9);
                cairo_move_to(cr, ex - 0.08, -0.09);
                cairo_curve_to(cr, ex - 0.03, -0.13, ex + 0.03, -0.13, ex + 0.08, -0.1);
                cairo_set_line_width(cr, browWidth);
                SetColour(cr, brow);
                cairo_stroke(cr);
            }

            // Nose.
            cairo_move_to(cr, 0.0, 0.04);
            cairo_curve_to(cr, -0.03, 0.12, -0.04, 0.15, 0.0, 0.16);
            cairo_curve_to(cr, 0.02, 0.165, 0.04, 0.15, 0.04, 0.14);
            cairo_set_line_width(cr, 0.018);
            SetColour(cr, Scale(p.skin, 0.6));
            cairo_stroke(cr);

            if (p.freckles)
            {
                const double spots[][2] = {{-0.22, 0.1}, {-0.18, 0.13}, {-0.25, 0.14}, {0.22, 0.1},
                                           {0.18, 0.13}, {0.25, 0.14},  {-0.2, 0.08},  {0.2, 0.08}};
                for (const auto& s : spots)
                {
                    FillCircle(cr, s[0], s[1], 0.012, Rgb(190, 110, 70));
                }
            }

            if (p.beard == Beard::Full)
            {
                // Stubbly beard round the jaw.
                cairo_move_to(cr, -0.34, -0.02);
                // The lower edge goes down to 0.5, past the chin at 0.44, and hides the jaw line.
                // The upper edge passes y 0.2, above the mouth at 0.27, so the mouth has to be
                // painted afterwards.
                cairo_curve_to(cr, -0.34, 0.3, -0.2, 0.5, 0.0, 0.5);
                cairo_curve_to(cr, 0.2, 0.5, 0.34, 0.3, 0.34, -0.02);
                cairo_curve_to(cr, 0.28, 0.2, 0.15, 0.22, 0.0, 0.2);
                cairo_curve_to(cr, -0.15, 0.22, -0.28, 0.2, -0.34, -0.02);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair, 0.02);
            }

            // Mouth: a smile whose depth is the pilot's temper.
            const double curve = 0.03 + 0.06 * p.smile;
            // Even smile 0 bends the mouth a little, as curve starts from 0.03. At smile 1.0 the
            // controls lie 0.09 below the corners and the lip itself sinks three quarters of that,
            // about 0.07.
            cairo_move_to(cr, -0.1, 0.27);
            cairo_curve_to(cr, -0.05, 0.27 + curve, 0.05, 0.27 + curve, 0.1, 0.27);
            // Broad grins close the path and fill it with white teeth; in the table 0.8 and 1.0
            // do, 0.7 does not. The fill keeps the path for the lip stroke below, which then also
            // draws the upper lip.
            if (p.smile > 0.75)
            {
                cairo_close_path(cr);
                SetColour(cr, Rgb(255, 255, 255));
                cairo_fill_preserve(cr);
            }
            cairo_set_line_width(cr, 0.022);
            SetColour(cr, Rgb(120, 40, 40));
            cairo_stroke(cr);

            if (p.beard == Beard::Moustache)
            {
                cairo_move_to(cr, 0.0, 0.2);
                cairo_curve_to(cr, -0.08, 0.17, -0.18, 0.2, -0.2, 0.27);
                cairo_curve_to(cr, -0.12, 0.24, -0.05, 0.25, 0.0, 0.23);
                cairo_curve_to(cr, 0.05, 0.25, 0.12, 0.24, 0.2, 0.27);
                cairo_curve_to(cr, 0.18, 0.2, 0.08, 0.17, 0.0, 0.2);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(200, 200, 205), 0.015);
            }
        }

        // Painted over the face and under the hat and goggles. Receding, Ponytail and Bob leave
        // the crown partly bare and count on a hat to hide it, so setting Hat::None on such a
        // pilot uncovers the scalp.
        void DrawFrontHair(cairo_t* cr, const PilotLook& p)
        {
            switch (p.hair_style)
            {
            case Hair::Spiky:
            {
                cairo_move_to(cr, -0.38, -0.05);
                // Tips and notches alternate, such as the tip at (-0.32, -0.6) and the notch at
                // (-0.12, -0.45), and the points are joined in this order. A swapped pair can make
                // the outline cross itself.
                const double spikes[][2] = {{-0.48, -0.35}, {-0.3, -0.33}, {-0.32, -0.6}, {-0.12, -0.45},
                                            {-0.05, -0.7},  {0.08, -0.47}, {0.22, -0.66}, {0.26, -0.42},
                                            {0.46, -0.5},   {0.36, -0.28}, {0.45, -0.15}};
                for (const auto& s : spikes)
                {
                    cairo_line_to(cr, s[0], s[1]);
                }
                cairo_line_to(cr, 0.36, -0.05);
                cairo_curve_to(cr, 0.25, -0.25, -0.2, -0.3, -0.38, -0.05);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair);
                break;
            }
            case Hair::Receding:
                // Grey sides under the cap.
                cairo_move_to(cr, -0.36, -0.2);
                cairo_curve_to(cr, -0.42, -0.05, -0.38, 0.05, -0.33, 0.08);
                cairo_line_to(cr, -0.3, -0.2);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair, 0.015);
                cairo_move_to(cr, 0.36, -0.2);
                cairo_curve_to(cr, 0.42, -0.05, 0.38, 0.05, 0.33, 0.08);
                cairo_line_to(cr, 0.3, -0.2);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair, 0.015);
                break;
            case Hair::Bandana:
            {
                // Red bandana with white dots, knotted at the side.
                cairo_move_to(cr, -0.38, -0.12);
                // The cloth has its own red, so in this style p.hair shows only in the brows and a
                // full beard.
                cairo_curve_to(cr, -0.4, -0.62, 0.4, -0.62, 0.38, -0.12);
                cairo_curve_to(cr, 0.2, -0.22, -0.2, -0.22, -0.38, -0.12);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(200, 30, 35));
                const double dots[][2] = {{-0.2, -0.35}, {0.0, -0.42}, {0.2, -0.35}, {-0.1, -0.25}, {0.12, -0.26}};
                for (const auto& d : dots)
                {
                    FillCircle(cr, d[0], d[1], 0.025, Rgb(255, 255, 255));
                }
                cairo_move_to(cr, 0.36, -0.2);
                cairo_line_to(cr, 0.58, -0.3);
                cairo_line_to(cr, 0.55, -0.1);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(200, 30, 35));
                cairo_move_to(cr, 0.36, -0.18);
                cairo_line_to(cr, 0.56, 0.02);
                cairo_line_to(cr, 0.42, 0.06);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(180, 25, 30));
                break;
            }
            case Hair::Ponytail:
                // Fringe under the cap.
                cairo_move_to(cr, -0.35, -0.12);
                cairo_curve_to(cr, -0.3, -0.3, 0.3, -0.3, 0.35, -0.12);
                cairo_line_to(cr, 0.2, -0.2);
                cairo_line_to(cr, 0.1, -0.12);
                cairo_line_to(cr, -0.05, -0.2);
                cairo_line_to(cr, -0.18, -0.12);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair, 0.015);
                break;
            case Hair::Bob:
                cairo_move_to(cr, -0.36, 0.05);
                // This curve peaks at about y -0.36 while the head reaches -0.45. The side cap
                // covers the strip between.
                cairo_curve_to(cr, -0.42, -0.5, 0.42, -0.5, 0.36, 0.05);
                cairo_line_to(cr, 0.3, -0.15);
                cairo_curve_to(cr, 0.1, -0.15, -0.05, -0.2, -0.1, -0.28);
                cairo_curve_to(cr, -0.15, -0.18, -0.25, -0.15, -0.3, -0.12);
                cairo_close_path(cr);
                FillAndOutline(cr, p.hair);
                break;
            case Hair::Helmet:
            {
                // Leather flying helmet with ear flaps and a chin strap.
                const Colour leather = Rgb(120, 75, 40);
                cairo_move_to(cr, -0.4, 0.2);
                cairo_curve_to(cr, -0.5, -0.65, 0.5, -0.65, 0.4, 0.2);
                cairo_line_to(cr, 0.3, 0.22);
                cairo_curve_to(cr, 0.32, -0.2, 0.2, -0.25, 0.0, -0.25);
                cairo_curve_to(cr, -0.2, -0.25, -0.32, -0.2, -0.3, 0.22);
                cairo_close_path(cr);
                FillAndOutline(cr, leather);
                StrokeLine(cr, 0.0, -0.52, 0.0, -0.26, 0.02, Scale(leather, 0.6));
                StrokeLine(cr, -0.3, 0.2, -0.12, 0.42, 0.03, Scale(leather, 0.7));
                break;
            }
            }
        }

        // Hats use fixed colours, not the pilot's. There is no default case, so compilers that
        // check switches over enums can point out a Hat without a drawing here.
        void DrawHat(cairo_t* cr, const PilotLook& p)
        {
            switch (p.hat)
            {
            case Hat::CaptainCap:
                // Navy crown, black peak, gold band and badge.
                cairo_move_to(cr, -0.42, -0.28);
                cairo_curve_to(cr, -0.5, -0.62, 0.5, -0.62, 0.42, -0.28);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(25, 35, 70));
                cairo_rectangle(cr, -0.38, -0.34, 0.76, 0.07);
                FillAndOutline(cr, Rgb(230, 190, 60), 0.015);
                cairo_move_to(cr, -0.36, -0.27);
                cairo_curve_to(cr, -0.2, -0.16, 0.2, -0.16, 0.36, -0.27);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(15, 15, 20));
                FillEllipse(cr, 0.0, -0.44, 0.08, 0.06, Rgb(240, 200, 70));
                FillEllipse(cr, -0.1, -0.44, 0.06, 0.02, Rgb(240, 200, 70));
                FillEllipse(cr, 0.1, -0.44, 0.06, 0.02, Rgb(240, 200, 70));
                break;
            case Hat::MilitaryCap:
                // Side cap worn at an angle with a star.
                cairo_move_to(cr, -0.4, -0.25);
                cairo_line_to(cr, -0.3, -0.5);
                cairo_curve_to(cr, -0.1, -0.6, 0.2, -0.6, 0.42, -0.4);
                cairo_line_to(cr, 0.38, -0.22);
                cairo_curve_to(cr, 0.1, -0.3, -0.2, -0.3, -0.4, -0.25);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(95, 105, 55));
                {
                    const double cx = -0.18;
                    const double cy = -0.38;
                    cairo_move_to(cr, cx, cy - 0.07);
                    // Walks the star's other nine points in steps of 36 degrees from the top one.
                    // Odd i takes the inner radius and even i the outer: i = 1 is at -54 degrees
                    // with 0.03, i = 2 at -18 degrees with 0.07. An angle of -90 points up because
                    // y grows downwards.
                    for (int i = 1; i < 10; ++i)
                    {
                        const double a = -M_PI / 2 + i * M_PI / 5;
                        const double r = (i % 2) ? 0.03 : 0.07;
                        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
                    }
                    cairo_close_path(cr);
                    SetColour(cr, Rgb(240, 40, 40));
                    cairo_fill(cr);
                }
                break;
            case Hat::FlatCap:
                cairo_move_to(cr, -0.4, -0.2);
                cairo_curve_to(cr, -0.45, -0.6, 0.45, -0.6, 0.42, -0.22);
                cairo_curve_to(cr, 0.2, -0.28, -0.2, -0.28, -0.4, -0.2);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(120, 90, 60));
                cairo_move_to(cr, -0.1, -0.24);
                cairo_curve_to(cr, 0.1, -0.3, 0.45, -0.3, 0.58, -0.2);
                cairo_curve_to(cr, 0.4, -0.15, 0.1, -0.16, -0.1, -0.24);
                cairo_close_path(cr);
                FillAndOutline(cr, Rgb(100, 72, 48));
                break;
            case Hat::None:
                break;
            }
        }

        // Draws the goggles pushed up on the forehead. They come after the hair and helmet, and
        // the lens frames end at y -0.22 or higher, clear of the eyes.
        void DrawGoggles(cairo_t* cr, const PilotLook& p)
        {
            const double y = (p.hair_style == Hair::Helmet) ? -0.32 : -0.3;
            StrokeLine(cr, -0.38, y + 0.02, 0.38, y + 0.02, 0.05, Rgb(60, 40, 30));
            for (int side = -1; side <= 1; side += 2)
            {
                EllipsePath(cr, side * 0.13, y, 0.11, 0.08);
                FillAndOutline(cr, Rgb(150, 150, 160), 0.02);
                EllipsePath(cr, side * 0.13, y, 0.08, 0.055);
                SetColour(cr, Rgb(240, 170, 50));
                cairo_fill(cr);
                FillEllipse(cr, side * 0.13 - 0.03, y - 0.02, 0.025, 0.015, Rgb(255, 240, 200));
            }
        }

    } // namespace

    // pilot must be from 0 to kPilotCount - 1, here and in the two functions below. The name is a
    // string literal, so the caller does not free it.
    const char* PilotName(int pilot)
    {
        return kLooks[pilot].name;
    }

    Colour PilotBackground(int pilot)
    {
        return kLooks[pilot].background;
    }

    void DrawPilot(cairo_t* cr, int pilot)
    {
        const PilotLook& p = kLooks[pilot];
        // Puts back the caller's cap, join, line width and colour at the end; the current path is
        // not part of what is saved.
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Back to front. Moving a call changes what hides what: with the hat before the front
        // hair, hair would lie on the cap.
        DrawBackHair(cr, p);
        DrawBody(cr, p);
        DrawFace(cr, p);
        DrawFrontHair(cr, p);
        DrawHat(cr, p);
        if (p.goggles)
        {
            DrawGoggles(cr, p);
        }
        if (p.earring)
        {
            // The ring hangs at the lobe of the left-hand ear, which ends at y 0.13, and comes
            // last so that the beard does not cover it.
            cairo_new_sub_path(cr);
            cairo_arc(cr, -0.37, 0.14, 0.04, 0, 2 * M_PI);
            cairo_set_line_width(cr, 0.02);
            SetColour(cr, Rgb(250, 200, 40));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }

    // Uses the same portrait units and back-to-front layering as DrawPilot, but with shapes and
    // colours written in place and no row in kLooks.
    void DrawNarrator(cairo_t* cr)
    {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        const Colour skin = Rgb(225, 170, 130);
        // Coat.
        cairo_move_to(cr, -0.85, 1.1);
        // Same shoulder line as in DrawBody, written out again, so a change there does not carry
        // over.
        cairo_curve_to(cr, -0.85, 0.6, -0.5, 0.45, 0.0, 0.45);
        cairo_curve_to(cr, 0.5, 0.45, 0.85, 0.6, 0.85, 1.1);
        cairo_close_path(cr);
        FillAndOutline(cr, Rgb(120, 20, 30));
        // Face.
        EllipsePath(cr, 0.0, 0.0, 0.36, 0.44);
        FillAndOutline(cr, skin);
        // Great black beard.
        cairo_move_to(cr, -0.36, 0.0);
        // Hangs to 0.78, over the coat that begins at 0.45, so it comes after both coat and face.
        // Its upper edge crosses y 0.2, which puts the grin at 0.3 inside the beard, and the grin
        // must follow.
        cairo_curve_to(cr, -0.4, 0.5, -0.2, 0.75, 0.0, 0.78);
        cairo_curve_to(cr, 0.2, 0.75, 0.4, 0.5, 0.36, 0.0);
        cairo_curve_to(cr, 0.25, 0.25, 0.1, 0.18, 0.0, 0.2);
        cairo_curve_to(cr, -0.1, 0.18, -0.25, 0.25, -0.36, 0.0);
        cairo_close_path(cr);
        FillAndOutline(cr, Rgb(30, 25, 25));
        // Grin.
        cairo_move_to(cr, -0.1, 0.3);
        cairo_curve_to(cr, -0.05, 0.38, 0.05, 0.38, 0.1, 0.3);
        cairo_close_path(cr);
        FillAndOutline(cr, Rgb(255, 240, 200), 0.02);
        // Nose.
        FillEllipse(cr, 0.0, 0.13, 0.06, 0.05, Rgb(210, 130, 100));
        // One good eye, one patch.
        FillEllipse(cr, 0.14, 0.0, 0.07, 0.055, Rgb(255, 255, 255));
        FillCircle(cr, 0.15, 0.0, 0.035, Rgb(20, 20, 20));
        FillEllipse(cr, -0.14, 0.0, 0.09, 0.075, Rgb(15, 15, 15));
        StrokeLine(cr, -0.36, -0.16, 0.34, -0.08, 0.025, Rgb(15, 15, 15));
        StrokeLine(cr, 0.06, -0.1, 0.22, -0.12, 0.03, Rgb(30, 25, 25));
        // Tricorn hat with a skull.
        cairo_move_to(cr, -0.62, -0.22);
        // Covers the top of the oval face, which reaches -0.44: the hat's lower edge passes about
        // -0.31 in the middle.
        cairo_curve_to(cr, -0.4, -0.3, -0.35, -0.75, 0.0, -0.72);
        cairo_curve_to(cr, 0.35, -0.75, 0.4, -0.3, 0.62, -0.22);
        cairo_curve_to(cr, 0.3, -0.34, -0.3, -0.34, -0.62, -0.22);
        cairo_close_path(cr);
        FillAndOutline(cr, Rgb(25, 20, 25));
        StrokeLine(cr, -0.5, -0.26, 0.5, -0.26, 0.03, Rgb(220, 180, 60));
        FillCircle(cr, 0.0, -0.5, 0.08, Rgb(245, 245, 235));
        StrokeLine(cr, -0.12, -0.38, 0.12, -0.44, 0.03, Rgb(245, 245, 235));
        StrokeLine(cr, -0.12, -0.44, 0.12, -0.38, 0.03, Rgb(245, 245, 235));
        // The sockets have the hat's colour, so they look like holes through the skull.
        FillCircle(cr, -0.03, -0.51, 0.02, Rgb(25, 20, 25));
        FillCircle(cr, 0.03, -0.51, 0.02, Rgb(25, 20, 25));
        cairo_restore(cr);
    }

} // namespace art
