#ifndef SOURCE_IPHONEBOOT_GLDRAWABLE_H
#define SOURCE_IPHONEBOOT_GLDRAWABLE_H

// Asks SDL for the drawable the game draws on (GL ES 1.1, RGBA8, 24-bit
// depth, double-buffered); call before the window is made. The benchmark's
// floor program asks for the same.
void RequestGameDrawable();

#endif
