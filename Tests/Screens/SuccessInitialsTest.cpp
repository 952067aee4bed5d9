// The success screen: entering initials with the letter arrows, the entry
// they go into, and the records file written as the player leaves.
#include <cstdio>
#include <cstring>
#include <string>

#include "GameOverFixture.h"
#include "GameState/CGameStateMainGame.h"
#include "GameState/CGameStateMainMenu.h"
#include "Level/ILevel.h"
#include "UIState/CUIStateGameOverScreen.h"
#include "UIState/CUIStateGameOverSuccess.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateRecords.h"

using namespace gameovertest;

namespace
{
    const int LETTER_X[3] = {148, 240, 332};
    const int UP_Y = 128;
    const int DOWN_Y = 16;
    // 4 bytes ahead of the entries, then 3 modes x 3 difficulties x 5 locations x 3 places = 135
    // entries of 10 bytes: 4 + 1350.
    const std::size_t RECORDS_FILE_SIZE = 1354;

    // Bounded by the size of the field, so a name without a terminator is read no further than its
    // array.
    std::string Name(const TRecordEntry& entry)
    {
        return std::string(entry.szName, strnlen(entry.szName, sizeof(entry.szName)));
    }

    // The 10-byte entry of the records file for one place: the file runs
    // difficulty, location, place, mode from the outside in.
    std::string FileName(const std::vector<unsigned char>& file, int mode, int difficulty, int location, int place)
    {
        // mode counts from 1, the others from 0, place included. Mode 1, difficulty 2, location 3,
        // place 2 gives ((2 * 5 + 3) * 3 + 2) * 3 + 0 = 123, so the entry starts at byte 1234.
        // Callers assert the file's size first, which keeps the index inside the data.
        const std::size_t k = static_cast<std::size_t>(((difficulty * 5 + location) * 3 + place) * 3 + (mode - 1));
        const std::size_t at = 4 + 10 * k;
        return std::string(reinterpret_cast<const char*>(&file[at]), 3);
    }
}

// Fixture for the success screen: a test places a run with PlacedRun, opens the screen, taps
// arrows and compares the letters shown with the record tables and the file. PlacedRun has to come
// before the opening, as the screen finds the run and its place through gGameOptions.
class SuccessScreen : public ScreenWorld
{
protected:
    // A run of the given mode, difficulty and location that took place p
    // and was entered as the main game enters it: "AAA" with the run's
    // pilot, plane and score, the places below moved down.
    void PlacedRun(int mode, int difficulty, int location, int place, int score)
    {
        gGameOptions.nGameMode = mode;
        gGameOptions.nDifficulty = difficulty;
        gGameOptions.nLevel = location;
        gGameOptions.nPlacement = place;
        gGameOptions.nScore = score;
        gGameOptions.nPilot = 4;
        gGameOptions.nPlane = 2;
        TRecordEntry* table = Table(mode, difficulty, location);
        // Works upwards from the last place so that each row is copied before it is overwritten:
        // for place 1, the second goes to third and then the first to second; for place 3 nothing
        // moves. place counts from 1, the table from 0.
        for (int p = 2; p > place - 1; --p)
            table[p] = table[p - 1];
        // An entry has room for 16 bits of score: 70000 is stored as 4464.
        SetEntry(table[place - 1], "AAA", 4, 2, score & 0xFFFF);
    }

    void Up(int letter) { Tap(LETTER_X[letter], UP_Y); }
    void Down(int letter) { Tap(LETTER_X[letter], DOWN_Y); }

    std::string Letters()
    {
        CUIStateGameOverSuccess& screen = Current<CUIStateGameOverSuccess>();
        std::string shown;
        for (const ui::CUIStaticText& letter : screen.m_letters)
            shown += Text(letter);
        return shown;
    }
};

