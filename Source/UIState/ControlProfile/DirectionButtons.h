#ifndef SOURCE_UISTATE_CONTROLPROFILE_DIRECTIONBUTTONS_H
#define SOURCE_UISTATE_CONTROLPROFILE_DIRECTIONBUTTONS_H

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
}

#endif
