// Every picture a screen shows is cut from the UI atlas by a rectangle the
// screen writes itself, and the asset builder paints each picture at a
// rectangle of its own table: a typo on either side draws the wrong picture.
// Every rectangle a screen, the HUD or a control profile sets must be one of
// the builder's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../Tools/AssetBuilder/Art/UiRects.h"

#include "AtlasRectRecorder.h"
#include "GameOverFixture.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"
#include "GameState/CGameStateMainMenu.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateCredits.h"
#include "UIState/CUIStateGameOverFailure.h"
#include "UIState/CUIStateGameOverScreen.h"
#include "UIState/CUIStateGameOverSuccess.h"
#include "UIState/CUIStateLevelSelect.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateModeSelect.h"
#include "UIState/CUIStateOptions.h"
#include "UIState/CUIStatePauseScreen.h"
#include "UIState/CUIStatePlimmetSelect.h"
#include "UIState/CUIStateRecords.h"
#include "UIState/CUIStateSecretCredits.h"

namespace
{
    using atlasrecorder::TAtlasRect;

    // Touch areas that are never drawn stand on a one-pixel picture at the
    // atlas' corner; the builder paints nothing for them.
    bool IsUndrawnPlaceholder(const TAtlasRect& r)
    {
        return r.x == 0 && r.y == 0 && r.w == 1 && r.h == 1;
    }

    // The menu scene's clouds come from the 3D objects atlas, at the fixed
    // rectangles the builder keeps for them.
    bool IsCloud(const TAtlasRect& r)
    {
        for (const art::AtlasRegion& cloud : {art::objects::kCloud1, art::objects::kCloud2, art::objects::kCloud3})
        {
            if (cloud.x == r.x && cloud.y == r.y && cloud.w == r.w && cloud.h == r.h)
                return true;
        }
        return false;
    }

    const art::UiRect* FindInTable(const TAtlasRect& r)
    {
        for (const art::UiRect& entry : art::kUiRects)
        {
            const art::AtlasRegion& e = entry.rect;
            if (e.x == r.x && e.y == r.y && e.w == r.w && e.h == r.h)
                return &entry;
        }
        return nullptr;
    }

    // The table's entry nearest to r, so a rectangle off by a pixel names
    // the picture it was meant to be.
    const art::UiRect& Nearest(const TAtlasRect& r)
    {
        const art::UiRect* best = &art::kUiRects[0];
        int bestDistance = -1;
        for (const art::UiRect& entry : art::kUiRects)
        {
            const art::AtlasRegion& e = entry.rect;
            const int distance = std::abs(e.x - r.x) + std::abs(e.y - r.y) + std::abs(e.w - r.w) + std::abs(e.h - r.h);
            if (bestDistance < 0 || distance < bestDistance)
            {
                best = &entry;
                bestDistance = distance;
            }
        }
        return *best;
    }

    std::string Describe(int x, int y, int w, int h)
    {
        std::ostringstream out;
        out << "(" << x << ", " << y << ", " << w << ", " << h << ")";
        return out.str();
    }

    // The shared selections a pass enters the screens with. Over passes
    // 0..5 every pilot, plane, mode, location, difficulty and every pair of
    // control scheme and button side comes up once at least.
    void ChooseForPass(int pass)
    {
        gGameOptions.nPilot = pass;
        gGameOptions.nPlane = pass % 3;
        gGameOptions.nGameMode = pass % 4;
        gGameOptions.nLevel = pass % 5;
        gGameOptions.nDifficulty = pass % 3;
        gGameOptions.nControlType = pass % 3;
        gGameInput.nControlType = pass % 3;
        gGameOptions.nButtonSide = pass % 2;
        gGameOptions.nTiltResponse = pass % 2;
        gGameOptions.nCameraType = pass % 2;
        gGameInput.nSpeedSetting = pass % 3;
        gGameOptions.fCountdown = 0.0f;
        gGameOptions.fTimeRemaining = 60.0f;
        gGameOptions.nScore = 100 * pass;
        gGameOptions.nPlacement = -1;
    }

    class AtlasRects : public gameovertest::ScreenWorld
    {
    protected:
        void SetUp() override
        {
            ScreenWorld::SetUp();
            m_savedGlobals.Save();
            gameovertest::FillDistinctTables();
        }

        void TearDown() override
        {
            atlasrecorder::Stop();
            ScreenWorld::TearDown();
            m_savedGlobals.Restore();
        }

    public:
        // Opens the screen and runs a few frames of it (a screen may set a
        // look in its first update), recording the rectangles it sets.
        template <typename Screen>
        void Visit()
        {
            atlasrecorder::Start();
            Open<Screen>();
            for (int frame = 0; frame < 3; ++frame)
                Frame();
            atlasrecorder::Stop();
        }

