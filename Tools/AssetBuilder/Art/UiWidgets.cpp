// Screen furniture, menu buttons, option choices, labels and flight controls
// of the UI atlas.

#include <algorithm>
#include <cmath>
#include <string>

#include "Art/PilotArt.h"
#include "Art/UiAtlas.h"

namespace art
{

    namespace
    {

        using namespace ui_style;

        // Names where the tip points on the screen. Cairo's y axis grows downwards, so Up means
        // towards smaller y; both path builders below depend on that.
        enum class Direction
        {
            Left,
            Right,
            Up,
            Down
        };

        // A chevron arrow filling a w x h box, pointing one way.
        void ChevronPath(cairo_t* cr, double cx, double cy, double w, double h, Direction dir)
        {
            // The share is taken along the pointing axis, since Up and Down swap the axes further
            // down. A sideways arrow 16 px wide gets arms 0.38 x 16 = 6.08 px thick, measured
            // horizontally.
            const double t = 0.38; // stroke thickness as a share of the width
            // Outline of a right-pointing chevron in a box from -0.5 to 0.5, listed around its
            // edge: top left, top of the arm, tip, bottom of the arm, bottom left, and last the
            // notch at (0.12, 0) that cuts the tail. The order matters, because the points are
            // joined as they come.
            double pts[6][2] = {{-0.5, -0.5},    {-0.5 + t, -0.5}, {0.5, 0.0},
                                {-0.5 + t, 0.5}, {-0.5, 0.5},      {0.5 - t, 0.0}};
            // The outline is added to whatever path the context already holds. Callers must have
            // used up earlier shapes, for instance with cairo_fill, or those would be painted
            // again along with the chevron.
            cairo_new_sub_path(cr);
            for (int i = 0; i < 6; ++i)
            {
                double x = pts[i][0];
                double y = pts[i][1];
                switch (dir)
                {
                // The points are stored facing right, so nothing is to be turned.
                case Direction::Right:
                    break;
                // Mirrors across the vertical axis, which moves the tip from (0.5, 0) to (-0.5,
                // 0).
                case Direction::Left:
                    x = -x;
                    break;
                // Swapping the coordinates takes the tip from (0.5, 0) to (0, 0.5), below the
                // centre. The old x has to be kept aside, as it is overwritten before y needs it.
                case Direction::Down:
                {
                    const double tmp = x;
                    x = y;
                    y = tmp;
                    break;
                }
                // The same swap with the new y negated, so the tip ends at (0, -0.5), above the
                // centre.
                case Direction::Up:
                {
                    const double tmp = x;
                    x = y;
                    y = -tmp;
                    break;
                }
                }
                // Scaling comes after the turn, so w and h are the extents on screen whichever way
                // the arrow points. With cx = 12 and w = 16 a right-hand tip lands at x = 20.
                const double px = cx + x * w;
                const double py = cy + y * h;
                if (i == 0)
                {
                    cairo_move_to(cr, px, py);
                }
                else
                {
                    cairo_line_to(cr, px, py);
                }
            }
            cairo_close_path(cr);
        }

        // Paints from back to front: a half-transparent black copy 1 px down and to the right,
        // then the dark outline, then the face. The path is built twice because cairo_fill clears
        // it after the shadow. The round line join stays set on the context afterwards.
        void DrawChevron(cairo_t* cr, double cx, double cy, double w, double h, Direction dir, bool lit)
        {
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            ChevronPath(cr, cx + 1, cy + 1, w, h, dir);
            SetColour(cr, Rgb(0, 0, 0, 0.45));
            cairo_fill(cr);
            ChevronPath(cr, cx, cy, w, h, dir);
            SetColour(cr, Rgb(20, 20, 30));
            cairo_set_line_width(cr, 2.0);
            // The 2 px line is centred on the edge. Keeping the path lets the face be filled over
            // the inner half, which leaves 1 px of dark rim outside; filling first would let the
            // outline eat into the face.
            cairo_stroke_preserve(cr);
            SetColour(cr, lit ? Rgb(255, 236, 90) : kCream);
            cairo_fill(cr);
        }

        // A solid triangle arrow.
        void TrianglePath(cairo_t* cr, double cx, double cy, double w, double h, Direction dir)
        {
            // Each case starts at the tip and then adds the two corners of the opposite side. As
            // with the chevron, w and h are screen extents, so a caller who wants the same
            // triangle turned sideways has to swap them itself. The path is left open for use: the
            // caller strokes and fills it.
            switch (dir)
            {
            case Direction::Up:
                cairo_move_to(cr, cx, cy - h / 2);
                cairo_line_to(cr, cx + w / 2, cy + h / 2);
                cairo_line_to(cr, cx - w / 2, cy + h / 2);
                break;
            case Direction::Down:
                cairo_move_to(cr, cx, cy + h / 2);
                cairo_line_to(cr, cx - w / 2, cy - h / 2);
                cairo_line_to(cr, cx + w / 2, cy - h / 2);
                break;
            case Direction::Left:
                cairo_move_to(cr, cx - w / 2, cy);
                cairo_line_to(cr, cx + w / 2, cy - h / 2);
                cairo_line_to(cr, cx + w / 2, cy + h / 2);
                break;
            case Direction::Right:
                cairo_move_to(cr, cx + w / 2, cy);
                cairo_line_to(cr, cx - w / 2, cy + h / 2);
                cairo_line_to(cr, cx - w / 2, cy - h / 2);
                break;
            }
            cairo_close_path(cr);
        }

