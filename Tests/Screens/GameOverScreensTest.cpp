// The game-over banner and the failure screen on the real renderer, sound
// pool and bundle: which screen the banner leads to, what the failure table
// shows, its sound, both exits, and what it draws.
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameOverFixture.h"
#include "GameState/CGameStateMainGame.h"
#include "GameState/CGameStateMainMenu.h"
#include "UI/CUIStaticImage.h"
#include "UIState/CUIStateGameOverFailure.h"
#include "UIState/CUIStateGameOverScreen.h"
#include "UIState/CUIStateGameOverSuccess.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateRecords.h"

using namespace gameovertest;

namespace
{
    // A widget's normal look is the atlas rectangle (x, y, w, h) when its
    // bottom-left corner sits at (x, y) / 1024.
    void ExpectShowsRect(const ui::CUIBase& widget, const int (&rect)[4])
    {
        // Corner 0 is the bottom-left one, and pixel positions become texture coordinates by
        // dividing by the atlas size of 1024.
        EXPECT_FLOAT_EQ(widget.m_stateUV[ui::GUI_STATE_NORMAL][0].x, rect[0] / 1024.0f);
        EXPECT_FLOAT_EQ(widget.m_stateUV[ui::GUI_STATE_NORMAL][0].y, rect[1] / 1024.0f);
        // Corner 3 lies opposite corner 0, so its x is the left edge plus the width; an icon at x
        // 100 that is 50 wide must end at 150 / 1024.
        EXPECT_FLOAT_EQ(widget.m_stateUV[ui::GUI_STATE_NORMAL][3].x, (rect[0] + rect[2]) / 1024.0f);
    }

    // The look drawn this frame is the atlas rectangle (x, y, w, h).
    void ExpectShowsLook(const ui::CUIBase& widget, const int (&rect)[4])
    {
        // m_currentUV follows the state the widget is in, unlike the per-state table above, so
        // this check can tell a pressed look from a normal one.
        EXPECT_FLOAT_EQ(widget.m_currentUV[0].x, rect[0] / 1024.0f);
        EXPECT_FLOAT_EQ(widget.m_currentUV[0].y, rect[1] / 1024.0f);
        // The opposite corner is checked by its y here: {392, 48, 24, 168} must end at (48 + 168)
        // / 1024 = 216 / 1024.
        EXPECT_FLOAT_EQ(widget.m_currentUV[3].y, (rect[1] + rect[3]) / 1024.0f);
    }

    // Sums the absolute differences of red, green and blue and allows 12 in total, so small
    // rounding in blending does not count. Against black, {4, 4, 4} gives 12 and is the same,
    // while {5, 4, 4} gives 13 and differs.
    bool Differs(const Rgba& a, const Rgba& b)
    {
        int diff = 0;
        for (int c = 0; c < 3; ++c)
            diff += std::abs(a[c] - b[c]);
        return diff > 12;
    }

    // The colour DrawScreen clears to by default, so a pixel that matches it was left undrawn or
    // drawn black.
    const Rgba BLACK = {0, 0, 0};
}

// Adds nothing to ScreenWorld but a suite name of its own. The static world is started and stopped
// once per suite, so it runs once for these tests and again for GameOverFailure.
class GameOverBanner : public ScreenWorld
{
};

// Runs the banner once for each placement and checks which screen a tap opens: -1 means the run
// did not place, and 0 to 3 all lead to the success screen.
TEST_F(GameOverBanner, LeadsToSuccessOnlyWhenTheRunPlaced)
{
    struct Case
    {
        int placement;
        bool success;
    };
    const Case cases[] = {{-1, false}, {1, true}, {2, true}, {3, true}, {0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.placement);
        gGameOptions.nGameMode = 2;
        gGameOptions.nPlacement = c.placement;
        m_game.ChangeState(new CGameStateMainMenu(m_game));
        // The address identifies the scene, so the comparison after the tap fails even if the
        // scene was replaced by another of the same type.
        const IState* scene = m_game.GetCurrentState();

        Open<CUIStateGameOverScreen>();
        Tap(240, 160);

        // Both types are checked, so a banner that ignored the tap fails in every case: one of the
        // two expectations always asks for a screen that is there.
        EXPECT_EQ(UiIs<CUIStateGameOverSuccess>(), c.success);
        EXPECT_EQ(UiIs<CUIStateGameOverFailure>(), !c.success);
        EXPECT_EQ(m_game.GetCurrentState(), scene) << "the finished run stays behind the screens";
    }
}

