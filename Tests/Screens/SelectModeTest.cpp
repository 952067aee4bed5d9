/*
 * Drives the game mode screen by taps, slides and the strips at the screen edges, and checks
 * nGameMode, the selected button and the two text lines after each. A test sets nGameMode before
 * it opens the screen, since entry shows the mode held there. Selecting a mode writes nGameMode,
 * while entering or leaving by a strip must not. Sounds are counted only where the sound manager
 * has sources, and after a StopAll, so that earlier ones do not count.
 */
#include <gtest/gtest.h>

#include <string>

#include "SaveData.h"
#include "SelectScreenWorld.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateLevelSelect.h"
#include "UIState/CUIStateModeSelect.h"

namespace
{
    class SelectMode : public selecttest::SelectWorld
    {
    protected:
        // Gives -1 when no mode button is selected.
        static int Selected(const CUIStateModeSelect& screen)
        {
            return SelectedIndex(screen.m_modeButtons, GAME_MODE_COUNT);
        }
    };

    // One tap in UI coordinates and the mode, button index and text lines it should leave.
    struct ModeCase
    {
        int x, y;
        int mode;
        const char* line1;
        const char* line2;
    };

    // Centres, and one pixel inside a corner of each picture (194 x 110).
    const ModeCase ModeCases[] = {
        {141, 228, 0, "Fly wherever your fancy takes you!", "Arrrrr!"},
        {435, 282, 1, "Fly through as many rings as you can", "before the time runs out."},
        {45, 61, 2, "Burst as many balloons as you can", "before the time runs out."},
        {339, 115, 3, "Collect as much loot as you can.", "This be my kind of mode!"},
    };

    // The corner rows check the picture size: 435, 282 is 96 right of and 54 above the centre 339,
    // 228, and 45, 61 is as far the other way from 141, 115.
    TEST_F(SelectMode, TapOnAModeSelectsIt)
    {
        for (const ModeCase& c : ModeCases)
        {
            SCOPED_TRACE("mode " + std::to_string(c.mode));
            // Begins with a different mode, 3 for mode 0 and 0 for the others, so that the tap has
            // something to change.
            gGameOptions.nGameMode = c.mode == 0 ? 3 : 0;
            CUIStateModeSelect& screen = Open<CUIStateModeSelect>();
            snd::CSoundManager::GetInstance()->StopAll();
            Tap(c.x, c.y);
            EXPECT_EQ(gGameOptions.nGameMode, c.mode);
            EXPECT_EQ(Selected(screen), c.mode);
            EXPECT_STREQ(screen.m_panelLine1.m_szText, c.line1);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
            }
        }
    }

    TEST_F(SelectMode, TapOnTheSelectedModeShowsItsLinesAgain)
    {
        gGameOptions.nGameMode = 2;
        CUIStateModeSelect& screen = Open<CUIStateModeSelect>();
        Tap(141, 115);
        snd::CSoundManager::GetInstance()->StopAll();
        // Overwritten so that the old text can return only if the second tap sets it again, even
        // though the mode stays 2.
        screen.m_panelLine1.SetText("something else");
        Tap(141, 115);
        EXPECT_EQ(gGameOptions.nGameMode, 2);
        EXPECT_EQ(Selected(screen), 2);
        EXPECT_STREQ(screen.m_panelLine1.m_szText, "Burst as many balloons as you can");
        if (HasSound())
        {
            EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
        }
    }

    TEST_F(SelectMode, EnterShowsTheCurrentModeAndWritesNothing)
    {
        struct EntryCase
        {
            int mode;
            int selected;
            const char* line1;
            const char* line2;
        };
        // 4 and -1 fall just outside the four modes: no button is selected, the prompt appears and
        // nGameMode keeps the odd value.
        const EntryCase cases[] = {
            {0, 0, "Fly wherever your fancy takes you!", "Arrrrr!"},
            {3, 3, "Collect as much loot as you can.", "This be my kind of mode!"},
            {4, -1, "Please", "Select A Game Mode."},
            {-1, -1, "Please", "Select A Game Mode."},
        };
        for (const EntryCase& c : cases)
        {
            SCOPED_TRACE("mode " + std::to_string(c.mode));
            gGameOptions.nGameMode = c.mode;
            CUIStateModeSelect& screen = Open<CUIStateModeSelect>();
            EXPECT_EQ(gGameOptions.nGameMode, c.mode);
            EXPECT_EQ(Selected(screen), c.selected);
            EXPECT_STREQ(screen.m_panelLine1.m_szText, c.line1);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
        }
    }

    TEST_F(SelectMode, PressThatSlidesOffAModeStillSelectsIt)
    {
        gGameOptions.nGameMode = 0;
        CUIStateModeSelect& screen = Open<CUIStateModeSelect>();
        Press(339, 228);
        Frame();
        // The first press was on the centre of mode 1. This one moves the finger without lifting
        // it, and the selection comes in the frame that finds it off the picture.
        Press(240, 170); // between the rows
        Frame();
        EXPECT_EQ(gGameOptions.nGameMode, 1);
        EXPECT_EQ(Selected(screen), 1);
    }

    TEST_F(SelectMode, StripsLeadToThePlaneAndLocationScreensAndWriteNothing)
    {
        gGameOptions.nGameMode = 2;
        const CUIStateModeSelect& back = Open<CUIStateModeSelect>();
        ExpectStripLeadsTo<CUIStateCraftSelect>(20, back.m_backArrow, GameSounds::SOUND_MENU_BACK);
        // The first strip has left the plane screen in the UI manager, so the mode screen is
        // opened anew for the other direction.
        const CUIStateModeSelect& forward = Open<CUIStateModeSelect>();
        ExpectStripLeadsTo<CUIStateLevelSelect>(460, forward.m_forwardArrow, GameSounds::SOUND_MENU_FWD);
        EXPECT_EQ(gGameOptions.nGameMode, 2);
    }
}
