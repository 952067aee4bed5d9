#include "iPhoneBoot/CPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace
{
    // The portrait texture turned a quarter: the landscape bottom-left is
    // the texture's top-left, as the renderer's landscape turn lays it out.
    const GLfloat QUAD_VERTICES[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    // Matches QUAD_VERTICES corner by corner: going right on screen lowers the texture's v from 1
    // to 0, and going up raises its u from 0 to 1.
    const GLfloat QUAD_TEXCOORDS[] = {0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f};
}

TLetterbox ComputeLetterbox(int windowWidth, int windowHeight)
{
    // Sizes are kept at 1 or more, here and below, because WindowToViewPoint divides by them.
    TLetterbox box{0, 0, std::max(windowWidth, 1), std::max(windowHeight, 1)};
    // Compare w/h with 3/2 in integers: the wider side gets the bars.
    if (static_cast<long>(box.nWidth) * PICTURE_HEIGHT > static_cast<long>(box.nHeight) * PICTURE_WIDTH)
    {
        // Bars left and right: a 1000x400 window gives width 400 * 480 / 320 = 600 and nX = 200.
        int width = static_cast<int>(static_cast<long>(box.nHeight) * PICTURE_WIDTH / PICTURE_HEIGHT);
        box.nX = (box.nWidth - width) / 2;
        box.nWidth = std::max(width, 1);
    }
    else
    {
        // Bars above and below, or none: a 960x800 window gives height 640 and nY = 80, while
        // 960x640 is filled exactly.
        int height = static_cast<int>(static_cast<long>(box.nWidth) * PICTURE_HEIGHT / PICTURE_WIDTH);
        box.nY = (box.nHeight - height) / 2;
        box.nHeight = std::max(height, 1);
    }
    return box;
}

CGPoint WindowToViewPoint(const TLetterbox& box, float windowX, float windowY)
{
    float u = (windowX - static_cast<float>(box.nX)) / static_cast<float>(box.nWidth);
    float v = (windowY - static_cast<float>(box.nY)) / static_cast<float>(box.nHeight);
    u = std::min(std::max(u, 0.0f), 1.0f);
    v = std::min(std::max(v, 0.0f), 1.0f);
    // Just inside the far edges, so a truncated position stays on screen.
    float x = std::min(u * PICTURE_WIDTH, PICTURE_WIDTH - 0.01f);
    // Window y grows downwards and is flipped here: the top edge, v = 0, gives 319.99 and the
    // bottom edge gives 0.
    float y = std::min((1.0f - v) * PICTURE_HEIGHT, PICTURE_HEIGHT - 0.01f);
    return ViewPointFromUISpace(x, y);
}

CPresenter::CPresenter() : m_pWindow(nullptr), m_pContext(nullptr), m_pGameContext(nullptr), m_nFilter(0)
{
}

CPresenter::~CPresenter()
{
    Release();
}

bool CPresenter::Init(SDL_Window* window, void* gameContext)
{
    m_pWindow = window;
    m_pGameContext = gameContext;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    m_pContext = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (m_pContext == nullptr)
    {
        std::fprintf(stderr, "flitwing: cannot make the presenting GL context: %s\n", SDL_GetError());
        SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(gameContext));
        return false;
    }
    // The state this context draws with never changes.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, QUAD_VERTICES);
    glTexCoordPointer(2, GL_FLOAT, 0, QUAD_TEXCOORDS);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Swaps wait for the display's refresh, so a turning picture never
    // tears; adaptive where the driver offers it, so a late frame is shown
    // at once rather than a whole refresh later. Where swaps do not wait
    // (no vsync, Xvfb, offscreen) the view's frame timer paces alone.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(gameContext));
    return true;
}

void CPresenter::Release()
{
    if (m_pContext == nullptr)
        return;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_pContext));
    // A null context makes a second call return at once, as when the destructor follows an
    // explicit Release.
    m_pContext = nullptr;
    if (m_pGameContext != nullptr)
        SDL_GL_MakeCurrent(m_pWindow, static_cast<SDL_GLContext>(m_pGameContext));
}

void CPresenter::Present(GLuint texture)
{
    if (m_pContext == nullptr)
        return;
    // What the game drew must be complete before the other context reads it.
    glFlush();
    SDL_GL_MakeCurrent(m_pWindow, static_cast<SDL_GLContext>(m_pContext));

    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_pWindow, &width, &height);
    TLetterbox box = ComputeLetterbox(width, height);
    // Only bars need clearing; the picture covers the rest.
    if (box.nWidth != width || box.nHeight != height)
    {
        glViewport(0, 0, std::max(width, 1), std::max(height, 1));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // GL counts from the bottom but nY from the top, which matters when the bars differ by a
    // pixel: for 960x801, nY is 80 and the GL offset is 801 - 80 - 640 = 81.
    glViewport(box.nX, std::max(height, 1) - box.nY - box.nHeight, box.nWidth, box.nHeight);

    glBindTexture(GL_TEXTURE_2D, texture);
    // Whole multiples stay sharp; other sizes are smoothed.
    GLint filter = (box.nWidth % PICTURE_WIDTH == 0 && box.nHeight % PICTURE_HEIGHT == 0) ? GL_NEAREST : GL_LINEAR;
    // m_nFilter starts at 0, which is neither filter, so the first call sets both parameters;
    // later calls do so only when a resize changes the choice.
    if (filter != m_nFilter)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        m_nFilter = filter;
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(m_pWindow);

    SDL_GL_MakeCurrent(m_pWindow, static_cast<SDL_GLContext>(m_pGameContext));
}
