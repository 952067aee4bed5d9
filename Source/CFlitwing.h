#ifndef SOURCE_CFLITWING_H
#define SOURCE_CFLITWING_H

#include "Core/CApp.h"
#include "Input/CInput.h"
#include "State/CStateManager.h"

// The game's application object: loads everything at start-up, runs each
// frame through the two state managers (3D scene, then 2D screen) and
// releases everything at shut-down.
class CFlitwing : public core::app::CApp
{
public:
    CFlitwing();
    ~CFlitwing() override;

    int Initialise() override;
    int FrameMove() override;
    int Render() override;
    int Cleanup() override;

    // Read-only views for diagnostics (the trace).
    const CStateManager& GetGameStateManager() const { return m_gameStateManager; }
    const CStateManager& GetUIStateManager() const { return m_uiStateManager; }

private:
    input::CInput m_input;
    CStateManager m_gameStateManager;
    CStateManager m_uiStateManager;
};

extern CFlitwing flitwingApp;

#endif
