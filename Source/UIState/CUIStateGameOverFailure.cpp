/*
 * Lays out and runs the result screen for a run that missed its record table, and holds the static
 * helpers that the success screen calls for what both have in common. Enter places the widgets
 * first, then fills them from gGameOptions and from the table that FindRunTable returns. Update
 * passes the time step to the widgets and only then reads the two strips. A strip click ends in
 * ReplaceBothStates, which deletes the screen, so no member may be touched after that call.
 */
#include "UIState/CUIStateGameOverFailure.h"

#include "Camera/CGameCamera.h"
#include "Core/NoName.h"
#include "GameState/CGameStateMainGame.h"
#include "GameState/CGameStateMainMenu.h"
#include "SaveData.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/CUIStateRecords.h"

namespace
{
    using core::NO_HANDLE;

    // Indexed by placement minus one, so first place is the top row. Heights grow upwards.
    const float ROW_HEIGHTS[RECORD_PLACES] = {260.0f, 216.0f, 172.0f};
    const float PLAYER_ROW_Y = 96.0f;
    // The lines lie 22 above and below the row heights: 260 gives 282 and 238, 172 gives 194 and
    // 150, and the player's row at 96 gives 118 and 74. Moving a row means moving its two lines as
    // well.
    const float LINE_HEIGHTS[CUIStateGameOverFailure::NUM_LINE_HEIGHTS] = {282.0f, 238.0f, 194.0f,
                                                                          150.0f, 118.0f, 74.0f};
    // Runs from the lowest table row upwards, the reverse of ROW_HEIGHTS, so a panel's index is
    // not a placement. That does no harm while the panels are all laid out alike.
    const float PANEL_HEIGHTS[CUIStateGameOverFailure::NUM_PANELS] = {172.0f, 216.0f, 260.0f, PLAYER_ROW_Y};
    const char* const DEFAULT_NAMES[RECORD_PLACES] = {"AAA", "BBB", "CCC"};

    // A new scene in the game manager, then a new screen in place of the
    // calling one, which is deleted by that last switch. The scene goes
    // first so that it has entered before the screen that shows it.
    template <typename Scene, typename Screen>
    void ReplaceBothStates(CStateManager& uiManager)
    {
        CStateManager* gameManager = uiManager.GetSecondaryStateManager();
        // Without a game manager the scene is skipped, but the screen still changes.
        if (gameManager != nullptr)
        {
            // The scene is built with the manager that will run it, not with the UI manager.
            uiManager.ChangeSecondaryState(new Scene(*gameManager));
        }
        uiManager.ChangeState(new Screen(uiManager));
    }
}

CUIStateGameOverFailure::CUIStateGameOverFailure(CStateManager& manager)
    : CUIStateBase(), IState(manager), m_nResultSoundSource(NO_HANDLE), m_nResultSoundBuffer(NO_HANDLE)
{
}

CUIStateGameOverFailure::~CUIStateGameOverFailure() = default;

void CUIStateGameOverFailure::StartResultSound(GameSounds::ESounds sound, int& source, int& buffer)
{
    const math::CVector3D eye = cam::gGameCamera.GetPosition();
    StartSound(sound, eye.x, eye.y, eye.z, source, buffer);
}

void CUIStateGameOverFailure::LeaveToMainMenu(CStateManager& uiManager)
{
    ReplaceBothStates<CGameStateMainMenu, CUIStateMainMenu>(uiManager);
}

void CUIStateGameOverFailure::StartAnotherRun(CStateManager& uiManager)
{
    ReplaceBothStates<CGameStateMainGame, CUIStateMainGame>(uiManager);
}

void CUIStateGameOverFailure::LayoutSeparators(ui::CUIStaticImage (*lines)[SCORED_MODE_COUNT], int count)
{
    // LINE_HEIGHTS has six entries, so the second test keeps a larger count from reading past
    // them. The success screen passes 4 and gets just the lines around the three table rows.
    for (int h = 0; h < count && h < NUM_LINE_HEIGHTS; ++h)
    {
        for (int m = 0; m < SCORED_MODE_COUNT; ++m)
        {
            // Rings, balloons and coins lines lie one below the other.
            LayoutWidget(lines[h][m], 392.0f, 4.0f, 240.0f, LINE_HEIGHTS[h], 336, 1020 - 4 * m);
            EnableBlending(lines[h][m]);
        }
    }
}

void CUIStateGameOverFailure::DrawSeparators(ui::CUIStaticImage (*lines)[SCORED_MODE_COUNT], int count)
{
    // Turns the game mode into a column of the line array: GAME_MODE_RINGS gives column 0. A mode
    // outside the scored ones falls below 0 or past the last column and draws nothing.
    const int mode = gGameOptions.nGameMode - GAME_MODE_RINGS;
    if (mode < 0 || mode >= SCORED_MODE_COUNT)
    {
        return;
    }
    // Unlike LayoutSeparators, this loop has no limit of its own. The parameter type drops the
    // array's first dimension, so count must not exceed the number of rows the caller declared.
    for (int h = 0; h < count; ++h)
    {
        lines[h][mode].Draw();
    }
}

void CUIStateGameOverFailure::LayoutStripArrows(ui::CUIStaticImage& backArrow, ui::CUIStaticImage& forwardArrow)
{
    SetupStripArrow(backArrow, 24.0f, 168.0f, 20.0f, 392, 48, 536, 48);
    SetupStripArrow(forwardArrow, 24.0f, 160.0f, 460.0f, 512, 0, 656, 0);
}

