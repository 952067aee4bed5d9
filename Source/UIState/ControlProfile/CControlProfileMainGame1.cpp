#include "UIState/ControlProfile/CControlProfileMainGame1.h"

#include "SaveData.h"
#include "UIState/ControlProfile/DirectionButtons.h"

namespace
{
    const directionbuttons::TButtonLayout LAYOUT[CControlProfileMainGame1::NUM_DIRECTION_BUTTONS] = {
        {34.0f, 102.0f, 956, 480},  // dive, side 0
        {34.0f, 34.0f, 956, 412},   // climb, side 0
        {34.0f, 70.0f, 820, 480},   // left, side 1
        {102.0f, 70.0f, 888, 480},  // right, side 1
        {446.0f, 102.0f, 956, 344}, // dive, side 1
        {446.0f, 34.0f, 956, 276},  // climb, side 1
        {378.0f, 70.0f, 820, 480},  // left, side 0
        {446.0f, 70.0f, 888, 480},  // right, side 0
    };

    // The members acting as dive, climb, left and right on each button side.
    const int NUM_ROLES = 4;
    const int SIDE_BUTTONS[2][NUM_ROLES] = {{0, 1, 6, 7}, {4, 5, 2, 3}};
}

CControlProfileMainGame1::CControlProfileMainGame1() = default;

CControlProfileMainGame1::~CControlProfileMainGame1()
{
    directionbuttons::ClearVirtualButtons();
    speedcontrol::ClearVirtualButtons();
}

void CControlProfileMainGame1::Setup()
{
    for (int i = 0; i < NUM_DIRECTION_BUTTONS; ++i)
        directionbuttons::Setup(m_directionButtons[i], LAYOUT[i], true);
    speedcontrol::Setup(m_speedLabels, m_speedZones, true);
    speedcontrol::RegisterVirtualButtons();
}

void CControlProfileMainGame1::Update(float dt)
{
    // The side is read every frame; the keys follow the buttons shown.
    const int* buttons = directionbuttons::MembersOfSide(SIDE_BUTTONS, gGameOptions.nButtonSide);
    directionbuttons::UpdateSide(m_directionButtons, buttons, NUM_ROLES, dt);
    speedcontrol::Update(m_speedLabels, m_speedZones, dt);

    if (buttons != nullptr)
    {
        gGameInput.bDive = m_directionButtons[buttons[0]].m_bClicked;
        gGameInput.bClimb = m_directionButtons[buttons[1]].m_bClicked;
        gGameInput.bLeft = m_directionButtons[buttons[2]].m_bClicked;
        gGameInput.bRight = m_directionButtons[buttons[3]].m_bClicked;
    }
}

void CControlProfileMainGame1::Draw()
{
    const int* buttons = directionbuttons::MembersOfSide(SIDE_BUTTONS, gGameOptions.nButtonSide);
    directionbuttons::DrawSide(m_directionButtons, buttons, NUM_ROLES);
    speedcontrol::DrawLabels(m_speedLabels);
}
