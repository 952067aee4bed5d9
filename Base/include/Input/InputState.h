#ifndef BASE_INPUT_INPUTSTATE_H
#define BASE_INPUT_INPUTSTATE_H

#include <cstdint>

namespace input
{
    // One finger slot. Positions are pixels of the 480x320 landscape UI
    // space, origin bottom-left; -1 when the slot holds no finger.
    struct TTouch
    {
        std::uint8_t bDown;
        int nX;
        int nY;
        int nPrevX;
        int nPrevY;
        int nDeltaX;
        int nDeltaY;
    };

    // The shared input record: the platform shell writes it between frames,
    // the widgets and the tilt control profiles read it during the next one.
    struct TInputState
    {
        std::uint8_t bKeyDown[256];
        int nKeyTable[256];
        int nKeyMarker;
        int nMouseX;
        int nMouseY;
        int nPrevMouseX;
        int nPrevMouseY;
        int nMouseDeltaX;
        int nMouseDeltaY;
        std::uint8_t bMouseButton[3];
        int nTouchCount;
        TTouch touch[2];
        float fAccelX;
        float fAccelY;
        float fAccelZ;
    };

    extern TInputState gInputState;
}

#endif
