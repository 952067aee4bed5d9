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

    // The dive member of the side (climb is the next one), or -1 for a side
    // other than 0 or 1.
    int DiveButtonOfSide(int side)
    {
        return (side == 0 || side == 1) ? side * 2 : -1;
    }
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
    const int dive = DiveButtonOfSide(gGameOptions.nButtonSide);
    directionbuttons::ClearVirtualButtons();
    if (dive >= 0)
    {
        m_pitchButtons[dive].Update(dt);
        m_pitchButtons[dive + 1].Update(dt);
        directionbuttons::RegisterVirtualButton(input::VB_DIVE, m_pitchButtons[dive]);
        directionbuttons::RegisterVirtualButton(input::VB_CLIMB, m_pitchButtons[dive + 1]);
    }
    speedcontrol::Update(m_speedLabels, m_speedZones, dt);

    if (dive >= 0)
    {
        gGameInput.bDive = m_pitchButtons[dive].m_bClicked;
        gGameInput.bClimb = m_pitchButtons[dive + 1].m_bClicked;
    }
    const float roll = input::gInputState.fAccelY;
    gGameInput.fRollTilt = roll;
    gGameInput.fPitchTilt = 0.0f;
    gGameInput.bLeft = roll > tilt::TURN;
    gGameInput.bRight = roll < -tilt::TURN;
}

void CControlProfileMainGame2::Draw()
{
    const int dive = DiveButtonOfSide(gGameOptions.nButtonSide);
    if (dive >= 0)
    {
        m_pitchButtons[dive].Draw();
        m_pitchButtons[dive + 1].Draw();
    }
    speedcontrol::DrawLabels(m_speedLabels);
}
