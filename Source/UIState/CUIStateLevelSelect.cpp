#include "UIState/CUIStateLevelSelect.h"

CUIStateLevelSelect::CUIStateLevelSelect(CStateManager& manager) : CUIStateBase(), IState(manager), m_fPreviewAngle(0.0f), m_pLocationModel(nullptr)
{
}

CUIStateLevelSelect::~CUIStateLevelSelect() = default;

void CUIStateLevelSelect::Enter()
{
}

void CUIStateLevelSelect::Exit()
{
}

bool CUIStateLevelSelect::TransitionIn()
{
    return false;
}

bool CUIStateLevelSelect::TransitionOut()
{
    return false;
}

void CUIStateLevelSelect::Update(float)
{
}

void CUIStateLevelSelect::Draw()
{
}
