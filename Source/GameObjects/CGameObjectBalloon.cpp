#include "GameObjects/CGameObjectBalloon.h"

#include <GLES/gl.h>

#include "GameObjects/EntityDrawing.h"
#include "Legacy/CModelQFM.h"
#include "Math/RandomTables.h"
#include "SaveData.h"

namespace
{
    // Scale a balloon spawns with, and its growth per second up to full size.
    const float SPAWN_SCALE = 0.1f;
    const float GROWTH_RATE = 0.1f;
    // A sinking balloon turns back this far above its base.
    const float SINK_FLOOR_HEIGHT = 17.5f;
    // Sinking is slower than rising.
    const float SINK_SPEED_FACTOR = 0.75f;

    // World units per second a balloon rises at: 20, 40, 60 by difficulty.
    float RiseSpeed()
    {
        return 20.0f * static_cast<float>(gGameOptions.nDifficulty + 1);
    }
}

CGameObjectBalloon::CGameObjectBalloon()
    : m_bStationary(true),
      m_bRising(true),
      m_fRiseRange(500.0f),
      m_fRiseTarget(0.0f),
      m_nPoints(10),
      m_fRespawnDelay(10.0f),
      m_basePosition(0.0f, 0.0f, 0.0f),
      m_colour(1.0f, 1.0f, 1.0f, 1.0f),
      m_fScale(SPAWN_SCALE),
      m_bTimerRunning(false)
{
}

CGameObjectBalloon::~CGameObjectBalloon()
{
    m_timer.Stop();
}

void CGameObjectBalloon::SetPosition(math::CVector3D position)
{
    m_position = position;
    m_basePosition = position;
}

// The rise target is an absolute height drawn between the base height and the
// base height plus the rise range, so the balloon bobs between a little above
// its base and at most its rise range above it.
float CGameObjectBalloon::GetTurningHeight() const
{
    return m_fRiseTarget;
}

float CGameObjectBalloon::GetSinkingFloor() const
{
    return m_basePosition.y + SINK_FLOOR_HEIGHT;
}

void CGameObjectBalloon::Update(float dt)
{
    if (m_bActive)
        UpdateActive(dt);
    else
        UpdateWaiting();
}

void CGameObjectBalloon::UpdateActive(float dt)
{
    if (m_fScale < 1.0f)
    {
        m_fScale += GROWTH_RATE * dt;
        if (m_fScale > 1.0f)
            m_fScale = 1.0f;
    }
    else
    {
        m_fScale = 1.0f;
    }
    if (!m_bStationary)
        UpdateBob(dt);
    if (m_pModel)
        m_pModel->Update(dt);
}

void CGameObjectBalloon::UpdateBob(float dt)
{
    const float speed = RiseSpeed();
    bool moved = false;
    if (m_bRising)
    {
        // A balloon still growing keeps rising past its turning height.
        if (m_position.y < GetTurningHeight() || m_fScale < 1.0f)
        {
            m_position.y += speed * dt;
            moved = true;
        }
        else
        {
            m_bRising = false;
        }
    }
    else
    {
        if (m_position.y >= GetSinkingFloor())
        {
            m_position.y -= SINK_SPEED_FACTOR * speed * dt;
            moved = true;
        }
        else
        {
            m_bRising = true;
        }
    }
    if (moved)
        m_sphere.vCentre = math::CVector3D(m_basePosition.x, m_position.y, m_basePosition.z);
}

void CGameObjectBalloon::UpdateWaiting()
{
    if (!m_bTimerRunning)
    {
        m_timer.Start();
        m_bTimerRunning = true;
    }
    if (m_timer.GetTimeInSeconds() >= m_fRespawnDelay)
        Spawn();
}

void CGameObjectBalloon::Spawn()
{
    m_position = m_basePosition;
    // The sphere comes back with the balloon, so the next pick-up test does
    // not meet it where it was burst.
    m_sphere.vCentre = m_basePosition;
    m_fRiseTarget = math::RandomFloat(m_basePosition.y, m_basePosition.y + m_fRiseRange);
    m_timer.Stop();
    m_bTimerRunning = false;
    m_bRising = true;
    m_bActive = true;
    m_fScale = SPAWN_SCALE;
}

void CGameObjectBalloon::Draw()
{
    if (!m_bActive)
        return;
    if (m_pModel)
        m_pModel->SetMaterialColour(0, GL_AMBIENT, m_colour);
    DrawEntityModel(*this, m_fScale);
}
