#ifndef TESTS_SCREENS_SELECTSCREENWORLD_H
#define TESTS_SCREENS_SELECTSCREENWORLD_H

// What the selection and options screen suites add to the screens' world:
// reading a row of choice buttons, the clear colour their frames are drawn
// over, and the walk over a strip to the next screen.
#include <gtest/gtest.h>

#include <ostream>

#include "GameOverFixture.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"

namespace selecttest
{
    // The clear colour of the drawn frames, and its 8-bit value.
    const float GREY = 0.3f;
    const int GREY_VALUE = 77;

    // A pixel rectangle of the 1024 x 1024 UI atlas.
    struct AtlasRect
    {
        int x, y, w, h;
        bool operator==(const AtlasRect& other) const
        {
            return x == other.x && y == other.y && w == other.w && h == other.h;
        }
    };

    inline std::ostream& operator<<(std::ostream& out, const AtlasRect& r)
    {
        return out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
    }

    class SelectWorld : public gameovertest::ScreenWorld
    {
    protected:
        // The atlas rectangle that a look of the widget was cut from.
        static AtlasRect LookRect(const ui::CUIBase& widget, ui::EGUIObjectState state)
        {
            const math::CVector2D* uv = widget.m_stateUV[state];
            auto pixel = [](float coordinate) { return static_cast<int>(coordinate * 1024.0f + 0.5f); };
            return {pixel(uv[0].x), pixel(uv[0].y), pixel(uv[3].x) - pixel(uv[0].x), pixel(uv[3].y) - pixel(uv[0].y)};
        }

        // The one enabled (selected) button's index; -1 when none is, -2
        // when more than one is.
        static int SelectedIndex(const ui::CUIButton* buttons, int count)
        {
            int selected = -1;
            for (int k = 0; k < count; ++k)
            {
                if (buttons[k].m_bEnabled)
                    selected = selected == -1 ? k : -2;
            }
            return selected;
        }

        static bool IsBackground(const gameovertest::Rgba& pixel)
        {
            for (int channel : pixel)
            {
                if (channel < GREY_VALUE - 2 || channel > GREY_VALUE + 2)
                    return false;
            }
            return true;
        }

        // Presses the strip at x (its arrow must light while the finger is
        // down), lifts, and expects the screen TNext with the strip's sound.
        template <typename TNext>
        void ExpectStripLeadsTo(int x, const ui::CUIStaticImage& arrow, GameSounds::ESounds sound)
        {
            snd::CSoundManager::GetInstance()->StopAll();
            Press(x, 300);
            Frame();
            EXPECT_TRUE(arrow.m_bHighlight) << "the arrow lights while the finger is down";
            Lift();
            Frame();
            EXPECT_TRUE(UiIs<TNext>());
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(sound), 1);
            }
        }
    };
}

#endif
