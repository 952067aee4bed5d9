#ifndef TESTS_SCREENS_MAINMENUWORLD_H
#define TESTS_SCREENS_MAINMENUWORLD_H

// The world of the menu screens: the result screens' world with the menu
// backdrop scene in the game manager, as at start-up, which the menu
// screens must leave standing.
#include <vector>

#include "GameOverFixture.h"
#include "GameState/CGameStateMainMenu.h"

namespace menutest
{
    class MenuWorld : public gameovertest::ScreenWorld
    {
    protected:
        void SetUp() override
        {
            ScreenWorld::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            m_game.ChangeState(new CGameStateMainMenu(m_game));
            m_scene = m_game.GetCurrentState();
        }

        // The clear colour the renderer holds now, as a cleared frame shows it.
        gameovertest::Rgba ClearedColour()
        {
            Gl().ClearScreen();
            std::vector<std::uint8_t> pixel(4);
            glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
            return {pixel[0], pixel[1], pixel[2]};
        }

        const IState* m_scene = nullptr;
    };
}

#endif
