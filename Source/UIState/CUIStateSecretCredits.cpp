/*
 * Runs a two-page text screen with a turning 3D logo behind the lines. Enter prepares the light,
 * the lines and the current page; Update then advances the angle and the page timer, which
 * DrawLogo and ShowPage turn into what is seen. Enter does not reset the counters itself: it
 * relies on the constructor or Exit having left them at zero. The exit button is read last in an
 * update, because a click replaces and deletes the screen.
 */
#include "UIState/CUIStateSecretCredits.h"

#include <GLES/gl.h>

#include "Core/FrameSize.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameModels.h"
#include "Render/COpenGLES.h"
#include "UIState/CUIStateCredits.h"
#include "UIState/CUIStateMainMenu.h"
#include "UIState/SelectionFurniture.h"

const char* const CUIStateSecretCredits::messages[NUM_PAGES * NUM_LINES] = {
    // Page 0: a heading, seven lines of thanks and a blank line.
    "Special Thanks",
    "To our families, for their patience",
    "To the friends who flew every build",
    "To the testers who found the bugs",
    "To the artists who painted the skies",
    "To the musicians who lent us sounds",
    "To our teachers, who said we could",
    "To everyone who looks up at planes",
    " ",
    // Page 1: a heading, one line of thanks and seven blank lines.
    "And Finally",
    "Thank you for playing!",
    " ",
    " ",
    " ",
    " ",
    " ",
    " ",
    " ",
};

namespace
{
    // One height per line, shared by both pages; gaps of 20 pair lines up and gaps of 40 part
    // them.
    const float LineHeights[CUIStateSecretCredits::NUM_LINES] = {300.0f, 260.0f, 240.0f, 200.0f, 180.0f,
                                                                 140.0f, 100.0f, 60.0f,  40.0f};
}

CUIStateSecretCredits::CUIStateSecretCredits(CStateManager& manager)
    : CUIStateBase(), IState(manager), m_fLogoAngle(0.0f), m_fPageTimer(0.0f), m_nPage(0), m_pLogoModel(nullptr)
{
}

CUIStateSecretCredits::~CUIStateSecretCredits() = default;

void CUIStateSecretCredits::Enter()
{
    ClearTouchState();
    CUIStateCredits::SetupFullScreenExit(m_exitButton);
    m_pLogoModel = GameModels::GetGameModel(GameModels::MODEL_LOGO);

    // The light's position is given in eye space (identity model-view), so
    // it sits just in front of the viewer whatever the last frame left.
    const float position[4] = {0.0f, 0.0f, -1.0f, 1.0f};
    const float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float ambient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    const float specular[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0.0f);
    // A cutoff of 180 makes this a point light shining in all directions, not a cone.
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180.0f);
    glEnable(GL_LIGHT0);

    renderer::CFreetypeFont* font = GameFonts::GetGameFont(GameFonts::FONT_WHITE_20);
    for (int k = 0; k < NUM_LINES; ++k)
    {
        ui::CUIStaticText& line = m_textLines[k];
        line.m_pFont = font;
        line.m_bHasFont = font != nullptr;
        line.m_nAlignment = 1;
        line.m_position = math::CVector2D(240.0f, LineHeights[k]);
        line.m_bOutline = true;
    }
    // Comes after the loop, since a line needs its font and centre before its text can be placed
    // on them.
    ShowPage();
}

void CUIStateSecretCredits::ShowPage()
{
    for (int k = 0; k < NUM_LINES; ++k)
        m_textLines[k].SetText(messages[NUM_LINES * m_nPage + k]);
}

void CUIStateSecretCredits::Exit()
{
    // The model is only borrowed, so the pointer is dropped and nothing is deleted.
    m_pLogoModel = nullptr;
    m_nPage = 0;
    m_fLogoAngle = 0.0f;
    m_fPageTimer = 0.0f;
}

bool CUIStateSecretCredits::TransitionIn()
{
    return false;
}

bool CUIStateSecretCredits::TransitionOut()
{
    return false;
}

void CUIStateSecretCredits::Update(float dt)
{
    CSelectionFurniture::TurnPreview(m_fLogoAngle, dt);

    m_fPageTimer += dt;
    if (m_fPageTimer > PAGE_TIME)
    {
        // This flip only knows pages 0 and 1; a third page would need a wrapping count.
        m_nPage = m_nPage == 0 ? 1 : 0;
        ShowPage();
        // The excess is dropped, not carried over: a timer of 10.02 restarts at 0, and even a very
        // long frame turns just one page.
        m_fPageTimer = 0.0f;
    }

    m_exitButton.Update(dt);
    if (m_exitButton.m_bClicked)
    {
        CSelectionFurniture::ReplaceScreen<CUIStateMainMenu>(*this);
        return;
    }
}

void CUIStateSecretCredits::DrawLogo() const
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->SetNearFarClip(1.0f, 10000.0f);
    gl->SetupPerspectiveView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    // The eye is about 41 units from the logo at the origin, well inside the clip planes 1 and
    // 10000.
    gl->SetLookAt(20.0f, 30.0f, 20.0f, 0.0f, 0.0f, 0.0f);
    CSelectionFurniture::BeginLitModelPass();

    glEnable(GL_LIGHT0);
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, 0.0f);
    glRotatef(m_fLogoAngle, 0.0f, 1.0f, 0.0f);
    if (m_pLogoModel != nullptr)
        m_pLogoModel->Draw();
    glPopMatrix();
    CSelectionFurniture::EndLitModelPass();
}

void CUIStateSecretCredits::Draw()
{
    // The logo goes first, so that the lines lie over it and find the orthographic view that
    // EndLitModelPass sets up.
    DrawLogo();
    for (ui::CUIStaticText& line : m_textLines)
        line.Draw();
}
