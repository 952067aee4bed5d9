#ifndef SOURCE_UISTATE_CUISTATEOPTIONS_H
#define SOURCE_UISTATE_CUISTATEOPTIONS_H

#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"
#include "UIState/SelectionFurniture.h"

// The options screen: one row of radio buttons for each of the five saved
// options. A tap takes effect at once; back (cancel) puts back the values
// found on entry, forward (accept) writes the options file. Both lead to the
// main menu.
class CUIStateOptions : public CUIStateBase, public IState
{
public:
    static const int NUM_ROWS = 5;
    static const int NUM_CHOICES = 12;

    explicit CUIStateOptions(CStateManager& manager);
    ~CUIStateOptions() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    int m_nOldDifficulty;
    int m_nOldControlType;
    int m_nOldButtonSide;
    int m_nOldTiltResponse;
    int m_nOldCameraType;
    ui::CUIStaticImage m_headerBar;
    ui::CUIStaticImage m_title;
    ui::CUIStaticImage m_rowBars[NUM_ROWS];
    ui::CUIStaticImage m_rowLabels[NUM_ROWS];
    // Difficulty 0..2, control type 0..2, button side 0..1, tilt response
    // 0..1, camera type 1 then 0.
    ui::CUIButton m_choiceButtons[NUM_CHOICES];
    ui::CUIButton m_backStrip;
    ui::CUIStaticImage m_backArrow;
    ui::CUIButton m_forwardStrip;
    ui::CUIStaticImage m_forwardArrow;
    ui::CUIButton m_bottomPanel;
    ui::CUIStaticImage m_panelIcon;
    ui::CUIStaticText m_panelLine1;
    ui::CUIStaticText m_panelLine2;

private:
    CSelectionFurniture Furniture();
    // The twelve choice buttons, all unselected.
    void LayoutChoices();
    // Selects, in each row, the button of the current option value.
    void ShowCurrentOptions();
    // Applies the first clicked button of the row, if any.
    void ApplyRow(int row);
    void RestoreOldOptions();
};

#endif
