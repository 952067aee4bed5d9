/*
 * Runs the initials entry for a run that earned a place, using the static layout, lookup and exit
 * helpers of CUIStateGameOverFailure. Enter resets the letters, lays out the widgets and overlays
 * the run's own data on its table row. In Update, StepLetters changes m_nInitials from the arrow
 * buttons, and WriteRunEntry then copies the letters into the row on screen and into the record
 * entry in memory. A strip click saves the records and switches screens instead, after which the
 * object no longer exists.
 */
#include "UIState/CUIStateGameOverSuccess.h"

#include <cstdio>

#include "Core/NoName.h"
#include "SaveData.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateGameOverFailure.h"
#include "UIState/CUIStateRecords.h"

namespace
{
    using core::NO_HANDLE;

    const float PANEL_HEIGHTS[RECORD_PLACES] = {172.0f, 216.0f, 260.0f};
    const char* const DEFAULT_SCORES[RECORD_PLACES] = {"9999", "9999", "03:58"};

    // The letter columns; each has its up arrow above and its down arrow
    // below the letter.
    const float LETTER_X[CUIStateGameOverSuccess::NUM_LETTERS] = {148.0f, 240.0f, 332.0f};
    const float LETTER_Y = 82.0f;
    const float UP_Y = 128.0f;
    const float DOWN_Y = 16.0f;

    // Placements count from 1 while rows count from 0, so placement 1 is row 0. This test has to
    // pass before placement - 1 is used as an index.
    bool IsPlace(int placement)
    {
        return placement >= 1 && placement <= RECORD_PLACES;
    }

    // Steps a letter code by one within 'A' to 'Z', wrapping at both ends.
    int StepLetter(int letter, int step)
    {
        // A step past either end lands on the other: 'Z' + 1 is above LAST_LETTER and becomes 'A',
        // and 'A' - 1 is below FIRST_LETTER and becomes 'Z'. This holds for steps of one; a larger
        // step would also land on the end letter and lose the rest.
        letter += step;
        if (letter > CUIStateGameOverSuccess::LAST_LETTER)
        {
            letter = CUIStateGameOverSuccess::FIRST_LETTER;
        }
        else if (letter < CUIStateGameOverSuccess::FIRST_LETTER)
        {
            letter = CUIStateGameOverSuccess::LAST_LETTER;
        }
        return letter;
    }

    // Called on the way out only. While the screen is open the changes stay in memory.
    void SaveRecords()
    {
        // Leaving goes ahead either way; the new entry stays in memory for
        // the rest of the run, and the previous file is left intact.
        if (SaveFlitwingData() != 0)
        {
            std::fprintf(stderr, "Flitwing: the records file could not be written\n");
        }
    }
}

CUIStateGameOverSuccess::CUIStateGameOverSuccess(CStateManager& manager)
    : CUIStateBase(),
      IState(manager),
      m_nLevel(0),
      m_nGameMode(GAME_MODE_FREE_FLIGHT),
      m_nInitials{FIRST_LETTER, FIRST_LETTER, FIRST_LETTER},
      m_nResultSoundSource(NO_HANDLE),
      m_nResultSoundBuffer(NO_HANDLE)
{
}

CUIStateGameOverSuccess::~CUIStateGameOverSuccess() = default;

