/*
 * Drives the location screen through taps, timed frames and drawn pixels, and checks what it
 * leaves in gGameOptions.nLevel, its two text lines, its selected button and the shared location
 * models. A test sets nLevel before it opens the screen, because the screen takes its starting
 * choice from it on entry. Input then goes through Tap, or through Press and Frame, and the
 * screen's members are read directly. The models sit in the GameModels registry and outlast a
 * single test, so SetUp puts their general flags back to 0, and a test that swaps in its own model
 * has to return the real one.
 */
#include <gtest/gtest.h>

#include <string>

#include <GLES/gl.h>

#include "GameState/CGameStateMainGame.h"
#include "GameState/CGameStateMainMenu.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameModels.h"
#include "SaveData.h"
#include "SelectScreenWorld.h"
#include "UIState/CUIStateLevelSelect.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateModeSelect.h"

namespace
{
    using selecttest::GREY;

    class SelectLocation : public selecttest::SelectWorld
    {
    protected:
        // Clears the flags an earlier test left on the shared models: the entry test, for one,
        // ends with mesh culling set on all of them. A slot without a model is passed over.
        void SetUp() override
        {
            SelectWorld::SetUp();
            for (int k = 0; k < LOCATION_COUNT; ++k)
            {
                if (Model(k) != nullptr)
                    Model(k)->SetModelGeneralFlags(0);
            }
        }

        // The cast relies on the location models having the ids 0 to LOCATION_COUNT - 1 in
        // location order, so that one number serves as nLevel, button index and model id.
        static mdl::CModelQFM* Model(int location)
        {
            return GameModels::GetGameModel(static_cast<GameModels::EModels>(location));
        }

        // Gives -1 when no button is selected, which is what an nLevel outside the table leads to.
        static int Selected(const CUIStateLevelSelect& screen)
        {
            return SelectedIndex(screen.m_locationButtons, LOCATION_COUNT);
        }

        // How many pixels of a band above the buttons are not the clear colour.
        int PreviewPixels() const
        {
            // Samples every fourth pixel both ways, 33 rows of 90, so the count is out of 2970
            // samples. It reads the last DrawScreen, which must have cleared to the grey that
            // IsBackground compares with.
            int drawn = 0;
            for (int y = 150; y < 280; y += 4)
            {
                for (int x = 60; x < 420; x += 4)
                    drawn += IsBackground(At(x, y)) ? 0 : 1;
            }
            return drawn;
        }
    };

    // One tap and everything it should lead to; material0 and material1 are the textures expected
    // in the first layer of the model's first two materials.
    struct LocationCase
    {
        int x, y;
        int location;
        const char* line1;
        const char* line2;
        GameTextures::ETextures material0;
        GameTextures::ETextures material1;
    };

    // Centres, and one pixel inside a corner of each picture (76 x 76).
    const LocationCase LocationCases[] = {
        {82, 98, 0, "AFK Airport. I once lost me peg leg in", "the departure lounge - took me ages to find it!",
         GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS},
        {124, 61, 1, "Golden Fence City, a bustling metropolis.", "Too many city folk if you ask me.",
         GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS},
        {277, 135, 2, "Big Shellfish is an abandoned oil rig far out at", "sea. The perfect place for hiding me wares.",
         GameTextures::TEXTURE_OBJECTS, GameTextures::TEXTURE_LEVELS},
        {319, 98, 3, "Guillemot Rock is the trusty old lighthouse.", "For us pirates it's worth its weight in gold.",
         GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS},
        {398, 98, 4, "The mysterious floating Ingary Isles.", "I wouldn't live there, not with my fear of heights!",
         GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS},
    };

