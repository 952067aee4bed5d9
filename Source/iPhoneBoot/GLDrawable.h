#ifndef SOURCE_IPHONEBOOT_GLDRAWABLE_H
#define SOURCE_IPHONEBOOT_GLDRAWABLE_H

// Asks SDL for the drawable the game draws on (GL ES 1.1, RGBA8, 24-bit
// depth, double-buffered); call before the window is made. The benchmark's
// floor program asks for the same.
void RequestGameDrawable();

// Mesa's software rasteriser starts a thread per core by default; for a
// 320x480 picture the hand-offs cost more than they gain, so it gets two
// (unless LP_NUM_THREADS is already set). Call before GL is loaded.
void LimitRasteriserThreads();

#endif
