// The records screen: which table it shows for each location, table and
// difficulty, its selection looks, its sounds, its exit, and what it draws.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GameOverFixture.h"
#include "GameState/CGameStateMainMenu.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateRecords.h"

using namespace gameovertest;

namespace
{
    // The order is that of the location index in gSaveData.records and of the location buttons.
    const char* const LOCATION_NAMES[5] = {"AFK Airport", "Golden Fence City", "Big Shellfish", "Guillemot Rock",
                                           "The Ingary Isles"};

    // Gives x 82, 161, 240, 319 and 398 for locations 0 to 4.
    int LocationX(int location) { return 82 + 79 * location; }
    const int LOCATION_Y = 246;
    // Gives x 128, 240 and 352 for tables 0 to 2.
    int TableX(int table) { return 128 + 112 * table; }
    const int TABLE_Y = 156;

    // Adds up the absolute differences of the first three channels, so a rise in one channel can't
    // cancel a fall in another. The fourth channel is ignored.
    int Distance(const Rgba& a, const Rgba& b)
    {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
}

class RecordsScreen : public ScreenWorld
{
protected:
    // The screen shows exactly table t at difficulty d and location l, with
    // only that location and table selected.
    void ExpectShows(int table, int difficulty, int location)
    {
        // Looked up on each call, because opening the screen again replaces the object.
        CUIStateRecords& screen = Current<CUIStateRecords>();
        EXPECT_EQ(screen.m_nLocation, location);
        EXPECT_EQ(screen.m_nTable, table);
        EXPECT_EQ(Text(screen.m_locationName), LOCATION_NAMES[location]);
        // All five buttons are compared, not just the chosen one, so a former choice that stays
        // selected fails too.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(screen.m_locationButtons[k].m_bEnabled, k == location) << "location button " << k;
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(screen.m_tableButtons[j].m_bEnabled, j == table) << "table button " << j;
        // The index order is table, difficulty, location and then place: ExpectShows(2, 1, 4)
        // compares the rows with records[2][1][4][0] to [2].
        const TRecordEntry* entries = gSaveData.records[table][difficulty][location];
        for (int p = 0; p < 3; ++p)
        {
            // The stored name has to be terminated and not empty for this comparison. An empty
            // name is shown as a space, so the test of damaged entries checks its rows by hand.
            EXPECT_EQ(Text(screen.m_rows.m_names[p]), std::string(entries[p].szName)) << "place " << p;
            EXPECT_EQ(Text(screen.m_rows.m_scores[p]), std::to_string(entries[p].nScore)) << "place " << p;
            // The icon tables hold atlas pixels, and dividing by 1024 turns them into texture
            // coordinates. The stored pilot and plane index these tables directly, so they must be
            // in range here.
            EXPECT_FLOAT_EQ(screen.m_rows.m_pilotIcons[p].m_stateUV[0][0].x,
                            PlimmetIconsSmall[entries[p].nPilot][0] / 1024.0f);
            EXPECT_FLOAT_EQ(screen.m_rows.m_planeIcons[p].m_stateUV[0][0].y,
                            AircraftIcons[entries[p].nPlane][1] / 1024.0f);
        }
    }
};

TEST_F(RecordsScreen, EveryVisitStartsAtTheAirportRingsTableOfTheCurrentDifficulty)
{
    // Filled before the screen opens, because the rows copy the entries when a table is chosen and
    // don't follow later changes.
    FillDistinctTables();
    for (int difficulty = 0; difficulty < 3; ++difficulty)
    {
        SCOPED_TRACE(difficulty);
        gGameOptions.nDifficulty = difficulty;
        CUIStateRecords& screen = Open<CUIStateRecords>();
        ExpectShows(0, difficulty, 0);
        EXPECT_EQ(Text(screen.m_rows.m_placeLabels[0]), "1st");
        EXPECT_EQ(Text(screen.m_rows.m_placeLabels[1]), "2nd");
        EXPECT_EQ(Text(screen.m_rows.m_placeLabels[2]), "3rd");
        EXPECT_EQ(screen.m_locationName.m_pFont, GameFonts::GetGameFont(GameFonts::FONT_WHITE_20));
        // A choice from the visit before does not carry over.
        Tap(LocationX(4), LOCATION_Y);
        // Leaves the visit on the last table and the last location, so the next pass would fail
        // its check for table 0 and location 0 if either choice were kept.
        Tap(TableX(2), TABLE_Y);
        ExpectShows(2, difficulty, 4);
    }
}

TEST_F(RecordsScreen, LocationAndTableClicksChooseTheTableShown)
{
    struct Click
    {
        // True clicks a location button, false a table button; index counts within that group.
        bool location;
        int index;
    };
    struct Case
    {
        std::vector<Click> clicks;
        int table;
        int location;
    };
    // The fourth case clicks table 2, then locations 1 and 2: the later location replaces the
    // earlier one and the table stays, giving table 2 at location 2. The fifth leaves the starting
    // choice in both groups and comes back to it.
    const Case cases[] = {
        {{{true, 3}}, 0, 3},
        {{{false, 2}}, 2, 0},
        {{{true, 4}, {false, 1}}, 1, 4},
        {{{false, 2}, {true, 1}, {true, 2}}, 2, 2},
        {{{true, 1}, {false, 1}, {false, 0}, {true, 0}}, 0, 0},
    };
    FillDistinctTables();
    gGameOptions.nDifficulty = 2;
    for (const Case& c : cases)
    {
        // A new visit starts at table 0 and location 0, so a case that clicks in one group can
        // expect 0 for the other.
        Open<CUIStateRecords>();
        for (const Click& click : c.clicks)
        {
            if (click.location)
                Tap(LocationX(click.index), LOCATION_Y);
            else
                Tap(TableX(click.index), TABLE_Y);
        }
        SCOPED_TRACE(testing::Message() << "table " << c.table << ", location " << c.location);
        ExpectShows(c.table, 2, c.location);
    }
}

TEST_F(RecordsScreen, ALocationAndATableInOneFrameAreBothApplied)
{
    FillDistinctTables();
    gGameOptions.nDifficulty = 1;
    Open<CUIStateRecords>();
    // Clicks at (319, 246) and (240, 156) in the same frame. The rows must come from
    // records[1][1][3]; handling just one of the clicks would leave table 0 or location 0 on show.
    ClickBoth(LocationX(3), LOCATION_Y, TableX(1), TABLE_Y);
    ExpectShows(1, 1, 3);
    if (HasSound())
    {
        EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 2) << "one click sound for each";
    }
}

