#ifndef SOURCE_UISTATE_CUISTATEMODESELECT_H
#define SOURCE_UISTATE_CUISTATEMODESELECT_H

#include "GameChoices.h"
#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"
#include "UIState/SelectionFurniture.h"

// The mode screen: the four game modes with a description each. Writes the
// mode into gGameOptions on a tap only. Back leads to the plane screen,
// forward to the location screen.
class CUIStateModeSelect : public CUIStateBase, public IState
{
public:

    explicit CUIStateModeSelect(CStateManager& manager);
    ~CUIStateModeSelect() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    ui::CUIStaticImage m_headerBar;
    ui::CUIStaticImage m_title;
    ui::CUIButton m_modeButtons[GAME_MODE_COUNT];
    ui::CUIButton m_bottomPanel;
    ui::CUIStaticImage m_panelIcon;
    ui::CUIStaticText m_panelLine1;
    ui::CUIStaticText m_panelLine2;
    ui::CUIStaticImage m_pageMarker;
    ui::CUIButton m_backStrip;
    ui::CUIStaticImage m_backArrow;
    ui::CUIButton m_forwardStrip;
    ui::CUIStaticImage m_forwardArrow;

private:
    CSelectionFurniture Furniture();
    // Shows mode k as the one selection, with its lines.
    void ShowMode(int mode);
};

#endif
