/*
 * Runs the coin mode on top of the shared level code. Initialise builds one active pickup for each
 * record of the location's layout, and UpdateLevel calls CollectCoin when the plane touches one.
 * The coin type and points set at placement decide the sound and the score later, so the layout is
 * not consulted again.
 */
#include "GameModes/CGameModeCoinCollect.h"

#include "Core/NoName.h"
#include "GameModes/GameModeCommon.h"
#include "GameObjects/CGameObjectCoin.h"
#include "Loaders/GameLayouts.h"
#include "Math/RandomTables.h"

namespace
{
    const int COIN_TYPE_COIN = 0;
    const int COIN_TYPE_DOGTAGS = 1;
    // Degrees per second a coin spins at, drawn per coin.
    const float MIN_SPIN_RATE = 50.0f;
    const float MAX_SPIN_RATE = 100.0f;
    const float FULL_TURN = 360.0f;
}

CGameModeCoinCollect::CGameModeCoinCollect(CPlane& plane)
    : CGameMode(plane), m_pLayout(nullptr), m_nItemCount(0), m_nSoundSource(core::NO_HANDLE),
      m_nSoundBuffer(core::NO_HANDLE)
{
}

CGameModeCoinCollect::~CGameModeCoinCollect()
{
}

void CGameModeCoinCollect::Initialise()
{
    const int location = gamemodes::CurrentLocation();
    // Relies on the coin layouts being numbered in location order, starting with the runway's.
    if (location >= 0)
        m_pLayout = gamemodes::FindLayout(GameLayouts::LAYOUT_RUNWAY_CC + location);
    if (m_pLayout != nullptr)
    {
        m_nItemCount = static_cast<unsigned int>(m_pLayout->m_coinCollects.size());
        StartAt(*m_pLayout);
        for (const CQFMLayout::CoinCollect& record : m_pLayout->m_coinCollects)
            PlaceCoin(record);
    }
    m_nScore = 0;
}

void CGameModeCoinCollect::PlaceCoin(const CQFMLayout::CoinCollect& record)
{
    // Kind 0 is a coin; every other kind becomes dog tags. This one test picks model, points and
    // type, so they cannot disagree.
    const bool isCoin = (record.nKind == 0);
    CGameObjectCoin* coin = new CGameObjectCoin();
    coin->m_pModel = gamemodes::ObjectModel(isCoin ? GameModels::MODEL_COIN1 : GameModels::MODEL_DOGTAGS);
    coin->m_nPoints = isCoin ? COIN_POINTS : DOGTAG_POINTS;
    coin->m_nCoinType = isCoin ? COIN_TYPE_COIN : COIN_TYPE_DOGTAGS;
    coin->SetPosition(record.position);
    // A random heading and spin rate per pickup keep neighbours from turning in unison.
    coin->m_rotation = math::CVector3D(0.0f, math::RandomFloat(-FULL_TURN, FULL_TURN), 0.0f);
    coin->m_spinRate = math::CVector3D(0.0f, math::RandomFloat(MIN_SPIN_RATE, MAX_SPIN_RATE), 0.0f);
    coin->m_sphere = collision::CSphere(record.position, gamemodes::COIN_RADIUS);
    coin->m_bActive = true;
    AddGameObject(coin);
}

void CGameModeCoinCollect::Update(float dt)
{
    UpdateLevel(dt, HitHandler(this, &CGameModeCoinCollect::CollectCoin));
}

void CGameModeCoinCollect::Draw()
{
    DrawLevel(true);
}

// Runs before the coin's own update in that frame. The cleared flag keeps UpdateLevel from
// reporting the coin again.
void CGameModeCoinCollect::CollectCoin(CGameObjectCoin& coin)
{
    const GameSounds::ESounds sound =
        (coin.m_nCoinType == COIN_TYPE_COIN) ? GameSounds::SOUND_COLLECT_COIN : GameSounds::SOUND_COLLECT_DOGTAG;
    gamemodes::PlayPickupSound(m_nSoundSource, m_nSoundBuffer, sound, coin.m_position);
    gamemodes::AddPoints(m_nScore, coin.m_nPoints);
    // Collected for good.
    coin.m_bActive = false;
}
