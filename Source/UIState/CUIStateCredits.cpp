/*
 * Lays out two pictures and a button as large as the screen, then waits for a single tap. Update
 * either hands over to the main menu or sets the black clear colour that the pictures are drawn
 * on.
 */
#include "UIState/CUIStateCredits.h"

#include "Render/COpenGLES.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/SelectionFurniture.h"

CUIStateCredits::CUIStateCredits(CStateManager& manager) : CUIStateBase(), IState(manager)
{
}

CUIStateCredits::~CUIStateCredits() = default;

void CUIStateCredits::Enter()
{
    ClearTouchState();

    LayoutWidget(m_smallLogo, 72.0f, 64.0f, 240.0f, 278.0f, 400, 450);
    EnableBlending(m_smallLogo);

    LayoutWidget(m_creditsPicture, 240.0f, 240.0f, 240.0f, 126.0f, 240, 594);
    EnableBlending(m_creditsPicture);

    SetupFullScreenExit(m_exitButton);
}

void CUIStateCredits::SetupFullScreenExit(ui::CUIButton& button)
{
    // The position is the widget's centre: 480 by 320 around (240, 160) covers x 0 to 480 and y 0
    // to 320.
    LayoutWidget(button, 480.0f, 320.0f, 240.0f, 160.0f, 0, 0, 1, 1);
    SetHitArea(button, 480.0f, 320.0f, 240.0f, 160.0f);
}

void CUIStateCredits::Exit()
{
}

bool CUIStateCredits::TransitionIn()
{
    return false;
}

bool CUIStateCredits::TransitionOut()
{
    return false;
}

void CUIStateCredits::Update(float dt)
{
    m_smallLogo.Update(dt);
    m_creditsPicture.Update(dt);
    m_exitButton.Update(dt);
    if (m_exitButton.m_bClicked)
    {
        CSelectionFurniture::ReplaceScreen<CUIStateMainMenu>(*this);
        // Return at once, because another screen has just taken this one's place.
        return;
    }
    renderer::COpenGL::GetInstance()->ClearColour(0.0f, 0.0f, 0.0f, 1.0f);
}

void CUIStateCredits::Draw()
{
    m_smallLogo.Draw();
    m_creditsPicture.Draw();
}
