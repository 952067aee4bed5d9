/*
 * Sets SDL's GL attributes and the rasteriser's environment variable, which later window creation
 * and GL loading pick up.
 */
#include "iPhoneBoot/GLDrawable.h"

#include <SDL.h>

#include <cstdlib>

void RequestGameDrawable()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void LimitRasteriserThreads()
{
    // The last 0 makes setenv keep an existing value.
    setenv("LP_NUM_THREADS", "2", 0);
}
