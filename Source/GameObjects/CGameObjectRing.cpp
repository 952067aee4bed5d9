#include "GameObjects/CGameObjectRing.h"

#include "GameObjects/EntityDrawing.h"
#include "Legacy/CModelQFM.h"

// The mode always sets the ring type; zero keeps an unplaced ring defined.
CGameObjectRing::CGameObjectRing() : m_nRingType(0)
{
}

CGameObjectRing::~CGameObjectRing() = default;

void CGameObjectRing::Update(float dt)
{
    if (m_pModel)
        m_pModel->Update(dt);
}

void CGameObjectRing::Draw()
{
    DrawEntityModel(*this, 1.0f);
}
