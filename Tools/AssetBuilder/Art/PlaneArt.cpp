/*
 * Draws small aircraft with cairo from fixed coordinates in a unit space, as a coloured side view
 * or a flat top silhouette. DrawPlaneSide sets up the pen and hands over to one of three plane
 * routines, which share small helpers for the common parts. There is no depth handling: each part
 * is painted over the ones before it, so the order of the calls decides what hides what. The
 * caller's transform gives the plane its place and size.
 */
#include "Art/PlaneArt.h"

#include <cmath>

namespace art
{

    namespace
    {

        const Colour kLine = Rgb(30, 25, 30);

        void Fill(cairo_t* cr, const Colour& c, double line = 0.03)
        {
            FillAndStroke(cr, c, kLine, line);
        }

        // y is the axle and len is half the blade's height: the Biplane call with y = -0.03 and
        // len = 0.33 spans y from -0.36 to 0.30. The hub comes second so that it covers the middle
        // of the blade, and its centre sits 0.03 ahead of x, towards the nose.
        void Propeller(cairo_t* cr, double x, double y, double len)
        {
            cairo_rectangle(cr, x - 0.015, y - len, 0.05, 2 * len);
            Fill(cr, Rgb(130, 90, 50), 0.02);
            // cairo_arc draws a line from the current point, if there is one, to the start of the
            // arc; a new sub-path leaves nothing to join.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 0.03, y, 0.05, 0, 2 * M_PI);
            Fill(cr, Rgb(200, 200, 205), 0.02);
        }

        // The hub must follow the tyre, which would otherwise hide it. It scales with the wheel: r
        // = 0.1 gives a hub of 0.04.
        void Wheel(cairo_t* cr, double x, double y, double r)
        {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            Fill(cr, Rgb(40, 40, 45), 0.02);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r * 0.4, 0, 2 * M_PI);
            Fill(cr, Rgb(180, 180, 185), 0.015);
        }

        void Biplane(cairo_t* cr, const Colour& paint)
        {
            // Landing gear.
            StrokeLine(cr, 0.35, 0.1, 0.3, 0.42, 0.035, kLine);
            // Both legs meet at (0.3, 0.42), which is also the wheel's centre, so the three have
            // to move together. The wing and fuselage painted later cover the tops of the legs.
            StrokeLine(cr, 0.5, 0.1, 0.3, 0.42, 0.035, kLine);
            Wheel(cr, 0.3, 0.42, 0.1);
            // Lower wing.
            cairo_rectangle(cr, 0.05, 0.1, 0.55, 0.06);
            Fill(cr, Scale(paint, 0.85));
            // Fuselage.
            cairo_move_to(cr, 0.9, -0.12);
            cairo_curve_to(cr, 0.9, 0.1, 0.7, 0.15, 0.4, 0.14);
            cairo_line_to(cr, -0.85, 0.02);
            cairo_line_to(cr, -0.9, -0.04);
            cairo_line_to(cr, 0.3, -0.16);
            cairo_curve_to(cr, 0.6, -0.2, 0.9, -0.2, 0.9, -0.12);
            cairo_close_path(cr);
            Fill(cr, paint);
            // Tail fin and rudder.
            cairo_move_to(cr, -0.6, -0.04);
            cairo_line_to(cr, -0.85, -0.35);
            cairo_line_to(cr, -0.95, -0.33);
            cairo_line_to(cr, -0.9, -0.04);
            cairo_close_path(cr);
            Fill(cr, paint);
            cairo_rectangle(cr, -0.92, -0.04, 0.3, 0.05);
            Fill(cr, Scale(paint, 0.85));
            // Struts and upper wing.
            StrokeLine(cr, 0.15, 0.1, 0.2, -0.38, 0.03, kLine);
            StrokeLine(cr, 0.5, 0.1, 0.55, -0.38, 0.03, kLine);
            // A thin brace from the foot of the rear strut to the top of the front one. The lines
            // end at y = -0.38, just inside the upper wing painted next (-0.44 to -0.37), which
            // hides their ends.
            StrokeLine(cr, 0.15, 0.1, 0.55, -0.38, 0.015, kLine);
            cairo_rectangle(cr, 0.05, -0.44, 0.62, 0.07);
            Fill(cr, paint);
            // Pilot's head in the open cockpit.
            cairo_new_sub_path(cr);
            // The head's lowest point is y = -0.14 and the fuselage's top edge passes x = 0 at y =
            // -0.13, so the head rests on it; a change to that edge has to move the head too.
            cairo_arc(cr, 0.0, -0.22, 0.08, 0, 2 * M_PI);
            Fill(cr, Rgb(120, 75, 40), 0.02);
            // Engine cowling.
            cairo_rectangle(cr, 0.78, -0.15, 0.12, 0.24);
            Fill(cr, Rgb(170, 170, 175));
            Propeller(cr, 0.93, -0.03, 0.33);
        }

