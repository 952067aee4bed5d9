/*
 * Runs the title menu and replaces itself with another screen on a click. Update first lets the
 * widgets take in the touches, then tests the buttons in a fixed order, and only if none was
 * clicked moves the corner gesture on. The gesture lives in the touched flags and a timer, which
 * Enter clears and UpdateCornerGesture fills. Opening a screen deletes the menu, so each path that
 * does so returns at once.
 */
#include "UIState/CUIStateMainMenu.h"

#include "Loaders/GameSounds.h"
#include "Render/COpenGLES.h"
#include "UIState/CUIStateCredits.h"
#include "UIState/CUIStateOptions.h"
#include "UIState/CUIStatePlimmetSelect.h"
#include "UIState/CUIStateRecords.h"
#include "UIState/CUIStateSecretCredits.h"
#include "UIState/SelectionFurniture.h"

namespace
{
    const float CORNER_SIZE = 64.0f;
    const float CornerCentres[CUIStateMainMenu::NUM_CORNERS][2] = {
        {32.0f, 32.0f}, {448.0f, 32.0f}, {32.0f, 288.0f}, {448.0f, 288.0f}};

    // A menu button's size and centre, and the atlas origins of its normal
    // and pressed looks (both the size of the button).
    struct TMenuButton
    {
        float fWidth;
        float fHeight;
        float fCentreX;
        float fCentreY;
        int nNormalX;
        int nNormalY;
        int nPressedX;
        int nPressedY;
    };

    // Each pressed picture lies right beside the normal one, one button width further along x: 600
    // + 172 = 772 for play, 600 + 92 = 692 for the other three.
    const TMenuButton PlayButton = {172.0f, 30.0f, 240.0f, 64.0f, 600, 392, 772, 392};
    const TMenuButton RecordsButton = {92.0f, 26.0f, 148.0f, 30.0f, 600, 366, 692, 366};
    const TMenuButton OptionsButton = {92.0f, 26.0f, 240.0f, 30.0f, 600, 340, 692, 340};
    const TMenuButton CreditsButton = {92.0f, 26.0f, 332.0f, 30.0f, 600, 314, 692, 314};

    void LayoutMenuButton(ui::CUIButton& button, const TMenuButton& layout)
    {
        const int width = static_cast<int>(layout.fWidth);
        const int height = static_cast<int>(layout.fHeight);
        CUIStateBase::LayoutWidget(button, layout.fWidth, layout.fHeight, layout.fCentreX, layout.fCentreY,
                                   layout.nNormalX, layout.nNormalY);
        CUIStateBase::SetLook(button, ui::GUI_STATE_PRESSED, layout.nPressedX, layout.nPressedY, width, height);
        // Defining the pressed look made it current; start from the normal one.
        button.SetCurrentUVCoords(ui::GUI_STATE_NORMAL);
        CUIStateBase::SetHitArea(button, layout.fWidth, layout.fHeight, layout.fCentreX, layout.fCentreY);
        button.m_bImmediate = false;
    }

    // A clicked menu button opens a new TScreen with the select sound; true
    // when it did: the menu has then been deleted.
    template <class TScreen>
    bool OpenOnClick(CUIStateMainMenu& menu, const ui::CUIButton& button)
    {
        // The sound comes first because the menu, and with it the button passed in, is gone after
        // ReplaceScreen. Update joins these calls with ||, so the first true stops the chain and
        // no later button is read from the deleted menu.
        if (!button.m_bClicked)
            return false;
        menu.PlaySound(GameSounds::SOUND_MENU_SELECT);
        CSelectionFurniture::ReplaceScreen<TScreen>(menu);
        return true;
    }
}

CUIStateMainMenu::CUIStateMainMenu(CStateManager& manager)
    : CUIStateBase(), IState(manager), m_bCornerTouched{false, false, false, false}, m_bCornerTimerOn(false),
      m_fCornerTimer(0.0f)
{
}

CUIStateMainMenu::~CUIStateMainMenu() = default;