        // Translucent navy panel with a gold rim.
        void NavyPanel(cairo_t* cr, double w, double h, double radius, double alpha)
        {
            // The rectangle is inset by 1 px because the 1.5 px rim is centred on it and reaches
            // 0.75 px outwards; without the inset the rim would cross the picture's border.
            RoundedRect(cr, 1, 1, w - 2, h - 2, radius);
            // Local copies, so changing the alpha leaves the shared navy colours as they are for
            // other users. The alpha replaces the one the colours came with.
            Colour top = kNavyLight;
            Colour bottom = kNavy;
            top.a = alpha;
            bottom.a = alpha;
            FillPathGradient(cr, 0, h, top, bottom, true);
            // Runs along the rounded rectangle laid above, so no other path may be started between
            // the fill and this line.
            StrokePath(cr, Rgb(246, 196, 64, 0.9), 1.5);
        }

        void HeaderBar(Canvas& c)
        {
            // The panel goes first and the wings on top of it. Three strokes per side start 14 px
            // in from the end and run outwards, getting shorter and rising 2 px. On a 392 x 28 bar
            // the left ones go from (14, 10) to (6, 8), (14, 14) to (8, 12) and (14, 18) to (10,
            // 16); dir = 1 mirrors them at x = 378.
            Paint(c, UiId::HeaderBar,
                  [](cairo_t* cr, double w, double h)
                  {
                      NavyPanel(cr, w, h, 8, 0.85);
                      // Small wings at either end of the bar.
                      for (int side = 0; side < 2; ++side)
                      {
                          const double x = side == 0 ? 14.0 : w - 14.0;
                          const double dir = side == 0 ? -1.0 : 1.0;
                          for (int i = 0; i < 3; ++i)
                          {
                              StrokeLine(cr, x, h / 2 - 4 + i * 4, x + dir * (8 - i * 2), h / 2 - 6 + i * 4, 2.0,
                                         kGold);
                          }
                      }
                  });
        }

        void Title(Canvas& c, UiId id, const char* text)
        {
            // All titles share one size and colour, although their rectangles range from 88 to 176
            // px in width. The width passed on, w - 4, keeps 2 px free at either end for the
            // longest words.
            Paint(c, id,
                  [text](cairo_t* cr, double w, double h)
                  {
                      TextStyle style = LabelStyle(19);
                      style.fill = Rgb(255, 230, 140);
                      DrawTextCentred(cr, text, w / 2, h / 2, w - 4, style);
                  });
        }

