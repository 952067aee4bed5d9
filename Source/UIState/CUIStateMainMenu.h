#ifndef SOURCE_UISTATE_CUISTATEMAINMENU_H
#define SOURCE_UISTATE_CUISTATEMAINMENU_H

#include "State/IState.h"

// The first screen. For now it clears the touch state as every screen does
// on entry, and shows nothing.
class CUIStateMainMenu : public IState
{
public:
    explicit CUIStateMainMenu(CStateManager& manager);
    ~CUIStateMainMenu() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;
};

#endif