TEST_F(GameOverBanner, WaitsForATapInsideTheBannerOnly)
{
    gGameOptions.nPlacement = -1;
    // A finger still down from the last frame of play presses nothing.
    Press(240, 160);
    // Opened with the touch already down, so the screen never sees this finger arrive; neither
    // holding it nor lifting it may count as a tap.
    Open<CUIStateGameOverScreen>();
    for (int i = 0; i < 5; ++i)
        Frame();
    Lift();
    // 600 frames of 1/60 s are ten seconds without input.
    for (int i = 0; i < 600; ++i)
        Frame();
    ASSERT_TRUE(UiIs<CUIStateGameOverScreen>()) << "no time-out";

    // The banner is 480 x 40 on (240, 160): its edges at y 140 and 180 are
    // outside it.
    const int outside[][2] = {{240, 180}, {240, 140}, {240, 250}, {100, 60}};
    for (const auto& point : outside)
    {
        Tap(point[0], point[1]);
        // One frame more than Tap runs, so a click that arrived late would still be caught at this
        // point and not blamed on the next one.
        Frame();
        ASSERT_TRUE(UiIs<CUIStateGameOverScreen>()) << point[0] << ", " << point[1];
    }
    EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_BACK) + PlayingSources(GameSounds::SOUND_MENU_FWD), 0);

    // The near corner just inside the banner: it spans x 0 to 480, and y 141 is one above the
    // excluded edge at 140. This also shows that the banner still reacts after all the misses.
    Tap(2, 141);
    EXPECT_TRUE(UiIs<CUIStateGameOverFailure>());
}

TEST_F(GameOverBanner, DrawsOneBandAcrossTheMiddle)
{
    Open<CUIStateGameOverScreen>();
    DrawScreen();
    for (int x : {5, 240, 474})
        EXPECT_TRUE(Differs(At(x, 160), BLACK)) << "banner at x " << x;
    // Heights on both sides of the band, clear of its edges at 140 and 180, must keep the clear
    // colour.
    for (int y : {130, 190, 300, 20})
        EXPECT_FALSE(Differs(At(240, y), BLACK)) << "nothing at y " << y;
}

// Gives the failure screen's tests their own suite on the same ScreenWorld fixture.
class GameOverFailure : public ScreenWorld
{
};

// Opens the screen for several mode, difficulty and location choices and compares each row with
// the table in memory. The options are set before Open because the new screen takes its table from
// them as it enters.
TEST_F(GameOverFailure, ShowsTheStoredPlacesOfTheRunsTable)
{
    struct Case
    {
        int mode;
        int difficulty;
        int location;
    };
    // Modes count from 1, while difficulty and location are plain indices; Table subtracts the 1.
    // For {2, 1, 3} the first place is named "BIA", scores 10000 + 1000 + 100 + 30 = 11130, and
    // has pilot 5 and plane 1.
    const Case cases[] = {{1, 0, 0}, {2, 1, 3}, {3, 2, 4}, {1, 2, 1}};
    FillDistinctTables();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.difficulty << "/" << c.location);
        gGameOptions.nGameMode = c.mode;
        gGameOptions.nDifficulty = c.difficulty;
        gGameOptions.nLevel = c.location;
        CUIStateGameOverFailure& screen = Open<CUIStateGameOverFailure>();

        const TRecordEntry* table = Table(c.mode, c.difficulty, c.location);
        for (int p = 0; p < 3; ++p)
        {
            EXPECT_EQ(Text(screen.m_rows.m_names[p]), std::string(table[p].szName));
            EXPECT_EQ(Text(screen.m_rows.m_scores[p]), std::to_string(table[p].nScore));
            ExpectShowsRect(screen.m_rows.m_pilotIcons[p], PlimmetIconsSmall[table[p].nPilot]);
            ExpectShowsRect(screen.m_rows.m_planeIcons[p], AircraftIcons[table[p].nPlane]);
        }
        EXPECT_EQ(Text(screen.m_rows.m_placeLabels[0]), "1st");
        EXPECT_EQ(Text(screen.m_rows.m_placeLabels[2]), "3rd");
        EXPECT_EQ(Text(screen.m_unplacedLabel), "Unplaced");
    }
}

