#ifndef BASE_INPUT_VIRTUALBUTTONS_H
#define BASE_INPUT_VIRTUALBUTTONS_H

namespace input
{
    // Keys and gamepad buttons press a virtual finger at the centre of the
    // on-screen button they stand for, so the touch rules apply unchanged.
    // The screen that shows such a button registers its centre (480x320 UI
    // space, origin bottom-left) while it shows it, and clears it when it
    // stops; the platform shell looks the centre up when a key goes down.
    enum EVirtualButton
    {
        VB_DIVE = 0,
        VB_CLIMB,
        VB_LEFT,
        VB_RIGHT,
        VB_SPEED_0,
        VB_SPEED_1,
        VB_SPEED_2,
        VB_PAUSE,
        VB_COUNT
    };

    void SetVirtualButtonCentre(EVirtualButton button, float x, float y);
    void ClearVirtualButton(EVirtualButton button);
    void ClearVirtualButtons();

    // False when the button is not on screen (or out of range).
    bool GetVirtualButtonCentre(EVirtualButton button, float* x, float* y);
}

#endif
