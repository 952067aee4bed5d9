/*
 * Holds the screen size, 320 by 480 at start; the centre is its integer half.
 */
#include "Core/iphone/CIPhoneScreen.h"

namespace core
{
    int nUserScreenWidth = 320;
    int nUserScreenHeight = 480;

    void GetScreenCenter(int* x, int* y)
    {
        *x = nUserScreenWidth / 2;
        *y = nUserScreenHeight / 2;
    }

    void SetCursorPosition(int x, int y)
    {
    }
}
