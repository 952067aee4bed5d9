#include "GameState/CGameStateMainGame.h"

CGameStateMainGame::CGameStateMainGame(CStateManager& manager)
    : IState(manager), m_pFreeFlight(nullptr), m_pRingFlyThrough(nullptr), m_pBalloonBurst(nullptr),
      m_pCoinCollect(nullptr), m_bFinished(false), m_bStarted(false), m_fDeltaTime(0.0f), m_pLevel(nullptr),
      m_pPlane(nullptr), m_fTimeLimit(0.0f), m_fElapsedTime(0.0f), m_bCrashed(false), m_fCrashTimer(0.0f),
      m_nCrashSoundSource(-1), m_nCrashSoundBuffer(-1), m_fBeepTimer(0.0f), m_nBeepSoundSource(-1),
      m_nBeepSoundBuffer(-1), m_chaseOffset(0.0f, 0.0f, 0.0f), m_chaseTargetOffset(0.0f, 0.0f, 0.0f)
{
}

CGameStateMainGame::~CGameStateMainGame() = default;

void CGameStateMainGame::Enter() {}
void CGameStateMainGame::Exit() {}
bool CGameStateMainGame::TransitionIn() { return false; }
bool CGameStateMainGame::TransitionOut() { return false; }
void CGameStateMainGame::Update(float) {}
void CGameStateMainGame::Draw() {}
void CGameStateMainGame::HandleCollision() {}
void CGameStateMainGame::SetPlaneSpeed() {}
void CGameStateMainGame::HandleGameOver() {}
float CGameStateMainGame::TimeLimit(int, int) { return 0.0f; }
int CGameStateMainGame::CrashPenalty(int) { return 0; }
bool CGameStateMainGame::TargetSpeed(int, float*) { return false; }
int CGameStateMainGame::RankScore(TRecordEntry*, int, int, int) { return -1; }
void CGameStateMainGame::CreateLevel() {}
void CGameStateMainGame::PlacePlaneAtStart() {}
void CGameStateMainGame::PlaceCamera() {}
void CGameStateMainGame::AdvanceCountdown(float) {}
void CGameStateMainGame::PlayBeep(bool) {}
void CGameStateMainGame::PlayCrashSound() {}
void CGameStateMainGame::EnterRecord() {}
