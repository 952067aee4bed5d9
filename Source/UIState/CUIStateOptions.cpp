#include "UIState/CUIStateOptions.h"

CUIStateOptions::CUIStateOptions(CStateManager& manager) : CUIStateBase(), IState(manager), m_nOldDifficulty(0), m_nOldControlType(0), m_nOldButtonSide(0), m_nOldTiltResponse(0), m_nOldCameraType(0)
{
}

CUIStateOptions::~CUIStateOptions() = default;

void CUIStateOptions::Enter()
{
}

void CUIStateOptions::Exit()
{
}

bool CUIStateOptions::TransitionIn()
{
    return false;
}

bool CUIStateOptions::TransitionOut()
{
    return false;
}

void CUIStateOptions::Update(float)
{
}

void CUIStateOptions::Draw()
{
}
