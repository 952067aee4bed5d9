#ifndef SOURCE_UISTATE_CUISTATEGAMEOVERSCREEN_H
#define SOURCE_UISTATE_CUISTATEGAMEOVERSCREEN_H

#include "State/IState.h"
#include "UI/CUIButton.h"
#include "UIState/CUIStateBase.h"

// The banner a scored run ends on. It waits, without a time-out, for a tap on
// the banner, then opens the success screen when the run placed in its record
// table and the failure screen when it did not.
class CUIStateGameOverScreen : public CUIStateBase, public IState
{
public:
    explicit CUIStateGameOverScreen(CStateManager& manager);
    ~CUIStateGameOverScreen() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    ui::CUIButton m_banner;
};

#endif
