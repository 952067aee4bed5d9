#ifndef SOURCE_GAMEOBJECTS_CGAMEOBJECTCOIN_H
#define SOURCE_GAMEOBJECTS_CGAMEOBJECTCOIN_H

#include "GameObjects/CEntity.h"
#include "Math/CVector.h"

// A coin (or dog tags) of the coin-collect mode: spins in place.
class CGameObjectCoin : public CEntity
{
public:
    CGameObjectCoin();
    ~CGameObjectCoin() override;

    void Update(float dt) override;
    void Draw() override;

    int m_nPoints;
    math::CVector3D m_spinRate;   // degrees per second about each axis
    int m_nCoinType;              // 0 coin, 1 dog tags; set by the mode
};

#endif
