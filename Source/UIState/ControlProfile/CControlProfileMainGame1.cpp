#include "UIState/ControlProfile/CControlProfileMainGame1.h"

CControlProfileMainGame1::CControlProfileMainGame1() = default;
CControlProfileMainGame1::~CControlProfileMainGame1() = default;
void CControlProfileMainGame1::Setup() {}
void CControlProfileMainGame1::Update(float) {}
void CControlProfileMainGame1::Draw() {}
