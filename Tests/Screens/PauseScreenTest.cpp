/*
 * Opens the pause screen over a halted run and checks its layout, its highlight and its two ways
 * out. The fixture links two state managers, one for the 3D scene and one for the UI, puts a probe
 * scene in the first and the pause screen in the second, and sets the paused flag and pauses the
 * sound pool in between. A test then writes finger input and updates the UI manager frame by
 * frame. Results are read from the probe's exit flag, the current state of both managers, the
 * global paused flag and the sources that play.
 */
#include <gtest/gtest.h>

#include "GLContext.h"
#include "GameState/CGameStateMainMenu.h"
#include "Render/COpenGLES.h"
#include "Input/VirtualButtons.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"
#include "ScreenBaseFixture.h"
#include "State/CStateManager.h"
#include "State/IState.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStatePauseScreen.h"

namespace
{
    const float FRAME = 1.0f / 60.0f;

    // A 3D scene that only notes that it was left.
    class CSceneProbe : public IState
    {
    public:
        // The flag is borrowed, so it must outlive the probe: Exit can still write to it when
        // TearDown empties the manager.
        CSceneProbe(CStateManager& manager, bool* exited) : IState(manager), m_pExited(exited) {}
        void Enter() override {}
        void Exit() override { *m_pExited = true; }
        bool TransitionIn() override { return false; }
        bool TransitionOut() override { return false; }
        void Update(float) override {}
        void Draw() override {}

    private:
        bool* m_pExited;
    };

    class PauseScreen : public screentest::ScreenBaseFixture
    {
    protected:
        // The menu scene that quitting starts draws with the renderer.
        void SetUp() override
        {
            REQUIRE_GL(m_context);
            renderer::COpenGL::Initialise();
            renderer::COpenGL::GetInstance()->Init();
            // TearDown also runs when SetUp ends early, and this flag tells it whether there is a
            // renderer to shut down.
            m_bRenderer = true;
            ScreenBaseFixture::SetUp();
            // Taken before gGameOptions is written below, so that Restore brings back the values
            // from before the test.
            m_savedGlobals.Save();
            m_ui.SetSecondaryManager(&m_game);
            m_game.SetSecondaryManager(&m_ui);
            m_game.ChangeState(new CSceneProbe(m_game, &m_bRunExited));
            gGameOptions.bPaused = 1;
            snd::CSoundManager::GetInstance()->Pause();
            m_ui.ChangeState(new CUIStatePauseScreen(m_ui));
            // The manager hands out a const state, hence the cast. The pointer is good only while
            // the pause screen is current, so tests that leave the screen don't read it
            // afterwards.
            m_pPause = dynamic_cast<CUIStatePauseScreen*>(const_cast<IState*>(m_ui.GetCurrentState()));
            ASSERT_NE(nullptr, m_pPause);
        }

        void TearDown() override
        {
            // Both managers are emptied while the sound pool, the registries and the renderer
            // still exist, because leaving a state may use them.
            m_ui.ChangeState(nullptr);
            m_game.ChangeState(nullptr);
            snd::CSoundManager::GetInstance()->UnPause();
            m_savedGlobals.Restore();
            input::ClearVirtualButtons();
            ScreenBaseFixture::TearDown();
            // The GL context is a member and is destroyed after TearDown, so the renderer still
            // has it here.
            if (m_bRenderer)
                renderer::COpenGL::Shutdown();
        }

        // One call is one UI frame with the finger down. Calling it again with another point
        // slides the finger without lifting it.
        void Press(int x, int y)
        {
            Finger(x, y, true);
            m_ui.Update(FRAME);
        }

        // The release carries no position, so a button that acts on it must remember the press
        // from an earlier frame.
        void Lift()
        {
            Finger(-1, -1, false);
            m_ui.Update(FRAME);
        }

        CStateManager m_game;
        CStateManager m_ui;
        CUIStatePauseScreen* m_pPause = nullptr;
        bool m_bRunExited = false;

    private:
        testsupport::GLContext m_context;
        bool m_bRenderer = false;
        testsupport::SavedGameGlobals m_savedGlobals;
    };

