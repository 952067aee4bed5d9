/*
 * Drives the pilot screen and checks the chosen pilot, the selected button, the text lines and the
 * three values in gGameOptions.nPilotStats. These values follow the pilot: both a tap and entry
 * with a valid nPilot write them, so a test has to set nPilot, and any marker values, before it
 * opens the screen. Taps that miss and pilots outside the table must leave the options as they
 * were. The last test leaves by the strips at both edges.
 */
#include <gtest/gtest.h>

#include <string>

#include "SaveData.h"
#include "SelectScreenWorld.h"
#include "UIState/CUIStateCraftSelect.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStatePlimmetSelect.h"

namespace
{
    class SelectPilot : public selecttest::SelectWorld
    {
    protected:
        // Gives -1 when no pilot button is selected.
        static int Selected(const CUIStatePlimmetSelect& screen)
        {
            return SelectedIndex(screen.m_pilotButtons, PILOT_COUNT);
        }
    };

    // One tap and its outcome; stats holds the values expected in nPilotStats, in the same order.
    struct PilotCase
    {
        int x, y;
        int pilot;
        int stats[3];
        const char* line1;
        const char* line2;
    };

    // One pixel inside a corner of each picture, or its centre.
    const PilotCase PilotCases[] = {
        {108, 229, 0, {3, 1, 5}, "Taku is a talented young pilot", "who can sometimes be quite reckless."},
        {177, 174 + 1, 1, {4, 5, 1}, "Earl is an experienced pilot who is currently",
         "an airline pilot for Lookfar Air."},
        {435, 283, 2, {1, 3, 4}, "Mito is one of the local air pirates, and an expert",
         "smuggler. A man out of me own heart."},
        {45, 61, 3, {2, 1, 3}, "Fio is a young pilot who works for her father's", "haulage firm."},
        {240, 115, 4, {3, 4, 2}, "Mei has been flying her whole life and has",
         "recently earned her wings to fly in the military."},
        {372, 115, 5, {5, 4, 0}, "Uki is a skilled but cautious pilot", "who runs her own air tours company."},
    };

    TEST_F(SelectPilot, TapOnAPilotSelectsItAndWritesItsAttributes)
    {
        for (const PilotCase& c : PilotCases)
        {
            SCOPED_TRACE("pilot " + std::to_string(c.pilot));
            // Begins with another pilot, whose values entry has already written. For pilot 0 that
            // is pilot 5 with 5, 4, 0, which the tap must turn into 3, 1, 5.
            gGameOptions.nPilot = c.pilot == 0 ? 5 : 0;
            CUIStatePlimmetSelect& screen = Open<CUIStatePlimmetSelect>();
            snd::CSoundManager::GetInstance()->StopAll();
            Tap(c.x, c.y);

            EXPECT_EQ(gGameOptions.nPilot, c.pilot);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(gGameOptions.nPilotStats[i], c.stats[i]);
            EXPECT_EQ(Selected(screen), c.pilot);
            EXPECT_STREQ(screen.m_panelLine1.m_szText, c.line1);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
            }
        }
    }

    // The misses sit right beside taps that hit: y 174 misses pilot 1 where 175 selects it, and y
    // 60 misses pilot 4 where 61 still selects pilot 3 in the same row.
    TEST_F(SelectPilot, TapOutsideEveryPictureChangesNothing)
    {
        // Just outside the edges of pilots 0, 1 and 4, and between the rows.
        const int misses[][2] = {{44, 229}, {108, 284}, {240, 174}, {240, 60}, {306, 172}};
        gGameOptions.nPilot = 4;
        CUIStatePlimmetSelect& screen = Open<CUIStatePlimmetSelect>();
        // One screen takes all the misses, and the check after each one names the point that
        // changed something.
        for (const auto& miss : misses)
        {
            Tap(miss[0], miss[1]);
            EXPECT_EQ(gGameOptions.nPilot, 4) << miss[0] << ", " << miss[1];
            EXPECT_EQ(Selected(screen), 4);
        }
    }

    TEST_F(SelectPilot, EnterShowsTheCurrentPilotAndWritesItsAttributes)
    {
        struct EntryCase
        {
            int pilot;
            int selected;
            int stats[3]; // what nPilotStats holds afterwards
            const char* line1;
        };
        // For -1 and 6, just outside the six pilots, the stats must stay at the 9 written below;
        // no pilot has a 9, so any write would show.
        const EntryCase cases[] = {
            {5, 5, {5, 4, 0}, "Uki is a skilled but cautious pilot"},
            {1, 1, {4, 5, 1}, "Earl is an experienced pilot who is currently"},
            {-1, -1, {9, 9, 9}, "Please"},
            {6, -1, {9, 9, 9}, "Please"},
        };
        for (const EntryCase& c : cases)
        {
            SCOPED_TRACE("pilot " + std::to_string(c.pilot));
            gGameOptions.nPilot = c.pilot;
            // Filled before the screen opens, because entry is what replaces these values.
            for (int& stat : gGameOptions.nPilotStats)
                stat = 9;
            CUIStatePlimmetSelect& screen = Open<CUIStatePlimmetSelect>();
            EXPECT_EQ(gGameOptions.nPilot, c.pilot);
            EXPECT_EQ(Selected(screen), c.selected);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(gGameOptions.nPilotStats[i], c.stats[i]);
            EXPECT_STREQ(screen.m_panelLine1.m_szText, c.line1);
            if (c.selected == -1)
            {
                EXPECT_STREQ(screen.m_panelLine2.m_szText, "Select A Pilot.");
            }
        }
    }

    TEST_F(SelectPilot, PressThatSlidesOffAPilotStillSelectsIt)
    {
        gGameOptions.nPilot = 0;
        CUIStatePlimmetSelect& screen = Open<CUIStatePlimmetSelect>();
        // The centre of pilot 2. The finger then slides away without a Lift, and the frame that
        // finds it off the picture makes the selection.
        Press(372, 229);
        Frame();
        Press(240, 300); // onto the header, off every picture
        Frame();
        EXPECT_EQ(gGameOptions.nPilot, 2);
        EXPECT_EQ(Selected(screen), 2);
    }

    TEST_F(SelectPilot, StripsLeadToTheMainMenuAndThePlaneScreen)
    {
        const CUIStatePlimmetSelect& back = Open<CUIStatePlimmetSelect>();
        ExpectStripLeadsTo<CUIStateMainMenu>(20, back.m_backArrow, GameSounds::SOUND_MENU_BACK);
        // The back strip has put the main menu in the UI manager, so the forward strip needs a
        // pilot screen of its own.
        const CUIStatePlimmetSelect& forward = Open<CUIStatePlimmetSelect>();
        ExpectStripLeadsTo<CUIStateCraftSelect>(460, forward.m_forwardArrow, GameSounds::SOUND_MENU_FWD);
    }
}
