#ifndef TESTS_SCREENS_SELECTSCREENWORLD_H
#define TESTS_SCREENS_SELECTSCREENWORLD_H

// What the selection and options screen suites add to the screens' world:
// reading a row of choice buttons, the clear colour their frames are drawn
// over, and the walk over a strip to the next screen.
#include <gtest/gtest.h>

#include "GameOverFixture.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"

namespace selecttest
{
    // The clear colour of the drawn frames, and its 8-bit value.
    const float GREY = 0.3f;
    const int GREY_VALUE = 77;

    class SelectWorld : public gameovertest::ScreenWorld
    {
    protected:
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