        // A result screen shows the run's place in its table: the success
        // screen a place in the top three, the failure screen none.
        template <typename Screen>
        void VisitResult(int placement)
        {
            gGameOptions.nGameMode = 1 + gGameOptions.nGameMode % 3;
            gGameOptions.nPlacement = placement;
            Visit<Screen>();
            gGameOptions.nPlacement = -1;
        }

        // The menu's backdrop scene, which cuts the backdrop picture from
        // the UI atlas too.
        void VisitMenuScene()
        {
            atlasrecorder::Start();
            m_game.ChangeState(new CGameStateMainMenu(m_game));
            m_game.Update(FRAME);
            atlasrecorder::Stop();
        }

        struct TScreen
        {
            const char* szName;
            void (AtlasRects::*visit)();
            bool bClouds; // may cut the clouds from the objects atlas
        };

        void VisitSuccess() { VisitResult<CUIStateGameOverSuccess>(1 + gGameOptions.nPilot % 3); }
        void VisitFailure() { VisitResult<CUIStateGameOverFailure>(-1); }

    protected:
        testsupport::SavedGameGlobals m_savedGlobals;
    };
}

TEST_F(AtlasRects, EveryRectangleTheScreensSetIsOneTheBuilderPainted)
{
    const TScreen screens[] = {
        {"main menu screen", &AtlasRects::Visit<CUIStateMainMenu>, false},
        {"menu scene", &AtlasRects::VisitMenuScene, true},
        {"credits screen", &AtlasRects::Visit<CUIStateCredits>, false},
        {"secret credits screen", &AtlasRects::Visit<CUIStateSecretCredits>, false},
        {"options screen", &AtlasRects::Visit<CUIStateOptions>, false},
        {"records screen", &AtlasRects::Visit<CUIStateRecords>, false},
        {"pilot screen", &AtlasRects::Visit<CUIStatePlimmetSelect>, false},
        {"aircraft screen", &AtlasRects::Visit<CUIStateCraftSelect>, false},
        {"mode screen", &AtlasRects::Visit<CUIStateModeSelect>, false},
        {"location screen", &AtlasRects::Visit<CUIStateLevelSelect>, false},
        {"HUD with its control profile", &AtlasRects::Visit<CUIStateMainGame>, false},
        {"pause screen", &AtlasRects::Visit<CUIStatePauseScreen>, false},
        {"game over banner", &AtlasRects::Visit<CUIStateGameOverScreen>, false},
        {"success screen", &AtlasRects::VisitSuccess, false},
        {"failure screen", &AtlasRects::VisitFailure, false},
    };

    std::set<const art::UiRect*> used;
    std::set<std::string> strays;
    for (int pass = 0; pass < 6; ++pass)
    {
        for (const TScreen& screen : screens)
        {
            ChooseForPass(pass);
            (this->*screen.visit)();
            m_ui.ChangeState(nullptr);
            m_game.ChangeState(nullptr);
            const std::vector<TAtlasRect>& rects = atlasrecorder::Rects();
            EXPECT_FALSE(rects.empty()) << "the " << screen.szName << " set no atlas rectangle";
            for (const TAtlasRect& r : rects)
            {
                EXPECT_EQ(r.texW, art::kAtlasSize) << screen.szName;
                EXPECT_EQ(r.texH, art::kAtlasSize) << screen.szName;
                if (IsUndrawnPlaceholder(r) || (screen.bClouds && IsCloud(r)))
                    continue;
                const art::UiRect* entry = FindInTable(r);
                if (entry != nullptr)
                {
                    used.insert(entry);
                    continue;
                }
                const art::UiRect& near = Nearest(r);
                strays.insert("the " + std::string(screen.szName) + " cuts " + Describe(r.x, r.y, r.w, r.h) +
                              " from the UI atlas, which the builder's table (Tools/AssetBuilder/Art/UiRects.h)"
                              " does not have; nearest: " +
                              near.name + " " + Describe(near.rect.x, near.rect.y, near.rect.w, near.rect.h));
            }
        }
    }
    // Each stray rectangle once, however many passes set it.
    for (const std::string& stray : strays)
        ADD_FAILURE() << stray;
    // And the other way: a picture the builder paints that no screen cuts
    // is a rectangle that drifted on one side.
    for (const art::UiRect& entry : art::kUiRects)
    {
        EXPECT_TRUE(used.count(&entry) != 0)
            << "no screen cuts the builder's " << entry.name << " "
            << Describe(entry.rect.x, entry.rect.y, entry.rect.w, entry.rect.h);
    }
}
