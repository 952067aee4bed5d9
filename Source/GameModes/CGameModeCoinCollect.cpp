#include "GameModes/CGameModeCoinCollect.h"

CGameModeCoinCollect::CGameModeCoinCollect(CPlane& plane) : m_pPlane(&plane)
{
}

CGameModeCoinCollect::~CGameModeCoinCollect()
{
}

void CGameModeCoinCollect::Update(float)
{
}

void CGameModeCoinCollect::Draw()
{
}

void CGameModeCoinCollect::DrawSkybox()
{
}

void CGameModeCoinCollect::Initialise()
{
}

void CGameModeCoinCollect::Shutdown()
{
}

void CGameModeCoinCollect::Reset()
{
}

void CGameModeCoinCollect::CollectCoin(CGameObjectCoin&)
{
}
