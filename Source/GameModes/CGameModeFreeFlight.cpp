/*
 * Sets a start point from a fixed table and otherwise leaves the work to the shared level code.
 */
#include "GameModes/CGameModeFreeFlight.h"

#include "GameModes/GameModeCommon.h"

const CGameModeFreeFlight::TStartLocation CGameModeFreeFlight::StartLocations[LOCATION_COUNT] = {
    { math::CVector3D(0.0f, 210.738f, 2700.0f), 180.0f },
    { math::CVector3D(0.0f, 164.424f, 1636.256f), 180.0f },
    { math::CVector3D(0.0f, 197.738f, -3112.003f), 0.0f },
    { math::CVector3D(5322.439f, 941.976f, 0.0f), -90.0f },
    { math::CVector3D(3413.09f, 3037.918f, 2837.296f), 232.245f },
};

CGameModeFreeFlight::CGameModeFreeFlight(CPlane& plane) : CGameMode(plane)
{
}

CGameModeFreeFlight::~CGameModeFreeFlight()
{
}

void CGameModeFreeFlight::Initialise()
{
    const int location = gamemodes::CurrentLocation();
    // Only negative values are turned away, so the table index relies on CurrentLocation staying
    // below LOCATION_COUNT.
    if (location < 0)
        return;
    m_startPosition = StartLocations[location].position;
    m_fStartHeading = StartLocations[location].fHeading;
}

void CGameModeFreeFlight::Update(float dt)
{
    // An empty handler makes UpdateLevel skip the touch tests.
    UpdateLevel(dt, THitHandler());
}

void CGameModeFreeFlight::Draw()
{
    DrawLevel(false);
}
