#ifndef SOURCE_UISTATE_CUISTATEPLIMMETSELECT_H
#define SOURCE_UISTATE_CUISTATEPLIMMETSELECT_H

#include "GameChoices.h"
#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include "UIState/CUIStateBase.h"
#include "UIState/SelectionFurniture.h"

// The pilot screen: six pilot pictures, the chosen pilot's description in
// the bottom panel. Writes the pilot and the pilot's three attributes into
// gGameOptions on entry and on a tap. Back leads to the main menu, forward to
// the plane screen.
class CUIStatePlimmetSelect : public CUIStateBase, public IState
{
public:

    explicit CUIStatePlimmetSelect(CStateManager& manager);
    ~CUIStatePlimmetSelect() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    ui::CUIStaticImage m_headerBar;
    ui::CUIStaticImage m_title;
    ui::CUIButton m_pilotButtons[PILOT_COUNT];
    ui::CUIButton m_backStrip;
    ui::CUIStaticImage m_backArrow;
    ui::CUIButton m_forwardStrip;
    ui::CUIStaticImage m_forwardArrow;
    ui::CUIButton m_bottomPanel;
    ui::CUIStaticImage m_panelIcon;
    ui::CUIStaticText m_panelLine1;
    ui::CUIStaticText m_panelLine2;
    ui::CUIStaticImage m_pageMarker;

private:
    CSelectionFurniture Furniture();
    // Shows pilot k as the one selection, with its lines and attributes.
    void SelectPilot(int pilot);
};

#endif
