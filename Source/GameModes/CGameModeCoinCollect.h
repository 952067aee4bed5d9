#ifndef SOURCE_GAMEMODES_CGAMEMODECOINCOLLECT_H
#define SOURCE_GAMEMODES_CGAMEMODECOINCOLLECT_H

#include "Level/ILevel.h"

class CPlane;
class CQFMLayout;
class CGameObjectCoin;

// Coin collect: coins and dog tags spin in place and are gone once collected.
class CGameModeCoinCollect : public ILevel
{
public:
    static const int COIN_POINTS = 5;
    static const int DOGTAG_POINTS = 10;

    explicit CGameModeCoinCollect(CPlane& plane);
    ~CGameModeCoinCollect() override;

    void Update(float dt) override;
    void Draw() override;
    void DrawSkybox() override;

    // Places the coins and dog tags of the chosen location.
    virtual void Initialise();
    virtual void Shutdown();
    virtual void Reset();

    // Scores a collected coin, plays its sound and removes it from play.
    void CollectCoin(CGameObjectCoin& coin);

    CPlane* m_pPlane;
    CQFMLayout* m_pLayout;   // borrowed
    unsigned int m_nItemCount;
    int m_nSoundSource;
    int m_nSoundBuffer;
};

#endif
