/*
 * Checks, without drawing, which part of its texture a widget shows and which tints and render
 * settings it starts with. A widget keeps one set of corners per state, a flag bit for each state
 * that has been defined, and the current corners. SetTextureUVOffset() fills a set, marks its bit
 * and makes it current; Update() then chooses again from the enabled and highlight members. The
 * tests read these members directly and create no GL context; the GL header supplies the
 * constants.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"

namespace
{
    // uv must point to four corners in the order bottom left, bottom right, top left, top right.
    // Index 0 thus holds left and bottom, index 3 right and top.
    void ExpectCorners(const math::CVector2D* uv, float left, float bottom, float right, float top)
    {
        EXPECT_FLOAT_EQ(uv[0].x, left);
        EXPECT_FLOAT_EQ(uv[0].y, bottom);
        EXPECT_FLOAT_EQ(uv[1].x, right);
        EXPECT_FLOAT_EQ(uv[1].y, bottom);
        EXPECT_FLOAT_EQ(uv[2].x, left);
        EXPECT_FLOAT_EQ(uv[2].y, top);
        EXPECT_FLOAT_EQ(uv[3].x, right);
        EXPECT_FLOAT_EQ(uv[3].y, top);
    }

    void ExpectColour(const ui::TColour& c, int r, int g, int b, int a)
    {
        EXPECT_EQ(c.r, r);
        EXPECT_EQ(c.g, g);
        EXPECT_EQ(c.b, b);
        EXPECT_EQ(c.a, a);
    }

    TEST(WidgetLooks, DefaultsDifferForButtons)
    {
        const ui::CUIStaticImage image;
        const ui::CUIButton button;
        for (const ui::CUIBase* widget : {static_cast<const ui::CUIBase*>(&image),
                                          static_cast<const ui::CUIBase*>(&button)})
        {
            EXPECT_TRUE(widget->m_bVisible);
            EXPECT_TRUE(widget->m_bEnabled);
            // Bit 0 stands for the normal look, which counts as defined from the start, with the
            // whole texture as its corners.
            EXPECT_EQ(widget->m_nStateFlags, 1);
            EXPECT_EQ(widget->m_nBaseTexture, 0xFFFFFFFFu);
            EXPECT_FLOAT_EQ(widget->m_size.x, 1.0f);
            ExpectCorners(widget->m_currentUV, 0, 0, 1, 1);
            for (int state = 0; state < 3; ++state)
                ExpectCorners(widget->m_stateUV[state], 0, 0, 1, 1);
            ExpectColour(widget->m_colourNormal, 255, 255, 255, 255);
            ExpectColour(widget->m_colourHeld, 255, 255, 255, 255);
            EXPECT_EQ(widget->m_nDepthFunc, static_cast<unsigned>(GL_LESS));
            EXPECT_EQ(widget->m_nBlendSrc, static_cast<unsigned>(GL_SRC_ALPHA));
            EXPECT_EQ(widget->m_nBlendDst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA));
            EXPECT_FALSE(widget->m_bAlphaTest);
        }
        // Here the two kinds part: a disabled image turns black while a button keeps its colours,
        // and a button blends without writing depth where an image writes depth without blending.
        ExpectColour(image.m_colourDisabled, 0, 0, 0, 255);
        EXPECT_TRUE(image.m_bDepthWrite);
        EXPECT_FALSE(image.m_bBlend);
        ExpectColour(button.m_colourDisabled, 255, 255, 255, 255);
        EXPECT_FALSE(button.m_bDepthWrite);
        EXPECT_TRUE(button.m_bBlend);
        EXPECT_FALSE(button.m_bImmediate);
        EXPECT_FLOAT_EQ(button.m_hitSize.x, 1.0f);
    }

    TEST(WidgetLooks, AtlasRectangleBecomesCornersAndCurrentLook)
    {
        struct Case
        {
            ui::EGUIObjectState state;
            int x, y, w, h, texW, texH;
            float left, bottom, right, top;
        };
        // The rectangle's origin and far corner are divided by the texture's size: 256 / 1024 =
        // 0.25 and (256 + 128) / 1024 = 0.375. A far corner equal to the size is still allowed and
        // gives 1, but 1000 + 48 = 1048 is past 1024.
        const Case cases[] = {
            {ui::GUI_STATE_NORMAL, 256, 512, 128, 256, 1024, 1024, 0.25f, 0.5f, 0.375f, 0.75f},
            {ui::GUI_STATE_DISABLED, 0, 0, 1024, 1024, 1024, 1024, 0.0f, 0.0f, 1.0f, 1.0f},
            {ui::GUI_STATE_PRESSED, 8, 4, 8, 4, 16, 8, 0.5f, 0.5f, 1.0f, 1.0f},
            // A corner beyond the texture's size gives 0.
            {ui::GUI_STATE_PRESSED, 1000, 1000, 48, 48, 1024, 1024, 1000.0f / 1024, 1000.0f / 1024, 0.0f, 0.0f},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "state " << c.state << " rect " << c.x << "," << c.y);
            ui::CUIStaticImage image;
            image.SetTextureUVOffset(c.state, c.x, c.y, c.w, c.h, c.texW, c.texH);
            ExpectCorners(image.m_stateUV[c.state], c.left, c.bottom, c.right, c.top);
            ExpectCorners(image.m_currentUV, c.left, c.bottom, c.right, c.top);
            EXPECT_EQ(image.m_nStateFlags, 1 | (1 << c.state));
        }
    }

    // The looks are numbered 0 to 2, so 3 and -1 lie just outside at either end. The normal look
    // is first given a rectangle other than the whole texture, so an unwanted change would show in
    // the corners.
    TEST(WidgetLooks, UnknownStateChangesNothing)
    {
        ui::CUIStaticImage image;
        image.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 256, 512, 128, 256, 1024, 1024);
        image.SetCurrentUVCoords(static_cast<ui::EGUIObjectState>(3));
        image.SetTextureUVOffset(static_cast<ui::EGUIObjectState>(-1), 0, 0, 1024, 1024, 1024, 1024);
        EXPECT_EQ(image.m_nStateFlags, 1);
        ExpectCorners(image.m_currentUV, 0.25f, 0.5f, 0.375f, 0.75f);
    }

    // A highlight with a pressed look wins even over a widget that is not enabled; without a
    // pressed look it is ignored. A missing disabled look does not fall back to the normal one:
    // its untouched corners are used.
    TEST(WidgetLooks, ImagesAndTextsPickLooksFromEnabledAndHighlight)
    {
        const float normalU = 0.0f;
        const float disabledU = 0.25f;
        const float pressedU = 0.5f;
        // The left edge equals that of the normal look, so only the top tells them apart: 1
        // against 64 / 1024 = 0.0625.
        const float wholeU = 0.0f; // the whole texture: corners (0, 0) to (1, 1)
        struct Case
        {
            const char* name;
            bool enabled;
            bool highlight;
            bool defineDisabled;
            bool definePressed;
            float expectedU;
            float expectedTop;
        };
        const float top = 64.0f / 1024.0f;
        const Case cases[] = {
            {"enabled", true, false, true, true, normalU, top},
            {"not enabled", false, false, true, true, disabledU, top},
            {"not enabled without a disabled look shows the whole texture", false, false, false, true, wholeU, 1.0f},
            {"highlighted", true, true, true, true, pressedU, top},
            {"highlighted and not enabled", false, true, true, true, pressedU, top},
            {"highlighted without a pressed look", true, true, true, false, normalU, top},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            ui::CUIStaticImage image;
            ui::CUIStaticText text;
            for (ui::CUIBase* widget : {static_cast<ui::CUIBase*>(&image), static_cast<ui::CUIBase*>(&text)})
            {
                widget->m_bEnabled = c.enabled;
                widget->SetTextureUVOffset(ui::GUI_STATE_NORMAL, 0, 0, 64, 64, 1024, 1024);
                // Each look becomes current as it is defined, so Update() starts from the last
                // one. In the first case that is the pressed look at 0.5, and only a real switch
                // brings it back to 0.
                if (c.defineDisabled)
                    widget->SetTextureUVOffset(ui::GUI_STATE_DISABLED, 256, 0, 64, 64, 1024, 1024);
                if (c.definePressed)
                    widget->SetTextureUVOffset(ui::GUI_STATE_PRESSED, 512, 0, 64, 64, 1024, 1024);
            }
            image.m_bHighlight = c.highlight;
            text.m_bHighlight = c.highlight;
            image.Update(0.02f);
            text.Update(0.02f);
            EXPECT_FLOAT_EQ(image.m_currentUV[0].x, c.expectedU);
            EXPECT_FLOAT_EQ(image.m_currentUV[3].y, c.expectedTop);
            EXPECT_FLOAT_EQ(text.m_currentUV[0].x, c.expectedU);
            EXPECT_FLOAT_EQ(text.m_currentUV[3].y, c.expectedTop);
        }
    }
}