void CUIStateGameOverSuccess::Enter()
{
    ClearTouchState();
    // Starts every entry to the screen at "AAA", in step with the "A" texts laid out below.
    for (int& letter : m_nInitials)
    {
        letter = FIRST_LETTER;
    }
    // WriteRunEntry looks up the table with these two copies but takes the difficulty from
    // gGameOptions. It finds the table shown here as long as the difficulty does not change while
    // the screen is open.
    m_nLevel = gGameOptions.nLevel;
    m_nGameMode = gGameOptions.nGameMode;

    SetupHeaderBar(m_headerBar);
    LayoutWidget(m_title, 160.0f, 28.0f, 240.0f, 302.0f, 88, 302);
    EnableBlending(m_title);
    CUIStateGameOverFailure::LayoutSeparators(m_separators, NUM_LINE_HEIGHTS);
    for (int p = 0; p < RECORD_PLACES; ++p)
    {
        LayoutWidget(m_rowPanels[p], 392.0f, 40.0f, 240.0f, PANEL_HEIGHTS[p], 0, 10);
        SetOverlayDrawState(m_rowPanels[p]);
    }
    CUIStateGameOverFailure::LayoutResultRows(m_rows, DEFAULT_SCORES);
    for (int k = 0; k < NUM_LETTERS; ++k)
    {
        ui::CUIStaticImage& upArrow = m_letterArrows[2 * k];
        ui::CUIStaticImage& downArrow = m_letterArrows[2 * k + 1];
        LayoutWidget(upArrow, 24.0f, 14.0f, LETTER_X[k], UP_Y, 728, 1010);
        EnableBlending(upArrow);
        LayoutWidget(downArrow, 24.0f, 14.0f, LETTER_X[k], DOWN_Y, 752, 1010);
        EnableBlending(downArrow);
    }
    // The arrows must be laid out before this loop, which copies their positions. The areas are 88
    // by 24 around arrows of 24 by 14, which makes them easier to hit. The columns are 92 apart
    // (148, 240, 332), so neighbouring areas keep a gap of 4.
    for (int b = 0; b < 2 * NUM_LETTERS; ++b)
    {
        // Touch areas only: they sense the arrows' places and are never drawn.
        ui::CUIButton& button = m_letterButtons[b];
        const ui::CUIStaticImage& arrow = m_letterArrows[b];
        LayoutWidget(button, 88.0f, 24.0f, arrow.m_position.x, arrow.m_position.y, 0, 0, 1, 1);
        SetHitArea(button, 88.0f, 24.0f, arrow.m_position.x, arrow.m_position.y);
        button.m_bImmediate = false;
    }
    for (int k = 0; k < NUM_LETTERS; ++k)
    {
        TRecordTableRows::LayoutText(m_letters[k], 88.0f, 88.0f, LETTER_X[k], LETTER_Y, GameFonts::FONT_WHITE_72, "A");
    }
    SetupBackStrip(m_backStrip);
    SetupForwardStrip(m_forwardStrip);
    CUIStateGameOverFailure::LayoutStripArrows(m_backArrow, m_forwardArrow);

    const TRecordEntry* table = CUIStateGameOverFailure::FindRunTable();
    m_rows.ShowTable(table);
    const int placement = gGameOptions.nPlacement;
    // Without a valid placement the table is shown as stored, with no row replaced.
    if (IsPlace(placement))
    {
        // The player's row: the stored name ("AAA" until the initials are
        // entered) with the run's own pilot, plane and full score.
        const int row = placement - 1;
        if (table != nullptr)
        {
            // Must come before the three calls below, or the stored pilot, plane and score would
            // replace the run's own.
            m_rows.ShowEntry(row, table[row]);
        }
        TRecordTableRows::ShowPilotIcon(m_rows.m_pilotIcons[row], gGameOptions.nPilot);
        TRecordTableRows::ShowPlaneIcon(m_rows.m_planeIcons[row], gGameOptions.nPlane);
        TRecordTableRows::ShowNumber(m_rows.m_scores[row], gGameOptions.nScore);
    }

    CUIStateGameOverFailure::StartResultSound(GameSounds::SOUND_HISCORE_SUCCESS, m_nResultSoundSource,
                                              m_nResultSoundBuffer);
}

void CUIStateGameOverSuccess::Exit()
{
}

bool CUIStateGameOverSuccess::TransitionIn()
{
    return false;
}

bool CUIStateGameOverSuccess::TransitionOut()
{
    return false;
}

void CUIStateGameOverSuccess::StepLetters()
{
    for (int k = 0; k < NUM_LETTERS; ++k)
    {
        // Button 2k raises letter k and button 2k + 1 lowers it, so buttons 2 and 3 belong to the
        // middle letter. If both are clicked in one frame the steps cancel out, even across the
        // wrap from 'Z' to 'A'.
        if (m_letterButtons[2 * k].m_bClicked)
        {
            m_nInitials[k] = StepLetter(m_nInitials[k], +1);
        }
        if (m_letterButtons[2 * k + 1].m_bClicked)
        {
            m_nInitials[k] = StepLetter(m_nInitials[k], -1);
        }
    }
}