// Covers the row for the run just played, which is filled from gGameOptions and not from a stored
// entry.
TEST_F(GameOverFailure, ThePlayersRowShowsTheRunInFull)
{
    struct Case
    {
        int pilot;
        int plane;
        int score;
        const char* shown;
    };
    // 70000 does not fit the 16-bit score of a record entry and would show as 4464 if it were cut
    // to that size. The last case has a pilot and a plane beyond the 6 and 3 icons.
    const Case cases[] = {{0, 0, 0, "0"}, {5, 2, 49, "49"}, {3, 1, 70000, "70000"}, {9, 4, 7, "7"}};
    gGameOptions.nGameMode = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        gGameOptions.nPilot = c.pilot;
        gGameOptions.nPlane = c.plane;
        gGameOptions.nScore = c.score;
        CUIStateGameOverFailure& screen = Open<CUIStateGameOverFailure>();
        EXPECT_EQ(Text(screen.m_playerScore), c.shown);
        // Out of range (a damaged selection) shows the first icon.
        ExpectShowsRect(screen.m_playerPilotIcon, PlimmetIconsSmall[c.pilot < 6 ? c.pilot : 0]);
        ExpectShowsRect(screen.m_playerPlaneIcon, AircraftIcons[c.plane < 3 ? c.plane : 0]);
    }
}

// Puts broken values straight into the table before the screen opens, then checks that each one is
// shown in a bounded form.
TEST_F(GameOverFailure, DamagedEntriesStayInsideTheirFields)
{
    gGameOptions.nGameMode = 3;
    gGameOptions.nDifficulty = 0;
    gGameOptions.nLevel = 2;
    TRecordEntry* table = Table(3, 0, 2);
    // All four bytes are used, so a reader that looked for the terminator would run on into the
    // next field; the row must stop after three letters.
    const char noTerminator[4] = {'Q', 'R', 'S', 'T'};
    std::memcpy(table[0].szName, noTerminator, 4);
    // 6 is one past the last pilot icon, and 65535 is the largest value the plane field can hold;
    // both must fall back to icon 0.
    table[0].nPilot = 6;
    table[0].nPlane = 65535;
    SetEntry(table[1], "", 2, 1, 65535);
    // A newline and a byte above ASCII, each of which must turn into a question mark. The cast is
    // needed because 0xC3 does not fit a signed char and braces reject the narrowing.
    const char control[4] = {'A', '\n', static_cast<char>(0xC3), '\0'};
    std::memcpy(table[2].szName, control, 4);

    CUIStateGameOverFailure& screen = Open<CUIStateGameOverFailure>();
    EXPECT_EQ(Text(screen.m_rows.m_names[0]), "QRS");
    ExpectShowsRect(screen.m_rows.m_pilotIcons[0], PlimmetIconsSmall[0]);
    ExpectShowsRect(screen.m_rows.m_planeIcons[0], AircraftIcons[0]);
    // An empty name is a blank, not the default text left over from layout.
    EXPECT_EQ(Text(screen.m_rows.m_names[1]), " ");
    // The highest 16-bit score must be read as unsigned; as a signed value it would show -1.
    EXPECT_EQ(Text(screen.m_rows.m_scores[1]), "65535");
    EXPECT_EQ(Text(screen.m_rows.m_names[2]), "A??");
}

// Tables exist for modes 1 to 3 only, so 0, 4 and -1 try both sides of that range. The rows then
// keep their layout texts, while the player's own score is still filled in.
TEST_F(GameOverFailure, AModeWithoutATableKeepsTheLaidOutRowsAndDrawsNoLines)
{
    for (int mode : {0, 4, -1})
    {
        SCOPED_TRACE(mode);
        gGameOptions.nGameMode = mode;
        gGameOptions.nScore = 12;
        CUIStateGameOverFailure& screen = Open<CUIStateGameOverFailure>();
        EXPECT_EQ(Text(screen.m_rows.m_names[0]), "AAA");
        EXPECT_EQ(Text(screen.m_rows.m_names[1]), "BBB");
        EXPECT_EQ(Text(screen.m_rows.m_names[2]), "CCC");
        EXPECT_EQ(Text(screen.m_rows.m_scores[1]), "0");
        EXPECT_EQ(Text(screen.m_playerScore), "12");
        DrawScreen();
        // The top and bottom heights of the six separator lines, sampled at the middle of their
        // width.
        EXPECT_FALSE(Differs(At(240, 282), BLACK));
        EXPECT_FALSE(Differs(At(240, 74), BLACK));
    }
}

