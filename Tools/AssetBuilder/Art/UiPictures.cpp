// The pictures of the UI atlas: title logo, menu backdrop, credits, pilot
// cards and icons, plane icons, game-mode cards and location pictures.

#include <cmath>
#include <string>

#include "Art/PilotArt.h"
#include "Art/PlaneArt.h"
#include "Art/UiAtlas.h"

namespace art
{

    namespace
    {

        using namespace ui_style;

        void SkyGradient(cairo_t* cr, double w, double h, const Colour& top, const Colour& bottom)
        {
            FillVerticalGradient(cr, 0, 0, w, h, top, bottom);
        }

        // Three round puffs over a flat ellipse. (x, y) is the centre of the main puff, and the
        // whole cloud spans about 1.7 * s to each side and s above and below. A translucent colour
        // builds up where the shapes overlap.
        void Cloud(cairo_t* cr, double x, double y, double s, const Colour& c)
        {
            FillCircle(cr, x, y, s, c);
            FillCircle(cr, x + s * 0.9, y + s * 0.2, s * 0.8, c);
            FillCircle(cr, x - s * 0.9, y + s * 0.25, s * 0.7, c);
            FillEllipse(cr, x, y + s * 0.5, s * 1.7, s * 0.45, c);
        }

        void CardFrame(cairo_t* cr, double w, double h, double radius)
        {
            // The path sits 1 unit inside the region and the line is 2 wide, so the stroke runs
            // from the very edge to 2 units in and nothing is cut off.
            RoundedRect(cr, 1, 1, w - 2, h - 2, radius);
            StrokePath(cr, kCream, 2);
        }

        // A cairo clip can only shrink until the state is restored, so callers wrap this in
        // cairo_save and cairo_restore. The path is the one CardFrame strokes; callers restore
        // first and then stroke, otherwise the clip would cut off the outer half of the frame.
        void ClipCard(cairo_t* cr, double w, double h, double radius)
        {
            RoundedRect(cr, 1, 1, w - 2, h - 2, radius);
            cairo_clip(cr);
        }

        // plate is the height of the bar along the bottom edge and also places the text, whose
        // centre lies plate / 2 above that edge. The bar has square corners and relies on the
        // card's clip to round them.
        void NamePlate(cairo_t* cr, double w, double h, double plate, const char* text, double size)
        {
            cairo_rectangle(cr, 0, h - plate, w, plate);
            SetColour(cr, Rgb(18, 38, 68, 0.85));
            cairo_fill(cr);
            StrokeLine(cr, 0, h - plate, w, h - plate, 1.5, kGold);
            TextStyle style = LabelStyle(size);
            DrawTextCentred(cr, text, w / 2, h - plate / 2, w - 8, style);
        }

        // ---- Emblem and logo -------------------------------------------------------

        void Wing(cairo_t* cr, double cx, double cy, double span, double dir)
        {
            // Five feathers fanning out and back from the root.
            for (int i = 4; i >= 0; --i)
            {
                // i runs from 4 to 0, so the longest feather is painted first and the shorter ones
                // overlap it. For span 100, i = 4 gives a length of 99 and a drop of 38, i = 0 a
                // length of 55 and a drop of 10. dir is -1 or 1 and only mirrors the x offsets.
                const double len = span * (0.55 + 0.11 * i);
                const double drop = 0.1 * span + i * 0.07 * span;
                const double x0 = cx;
                const double y0 = cy;
                cairo_move_to(cr, x0, y0 - 0.06 * span);
                cairo_curve_to(cr, x0 + dir * len * 0.5, y0 - 0.3 * span + drop * 0.2, x0 + dir * len * 0.9,
                               y0 - 0.25 * span + drop * 0.5, x0 + dir * len, y0 - 0.12 * span + drop);
                cairo_curve_to(cr, x0 + dir * len * 0.85, y0 + drop * 0.6, x0 + dir * len * 0.4, y0 + 0.1 * span, x0,
                               y0 + 0.1 * span);
                cairo_close_path(cr);
                const Colour fill = Mix(Rgb(255, 244, 214), Rgb(246, 180, 60), i / 5.0);
                FillAndStroke(cr, fill, Rgb(90, 50, 20), span * 0.018);
            }
        }

