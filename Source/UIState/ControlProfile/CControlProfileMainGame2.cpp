/*
 * Flies with two pitch buttons and steers by tilting the device. Setup lays out the buttons of
 * both sides once; each Update then picks the current side's pair, refreshes it and the speed
 * zones, and only afterwards copies the click flags into gGameInput, so they reflect this frame's
 * update. Draw picks the side again in the same way. The destructor withdraws the virtual fingers
 * that Setup and Update register.
 */
#include "UIState/ControlProfile/CControlProfileMainGame2.h"

#include "Input/InputState.h"
#include "SaveData.h"
#include "UIState/ControlProfile/DirectionButtons.h"
#include "UIState/ControlProfile/TiltThresholds.h"

namespace
{
    const directionbuttons::TButtonLayout LAYOUT[CControlProfileMainGame2::NUM_PITCH_BUTTONS] = {
        {34.0f, 102.0f, 956, 480},  // dive, side 0
        {34.0f, 34.0f, 956, 412},   // climb, side 0
        {446.0f, 102.0f, 956, 344}, // dive, side 1
        {446.0f, 34.0f, 956, 276},  // climb, side 1
    };

    // The members acting as dive and climb on each button side.
    const int NUM_ROLES = 2;
    const int SIDE_BUTTONS[2][NUM_ROLES] = {{0, 1}, {2, 3}};
}

CControlProfileMainGame2::CControlProfileMainGame2() = default;

CControlProfileMainGame2::~CControlProfileMainGame2()
{
    directionbuttons::ClearVirtualButtons();
    speedcontrol::ClearVirtualButtons();
}

void CControlProfileMainGame2::Setup()
{
    // The pitch buttons answer to the first finger only.
    for (int i = 0; i < NUM_PITCH_BUTTONS; ++i)
        directionbuttons::Setup(m_pitchButtons[i], LAYOUT[i], false);
    speedcontrol::Setup(m_speedLabels, m_speedZones, true);
    speedcontrol::RegisterVirtualButtons();
}

void CControlProfileMainGame2::Update(float dt)
{
    const int* buttons = directionbuttons::MembersOfSide(SIDE_BUTTONS, gGameOptions.nButtonSide);
    directionbuttons::UpdateSide(m_pitchButtons, buttons, NUM_ROLES, dt);
    speedcontrol::Update(m_speedLabels, m_speedZones, dt);

    // With a side other than 0 or 1 there is no pair to read, so bDive and bClimb keep their last
    // values.
    if (buttons != nullptr)
    {
        gGameInput.bDive = m_pitchButtons[buttons[0]].m_bClicked;
        gGameInput.bClimb = m_pitchButtons[buttons[1]].m_bClicked;
    }
    tilt::SteerByRoll(input::gInputState.fAccelY);
    // Pitch comes from the buttons here, so no tilt amount may linger from the all-tilt profile.
    gGameInput.fPitchTilt = 0.0f;
}

void CControlProfileMainGame2::Draw()
{
    const int* buttons = directionbuttons::MembersOfSide(SIDE_BUTTONS, gGameOptions.nButtonSide);
    directionbuttons::DrawSide(m_pitchButtons, buttons, NUM_ROLES);
    speedcontrol::DrawLabels(m_speedLabels);
}
