/*
 * Turns pointer and touch input into clicks and draws the button to match. Update first samples
 * the input, then arms the button on a press inside, and lets UpdateArmed decide when that becomes
 * a click. m_bClicked lasts until the next Update, so it has to be read between two updates. Draw
 * also takes part in the timing, since it clears the hold time.
 */
#include "UI/CUIButton.h"

#include <GLES/gl.h>

#include "Input/InputState.h"

namespace ui
{
    CUIButton::CUIButton()
        : m_bImmediate(false),
          m_bArmed(false),
          m_bClicked(false),
          m_fReleaseTime(0.0f),
          m_bSecondTouch(false),
          m_hitCentre(0.0f, 0.0f),
          m_hitSize(1.0f, 1.0f)
    {
        // The base constructor has already run, so this copies white over the base's black
        // disabled tint.
        m_colourDisabled = m_colourNormal;
        m_bDepthWrite = false;
        m_bBlend = true;
    }

    CUIButton::~CUIButton() = default;

    // Edges are outside: a centre of 100 and a width of 40 accept x from 81 to 119. The hit area
    // is separate from the drawn position and size.
    bool CUIButton::ContainsPoint(int x, int y) const
    {
        const float halfWidth = m_hitSize.x * 0.5f;
        const float halfHeight = m_hitSize.y * 0.5f;
        const float px = static_cast<float>(x);
        const float py = static_cast<float>(y);
        return px > m_hitCentre.x - halfWidth && px < m_hitCentre.x + halfWidth && py > m_hitCentre.y - halfHeight &&
               py < m_hitCentre.y + halfHeight;
    }

    bool CUIButton::IsTouched() const
    {
        const input::TInputState& in = input::gInputState;
        if (ContainsPoint(in.nMouseX, in.nMouseY))
            return true;
        return m_bSecondTouch && ContainsPoint(in.touch[1].nX, in.touch[1].nY);
    }

    void CUIButton::UpdateArmed(float dt)
    {
        const bool pressInside = m_bTouched && m_bPressed;
        if (m_bImmediate)
        {
            // Clicks on each update while held. Disarming here also means the pressed look is not
            // chosen in Update.
            m_bClicked = pressInside;
            m_bArmed = false;
            return;
        }
        if (pressInside)
            return;
        // The press ended or slid off: click once the delay has passed,
        // unless a press comes back inside first.
        m_fReleaseTime += dt;
        if (m_fReleaseTime >= RELEASE_DELAY)
        {
            m_bClicked = true;
            m_bArmed = false;
            m_fReleaseTime = 0.0f;
        }
    }

    void CUIButton::Update(float dt)
    {
        m_bPressed = false;
        m_bClicked = false;
        if (m_bVisible)
        {
            const input::TInputState& in = input::gInputState;
            m_bTouched = IsTouched();
            if (m_bTouched)
            {
                m_bPressed = in.bMouseButton[0] != 0 || in.touch[0].bDown != 0 || in.touch[1].bDown != 0;
                // Grows only while pressed inside: three updates of 0.1 give 0.3. A press that
                // slides off skips this line, and Draw does the reset.
                m_fHoldTime = m_bPressed ? m_fHoldTime + dt : 0.0f;
            }
            if (m_bTouched && m_bPressed)
            {
                m_bArmed = true;
                m_fReleaseTime = 0.0f;
            }
            if (m_bArmed)
                UpdateArmed(dt);
        }

        // The pressed look goes on last to override the enabled one, and stays through the release
        // delay because the button is still armed.
        SelectEnabledLook();
        if (m_bArmed && (m_nStateFlags & (1 << GUI_STATE_PRESSED)) != 0)
            SetCurrentUVCoords(GUI_STATE_PRESSED);
    }

    void CUIButton::Draw()
    {
        if (!m_bVisible)
            return;
        BeginDraw();
        BindForDraw();
        // Buttons always lie over what is drawn, whatever their depth members say.
        ApplyDrawModes(false, GL_LESS);

        const bool pressInside = m_bTouched && m_bPressed;
        TColour colour = m_bEnabled ? m_colourNormal : m_colourDisabled;
        if (pressInside && m_fHoldTime >= HOLD_DELAY)
            colour = m_colourHeld;
        if (!pressInside)
            m_fHoldTime = 0.0f;

        DrawQuad(colour);
        RestoreDrawState();
        EndDraw();
    }
}
