#ifndef SOURCE_UISTATE_CONTROLPROFILE_DIRECTIONBUTTONS_H
#define SOURCE_UISTATE_CONTROLPROFILE_DIRECTIONBUTTONS_H

#include "GameChoices.h"
#include "Input/VirtualButtons.h"
#include "UI/CUIButton.h"

// The 68x68 flight buttons the first two control profiles share.
namespace directionbuttons
{
    // One button's place in the 480x320 UI space and its picture on the UI
    // atlas.
    struct TButtonLayout
    {
        float fCentreX;
        float fCentreY;
        int nAtlasX;
        int nAtlasY;
    };

    // Lays out an immediate, blended button whose touch rectangle is its quad.
    void Setup(ui::CUIButton& button, const TButtonLayout& layout, bool secondTouch);
    // Registers the button's centre as the key's virtual finger.
    void RegisterVirtualButton(input::EVirtualButton key, const ui::CUIButton& button);
    // Clears the four direction keys' virtual fingers.
    void ClearVirtualButtons();

    // The buttons of one button side: members[role] is the button acting in
    // the role dive, climb, then (with four roles) left and right. Null
    // members stand for a side other than 0 or 1, which has none.
    // UpdateSide updates them in role order and makes each its role's key's
    // virtual finger, the other direction keys cleared.
    void UpdateSide(ui::CUIButton* buttons, const int* members, int roles, float dt);
    void DrawSide(ui::CUIButton* buttons, const int* members, int roles);

    // The member table of the button side, or null for a side other than 0
    // or 1 (only an altered options file gives one).
    template <int Roles>
    const int* MembersOfSide(const int (&sides)[2][Roles], int side)
    {
        return (side == BUTTON_SIDE_LEFT || side == BUTTON_SIDE_RIGHT) ? sides[side] : nullptr;
    }
}

#endif
