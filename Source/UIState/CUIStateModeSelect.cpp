#include "UIState/CUIStateModeSelect.h"

CUIStateModeSelect::CUIStateModeSelect(CStateManager& manager) : CUIStateBase(), IState(manager)
{
}

CUIStateModeSelect::~CUIStateModeSelect() = default;

void CUIStateModeSelect::Enter()
{
}

void CUIStateModeSelect::Exit()
{
}

bool CUIStateModeSelect::TransitionIn()
{
    return false;
}

bool CUIStateModeSelect::TransitionOut()
{
    return false;
}

void CUIStateModeSelect::Update(float)
{
}

void CUIStateModeSelect::Draw()
{
}
