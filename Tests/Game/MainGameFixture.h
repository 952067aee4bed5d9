#ifndef FLITWING_TESTS_GAME_MAINGAMEFIXTURE_H
#define FLITWING_TESTS_GAME_MAINGAMEFIXTURE_H

#include <gtest/gtest.h>

#include <AL/al.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BundleWorld.h"
#include "Camera/CGameCamera.h"
#include "Core/iphone/CIPhonePlatform.h"
#include "GLContext.h"
#include "GameState/CGameStateMainGame.h"
#include "Input/InputState.h"
#include "Level/ILevel.h"
#include "Loaders/GameSounds.h"
#include "Plane/CPlane.h"
#include "PlayingSources.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"
#include "Sound/COpenAL.h"
#include "Sound/CSoundManager.h"
#include "State/CStateManager.h"
#include "State/IState.h"

namespace maingametest
{
    // A screen that stands in for the HUD and only holds the UI manager.
    class CScreenProbe : public IState
    {
    public:
        explicit CScreenProbe(CStateManager& manager) : IState(manager) {}
        void Enter() override {}
        void Exit() override {}
        bool TransitionIn() override { return false; }
        bool TransitionOut() override { return false; }
        void Update(float) override {}
        void Draw() override {}
    };

    // The built bundle's art, models, meshes, layouts and fonts on a headless
    // GL context for the whole suite; per test the sound pool on OpenAL
    // Soft's null device with long tones for the effects (so none ends between
    // two looks), and the two managers with a stand-in screen. The shared
    // records are put back afterwards.
    class MainGameFixture : public ::testing::Test
    {
    protected:
        static const unsigned int REGISTRIES = testsupport::BUNDLE_TEXTURES | testsupport::BUNDLE_MODELS |
                                               testsupport::BUNDLE_COLLISIONS | testsupport::BUNDLE_FONTS |
                                               testsupport::BUNDLE_LAYOUTS;

        // Each test starts its own sound pool (SetUp), so the suite's world
        // has none.
        static void SetUpTestSuite() { ms_world.Start(); }
        static void TearDownTestSuite() { ms_world.Stop(); }

        void SetUp() override
        {
            REQUIRE_GL(ms_world.Gl());
            ASSERT_TRUE(ms_world.IsLoaded()) << "no bundle at FLITWING_BUNDLE_DIR";
            m_savedGlobals.Save();

            snd::COpenAL::Initialise();
            ASSERT_NE(nullptr, snd::COpenAL::GetInstance()->GetContext()) << "no OpenAL device";
            snd::CSoundManager::Initialise();
            m_bPool = true;
            MakeSounds();

            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            gGameInput = TGameInput();
            gGameOptions.nPilot = 1;
            gGameOptions.nPlane = 0;
            gGameOptions.nPlaneColour = 0;
            gGameOptions.nLevel = 0;
            gGameOptions.nGameMode = 2;
            gGameOptions.nDifficulty = 1;
            gGameOptions.nControlType = 0;
            gGameOptions.nTiltResponse = 0;
            gGameOptions.bPaused = 0;
            cam::gGameCamera.m_nCameraType = 0;

            m_ui.SetSecondaryManager(&m_game);
            m_game.SetSecondaryManager(&m_ui);
            m_ui.ChangeState(new CScreenProbe(m_ui));
        }

        void TearDown() override
        {
            m_ui.ChangeState(nullptr);
            m_game.ChangeState(nullptr);
            if (m_bPool)
            {
                snd::CSoundManager::GetInstance()->StopAll();
                snd::COpenAL::Shutdown();
                snd::CSoundManager::Shutdown();
                for (ALuint buffer : m_buffers)
                    alDeleteBuffers(1, &buffer);
            }
            GameSounds::SoundList = m_savedSounds;
            m_savedGlobals.Restore();
            core::iphone::SetAccelerometerConnected(false);
            core::iphone::SetIdleTimerDisabled(false);
        }

        // Starts a run as the location screen does; its Enter and first
        // Update(0) run at once.
        CGameStateMainGame* StartRun()
        {
            m_game.ChangeState(new CGameStateMainGame(m_game));
            return Run();
        }

        CGameStateMainGame* Run() const
        {
            return dynamic_cast<CGameStateMainGame*>(const_cast<IState*>(m_game.GetCurrentState()));
        }

        // Skips the countdown with steps of 0.25 s: afterwards play runs.
        void PlayThroughCountdown()
        {
            for (int i = 0; i < 17; ++i)
                m_game.Update(0.25f);
            TakeStarted();
        }

        // A first finger pressing at (x, y) for one UI frame, then lifting:
        // a release-mode button clicks on the second frame.
        void Tap(int x, int y, float dt)
        {
            input::gInputState.nMouseX = x;
            input::gInputState.nMouseY = y;
            input::gInputState.bMouseButton[0] = 1;
            input::gInputState.touch[0].bDown = 1;
            m_ui.Update(dt);
            input::gInputState.nMouseX = input::gInputState.nMouseY = -1;
            input::gInputState.bMouseButton[0] = input::gInputState.touch[0].bDown = 0;
            m_ui.Update(dt);
        }

        // The effects that started since the last look, by registry id; each
        // is stopped so the next look sees only new ones.
        std::vector<GameSounds::ESounds> TakeStarted()
        {
            std::vector<GameSounds::ESounds> started;
            for (const auto& playing : testsupport::PlayingPoolSources())
            {
                for (int id = 0; id < GameSounds::SOUND_COUNT; ++id)
                {
                    if (static_cast<ALint>(GameSounds::SoundList[id]) == playing.second)
                        started.push_back(static_cast<GameSounds::ESounds>(id));
                }
                alSourceStop(playing.first);
            }
            return started;
        }

        CStateManager m_game;
        CStateManager m_ui;

    private:
        // Every effect but the looping engine gets a two-second tone.
        void MakeSounds()
        {
            m_savedSounds = GameSounds::SoundList;
            GameSounds::SoundList.assign(GameSounds::SOUND_COUNT, 0xFFFFFFFFu);
            std::vector<std::int16_t> tone(44100);
            for (std::size_t i = 0; i < tone.size(); ++i)
                tone[i] = (i / 25) % 2 ? 6000 : -6000;
            for (int id = GameSounds::SOUND_CRASH; id < GameSounds::SOUND_COUNT; ++id)
            {
                ALuint buffer = 0;
                alGenBuffers(1, &buffer);
                alBufferData(buffer, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * 2), 22050);
                GameSounds::SoundList[id] = buffer;
                m_buffers.push_back(buffer);
            }
            ASSERT_EQ(AL_NO_ERROR, alGetError());
        }

        static inline testsupport::BundleWorld ms_world{REGISTRIES, testsupport::BundleWorld::WITHOUT_SOUND};

        testsupport::SavedGameGlobals m_savedGlobals;
        std::vector<unsigned int> m_savedSounds;
        std::vector<ALuint> m_buffers;
        bool m_bPool = false;
    };
}

#endif