TEST_F(GameOverFailure, SeparatorLinesTakeTheColourOfTheRunsMode)
{
    // Each mode's lines are drawn with that mode's own atlas strip: the
    // picture matches a lone image of the strip at the same place, at every
    // line height.
    const int heights[] = {282, 238, 194, 150, 118, 74};
    for (int mode = 1; mode <= 3; ++mode)
    {
        SCOPED_TRACE(mode);
        gGameOptions.nGameMode = mode;
        Open<CUIStateGameOverFailure>();
        DrawScreen();
        // The samples are copied out now because the reference picture below overwrites m_pixels.
        std::vector<Rgba> screenLine;
        for (int y : heights)
            screenLine.push_back(At(150, y));

        ui::CUIStaticImage line;
        // The strips are 4 pixels high and stacked downwards from 1020: mode 1 uses 1020, mode 2
        // uses 1016 and mode 3 uses 1012. The y of 0 is replaced for each line in the loop below.
        CUIStateBase::LayoutWidget(line, 392, 4, 240, 0, 336, 1020 - 4 * (mode - 1), 392, 4);
        CUIStateBase::EnableBlending(line);
        // The reference needs the same black background and 2D view as DrawScreen, or blended
        // pixels would not be comparable.
        Gl().ClearColour(0, 0, 0, 1);
        Gl().ClearScreen();
        Gl().SetupOrthographicView(320, 480);
        for (int y : heights)
        {
            line.m_position.y = static_cast<float>(y);
            line.Update(0);
            line.Draw();
        }
        m_pixels.assign(320 * 480 * 4, 0);
        glReadPixels(0, 0, 320, 480, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
        for (std::size_t i = 0; i < screenLine.size(); ++i)
        {
            EXPECT_FALSE(Differs(screenLine[i], At(150, heights[i]))) << "line at " << heights[i];
            // Without this check two empty pictures would match and the test would pass with no
            // lines drawn.
            EXPECT_TRUE(Differs(screenLine[i], BLACK)) << "line at " << heights[i];
        }
    }
}

TEST_F(GameOverFailure, PlaysTheFailSoundOnceOnEnteringAtTheGameCamera)
{
    if (!HasSound())
        GTEST_SKIP() << "no sound device";
    // Three different coordinates, so swapped or missing axes show up in the position check. They
    // are set before the screen opens so that they are in place whenever the sound starts.
    cam::gGameCamera.m_position = math::CVector3D(120.0f, 45.0f, -300.0f);
    gGameOptions.nGameMode = 1;
    CUIStateGameOverFailure& screen = Open<CUIStateGameOverFailure>();
    EXPECT_EQ(screen.m_nResultSoundSource, -1);
    // Further frames give a sound that restarts on each update the chance to occupy more than one
    // source.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(PlayingSources(GameSounds::SOUND_HISCORE_FAIL), 1);
    EXPECT_EQ(PlayingSources(GameSounds::SOUND_HISCORE_SUCCESS), 0);

    const ALint buffer = static_cast<ALint>(GameSounds::GetGameSound(GameSounds::SOUND_HISCORE_FAIL));
    for (const auto& playing : testsupport::PlayingPoolSources())
    {
        // Other sounds may be playing in the pool, so only sources holding the fail sound's buffer
        // are examined.
        if (playing.second != buffer)
            continue;
        ALfloat x = 0, y = 0, z = 0;
        alGetSource3f(playing.first, AL_POSITION, &x, &y, &z);
        EXPECT_FLOAT_EQ(x, 120.0f);
        EXPECT_FLOAT_EQ(y, 45.0f);
        EXPECT_FLOAT_EQ(z, -300.0f);
        ALint relative = 0;
        alGetSourcei(playing.first, AL_SOURCE_RELATIVE, &relative);
        EXPECT_EQ(relative, AL_TRUE);
    }
}

TEST_F(GameOverFailure, BackStripReturnsToTheMenuAndWritesNothing)
{
    gGameOptions.nGameMode = 2;
    gGameOptions.nScore = 3;
    gGameOptions.nPlacement = -1;
    // A byte copy of all record tables, so a change to any entry, not only to the one for this
    // run, is noticed.
    std::vector<unsigned char> before(sizeof(gSaveData.records));
    std::memcpy(before.data(), gSaveData.records, before.size());

    CUIStateGameOverFailure& screen = Open<CUIStateGameOverFailure>();
    const int normal[4] = {392, 48, 24, 168};
    // The pressed look has the same size as the normal one and lies 144 pixels further right in
    // the atlas; the forward arrow's two looks are spaced the same way.
    const int pressed[4] = {536, 48, 24, 168};
    ExpectShowsLook(screen.m_backArrow, normal);
    Press(20, 300);
    Frame();
    Frame();
    EXPECT_TRUE(screen.m_backArrow.m_bHighlight) << "the arrow lights while the strip is held";
    ExpectShowsLook(screen.m_backArrow, pressed);
    EXPECT_FALSE(screen.m_forwardArrow.m_bHighlight);
    Lift();
    Frame();

    // Leaving must move both managers: the UI to its menu screen and the game to its menu scene.
    EXPECT_TRUE(UiIs<CUIStateMainMenu>());
    EXPECT_TRUE(GameIs<CGameStateMainMenu>());
    if (HasSound())
    {
        EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_BACK), 1);
    }
    EXPECT_EQ(std::memcmp(before.data(), gSaveData.records, before.size()), 0);
    // The path lies in this test's own scratch directory, so any content would have been written
    // by the screen.
    EXPECT_TRUE(testsupport::TempDir::Read(gSaveData.szRecordsPath).empty()) << "no records file";
}