// Overwrites the same row on each call, so running it every frame adds no further entries and
// needs no check for changed letters.
void CUIStateGameOverSuccess::WriteRunEntry()
{
    const int placement = gGameOptions.nPlacement;
    TRecordEntry* table = CUIStateRecords::FindRecordTable(m_nGameMode, gGameOptions.nDifficulty, m_nLevel);
    // A run without a valid place, or a mode without a record table, leaves the records untouched.
    if (!IsPlace(placement) || table == nullptr)
    {
        return;
    }
    const int row = placement - 1;
    // Three letters and the terminator that SetText needs to find the end.
    char name[NUM_LETTERS + 1];
    for (int k = 0; k < NUM_LETTERS; ++k)
    {
        name[k] = static_cast<char>(m_nInitials[k]);
    }
    name[NUM_LETTERS] = '\0';
    m_rows.m_names[row].SetText(name);

    // The fourth name byte keeps the terminator stored with the entry.
    TRecordEntry& entry = table[row];
    for (int k = 0; k < NUM_LETTERS; ++k)
    {
        entry.szName[k] = name[k];
    }
    entry.nPilot = static_cast<std::uint16_t>(gGameOptions.nPilot);
    entry.nPlane = static_cast<std::uint16_t>(gGameOptions.nPlane);
    // The entry holds 16 bits, so only the low part of a larger score is stored: 70000 becomes
    // 4464. The row on screen takes its score from gGameOptions and is not cut.
    entry.nScore = static_cast<std::uint16_t>(gGameOptions.nScore & 0xFFFF);
}

void CUIStateGameOverSuccess::Update(float dt)
{
    m_headerBar.Update(dt);
    m_title.Update(dt);
    UpdateWidgets(m_separators, dt);
    UpdateWidgets(m_rowPanels, dt);
    m_rows.Update(dt);
    UpdateWidgets(m_letterArrows, dt);
    UpdateWidgets(m_letterButtons, dt);
    UpdateWidgets(m_letters, dt);
    m_backStrip.Update(dt);
    m_backArrow.Update(dt);
    m_forwardStrip.Update(dt);
    m_forwardArrow.Update(dt);

    // Has to follow the button updates and come before WriteRunEntry, so that a click shows in the
    // row and in the large letter in the same frame.
    StepLetters();

    // The exits come before this frame's letters are written, so the file
    // gets the letters of the frame before.
    const EStripClick strip = CheckStrips(m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow);
    if (strip != STRIP_CLICK_NONE && m_pManager != nullptr)
    {
        SaveRecords();
        if (strip == STRIP_CLICK_BACK)
        {
            PlaySound(GameSounds::SOUND_MENU_BACK);
            CUIStateGameOverFailure::LeaveToMainMenu(*m_pManager); // deletes this screen
        }
        else
        {
            CUIStateGameOverFailure::StartAnotherRun(*m_pManager); // deletes this screen
        }
        // The screen is gone here. Going on to WriteRunEntry would use deleted members.
        return;
    }

    WriteRunEntry();
    for (int k = 0; k < NUM_LETTERS; ++k)
    {
        // Makes a one-letter string, since the initials are kept as character codes.
        const char letter[2] = {static_cast<char>(m_nInitials[k]), '\0'};
        m_letters[k].SetText(letter);
    }
}

void CUIStateGameOverSuccess::Draw()
{
    m_headerBar.Draw();
    m_title.Draw();
    CUIStateGameOverFailure::DrawSeparators(m_separators, NUM_LINE_HEIGHTS);
    DrawWidgets(m_rowPanels);
    m_rows.Draw();
    DrawWidgets(m_letterArrows);
    DrawWidgets(m_letters);
    m_backStrip.Draw();
    m_backArrow.Draw();
    m_forwardStrip.Draw();
    m_forwardArrow.Draw();
}