        // Painted back to front: the wing roots start 0.6 * radius from the centre, so the disc
        // covers them, and the clouds and plane come after the rim.
        void Emblem(cairo_t* cr, double cx, double cy, double radius)
        {
            Wing(cr, cx - radius * 0.6, cy, radius * 2.0, -1);
            Wing(cr, cx + radius * 0.6, cy, radius * 2.0, 1);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - radius, 0, cy + radius);
            cairo_pattern_add_color_stop_rgb(p, 0, 0.35, 0.65, 0.95);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.9, 1.0);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            // The context holds its own reference to the pattern set as its source, so the
            // creator's reference can be dropped here.
            cairo_pattern_destroy(p);
            SetColour(cr, Rgb(90, 50, 20));
            // Two strokes on one circle make the rim: the dark one spans 0.94 to 1.06 of the
            // radius, and the gold one, half as wide, leaves a dark edge on both sides.
            cairo_set_line_width(cr, radius * 0.12);
            cairo_stroke_preserve(cr);
            StrokePath(cr, kGold, radius * 0.06);
            cairo_save(cr);
            cairo_new_sub_path(cr);
            // The clip circle ends where the dark rim begins, so the clouds and plane can run past
            // the disc without painting over the rim.
            cairo_arc(cr, cx, cy, radius * 0.94, 0, 2 * M_PI);
            cairo_clip(cr);
            Cloud(cr, cx - radius * 0.4, cy + radius * 0.55, radius * 0.3, Rgb(255, 255, 255));
            Cloud(cr, cx + radius * 0.5, cy + radius * 0.65, radius * 0.25, Rgb(255, 255, 255));
            // DrawPlaneSide works in its own small units, here 0.75 * radius each. The negative
            // angle turns anticlockwise because y points down, which lifts the right side.
            cairo_translate(cr, cx, cy - radius * 0.05);
            cairo_rotate(cr, -0.15);
            cairo_scale(cr, radius * 0.75, radius * 0.75);
            DrawPlaneSide(cr, PlaneKind::Biplane, Rgb(220, 40, 40));
            cairo_restore(cr);
        }

        void TitleText(cairo_t* cr, const char* text, double cx, double cy, double maxWidth, double size)
        {
            // Thick dark outline, then a gold gradient fill.
            cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, size);
            cairo_text_extents_t ext;
            cairo_text_extents(cr, text, &ext);
            // Shrinks one unit at a time until the text and a margin of 0.2 * size for the outline
            // fit; at 58 that margin is 11.6. The loop also ends at 8, so a very long text can
            // still be wider than maxWidth.
            while (ext.x_advance + size * 0.2 > maxWidth && size > 8)
            {
                size -= 1;
                cairo_set_font_size(cr, size);
                cairo_text_extents(cr, text, &ext);
            }
            const double x = cx - ext.x_advance / 2;
            // cairo places text by its baseline. Putting it 0.36 * size below cy roughly centres
            // the capitals, which is 18 units at size 50.
            const double baseline = cy + 0.36 * size;
            cairo_move_to(cr, x + 2, baseline + 3);
            cairo_text_path(cr, text);
            SetColour(cr, Rgb(0, 0, 0, 0.45));
            cairo_set_line_width(cr, size * 0.16);
            // Round joins keep the thick line from throwing spikes at sharp letter corners. The
            // setting stays in force for the second outline below.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            cairo_move_to(cr, x, baseline);
            cairo_text_path(cr, text);
            SetColour(cr, Rgb(70, 30, 10));
            // The line is centred on the letter edge and the gradient fill then covers its inner
            // half, so the visible outline is 0.08 * size, or 4 units at size 50. Filling before
            // stroking would thin the letters.
            cairo_set_line_width(cr, size * 0.16);
            cairo_stroke_preserve(cr);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline - 0.75 * size, 0, baseline);
            cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.6);
            cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.78, 0.2);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.45, 0.1);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }

        void Logo(Canvas& c)
        {
            Paint(c, UiId::MenuLogo,
                  [](cairo_t* cr, double w, double h)
                  {
                      Emblem(cr, w / 2, 88, 50);
                      TitleText(cr, "FLITWING", w / 2, 170, w - 8, 58);
                      // A ribbon under the name. The bottom rows stay clear: the PLAY
                      // button shows through there.
                      const double y = 206;
                      // The ribbon's ends are 10 units further out at half height, y + 11, which
                      // is also the centre of the text. The text limit of w - 110 leaves 5 units
                      // on each side within the straight part, which is w - 100 wide.
                      cairo_move_to(cr, 50, y);
                      cairo_line_to(cr, w - 50, y);
                      cairo_line_to(cr, w - 40, y + 11);
                      cairo_line_to(cr, w - 50, y + 22);
                      cairo_line_to(cr, 50, y + 22);
                      cairo_line_to(cr, 40, y + 11);
                      cairo_close_path(cr);
                      FillAndStroke(cr, Rgb(180, 30, 40), Rgb(70, 20, 20), 2);
                      TextStyle style = LabelStyle(14);
                      style.outline = Rgb(70, 20, 20);
                      DrawTextCentred(cr, "ACES OF THE OPEN SKY", w / 2, y + 11, w - 110, style);
                      (void)h;
                  });
            Paint(c, UiId::CreditsLogo, [](cairo_t* cr, double w, double h) { Emblem(cr, w / 2, h / 2, 18); });
        }

        // ---- Menu backdrop and credits ----------------------------------------------

        void Backdrop(Canvas& c)
        {
            Paint(c, UiId::MenuBackdrop,
                  [](cairo_t* cr, double w, double h)
                  {
                      // Drawn 2x with nearest sampling, so keep to broad shapes.
                      SkyGradient(cr, w, h, Rgb(60, 130, 215), Rgb(190, 225, 250));
                      // The sun, runway, hangar and clouds use fixed positions and the bands fixed
                      // heights, so a change to the region's size stretches the sky but leaves
                      // these where they are.
                      cairo_pattern_t* sun = cairo_pattern_create_radial(190, 40, 2, 190, 40, 60);
                      cairo_pattern_add_color_stop_rgba(sun, 0, 1, 1, 0.9, 1);
                      cairo_pattern_add_color_stop_rgba(sun, 0.15, 1, 0.95, 0.7, 0.9);
                      cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.95, 0.7, 0);
                      cairo_set_source(cr, sun);
                      // This paints the whole picture, yet only the glow shows: the last stop is
                      // fully transparent and cairo repeats it beyond the outer radius of 60.
                      cairo_paint(cr);
                      cairo_pattern_destroy(sun);
                      // Far hills, then two bands of nearer fields: (left y, bump, right y).
                      const struct
                      {
                          double left;
                          double bump;
                          double right;
                          Colour colour;
                      } bands[] = {{118, -14, 104, Rgb(110, 160, 170)},
                                   {130, -6, 122, Rgb(90, 160, 70)},
                                   {146, -4, 140, Rgb(70, 135, 55)}};
                      // Far to near: each band is filled down to the bottom edge, so the next one
                      // covers its lower part and the table's order matters.
                      for (const auto& band : bands)
                      {
                          cairo_move_to(cr, 0, band.left);
                          cairo_curve_to(cr, w / 3, band.left + band.bump, 2 * w / 3, band.right - band.bump, w,
                                         band.right);
                          cairo_line_to(cr, w, h);
                          cairo_line_to(cr, 0, h);
                          cairo_close_path(cr);
                          SetColour(cr, band.colour);
                          cairo_fill(cr);
                      }
                      // A runway and a hangar far off.
                      cairo_move_to(cr, 30, 134);
                      cairo_line_to(cr, 100, 128);
                      cairo_line_to(cr, 104, 130);
                      cairo_line_to(cr, 34, 137);
                      cairo_close_path(cr);
                      SetColour(cr, Rgb(120, 120, 120));
                      cairo_fill(cr);
                      cairo_rectangle(cr, 108, 120, 12, 7);
                      SetColour(cr, Rgb(190, 190, 180));
                      cairo_fill(cr);
                      Cloud(cr, 40, 40, 10, Rgb(255, 255, 255, 0.9));
                      Cloud(cr, 120, 70, 7, Rgb(255, 255, 255, 0.8));
                  });
        }

        void CreditsText(Canvas& c)
        {
            Paint(c, UiId::CreditsText,
                  [](cairo_t* cr, double w, double h)
                  {
                      // The card the lines sit on, so they read over any sky or cloud.
                      FillRoundedRect(cr, 1, 1, w - 2, h - 2, 12, kTextBacking);
                      TitleText(cr, "FLITWING", w / 2, 20, w - 20, 30);
                      const struct
                      {
                          const char* text;
                          // y is the vertical centre of the line and is set by hand: a heading is
                          // 16 above its text and the next heading 24 below that, so a new credit
                          // means moving the ones after it.
                          double y;
                          bool heading;
                      } lines[] = {
                          {"A game by the Flitwing team", 52, false},
                          {"DESIGN AND PROGRAMMING", 80, true},
                          {"The Flitwing team", 96, false},
                          {"ART, MODELS AND SOUND", 120, true},
                          {"Drawn, built and synthesised in code", 136, false},
                          {"TYPEFACE", 160, true},
                          {"DejaVu Sans Condensed", 176, false},
                          {"Thank you for playing!", 206, true},
                          {"Tap to return", 228, false},
                      };
                      for (const auto& line : lines)
                      {
                          TextStyle style;
                          style.size = line.heading ? 14 : 13;
                          style.weight = line.heading ? TextWeight::Bold : TextWeight::Regular;
                          style.fill = line.heading ? Rgb(255, 210, 90) : Rgb(235, 235, 240);
                          DrawTextCentred(cr, line.text, w / 2, line.y, w - 8, style);
                      }
                  });
        }

        // ---- Pilots -----------------------------------------------------------------

        void PilotBackgroundFill(cairo_t* cr, int k, double w, double h)
        {
            const Colour bg = PilotBackground(k);
            FillVerticalGradient(cr, 0, 0, w, h, Mix(bg, Rgb(255, 255, 255), 0.35), bg);
            // Faint sun-rays behind the head.
            cairo_save(cr);
            cairo_translate(cr, w / 2, h * 0.4);
            for (int i = 0; i < 12; ++i)
            {
                cairo_move_to(cr, 0, 0);
                // Wedges of 15 degrees start every 30 degrees, so ray and gap are equally wide; i
                // = 1 covers 30 to 45. The radius w carries them past the side edges, so both
                // callers clip first.
                cairo_arc(cr, 0, 0, w, i * M_PI / 6, i * M_PI / 6 + M_PI / 12);
                cairo_close_path(cr);
            }
            SetColour(cr, Rgb(255, 255, 255, 0.12));
            cairo_fill(cr);
            cairo_restore(cr);
        }

        // Clips to the current path, draws pilot k's head at (w / 2, headY), then
        // strokes the same path as a frame.
        void PilotInFrame(cairo_t* cr, int k, double w, double h, double headY, double scale, const Colour& frame,
                          double frameWidth)
        {
            // cairo_clip uses up the current path, so a copy is kept for the frame. It belongs to
            // this function until cairo_path_destroy.
            cairo_path_t* path = cairo_copy_path(cr);
            cairo_save(cr);
            cairo_clip(cr);
            PilotBackgroundFill(cr, k, w, h);
            cairo_translate(cr, w / 2, headY);
            cairo_scale(cr, scale, scale);
            DrawPilot(cr, k);
            cairo_restore(cr);
            // The current path is not part of what cairo_restore brings back, so leftovers from
            // the head are dropped here. The copy is appended only after the restore, since its
            // coordinates belong to the unscaled space; under the head's scale the frame would be
            // far too large.
            cairo_new_path(cr);
            cairo_append_path(cr, path);
            cairo_path_destroy(path);
            StrokePath(cr, frame, frameWidth);
        }

        void Pilots(Canvas& c)
        {
            // One k selects the background, head, name and atlas ids, so these must all list the
            // pilots in the same order. Each pilot is drawn afresh at three sizes, with the head's
            // position and scale tuned for each.
            for (int k = 0; k < kPilotCount; ++k)
            {
                Paint(c, UiNext(UiId::PilotCard0, k),
                      [k](cairo_t* cr, double w, double h)
                      {
                          // The outer save guards the card's clip and the inner one the head's
                          // transform. The name plate therefore comes after the inner restore, in
                          // card units but still clipped, and the frame after the outer one.
                          cairo_save(cr);
                          ClipCard(cr, w, h, 10);
                          PilotBackgroundFill(cr, k, w, h);
                          cairo_save(cr);
                          cairo_translate(cr, w / 2, 46);
                          cairo_scale(cr, 60, 60);
                          DrawPilot(cr, k);
                          cairo_restore(cr);
                          NamePlate(cr, w, h, 22, PilotName(k), 16);
                          cairo_restore(cr);
                          CardFrame(cr, w, h, 10);
                      });
                Paint(c, UiNext(UiId::PilotSmall0, k),
                      [k](cairo_t* cr, double w, double h)
                      {
                          RoundedRect(cr, 1, 1, w - 2, h - 2, 5);
                          PilotInFrame(cr, k, w, h, 19, 27, Rgb(255, 255, 255, 0.8), 1);
                      });
                Paint(c, UiNext(UiId::Portrait0, k),
                      [k](cairo_t* cr, double w, double h)
                      {
                          cairo_new_sub_path(cr);
                          // Radius w / 2 - 1.5 plus half of the 2-unit frame ends 0.5 inside the
                          // side edges, so the ring stays whole.
                          cairo_arc(cr, w / 2, h / 2, w / 2 - 1.5, 0, 2 * M_PI);
                          PilotInFrame(cr, k, w, h, 24, 34, kGold, 2);
                      });
            }
        }

        // ---- Planes -----------------------------------------------------------------

        void PlaneIcons(Canvas& c)
        {
            const struct
            {
                UiId id;
                PlaneKind kind;
                Colour paint;
            } planes[] = {{UiId::PlaneIcon0, PlaneKind::Biplane, Rgb(220, 45, 40)},
                          {UiId::PlaneIcon1, PlaneKind::Monoplane, Rgb(120, 140, 80)},
                          {UiId::PlaneIcon2, PlaneKind::Seaplane, Rgb(250, 200, 50)}};
            for (const auto& p : planes)
            {
                Paint(c, p.id,
                      [&](cairo_t* cr, double w, double h)
                      {
                          RoundedRect(cr, 1, 1, w - 2, h - 2, 5);
                          // Colour's members run from 0 to 1, unlike the 0 to 255 that Rgb takes.
                          FillPathGradient(cr, 0, h, Colour{0.55, 0.78, 0.98}, Colour{0.85, 0.94, 1.0});
                          cairo_save(cr);
                          cairo_translate(cr, w / 2, h / 2 + 1);
                          // One plane unit becomes 20 units here. There is no clip as on the
                          // cards, so this scale must keep the plane inside the tile.
                          cairo_scale(cr, 20, 20);
                          DrawPlaneSide(cr, p.kind, p.paint);
                          cairo_restore(cr);
                          RoundedRect(cr, 1, 1, w - 2, h - 2, 5);
                          StrokePath(cr, Rgb(255, 255, 255, 0.8), 1);
                      });
            }
        }

        // ---- Game modes -------------------------------------------------------------

        void Balloon(cairo_t* cr, double x, double y, double r, const Colour& c)
        {
            // (x, y) is the centre of the body, which is 2 * r wide and 2.4 * r high. With y = 40
            // and r = 14 it spans 23.2 to 56.8 and the string ends at 76.4, so a balloon needs
            // room below.
            StrokeLine(cr, x, y + r * 1.2, x + r * 0.3, y + r * 2.6, 1, Rgb(240, 240, 240));
            FillEllipse(cr, x, y, r, r * 1.2, c);
            FillEllipse(cr, x - r * 0.35, y - r * 0.45, r * 0.25, r * 0.35, Rgb(255, 255, 255, 0.6));
            cairo_move_to(cr, x - r * 0.2, y + r * 1.3);
            cairo_line_to(cr, x + r * 0.2, y + r * 1.3);
            cairo_line_to(cr, x, y + r * 1.15);
            cairo_close_path(cr);
            SetColour(cr, c);
            cairo_fill(cr);
        }

        void Coin(cairo_t* cr, double x, double y, double r)
        {
            FillEllipse(cr, x + 1.5, y, r * 0.8, r, Rgb(180, 110, 10));
            FillEllipse(cr, x, y, r * 0.8, r, Rgb(255, 210, 50));
            FillEllipse(cr, x, y, r * 0.55, r * 0.75, Rgb(240, 180, 30));
            TextStyle style;
            style.size = r;
            style.fill = Rgb(255, 235, 120);
            DrawTextCentred(cr, "$", x, y, r * 2, style);
        }

        void DogTag(cairo_t* cr, double x, double y, double s, double angle)
        {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            RoundedRect(cr, -s * 0.5, -s * 0.8, s, s * 1.6, s * 0.35);
            FillAndStroke(cr, Rgb(190, 195, 205), Rgb(80, 85, 95), 1);
            for (int i = 0; i < 3; ++i)
            {
                // The three lines lie at -0.2, 0.1 and 0.4 of s, leaving the upper part blank.
                // Only translation and rotation are in force, so line widths stay 1 at any s.
                StrokeLine(cr, -s * 0.3, -s * 0.2 + i * s * 0.3, s * 0.3, -s * 0.2 + i * s * 0.3, 1,
                           Rgb(110, 115, 125));
            }
            cairo_restore(cr);
        }

        void Ring(cairo_t* cr, double x, double y, double r, const Colour& c)
        {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 0.55, 1.0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            // The path keeps its squashed shape after the restore, while the line width follows
            // the scale in force when stroking. Restoring first gives a rim of even thickness;
            // under the 0.55 scale the sides would be thinner than the top and bottom.
            cairo_restore(cr);
            SetColour(cr, Rgb(0, 0, 0, 0.35));
            cairo_set_line_width(cr, r * 0.3);
            cairo_stroke_preserve(cr);
            // Over the dark line of 0.3 * r, the coloured one of 0.2 * r leaves 0.05 * r of shade
            // on each side, 1.5 units at r = 30.
            StrokePath(cr, c, r * 0.2);
        }

        // Clip, sky, name plate and border are shared; scene only picks the middle part. The
        // scenes use fixed coordinates, so they suit one card size, and whatever they draw in the
        // lowest 28 units is covered by the almost opaque name plate.
        void ModeCard(Canvas& c, UiId id, const char* title, int scene)
        {
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      cairo_save(cr);
                      ClipCard(cr, w, h, 12);
                      SkyGradient(cr, w, h, Rgb(70, 140, 225), Rgb(200, 230, 250));
                      switch (scene)
                      {
                      case 0: // free flight: a plane over the clouds
                          Cloud(cr, 40, 70, 14, Rgb(255, 255, 255));
                          Cloud(cr, 150, 60, 11, Rgb(255, 255, 255));
                          Cloud(cr, 100, 86, 16, Rgb(250, 250, 255));
                          cairo_move_to(cr, 10, 60);
                          cairo_curve_to(cr, 50, 30, 80, 55, 110, 38);
                          cairo_set_line_width(cr, 3);
                          SetColour(cr, Rgb(255, 255, 255, 0.7));
                          cairo_stroke(cr);
                          cairo_save(cr);
                          cairo_translate(cr, 135, 32);
                          cairo_rotate(cr, -0.2);
                          cairo_scale(cr, 30, 30);
                          DrawPlaneSide(cr, PlaneKind::Biplane, Rgb(220, 45, 40));
                          cairo_restore(cr);
                          break;
                      case 1: // rings in a line, the star ring at the end
                          // Radii fall from 30 to 8 and the gaps between centres from 42 to 18, so
                          // the row seems to recede from right to left.
                          Ring(cr, 150, 42, 30, Rgb(230, 60, 50));
                          Ring(cr, 108, 46, 20, Rgb(60, 130, 230));
                          Ring(cr, 80, 48, 13, Rgb(230, 60, 50));
                          Ring(cr, 62, 49, 8, Rgb(250, 200, 40));
                          cairo_save(cr);
                          cairo_translate(cr, 35, 60);
                          cairo_scale(cr, 20, 20);
                          DrawPlaneSide(cr, PlaneKind::Monoplane, Rgb(120, 140, 80));
                          cairo_restore(cr);
                          break;
                      case 2: // balloons
                          Balloon(cr, 40, 40, 14, Rgb(230, 40, 40));
                          Balloon(cr, 80, 30, 12, Rgb(250, 220, 40));
                          Balloon(cr, 115, 48, 15, Rgb(60, 110, 230));
                          Balloon(cr, 155, 32, 13, Rgb(60, 200, 90));
                          Balloon(cr, 175, 58, 10, Rgb(230, 60, 200));
                          break;
                      // This takes scene 3 and also any other number, so a new mode needs its own
                      // case above or it shows coins.
                      default: // coins and dog tags
                          FillVerticalGradient(cr, 0, 60, w, h - 60, Rgb(120, 180, 90), Rgb(70, 130, 50));
                          Coin(cr, 40, 45, 15);
                          Coin(cr, 80, 35, 13);
                          DogTag(cr, 115, 45, 14, 0.3);
                          DogTag(cr, 128, 48, 14, -0.2);
                          Coin(cr, 162, 42, 14);
                          break;
                      }
                      NamePlate(cr, w, h, 28, title, 19);
                      cairo_restore(cr);
                      CardFrame(cr, w, h, 12);
                  });
        }

        // ---- Locations ----------------------------------------------------------------

        void Stars(cairo_t* cr, double w, double h)
        {
            unsigned seed = 7;
            for (int i = 0; i < 30; ++i)
            {
                seed = seed * 1103515245u + 12345u;
                // With 32-bit unsigned values the overflow wraps by definition, which this
                // generator relies on, and the shift drops the low bits, which repeat in short
                // cycles. From seed 7 the first step gives 3429651764; shifted right by 8 and
                // taken modulo 1000 that is 77, so x is 0.077 * w. The fixed seed keeps the stars
                // in place between builds.
                const double x = (seed >> 8) % 1000 / 1000.0 * w;
                seed = seed * 1103515245u + 12345u;
                const double y = (seed >> 8) % 1000 / 1000.0 * h;
                FillCircle(cr, x, y, 0.6, Rgb(255, 255, 230, 0.9));
            }
        }

        // The horizon and other main heights are fractions of h, with the horizon at 0.45, while x
        // positions are fixed units, so the scene adapts to another height better than to another
        // width.
        void LocationAirport(cairo_t* cr, double w, double h)
        {
            SkyGradient(cr, w, h * 0.45, Rgb(110, 175, 240), Rgb(215, 235, 250));
            FillVerticalGradient(cr, 0, h * 0.45, w, h * 0.55, Rgb(120, 175, 80), Rgb(80, 145, 55));
            // Fields in stripes towards the horizon.
            cairo_move_to(cr, 0, h * 0.45);
            cairo_line_to(cr, 20, h * 0.45);
            cairo_line_to(cr, 0, h * 0.6);
            cairo_close_path(cr);
            SetColour(cr, Rgb(210, 190, 90));
            cairo_fill(cr);
            // Runway in perspective.
            cairo_move_to(cr, 34, h * 0.45);
            cairo_line_to(cr, 42, h * 0.45);
            cairo_line_to(cr, 66, h);
            cairo_line_to(cr, 18, h);
            cairo_close_path(cr);
            SetColour(cr, Rgb(85, 85, 90));
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i)
            {
                // Dashes begin at 0.5, 0.63, 0.76 and 0.89 of the height and grow from 1 to 2.5
                // units thick towards the viewer.
                const double t0 = 0.5 + i * 0.13;
                const double t1 = t0 + 0.06;
                StrokeLine(cr, 38 + (42 - 38) * (t0 - 0.45) * 0.2, h * t0, 38 + 4 * (t1 - 0.45) * 0.2, h * t1,
                           1 + i * 0.5, Rgb(255, 255, 255));
            }
            // Hangars and the control tower.
            cairo_rectangle(cr, 50, h * 0.45 - 7, 14, 9);
            SetColour(cr, Rgb(190, 195, 200));
            cairo_fill(cr);
            cairo_move_to(cr, 50, h * 0.45 - 7);
            cairo_curve_to(cr, 54, h * 0.45 - 12, 60, h * 0.45 - 12, 64, h * 0.45 - 7);
            SetColour(cr, Rgb(130, 135, 140));
            cairo_fill(cr);
            // The shaft starts 20 above the horizon and is 22 high, so like the hangar its foot
            // stands 2 units down on the grass instead of on the skyline.
            cairo_rectangle(cr, 12, h * 0.45 - 20, 4, 22);
            SetColour(cr, Rgb(235, 235, 230));
            cairo_fill(cr);
            cairo_rectangle(cr, 9, h * 0.45 - 26, 10, 7);
            SetColour(cr, Rgb(60, 110, 130));
            cairo_fill(cr);
            cairo_rectangle(cr, 8, h * 0.45 - 28, 12, 2);
            SetColour(cr, Rgb(220, 60, 50));
            cairo_fill(cr);
        }

        void LocationCity(cairo_t* cr, double w, double h)
        {
            SkyGradient(cr, w, h, Rgb(100, 170, 240), Rgb(220, 225, 220));
            // Skyline.
            const double blocks[][3] = {{2, 30, 10}, {12, 20, 9},  {21, 36, 8}, {29, 24, 11},
                                        {40, 14, 7}, {47, 28, 10}, {57, 18, 8}, {65, 32, 10}};
            // Each entry is left edge, height and width, with the height counted up from the
            // waterline at 0.62 * h.
            for (const auto& b : blocks)
            {
                const double top = h * 0.62 - b[1];
                // The extra 2 units reach below the waterline and are covered when the bay is
                // painted, so no strip of sky shows between them.
                cairo_rectangle(cr, b[0], top, b[2], b[1] + 2);
                SetColour(cr, Mix(Rgb(120, 130, 150), Rgb(180, 170, 150), b[0] / w));
                cairo_fill(cr);
                // Gathers the windows into one path and fills them once. The first block, 30 high
                // and 10 wide, gets rows at 3, 7 and so on up to 27 below its top and columns at x
                // = 4, 7 and 10, so 7 by 3 windows.
                for (double y = top + 3; y < h * 0.62 - 2; y += 4)
                {
                    for (double x = b[0] + 2; x < b[0] + b[2] - 1; x += 3)
                    {
                        cairo_rectangle(cr, x, y, 1, 2);
                    }
                }
                SetColour(cr, Rgb(230, 240, 255, 0.7));
                cairo_fill(cr);
            }
            // Bay.
            FillVerticalGradient(cr, 0, h * 0.62, w, h * 0.38, Rgb(70, 130, 170), Rgb(30, 80, 120));
            // Suspension bridge: two towers, cables and a deck.
            const Colour orange = Rgb(215, 70, 40);
            const double deck = h * 0.78;
            for (double x : {18.0, 58.0})
            {
                cairo_rectangle(cr, x - 2, deck - 30, 4, 38);
                SetColour(cr, orange);
                cairo_fill(cr);
                // The source colour outlasts cairo_fill, so the crossbeams need no SetColour of
                // their own.
                cairo_rectangle(cr, x - 3, deck - 24, 6, 2);
                cairo_rectangle(cr, x - 3, deck - 14, 6, 2);
                cairo_fill(cr);
            }
            // The cable starts at x = -10, left of the card, and the clip set in Locations cuts
            // it, so it seems to run on beyond the picture.
            cairo_move_to(cr, -10, deck - 4);
            cairo_curve_to(cr, 5, deck - 10, 12, deck - 24, 18, deck - 30);
            cairo_curve_to(cr, 30, deck - 4, 46, deck - 4, 58, deck - 30);
            cairo_curve_to(cr, 64, deck - 24, 72, deck - 10, 86, deck - 4);
            StrokePath(cr, orange, 1.5);
            for (double x = 22; x < 56; x += 4)
            {
                const double t = (x - 38) / 20.0;
                StrokeLine(cr, x, deck, x, deck - 4 - 24 * t * t, 0.6, orange);
            }
            cairo_rectangle(cr, 0, deck, w, 3);
            SetColour(cr, Rgb(180, 60, 35));
            cairo_fill(cr);
        }

        void LocationOilRig(cairo_t* cr, double w, double h)
        {
            SkyGradient(cr, w, h * 0.6, Rgb(80, 120, 200), Rgb(230, 235, 245));
            FillVerticalGradient(cr, 0, h * 0.6, w, h * 0.4, Rgb(50, 100, 160), Rgb(20, 50, 100));
            for (int i = 0; i < 6; ++i)
            {
                StrokeLine(cr, 5 + i * 13, h * 0.7 + (i % 3) * 6, 12 + i * 13, h * 0.7 + (i % 3) * 6, 1,
                           Rgb(200, 220, 240, 0.6));
            }
            const Colour rust = Rgb(150, 90, 50);
            // Legs.
            for (double x : {20.0, 32.0, 46.0, 58.0})
            {
                // The legs run from 0.45 to 0.7 of the height, past the waterline at 0.6, so the
                // rig stands in the sea.
                cairo_rectangle(cr, x - 1.5, h * 0.45, 3, h * 0.25);
                SetColour(cr, rust);
                cairo_fill(cr);
            }
            StrokeLine(cr, 20, h * 0.5, 58, h * 0.66, 1, rust);
            StrokeLine(cr, 58, h * 0.5, 20, h * 0.66, 1, rust);
            // Decks.
            cairo_rectangle(cr, 12, h * 0.4, 54, 6);
            SetColour(cr, Rgb(110, 110, 115));
            cairo_fill(cr);
            cairo_rectangle(cr, 18, h * 0.33, 26, 6);
            SetColour(cr, Rgb(230, 230, 225));
            cairo_fill(cr);
            cairo_rectangle(cr, 20, h * 0.35, 22, 1);
            SetColour(cr, Rgb(60, 80, 110));
            cairo_fill(cr);
            // Derrick.
            cairo_move_to(cr, 48, h * 0.4);
            cairo_line_to(cr, 54, h * 0.08);
            cairo_line_to(cr, 60, h * 0.4);
            StrokePath(cr, Rgb(230, 190, 50), 1.5);
            for (int i = 1; i < 5; ++i)
            {
                const double y = h * (0.4 - i * 0.07);
                // Rungs narrow with height to follow the sides: half widths are 4.8, 3.6, 2.4 and
                // 1.2 for i = 1 to 4, against 6 at the foot.
                const double half = 6 * (1 - i * 0.2);
                StrokeLine(cr, 54 - half, y, 54 + half, y - 2, 0.8, Rgb(230, 190, 50));
            }
            // Helipad.
            FillEllipse(cr, 22, h * 0.4, 9, 2.5, Rgb(60, 110, 60));
            FillEllipse(cr, 22, h * 0.4, 5, 1.3, Rgb(250, 220, 50));
        }

        void LocationLighthouse(cairo_t* cr, double w, double h)
        {
            SkyGradient(cr, w, h * 0.65, Rgb(6, 5, 25), Rgb(85, 62, 70));
            // Passing half the height confines the stars to the upper half, and painting them
            // before the moon lets it cover any behind it.
            Stars(cr, w, h * 0.5);
            FillCircle(cr, 60, 14, 6, Rgb(250, 245, 220));
            // A smaller disc in a dark sky tone hides the upper right of the bright one and leaves
            // a crescent. If the sky gradient changes, this colour has to follow it.
            FillCircle(cr, 63, 12, 5, Rgb(20, 15, 40));
            FillVerticalGradient(cr, 0, h * 0.65, w, h * 0.35, Rgb(20, 25, 50), Rgb(5, 8, 20));
            // Beam.
            cairo_move_to(cr, 30, h * 0.3);
            // Both far corners lie 10 units beyond the right edge, where the clip cuts them. The
            // gradient reaches zero alpha at w, so the light fades out just as it meets the
            // border.
            cairo_line_to(cr, w + 10, h * 0.12);
            cairo_line_to(cr, w + 10, h * 0.42);
            cairo_close_path(cr);
            cairo_pattern_t* beam = cairo_pattern_create_linear(30, 0, w, 0);
            cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.7, 0.8);
            cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.7, 0.0);
            cairo_set_source(cr, beam);
            cairo_fill(cr);
            cairo_pattern_destroy(beam);
            // Rock.
            cairo_move_to(cr, 2, h * 0.72);
            cairo_line_to(cr, 14, h * 0.52);
            cairo_line_to(cr, 26, h * 0.5);
            cairo_line_to(cr, 40, h * 0.56);
            cairo_line_to(cr, 54, h * 0.74);
            cairo_close_path(cr);
            SetColour(cr, Rgb(60, 60, 75));
            cairo_fill(cr);
            // Tower with red and white bands.
            cairo_move_to(cr, 25, h * 0.52);
            cairo_line_to(cr, 27, h * 0.32);
            cairo_line_to(cr, 33, h * 0.32);
            cairo_line_to(cr, 35, h * 0.52);
            cairo_close_path(cr);
            SetColour(cr, Rgb(230, 230, 225));
            cairo_fill(cr);
            for (int i = 0; i < 2; ++i)
            {
                const double y = h * (0.36 + i * 0.08);
                cairo_rectangle(cr, 25, y, 10, h * 0.04);
            }
            SetColour(cr, Rgb(200, 40, 40));
            cairo_fill(cr);
            // The lamp room spans 0.26 to 0.32 of the height, ending where the tower's top edge
            // is, and covers the beam's tip painted earlier.
            cairo_rectangle(cr, 27, h * 0.26, 6, h * 0.06);
            SetColour(cr, Rgb(255, 240, 160));
            cairo_fill(cr);
            cairo_move_to(cr, 26, h * 0.26);
            cairo_line_to(cr, 30, h * 0.2);
            cairo_line_to(cr, 34, h * 0.26);
            cairo_close_path(cr);
            SetColour(cr, Rgb(40, 40, 50));
            cairo_fill(cr);
        }

        // y is the level of the ground, not the middle: the rock tapers to a point 1.6 * s below,
        // so s = 14 hangs 22.4 down. The grass ellipse is slightly wider than the rock and hides
        // its flat upper edge.
        void FloatingIsland(cairo_t* cr, double x, double y, double s)
        {
            cairo_move_to(cr, x - s, y);
            cairo_line_to(cr, x + s, y);
            cairo_curve_to(cr, x + s * 0.8, y + s * 0.6, x + s * 0.3, y + s * 1.3, x, y + s * 1.6);
            cairo_curve_to(cr, x - s * 0.3, y + s * 1.2, x - s * 0.7, y + s * 0.6, x - s, y);
            cairo_close_path(cr);
            SetColour(cr, Rgb(120, 75, 50));
            cairo_fill(cr);
            FillEllipse(cr, x, y, s * 1.05, s * 0.25, Rgb(100, 160, 60));
            FillCircle(cr, x - s * 0.4, y - s * 0.3, s * 0.25, Rgb(60, 110, 40));
        }

        void LocationIslands(cairo_t* cr, double w, double h)
        {
            SkyGradient(cr, w, h, Rgb(89, 110, 113), Rgb(220, 140, 60));
            FillCircle(cr, 14, h * 0.7, 9, Rgb(255, 215, 140, 0.9));
            FloatingIsland(cr, 22, h * 0.28, 14);
            FloatingIsland(cr, 56, h * 0.4, 10);
            FloatingIsland(cr, 40, h * 0.16, 6);
            // Sea of cloud below.
            for (int i = 0; i < 6; ++i)
            {
                // Centres are 15 apart with radius 10, so neighbours overlap by 5 and form a bumpy
                // edge. The rectangle from 0.88 * h then covers their lower parts.
                FillCircle(cr, i * 15, h * 0.86, 10, Rgb(240, 190, 130));
            }
            cairo_rectangle(cr, 0, h * 0.88, w, h * 0.12);
            SetColour(cr, Rgb(230, 170, 110));
            cairo_fill(cr);
        }

        void Locations(Canvas& c)
        {
            // The position in this table is the step from the first location id, so entries must
            // stay in id order. The loop's limit of 5 has to match the table: a larger one would
            // read past its end.
            void (*scenes[])(cairo_t*, double, double) = {LocationAirport, LocationCity, LocationOilRig,
                                                          LocationLighthouse, LocationIslands};
            for (int k = 0; k < 5; ++k)
            {
                Paint(c, UiNext(UiId::Location0, k),
                      [&](cairo_t* cr, double w, double h)
                      {
                          cairo_save(cr);
                          ClipCard(cr, w, h, 8);
                          scenes[k](cr, w, h);
                          cairo_restore(cr);
                          CardFrame(cr, w, h, 8);
                      });
            }
        }

    } // namespace

    // Each call paints its own atlas regions through Paint, and the helpers share nothing but the
    // canvas. The last argument of ModeCard must match the picture to its title, since the switch
    // there goes by the number alone.
    void PaintUiPictures(Canvas& c)
    {
        Logo(c);
        Backdrop(c);
        CreditsText(c);
        Pilots(c);
        PlaneIcons(c);
        ModeCard(c, UiId::ModeFreeFlight, "FREE FLIGHT", 0);
        ModeCard(c, UiId::ModeRings, "RING RUN", 1);
        ModeCard(c, UiId::ModeBalloons, "BALLOON BURST", 2);
        ModeCard(c, UiId::ModeCoins, "COIN COLLECT", 3);
        Locations(c);
    }

} // namespace art
