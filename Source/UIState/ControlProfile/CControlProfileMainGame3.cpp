/*
 * Turns accelerometer readings into flight input on each Update, with the speed zones as the only
 * touch control. Setup lays out the zones and registers their virtual fingers, which the
 * destructor clears again.
 */
#include "UIState/ControlProfile/CControlProfileMainGame3.h"

#include "Input/InputState.h"
#include "SaveData.h"
#include "UIState/ControlProfile/TiltThresholds.h"

CControlProfileMainGame3::CControlProfileMainGame3() = default;

CControlProfileMainGame3::~CControlProfileMainGame3()
{
    speedcontrol::ClearVirtualButtons();
}

void CControlProfileMainGame3::Setup()
{
    // Only the first finger: no flight button is held with this scheme.
    speedcontrol::Setup(m_speedLabels, m_speedZones, false);
    speedcontrol::RegisterVirtualButtons();
}

void CControlProfileMainGame3::Update(float dt)
{
    speedcontrol::Update(m_speedLabels, m_speedZones, dt);

    tilt::SteerByRoll(input::gInputState.fAccelY);
    const float pitch = input::gInputState.fAccelX;
    gGameInput.fPitchTilt = pitch;
    // At rest, -0.6 lies between -0.65 and -0.55 and sets neither flag; -0.5 dives and -0.7
    // climbs.
    gGameInput.bDive = pitch > tilt::DIVE;
    gGameInput.bClimb = pitch < tilt::CLIMB;
}

void CControlProfileMainGame3::Draw()
{
    speedcontrol::DrawLabels(m_speedLabels);
}
