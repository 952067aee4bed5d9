#include "UIState/CUIStateMainGame.h"

CUIStateMainGame::CUIStateMainGame(CStateManager& manager)
    : IState(manager), m_pControlProfile1(nullptr), m_pControlProfile2(nullptr), m_pControlProfile3(nullptr)
{
}

CUIStateMainGame::~CUIStateMainGame() = default;
void CUIStateMainGame::Enter() {}
void CUIStateMainGame::Exit() {}
bool CUIStateMainGame::TransitionIn() { return false; }
bool CUIStateMainGame::TransitionOut() { return false; }
void CUIStateMainGame::Update(float) {}
void CUIStateMainGame::Draw() {}
const char* CUIStateMainGame::CountdownText(float) { return nullptr; }
std::string CUIStateMainGame::TimerText(float) { return std::string(); }
void CUIStateMainGame::LayoutWidgets() {}
void CUIStateMainGame::CreateControlProfile() {}
void CUIStateMainGame::UpdateControlProfile(float) {}
void CUIStateMainGame::DrawControlProfile() {}
void CUIStateMainGame::Pause() {}
