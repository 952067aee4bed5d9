/*
 * Sets up, updates and draws the flight buttons, and keeps the direction keys' virtual fingers on
 * the buttons in use. UpdateSide is the per-frame path: it clears all four fingers, then updates
 * each button of the side and registers its centre under the key of its role. The caller's member
 * table turns a role into an index in its own button array.
 */
#include "UIState/ControlProfile/DirectionButtons.h"

#include "UIState/CUIStateBase.h"

namespace directionbuttons
{
    namespace
    {
        const float BUTTON_SIZE = 68.0f;
        const int MAX_ROLES = 4;
        // Indexed by role, so the order must match the member tables: dive, climb, left, right.
        const input::EVirtualButton ROLE_KEYS[MAX_ROLES] = {input::VB_DIVE, input::VB_CLIMB, input::VB_LEFT,
                                                            input::VB_RIGHT};
    }

    void Setup(ui::CUIButton& button, const TButtonLayout& layout, bool secondTouch)
    {
        CUIStateBase::LayoutWidget(button, BUTTON_SIZE, BUTTON_SIZE, layout.fCentreX, layout.fCentreY,
                                   layout.nAtlasX, layout.nAtlasY);
        CUIStateBase::SetHitArea(button, BUTTON_SIZE, BUTTON_SIZE, layout.fCentreX, layout.fCentreY);
        CUIStateBase::EnableBlending(button);
        button.m_bImmediate = true;
        button.m_bSecondTouch = secondTouch;
    }

    void RegisterVirtualButton(input::EVirtualButton key, const ui::CUIButton& button)
    {
        input::SetVirtualButtonCentre(key, button.m_hitCentre.x, button.m_hitCentre.y);
    }

    void ClearVirtualButtons()
    {
        input::ClearVirtualButton(input::VB_DIVE);
        input::ClearVirtualButton(input::VB_CLIMB);
        input::ClearVirtualButton(input::VB_LEFT);
        input::ClearVirtualButton(input::VB_RIGHT);
    }

    void UpdateSide(ui::CUIButton* buttons, const int* members, int roles, float dt)
    {
        // Clearing first also covers keys the side has no button for: with two roles, left and
        // right stay without a finger.
        ClearVirtualButtons();
        if (members == nullptr)
            return;
        for (int role = 0; role < roles && role < MAX_ROLES; ++role)
        {
            ui::CUIButton& button = buttons[members[role]];
            button.Update(dt);
            RegisterVirtualButton(ROLE_KEYS[role], button);
        }
    }

    void DrawSide(ui::CUIButton* buttons, const int* members, int roles)
    {
        if (members == nullptr)
            return;
        for (int role = 0; role < roles && role < MAX_ROLES; ++role)
            buttons[members[role]].Draw();
    }
}
