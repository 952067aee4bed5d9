#ifndef BASE_CORE_IPHONE_CIPHONESCREEN_H
#define BASE_CORE_IPHONE_CIPHONESCREEN_H

namespace core
{
    // The portrait framebuffer the game draws into.
    extern int nUserScreenWidth;
    extern int nUserScreenHeight;

    void GetScreenCenter(int* x, int* y);

    // There is no cursor to move on this platform.
    void SetCursorPosition(int x, int y);
}

#endif