void CUIStateMainMenu::Enter()
{
    ClearTouchState();

    // The logo's atlas place is (736, 0): the one first drawn up overlapped
    // sixteen other pictures.
    LayoutWidget(m_logo, 288.0f, 244.0f, 240.0f, 198.0f, 736, 0);
    EnableBlending(m_logo);

    LayoutMenuButton(m_playButton, PlayButton);
    LayoutMenuButton(m_recordsButton, RecordsButton);
    LayoutMenuButton(m_optionsButton, OptionsButton);
    LayoutMenuButton(m_creditsButton, CreditsButton);

    for (int i = 0; i < NUM_CORNERS; ++i)
    {
        ui::CUIButton& zone = m_cornerZones[i];
        // The zones get a place and a hit area but no picture, and Draw leaves them out. Each
        // reaches 32 to either side of its centre, so the first covers x and y from 0 to 64, clear
        // of the menu buttons.
        zone.m_size = math::CVector2D(CORNER_SIZE, CORNER_SIZE);
        zone.m_position = math::CVector2D(CornerCentres[i][0], CornerCentres[i][1]);
        SetHitArea(zone, CORNER_SIZE, CORNER_SIZE, CornerCentres[i][0], CornerCentres[i][1]);
    }
    ResetCornerGesture();
}

void CUIStateMainMenu::Exit()
{
}

bool CUIStateMainMenu::TransitionIn()
{
    return false;
}

bool CUIStateMainMenu::TransitionOut()
{
    return false;
}

void CUIStateMainMenu::ResetCornerGesture()
{
    for (bool& touched : m_bCornerTouched)
        touched = false;
    m_bCornerTimerOn = false;
    m_fCornerTimer = 0.0f;
}

void CUIStateMainMenu::UpdateCornerGesture(float dt)
{
    for (int i = 0; i < NUM_CORNERS; ++i)
    {
        if (!m_cornerZones[i].m_bClicked)
            continue;
        // Tapping the same corner again changes nothing: its flag is already set, and the window
        // runs on from the first tap.
        m_bCornerTouched[i] = true;
        if (!m_bCornerTimerOn)
        {
            m_bCornerTimerOn = true;
            m_fCornerTimer = 0.0f;
        }
    }

    if (m_bCornerTimerOn)
    {
        // The frame of the first tap already counts toward the window. If the last corner is
        // tapped with the timer at 2.99 and a dt of 0.02, the sum of 3.01 is too late, and the
        // reset below clears all four flags.
        m_fCornerTimer += dt;
        const bool allTouched =
            m_bCornerTouched[0] && m_bCornerTouched[1] && m_bCornerTouched[2] && m_bCornerTouched[3];
        if (allTouched && m_fCornerTimer < CORNER_WINDOW)
        {
            CSelectionFurniture::ReplaceScreen<CUIStateSecretCredits>(*this);
            // The members went with the screen, so the timer test below must not be reached.
            return;
        }
    }

    if (m_fCornerTimer > CORNER_WINDOW)
        ResetCornerGesture();
}

void CUIStateMainMenu::Update(float dt)
{
    m_logo.Update(dt);
    m_playButton.Update(dt);
    m_recordsButton.Update(dt);
    m_optionsButton.Update(dt);
    m_creditsButton.Update(dt);
    for (ui::CUIButton& zone : m_cornerZones)
        zone.Update(dt);

    renderer::COpenGL::GetInstance()->ClearColour(0.0f, 0.282f, 0.415f, 1.0f);

    // The first clicked button in this order opens its screen.
    if (OpenOnClick<CUIStatePlimmetSelect>(*this, m_playButton) ||
        OpenOnClick<CUIStateRecords>(*this, m_recordsButton) ||
        OpenOnClick<CUIStateOptions>(*this, m_optionsButton) ||
        OpenOnClick<CUIStateCredits>(*this, m_creditsButton))
        return;
    UpdateCornerGesture(dt);
}

void CUIStateMainMenu::Draw()
{
    // The logo, drawn after the play button, covers its top edge.
    m_playButton.Draw();
    // The button reaches up to y 79 (64 + 15) and the logo starts at 76 (198 - 122), so the two
    // overlap by three units.
    m_logo.Draw();
    m_recordsButton.Draw();
    m_optionsButton.Draw();
    m_creditsButton.Draw();
}
