#ifndef SOURCE_GAMESTATE_CGAMESTATEMAINMENU_H
#define SOURCE_GAMESTATE_CGAMESTATEMAINMENU_H

#include "State/IState.h"

// The 3D scene behind every menu screen. For now it holds the place in the
// game manager and draws nothing.
class CGameStateMainMenu : public IState
{
public:
    explicit CGameStateMainMenu(CStateManager& manager);
    ~CGameStateMainMenu() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;
};

#endif