    // The corner rows pin down the size of the pictures as well as their place: 124, 61 is 37 left
    // of and below the centre 161, 98, and 277, 135 is 37 right of and above 240, 98.
    TEST_F(SelectLocation, TapOnALocationSelectsItAndItsPreviewInTheSameFrame)
    {
        for (const LocationCase& c : LocationCases)
        {
            SCOPED_TRACE("location " + std::to_string(c.location));
            // Starts from another location than the one tapped, so that the tap has to change
            // nLevel: 4 for location 0, and 0 for the rest.
            gGameOptions.nLevel = c.location == 0 ? 4 : 0;
            CUIStateLevelSelect& screen = Open<CUIStateLevelSelect>();
            // Silences whatever was playing before the tap, so that the click counted below can
            // come from the tap alone.
            snd::CSoundManager::GetInstance()->StopAll();
            Tap(c.x, c.y);

            EXPECT_EQ(gGameOptions.nLevel, c.location);
            EXPECT_EQ(Selected(screen), c.location);
            EXPECT_STREQ(screen.m_panelLine1.m_szText, c.line1);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
            // Both checks are fatal because the material reads below go through this pointer; the
            // second is needed since two null pointers would pass the first.
            ASSERT_EQ(screen.m_pLocationModel, Model(c.location));
            ASSERT_NE(screen.m_pLocationModel, nullptr);
            // Location 2 is the one that has its two textures the other way round, so a single
            // fixed order for all the models would fail here.
            EXPECT_EQ(screen.m_pLocationModel->m_pMaterials[0].layer[0].nTexture, GameTextures::GetGameTexture(c.material0));
            EXPECT_EQ(screen.m_pLocationModel->m_pMaterials[1].layer[0].nTexture, GameTextures::GetGameTexture(c.material1));
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
            }
        }
    }

    // The values 5 and -1 lie just outside the table on either side. They select nothing, bring up
    // the prompt and stay in nLevel as they are, without being clamped.
    TEST_F(SelectLocation, EnterShowsTheCurrentLocationWithMeshCullingOff)
    {
        struct EntryCase
        {
            int location;
            int selected;
            const char* line2;
        };
        const EntryCase cases[] = {
            {1, 1, "Too many city folk if you ask me."},
            {4, 4, "I wouldn't live there, not with my fear of heights!"},
            {5, -1, "Select A Location."},
            {-1, -1, "Select A Location."},
        };
        for (const EntryCase& c : cases)
        {
            SCOPED_TRACE("location " + std::to_string(c.location));
            // Sets the flag on all the models first, so that a 0 afterwards shows that entry
            // cleared it.
            for (int k = 0; k < LOCATION_COUNT; ++k)
                Model(k)->SetModelGeneralFlags(mdl::MODEL_FLAG_CULL_MESHES);
            gGameOptions.nLevel = c.location;
            CUIStateLevelSelect& screen = Open<CUIStateLevelSelect>();
            EXPECT_EQ(gGameOptions.nLevel, c.location);
            EXPECT_EQ(Selected(screen), c.selected);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
            if (c.selected >= 0)
            {
                EXPECT_EQ(screen.m_pLocationModel, Model(c.location));
                EXPECT_EQ(Model(c.location)->m_nGeneralFlags, 0u);
            }
            else
            {
                // Without a valid location the screen must hold no model and must leave the flags
                // of all of them alone.
                EXPECT_EQ(screen.m_pLocationModel, nullptr);
                for (int k = 0; k < LOCATION_COUNT; ++k)
                    EXPECT_EQ(Model(k)->m_nGeneralFlags, mdl::MODEL_FLAG_CULL_MESHES) << "model " << k;
            }
        }
    }

    // The 3D preview changes projection, clip planes and render switches in the middle of a 2D
    // frame, so the checks after the draw make sure that whatever is drawn next finds the 2D
    // settings again.
    TEST_F(SelectLocation, PreviewIsDrawnBehindTheWidgetsAndLeavesThe2DView)
    {
        for (int location = 0; location < LOCATION_COUNT; ++location)
        {
            SCOPED_TRACE("location " + std::to_string(location));
            gGameOptions.nLevel = location;
            Open<CUIStateLevelSelect>();
            // Marked as on before the frame, so that the false checked below has to be the frame's
            // own work.
            Gl().m_bFogEnabled = true;
            DrawScreen(GREY);
            // At least 201 of the 2970 samples must differ from the grey, enough to tell a model
            // from a few stray pixels without fixing its outline.
            EXPECT_GT(PreviewPixels(), 200);
            EXPECT_FALSE(Gl().m_bFogEnabled) << "the next clear switches fog off";
            EXPECT_EQ(Gl().GetProjectionMode(), 1) << "the orthographic view is back";
            EXPECT_FLOAT_EQ(Gl().GetNearClip(), 1.0f);
            EXPECT_FLOAT_EQ(Gl().GetFarClip(), 10000.0f);
            EXPECT_FALSE(Gl().IsLightingEnabled());
            EXPECT_FALSE(Gl().IsBlendEnabled());
            EXPECT_FALSE(Gl().IsAlphaTestEnabled());
        }

        // An index past the last location; the exact 0 also shows that no widget reaches into the
        // sampled band, so the counts above come from the preview.
        gGameOptions.nLevel = 9;
        Open<CUIStateLevelSelect>();
        DrawScreen(GREY);
        EXPECT_EQ(PreviewPixels(), 0) << "no location, no preview";
    }

    // Stands in for a location's model in the registry and keeps the
    // model-view matrix it was last drawn under.
    class RecordingModel : public mdl::CModelQFM
    {
    public:
        // Does not call the base Draw, so nothing reaches the frame; the matrix has to be read
        // here, while the preview's view is still set.
        void Draw() override
        {
            glGetFloatv(GL_MODELVIEW_MATRIX, m_drawnUnder);
            ++m_nDraws;
        }

        // Where the eye stands in the model's own space: -R^T t of the
        // column-major model-view [R | t].
        math::CVector3D EyeInModelSpace() const
        {
            // Column j of the rotation is m[4 * j] to m[4 * j + 2], and the translation is m[12]
            // to m[14]. The transpose stands in for the inverse only while the matrix holds no
            // scaling.
            const float* m = m_drawnUnder;
            float eye[3];
            for (int j = 0; j < 3; ++j)
                eye[j] = -(m[4 * j] * m[12] + m[4 * j + 1] * m[13] + m[4 * j + 2] * m[14]);
            return math::CVector3D(eye[0], eye[1], eye[2]);
        }

        float m_drawnUnder[16] = {};
        int m_nDraws = 0;
    };

    TEST_F(SelectLocation, PreviewStandsAboveTheOriginOrBelowItForTheIslandsAndTurnsAboutItsAxis)
    {
        struct PlacementCase
        {
            int location;
            float height; // where the model's origin is put
        };
        // Expected eye heights follow as 4500 - height: 3500 above the origin for locations 0 to
        // 3, and 7000 for location 4, which is put 2500 below it.
        const PlacementCase cases[] = {{0, 1000.0f}, {1, 1000.0f}, {2, 1000.0f}, {3, 1000.0f}, {4, -2500.0f}};
        for (const PlacementCase& c : cases)
        {
            SCOPED_TRACE("location " + std::to_string(c.location));
            // Declared before the swap guard, so it is destroyed after it: the registry slot
            // points at the real model again before the recorder is gone.
            RecordingModel recorder;
            // The registry gets its own model back however the case ends.
            struct TSwap
            {
                // A reference to the registry's own slot, so writing to it changes what
                // GetGameModel gives; real keeps the pointer found there before the recorder goes
                // in.
                mdl::CModelQFM*& slot;
                mdl::CModelQFM* const real;
                ~TSwap() { slot = real; }
            } swap{GameModels::ModelList[c.location], GameModels::ModelList[c.location]};
            swap.slot = &recorder;

            gGameOptions.nLevel = c.location;
            // Opened after the swap, because the screen picks up its model pointer on entry.
            // Opening passes a time of 0, so the first draw still sees the model unturned.
            CUIStateLevelSelect& screen = Open<CUIStateLevelSelect>();
            DrawScreen(GREY);
            // The eye (0, 4500, 4000) seen from the model, unturned...
            const math::CVector3D still = recorder.EyeInModelSpace();
            // ...and with the model turned a quarter about y: its +x then
            // points along the world's -z, so the eye lies along its -x.
            screen.m_fPreviewAngle = 90.0f;
            // No Frame runs in between, so the angle is exactly 90 when this is drawn.
            DrawScreen(GREY);
            const math::CVector3D turned = recorder.EyeInModelSpace();
            const int draws = recorder.m_nDraws;

            // The open screen still points at the recorder, so it is replaced while the recorder
            // lives. The draw count and both eye positions were copied out beforehand.
            m_ui.ChangeState(new CUIStateModeSelect(m_ui));

            // One draw for each DrawScreen; with none, the matrix would still be all zeros and the
            // positions would mean nothing.
            EXPECT_EQ(draws, 2);
            EXPECT_NEAR(still.x, 0.0f, 0.5f);
            EXPECT_NEAR(still.y, 4500.0f - c.height, 0.5f);
            EXPECT_NEAR(still.z, 4000.0f, 0.5f);
            EXPECT_NEAR(turned.x, -4000.0f, 0.5f);
            EXPECT_NEAR(turned.y, 4500.0f - c.height, 0.5f);
            EXPECT_NEAR(turned.z, 0.0f, 0.5f);
        }
    }

    TEST_F(SelectLocation, PreviewTurnsAtTwentyFiveDegreesASecond)
    {
        gGameOptions.nLevel = 2;
        CUIStateLevelSelect& screen = Open<CUIStateLevelSelect>();
        // From 0 degrees, 0.4 s at 25 degrees a second gives 10.
        Frame(0.4f);
        EXPECT_FLOAT_EQ(screen.m_fPreviewAngle, 10.0f);
        screen.m_fPreviewAngle = 359.5f;
        Frame(0.1f);
        // 359.5 + 2.5 makes 362, which wraps to 2 and keeps the remainder instead of starting
        // again from 0.
        EXPECT_NEAR(screen.m_fPreviewAngle, 2.0f, 1e-4f);
    }

    // The tap moves nLevel from 0 to 3 before the strip is used, so the run must start with the
    // location chosen on this screen.
    TEST_F(SelectLocation, ForwardStripStartsTheRunSilentlyWithMeshCulling)
    {
        m_game.ChangeState(new CGameStateMainMenu(m_game));
        gGameOptions.nGameMode = 1;
        gGameOptions.nLevel = 0;
        CUIStateLevelSelect& screen = Open<CUIStateLevelSelect>();
        Tap(319, 98);
        snd::CSoundManager::GetInstance()->StopAll();
        // A press that slides off the strip still starts the run.
        Press(460, 160);
        Frame();
        EXPECT_TRUE(screen.m_forwardArrow.m_bHighlight);
        // The finger moves away without a Lift, and the strip acts in the frame that finds it
        // gone. The screen has then been replaced, so its reference is not used again.
        Press(240, 200);
        Frame();

        EXPECT_TRUE(GameIs<CGameStateMainGame>());
        EXPECT_TRUE(UiIs<CUIStateMainGame>());
        EXPECT_EQ(gGameOptions.nLevel, 3);
        // Entry had cleared this flag for the preview; starting the run sets it on the chosen
        // model.
        EXPECT_EQ(Model(3)->m_nGeneralFlags, mdl::MODEL_FLAG_CULL_MESHES);
        if (HasSound())
        {
            EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_FWD), 0);
            EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 0);
        }

        // The next visit draws the location in full again.
        m_ui.ChangeState(new CUIStateLevelSelect(m_ui));
        EXPECT_EQ(Model(3)->m_nGeneralFlags, 0u);
    }

    TEST_F(SelectLocation, BackStripLeadsToTheModeScreenAndExitLetsGoOfTheModel)
    {
        gGameOptions.nLevel = 1;
        CUIStateLevelSelect& screen = Open<CUIStateLevelSelect>();
        ASSERT_NE(screen.m_pLocationModel, nullptr);
        // Called by hand while the screen remains the current one, so that its pointer can still
        // be read afterwards; a change of state would take the screen away.
        screen.Exit();
        EXPECT_EQ(screen.m_pLocationModel, nullptr);

        // This screen's forward arrow is the tall one of its own.
        using selecttest::AtlasRect;
        EXPECT_EQ(LookRect(screen.m_forwardArrow, ui::GUI_STATE_NORMAL), (AtlasRect{464, 0, 24, 96}));
        EXPECT_EQ(LookRect(screen.m_forwardArrow, ui::GUI_STATE_PRESSED), (AtlasRect{608, 0, 24, 96}));

        ExpectStripLeadsTo<CUIStateModeSelect>(20, screen.m_backArrow, GameSounds::SOUND_MENU_BACK);
        // Going back leaves the chosen location as it was.
        EXPECT_EQ(gGameOptions.nLevel, 1);
    }
}
