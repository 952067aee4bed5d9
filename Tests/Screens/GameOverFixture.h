#ifndef TESTS_SCREENS_GAMEOVERFIXTURE_H
#define TESTS_SCREENS_GAMEOVERFIXTURE_H

// The world the result and records screens run in: a real GL ES context with
// the renderer, OpenAL with the source pool, every registry loaded from the
// built bundle (once per suite), the two state managers joined as the
// application joins them, fresh records and options, and save paths in a
// scratch documents directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <AL/al.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BundleWorld.h"
#include "Camera/CGameCamera.h"
#include "GLContext.h"
#include "Input/InputState.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "PlayingSources.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "Sound/COpenAL.h"
#include "Sound/CSoundManager.h"
#include "State/CStateManager.h"
#include "State/IState.h"
#include "TempDir.h"
#include "UI/CUIStaticText.h"

namespace gameovertest
{
    using Rgba = std::vector<int>;

    inline std::string Text(const ui::CUIStaticText& text)
    {
        return std::string(text.m_szText, static_cast<std::size_t>(text.m_nTextLength));
    }

    // Every entry of every table gets a name, icons and a score of its own,
    // so a screen showing the wrong table cannot pass.
    inline void FillDistinctTables()
    {
        for (int t = 0; t < SCORED_MODE_COUNT; ++t)
            for (int d = 0; d < DIFFICULTY_COUNT; ++d)
                for (int l = 0; l < LOCATION_COUNT; ++l)
                    for (int p = 0; p < RECORD_PLACES; ++p)
                    {
                        TRecordEntry& e = gSaveData.records[t][d][l][p];
                        e.szName[0] = static_cast<char>('A' + t);
                        e.szName[1] = static_cast<char>('A' + d * 5 + l);
                        e.szName[2] = static_cast<char>('A' + p);
                        e.szName[3] = '\0';
                        e.nPilot = static_cast<std::uint16_t>((t + d + l + p) % 6);
                        e.nPlane = static_cast<std::uint16_t>((d + l + p) % 3);
                        e.nScore = static_cast<std::uint16_t>(10000 + 1000 * t + 100 * d + 10 * l + p);
                    }
    }

    class ScreenWorld : public ::testing::Test
    {
    public:
        static void SetUpTestSuite()
        {
            ms_world.Start();
            if (!ms_world.Gl().IsValid())
            {
                return;
            }
            Gl().m_bRotated = true;
            if (!ms_world.IsLoaded())
            {
                ADD_FAILURE() << "no asset bundle";
            }
        }

        static void TearDownTestSuite() { ms_world.Stop(); }

    protected:
        void SetUp() override
        {
            REQUIRE_GL(ms_world.Gl());
            SetDefaultGameOptions();
            SetDefaultRecordTables();
            ASSERT_EQ(BuildSaveFilePaths(m_documents.Path().c_str()), 0);
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            snd::CSoundManager::GetInstance()->StopAll();
            m_ui.SetSecondaryManager(&m_game);
            m_game.SetSecondaryManager(&m_ui);
        }

        void TearDown() override
        {
            // The screens go before the scenes they may have started.
            m_ui.ChangeState(nullptr);
            m_game.ChangeState(nullptr);
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
        }

        static renderer::COpenGL& Gl() { return *renderer::COpenGL::GetInstance(); }

        // Puts a new screen of type Screen into the UI manager (Enter and
        // Update(0) run at once) and gives it.
        template <typename Screen>
        Screen& Open()
        {
            m_ui.ChangeState(new Screen(m_ui));
            return Current<Screen>();
        }

        // The UI manager's screen as Screen; fails the test when it is
        // another kind.
        template <typename Screen>
        Screen& Current()
        {
            Screen* screen = dynamic_cast<Screen*>(const_cast<IState*>(m_ui.GetCurrentState()));
            if (screen == nullptr)
            {
                throw std::runtime_error("the UI manager holds another screen");
            }
            return *screen;
        }

