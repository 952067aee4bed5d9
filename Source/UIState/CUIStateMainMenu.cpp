#include "UIState/CUIStateMainMenu.h"

#include "Input/InputState.h"

CUIStateMainMenu::CUIStateMainMenu(CStateManager& manager) : IState(manager)
{
}

CUIStateMainMenu::~CUIStateMainMenu() = default;

void CUIStateMainMenu::Enter()
{
    // The tap that opened a screen must not press anything on it.
    input::gInputState.nMouseX = -1;
    input::gInputState.nMouseY = -1;
    input::gInputState.bMouseButton[0] = 0;
    input::gInputState.touch[0].bDown = 0;
    input::gInputState.touch[1].bDown = 0;
}

void CUIStateMainMenu::Exit()
{
}

bool CUIStateMainMenu::TransitionIn()
{
    return false;
}

bool CUIStateMainMenu::TransitionOut()
{
    return false;
}

void CUIStateMainMenu::Update(float dt)
{
}

void CUIStateMainMenu::Draw()
{
}
