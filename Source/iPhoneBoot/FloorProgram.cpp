/*
 * Sets up SDL, a GL ES 1.1 window and an off-screen colour and depth target, then clears and
 * presents that target once per frame. RunFloorProgram owns SDL and the window, Run owns the
 * context and the frame loop, and MakeTarget builds the framebuffer Run clears. The order matters:
 * the thread limit and driver hint come before SDL starts, the drawable's attributes before the
 * window, and the context before the extension entry points are loaded.
 */
#include "iPhoneBoot/FloorProgram.h"

#include <SDL.h>

#include <cstdio>
#include <thread>

#include "iPhoneBoot/CFramePacer.h"
#include "iPhoneBoot/CPresenter.h"
#include "iPhoneBoot/GLDrawable.h"
#include "iPhoneBoot/OESFramebuffer.h"

namespace
{
    // The portrait framebuffer the game draws into.
    struct TTarget
    {
        GLuint framebuffer = 0;
        GLuint colour = 0;
        GLuint depth = 0;
    };

    // Needs the context current and oes loaded. The framebuffer and depth renderbuffer stay bound
    // on return, and the result is GL's own completeness check.
    bool MakeTarget(const TOESFramebuffer& oes, TTarget* target)
    {
        oes.GenFramebuffers(1, &target->framebuffer);
        oes.BindFramebuffer(GL_FRAMEBUFFER_OES, target->framebuffer);
        glGenTextures(1, &target->colour);
        glBindTexture(GL_TEXTURE_2D, target->colour);
        // The texture has level 0 only; GL's default minifying filter expects mipmaps and would
        // leave it incomplete for sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Height goes first because the target is portrait: a 480x320 picture needs a texture 320
        // wide and 480 high. The null pointer reserves storage without filling it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PICTURE_HEIGHT, PICTURE_WIDTH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        oes.FramebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, target->colour, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        oes.GenRenderbuffers(1, &target->depth);
        oes.BindRenderbuffer(GL_RENDERBUFFER_OES, target->depth);
        oes.RenderbufferStorage(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT24_OES, PICTURE_HEIGHT, PICTURE_WIDTH);
        oes.FramebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, target->depth);
        return oes.CheckFramebufferStatus(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
    }

    int Run(SDL_Window* window, long frames, bool paced)
    {
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (context == nullptr || SDL_GL_MakeCurrent(window, context) != 0)
        {
            std::fprintf(stderr, "flitwing_floor: no OpenGL ES 1.1 context: %s\n", SDL_GetError());
            return 1;
        }
        TOESFramebuffer oes;
        TTarget target;
        CPresenter presenter;
        // Evaluated left to right: MakeTarget calls through the pointers that Load fills in.
        if (!oes.Load() || !MakeTarget(oes, &target) || !presenter.Init(window, context))
        {
            std::fprintf(stderr, "flitwing_floor: cannot make the framebuffer and presenter\n");
            return 1;
        }
        glEnable(GL_DEPTH_TEST);
        CFramePacer timer(1.0 / 60.0);
        for (long frame = 0; frame < frames; ++frame)
        {
            SDL_Event event;
            // A quit still lets the current frame finish: seen at frame 5 it sets the limit to 5,
            // frame 5 is presented, and the loop ends at 6.
            while (SDL_PollEvent(&event))
                if (event.type == SDL_QUIT)
                    frames = frame;
            // Sleeps as the game's run loop does between ticks.
            while (paced && !timer.TakeTick(CFramePacer::Clock::now()))
                std::this_thread::sleep_until(timer.NextTick());
            oes.BindFramebuffer(GL_FRAMEBUFFER_OES, target.framebuffer);
            glViewport(0, 0, PICTURE_HEIGHT, PICTURE_WIDTH);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            presenter.Present(target.colour);
        }
        // GL objects are released while their context is still current; only then is it detached
        // and deleted.
        presenter.Release();
        oes.DeleteFramebuffers(1, &target.framebuffer);
        oes.DeleteRenderbuffers(1, &target.depth);
        glDeleteTextures(1, &target.colour);
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        return 0;
    }
}

int RunFloorProgram(long frames, bool windowed, bool paced)
{
    LimitRasteriserThreads();
    if (!windowed)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        std::fprintf(stderr, "flitwing_floor: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    RequestGameDrawable();
    SDL_GL_LoadLibrary(nullptr);
    const Uint32 flags = SDL_WINDOW_OPENGL | (windowed ? 0 : SDL_WINDOW_HIDDEN);
    SDL_Window* window = SDL_CreateWindow("Flitwing floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          PICTURE_WIDTH, PICTURE_HEIGHT, flags);
    // Stays 1 unless a window opens and Run reports its own result.
    int status = 1;
    if (window == nullptr)
        std::fprintf(stderr, "flitwing_floor: cannot open a window: %s\n", SDL_GetError());
    else
        status = Run(window, frames, paced);
    if (window != nullptr)
        SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
