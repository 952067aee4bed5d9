#ifndef SOURCE_GAMEMODES_CGAMEMODECOINCOLLECT_H
#define SOURCE_GAMEMODES_CGAMEMODECOINCOLLECT_H

#include "GameModes/CGameMode.h"
#include "Loaders/CQFMLayout.h"

class CPlane;
class CGameObjectCoin;

// Coin collect: coins and dog tags spin in place and are gone once collected.
class CGameModeCoinCollect : public CGameMode
{
public:
    static const int COIN_POINTS = 5;
    static const int DOGTAG_POINTS = 10;

    explicit CGameModeCoinCollect(CPlane& plane);
    ~CGameModeCoinCollect() override;

    void Update(float dt) override;
    // Skips the objects outside the view.
    void Draw() override;

    // Places the coins and dog tags of the chosen location.
    void Initialise() override;

    // Scores a collected coin, plays its sound and removes it from play.
    void CollectCoin(CGameObjectCoin& coin);

    CQFMLayout* m_pLayout;   // borrowed
    unsigned int m_nItemCount;
    int m_nSoundSource;
    int m_nSoundBuffer;

private:
    void PlaceCoin(const CQFMLayout::CoinCollect& record);
};

#endif
