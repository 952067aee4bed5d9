/*
 * Shows a single banner button and, once it is clicked, replaces itself with one of the two result
 * screens, chosen by the placement in gGameOptions.
 */
#include "UIState/CUIStateGameOverScreen.h"

#include "SaveData.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateGameOverFailure.h"
#include "UIState/CUIStateGameOverSuccess.h"

CUIStateGameOverScreen::CUIStateGameOverScreen(CStateManager& manager) : CUIStateBase(), IState(manager)
{
}

CUIStateGameOverScreen::~CUIStateGameOverScreen() = default;

void CUIStateGameOverScreen::Enter()
{
    ClearTouchState();
    LayoutWidget(m_banner, 480.0f, 40.0f, 240.0f, 160.0f, 0, 554, 480, 40);
    // Repeats the size and position of the layout call, so the whole banner reacts to a tap.
    // Change both calls together.
    SetHitArea(m_banner, 480.0f, 40.0f, 240.0f, 160.0f);
}

void CUIStateGameOverScreen::Exit()
{
}

bool CUIStateGameOverScreen::TransitionIn()
{
    return false;
}

bool CUIStateGameOverScreen::TransitionOut()
{
    return false;
}

void CUIStateGameOverScreen::Update(float dt)
{
    m_banner.Update(dt);
    if (!m_banner.m_bClicked || m_pManager == nullptr)
    {
        return;
    }

    CStateManager& manager = *m_pManager;
    IState* next = nullptr;
    // The placement must already be in gGameOptions by now; this screen only reads it.
    if (gGameOptions.nPlacement != NO_PLACEMENT)
    {
        next = new CUIStateGameOverSuccess(manager);
    }
    else
    {
        next = new CUIStateGameOverFailure(manager);
    }
    manager.ChangeState(next); // deletes this screen
}

void CUIStateGameOverScreen::Draw()
{
    m_banner.Draw();
}
