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
    const input::EVirtualButton ROLE_KEYS[NUM_ROLES] = {input::VB_DIVE, input::VB_CLIMB, input::VB_LEFT,
                                                        input::VB_RIGHT};

    // The button side's member table, or null for a side other than 0 or 1.
    const int* ButtonsOfSide(int side)
    {
        return (side == 0 || side == 1) ? SIDE_BUTTONS[side] : nullptr;
    }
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
    const int* buttons = ButtonsOfSide(gGameOptions.nButtonSide);
    directionbuttons::ClearVirtualButtons();
    if (buttons != nullptr)
    {
        for (int role = 0; role < NUM_ROLES; ++role)
        {
            m_directionButtons[buttons[role]].Update(dt);
            directionbuttons::RegisterVirtualButton(ROLE_KEYS[role], m_directionButtons[buttons[role]]);
        }
    }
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
    const int* buttons = ButtonsOfSide(gGameOptions.nButtonSide);
    if (buttons != nullptr)
    {
        for (int role = 0; role < NUM_ROLES; ++role)
            m_directionButtons[buttons[role]].Draw();
    }
    speedcontrol::DrawLabels(m_speedLabels);
}
