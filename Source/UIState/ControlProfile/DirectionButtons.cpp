#include "UIState/ControlProfile/DirectionButtons.h"

#include "UIState/CUIStateBase.h"

namespace directionbuttons
{
    namespace
    {
        const float BUTTON_SIZE = 68.0f;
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
}
