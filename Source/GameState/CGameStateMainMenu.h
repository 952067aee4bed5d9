#ifndef SOURCE_GAMESTATE_CGAMESTATEMAINMENU_H
#define SOURCE_GAMESTATE_CGAMESTATEMAINMENU_H

#include "Effects/CParticleSystem.h"
#include "Math/CVector.h"
#include "State/IState.h"

// The 3D scene behind every menu screen: a full-screen backdrop picture with
// three layers of clouds drifting across it. It stays in the game manager
// while the menu screens come and go in the UI manager.
class CGameStateMainMenu : public IState
{
public:
    explicit CGameStateMainMenu(CStateManager& manager);
    ~CGameStateMainMenu() override;

    void Enter() override;
    void Exit() override;
    bool TransitionIn() override;
    bool TransitionOut() override;
    void Update(float dt) override;
    void Draw() override;

    efx::CParticleSystem m_cloudLayer1;
    efx::CParticleSystem m_cloudLayer2;
    efx::CParticleSystem m_cloudLayer3;
    unsigned m_nBackgroundTexture;
    math::CVector2D m_backgroundUV[4];

private:
    void DrawBackground() const;
};

#endif
