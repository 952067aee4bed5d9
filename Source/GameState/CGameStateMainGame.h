#ifndef SOURCE_GAMESTATE_CGAMESTATEMAINGAME_H
#define SOURCE_GAMESTATE_CGAMESTATEMAINGAME_H

#include "Math/CVector.h"
#include "SaveData.h"
#include "State/IState.h"

class CGameModeFreeFlight;
class CGameModeRingFlyThrough;
class CGameModeBalloonBurst;
class CGameModeCoinCollect;
class ILevel;
class CPlane;

// The 3D scene of one run: builds the plane and the chosen mode, runs the
// countdown with its beeps, the time limit of the scored modes, crashes and
// respawns, and at time-out enters the score into the record tables and opens
// the game-over screen. It talks to the screens only through gGameOptions,
// gGameInput and the UI state manager.
class CGameStateMainGame : public IState
{
public:
    // Seconds a crashed plane waits before it respawns.
    static constexpr float RESPAWN_DELAY = 3.0f;
    // Above this height the plane counts as crashed.
    static constexpr float HEIGHT_LIMIT = 10000.0f;

    explicit CGameStateMainGame(CStateManager& manager);
    ~CGameStateMainGame() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    // Called by Update during play.
    void HandleCollision();
    void SetPlaneSpeed();
    void HandleGameOver();

    // Seconds of a run by mode (0..3) and difficulty (0..2); 0 for values
    // out of range.
    static float TimeLimit(int mode, int difficulty);
    // Points a crash costs by difficulty; 0 for any other value.
    static int CrashPenalty(int difficulty);
    // The plane's target speed for a speed setting; false for any other
    // setting, which leaves the speed as it is.
    static bool TargetSpeed(int speedSetting, float* speed);
    // Enters score into one record table (three places, best first) as
    // "AAA" with the given pilot and plane. Returns the place 1..3, or
    // NO_PLACEMENT when the score beats no place (a tie never displaces).
    static int RankScore(TRecordEntry* table, int score, int pilot, int plane);

    CGameModeFreeFlight* m_pFreeFlight;
    CGameModeRingFlyThrough* m_pRingFlyThrough;
    CGameModeBalloonBurst* m_pBalloonBurst;
    CGameModeCoinCollect* m_pCoinCollect;
    bool m_bFinished;
    bool m_bStarted;
    float m_fDeltaTime;
    ILevel* m_pLevel;
    CPlane* m_pPlane;
    float m_fTimeLimit;
    float m_fElapsedTime;
    bool m_bCrashed;
    float m_fCrashTimer;
    int m_nCrashSoundSource;
    int m_nCrashSoundBuffer;
    float m_fBeepTimer;
    int m_nBeepSoundSource;
    int m_nBeepSoundBuffer;
    math::CVector3D m_chaseOffset;
    math::CVector3D m_chaseTargetOffset;

private:
    void SetupPlaneLook();
    void CreateLevel();
    void PlacePlaneAtStart();
    void PlaceCamera();
    void AdvanceCountdown(float dt);
    void PlayBeep(bool go);
    void PlayCrashSound();
    void EnterRecord();
};

#endif
