/*
 * Holds the screen size in changeable globals that start at the frame size; the centre follows
 * their current values.
 */
#include "Core/iphone/CIPhoneScreen.h"

#include "Core/FrameSize.h"

namespace core
{
    int nUserScreenWidth = FRAME_WIDTH;
    int nUserScreenHeight = FRAME_HEIGHT;

    void GetScreenCenter(int* x, int* y)
    {
        *x = nUserScreenWidth / 2;
        *y = nUserScreenHeight / 2;
    }

    void SetCursorPosition(int x, int y)
    {
    }
}
