/*
 * Keeps a centre point for each virtual button, with a flag telling whether it is set. Clearing
 * drops only the flag, and the getter tests the flag before it hands out the stored coordinates.
 */
#include "Input/VirtualButtons.h"

namespace input
{
    namespace
    {
        struct TCentre
        {
            bool bSet;
            float fX;
            float fY;
        };

        // Static storage starts zeroed, so no button has a centre until one is set.
        TCentre centres[VB_COUNT];

        bool IsValid(EVirtualButton button)
        {
            return button >= 0 && button < VB_COUNT;
        }
    }

    void SetVirtualButtonCentre(EVirtualButton button, float x, float y)
    {
        if (IsValid(button))
            centres[button] = TCentre{true, x, y};
    }

    void ClearVirtualButton(EVirtualButton button)
    {
        if (IsValid(button))
            centres[button].bSet = false;
    }

    void ClearVirtualButtons()
    {
        for (TCentre& centre : centres)
            centre.bSet = false;
    }

    bool GetVirtualButtonCentre(EVirtualButton button, float* x, float* y)
    {
        if (!IsValid(button) || !centres[button].bSet)
            return false;
        *x = centres[button].fX;
        *y = centres[button].fY;
        return true;
    }
}
