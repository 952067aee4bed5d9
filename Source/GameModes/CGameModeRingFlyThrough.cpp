#include "GameModes/CGameModeRingFlyThrough.h"

CGameModeRingFlyThrough::CGameModeRingFlyThrough(CPlane& plane) : m_pPlane(&plane)
{
}

CGameModeRingFlyThrough::~CGameModeRingFlyThrough()
{
}

void CGameModeRingFlyThrough::Update(float)
{
}

void CGameModeRingFlyThrough::Draw()
{
}

void CGameModeRingFlyThrough::DrawSkybox()
{
}

void CGameModeRingFlyThrough::Initialise()
{
}

void CGameModeRingFlyThrough::Shutdown()
{
}

void CGameModeRingFlyThrough::Reset()
{
}

CGameModeRingFlyThrough::TRingShape CGameModeRingFlyThrough::RingShape(unsigned int, int)
{
    return TRingShape{ 0, GameModels::MODEL_GATE2, 20.0f };
}

void CGameModeRingFlyThrough::PassRing(CGameObjectRing&)
{
}