        void Strip(Canvas& c, UiId id, const Colour& top, const Colour& bottom)
        {
            // The lambda captures by reference, here and in most functions below. That is sound as
            // long as it runs before Paint returns, because the colours and loop variables it
            // refers to end with the caller's statement or loop pass.
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      RoundedRect(cr, 2, 2, w - 4, h - 4, 10);
                      // The axis goes from (0, 0) to (w, 0), so the colours change across the
                      // strip and not down it. The parameter called top colours both long edges
                      // and the one called bottom colours the middle, which makes the strip look
                      // rounded. The fixed 0.85 takes the place of any alpha in the two colours.
                      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
                      cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 0.85);
                      cairo_pattern_add_color_stop_rgba(p, 0.5, bottom.r, bottom.g, bottom.b, 0.85);
                      cairo_pattern_add_color_stop_rgba(p, 1, top.r, top.g, top.b, 0.85);
                      cairo_set_source(cr, p);
                      cairo_fill_preserve(cr);
                      // cairo_set_source took its own reference, so this only gives up the one
                      // from the create call. Leaving it out would leak a pattern for each strip
                      // painted.
                      cairo_pattern_destroy(p);
                      StrokePath(cr, Rgb(255, 255, 255, 0.6), 1.5);
                      // Rivets top and bottom.
                      for (double y : {12.0, h - 12.0})
                      {
                          FillCircle(cr, w / 2, y, 3, Rgb(255, 255, 255, 0.5));
                      }
                  });
        }

        // A plain arrow (24 x 48) or a labelled one (24 x taller).
        void Arrow(Canvas& c, UiId id, Direction dir, bool lit, const char* label)
        {
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      // The yellow glow is laid down before the arrow and the word so that it lies
                      // behind them. It fills nearly the whole rectangle, half a pixel in from the
                      // edges.
                      if (lit)
                      {
                          RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 8);
                          SetColour(cr, Rgb(255, 230, 80, 0.35));
                          cairo_fill(cr);
                      }
                      // Without a label the chevron is larger, 16 x 30, and sits in the middle.
                      // The return leaves the lambda alone, not Arrow itself.
                      if (label == nullptr)
                      {
                          DrawChevron(cr, w / 2, h / 2, 16, 30, dir, lit);
                          return;
                      }
                      // A small chevron above the word, which runs down the strip; the
                      // pair is centred on the strip.
                      TextStyle style = LabelStyle(14);
                      style.fill = lit ? Rgb(255, 236, 90) : kCream;
                      // Measured with the size and weight that are drawn later, plus 4 px of
                      // slack. The cap of h - 22 belongs to the 20 px taken by the chevron and its
                      // gap: together they make h - 2, so a word that is too long still leaves 1
                      // px at both ends. On the 72 px strip of ACCEPT the word may take 50 px.
                      const double length = std::min(TextWidth(cr, label, style.size, style.weight) + 4.0, h - 22.0);
                      // Half of the space left over goes above the pair. A word measured at 46 px
                      // on a 152 px strip gives length 50 and top 41: the chevron covers 41 to 57,
                      // the word 61 to 111, and 41 px remain below.
                      const double top = (h - (20.0 + length)) / 2.0;
                      DrawChevron(cr, w / 2, top + 8, 12, 16, dir, lit);
                      cairo_save(cr);
                      // Moves the origin to the middle of the word before turning, so the text is
                      // centred at (0, 0) and rotates about its own centre. In the other order the
                      // offset itself would be turned and the word would land off the strip.
                      cairo_translate(cr, w / 2, top + 20 + length / 2);
                      // A positive quarter turn is clockwise here because y grows downwards, so
                      // the word reads from top to bottom and its length lies along the strip.
                      cairo_rotate(cr, M_PI / 2);
                      DrawTextCentred(cr, label, 0, 0, length, style);
                      cairo_restore(cr);
                  });
        }

        void MenuButton(Canvas& c, UiId id, const char* text, bool lit)
        {
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      const Colour top = lit ? Rgb(255, 226, 110) : Rgb(255, 170, 40);
                      const Colour bottom = lit ? Rgb(250, 170, 30) : Rgb(200, 90, 20);
                      // The radius h / 2 - 1 is exactly half of the inset height h - 2, which
                      // gives fully round ends: 14 px on a button 30 px high.
                      RoundedRect(cr, 3, 1, w - 6, h - 2, h / 2 - 1);
                      FillPathGradient(cr, 0, h, top, bottom, true);
                      StrokePath(cr, Rgb(90, 40, 10), 2);
                      // Gloss on the upper half.
                      RoundedRect(cr, 5, 3, w - 10, h / 2 - 3, h / 4);
                      SetColour(cr, Rgb(255, 255, 255, lit ? 0.35 : 0.25));
                      cairo_fill(cr);
                      // Text size follows the button height, so one function serves both sizes:
                      // 18.6 for the 30 px PLAY button and 16.12 for the 26 px ones. The text is
                      // drawn after the gloss so that the white film does not dull it.
                      TextStyle style = LabelStyle(h * 0.62);
                      style.fill = Rgb(255, 255, 255);
                      style.outline = Rgb(110, 45, 10);
                      // The lit look sets the word 1 px lower, as if the button had been pushed
                      // in.
                      DrawTextCentred(cr, text, w / 2, h / 2 + (lit ? 1.0 : 0.0), w - 12, style);
                  });
        }

        void OptionChoice(Canvas& c, UiId id, const char* text, bool selected)
        {
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      // This one path serves both looks; the branches differ in how they fill and
                      // stroke it.
                      RoundedRect(cr, 1, 1, w - 2, h - 2, 6);
                      if (selected)
                      {
                          // Colour takes its channels as fractions from 0 to 1, while Rgb is
                          // written with channels up to 255 and an alpha from 0 to 1. Mixing up
                          // the two scales would give plain white or almost black.
                          FillPathGradient(cr, 0, h, Colour{1.0, 0.86, 0.35}, Colour{0.92, 0.55, 0.1}, true);
                          StrokePath(cr, Rgb(255, 255, 255), 1.5);
                          // A tick in front of the chosen value where the button is wide
                          // enough to spare the room.
                          const bool tick = w > 100;
                          if (tick)
                          {
                              cairo_move_to(cr, 6, h / 2);
                              cairo_line_to(cr, 9, h / 2 + 4);
                              cairo_line_to(cr, 15, h / 2 - 5);
                              StrokePath(cr, Rgb(90, 40, 10), 2.5);
                          }
                          TextStyle style = LabelStyle(13);
                          style.fill = Rgb(255, 255, 255);
                          style.outline = Rgb(110, 45, 10);
                          // With a tick the text centre moves 6 px right and the width shrinks by
                          // 24. On a 134 px button that leaves 18 to 128 for the text, clear of
                          // the tick, whose stroke ends near 16. The 88 px buttons get no tick and
                          // use 4 to 84.
                          DrawTextCentred(cr, text, w / 2 + (tick ? 6 : 0), h / 2, w - (tick ? 24 : 8), style);
                      }
                      else
                      {
                          // The unselected look is greyed and partly transparent, and its text
                          // starts from a default TextStyle instead of LabelStyle. The size stays
                          // 13, so the wording does not change size between the two looks.
                          FillAndStroke(cr, Rgb(50, 60, 80, 0.75), Rgb(140, 150, 170, 0.8), 1);
                          TextStyle style;
                          style.size = 13;
                          style.fill = Rgb(170, 175, 190);
                          DrawTextCentred(cr, text, w / 2, h / 2, w - 10, style);
                      }
                  });
        }

        void OptionLabel(Canvas& c, UiId id, const char* text)
        {
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      TextStyle style = LabelStyle(12);
                      style.fill = Rgb(255, 230, 140);
                      style.outlineWidth = 1.0;
                      // An alpha of zero switches the shadow off. These labels are just 16 px
                      // high, and the outline is set to 1 px for the same small lettering.
                      style.shadow.a = 0;
                      DrawTextCentred(cr, text, w / 2, h / 2, w - 2, style);
                  });
        }

        void BottomPanel(Canvas& c)
        {
            Paint(c, UiId::BottomPanel,
                  [](cairo_t* cr, double w, double h)
                  {
                      RoundedRect(cr, 1, 1, w - 2, h - 2, 8);
                      FillPathGradient(cr, 0, h, Colour{1.0, 0.97, 0.88}, Colour{0.93, 0.86, 0.7}, true);
                      StrokePath(cr, Rgb(120, 80, 40), 2);
                      // The narrator's seat: a darker round slot behind the icon
                      // (the icon is centred 26 px in from the panel's left edge).
                      FillCircle(cr, 26, h / 2, 22, Rgb(200, 170, 120));
                      // Faint ruled lines under the two text lines.
                      StrokeLine(cr, 58, 21, w - 10, 21, 0.8, Rgb(180, 150, 100, 0.5));
                      // The lines stand at fixed heights, 13 px apart, so text laid over the panel
                      // has to keep to that spacing. They start at x = 58, 10 px to the right of
                      // the seat, which covers 4 to 48.
                      StrokeLine(cr, 58, 34, w - 10, 34, 0.8, Rgb(180, 150, 100, 0.5));
                  });
        }

        void PanelIcon(Canvas& c)
        {
            Paint(c, UiId::PanelIcon,
                  [](cairo_t* cr, double w, double h)
                  {
                      cairo_new_sub_path(cr);
                      cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
                      SetColour(cr, Rgb(120, 190, 235));
                      // The disc is kept after filling because the same circle becomes the clip
                      // for the figure.
                      cairo_fill_preserve(cr);
                      // Must come before the clip: Cairo can only narrow a clip, and the restore
                      // below is what lifts it again together with the scaling.
                      cairo_save(cr);
                      cairo_clip(cr);
                      cairo_translate(cr, w / 2, h / 2 + 2);
                      // One unit of the narrator drawing becomes 30 px, with its origin 2 px below
                      // the centre of the disc. The translation comes first so that those 2 px are
                      // not enlarged as well.
                      cairo_scale(cr, 30, 30);
                      DrawNarrator(cr);
                      cairo_restore(cr);
                      // cairo_clip used up the first circle, so it is built anew. Drawing the rim
                      // after the restore keeps its 2 px pen unscaled and unclipped and covers the
                      // cut edge of the figure. On a 48 px icon the rim reaches 23.5 px from the
                      // centre, just inside the border.
                      cairo_new_sub_path(cr);
                      cairo_arc(cr, w / 2, h / 2, w / 2 - 1.5, 0, 2 * M_PI);
                      StrokePath(cr, Rgb(120, 80, 40), 2);
                  });
        }

        void PageMarker(Canvas& c)
        {
            Paint(c, UiId::PageMarker,
                  [](cairo_t* cr, double w, double h)
                  {
                      for (int i = 0; i < 3; ++i)
                      {
                          // Dots at x = 2, 6 and 10 with radius 1.5 span 0.5 to 11.5, which fits a
                          // 12 px marker. The positions are fixed and do not follow w.
                          FillCircle(cr, 2 + i * 4, h / 2, 1.5, i == 1 ? kGold : Rgb(255, 255, 255, 0.6));
                      }
                      (void)w;
                  });
        }

        void RecordsFurniture(Canvas& c)
        {
            Paint(c, UiId::RowPanel, [](cairo_t* cr, double w, double h) { NavyPanel(cr, w, h, 8, 0.7); });
            // Pairs each separator with the colour of its kind; TableButtons uses the same three
            // colours, so a table and its line match.
            const struct
            {
                UiId id;
                Colour colour;
            } separators[] = {{UiId::SeparatorRings, kRingColour},
                              {UiId::SeparatorBalloons, kBalloonColour},
                              {UiId::SeparatorCoins, kCoinColour}};
            for (const auto& s : separators)
            {
                Paint(c, s.id,
                      [&](cairo_t* cr, double w, double h)
                      {
                          cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
                          const Colour& k = s.colour;
                          // The end stops repeat the colour with alpha 0, so the line fades out
                          // without changing hue. On 392 px the fade takes 39.2 px at either end.
                          cairo_pattern_add_color_stop_rgba(p, 0, k.r, k.g, k.b, 0);
                          cairo_pattern_add_color_stop_rgba(p, 0.1, k.r, k.g, k.b, 1);
                          cairo_pattern_add_color_stop_rgba(p, 0.9, k.r, k.g, k.b, 1);
                          cairo_pattern_add_color_stop_rgba(p, 1, k.r, k.g, k.b, 0);
                          cairo_rectangle(cr, 0, 0.5, w, h - 1);
                          cairo_set_source(cr, p);
                          cairo_fill(cr);
                          cairo_pattern_destroy(p);
                          // The white highlight covers just the stretch from 10 to 90 percent,
                          // where the line is opaque; running it further would leave white tips on
                          // the faded ends.
                          StrokeLine(cr, w * 0.1, 1.5, w * 0.9, 1.5, 0.8, Rgb(255, 255, 255, 0.6));
                      });
            }
        }

        void TableButtons(Canvas& c)
        {
            const struct
            {
                UiId on;
                UiId off;
                const char* text;
                Colour colour;
            } tables[] = {{UiId::TableRings, UiId::TableRingsOff, "RINGS", kRingColour},
                          {UiId::TableBalloons, UiId::TableBalloonsOff, "BALLOONS", kBalloonColour},
                          {UiId::TableCoins, UiId::TableCoinsOff, "COINS", kCoinColour}};
            for (const auto& t : tables)
            {
                // Both looks come from the same row and the same drawing code, so text and shape
                // cannot drift apart between them. The flag picks the id, the colours, the rim and
                // the shadow.
                for (bool on : {true, false})
                {
                    Paint(c, on ? t.on : t.off,
                          [&](cairo_t* cr, double w, double h)
                          {
                              const Colour base = on ? t.colour : Rgb(90, 95, 110);
                              RoundedRect(cr, 2, 2, w - 4, h - 4, 8);
                              // Lightens the base 35 percent of the way to white for the upper
                              // edge, while the line below darkens it to 80 percent. The grey of
                              // the unselected look, (90, 95, 110), becomes (72, 76, 88) at the
                              // bottom.
                              Colour top = Mix(base, Rgb(255, 255, 255), 0.35);
                              Colour bottom = {base.r * 0.8, base.g * 0.8, base.b * 0.8};
                              // Sets both ends of the gradient to one alpha, after both colours
                              // have been computed, so the button is evenly opaque or evenly
                              // faded.
                              top.a = bottom.a = on ? 1.0 : 0.7;
                              FillPathGradient(cr, 0, h, top, bottom, true);
                              StrokePath(cr, on ? Rgb(255, 255, 255) : Rgb(60, 60, 70), on ? 2 : 1);
                              TextStyle style = LabelStyle(15);
                              if (!on)
                              {
                                  style.fill = Rgb(170, 170, 180);
                                  style.shadow.a = 0;
                              }
                              DrawTextCentred(cr, t.text, w / 2, h / 2, w - 10, style);
                          });
                }
            }
        }

        void AttributeLabelsAndBars(Canvas& c)
        {
            const struct
            {
                UiId id;
                const char* text;
            } labels[] = {{UiId::AttributeSpeed, "SPEED"},
                          {UiId::AttributeHandling, "HANDLING"},
                          {UiId::AttributeAcceleration, "ACCELERATION"}};
            for (const auto& l : labels)
            {
                Paint(c, l.id,
                      [&](cairo_t* cr, double w, double h)
                      {
                          TextStyle style = LabelStyle(14);
                          // The bars sit just under the label (6 px below its centre).
                          DrawTextCentred(cr, l.text, w / 2, h / 2 - 5, w - 4, style);
                      });
            }
            // Draws one picture for each rating from 1 to 5. The ids are found by stepping from
            // Bar1, so Bar1 to Bar5 have to stay next to each other and in order in the list; v =
            // 3 gives Bar3, which is 48 px wide for three segments of 16.
            for (int v = 1; v <= 5; ++v)
            {
                Paint(c, UiNext(UiId::Bar1, v - 1),
                      [v](cairo_t* cr, double w, double h)
                      {
                          // One segment per unit, green to red as the value grows.
                          for (int i = 0; i < v; ++i)
                          {
                              // The colour depends on the position of the segment and not on the
                              // rating, so the first two segments of Bar5 look the same as Bar2.
                              // Dividing by 4.0 matters: in integer division i / 4 would be 0 up
                              // to the last segment, and the steps in between would vanish.
                              const Colour col = Mix(Rgb(90, 220, 80), Rgb(250, 90, 40), i / 4.0);
                              // A 15 px block in a 16 px pitch leaves a 1 px gap between
                              // neighbours. For i = 2 it runs from 32.5 to 47.5.
                              cairo_rectangle(cr, i * 16 + 0.5, 0, 15, h);
                              SetColour(cr, col);
                              cairo_fill(cr);
                              // A pale line along the top pixel row gives the segment an edge that
                              // catches the light.
                              cairo_rectangle(cr, i * 16 + 0.5, 0, 15, 1);
                              SetColour(cr, Rgb(255, 255, 255, 0.6));
                              cairo_fill(cr);
                          }
                          (void)w;
                      });
            }
        }

        void HudLabels(Canvas& c)
        {
            Paint(c, UiId::HudBanner,
                  [](cairo_t* cr, double w, double h)
                  {
                      RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 5);
                      SetColour(cr, Rgb(18, 38, 68, 0.7));
                      cairo_fill(cr);
                      // Two bars form the pause sign and are filled together. On a 110 x 13 banner
                      // they cover x = 25 to 27 and 29 to 31, and the word is centred 6 px right
                      // of the middle to balance them.
                      cairo_rectangle(cr, w / 2 - 30, 3, 2, h - 6);
                      cairo_rectangle(cr, w / 2 - 26, 3, 2, h - 6);
                      SetColour(cr, kCream);
                      cairo_fill(cr);
                      TextStyle style;
                      style.size = 10;
                      style.fill = kCream;
                      DrawTextCentred(cr, "PAUSE", w / 2 + 6, h / 2, w - 40, style);
                  });
            // The number of chevrons repeats what the colour says, one for slow up to three for
            // fast, so the setting can be read without telling the colours apart.
            const struct
            {
                UiId id;
                const char* text;
                int chevrons;
                Colour colour;
            } speeds[] = {{UiId::SpeedSlow, "SLOW", 1, Rgb(120, 240, 120)},
                          {UiId::SpeedNormal, "NORMAL", 2, Rgb(255, 240, 60)},
                          {UiId::SpeedFast, "FAST", 3, Rgb(255, 150, 40)}};
            for (const auto& s : speeds)
            {
                Paint(c, s.id,
                      [&](cairo_t* cr, double w, double h)
                      {
                          RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 5);
                          SetColour(cr, Rgb(18, 38, 68, 0.65));
                          cairo_fill(cr);
                          for (int i = 0; i < s.chevrons; ++i)
                          {
                              // Uses the bare path without the shadow and rim of DrawChevron,
                              // which would fill the 1 px gaps at this size. The three marks of
                              // FAST cover 7.5 to 12.5, 13.5 to 18.5 and 19.5 to 24.5, left of the
                              // text area that starts at 28.
                              ChevronPath(cr, 10 + i * 6, h / 2, 5, 8, Direction::Right);
                              SetColour(cr, s.colour);
                              cairo_fill(cr);
                          }
                          TextStyle style;
                          style.size = 10;
                          style.fill = s.colour;
                          DrawTextCentred(cr, s.text, w / 2 + 8, h / 2, w - 40, style);
                      });
            }
        }

        // A round flight button with an arrow and a word; the two sides' dive and
        // climb buttons differ in colour and in where the word sits.
        void FlightButton(Canvas& c, UiId id, Direction dir, const char* word, const Colour& tint, bool wordBelow)
        {
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      const double cx = w / 2;
                      const double cy = h / 2;
                      cairo_new_sub_path(cr);
                      // The radius stays 2 px short of the border so that the 2.5 px ring fits in:
                      // on a 68 px button it reaches 33.25 of the 34 px available.
                      cairo_arc(cr, cx, cy, w / 2 - 2, 0, 2 * M_PI);
                      // The inner circle sits 8 px above the centre, so the bright spot lies high
                      // and the button looks domed. The tint falls to 40 percent of its strength
                      // at the outer circle.
                      cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - 8, 4, cx, cy, w / 2);
                      cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 0.55);
                      cairo_pattern_add_color_stop_rgba(p, 1, tint.r * 0.4, tint.g * 0.4, tint.b * 0.4, 0.55);
                      cairo_set_source(cr, p);
                      cairo_fill_preserve(cr);
                      cairo_pattern_destroy(p);
                      StrokePath(cr, Rgb(255, 255, 255, 0.85), 2.5);
                      // Makes room for the word by moving the arrow 6 px the other way; with no
                      // word it stays in the middle and wordBelow has no effect. On a 68 px button
                      // with the word below, the arrow covers 17 to 39 and the word is centred at
                      // 50.
                      const double arrowY = word ? (wordBelow ? cy - 6 : cy + 6) : cy;
                      const bool sideways = dir == Direction::Left || dir == Direction::Right;
                      // Width and height are exchanged for Left and Right, because TrianglePath
                      // does not turn its box. The triangle thus keeps its base of 28 and its
                      // depth of 22 in all four directions.
                      TrianglePath(cr, cx, arrowY, sideways ? 22 : 28, sideways ? 28 : 22, dir);
                      SetColour(cr, Rgb(20, 20, 30, 0.6));
                      cairo_set_line_width(cr, 2);
                      cairo_stroke_preserve(cr);
                      SetColour(cr, Rgb(255, 255, 255, 0.95));
                      cairo_fill(cr);
                      if (word)
                      {
                          TextStyle style = LabelStyle(11);
                          style.shadow.a = 0;
                          DrawTextCentred(cr, word, cx, wordBelow ? cy + 16 : cy - 16, w - 20, style);
                      }
                  });
        }

        void FlightControls(Canvas& c)
        {
            // The tint tells the two sides apart. The word sits behind the tail of the arrow:
            // above it for DIVE, which points down, and below it for CLIMB, which points up.
            const Colour leftTint = Rgb(70, 150, 255);
            const Colour rightTint = Rgb(255, 140, 60);
            FlightButton(c, UiId::DiveLeftSide, Direction::Down, "DIVE", leftTint, false);
            FlightButton(c, UiId::ClimbLeftSide, Direction::Up, "CLIMB", leftTint, true);
            FlightButton(c, UiId::DiveRightSide, Direction::Down, "DIVE", rightTint, false);
            FlightButton(c, UiId::ClimbRightSide, Direction::Up, "CLIMB", rightTint, true);
            FlightButton(c, UiId::TurnLeft, Direction::Left, nullptr, Rgb(120, 200, 120), false);
            FlightButton(c, UiId::TurnRight, Direction::Right, nullptr, Rgb(120, 200, 120), false);
        }

        void Banner(Canvas& c, UiId id, const char* big, const char* small)
        {
            Paint(c, id,
                  [&](cairo_t* cr, double w, double h)
                  {
                      NavyPanel(cr, w, h, h / 2, 0.85);
                      TextStyle style = LabelStyle(20);
                      style.fill = Rgb(255, 230, 120);
                      // The sizes 20 and 14 have to match the styles used for drawing below, since
                      // the placing rests on these measurements. Changing one without the other
                      // would pull the two texts off centre or into each other.
                      const double bigWidth = TextWidth(cr, big, 20, TextWeight::Bold);
                      const double smallWidth = TextWidth(cr, small, 14, TextWeight::Bold);
                      const double gap = 14;
                      // Centres both texts and the gap as one group. With w = 400 and widths of 90
                      // and 160 the group is 264 px wide and x0 is 68: the large text is centred
                      // at 113, the small one runs from 172 to 332, and 68 px remain on the right.
                      // Nothing shortens the texts, so the group has to fit within w.
                      const double x0 = (w - bigWidth - gap - smallWidth) / 2;
                      DrawTextCentred(cr, big, x0 + bigWidth / 2, h / 2, bigWidth + 4, style);
                      TextStyle smallStyle = LabelStyle(14);
                      DrawTextCentred(cr, small, x0 + bigWidth + gap + smallWidth / 2, h / 2, smallWidth + 4,
                                      smallStyle);
                  });
        }

        void InitialArrows(Canvas& c)
        {
            for (bool up : {true, false})
            {
                Paint(c, up ? UiId::InitialUp : UiId::InitialDown,
                      [up](cairo_t* cr, double w, double h)
                      {
                          // Leaves 2 px at the sides and 1.5 px above and below for the dark rim:
                          // the triangle is 20 x 11 in a 24 x 14 picture.
                          TrianglePath(cr, w / 2, h / 2, w - 4, h - 3, up ? Direction::Up : Direction::Down);
                          SetColour(cr, Rgb(20, 20, 30));
                          cairo_set_line_width(cr, 1.5);
                          cairo_stroke_preserve(cr);
                          SetColour(cr, kGold);
                          cairo_fill(cr);
                      });
            }
        }

        void Options(Canvas& c)
        {
            Paint(c, UiId::OptRowBar, [](cairo_t* cr, double w, double h) { NavyPanel(cr, w, h, 8, 0.7); });
            OptionLabel(c, UiId::OptLabelDifficulty, "DIFFICULTY");
            OptionLabel(c, UiId::OptLabelControls, "CONTROLS");
            OptionLabel(c, UiId::OptLabelButtons, "BUTTONS");
            OptionLabel(c, UiId::OptLabelTilt, "TILT");
            OptionLabel(c, UiId::OptLabelCamera, "CAMERA");
            // Pairs the two looks of a choice with one text, so the wording is the same in both.
            // The width in the rectangle table decides about the tick: LEFT to DISTANCE are 134 px
            // wide and get one when selected, EASY to TILT are 88 px wide and do not.
            const struct
            {
                UiId on;
                UiId off;
                const char* text;
            } choices[] = {
                {UiId::OptEasy, UiId::OptEasyOff, "EASY"},
                {UiId::OptMedium, UiId::OptMediumOff, "MEDIUM"},
                {UiId::OptHard, UiId::OptHardOff, "HARD"},
                {UiId::OptButtons, UiId::OptButtonsOff, "BUTTONS"},
                {UiId::OptButtonsTilt, UiId::OptButtonsTiltOff, "BUTTONS+TILT"},
                {UiId::OptTilt, UiId::OptTiltOff, "TILT"},
                {UiId::OptLeft, UiId::OptLeftOff, "LEFT"},
                {UiId::OptRight, UiId::OptRightOff, "RIGHT"},
                {UiId::OptTiltDirect, UiId::OptTiltDirectOff, "DIRECT"},
                {UiId::OptTiltPast, UiId::OptTiltPastOff, "PAST A POINT"},
                {UiId::OptCameraBehind, UiId::OptCameraBehindOff, "BEHIND"},
                {UiId::OptCameraDistance, UiId::OptCameraDistanceOff, "DISTANCE"},
            };
            for (const auto& choice : choices)
            {
                OptionChoice(c, choice.on, choice.text, true);
                OptionChoice(c, choice.off, choice.text, false);
            }
        }

    } // namespace

    // The one function here that other files can call, as the helpers above are local to this
    // file. It covers furniture, texts and controls only; pictures such as the menu backdrop, the
    // logos, the pilot cards and portraits, the planes, the modes and the locations are not
    // painted by it. A new id in the list needs its own call to be drawn.
    void PaintUiWidgets(Canvas& c)
    {
        HeaderBar(c);
        // The first colour goes to the long edges and the second to the middle, so passing the
        // lighter one second makes the strip bulge towards the viewer.
        Strip(c, UiId::StripLeft, Rgb(150, 40, 40), Rgb(210, 80, 60));
        Strip(c, UiId::StripRight, Rgb(40, 120, 50), Rgb(80, 190, 80));
        Strip(c, UiId::StripPlain, Rgb(40, 60, 90), Rgb(70, 100, 140));
        Arrow(c, UiId::BackArrow, Direction::Left, false, nullptr);
        Arrow(c, UiId::BackArrowLit, Direction::Left, true, nullptr);
        Arrow(c, UiId::ForwardArrow, Direction::Right, false, nullptr);
        Arrow(c, UiId::ForwardArrowLit, Direction::Right, true, nullptr);
        // Seven words in two looks make fourteen pictures. Arrows that lead back or out (QUIT,
        // MENU, CANCEL) point left, and those that go on (RESTART, AGAIN, START, ACCEPT) point
        // right.
        const struct
        {
            UiId normal;
            UiId lit;
            Direction dir;
            const char* label;
        } labelled[] = {
            {UiId::ArrowQuit, UiId::ArrowQuitLit, Direction::Left, "QUIT"},
            {UiId::ArrowRestart, UiId::ArrowRestartLit, Direction::Right, "RESTART"},
            {UiId::ArrowMenu, UiId::ArrowMenuLit, Direction::Left, "MENU"},
            {UiId::ArrowAgain, UiId::ArrowAgainLit, Direction::Right, "AGAIN"},
            {UiId::ArrowStart, UiId::ArrowStartLit, Direction::Right, "START"},
            {UiId::ArrowCancel, UiId::ArrowCancelLit, Direction::Left, "CANCEL"},
            {UiId::ArrowAccept, UiId::ArrowAcceptLit, Direction::Right, "ACCEPT"},
        };
        for (const auto& a : labelled)
        {
            Arrow(c, a.normal, a.dir, false, a.label);
            Arrow(c, a.lit, a.dir, true, a.label);
        }
        BottomPanel(c);
        PanelIcon(c);
        PageMarker(c);

        Title(c, UiId::TitlePilot, "SELECT PILOT");
        Title(c, UiId::TitleAircraft, "SELECT AIRCRAFT");
        Title(c, UiId::TitleMode, "GAME MODE");
        Title(c, UiId::TitleLocation, "LOCATION");
        Title(c, UiId::TitleOptions, "OPTIONS");
        Title(c, UiId::TitleRecordsEasy, "RECORDS: EASY");
        Title(c, UiId::TitleRecordsMedium, "RECORDS: MEDIUM");
        Title(c, UiId::TitleRecordsHard, "RECORDS: HARD");
        Title(c, UiId::TitleFailure, "NOT PLACED");
        Title(c, UiId::TitleSuccess, "NEW RECORD!");

        // Each button is painted twice with the same text. The flag has to agree with the id,
        // since MenuButton does not check that a Lit id comes with true.
        MenuButton(c, UiId::Play, "PLAY", false);
        MenuButton(c, UiId::PlayLit, "PLAY", true);
        MenuButton(c, UiId::Records, "RECORDS", false);
        MenuButton(c, UiId::RecordsLit, "RECORDS", true);
        MenuButton(c, UiId::Options, "OPTIONS", false);
        MenuButton(c, UiId::OptionsLit, "OPTIONS", true);
        MenuButton(c, UiId::Credits, "CREDITS", false);
        MenuButton(c, UiId::CreditsLit, "CREDITS", true);

        AttributeLabelsAndBars(c);
        TableButtons(c);
        RecordsFurniture(c);
        HudLabels(c);
        FlightControls(c);
        Banner(c, UiId::PauseBanner, "PAUSED", "TAP HERE TO RESUME");
        Banner(c, UiId::GameOverBanner, "TIME UP!", "TAP TO SEE HOW YOU DID");
        InitialArrows(c);
        Options(c);
    }

} // namespace art
