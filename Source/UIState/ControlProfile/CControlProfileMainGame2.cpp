#include "UIState/ControlProfile/CControlProfileMainGame2.h"

CControlProfileMainGame2::CControlProfileMainGame2() = default;
CControlProfileMainGame2::~CControlProfileMainGame2() = default;
void CControlProfileMainGame2::Setup() {}
void CControlProfileMainGame2::Update(float) {}
void CControlProfileMainGame2::Draw() {}
