#include "GameModes/CGameModeBalloonBurst.h"

CGameModeBalloonBurst::CGameModeBalloonBurst(CPlane& plane) : m_pPlane(&plane)
{
}

CGameModeBalloonBurst::~CGameModeBalloonBurst()
{
}

void CGameModeBalloonBurst::Update(float)
{
}

void CGameModeBalloonBurst::Draw()
{
}

void CGameModeBalloonBurst::DrawSkybox()
{
}

void CGameModeBalloonBurst::Initialise()
{
}

void CGameModeBalloonBurst::Shutdown()
{
}

void CGameModeBalloonBurst::Reset()
{
}

CGameModeBalloonBurst::TBalloonColour CGameModeBalloonBurst::BalloonColour(unsigned int)
{
    return TBalloonColour{ math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f), 10 };
}

void CGameModeBalloonBurst::BurstBalloon(CGameObjectBalloon&)
{
}
