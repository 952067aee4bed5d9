/*
 * Checks the options screen from entry to leaving. A test sets the live options, opens the screen,
 * taps choices and compares the result. A tap changes gGameOptions at once, along with the copies
 * of the control type in gGameInput and of the camera type in the game camera. The file is written
 * only on accept, while cancel puts back the values found on entry. SetOptions therefore has to
 * run before Open, since the screen takes its selection and its values to restore from there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Camera/CGameCamera.h"
#include "SaveData.h"
#include "SelectScreenWorld.h"
#include "TempDir.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateOptions.h"

namespace
{
    // The five saved options in row order.
    struct Options
    {
        // The index is the row: difficulty, control type, button side, tilt response, camera type.
        // The test tables use the same order, and rows 1 and 4 are the ones with a second copy
        // elsewhere.
        int values[CUIStateOptions::NUM_ROWS];
    };

    Options LiveOptions()
    {
        return {{gGameOptions.nDifficulty, gGameOptions.nControlType, gGameOptions.nButtonSide,
                 gGameOptions.nTiltResponse, gGameOptions.nCameraType}};
    }

    void SetOptions(const Options& options)
    {
        gGameOptions.nDifficulty = options.values[0];
        gGameOptions.nControlType = options.values[1];
        gGameOptions.nButtonSide = options.values[2];
        gGameOptions.nTiltResponse = options.values[3];
        gGameOptions.nCameraType = options.values[4];
        // Sets the two copies as well, so that ExpectOptions can compare them even in a test that
        // never taps the control or camera row.
        gGameInput.nControlType = options.values[1];
        cam::gGameCamera.m_nCameraType = options.values[4];
    }

    // The choice buttons of each row, left to right.
    const int RowFirst[CUIStateOptions::NUM_ROWS] = {0, 3, 6, 8, 10};
    // A row's first button plus its count gives the first button of the next row: 0 + 3 = 3, 3 + 3
    // = 6, 6 + 2 = 8, 8 + 2 = 10, and 10 + 2 makes 12 buttons. Both arrays have to change
    // together.
    const int RowCount[CUIStateOptions::NUM_ROWS] = {3, 3, 2, 2, 2};

    class OptionsScreen : public selecttest::SelectWorld
    {
    protected:
        void SetUp() override
        {
            SelectWorld::SetUp();
            // SetOptions overwrites the camera's own field, which is not part of gGameOptions, so
            // the fixture keeps the value and puts it back in TearDown.
            m_savedCameraType = cam::gGameCamera.m_nCameraType;
        }

        void TearDown() override
        {
            cam::gGameCamera.m_nCameraType = m_savedCameraType;
            SelectWorld::TearDown();
        }

        // The selected button of the row, counted from the row's left end.
        static int SelectedInRow(const CUIStateOptions& screen, int row)
        {
            // The result is a position within the row, not an option value, and -1 when no button
            // is selected. In the camera row the two run opposite ways: position 1 stands for
            // value 0.
            return SelectedIndex(screen.m_choiceButtons + RowFirst[row], RowCount[row]);
        }

        static void ExpectOptions(const Options& expected)
        {
            const Options now = LiveOptions();
            for (int row = 0; row < CUIStateOptions::NUM_ROWS; ++row)
                EXPECT_EQ(now.values[row], expected.values[row]) << "row " << row;
            EXPECT_EQ(gGameInput.nControlType, expected.values[1]) << "the control record's mirror";
            EXPECT_EQ(cam::gGameCamera.m_nCameraType, expected.values[4]) << "the game camera's mirror";
        }

        // Two buttons click in the same frame: a press on a that slides to
        // b without time passing, then a lift that completes both releases.
        void ClickBothInOneFrame(int ax, int ay, int bx, int by)
        {
            Press(ax, ay);
            Frame();
            Press(bx, by);
            // The slide frame carries no time, so the release on a cannot finish ahead of the one
            // on b. The last frame has a little time, and both finish in it.
            Frame(0.0f);
            Lift();
            Frame(0.01f);
        }

        std::vector<unsigned char> OptionsFile() const
        {
            // The tests read an empty result as no file written.
            return testsupport::TempDir::Read(m_documents.File("FWOptions.sav"));
        }

    private:
        int m_savedCameraType = 0;
    };

    // One tap and its outcome. The value is what the option receives and the position is where the
    // button sits; they are equal in the first four rows and differ in the camera row.
    struct ChoiceCase
    {
        int x, y;
        int row;
        int value;
        int position; // in the row, from the left
        const char* line1;
        const char* line2;
    };

    // Several points lie one unit inside a button's corner. Hard is centred on (388, 232) and
    // measures 88 by 24, so it ends at (432, 244) and a tap at (431, 243) still hits.
    const ChoiceCase ChoiceCases[] = {
        {204, 232, 0, 0, 0, "This selects the easy difficulty.", "Each difficulty has a different item layout."},
        {296, 232, 0, 1, 1, "This selects the medium difficulty.", "Each difficulty has a different item layout."},
        {431, 243, 0, 2, 2, "This selects the hard difficulty.", "Each difficulty has a different item layout."},
        {161, 187, 1, 0, 0, "This control type uses buttons for", "climb, dive, left and right"},
        {296, 198, 1, 1, 1, "This control method has buttons for", "climb and dive and you must tilt to turn"},
        {388, 198, 1, 2, 2, "This is for pros like me...", "The plane movement is all controlled by tilting"},
        {227, 164, 2, 0, 0, "The dive and climb buttons", "will be on the left side of the screen."},
        {430, 175, 2, 1, 1, "The dive and climb buttons", "will be on the right side of the screen."},
        {161, 119, 3, 0, 0, "The plane tilts will closely match", "your movements."},
        {364, 130, 3, 1, 1, "The plane movement will start past", "a tilt point."},
        // The camera row: the left button writes 1, the right one 0.
        {227, 96, 4, 1, 0, "The camera is behind the plane", "and follows movement exactly."},
        {431, 107, 4, 0, 1, "The camera is a distance away from the plane", "with delayed turns."},
    };

    TEST_F(OptionsScreen, TapOnAChoiceSetsItsOptionAndMirrorAtOnce)
    {
        for (const ChoiceCase& c : ChoiceCases)
        {
            SCOPED_TRACE("row " + std::to_string(c.row) + " value " + std::to_string(c.value));
            Options before = {{1, 1, 1, 1, 1}};
            // The row under test starts at a value other than the one tapped, so the tap has to
            // change it: value 0 starts from 1, values 1 and 2 start from 0. The other rows hold 1
            // and must keep it.
            before.values[c.row] = c.value == 0 ? 1 : 0;
            SetOptions(before);
            CUIStateOptions& screen = Open<CUIStateOptions>();
            // Called after Open, so the single click sound counted below is the one made by the
            // tap.
            snd::CSoundManager::GetInstance()->StopAll();
            Tap(c.x, c.y);

            Options expected = before;
            expected.values[c.row] = c.value;
            ExpectOptions(expected);
            EXPECT_EQ(SelectedInRow(screen, c.row), c.position);
            EXPECT_STREQ(screen.m_panelLine1.m_szText, c.line1);
            EXPECT_STREQ(screen.m_panelLine2.m_szText, c.line2);
            if (HasSound())
            {
                EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
            }
            EXPECT_TRUE(OptionsFile().empty()) << "a tap writes no file";
        }
    }

    TEST_F(OptionsScreen, ChoicesAndArrowsAreCutFromTheirAtlasRectangles)
    {
        using selecttest::AtlasRect;
        struct LookCase
        {
            int choice;
            AtlasRect selected;
            AtlasRect unselected;
        };
        const LookCase cases[] = {
            {0, {688, 590, 88, 24}, {600, 590, 88, 24}},   {5, {688, 470, 88, 24}, {600, 470, 88, 24}},
            {6, {734, 446, 134, 24}, {600, 446, 134, 24}}, {9, {248, 318, 134, 24}, {248, 342, 134, 24}},
            {10, {248, 270, 134, 24}, {248, 294, 134, 24}}, {11, {248, 222, 134, 24}, {248, 246, 134, 24}},
        };
        const CUIStateOptions& screen = Open<CUIStateOptions>();
        for (const LookCase& c : cases)
        {
            const ui::CUIButton& button = screen.m_choiceButtons[c.choice];
            // A selected choice wears the normal look and an unselected one the disabled look; no
            // separate selected state is involved. For choice 0 the selected picture lies directly
            // right of the other, 600 + 88 = 688, and for choices 9 to 11 it lies 24 above.
            EXPECT_EQ(LookRect(button, ui::GUI_STATE_NORMAL), c.selected) << "choice " << c.choice;
            EXPECT_EQ(LookRect(button, ui::GUI_STATE_DISABLED), c.unselected) << "choice " << c.choice;
        }
        EXPECT_EQ(LookRect(screen.m_backArrow, ui::GUI_STATE_NORMAL), (AtlasRect{464, 96, 24, 64}));
        EXPECT_EQ(LookRect(screen.m_backArrow, ui::GUI_STATE_PRESSED), (AtlasRect{608, 96, 24, 64}));
        EXPECT_EQ(LookRect(screen.m_forwardArrow, ui::GUI_STATE_NORMAL), (AtlasRect{440, 0, 24, 72}));
        EXPECT_EQ(LookRect(screen.m_forwardArrow, ui::GUI_STATE_PRESSED), (AtlasRect{584, 0, 24, 72}));
    }

    TEST_F(OptionsScreen, TapOnTheSelectedChoiceShowsItsLinesAgain)
    {
        SetOptions({{0, 0, 0, 0, 0}});
        CUIStateOptions& screen = Open<CUIStateOptions>();
        snd::CSoundManager::GetInstance()->StopAll();
        // Camera value 0 belongs to the right button, which is thus already selected. The tap
        // leaves the options as they are but still plays the click and replaces the greeting with
        // the lines of that choice.
        Tap(365, 96);
        ExpectOptions({{0, 0, 0, 0, 0}});
        EXPECT_EQ(SelectedInRow(screen, 4), 1);
        EXPECT_STREQ(screen.m_panelLine1.m_szText, "The camera is a distance away from the plane");
        if (HasSound())
        {
            EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
        }
    }

    TEST_F(OptionsScreen, EnterSelectsTheCurrentValuesAndGreets)
    {
        struct EntryCase
        {
            Options options;
            int selected[CUIStateOptions::NUM_ROWS]; // position in each row, -1 none
        };
        // The last case holds values that no button stands for: its rows show no selection, and
        // the final ExpectOptions checks that the screen leaves such values as they are and does
        // not correct them on entry.
        const EntryCase cases[] = {
            {{{0, 0, 0, 0, 0}}, {0, 0, 0, 0, 1}},
            {{{2, 2, 1, 1, 1}}, {2, 2, 1, 1, 0}},
            {{{1, 1, 0, 1, 0}}, {1, 1, 0, 1, 1}},
            {{{3, -1, 2, 5, 7}}, {-1, -1, -1, -1, -1}},
        };
        for (const EntryCase& c : cases)
        {
            SCOPED_TRACE("difficulty " + std::to_string(c.options.values[0]));
            SetOptions(c.options);
            CUIStateOptions& screen = Open<CUIStateOptions>();
            for (int row = 0; row < CUIStateOptions::NUM_ROWS; ++row)
                EXPECT_EQ(SelectedInRow(screen, row), c.selected[row]) << "row " << row;
            EXPECT_STREQ(screen.m_panelLine1.m_szText, "Ahoy there fancy pants. Select an option and");
            EXPECT_STREQ(screen.m_panelLine2.m_szText, "I'll tell you a tale about it.");
            ExpectOptions(c.options);
        }
    }

    TEST_F(OptionsScreen, CancelPutsBackWhatTheScreenFound)
    {
        const Options found = {{1, 1, 1, 0, 0}};
        SetOptions(found);
        Open<CUIStateOptions>();
        // The five taps change all five rows, from {1, 1, 1, 0, 0} to {2, 0, 0, 1, 1}, so a row
        // that cancel failed to restore would show up.
        Tap(388, 232); // hard
        Tap(204, 198); // buttons only
        Tap(227, 164); // left
        Tap(364, 130); // past a point
        Tap(227, 96);  // behind
        ExpectOptions({{2, 0, 0, 1, 1}});

        const CUIStateOptions& screen = Current<CUIStateOptions>();
        ExpectStripLeadsTo<CUIStateMainMenu>(20, screen.m_backArrow, GameSounds::SOUND_MENU_BACK);
        // This also covers the copies in gGameInput and in the camera, which cancel has to put
        // back together with the options.
        ExpectOptions(found);
        EXPECT_TRUE(OptionsFile().empty()) << "cancel writes nothing";
    }

    TEST_F(OptionsScreen, AcceptWritesTheLastTappedValueOfEachRow)
    {
        SetOptions({{1, 1, 1, 0, 0}});
        Open<CUIStateOptions>();
        Tap(204, 232); // easy
        Tap(296, 232); // medium
        Tap(204, 232); // easy again
        Tap(388, 198); // all tilt
        Tap(227, 96);  // behind
        // Difficulty was tapped three times and keeps the last choice, easy. Rows 2 and 3 were not
        // tapped and keep 1 and 0 from the start.
        const Options tapped = {{0, 2, 1, 0, 1}};
        ExpectOptions(tapped);

        const CUIStateOptions& screen = Current<CUIStateOptions>();
        ExpectStripLeadsTo<CUIStateMainMenu>(460, screen.m_forwardArrow, GameSounds::SOUND_MENU_FWD);
        ExpectOptions(tapped);
        const std::vector<unsigned char> expected = {2, 0, 4, 0, 0, 0, 0, 0, 2, 0, 0, 0,
                                                     1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        // The whole file is compared, so a change in its length, field order or field width fails
        // here, not just a wrong value.
        EXPECT_EQ(OptionsFile(), expected);
    }

    TEST_F(OptionsScreen, AcceptWithoutAWritableFileStillLeavesWithTheNewValues)
    {
        ASSERT_EQ(BuildSaveFilePaths(""), 1); // no documents directory: saving fails
        SetOptions({{1, 1, 1, 0, 0}});
        const CUIStateOptions& screen = Open<CUIStateOptions>();
        Tap(388, 232);
        // Capture starts right before leaving and must be ended by GetCapturedStderr, which also
        // returns the text. A failed save has to report itself there without keeping the player on
        // the screen.
        testing::internal::CaptureStderr();
        ExpectStripLeadsTo<CUIStateMainMenu>(460, screen.m_forwardArrow, GameSounds::SOUND_MENU_FWD);
        const std::string console = testing::internal::GetCapturedStderr();
        ExpectOptions({{2, 1, 1, 0, 0}});
        EXPECT_TRUE(OptionsFile().empty());
        EXPECT_NE(console.find("the options file could not be written"), std::string::npos) << console;
    }

    TEST_F(OptionsScreen, ClicksInDifferentRowsInOneFrameAreAllApplied)
    {
        SetOptions({{1, 1, 1, 0, 0}});
        CUIStateOptions& screen = Open<CUIStateOptions>();
        snd::CSoundManager::GetInstance()->StopAll();
        // Easy is touched last, yet the panel ends with the lines of the button side, because the
        // rows are applied from top to bottom and not in the order of the touches. Both clicks
        // sound, hence the count of two.
        ClickBothInOneFrame(364, 164, 204, 232); // right side, then easy
        ExpectOptions({{0, 1, 1, 0, 0}});
        EXPECT_EQ(SelectedInRow(screen, 0), 0);
        // The button-side row is applied after the difficulty row.
        EXPECT_STREQ(screen.m_panelLine2.m_szText, "will be on the right side of the screen.");
        if (HasSound())
        {
            EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 2);
        }
    }

    TEST_F(OptionsScreen, TwoClicksInOneRowInOneFrameApplyTheFirstInTestOrder)
    {
        struct PairCase
        {
            int ax, ay, bx, by;
            int row;
            int value;
        };
        // The outcome depends on the order in which the screen tests its buttons, not on which was
        // pressed first. The camera pair appears in both directions and gives 0 each time, and
        // hard pressed before medium still gives medium.
        const PairCase cases[] = {
            {204, 232, 296, 232, 0, 0}, // easy before medium
            {388, 232, 296, 232, 0, 1}, // medium before hard
            {227, 96, 365, 96, 4, 0},   // the camera row tests its right button first
            {365, 96, 227, 96, 4, 0},
        };
        for (const PairCase& c : cases)
        {
            SCOPED_TRACE("row " + std::to_string(c.row) + " at " + std::to_string(c.ax));
            // The starting values differ from the expected ones in the tested row: difficulty
            // starts at 2 and ends at 0 or 1, while the camera starts at 1 and ends at 0. A click
            // that was dropped would therefore be noticed.
            SetOptions({{2, 1, 1, 0, 1}});
            if (c.row == 4)
                SetOptions({{1, 1, 1, 0, 1}});
            CUIStateOptions& screen = Open<CUIStateOptions>();
            ClickBothInOneFrame(c.ax, c.ay, c.bx, c.by);
            EXPECT_EQ(LiveOptions().values[c.row], c.value);
            // In the camera row the position is the value turned round, 1 - 0 = 1 for the right
            // button; in the difficulty row both are the same.
            EXPECT_EQ(SelectedInRow(screen, c.row), c.row == 4 ? 1 - c.value : c.value);
        }
    }
}
