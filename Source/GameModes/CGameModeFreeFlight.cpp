#include "GameModes/CGameModeFreeFlight.h"

CGameModeFreeFlight::CGameModeFreeFlight(CPlane& plane) : m_pPlane(&plane)
{
}

CGameModeFreeFlight::~CGameModeFreeFlight()
{
}

void CGameModeFreeFlight::Update(float)
{
}

void CGameModeFreeFlight::Draw()
{
}

void CGameModeFreeFlight::DrawSkybox()
{
}

void CGameModeFreeFlight::Initialise()
{
}

void CGameModeFreeFlight::Shutdown()
{
}

void CGameModeFreeFlight::Reset()
{
}

const CGameModeFreeFlight::TStartLocation CGameModeFreeFlight::StartLocations[START_LOCATION_COUNT] = {
    { math::CVector3D(0.0f, 210.738f, 2700.0f), 180.0f },
    { math::CVector3D(0.0f, 164.424f, 1636.256f), 180.0f },
    { math::CVector3D(0.0f, 197.738f, -3112.003f), 0.0f },
    { math::CVector3D(5322.439f, 941.976f, 0.0f), -90.0f },
    { math::CVector3D(3413.09f, 3037.918f, 2837.296f), 232.245f },
};
