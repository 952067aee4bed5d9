#include "iPhoneBoot/UIApplication.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "iPhoneBoot/CPresenter.h"
#include "iPhoneBoot/CRunLoop.h"
#include "iPhoneBoot/EAGLView.h"

namespace
{
    const int MAX_DEFAULT_SCALE = 3;

    int DefaultScale()
    {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            return 1;
        int scale = std::min(usable.w / PICTURE_WIDTH, usable.h / PICTURE_HEIGHT);
        return std::max(1, std::min(scale, MAX_DEFAULT_SCALE));
    }

    // With no display SDL falls back to a driver that shows nothing. A
    // window nobody can see is refused unless --headless or the user's own
    // SDL_VIDEODRIVER asked for it: the game would otherwise run unseen.
    bool FellBackToNoDisplay(const TShellOptions& options)
    {
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        if (options.bHeadless || (chosen != nullptr && chosen[0] != '\0'))
            return false;
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    }
}

int UIApplicationMain(const TShellOptions& options, std::vector<TScriptEvent> script, CTrace* trace,
                      std::chrono::steady_clock::time_point programStart)
{
    if (options.bHeadless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches and the mouse are told apart; neither is turned into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The screen saver follows the game's idle-timer request only.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        std::fprintf(stderr, "flitwing: cannot start the video system: %s (without a display, use --headless)\n",
                     SDL_GetError());
        return 1;
    }
    if (FellBackToNoDisplay(options))
    {
        std::fprintf(stderr, "flitwing: no display found; use --headless to run without a window\n");
        SDL_Quit();
        return 1;
    }
    // Without gamepad support the game still runs on keys and the mouse.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    EAGLView::layerClass();
    // One load of the GL library that is never undone: the driver stays in
    // memory until the process ends (as it would on any exit), so a leak
    // checker can still tell the driver's memory from the game's.
    SDL_GL_LoadLibrary(nullptr);
    const int scale = options.nScale > 0 ? options.nScale : (options.bHeadless ? 1 : DefaultScale());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.bHeadless)
        flags |= SDL_WINDOW_HIDDEN;
    else if (options.bFullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Flitwing", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          PICTURE_WIDTH * scale, PICTURE_HEIGHT * scale, flags);
    if (window == nullptr)
    {
        std::fprintf(stderr, "flitwing: cannot open a window with OpenGL ES 1.1: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, PICTURE_WIDTH / 2, PICTURE_HEIGHT / 2);

    int status = 0;
    {
        std::unique_ptr<CRunLoop> loop(new CRunLoop(options, std::move(script), trace, programStart));
        status = loop->Run(window);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
