/*
 * Runs a course of rings that are passed one after another. Initialise picks a layout by location
 * and difficulty, places its rings inactive and then activates the first. When UpdateLevel reports
 * a touch, PassRing scores it, moves the restart point, activates the next ring and switches off
 * the one passed. m_rings keeps the rings in layout order, and m_nCurrentRing is the index of the
 * one to pass next.
 */
#include "GameModes/CGameModeRingFlyThrough.h"

#include "Core/NoName.h"
#include "GameModes/GameModeCommon.h"
#include "GameObjects/CGameObjectRing.h"
#include "Level/LevelTables.h"
#include "Loaders/CQFMLayout.h"
#include "Math/RandomTables.h"
#include "Plane/CPlane.h"
#include "SaveData.h"

namespace
{
    // The size roll of an ordinary ring; the numbers are also the models'.
    const int SIZE_ROLL_LARGE = GameModels::MODEL_GATE1;
    const int SIZE_ROLL_SMALL = GameModels::MODEL_GATE2;
    const int RING_TYPE_SMALL = 0;
    const int RING_TYPE_LARGE = 1;
    const int RING_TYPE_STAR = 2;
}

// The kind is tested first, so a star ignores the size roll. For kind 0, a roll other than the
// large one gives a small ring.
CGameModeRingFlyThrough::TRingShape CGameModeRingFlyThrough::RingShape(unsigned int kind, int sizeRoll)
{
    if (kind != 0)
        return TRingShape{ RING_TYPE_STAR, GameModels::MODEL_GATE3, gamemodes::RING_STAR_RADIUS };
    if (sizeRoll == SIZE_ROLL_LARGE)
        return TRingShape{ RING_TYPE_LARGE, GameModels::MODEL_GATE1, gamemodes::RING_LARGE_RADIUS };
    return TRingShape{ RING_TYPE_SMALL, GameModels::MODEL_GATE2, gamemodes::RING_SMALL_RADIUS };
}

int CGameModeRingFlyThrough::LayoutIndex(int location, int difficulty)
{
    if (location < 0 || location >= LOCATION_COUNT || difficulty < 0 || difficulty >= DIFFICULTY_COUNT)
        return -1;
    // Each location has a block of three layouts, one per difficulty: location 2 on hard gives 2 *
    // 3 + 2 = 8.
    return location * DIFFICULTY_COUNT + difficulty;
}

CGameModeRingFlyThrough::CGameModeRingFlyThrough(CPlane& plane)
    : CGameMode(plane), m_pLayout(nullptr), m_nItemCount(0), m_nCurrentRing(0), m_nSoundSource(core::NO_HANDLE),
      m_nSoundBuffer(core::NO_HANDLE)
{
}

CGameModeRingFlyThrough::~CGameModeRingFlyThrough()
{
    // Drops the pointers only; no ring is deleted here.
    m_rings.clear();
}

void CGameModeRingFlyThrough::Initialise()
{
    m_pLayout = gamemodes::FindLayout(LayoutIndex(gamemodes::CurrentLocation(), gGameOptions.nDifficulty));
    if (m_pLayout != nullptr)
    {
        m_nItemCount = static_cast<unsigned int>(m_pLayout->m_timeTrials.size());
        StartAt(*m_pLayout);
        for (const CQFMLayout::TimeTrial& record : m_pLayout->m_timeTrials)
            PlaceRing(record);
    }
    m_nScore = 0;
    m_nCurrentRing = 0;
    if (!m_rings.empty())
        m_rings[0]->m_bActive = true;
}

void CGameModeRingFlyThrough::PlaceRing(const CQFMLayout::TimeTrial& record)
{
    // Only ordinary rings use up a random number; the 0 given to a star is never looked at.
    const int sizeRoll = (record.nKind == 0) ? math::RandomNumber(SIZE_ROLL_LARGE, SIZE_ROLL_SMALL) : 0;
    const TRingShape shape = RingShape(record.nKind, sizeRoll);
    CGameObjectRing* ring = new CGameObjectRing();
    ring->m_pModel = gamemodes::ObjectModel(shape.model);
    ring->m_nRingType = shape.nRingType;
    ring->SetPosition(record.position);
    ring->m_rotation = math::CVector3D(0.0f, record.fHeading, 0.0f);
    ring->m_sphere = collision::CSphere(record.position, shape.fRadius);
    ring->m_bActive = false;
    AddGameObject(ring);
    m_rings.push_back(ring);
}

void CGameModeRingFlyThrough::Update(float dt)
{
    UpdateLevel(dt, HitHandler(this, &CGameModeRingFlyThrough::PassRing));
}

void CGameModeRingFlyThrough::Draw()
{
    DrawLevel(false);
}

void CGameModeRingFlyThrough::PassRing(CGameObjectRing& ring)
{
    const GameSounds::ESounds sound = (ring.m_nRingType == RING_TYPE_STAR) ? GameSounds::SOUND_COLLECT_RINGSTAR
                                                                             : GameSounds::SOUND_COLLECT_RINGNORMAL;
    gamemodes::PlayPickupSound(m_nSoundSource, m_nSoundBuffer, sound, ring.m_position);

    // A crash from now on puts the plane back where it passed this ring.
    m_startPosition = m_pPlane->m_position;
    // The heading is the ring's own, as set from the layout, so a restart faces along the course
    // however the plane came through.
    m_fStartHeading = ring.m_rotation.y;

    // Counted before scoring, so 1 means the first ring was just passed. With five rings, the
    // fifth pass makes it 5, which fails the test below and wraps to 0.
    ++m_nCurrentRing;
    if (m_nCurrentRing < m_rings.size())
    {
        gamemodes::AddPoints(m_nScore, m_nCurrentRing == 1 ? FIRST_RING_POINTS : RING_POINTS);
        m_rings[m_nCurrentRing]->m_bActive = true;
    }
    else
    {
        // The last ring scores nothing; the course starts again.
        m_nCurrentRing = 0;
        if (!m_rings.empty())
            m_rings[0]->m_bActive = true;
    }
    ring.m_bActive = false;
}
