#ifndef SOURCE_UISTATE_CUISTATEGAMEOVERFAILURE_H
#define SOURCE_UISTATE_CUISTATEGAMEOVERFAILURE_H

#include "GameChoices.h"
#include "Loaders/GameSounds.h"
#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"
#include "UIState/CUIStateRecords.h"

// The screen of a scored run that took no place: the record table of the
// run's mode, difficulty and location, and under it the player's "Unplaced"
// row. It only reads the records. The left strip leads to the main menu, the
// right strip straight into another run with the same selections.
class CUIStateGameOverFailure : public CUIStateBase, public IState
{
public:
    static const int NUM_LINE_HEIGHTS = 6;
    static const int NUM_PANELS = 4;

    explicit CUIStateGameOverFailure(CStateManager& manager);
    ~CUIStateGameOverFailure() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    // What both result screens share.
    //
    // Plays the result sound once at the game camera's eye, with the menu
    // sound's other settings; silent when no source is free or the sound did
    // not load. Both handles end as -1 or, without a buffer, as found.
    static void StartResultSound(GameSounds::ESounds sound, int& source, int& buffer);
    // A new menu backdrop in the game manager, then a new main menu in
    // place of the calling screen (deleted inside; return at once).
    static void LeaveToMainMenu(CStateManager& uiManager);
    // A fresh run with the same selections, then a new HUD in place of the
    // calling screen (deleted inside; return at once).
    static void StartAnotherRun(CStateManager& uiManager);
    // The separator lines of a result table, [height][mode], at the first
    // count of the heights 282, 238, 194, 150, 118, 74.
    static void LayoutSeparators(ui::CUIStaticImage (*lines)[SCORED_MODE_COUNT], int count);
    // The lines of the run's mode, from the top; none for a mode that is
    // not scored.
    static void DrawSeparators(ui::CUIStaticImage (*lines)[SCORED_MODE_COUNT], int count);
    // The tall strip arrows of the result screens, with their pressed looks.
    static void LayoutStripArrows(ui::CUIStaticImage& backArrow, ui::CUIStaticImage& forwardArrow);
    // The record table of the run (mode, difficulty and location from
    // gGameOptions), or null when the run's mode is not scored.
    static TRecordEntry* FindRunTable();
    // The result table's rows at 260, 216 and 172, with the names "AAA",
    // "BBB", "CCC" and the given scores until the table fills them.
    static void LayoutResultRows(TRecordTableRows& rows, const char* const scores[RECORD_PLACES]);

    ui::CUIStaticImage m_headerBar;
    ui::CUIStaticImage m_title;
    // [height][mode]: heights 282, 238, 194, 150, 118, 74; modes rings,
    // balloons, coins.
    ui::CUIStaticImage m_separators[NUM_LINE_HEIGHTS][SCORED_MODE_COUNT];
    // Behind the rows at 172, 216, 260 and the player's row at 96.
    ui::CUIStaticImage m_rowPanels[NUM_PANELS];
    TRecordTableRows m_rows;
    ui::CUIStaticText m_unplacedLabel;
    ui::CUIStaticImage m_playerPilotIcon;
    ui::CUIStaticImage m_playerPlaneIcon;
    ui::CUIStaticText m_playerScore;
    ui::CUIButton m_backStrip;
    ui::CUIStaticImage m_backArrow;
    ui::CUIButton m_forwardStrip;
    ui::CUIStaticImage m_forwardArrow;

    int m_nResultSoundSource;
    int m_nResultSoundBuffer;
};

#endif
