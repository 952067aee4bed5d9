/*
 * Draws UI widgets through the real renderer into an offscreen framebuffer and checks single
 * pixels of the result. Each test gets a new GL context, renderer and small four-colour atlas, so
 * a sampled colour tells which part of the texture landed where. A test clears the frame, sets up
 * widgets, draws them and calls ReadBack; the pixel helpers look only at that last copy. Input is
 * faked by writing the global input state before a button is updated. The text tests add a loaded
 * font and count lit or dark pixels instead of comparing exact glyph shapes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GLContext.h"
#include "Input/InputState.h"
#include "Render/CFreetypeFont.h"
#include "Render/COpenGLES.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"

namespace
{
    // The text tests load this installed font by its absolute path; where it cannot be loaded they
    // fail in SetUp, they are not skipped.
    const char* const FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";

    using Rgba = std::array<int, 4>;

    // Widgets drawn on the real renderer in landscape, as the game draws its
    // screens, and read back in UI coordinates (480 x 320, origin bottom left).
    class WidgetDraw : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A skip returns from SetUp here, before the renderer exists. The test body is then
            // left out but TearDown still runs, which is why it checks both the atlas and the
            // renderer instance.
            REQUIRE_GL(m_context);
            renderer::COpenGL::Initialise();
            Gl().Init();
            Gl().m_bRotated = true;
            // The input state is a global shared by the tests of this program, so a press left by
            // one would reach the buttons of the next. TearDown clears it again for the same
            // reason.
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            MakeAtlas();
            Clear();
        }

        void TearDown() override
        {
            // The texture goes while the context is still current: m_context is a member of the
            // fixture and is destroyed only after TearDown.
            if (m_atlas != 0)
                glDeleteTextures(1, &m_atlas);
            if (renderer::COpenGL::ms_Instance != nullptr)
                renderer::COpenGL::Shutdown();
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
        }

        // For use between Initialise in SetUp and Shutdown in TearDown.
        static renderer::COpenGL& Gl() { return *renderer::COpenGL::GetInstance(); }

        // An 8 x 8 atlas of four 4 x 4 quadrants; row 0 is the bottom.
        // Bottom left red, bottom right green, top left blue, top right white.
        void MakeAtlas()
        {
            std::vector<std::uint8_t> pixels(8 * 8 * 4);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                {
                    // For example x = 2, y = 5 is in the upper left quadrant, so blue is written
                    // from byte (5 * 8 + 2) * 4 = 168.
                    const Rgba colour = y < 4 ? (x < 4 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                                              : (x < 4 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255});
                    for (int c = 0; c < 4; ++c)
                        pixels[(y * 8 + x) * 4 + c] = static_cast<std::uint8_t>(colour[c]);
                }
            glGenTextures(1, &m_atlas);
            glBindTexture(GL_TEXTURE_2D, m_atlas);
            // The default minifying filter expects mipmaps, and with only level 0 uploaded the
            // texture would be incomplete. Nearest sampling also keeps neighbouring quadrants from
            // mixing at their edges, so exact colours can be expected up to the border of a quad.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        }

        // The frame cleared to the grey given, in the 2D view the screens draw in.
        void Clear(float grey = 0.0f)
        {
            // The colour has to be set before the clear that uses it. m_pixels is not touched, so
            // the pixel helpers go on showing the previous picture until the next ReadBack.
            Gl().ClearColour(grey, grey, grey, 1.0f);
            Gl().ClearScreen();
            Gl().SetupOrthographicView(320, 480);
        }

        void ReadBack()
        {
            // A row is 320 * 4 = 1280 bytes, a multiple of GL's default pack alignment of 4, so
            // the rows follow one another without padding, as At assumes.
            m_pixels.assign(320 * 480 * 4, 0);
            glReadPixels(0, 0, 320, 480, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
        }

        // The framebuffer is portrait: UI (x, y) lies at (y, 479 - x).
        Rgba At(int x, int y) const
        {
            // UI (240, 160) is row 239, column 160, so its red byte is at (239 * 320 + 160) * 4 =
            // 306560. There is no range check: x must be within 0 to 479 and y within 0 to 319,
            // and ReadBack must have run.
            const std::size_t i = (static_cast<std::size_t>(479 - x) * 320 + static_cast<std::size_t>(y)) * 4;
            return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
        }

        // Compares red, green and blue only, so the alpha in the expected colours has no effect.
        // The tolerance of 2 leaves room for rounding when colours are multiplied or blended.
        static void ExpectNear(const Rgba& actual, const Rgba& expected)
        {
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(actual[c], expected[c], 2) << "channel " << c;
        }

        // Gives a widget the atlas and a quad centred on (x, y): a width of 40 at x = 240 spans
        // 220 to 260. Without a later SetTextureUVOffset the quad shows the whole atlas. It is a
        // template so that it takes images, buttons and a CUIBase reference alike.
        template <typename Widget>
        void Place(Widget& widget, float x, float y, float w, float h)
        {
            widget.SetBaseTexture(m_atlas);
            widget.m_position = math::CVector2D(x, y);
            widget.m_size = math::CVector2D(w, h);
        }

        testsupport::GLContext m_context;
        GLuint m_atlas = 0;
        std::vector<std::uint8_t> m_pixels;
    };

    // Picks each quadrant in turn by its texel offset and size. The samples are the centre, the
    // two extreme inside corners, and one pixel just beyond each of the four sides, so a quad that
    // is shifted or a pixel too large is noticed.
    TEST_F(WidgetDraw, ImageShowsItsAtlasRectangleOnItsQuad)
    {
        struct Case
        {
            int atlasX, atlasY;
            Rgba colour;
        };
        const Case cases[] = {
            {0, 0, {255, 0, 0, 255}}, {4, 0, {0, 255, 0, 255}}, {0, 4, {0, 0, 255, 255}}, {4, 4, {255, 255, 255, 255}}};
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "quadrant " << c.atlasX << "," << c.atlasY);
            Clear();
            ui::CUIStaticImage image;
            Place(image, 240.0f, 160.0f, 40.0f, 20.0f);
            image.SetTextureUVOffset(ui::GUI_STATE_NORMAL, c.atlasX, c.atlasY, 4, 4, 8, 8);
            image.Update(0.0f);
            image.Draw();
            ReadBack();
            // The quad covers 220 <= x < 260 and 150 <= y < 170.
            ExpectNear(At(240, 160), c.colour);
            ExpectNear(At(220, 150), c.colour);
            ExpectNear(At(259, 169), c.colour);
            ExpectNear(At(219, 160), {0, 0, 0, 255});
            ExpectNear(At(260, 160), {0, 0, 0, 255});
            ExpectNear(At(240, 149), {0, 0, 0, 255});
            ExpectNear(At(240, 170), {0, 0, 0, 255});
        }
    }

    // The quad spans 60 to 140 both ways, so each atlas quadrant covers 40 x 40 pixels and the
    // samples at 70 and 130 lie well inside them. An image flipped on either axis would swap the
    // colours.
    TEST_F(WidgetDraw, WholeTextureKeepsBottomRowAtTheBottom)
    {
        ui::CUIStaticImage image;
        Place(image, 100.0f, 100.0f, 80.0f, 80.0f);
        image.Draw();
        ReadBack();
        ExpectNear(At(70, 70), {255, 0, 0, 255});
        ExpectNear(At(130, 70), {0, 255, 0, 255});
        ExpectNear(At(70, 130), {0, 0, 255, 255});
        ExpectNear(At(130, 130), {255, 255, 255, 255});
    }

    // One Update carries the whole press time, which puts the change to the held tint after 0.4
    // and no later than 0.5 seconds. The last case shows that the held tint wins over the disabled
    // one. Each round uses a new button, so no hold time is carried over.
    TEST_F(WidgetDraw, ButtonTintFollowsEnabledAndHold)
    {
        struct Case
        {
            const char* name;
            bool enabled;
            bool press;
            float pressTime;
            Rgba colour;
        };
        // On the white quadrant the tint is the colour seen.
        const Case cases[] = {
            {"enabled", true, false, 0.0f, {200, 100, 50, 255}},
            {"not enabled", false, false, 0.0f, {20, 40, 60, 255}},
            {"pressed briefly", true, true, 0.4f, {200, 100, 50, 255}},
            {"held half a second", true, true, 0.5f, {0, 250, 0, 255}},
            {"held while not enabled", false, true, 0.6f, {0, 250, 0, 255}},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            Clear();
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            ui::CUIButton button;
            Place(button, 240.0f, 160.0f, 40.0f, 40.0f);
            button.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 4, 4, 4, 4, 8, 8);
            button.m_bBlend = false;
            // The touch area is separate from the drawn quad and has to be set as well; here both
            // are the same, so the pointer at (240, 160) is in the middle of the button.
            button.m_hitCentre = button.m_position;
            button.m_hitSize = button.m_size;
            button.m_bEnabled = c.enabled;
            button.m_colourNormal = {200, 100, 50, 255};
            button.m_colourDisabled = {20, 40, 60, 255};
            button.m_colourHeld = {0, 250, 0, 255};
            input::gInputState.nMouseX = 240;
            input::gInputState.nMouseY = 160;
            input::gInputState.touch[0].bDown = c.press ? 1 : 0;
            button.Update(c.pressTime);
            button.Draw();
            ReadBack();
            ExpectNear(At(240, 160), c.colour);
        }
    }

    // The first hold stops at 0.45 seconds, just short of the held tint. Had it continued, the
    // later 0.1 would bring it to at least 0.55 and the button would be green; starting again from
    // zero leaves it the untinted white of its quadrant.
    TEST_F(WidgetDraw, SlidingOffResetsTheHoldTint)
    {
        ui::CUIButton button;
        Place(button, 240.0f, 160.0f, 40.0f, 40.0f);
        button.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 4, 4, 4, 4, 8, 8);
        button.m_hitCentre = button.m_position;
        button.m_hitSize = button.m_size;
        button.m_colourHeld = {0, 250, 0, 255};
        input::gInputState.nMouseX = 240;
        input::gInputState.nMouseY = 160;
        input::gInputState.touch[0].bDown = 1;
        button.Update(0.45f);
        button.Draw();
        // The touch stays down; only the pointer moves, to x = 400, beyond the touch area that
        // ends at 260.
        input::gInputState.nMouseX = 400;
        button.Update(0.02f);
        button.Draw();
        EXPECT_FLOAT_EQ(button.m_fHoldTime, 0.0f);
        // Back inside, the hold starts again rather than continuing.
        input::gInputState.nMouseX = 240;
        button.Update(0.1f);
        // Wipes what the two earlier draws left at the same place, so that only the last one is
        // sampled.
        Clear();
        button.Draw();
        ReadBack();
        ExpectNear(At(240, 160), {255, 255, 255, 255});
    }

    // The visibility flag stops a button from drawing but not an image. Both show the whole atlas:
    // a drawn button would put white at its centre, and the image, spanning 290 to 310 by 90 to
    // 110, has the red quadrant at (292, 92).
    TEST_F(WidgetDraw, InvisibleButtonIsNotDrawnButImageIs)
    {
        ui::CUIButton button;
        Place(button, 100.0f, 100.0f, 20.0f, 20.0f);
        button.m_bVisible = false;
        button.Draw();
        ui::CUIStaticImage image;
        Place(image, 300.0f, 100.0f, 20.0f, 20.0f);
        image.m_bVisible = false;
        image.Draw();
        ReadBack();
        ExpectNear(At(100, 100), {0, 0, 0, 255});
        ExpectNear(At(292, 92), {255, 0, 0, 255});
    }

    TEST_F(WidgetDraw, DepthWritesDecideWhatLiesOnTop)
    {
        // Every 2D quad lies at one depth: a widget that writes depth hides
        // one drawn over it later; buttons never write depth.
        struct Case
        {
            const char* name;
            bool firstIsButton;
            bool firstWritesDepth;
            Rgba seen;
        };
        const Case cases[] = {
            {"image writing depth hides the later one", false, true, {0, 0, 255, 255}},
            {"image without depth writes is covered", false, false, {0, 255, 0, 255}},
            {"a button is covered whatever its depth member says", true, true, {0, 255, 0, 255}},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // The clear has to reset depth as well as colour, because the first case writes depth
            // that would hide the quads of the next.
            Clear();
            ui::CUIStaticImage image;
            ui::CUIButton button;
            // The cast gives both branches the common base type, since the two sibling classes do
            // not convert to each other. The result is a reference, so the chosen widget itself is
            // set up and drawn.
            ui::CUIBase& first = c.firstIsButton ? static_cast<ui::CUIBase&>(button) : image;
            Place(first, 240.0f, 160.0f, 40.0f, 40.0f);
            first.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 0, 4, 4, 4, 8, 8);
            // With GL_LESS a quad at an equal depth fails the test. Once the blue quad has written
            // its depth the green one is rejected; if it has not, green passes against the cleared
            // depth and covers it.
            first.SetDepthMode(c.firstWritesDepth, GL_LESS);
            first.Draw();
            ui::CUIStaticImage over;
            Place(over, 240.0f, 160.0f, 40.0f, 40.0f);
            over.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 4, 0, 4, 4, 8, 8);
            over.Draw();
            ReadBack();
            ExpectNear(At(240, 160), c.seen);
        }
    }

    TEST_F(WidgetDraw, BlendingMixesWithWhatIsBelow)
    {
        // On white the part of the background that shows through can be measured. With alpha 128,
        // green and blue become 255 * (1 - 128 / 255) = 127, while red gets 128 from the image and
        // 127 from below, 255 in all.
        Clear(1.0f);
        ui::CUIStaticImage image;
        Place(image, 240.0f, 160.0f, 40.0f, 40.0f);
        image.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 0, 0, 4, 4, 8, 8);
        image.m_colourNormal = {255, 255, 255, 128};
        image.SetBlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        image.Draw();
        ReadBack();
        ExpectNear(At(240, 160), {255, 127, 127, 255});
    }

    // The three quads lie apart, so none can hide or tint another, and one ReadBack serves them
    // all. The flat widget is set up by hand because Place would give it the atlas.
    TEST_F(WidgetDraw, WithoutTextureTheTintIsDrawnFlat)
    {
        // A textured widget first, so texturing would still be on.
        ui::CUIStaticImage textured;
        Place(textured, 100.0f, 100.0f, 20.0f, 20.0f);
        textured.Draw();
        ui::CUIStaticImage flat;
        flat.m_position = math::CVector2D(240.0f, 160.0f);
        flat.m_size = math::CVector2D(20.0f, 20.0f);
        flat.m_colourNormal = {10, 200, 30, 255};
        flat.Draw();
        // And a textured one after it is textured again.
        ui::CUIStaticImage after;
        Place(after, 400.0f, 100.0f, 20.0f, 20.0f);
        after.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 4, 0, 4, 4, 8, 8);
        after.Draw();
        ReadBack();
        ExpectNear(At(240, 160), {10, 200, 30, 255});
        ExpectNear(At(400, 100), {0, 255, 0, 255});
    }

    TEST_F(WidgetDraw, TintHoldsWhenEarlierDrawingLeftAColourArrayOn)
    {
        // As vertex-coloured drawing may leave it: black at every vertex.
        static const GLubyte black[4 * 4] = {};
        // GL keeps the pointer and reads the array only when something is drawn, so the data must
        // outlive this call. While the array is enabled it replaces the current colour, and black
        // would turn the white quadrant black whatever the tint.
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, black);
        glEnableClientState(GL_COLOR_ARRAY);
        ui::CUIStaticImage image;
        Place(image, 240.0f, 160.0f, 20.0f, 20.0f);
        image.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 4, 4, 4, 4, 8, 8);
        image.m_colourNormal = {200, 100, 50, 255};
        image.Draw();
        ReadBack();
        ExpectNear(At(240, 160), {200, 100, 50, 255});
    }

    // The image asks for a depth, blend and alpha test state that differs from each default
    // checked below, so a setting that was not put back would show.
    TEST_F(WidgetDraw, DrawingLeavesTheRendererInItsDefaultState)
    {
        ui::CUIStaticImage image;
        Place(image, 240.0f, 160.0f, 40.0f, 40.0f);
        image.SetDepthMode(false, GL_ALWAYS);
        image.SetBlendMode(true, GL_ONE, GL_ONE);
        image.m_bAlphaTest = true;
        ui::CUIButton button;
        Place(button, 100.0f, 100.0f, 40.0f, 40.0f);
        button.m_bAlphaTest = true;
        // The checks run after each widget, so the second draw cannot cover up state left by the
        // first. The casts give the list a single element type.
        for (ui::CUIBase* widget : {static_cast<ui::CUIBase*>(&image), static_cast<ui::CUIBase*>(&button)})
        {
            widget->Draw();
            EXPECT_TRUE(Gl().IsDepthWriteEnabled());
            EXPECT_EQ(Gl().GetDepthFunc(), static_cast<unsigned>(GL_LESS));
            EXPECT_FALSE(Gl().IsBlendEnabled());
            EXPECT_FALSE(Gl().IsAlphaTestEnabled());
            EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
        }
    }

    class TextDraw : public WidgetDraw
    {
    protected:
        void SetUp() override
        {
            WidgetDraw::SetUp();
            // A skip only leaves the base SetUp, not this one. Without this check the font would
            // be loaded with no GL context.
            if (IsSkipped())
                return;
            const math::CVector4D white(1.0f, 1.0f, 1.0f, 1.0f);
            // Load gives 0 on success, and a fatal failure in SetUp keeps the test body from
            // running.
            ASSERT_EQ(m_font.Load(FONT_FILE, math::CVector2D(20.0f, 20.0f), false, GL_NEAREST, white, white), 0);
        }

        // Lit columns of the picture between the rows given.
        int LitColumns(int bottom, int top) const
        {
            int columns = 0;
            for (int x = 0; x < 480; ++x)
            {
                bool lit = false;
                for (int y = bottom; y < top && !lit; ++y)
                    lit = At(x, y)[0] > 128;
                columns += lit ? 1 : 0;
            }
            return columns;
        }

        int DrawnColumns(const char* text)
        {
            Clear();
            ui::CUIStaticText widget;
            widget.m_position = math::CVector2D(240.0f, 160.0f);
            widget.m_pFont = &m_font;
            widget.m_bHasFont = true;
            widget.SetText(text);
            widget.Update(0.0f);
            widget.Draw();
            ReadBack();
            // The rows reach 20 pixels either side of the text's centre at 160.
            return LitColumns(140, 180);
        }

        renderer::CFreetypeFont m_font;
    };

    // Widths are compared with each other, not with fixed numbers, so the exact glyph sizes do not
    // matter. The text with four characters has to come out wider than two percent signs, which it
    // could not if its specifiers were swallowed.
    TEST_F(TextDraw, PercentSignsArePrintedAsGiven)
    {
        const int one = DrawnColumns("%");
        const int two = DrawnColumns("%%");
        const int format = DrawnColumns("%s%d");
        EXPECT_GT(one, 5);
        // Taken as a format, "%%" would print a single sign.
        EXPECT_GT(two, one + 5);
        EXPECT_GT(format, two);
    }

    TEST_F(TextDraw, CentredTextLiesAroundItsPosition)
    {
        Clear();
        ui::CUIStaticText widget;
        widget.m_position = math::CVector2D(240.0f, 160.0f);
        widget.m_pFont = &m_font;
        widget.m_bHasFont = true;
        widget.SetText("HHHH");
        widget.Draw();
        ReadBack();
        int left = -1;
        int right = -1;
        for (int x = 0; x < 480; ++x)
        {
            // The middle row crosses the upright strokes of every H, so the first and last lit
            // pixels are the outer edges of the text.
            if (At(x, 160)[0] > 128)
            {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        // With nothing lit both edges are still -1 and the comparisons below would mean nothing.
        ASSERT_GE(left, 0);
        const int width = static_cast<int>(widget.m_halfExtents.x * 2.0f);
        // With half extents of 25, for example, the width is 50 and the edges are expected near
        // 215 and 265. The 3 pixels allowed cover rounding and the blank margins of the outer
        // letters.
        EXPECT_NEAR(left, 240 - width / 2, 3);
        EXPECT_NEAR(right, 240 + width / 2, 3);
        EXPECT_FALSE(Gl().IsBlendEnabled());
        EXPECT_TRUE(Gl().IsDepthWriteEnabled());
    }

    // Only a text that asks for it gets its font's rim: dark pixels around
    // the letters over a grey background.
    TEST_F(TextDraw, AnOutlinedTextPrintsWithItsFontsRim)
    {
        renderer::CFreetypeFont ringed;
        // The rim belongs to the font and is set before loading. Both rounds share this one font
        // and differ only in the widget's m_bOutline.
        ringed.m_fOutline = 2.0f;
        const math::CVector4D white(1.0f, 1.0f, 1.0f, 1.0f);
        ASSERT_EQ(ringed.Load(FONT_FILE, math::CVector2D(20.0f, 20.0f), false, GL_NEAREST, white, white), 0);
        for (bool outline : {false, true})
        {
            // Half grey is neither below 20 nor above 250, so the background adds to neither
            // count: dark pixels can only come from the rim and lit ones from the letters.
            Gl().ClearColour(0.5f, 0.5f, 0.5f, 1.0f);
            Gl().ClearScreen();
            ui::CUIStaticText widget;
            widget.m_position = math::CVector2D(240.0f, 160.0f);
            widget.m_pFont = &ringed;
            widget.m_bHasFont = true;
            widget.m_bOutline = outline;
            widget.SetText("HHHH");
            widget.Draw();
            ReadBack();
            int dark = 0;
            int lit = 0;
            for (int y = 140; y < 180; ++y)
                for (int x = 180; x < 300; ++x)
                {
                    dark += At(x, y)[0] < 20;
                    lit += At(x, y)[0] > 250;
                }
            // Works both ways: more than 100 dark pixels are required with the outline and
            // forbidden without it.
            EXPECT_EQ(dark > 100, outline);
            EXPECT_GT(lit, 100) << outline;
        }
    }

    // The font members keep their initial values, and the whole screen is searched, so text
    // printed in a wrong place would be found too.
    TEST_F(TextDraw, WithoutFontNothingIsPrinted)
    {
        Clear();
        ui::CUIStaticText widget;
        widget.m_position = math::CVector2D(240.0f, 160.0f);
        widget.SetText("HHHH");
        widget.Draw();
        ReadBack();
        EXPECT_EQ(LitColumns(0, 320), 0);
    }
}
