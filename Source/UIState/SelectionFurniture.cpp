/*
 * Gives menu screens one shared way to lay out, update, draw and read their common widgets. An
 * instance holds only references to widgets that belong to the screen, and passes the work on to
 * CUIStateBase's helpers. Layout comes first, then in each frame the updates, the strip check and
 * the drawing. The static functions keep no state of their own: some run a row of choice buttons
 * as a radio group, the others turn a model and bracket its 3D drawing between 2D widgets.
 */
#include "UIState/SelectionFurniture.h"

#include "Core/FrameSize.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"
#include <GLES/gl.h>

#include "Render/COpenGLES.h"

#include "UIState/CUIStateBase.h"

namespace
{
    // At this rate a full turn takes 360 / 25 = 14.4 seconds.
    const float PREVIEW_TURN_RATE = 25.0f; // degrees a second
    const float FULL_TURN = 360.0f;
    const int PANEL_ICON_X = 0;
    const int PANEL_ICON_Y = 976;
}

// Nothing is copied, so the widgets must outlive this object. Only the page marker may be null,
// for a screen without one.
CSelectionFurniture::CSelectionFurniture(ui::CUIStaticImage& headerBar, ui::CUIStaticImage& title,
                                         ui::CUIButton& backStrip, ui::CUIStaticImage& backArrow,
                                         ui::CUIButton& forwardStrip, ui::CUIStaticImage& forwardArrow,
                                         ui::CUIButton& bottomPanel, ui::CUIStaticImage& panelIcon,
                                         ui::CUIStaticText& panelLine1, ui::CUIStaticText& panelLine2,
                                         ui::CUIStaticImage* pageMarker)
    : m_headerBar(headerBar), m_title(title), m_backStrip(backStrip), m_backArrow(backArrow),
      m_forwardStrip(forwardStrip), m_forwardArrow(forwardArrow), m_bottomPanel(bottomPanel),
      m_panelIcon(panelIcon), m_panelLine1(panelLine1), m_panelLine2(panelLine2), m_pPageMarker(pageMarker)
{
}

void CSelectionFurniture::Layout(float titleWidth, int titleX, int titleY, const char* greeting1,
                                 const char* greeting2)
{
    CUIStateBase::SetupHeaderBar(m_headerBar);
    CUIStateBase::SetupTitle(m_title, titleWidth, titleX, titleY);
    CUIStateBase::SetupBackStrip(m_backStrip);
    CUIStateBase::SetupBackArrow(m_backArrow);
    CUIStateBase::SetupForwardStrip(m_forwardStrip);
    CUIStateBase::SetupForwardArrow(m_forwardArrow);
    CUIStateBase::SetupBottomPanel(m_bottomPanel);
    CUIStateBase::SetupPanelIcon(m_panelIcon, PANEL_ICON_X, PANEL_ICON_Y);
    CUIStateBase::SetupPanelLine(m_panelLine1, 1);
    CUIStateBase::SetupPanelLine(m_panelLine2, 2);
    if (m_pPageMarker != nullptr)
        CUIStateBase::SetupPageMarker(*m_pPageMarker);
    // The greeting goes in last, once both lines have been set up.
    ShowLines(greeting1, greeting2);
}

void CSelectionFurniture::UpdateHeader(float dt)
{
    m_headerBar.Update(dt);
    m_title.Update(dt);
}

void CSelectionFurniture::UpdatePanelAndStrips(float dt)
{
    m_bottomPanel.Update(dt);
    m_panelIcon.Update(dt);
    m_panelLine1.Update(dt);
    m_panelLine2.Update(dt);
    if (m_pPageMarker != nullptr)
        m_pPageMarker->Update(dt);
    m_backStrip.Update(dt);
    m_backArrow.Update(dt);
    m_forwardStrip.Update(dt);
    m_forwardArrow.Update(dt);
}

void CSelectionFurniture::DrawHeader()
{
    m_headerBar.Draw();
    m_title.Draw();
}

void CSelectionFurniture::DrawPanelAndStrips()
{
    m_bottomPanel.Draw();
    m_panelIcon.Draw();
    m_panelLine1.Draw();
    m_panelLine2.Draw();
    m_backStrip.Draw();
    m_backArrow.Draw();
    m_forwardStrip.Draw();
    m_forwardArrow.Draw();
}

CSelectionFurniture::EStrip CSelectionFurniture::CheckStrips()
{
    // Nothing clears a lit arrow: an armed strip always ends in its click,
    // which leaves the screen.
    return static_cast<EStrip>(CUIStateBase::CheckStrips(m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow));
}

void CSelectionFurniture::ShowLines(const char* line1, const char* line2)
{
    CUIStateBase::SetPanelText(m_panelLine1, m_panelLine2, line1, line2);
}

void CSelectionFurniture::LayoutChoice(ui::CUIButton& button, float width, float height, float centreX,
                                       float centreY, int atlasX, int atlasY)
{
    CUIStateBase::LayoutWidget(button, width, height, centreX, centreY, atlasX, atlasY);
    CUIStateBase::SetHitArea(button, width, height, centreX, centreY);
    CUIStateBase::SetupChoiceButton(button);
    // m_bEnabled carries the selected look here. FirstClicked does not test it, so being grey does
    // not rule a button out as the next choice.
    button.m_bEnabled = false;
}

// The lowest index wins when several are clicked: clicks on 1 and 3 give 1. A count of 0 gives -1,
// which callers must tell apart from a real choice.
int CSelectionFurniture::FirstClicked(const ui::CUIButton* buttons, int count)
{
    for (int k = 0; k < count; ++k)
    {
        if (buttons[k].m_bClicked)
            return k;
    }
    return -1;
}

// Rewrites every flag, so no earlier selection survives: with count 3 and selected 1 the flags
// become false, true, false. An index outside the row, such as -1, leaves all of them grey.
void CSelectionFurniture::SelectOnly(ui::CUIButton* buttons, int count, int selected)
{
    for (int k = 0; k < count; ++k)
        buttons[k].m_bEnabled = k == selected;
}

void CSelectionFurniture::TurnPreview(float& angle, float dt)
{
    angle += PREVIEW_TURN_RATE * dt;
    // For example, 350 degrees plus half a second gives 362.5, which becomes 2.5. Exactly 360
    // stays. One subtraction is enough for any frame of up to 14.4 seconds.
    if (angle > FULL_TURN)
        angle -= FULL_TURN;
}

// Must be paired with EndLitModelPass, or the 2D widgets drawn next would inherit the lighting,
// alpha test and 3D view.
void CSelectionFurniture::BeginLitModelPass()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->EnableLighting();
    gl->m_bFogEnabled = false;
    gl->DepthMode(true, GL_LESS);
    // Fragments with alpha 0.9 or less are discarded before they write depth, so the see-through
    // parts of a texture do not hide what is drawn behind them later.
    gl->AlphaMode(true, GL_GREATER, 0.9f);
    gl->BlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void CSelectionFurniture::EndLitModelPass()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The function and reference value passed here have no effect while the test is off.
    gl->AlphaMode(false, GL_LESS, 0.0f);
    gl->SetNearFarClip(1.0f, 10000.0f);
    // Replaces the caller's perspective view, so the model must be completely drawn by now. The
    // depth mode and fog flag set by BeginLitModelPass are not put back by a call of their own
    // here.
    gl->SetupOrthographicView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    gl->DisableLighting();
}