        template <typename State>
        bool UiIs() const
        {
            return dynamic_cast<const State*>(m_ui.GetCurrentState()) != nullptr;
        }

        template <typename State>
        bool GameIs() const
        {
            return dynamic_cast<const State*>(m_game.GetCurrentState()) != nullptr;
        }

        // One frame of the UI manager.
        void Frame(float dt = FRAME) { m_ui.Update(dt); }

        // The finger goes down at (x, y) for a frame, then lifts; the frame
        // after the lift is the one a menu button clicks on.
        void Tap(int x, int y)
        {
            Press(x, y);
            Frame();
            Lift();
            Frame();
        }

        // Pressed at a, slid to b and lifted: the menu buttons under a and b
        // both click in the frame of the lift.
        void ClickBoth(int ax, int ay, int bx, int by)
        {
            Press(ax, ay);
            Frame();
            Press(bx, by);
            Frame(0.004f);
            Lift();
            Frame(0.01f);
        }

        static void Press(int x, int y)
        {
            input::gInputState.nMouseX = x;
            input::gInputState.nMouseY = y;
            input::gInputState.bMouseButton[0] = 1;
            input::gInputState.touch[0].bDown = 1;
            input::gInputState.touch[0].nX = x;
            input::gInputState.touch[0].nY = y;
        }

        static void Lift()
        {
            input::gInputState.bMouseButton[0] = 0;
            input::gInputState.touch[0].bDown = 0;
        }

        // The pool sources now playing the given sound.
        static int PlayingSources(GameSounds::ESounds sound)
        {
            const ALint buffer = static_cast<ALint>(GameSounds::GetGameSound(sound));
            int playing = 0;
            for (const auto& source : testsupport::PlayingPoolSources())
            {
                if (source.second == buffer)
                {
                    ++playing;
                }
            }
            return playing;
        }

        static bool HasSound() { return snd::CSoundManager::GetInstance()->GetNumSources() > 0; }

        // The run's record table in memory.
        static TRecordEntry* Table(int mode, int difficulty, int location)
        {
            return gSaveData.records[mode - 1][difficulty][location];
        }

        static void SetEntry(TRecordEntry& entry, const char* name, int pilot, int plane, int score)
        {
            std::memset(entry.szName, 0, sizeof(entry.szName));
            std::memcpy(entry.szName, name, strnlen(name, sizeof(entry.szName) - 1));
            entry.nPilot = static_cast<std::uint16_t>(pilot);
            entry.nPlane = static_cast<std::uint16_t>(plane);
            entry.nScore = static_cast<std::uint16_t>(score);
        }

        // Draws the UI manager's screen over a cleared frame in the 2D view
        // the game scenes leave, and reads it back.
        void DrawScreen(float grey = 0.0f)
        {
            Gl().ClearColour(grey, grey, grey, 1.0f);
            Gl().ClearScreen();
            Gl().SetupOrthographicView(320, 480);
            m_ui.Draw();
            m_pixels.assign(320 * 480 * 4, 0);
            glReadPixels(0, 0, 320, 480, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
        }

        // A pixel of the last drawn frame in UI coordinates (480 x 320, origin
        // bottom left); the framebuffer is portrait, so UI (x, y) lies at
        // (y, 479 - x).
        Rgba At(int x, int y) const
        {
            const std::size_t i = (static_cast<std::size_t>(479 - x) * 320 + static_cast<std::size_t>(y)) * 4;
            return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2]};
        }

        static constexpr float FRAME = 1.0f / 60.0f;

        static testsupport::BundleWorld ms_world;

        testsupport::TempDir m_documents;
        CStateManager m_game;
        CStateManager m_ui;
        std::vector<std::uint8_t> m_pixels;
    };

    inline testsupport::BundleWorld ScreenWorld::ms_world(testsupport::BUNDLE_ALL, testsupport::BundleWorld::WITH_SOUND);
}

#endif
