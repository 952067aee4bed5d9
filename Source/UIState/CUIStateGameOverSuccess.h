#ifndef SOURCE_UISTATE_CUISTATEGAMEOVERSUCCESS_H
#define SOURCE_UISTATE_CUISTATEGAMEOVERSUCCESS_H

#include "GameChoices.h"
#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"
#include "UIState/CUIStateRecords.h"

// The screen of a scored run that took a place: the record table of the
// run's mode, difficulty and location with the player's row, and three large
// letters with up and down arrows for the initials. Every frame the letters
// (and the run's pilot, plane and score) go into the run's record entry in
// memory; leaving by either strip writes the records file first.
class CUIStateGameOverSuccess : public CUIStateBase, public IState
{
public:
    static const int NUM_LINE_HEIGHTS = 4;
    static const int NUM_LETTERS = 3;
    static const int FIRST_LETTER = 'A';
    static const int LAST_LETTER = 'Z';

    explicit CUIStateGameOverSuccess(CStateManager& manager);
    ~CUIStateGameOverSuccess() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    int m_nLevel;
    int m_nGameMode;
    int m_nInitials[NUM_LETTERS];

    ui::CUIStaticImage m_headerBar;
    ui::CUIStaticImage m_title;
    // [height][mode]: heights 282, 238, 194, 150; modes rings, balloons, coins.
    ui::CUIStaticImage m_separators[NUM_LINE_HEIGHTS][SCORED_MODE_COUNT];
    // Behind the rows at 172, 216 and 260.
    ui::CUIStaticImage m_rowPanels[RECORD_PLACES];
    TRecordTableRows m_rows;
    // Letter k: up arrow [2k], down arrow [2k + 1]; the buttons likewise.
    ui::CUIStaticImage m_letterArrows[2 * NUM_LETTERS];
    ui::CUIButton m_letterButtons[2 * NUM_LETTERS];
    ui::CUIStaticText m_letters[NUM_LETTERS];
    ui::CUIButton m_backStrip;
    ui::CUIStaticImage m_backArrow;
    ui::CUIButton m_forwardStrip;
    ui::CUIStaticImage m_forwardArrow;

    int m_nResultSoundSource;
    int m_nResultSoundBuffer;

private:
    void StepLetters();
    void WriteRunEntry();
};

#endif
