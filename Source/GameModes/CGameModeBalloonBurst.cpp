/*
 * Runs the balloon mode on top of the shared level code. Initialise looks up the layout of the
 * chosen location and turns each of its records into a balloon that starts out inactive. Each
 * frame Update passes BurstBalloon to UpdateLevel, which calls it for an active balloon the plane
 * touches. m_bActive carries the state between the two: a burst clears it, and the balloon cannot
 * score while it is clear.
 */
#include "GameModes/CGameModeBalloonBurst.h"

#include <GLES/gl.h>

#include "Core/NoName.h"
#include "GameModes/GameModeCommon.h"
#include "GameObjects/CGameObjectBalloon.h"
#include "Loaders/GameLayouts.h"
#include "Math/RandomTables.h"

namespace
{
    const CGameModeBalloonBurst::TBalloonColour BALLOON_COLOURS[] = {
        { math::CVector4D(0.0f, 0.0f, 0.0f, 1.0f), 3 },    // black
        { math::CVector4D(0.0f, 0.0f, 1.0f, 1.0f), 9 },    // blue
        { math::CVector4D(0.0f, 1.0f, 0.0f, 1.0f), 8 },    // green
        { math::CVector4D(1.0f, 0.0f, 1.0f, 1.0f), 7 },    // magenta
        { math::CVector4D(0.0f, 1.0f, 1.0f, 1.0f), 6 },    // cyan
        { math::CVector4D(1.0f, 0.0f, 0.0f, 1.0f), 1 },    // red
        { math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f), 4 },    // white
        { math::CVector4D(1.0f, 1.0f, 0.0f, 1.0f), 10 },   // yellow
    };
    const unsigned int BALLOON_COLOUR_COUNT = sizeof(BALLOON_COLOURS) / sizeof(BALLOON_COLOURS[0]);
    // Any other kind keeps the balloon's own white and points.
    const CGameModeBalloonBurst::TBalloonColour DEFAULT_BALLOON = { math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f), 10 };
}

// The kind is unsigned, so one comparison covers the whole range: kind 7 gives yellow, kind 8
// falls to the default.
CGameModeBalloonBurst::TBalloonColour CGameModeBalloonBurst::BalloonColour(unsigned int colourKind)
{
    return colourKind < BALLOON_COLOUR_COUNT ? BALLOON_COLOURS[colourKind] : DEFAULT_BALLOON;
}

CGameModeBalloonBurst::CGameModeBalloonBurst(CPlane& plane)
    : CGameMode(plane), m_pLayout(nullptr), m_nItemCount(0), m_nSoundSource(core::NO_HANDLE),
      m_nSoundBuffer(core::NO_HANDLE)
{
}

CGameModeBalloonBurst::~CGameModeBalloonBurst()
{
}

void CGameModeBalloonBurst::Initialise()
{
    const int location = gamemodes::CurrentLocation();
    // The location is added to the number of the first balloon layout, so those layouts must be
    // numbered in location order.
    if (location >= 0)
        m_pLayout = gamemodes::FindLayout(GameLayouts::LAYOUT_RUNWAY_BB + location);
    if (m_pLayout != nullptr)
    {
        m_nItemCount = static_cast<unsigned int>(m_pLayout->m_balloonBursts.size());
        StartAt(*m_pLayout);
        for (const CQFMLayout::BalloonBurst& record : m_pLayout->m_balloonBursts)
            PlaceBalloon(record);
    }
    m_nScore = 0;
    // Scaling a model also scales its normals; GL has to bring them back to unit length or the
    // lighting would change with the size.
    glEnable(GL_NORMALIZE);
}

void CGameModeBalloonBurst::PlaceBalloon(const CQFMLayout::BalloonBurst& record)
{
    const TBalloonColour look = BalloonColour(record.nColourKind);
    CGameObjectBalloon* balloon = new CGameObjectBalloon();
    balloon->m_colour = look.colour;
    balloon->m_nPoints = look.nPoints;
    balloon->m_pModel = gamemodes::ObjectModel(GameModels::MODEL_BALLOON1);
    balloon->SetPosition(record.position);
    balloon->m_bStationary = false;
    balloon->m_fRiseRange = static_cast<float>(record.nRiseRange);
    const float baseHeight = balloon->m_basePosition.y;
    // A random first target keeps the balloons from bobbing in step: base height 100 and range 30
    // give a target between 100 and 130.
    balloon->m_fRiseTarget = math::RandomFloat(baseHeight, baseHeight + balloon->m_fRiseRange);
    balloon->m_fRespawnDelay = math::RandomNumber(MIN_RESPAWN_DELAY, MAX_RESPAWN_DELAY);
    // Waiting: it first appears after its delay.
    balloon->m_bActive = false;
    balloon->m_sphere = collision::CSphere(record.position, gamemodes::BALLOON_RADIUS);
    AddGameObject(balloon);
}

void CGameModeBalloonBurst::Shutdown()
{
    glDisable(GL_NORMALIZE);
}

void CGameModeBalloonBurst::Update(float dt)
{
    UpdateLevel(dt, HitHandler(this, &CGameModeBalloonBurst::BurstBalloon));
}

void CGameModeBalloonBurst::Draw()
{
    DrawLevel(true);
}

// Clearing the flag also stops a plane still inside the sphere from scoring the same balloon again
// next frame.
void CGameModeBalloonBurst::BurstBalloon(CGameObjectBalloon& balloon)
{
    gamemodes::PlayPickupSound(m_nSoundSource, m_nSoundBuffer, GameSounds::SOUND_BALLOONPOP, balloon.m_position);
    gamemodes::AddPoints(m_nScore, balloon.m_nPoints);
    // It comes back after its delay.
    balloon.m_bActive = false;
}
