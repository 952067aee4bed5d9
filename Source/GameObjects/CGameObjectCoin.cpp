#include "GameObjects/CGameObjectCoin.h"

#include "GameObjects/EntityDrawing.h"
#include "Legacy/CModelQFM.h"

// The mode always sets the coin type; zero keeps an unplaced coin defined.
CGameObjectCoin::CGameObjectCoin() : m_nPoints(10), m_spinRate(0.0f, 0.0f, 0.0f), m_nCoinType(0)
{
}

CGameObjectCoin::~CGameObjectCoin() = default;

void CGameObjectCoin::Update(float dt)
{
    if (m_bActive)
    {
        m_rotation += m_spinRate * dt;
        // Only the heading is kept in range: it is the one angle drawn.
        if (m_rotation.y > 360.0f)
            m_rotation.y -= 360.0f;
        else if (m_rotation.y < 0.0f)
            m_rotation.y += 360.0f;
    }
    if (m_pModel)
        m_pModel->Update(dt);
}

void CGameObjectCoin::Draw()
{
    DrawEntityModel(*this, 1.0f);
}
