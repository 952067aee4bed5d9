#ifndef BASE_CORE_FRAMESIZE_H
#define BASE_CORE_FRAMESIZE_H

namespace core
{
    // The portrait framebuffer every view is set up for, in pixels: the
    // phone's screen held upright.
    constexpr int FRAME_WIDTH = 320;
    constexpr int FRAME_HEIGHT = 480;

    // The landscape 2D space of the screens that the turned orthographic
    // view makes of it (x 0..480, y 0..320), and the picture the player sees.
    constexpr int SCREEN_WIDTH = FRAME_HEIGHT;
    constexpr int SCREEN_HEIGHT = FRAME_WIDTH;
}

#endif