TEST_F(SuccessScreen, LettersStepOneAtATimeAndWrapWithinAToZ)
{
    struct Case
    {
        const char* clicks; // letter number then u or d, per click
        const char* initials;
    };
    // In the seventh case the first letter goes A, Z, Y, the second A, B and the third A, Z. The
    // last case goes once round the alphabet and ends where it began.
    const Case cases[] = {
        {"", "AAA"},           {"1u", "BAA"},         {"1d", "ZAA"},     {"2u2u2u", "ADA"},
        {"3d3d", "AAY"},       {"1d1u", "AAA"},       {"1d1d2u3d", "YBZ"},
        {"1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u1u", "AAA"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.clicks);
        // Puts the entry back to AAA, as the previous case left its own initials there.
        PlacedRun(1, 1, 0, 1, 120);
        Open<CUIStateGameOverSuccess>();
        // Two characters make one click, so a clicks string needs an even length for the loop to
        // meet its end.
        for (const char* click = c.clicks; *click != '\0'; click += 2)
        {
            const int letter = click[0] - '1';
            if (click[1] == 'u')
                Up(letter);
            else
                Down(letter);
        }
        EXPECT_EQ(Letters(), c.initials);
        EXPECT_EQ(Name(Table(1, 1, 0)[0]), c.initials);
        EXPECT_EQ(Text(Current<CUIStateGameOverSuccess>().m_rows.m_names[0]), c.initials);
    }
}

TEST_F(SuccessScreen, HoldingAnArrowStepsOnceAndUpWithDownInOneFrameCancel)
{
    PlacedRun(2, 0, 1, 1, 50);
    Open<CUIStateGameOverSuccess>();
    Press(LETTER_X[0], UP_Y);
    // A press counts once however long it is held; a repeat would show within these 120 frames.
    for (int i = 0; i < 120; ++i)
        Frame();
    Lift();
    Frame();
    EXPECT_EQ(Letters(), "BAA");

    // Across the wrap as well: Z up gives A, down gives Z again.
    Down(1);
    ClickBoth(LETTER_X[1], UP_Y, LETTER_X[1], DOWN_Y);
    ClickBoth(LETTER_X[0], DOWN_Y, LETTER_X[0], UP_Y);
    EXPECT_EQ(Letters(), "BZA");
}

TEST_F(SuccessScreen, TheRunsEntryHoldsTheInitialsAndTheRunWhileOthersStay)
{
    PlacedRun(3, 1, 4, 2, 70000);
    TRecordEntry before[3][3][5][3];
    // Taken before the screen opens, so a change made on entering would be noticed too.
    std::memcpy(before, gSaveData.records, sizeof(before));

    CUIStateGameOverSuccess& screen = Open<CUIStateGameOverSuccess>();
    // The player's row shows the full score and the run's icons; the name
    // stored by the main game until the first click.
    EXPECT_EQ(Text(screen.m_rows.m_names[1]), "AAA");
    EXPECT_EQ(Text(screen.m_rows.m_scores[1]), "70000");
    EXPECT_EQ(Text(screen.m_rows.m_scores[0]), std::to_string(Table(3, 1, 4)[0].nScore));
    EXPECT_EQ(Text(screen.m_rows.m_names[2]), Name(Table(3, 1, 4)[2]));
    EXPECT_FLOAT_EQ(screen.m_rows.m_pilotIcons[1].m_stateUV[0][0].x, PlimmetIconsSmall[4][0] / 1024.0f);
    EXPECT_FLOAT_EQ(screen.m_rows.m_planeIcons[1].m_stateUV[0][0].y, AircraftIcons[2][1] / 1024.0f);

    gGameOptions.nPilot = 1; // read again every frame
    gGameOptions.nPlane = 0;
    // Five steps up from A give F; below, one down gives Z and one up gives B.
    for (int i = 0; i < 5; ++i)
        Up(0);
    Down(1);
    Up(2);

    const TRecordEntry& entry = Table(3, 1, 4)[1];
    EXPECT_EQ(std::string(entry.szName, 3), "FZB");
    EXPECT_EQ(entry.szName[3], '\0');
    EXPECT_EQ(entry.nPilot, 1);
    EXPECT_EQ(entry.nPlane, 0);
    EXPECT_EQ(entry.nScore, 70000 & 0xFFFF) << "the entry keeps the low 16 bits";
    EXPECT_EQ(Text(screen.m_rows.m_scores[1]), "70000");

    // Copies the expected change into the earlier picture, so that one comparison of the whole
    // array covers the other 134 entries.
    std::memcpy(&before[2][1][4][1], &entry, sizeof(entry));
    EXPECT_EQ(std::memcmp(before, gSaveData.records, sizeof(before)), 0) << "only the run's entry changes";
}

