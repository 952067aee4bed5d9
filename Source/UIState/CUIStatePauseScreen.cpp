#include "UIState/CUIStatePauseScreen.h"

CUIStatePauseScreen::CUIStatePauseScreen(CStateManager& manager) : IState(manager) {}
CUIStatePauseScreen::~CUIStatePauseScreen() = default;
void CUIStatePauseScreen::Enter() {}
void CUIStatePauseScreen::Exit() {}
bool CUIStatePauseScreen::TransitionIn() { return false; }
bool CUIStatePauseScreen::TransitionOut() { return false; }
void CUIStatePauseScreen::Update(float) {}
void CUIStatePauseScreen::Draw() {}
void CUIStatePauseScreen::Resume() {}
void CUIStatePauseScreen::Quit() {}
void CUIStatePauseScreen::Restart() {}
