#ifndef SOURCE_GAMEOBJECTS_CGAMEOBJECTBALLOON_H
#define SOURCE_GAMEOBJECTS_CGAMEOBJECTBALLOON_H

#include "Core/iphone/CIPhoneTimer.h"
#include "GameObjects/CEntity.h"
#include "Math/CVector.h"

// A balloon of the balloon-burst mode. It grows in, bobs up and down over its
// base position, and after a burst waits a wall-clock delay before it spawns
// again (the delay runs on while the game is paused).
class CGameObjectBalloon : public CEntity
{
public:
    CGameObjectBalloon();
    ~CGameObjectBalloon() override;

    void Update(float dt) override;
    void Draw() override;
    // Sets both the position and the base position.
    void SetPosition(math::CVector3D position) override;

    // The height at which a rising, fully grown balloon turns to sink.
    float GetTurningHeight() const;
    // The height below which a sinking balloon turns to rise.
    float GetSinkingFloor() const;

    bool m_bStationary;
    bool m_bRising;
    float m_fRiseRange;
    float m_fRiseTarget;
    int m_nPoints;
    float m_fRespawnDelay;          // seconds of wall-clock time
    math::CVector3D m_basePosition;
    math::CVector4D m_colour;       // material 0's ambient before each draw
    float m_fScale;
    bool m_bTimerRunning;
    core::iphone::CIPhoneTimer m_timer;

private:
    void UpdateActive(float dt);
    void UpdateBob(float dt);
    void UpdateWaiting();
    void Spawn();
};

#endif