TEST_F(SuccessScreen, BackStripWritesTheRecordsFileThenReturnsToTheMenu)
{
    PlacedRun(1, 2, 3, 3, 15);
    Open<CUIStateGameOverSuccess>();
    Up(0);
    Up(1);
    Up(1);
    ASSERT_TRUE(testsupport::TempDir::Read(gSaveData.szRecordsPath).empty()) << "nothing saved before leaving";
    Tap(20, 160);

    EXPECT_TRUE(UiIs<CUIStateMainMenu>());
    EXPECT_TRUE(GameIs<CGameStateMainMenu>());
    if (HasSound())
    {
        EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_BACK), 1);
    }
    const std::vector<unsigned char> file = testsupport::TempDir::Read(gSaveData.szRecordsPath);
    ASSERT_EQ(file.size(), RECORDS_FILE_SIZE);
    // The last argument is 2 because places count from 0 in the file, against an nPlacement of 3.
    EXPECT_EQ(FileName(file, 1, 2, 3, 2), "BCA");
    // Every table is in the file as it stands in memory.
    EXPECT_EQ(FileName(file, 2, 0, 0, 0), Name(Table(2, 0, 0)[0]));

    // Clears the initials from memory, so that the name found below can come only from the file.
    SetDefaultRecordTables();
    ASSERT_EQ(LoadFlitwingData(), 0);
    EXPECT_EQ(Name(Table(1, 2, 3)[2]), "BCA");
    EXPECT_EQ(Table(1, 2, 3)[2].nScore, 15);
}

TEST_F(SuccessScreen, ForwardStripWritesTheRecordsFileThenStartsAnotherRun)
{
    PlacedRun(3, 0, 4, 2, 33);
    Open<CUIStateGameOverSuccess>();
    Down(2);
    Tap(460, 300);

    EXPECT_TRUE(GameIs<CGameStateMainGame>());
    EXPECT_TRUE(UiIs<CUIStateMainGame>());
    EXPECT_EQ(gGameOptions.nGameMode, 3);
    EXPECT_EQ(gGameOptions.nLevel, 4);
    EXPECT_EQ(PlayingSources(GameSounds::SOUND_MENU_BACK) + PlayingSources(GameSounds::SOUND_MENU_FWD), 0);
    const std::vector<unsigned char> file = testsupport::TempDir::Read(gSaveData.szRecordsPath);
    ASSERT_EQ(file.size(), RECORDS_FILE_SIZE);
    EXPECT_EQ(FileName(file, 3, 0, 4, 1), "AAZ");
}

TEST_F(SuccessScreen, ALetterChangedInTheFrameOfTheExitIsNotSaved)
{
    PlacedRun(2, 1, 2, 1, 80);
    Open<CUIStateGameOverSuccess>();
    Up(2);
    // Letter arrow and back strip are clicked in the same frame. The file then holds AAB, with the
    // earlier step of the third letter but not the new step of the first: what is saved is the
    // entry as the previous frame left it.
    ClickBoth(LETTER_X[0], UP_Y, 20, 160);
    ASSERT_TRUE(UiIs<CUIStateMainMenu>());
    const std::vector<unsigned char> file = testsupport::TempDir::Read(gSaveData.szRecordsPath);
    ASSERT_EQ(file.size(), RECORDS_FILE_SIZE);
    EXPECT_EQ(FileName(file, 2, 1, 2, 0), "AAB");
}

TEST_F(SuccessScreen, APlaceOutsideTheTableChangesNoRowButLeavingStillSaves)
{
    // As table rows these are -1, 3 and -8, each outside 0 to 2, so the screen must not index with
    // them.
    for (int place : {0, 4, -7})
    {
        SCOPED_TRACE(place);
        SetDefaultRecordTables();
        gGameOptions.nGameMode = 1;
        gGameOptions.nPlacement = place;
        gGameOptions.nScore = 999;
        TRecordEntry before[3][3][5][3];
        std::memcpy(before, gSaveData.records, sizeof(before));

        CUIStateGameOverSuccess& screen = Open<CUIStateGameOverSuccess>();
        Up(0);
        for (int p = 0; p < 3; ++p)
        {
            EXPECT_EQ(Text(screen.m_rows.m_names[p]), Name(Table(1, 1, 0)[p]));
            EXPECT_NE(Text(screen.m_rows.m_scores[p]), "999");
        }
        EXPECT_EQ(std::memcmp(before, gSaveData.records, sizeof(before)), 0);
        Tap(20, 160);
        EXPECT_EQ(testsupport::TempDir::Read(gSaveData.szRecordsPath).size(), RECORDS_FILE_SIZE);
        // Without this the size check of the next case could pass on the file left by this one.
        std::remove(gSaveData.szRecordsPath);
    }
}

