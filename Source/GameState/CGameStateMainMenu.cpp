#include "GameState/CGameStateMainMenu.h"

CGameStateMainMenu::CGameStateMainMenu(CStateManager& manager) : IState(manager)
{
}

CGameStateMainMenu::~CGameStateMainMenu() = default;

void CGameStateMainMenu::Enter()
{
}

void CGameStateMainMenu::Exit()
{
}

bool CGameStateMainMenu::TransitionIn()
{
    return false;
}

bool CGameStateMainMenu::TransitionOut()
{
    return false;
}

void CGameStateMainMenu::Update(float dt)
{
}

void CGameStateMainMenu::Draw()
{
}