        void Monoplane(cairo_t* cr, const Colour& paint)
        {
            // Sleek fighter: long nose, bubble canopy, low wing, retractable gear down.
            StrokeLine(cr, 0.35, 0.12, 0.38, 0.38, 0.035, kLine);
            Wheel(cr, 0.38, 0.38, 0.08);
            cairo_move_to(cr, 0.95, -0.02);
            cairo_curve_to(cr, 0.95, 0.1, 0.8, 0.14, 0.5, 0.14);
            cairo_line_to(cr, -0.8, 0.04);
            cairo_line_to(cr, -0.95, -0.02);
            cairo_line_to(cr, -0.6, -0.08);
            cairo_line_to(cr, 0.5, -0.12);
            cairo_curve_to(cr, 0.8, -0.13, 0.95, -0.1, 0.95, -0.02);
            cairo_close_path(cr);
            Fill(cr, paint);
            // Spinner.
            cairo_move_to(cr, 0.95, -0.09);
            // The control points at x = 1.02 only pull the curve, which peaks at about x = 1.0,
            // the unit nose. Its ends, -0.09 and 0.05, are centred on y = -0.02, the height of the
            // propeller's axle.
            cairo_curve_to(cr, 1.02, -0.06, 1.02, 0.02, 0.95, 0.05);
            cairo_close_path(cr);
            Fill(cr, Rgb(230, 60, 50), 0.02);
            // Canopy.
            cairo_move_to(cr, -0.05, -0.1);
            // The canopy's ends follow the fuselage's top edge, which lies at y = -0.10 for x =
            // -0.05 and about -0.11 for x = 0.3. The curve tops out near y = -0.25, not at its
            // control points' -0.3, so the frame line starting at -0.26 just reaches it.
            cairo_curve_to(cr, 0.0, -0.3, 0.25, -0.3, 0.3, -0.11);
            cairo_close_path(cr);
            Fill(cr, Rgb(120, 190, 230));
            StrokeLine(cr, 0.12, -0.26, 0.12, -0.11, 0.015, kLine);
            // Fin.
            cairo_move_to(cr, -0.6, -0.08);
            cairo_line_to(cr, -0.82, -0.34);
            cairo_line_to(cr, -0.94, -0.32);
            cairo_line_to(cr, -0.93, -0.03);
            cairo_close_path(cr);
            Fill(cr, paint);
            // Low wing seen edge-on.
            cairo_move_to(cr, 0.05, 0.08);
            cairo_line_to(cr, 0.55, 0.09);
            cairo_line_to(cr, 0.5, 0.15);
            cairo_line_to(cr, 0.1, 0.15);
            cairo_close_path(cr);
            Fill(cr, Scale(paint, 0.8));
            // Roundel on the fuselage.
            cairo_new_sub_path(cr);
            cairo_arc(cr, -0.35, 0.0, 0.07, 0, 2 * M_PI);
            Fill(cr, Rgb(40, 80, 180), 0.015);
            // The rings are full discs of shrinking radius, so they have to be painted from the
            // largest to the smallest.
            FillCircle(cr, -0.35, 0.0, 0.045, Rgb(255, 255, 255));
            FillCircle(cr, -0.35, 0.0, 0.022, Rgb(220, 40, 40));
            Propeller(cr, 0.98, -0.02, 0.3);
        }