TEST_F(RecordsScreen, ClickingTheSelectedChoiceRefillsTheRowsWithASound)
{
    gGameOptions.nDifficulty = 0;
    CUIStateRecords& screen = Open<CUIStateRecords>();
    // Changed after opening, when the rows already hold the old second place.
    SetEntry(gSaveData.records[0][0][0][1], "NEW", 5, 1, 321);
    Frame();
    EXPECT_NE(Text(screen.m_rows.m_names[1]), "NEW") << "the rows fill only on a choice";

    // Location 0 is already selected, so this click changes no choice and its effect is the
    // refill.
    Tap(LocationX(0), LOCATION_Y);
    EXPECT_EQ(Text(screen.m_rows.m_names[1]), "NEW");
    EXPECT_EQ(Text(screen.m_rows.m_scores[1]), "321");
    if (HasSound())
    {
        EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_CLICK), 1);
    }

    // Written after the location click, so the new third place can reach the rows only through the
    // table click that follows.
    SetEntry(gSaveData.records[0][0][0][2], "TAB", 0, 0, 7);
    Tap(TableX(0), TABLE_Y);
    EXPECT_EQ(Text(screen.m_rows.m_names[2]), "TAB");
}

TEST_F(RecordsScreen, AnEmptyOrDamagedEntryNeverShowsAnotherTablesName)
{
    gGameOptions.nDifficulty = 1;
    SetEntry(gSaveData.records[1][1][2][0], "", 0, 0, 0);
    // Four characters without a terminator, which is why they are copied with memcpy and not as a
    // string. The screen is expected to show the first three, "WXY".
    const char noTerminator[4] = {'W', 'X', 'Y', 'Z'};
    std::memcpy(gSaveData.records[1][1][2][1].szName, noTerminator, 4);
    // Pilot 200 and plane 3 are both expected to fall back to picture 0 instead of indexing the
    // icon tables.
    gSaveData.records[1][1][2][1].nPilot = 200;
    gSaveData.records[1][1][2][1].nPlane = 3;

    // On the way to the damaged entries the rows show records[0][1][0] and then records[0][1][2].
    // Text from those tables would still be visible if the last fill skipped a row.
    CUIStateRecords& screen = Open<CUIStateRecords>();
    Tap(LocationX(2), LOCATION_Y);
    Tap(TableX(1), TABLE_Y);
    // The empty name becomes a single space, which blanks what the row showed before.
    EXPECT_EQ(Text(screen.m_rows.m_names[0]), " ");
    EXPECT_EQ(Text(screen.m_rows.m_scores[0]), "0");
    EXPECT_EQ(Text(screen.m_rows.m_names[1]), "WXY");
    EXPECT_FLOAT_EQ(screen.m_rows.m_pilotIcons[1].m_stateUV[0][0].x, PlimmetIconsSmall[0][0] / 1024.0f);
    EXPECT_FLOAT_EQ(screen.m_rows.m_planeIcons[1].m_stateUV[0][0].x, AircraftIcons[0][0] / 1024.0f);
}