TRecordEntry* CUIStateGameOverFailure::FindRunTable()
{
    return CUIStateRecords::FindRecordTable(gGameOptions.nGameMode, gGameOptions.nDifficulty, gGameOptions.nLevel);
}

void CUIStateGameOverFailure::LayoutResultRows(TRecordTableRows& rows, const char* const scores[RECORD_PLACES])
{
    rows.Layout(ROW_HEIGHTS);
    for (int p = 0; p < RECORD_PLACES; ++p)
    {
        // These texts are placeholders, so this has to run before ShowTable; called later it would
        // overwrite the names and scores from the table.
        rows.m_names[p].SetText(DEFAULT_NAMES[p]);
        rows.m_scores[p].SetText(scores[p]);
    }
}

void CUIStateGameOverFailure::Enter()
{
    using GameFonts::FONT_WHITE_18;

    ClearTouchState();

    SetupHeaderBar(m_headerBar);
    LayoutWidget(m_title, 112.0f, 28.0f, 240.0f, 302.0f, 120, 274);
    EnableBlending(m_title);
    LayoutSeparators(m_separators, NUM_LINE_HEIGHTS);
    for (int p = 0; p < NUM_PANELS; ++p)
    {
        LayoutWidget(m_rowPanels[p], 392.0f, 40.0f, 240.0f, PANEL_HEIGHTS[p], 0, 10);
        SetOverlayDrawState(m_rowPanels[p]);
    }
    const char* const zeroScores[RECORD_PLACES] = {"0", "0", "0"};
    LayoutResultRows(m_rows, zeroScores);
    TRecordTableRows::LayoutText(m_unplacedLabel, 32.0f, 32.0f, 136.0f, PLAYER_ROW_Y, FONT_WHITE_18, "Unplaced");
    // Both player icons start on the first entry of their icon tables; the run's own pilot and
    // plane are chosen further down.
    LayoutWidget(m_playerPilotIcon, 48.0f, 32.0f, 224.0f, PLAYER_ROW_Y, PlimmetIconsSmall[0][0],
                 PlimmetIconsSmall[0][1]);
    EnableBlending(m_playerPilotIcon);
    LayoutWidget(m_playerPlaneIcon, 48.0f, 32.0f, 272.0f, PLAYER_ROW_Y, AircraftIcons[0][0], AircraftIcons[0][1]);
    EnableBlending(m_playerPlaneIcon);
    TRecordTableRows::LayoutText(m_playerScore, 112.0f, 32.0f, 352.0f, PLAYER_ROW_Y, FONT_WHITE_18, "0");
    SetupBackStrip(m_backStrip);
    SetupForwardStrip(m_forwardStrip);
    LayoutStripArrows(m_backArrow, m_forwardArrow);

    // From here on the widgets get their real content. The run has no entry in the table, so the
    // player's row is filled straight from gGameOptions.
    m_rows.ShowTable(FindRunTable());
    TRecordTableRows::ShowPilotIcon(m_playerPilotIcon, gGameOptions.nPilot);
    TRecordTableRows::ShowPlaneIcon(m_playerPlaneIcon, gGameOptions.nPlane);
    TRecordTableRows::ShowNumber(m_playerScore, gGameOptions.nScore);

    // The handles come back through the two reference parameters, so each result screen keeps its
    // own pair.
    StartResultSound(GameSounds::SOUND_HISCORE_FAIL, m_nResultSoundSource, m_nResultSoundBuffer);
}

void CUIStateGameOverFailure::Exit()
{
}

bool CUIStateGameOverFailure::TransitionIn()
{
    return false;
}

bool CUIStateGameOverFailure::TransitionOut()
{
    return false;
}

void CUIStateGameOverFailure::Update(float dt)
{
    m_headerBar.Update(dt);
    m_title.Update(dt);
    UpdateWidgets(m_separators, dt);
    UpdateWidgets(m_rowPanels, dt);
    m_rows.Update(dt);
    m_unplacedLabel.Update(dt);
    m_playerPilotIcon.Update(dt);
    m_playerPlaneIcon.Update(dt);
    m_playerScore.Update(dt);
    m_backStrip.Update(dt);
    m_backArrow.Update(dt);
    m_forwardStrip.Update(dt);
    m_forwardArrow.Update(dt);

    // Read after the last widget update, because handling a click deletes this screen and its
    // widgets with it.
    const EStripClick strip = CheckStrips(m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow);
    // Without a manager there is nothing to switch, so a click is dropped and the screen stays.
    if (strip == STRIP_CLICK_NONE || m_pManager == nullptr)
    {
        return;
    }
    if (strip == STRIP_CLICK_BACK)
    {
        PlaySound(GameSounds::SOUND_MENU_BACK);
        LeaveToMainMenu(*m_pManager); // deletes this screen
        return;
    }
    // Reached for the forward strip alone, since no click and the back strip have returned above.
    // No menu sound is played on this way out.
    StartAnotherRun(*m_pManager); // deletes this screen
}

void CUIStateGameOverFailure::Draw()
{
    // The order sets what covers what: the panels come before the rows that lie on them, and the
    // strips before their arrows.
    m_headerBar.Draw();
    m_title.Draw();
    DrawSeparators(m_separators, NUM_LINE_HEIGHTS);
    DrawWidgets(m_rowPanels);
    m_rows.Draw();
    m_unplacedLabel.Draw();
    m_playerPilotIcon.Draw();
    m_playerPlaneIcon.Draw();
    m_playerScore.Draw();
    m_backStrip.Draw();
    m_backArrow.Draw();
    m_forwardStrip.Draw();
    m_forwardArrow.Draw();
}