        void Seaplane(cairo_t* cr, const Colour& paint)
        {
            // Floats on struts.
            StrokeLine(cr, 0.0, 0.1, -0.05, 0.36, 0.03, kLine);
            StrokeLine(cr, 0.45, 0.1, 0.5, 0.36, 0.03, kLine);
            cairo_move_to(cr, -0.45, 0.36);
            cairo_line_to(cr, 0.75, 0.36);
            cairo_curve_to(cr, 0.85, 0.36, 0.85, 0.46, 0.7, 0.47);
            cairo_line_to(cr, -0.2, 0.47);
            cairo_close_path(cr);
            Fill(cr, Rgb(220, 220, 225));
            // High wing.
            cairo_rectangle(cr, -0.1, -0.32, 0.7, 0.07);
            Fill(cr, paint);
            // Bridges the gap between wing and fuselage: it starts at the wing's lower edge, y =
            // -0.25, and its lower part disappears behind the fuselage painted next.
            StrokeLine(cr, 0.1, -0.25, 0.2, 0.05, 0.025, kLine);
            // Fuselage.
            cairo_move_to(cr, 0.75, -0.12);
            cairo_curve_to(cr, 0.8, 0.05, 0.7, 0.12, 0.5, 0.12);
            cairo_line_to(cr, -0.8, 0.0);
            cairo_line_to(cr, -0.9, -0.06);
            cairo_line_to(cr, 0.3, -0.14);
            cairo_curve_to(cr, 0.6, -0.17, 0.75, -0.17, 0.75, -0.12);
            cairo_close_path(cr);
            Fill(cr, paint);
            // Windows.
            cairo_rectangle(cr, 0.35, -0.11, 0.14, 0.08);
            Fill(cr, Rgb(120, 190, 230), 0.015);
            cairo_rectangle(cr, 0.15, -0.1, 0.14, 0.08);
            Fill(cr, Rgb(120, 190, 230), 0.015);
            // Fin.
            cairo_move_to(cr, -0.55, -0.06);
            cairo_line_to(cr, -0.82, -0.4);
            cairo_line_to(cr, -0.95, -0.38);
            cairo_line_to(cr, -0.9, -0.06);
            cairo_close_path(cr);
            Fill(cr, paint);
            // Engine nacelle high on a pylon above the wing, pusher-tractor style.
            StrokeLine(cr, 0.3, -0.32, 0.32, -0.46, 0.04, kLine);
            cairo_move_to(cr, 0.1, -0.5);
            cairo_line_to(cr, 0.55, -0.52);
            cairo_curve_to(cr, 0.62, -0.5, 0.62, -0.44, 0.55, -0.42);
            cairo_line_to(cr, 0.1, -0.44);
            cairo_close_path(cr);
            Fill(cr, Rgb(170, 170, 175));
            // The blade spans y = -0.69 to -0.25, which makes this the tallest of the three
            // planes, and it passes in front of the wing tip.
            Propeller(cr, 0.6, -0.47, 0.22);
        }

    } // namespace

    void DrawPlaneSide(cairo_t* cr, PlaneKind kind, const Colour& paint)
    {
        // Line join and cap belong to the state that cairo_save keeps, so the caller gets its own
        // settings back.
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        switch (kind)
        {
        case PlaneKind::Biplane:
            Biplane(cr, paint);
            break;
        case PlaneKind::Monoplane:
            Monoplane(cr, paint);
            break;
        case PlaneKind::Seaplane:
            Seaplane(cr, paint);
            break;
        }
        cairo_restore(cr);
    }

    void DrawPlaneTopSilhouette(cairo_t* cr, const Colour& colour)
    {
        // cairo_save does not set aside the current path, so a path the caller left unfinished
        // would be filled together with the fuselage.
        cairo_save(cr);
        SetColour(cr, colour);
        // Fuselage: nose at y = +1, tail at y = -1.
        cairo_move_to(cr, 0.0, 1.0);
        cairo_curve_to(cr, 0.2, 0.97, 0.22, 0.6, 0.2, 0.3);
        cairo_line_to(cr, 0.08, -0.9);
        cairo_line_to(cr, -0.08, -0.9);
        // The left side repeats the right side's points in reverse order with x negated; an edit
        // to one side needs the same edit on the other to keep the outline symmetric.
        cairo_line_to(cr, -0.2, 0.3);
        cairo_curve_to(cr, -0.22, 0.6, -0.2, 0.97, 0.0, 1.0);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Wings about a third of the way back from the nose.
        RoundedRect(cr, -1.0, 0.2, 2.0, 0.5, 0.15);
        cairo_fill(cr);
        // Tailplane.
        RoundedRect(cr, -0.4, -0.98, 0.8, 0.3, 0.1);
        cairo_fill(cr);
        cairo_restore(cr);
    }

} // namespace art