TEST_F(SuccessScreen, AFailedSaveStillLeavesAndTheEntryStaysInMemory)
{
    PlacedRun(1, 0, 0, 1, 60);
    // The directories do not exist, so the file cannot be created there.
    const std::string missing = m_documents.Path() + "/no/such/dir/FWScores.sav";
    std::strncpy(gSaveData.szRecordsPath, missing.c_str(), sizeof(gSaveData.szRecordsPath) - 1);
    Open<CUIStateGameOverSuccess>();
    Down(0);
    Tap(20, 160);
    EXPECT_TRUE(UiIs<CUIStateMainMenu>());
    EXPECT_EQ(Name(Table(1, 0, 0)[0]), "ZAA");

    // The records screen reads the same memory and shows the new name.
    CUIStateRecords& records = Open<CUIStateRecords>();
    EXPECT_EQ(Text(records.m_rows.m_names[0]), "ZAA");
}

TEST_F(SuccessScreen, PlaysTheSuccessSoundOnceOnEntering)
{
    if (!HasSound())
        GTEST_SKIP() << "no sound device";
    PlacedRun(1, 1, 1, 1, 500);
    CUIStateGameOverSuccess& screen = Open<CUIStateGameOverSuccess>();
    // Runs on for ten frames and a letter click to show that the sound is started on entering and
    // not again later.
    for (int i = 0; i < 10; ++i)
        Frame();
    Up(0);
    EXPECT_EQ(PlayingSources(GameSounds::SOUND_HISCORE_SUCCESS), 1);
    EXPECT_EQ(PlayingSources(GameSounds::SOUND_HISCORE_FAIL), 0);
    EXPECT_EQ(screen.m_nResultSoundSource, -1);
}

TEST_F(SuccessScreen, ARunThatPlacesIsNamedOnTheSuccessScreenAndSavedWithTheNextRun)
{
    // The whole way from a real run: its time-out ranks the score, the
    // banner opens this screen, the initials go into the place the run took
    // and the file holds them after the right strip started the next run.
    gGameOptions.nGameMode = 2;
    gGameOptions.nDifficulty = 1;
    gGameOptions.nLevel = 3;
    gGameOptions.nPilot = 5;
    gGameOptions.nPlane = 1;
    m_game.ChangeState(new CGameStateMainGame(m_game));
    m_ui.ChangeState(new CUIStateMainGame(m_ui));
    auto gameFrame = [this](float dt) {
        m_game.Update(dt);
        m_ui.Update(dt);
    };
    // Five seconds of play, enough for the level to exist, which the assertion below confirms.
    for (int i = 0; i < 50; ++i)
        gameFrame(0.1f);
    // GetCurrentState gives a const pointer; the casts make the run's fields writable, so the test
    // can set clock and score without playing for them.
    CGameStateMainGame& run = *dynamic_cast<CGameStateMainGame*>(const_cast<IState*>(m_game.GetCurrentState()));
    ASSERT_NE(run.m_pLevel, nullptr);
    // Leaves 0.05 s, less than the next frame's 0.1 s, so that frame runs the time out.
    run.m_fElapsedTime = run.m_fTimeLimit - 0.05f;
    run.m_pLevel->m_nScore = 35; // between the default 50 and 20
    gameFrame(0.1f);
    ASSERT_TRUE(UiIs<CUIStateGameOverScreen>());
    ASSERT_EQ(gGameOptions.nPlacement, 2);

    Tap(240, 160);
    ASSERT_TRUE(UiIs<CUIStateGameOverSuccess>());
    // 17 steps up from A give R; the two steps down below give Y.
    for (int i = 0; i < 17; ++i)
        Up(0);
    Down(1);
    Down(1);
    EXPECT_EQ(Name(Table(2, 1, 3)[1]), "RYA");
    EXPECT_EQ(Table(2, 1, 3)[2].nScore, 20) << "the old second place moved down";
    Tap(460, 160);
    ASSERT_TRUE(GameIs<CGameStateMainGame>());
    ASSERT_TRUE(UiIs<CUIStateMainGame>());

    SetDefaultRecordTables();
    ASSERT_EQ(LoadFlitwingData(), 0);
    const TRecordEntry& entry = Table(2, 1, 3)[1];
    EXPECT_EQ(Name(entry), "RYA");
    EXPECT_EQ(entry.nPilot, 5);
    EXPECT_EQ(entry.nPlane, 1);
    EXPECT_EQ(entry.nScore, 35);
}