TEST_F(RecordsScreen, BackStripReturnsToTheMenuOverTheRunningBackdrop)
{
    m_game.ChangeState(new CGameStateMainMenu(m_game));
    // Kept to compare identity: a new menu scene of the same type would not pass.
    const IState* backdrop = m_game.GetCurrentState();
    CUIStateRecords& screen = Open<CUIStateRecords>();
    Press(20, 40);
    Frame();
    // The screen is read while it is still open, since the release below replaces it and ends the
    // reference.
    EXPECT_TRUE(screen.m_backArrow.m_bHighlight);
    Lift();
    Frame();
    EXPECT_TRUE(UiIs<CUIStateMainMenu>());
    EXPECT_EQ(m_game.GetCurrentState(), backdrop) << "the backdrop keeps running";
    if (HasSound())
    {
        EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_BACK), 1);
    }
    EXPECT_TRUE(testsupport::TempDir::Read(gSaveData.szRecordsPath).empty()) << "the screen writes no file";

    // The right-hand strip is a picture: a tap on it does nothing.
    Open<CUIStateRecords>();
    // This x mirrors the back strip: 460 is 20 from the right edge of the 480 wide screen.
    Tap(460, 160);
    EXPECT_TRUE(UiIs<CUIStateRecords>());
}

TEST_F(RecordsScreen, DrawsTheTitleOfTheDifficultyAndGreysTheOtherLocations)
{
    // The header strip without a title (a difficulty out of range) against
    // each difficulty's title.
    auto headerLine = [this]() {
        std::vector<Rgba> line;
        // Takes 39 samples, 4 apart and centred on x 240, so that some of them land on the letters
        // of a title whatever its wording.
        for (int x = 164; x <= 316; x += 4)
            line.push_back(At(x, 302));
        return line;
    };
    gGameOptions.nDifficulty = 7;
    Open<CUIStateRecords>();
    DrawScreen();
    const std::vector<Rgba> bare = headerLine();

    std::vector<std::vector<Rgba>> titled;
    for (int difficulty = 0; difficulty < 3; ++difficulty)
    {
        gGameOptions.nDifficulty = difficulty;
        Open<CUIStateRecords>();
        DrawScreen();
        // Added in loop order, so the index into titled is the difficulty.
        titled.push_back(headerLine());
    }
    // One sample that differs by more than 24 over its three channels is enough; smaller
    // differences count as drawing noise. Both lines need the same length, which headerLine gives.
    auto differ = [](const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Distance(a[i], b[i]) > 24)
                return true;
        return false;
    };
    // The pairs are 0 and 1, 1 and 2, and 2 and 0, so each title is compared with both others.
    for (int d = 0; d < 3; ++d)
    {
        EXPECT_TRUE(differ(titled[d], bare)) << "title of difficulty " << d;
        EXPECT_TRUE(differ(titled[d], titled[(d + 1) % 3])) << "difficulties " << d << " and " << (d + 1) % 3;
    }

    // Location 1 drawn selected, then not: the grey, half transparent tint
    // leaves it darker over the black frame.
    gGameOptions.nDifficulty = 1;
    Open<CUIStateRecords>();
    Tap(LocationX(1), LOCATION_Y);
    DrawScreen();
    // The same point, 10 off the centre on both axes, is read in both drawings, so the difference
    // comes from the selection and not from the place.
    const Rgba selected = At(LocationX(1) + 10, LOCATION_Y + 10);
    Tap(LocationX(0), LOCATION_Y);
    DrawScreen();
    const Rgba grey = At(LocationX(1) + 10, LOCATION_Y + 10);
    // With a selected sum of 300 the grey sum must be below 158. The extra 8 leaves room for
    // rounding.
    EXPECT_LT(grey[0] + grey[1] + grey[2], (selected[0] + selected[1] + selected[2]) / 2 + 8);
    // Without this a picture that was never drawn would pass the check above, since 0 is less than
    // 8.
    EXPECT_GT(selected[0] + selected[1] + selected[2], 60) << "the location picture shows";
}
