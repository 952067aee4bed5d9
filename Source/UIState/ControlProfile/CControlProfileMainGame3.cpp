#include "UIState/ControlProfile/CControlProfileMainGame3.h"

CControlProfileMainGame3::CControlProfileMainGame3() = default;
CControlProfileMainGame3::~CControlProfileMainGame3() = default;
void CControlProfileMainGame3::Setup() {}
void CControlProfileMainGame3::Update(float) {}
void CControlProfileMainGame3::Draw() {}