TEST_F(GameOverFailure, BothStripsClickedInOneFrameLeaveForTheMenu)
{
    gGameOptions.nGameMode = 1;
    Open<CUIStateGameOverFailure>();
    // Pressed on the back strip, slid onto the forward strip, lifted: both
    // strips' release delays end in the same frame.
    Press(20, 160);
    Frame();
    Press(460, 160);
    // The slide frame is kept shorter than a normal one so that the back strip's release delay is
    // still running when the finger lifts.
    Frame(0.004f);
    Lift();
    Frame(0.01f);
    // Back wins over forward; handling both clicks could start a new run on top of the return to
    // the menu.
    EXPECT_TRUE(UiIs<CUIStateMainMenu>());
    EXPECT_TRUE(GameIs<CGameStateMainMenu>());
}

// The forward exit replaces both the scene and the UI screen, keeps the chosen mode and level,
// plays neither menu sound and leaves the records as they were.
TEST_F(GameOverFailure, ForwardStripStartsAnotherRunWithTheSameSelections)
{
    gGameOptions.nGameMode = 3;
    gGameOptions.nLevel = 2;
    gGameOptions.nDifficulty = 0;
    gGameOptions.nScore = 4;
    std::vector<unsigned char> before(sizeof(gSaveData.records));
    std::memcpy(before.data(), gSaveData.records, before.size());

    CUIStateGameOverFailure& screen = Open<CUIStateGameOverFailure>();
    const int normal[4] = {512, 0, 24, 160};
    const int pressed[4] = {656, 0, 24, 160};
    ExpectShowsLook(screen.m_forwardArrow, normal);
    Press(460, 20);
    Frame();
    Frame();
    EXPECT_TRUE(screen.m_forwardArrow.m_bHighlight);
    ExpectShowsLook(screen.m_forwardArrow, pressed);
    EXPECT_FALSE(screen.m_backArrow.m_bHighlight);
    Lift();
    Frame();

    EXPECT_TRUE(GameIs<CGameStateMainGame>());
    EXPECT_TRUE(UiIs<CUIStateMainGame>());
    EXPECT_EQ(gGameOptions.nGameMode, 3);
    EXPECT_EQ(gGameOptions.nLevel, 2);
    EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_BACK) + PlayingSources(GameSounds::SOUND_MENU_FWD), 0);
    EXPECT_EQ(std::memcmp(before.data(), gSaveData.records, before.size()), 0);
    EXPECT_TRUE(testsupport::TempDir::Read(gSaveData.szRecordsPath).empty()) << "no records file";
}