    // The three hit areas tile the 480 wide screen: the strips cover x 0 to 40 and 440 to 480, and
    // the banner covers 40 to 440 between them, at y 140 to 180.
    TEST_F(PauseScreen, LayoutPutsTheStripsAtTheEdgesAndTheBannerInTheMiddle)
    {
        const struct
        {
            const char* what;
            const ui::CUIButton& button;
            float fX;
            float fWidth;
            float fHeight;
        } cases[] = {
            {"resume", m_pPause->m_resumeBanner, 240.0f, 400.0f, 40.0f},
            {"quit", m_pPause->m_quitStrip, 20.0f, 40.0f, 320.0f},
            {"restart", m_pPause->m_restartStrip, 460.0f, 40.0f, 320.0f},
        };
        for (const auto& c : cases)
        {
            EXPECT_FLOAT_EQ(c.fX, c.button.m_hitCentre.x) << c.what;
            EXPECT_FLOAT_EQ(160.0f, c.button.m_hitCentre.y) << c.what;
            EXPECT_FLOAT_EQ(c.fWidth, c.button.m_hitSize.x) << c.what;
            EXPECT_FLOAT_EQ(c.fHeight, c.button.m_hitSize.y) << c.what;
            EXPECT_FALSE(c.button.m_bImmediate) << c.what;
        }
        EXPECT_FLOAT_EQ(152.0f, m_pPause->m_quitArrow.m_size.y);
        EXPECT_FLOAT_EQ(128.0f, m_pPause->m_restartArrow.m_size.y);
    }

    TEST_F(PauseScreen, PressingAStripHighlightsItsArrowOnly)
    {
        const float normalU = m_pPause->m_quitArrow.m_currentUV[0].x;
        // The strip is 320 high around y 160, so a press at y 100 counts as well as one at its
        // centre.
        Press(20, 100);
        EXPECT_TRUE(m_pPause->m_quitArrow.m_bHighlight);
        EXPECT_FALSE(m_pPause->m_restartArrow.m_bHighlight);
        // The highlight flag is set in the frame of the press, but the arrow takes its new picture
        // on the following update.
        m_ui.Update(FRAME);
        // The pressed picture starts at x 560 instead of 416.
        EXPECT_FLOAT_EQ(560.0f / 1024.0f, m_pPause->m_quitArrow.m_currentUV[0].x);
        EXPECT_FLOAT_EQ(416.0f / 1024.0f, normalU);
    }

    TEST_F(PauseScreen, QuitStopsEverySoundThenPlaysBackAndReturnsToTheMenu)
    {
        // A sound of the halted run, paused with the pool.
        const ALuint running = static_cast<ALuint>(snd::CSoundManager::GetInstance()->GetFreeSoundSource());
        alSourcei(running, AL_BUFFER, Buffer(GameSounds::SOUND_MENU_CLICK));
        // Looping keeps the sound from running out by itself, so only a stop can free the source.
        alSourcei(running, AL_LOOPING, AL_TRUE);
        alSourcePlay(running);
        // Pausing affects only a source that is playing, which is why it is started first.
        alSourcePause(running);

        Press(20, 160);
        Lift();
        EXPECT_TRUE(m_bRunExited);
        EXPECT_NE(nullptr, dynamic_cast<const CGameStateMainMenu*>(m_game.GetCurrentState()));
        EXPECT_NE(nullptr, dynamic_cast<const CUIStateMainMenu*>(m_ui.GetCurrentState()));
        EXPECT_EQ(1, gGameOptions.bPaused) << "stays set until the next run starts";

        // Only the back sound plays, on a stopped source (the run's, freed
        // by the stop, is the first free one).
        const auto playing = Playing();
        // Must hold before playing[0] is read, since the list may be empty.
        ASSERT_EQ(1u, playing.size());
        EXPECT_EQ(Buffer(GameSounds::SOUND_MENU_BACK), playing[0].second);
        EXPECT_EQ(running, playing[0].first);
    }

    TEST_F(PauseScreen, SlidingOffTheBannerStillResumes)
    {
        Press(240, 160);
        // The banner ends at y 180, so y 200 is outside it with the finger still down.
        Press(240, 200);
        m_ui.Update(FRAME);
        EXPECT_EQ(nullptr, dynamic_cast<const CUIStatePauseScreen*>(m_ui.GetCurrentState()));
        EXPECT_EQ(0, gGameOptions.bPaused);
        EXPECT_FALSE(m_bRunExited) << "the same run goes on";
    }
}
