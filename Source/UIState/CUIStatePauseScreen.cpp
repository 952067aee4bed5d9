/*
 * Offers the three ways out of a halted run and turns a click on one of them into a change of
 * state. Enter places the banner and the two strips and puts the pause key on the banner, and Exit
 * takes the key away again. Update advances the widgets first, then acts on at most one click,
 * tested in the order resume, quit, restart. Resume swaps only the interface state, while Quit and
 * Restart also replace the state of the secondary manager.
 */
#include "UIState/CUIStatePauseScreen.h"

#include "GameState/CGameStateMainGame.h"
#include "GameState/CGameStateMainMenu.h"
#include "Input/VirtualButtons.h"
#include "SaveData.h"
#include "Sound/CSoundManager.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateMainMenu.h"

namespace
{
    // The banner is centred on 240 and 400 wide, so it covers 40 to 440 and leaves the side
    // columns, with arrows centred on 20 and 460, to the strips.
    const float RESUME_X = 240.0f;
    const float RESUME_Y = 160.0f;
    const float RESUME_WIDTH = 400.0f;
    const float RESUME_HEIGHT = 40.0f;
    const float ARROW_WIDTH = 24.0f;
    const float QUIT_X = 20.0f;
    const float RESTART_X = 460.0f;
}

CUIStatePauseScreen::CUIStatePauseScreen(CStateManager& manager) : IState(manager)
{
}

CUIStatePauseScreen::~CUIStatePauseScreen() = default;

void CUIStatePauseScreen::Enter()
{
    ClearTouchState();

    LayoutWidget(m_resumeBanner, RESUME_WIDTH, RESUME_HEIGHT, RESUME_X, RESUME_Y, 0, 474);
    SetHitArea(m_resumeBanner, RESUME_WIDTH, RESUME_HEIGHT, RESUME_X, RESUME_Y);

    // The two strips stand where the selection screens have theirs.
    SetupBackStrip(m_quitStrip);
    SetupStripArrow(m_quitArrow, ARROW_WIDTH, 152.0f, QUIT_X, 416, 56, 560, 56);
    SetupForwardStrip(m_restartStrip);
    SetupStripArrow(m_restartArrow, ARROW_WIDTH, 128.0f, RESTART_X, 488, 0, 632, 0);

    // The pause key resumes.
    input::SetVirtualButtonCentre(input::VB_PAUSE, RESUME_X, RESUME_Y);
}

void CUIStatePauseScreen::Exit()
{
    input::ClearVirtualButton(input::VB_PAUSE);
}

bool CUIStatePauseScreen::TransitionIn()
{
    return false;
}

bool CUIStatePauseScreen::TransitionOut()
{
    return false;
}

void CUIStatePauseScreen::Update(float dt)
{
    m_resumeBanner.Update(dt);
    m_quitStrip.Update(dt);
    m_quitArrow.Update(dt);
    m_restartStrip.Update(dt);
    m_restartArrow.Update(dt);

    // A handled click returns at once, because the change of state may delete this screen and its
    // widgets.
    if (m_resumeBanner.m_bClicked)
    {
        Resume();
        return;
    }
    if (m_quitStrip.m_bArmed)
        m_quitArrow.m_bHighlight = true;
    if (m_quitStrip.m_bClicked)
    {
        Quit();
        return;
    }
    if (m_restartStrip.m_bArmed)
        m_restartArrow.m_bHighlight = true;
    if (m_restartStrip.m_bClicked)
        Restart();
}

void CUIStatePauseScreen::Resume()
{
    snd::CSoundManager::GetInstance()->UnPause();
    gGameOptions.bPaused = 0;
    // The run in the game manager goes on where it was halted.
    m_pManager->ChangeState(new CUIStateMainGame(*m_pManager));
}

void CUIStatePauseScreen::Quit()
{
    // The sounds stop before the menu sound starts; the other way round, StopAll would cut that
    // one off too.
    snd::CSoundManager::GetInstance()->StopAll();
    PlaySound(GameSounds::SOUND_MENU_BACK);
    CStateManager* game = m_pManager->GetSecondaryStateManager();
    if (game != nullptr)
        m_pManager->ChangeSecondaryState(new CGameStateMainMenu(*game));
    m_pManager->ChangeState(new CUIStateMainMenu(*m_pManager));
}

void CUIStatePauseScreen::Restart()
{
    snd::CSoundManager::GetInstance()->StopAll();
    // The new game state is built on the secondary manager, not on the interface's. Without one,
    // just the interface changes. ChangeState comes last because m_pManager is a member of a
    // screen that may then be gone.
    CStateManager* game = m_pManager->GetSecondaryStateManager();
    if (game != nullptr)
        m_pManager->ChangeSecondaryState(new CGameStateMainGame(*game));
    m_pManager->ChangeState(new CUIStateMainGame(*m_pManager));
}

void CUIStatePauseScreen::Draw()
{
    m_resumeBanner.Draw();
    m_quitStrip.Draw();
    m_quitArrow.Draw();
    m_restartStrip.Draw();
    m_restartArrow.Draw();
}
