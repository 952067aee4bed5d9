#include "UIState/CUIStateCraftSelect.h"

CUIStateCraftSelect::CUIStateCraftSelect(CStateManager& manager) : CUIStateBase(), IState(manager), m_fPreviewAngle(0.0f), m_pPlaneModel(nullptr), m_propOffset(0.0f, 0.0f, 0.0f), m_pPropellorModel(nullptr)
{
}

CUIStateCraftSelect::~CUIStateCraftSelect() = default;

void CUIStateCraftSelect::Enter()
{
}

void CUIStateCraftSelect::Exit()
{
}

bool CUIStateCraftSelect::TransitionIn()
{
    return false;
}

bool CUIStateCraftSelect::TransitionOut()
{
    return false;
}

void CUIStateCraftSelect::Update(float)
{
}

void CUIStateCraftSelect::Draw()
{
}
