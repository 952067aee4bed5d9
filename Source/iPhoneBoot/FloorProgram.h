#ifndef SOURCE_IPHONEBOOT_FLOORPROGRAM_H
#define SOURCE_IPHONEBOOT_FLOORPROGRAM_H

// The frame benchmark's floor (Bench/frames): the game's context and
// presentation with nothing drawn. Each of FRAMES frames binds the 320x480
// portrait framebuffer, clears colour and depth, and presents it turned into
// the landscape window through the game's presenter: back to back, or with
// `paced` on the game's 1/60 s frame timer. Without `windowed` it runs on
// SDL's offscreen driver, as the game's --headless does. Returns the exit
// status: 0, or 1 when SDL or GL cannot be set up.
int RunFloorProgram(long frames, bool windowed, bool paced);

#endif
