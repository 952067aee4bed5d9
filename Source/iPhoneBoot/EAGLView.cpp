/*
 * Owns the OpenGL ES context, runs the game into a portrait framebuffer off screen and turns
 * touches into the game's global input state. initWithWindow has to succeed before layoutSubviews,
 * which builds the framebuffer and draws the first frame; after that each drawView runs one frame,
 * lets the observer look at it and presents it. The touch methods work on two slots kept in
 * variables of this file, so the slots are shared by all views. The destructor frees the GL
 * objects before it deletes the context.
 */
#include "iPhoneBoot/EAGLView.h"

#include <SDL.h>

#include <cstdio>

#include "CFlitwing.h"
#include "Input/InputState.h"
#include "Render/COpenGLES.h"
#include "iPhoneBoot/GLDrawable.h"
#include "iPhoneBoot/OESFramebuffer.h"

namespace
{
    // The fingers that hold the two slots (0 when free).
    std::uint64_t pFirstTouch = 0;
    std::uint64_t pSecondTouch = 0;

    // Filled by initWithWindow; the framebuffer calls below go through it and need that load to
    // have succeeded.
    TOESFramebuffer oes;

    // The picture stands on its side in the portrait framebuffer.
    const int FRAMEBUFFER_WIDTH = PICTURE_HEIGHT;
    const int FRAMEBUFFER_HEIGHT = PICTURE_WIDTH;

    struct TPoint
    {
        int x;
        int y;
    };
}

EAGLView::EAGLView()
    : backingWidth(0), backingHeight(0), context(nullptr), viewRenderbuffer(0), viewFramebuffer(0),
      depthRenderbuffer(0), m_pAnimationTimer(nullptr), m_animationInterval(1.0 / 60.0),
      location{0.0f, 0.0f}, previousLocation{0.0f, 0.0f}, firstTouch(false), isRotated(false),
      m_pWindow(nullptr), m_pObserver(nullptr), m_bStarted(false)
{
}

// dealloc. The second Destroy runs while the context is still current, so
// that if terminate never ran the game still frees its GL objects in it.
EAGLView::~EAGLView()
{
    stopAnimation();
    // Depends on m_bStarted, so a view whose initWithWindow failed early does not tear down a game
    // that never ran.
    if (m_bStarted)
        flitwingApp.Destroy();
    if (context == nullptr)
        return;
    // GL deletes names in whichever context is current, so this one is made current before its
    // objects go.
    SDL_GL_MakeCurrent(m_pWindow, static_cast<SDL_GLContext>(context));
    destroyFramebuffer();
    m_presenter.Release();
    if (SDL_GL_GetCurrentContext() == context)
        SDL_GL_MakeCurrent(m_pWindow, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    context = nullptr;
}

void EAGLView::layerClass()
{
    RequestGameDrawable();
}

bool EAGLView::initWithWindow(SDL_Window* window)
{
    m_pWindow = window;
    context = SDL_GL_CreateContext(window);
    if (context == nullptr || SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) != 0)
    {
        std::fprintf(stderr, "flitwing: no OpenGL ES 1.1 context: %s\n", SDL_GetError());
        return false;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The version string of an ES context contains "OpenGL ES", as in "OpenGL ES-CM 1.1", while
    // that of a desktop context begins with its number and is refused here.
    if (version == nullptr || SDL_strstr(version, "OpenGL ES") == nullptr)
    {
        std::fprintf(stderr, "flitwing: no OpenGL ES 1.1 context (got %s)\n", version ? version : "nothing");
        return false;
    }
    // Done only now because extension functions are looked up for the current context.
    if (!oes.Load())
    {
        std::fprintf(stderr, "flitwing: the OpenGL ES context lacks GL_OES_framebuffer_object\n");
        return false;
    }
    if (!m_presenter.Init(window, context))
        return false;

    // Multiple touches are always on here.
    m_bStarted = true;
    flitwingApp.Run(nullptr, nullptr);

    renderer::COpenGL::GetInstance()->m_bRotated = true;
    // From here on Transpose swaps the axes of each touch, to match the picture that the renderer
    // draws on its side.
    isRotated = true;
    m_animationInterval = 1.0 / 60.0;
    return true;
}

// May be called again: the old framebuffer is destroyed first, and on the first call its names are
// still 0 and nothing is deleted.
void EAGLView::layoutSubviews()
{
    SDL_GL_MakeCurrent(m_pWindow, static_cast<SDL_GLContext>(context));
    destroyFramebuffer();
    createFramebuffer();
    drawView();
}

bool EAGLView::createFramebuffer()
{
    // Making the colour texture binds it; the game's binding is put back so
    // the renderer's record of it stays true.
    GLint activeUnit = 0;
    GLint boundTexture = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    glActiveTexture(GL_TEXTURE0);
    // The query answers for the active unit, so unit 0 has to be selected before its binding is
    // read.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);

    oes.GenFramebuffers(1, &viewFramebuffer);
    glGenTextures(1, &viewRenderbuffer);
    oes.BindFramebuffer(GL_FRAMEBUFFER_OES, viewFramebuffer);
    glBindTexture(GL_TEXTURE_2D, viewRenderbuffer);
    // The texture has a single level. The default minifying filter expects mipmaps, and with it
    // the texture would count as incomplete and not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer reserves storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, FRAMEBUFFER_WIDTH, FRAMEBUFFER_HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    oes.FramebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, viewRenderbuffer, 0);
    backingWidth = FRAMEBUFFER_WIDTH;
    backingHeight = FRAMEBUFFER_HEIGHT;

    // Undone in reverse order: the binding belongs to unit 0, so it is restored before the former
    // unit is selected again.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    glActiveTexture(static_cast<GLenum>(activeUnit));

    oes.GenRenderbuffers(1, &depthRenderbuffer);
    oes.BindRenderbuffer(GL_RENDERBUFFER_OES, depthRenderbuffer);
    // Uses the size set above, since OES framebuffers need attachments of equal size to be
    // complete.
    oes.RenderbufferStorage(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT24_OES, backingWidth, backingHeight);
    oes.FramebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, depthRenderbuffer);

    GLenum status = oes.CheckFramebufferStatus(GL_FRAMEBUFFER_OES);
    if (status != GL_FRAMEBUFFER_COMPLETE_OES)
    {
        std::fprintf(stderr, "failed to make complete framebuffer object %x\n", status);
        return false;
    }
    return true;
}

// Each name goes back to 0, so a second call deletes nothing and ReadLandscapePixels can tell that
// there is no framebuffer.
void EAGLView::destroyFramebuffer()
{
    if (viewFramebuffer != 0)
        oes.DeleteFramebuffers(1, &viewFramebuffer);
    viewFramebuffer = 0;
    if (viewRenderbuffer != 0)
        glDeleteTextures(1, &viewRenderbuffer);
    viewRenderbuffer = 0;
    if (depthRenderbuffer != 0)
    {
        oes.DeleteRenderbuffers(1, &depthRenderbuffer);
        depthRenderbuffer = 0;
    }
}

void EAGLView::drawView()
{
    oes.BindFramebuffer(GL_FRAMEBUFFER_OES, viewFramebuffer);
    flitwingApp.Execute();
    // The observer comes after the game has drawn and before the picture is presented, while the
    // framebuffer with the finished frame is there to be read, for instance for a screenshot.
    if (m_pObserver != nullptr)
        m_pObserver->DidDrawFrame();
    m_presenter.Present(viewRenderbuffer);
}

void EAGLView::startAnimation()
{
    // Deleting null is harmless, so this both starts a first timer and replaces a running one.
    delete m_pAnimationTimer;
    m_pAnimationTimer = new CFramePacer(m_animationInterval);
}

void EAGLView::stopAnimation()
{
    delete m_pAnimationTimer;
    m_pAnimationTimer = nullptr;
}

void EAGLView::setAnimationInterval(double interval)
{
    // The first frame at the new rate must not carry the wait at the old
    // one (0.2 s after the window had no focus) into the game.
    if (m_pAnimationTimer != nullptr && interval != m_animationInterval)
        flitwingApp.RestartFrameClock();
    // Stored before the restart, because startAnimation hands this member to the new timer. A
    // stopped timer stays stopped and gets the interval at its next start.
    m_animationInterval = interval;
    if (m_pAnimationTimer != nullptr)
    {
        stopAnimation();
        startAnimation();
    }
}

void EAGLView::terminate()
{
    // m_bStarted stays set, so the destructor calls Destroy once more; Destroy must go on
    // accepting a second call.
    if (m_bStarted)
        flitwingApp.Destroy();
}

// Reads whichever framebuffer is bound, so it belongs between drawing and presenting, as in
// DidDrawFrame. Without a framebuffer it returns false and leaves rgba unchanged.
bool EAGLView::ReadLandscapePixels(std::vector<std::uint8_t>* rgba)
{
    if (viewFramebuffer == 0)
        return false;
    std::vector<std::uint8_t> portrait(FRAMEBUFFER_WIDTH * FRAMEBUFFER_HEIGHT * 4);
    glReadPixels(0, 0, FRAMEBUFFER_WIDTH, FRAMEBUFFER_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, portrait.data());
    const int width = FRAMEBUFFER_HEIGHT;
    const int height = FRAMEBUFFER_WIDTH;
    rgba->assign(static_cast<std::size_t>(width) * height * 4, 0);
    // Landscape column c of row r (top first) is portrait pixel
    // (319 - r, 479 - c), rows counted from the bottom.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
        {
            // The numbers 319 and 479 are the framebuffer's width and height less one and must
            // change with them. For r = 0, c = 0 the index is 479 * 320 + 319 = 153599, the last
            // pixel read; for r = 319, c = 479 it is 0.
            const std::uint8_t* from = &portrait[((479 - c) * FRAMEBUFFER_WIDTH + (319 - r)) * 4];
            std::uint8_t* to = &(*rgba)[(r * width + c) * 4];
            for (int k = 0; k < 4; ++k)
                to[k] = from[k];
        }
    return true;
}

// ---- touches --------------------------------------------------------------

namespace
{
    // Casting cuts the fraction off towards zero: (100.7, 40.2) becomes (40, 100) when rotated.
    // The swap adds no offset, so it serves for distances as well as for places.
    TPoint Transpose(const CGPoint& p, bool rotated)
    {
        if (rotated)
            return TPoint{static_cast<int>(p.y), static_cast<int>(p.x)};
        return TPoint{static_cast<int>(p.x), static_cast<int>(p.y)};
    }
}

void EAGLView::ResetTouchSlots()
{
    // Only the slots are freed; the input state and its touch count keep their values.
    pFirstTouch = 0;
    pSecondTouch = 0;
}

bool EAGLView::HoldsTouchSlot(std::uint64_t identity) const
{
    // 0 marks a free slot, so without the first test identity 0 would seem to hold one.
    return identity != 0 && (identity == pFirstTouch || identity == pSecondTouch);
}

bool EAGLView::HasFreeTouchSlot() const
{
    // touchesBegan looks only at the first slot before it chooses, so this is the question to ask
    // before passing on another finger.
    return pFirstTouch == 0 || pSecondTouch == 0;
}

// Takes slot 0 or 1. Slot 0 is copied to the mouse fields, so code that reads the mouse follows
// the first finger. The down flags are left to the callers.
void EAGLView::StoreTouch(int slot, int x, int y, int prevX, int prevY, int deltaX, int deltaY)
{
    input::TInputState& s = input::gInputState;
    input::TTouch& t = s.touch[slot];
    t.nX = x;
    t.nY = y;
    t.nPrevX = prevX;
    t.nPrevY = prevY;
    t.nDeltaX = deltaX;
    t.nDeltaY = deltaY;
    if (slot == 0)
    {
        s.nMouseX = x;
        s.nMouseY = y;
        s.nPrevMouseX = prevX;
        s.nPrevMouseY = prevY;
        s.nMouseDeltaX = deltaX;
        s.nMouseDeltaY = deltaY;
    }
}

void EAGLView::ClearTouch(int slot)
{
    input::TInputState& s = input::gInputState;
    s.touch[slot].bDown = 0;
    if (slot == 0)
    {
        pFirstTouch = 0;
        s.bMouseButton[0] = 0;
    }
    else
        pSecondTouch = 0;
    // The deltas become -1 too, so these numbers mean movement only while bDown is set.
    StoreTouch(slot, -1, -1, -1, -1, -1, -1);
}

void EAGLView::touchesBegan(const std::vector<UITouch>& touches)
{
    input::TInputState& s = input::gInputState;
    for (const UITouch& touch : touches)
    {
        location = touch.location;
        TPoint p = Transpose(location, isRotated);
        // Slots do not move up: when the first finger lifts and the second stays, the second keeps
        // slot 1 and the next finger takes slot 0.
        if (pFirstTouch == 0)
        {
            pFirstTouch = touch.nIdentity;
            s.bMouseButton[0] = 1;
            s.touch[0].bDown = 1;
            // The previous place starts out equal to the current one, so a new finger does not
            // appear to have jumped from the last one's place.
            s.touch[0].nX = s.touch[0].nPrevX = p.x;
            s.touch[0].nY = s.touch[0].nPrevY = p.y;
            s.nMouseX = s.nPrevMouseX = p.x;
            s.nMouseY = s.nPrevMouseY = p.y;
        }
        else
        {
            pSecondTouch = touch.nIdentity;
            s.touch[1].bDown = 1;
            s.touch[1].nX = s.touch[1].nPrevX = p.x;
            s.touch[1].nY = s.touch[1].nPrevY = p.y;
        }
        s.nTouchCount += 1;
    }
    if (!touches.empty())
    {
        location = touches.back().location;
        firstTouch = true;
    }
}

void EAGLView::touchesMoved(const std::vector<UITouch>& touches)
{
    for (const UITouch& touch : touches)
    {
        location = touch.location;
        int slot = touch.nIdentity == pFirstTouch ? 0 : (touch.nIdentity == pSecondTouch ? 1 : -1);
        // A free slot holds 0, so identity 0 would match it in the line above and has to be
        // dropped here, along with fingers that hold no slot.
        if (touch.nIdentity == 0 || slot < 0)
            continue;
        TPoint previous = Transpose(touch.previousLocation, isRotated);
        TPoint current = Transpose(location, isRotated);
        // The distance is taken before the fractions are cut off, so it can differ from that of
        // the stored points: a move from 10.6 to 11.4 stores 10 and 11 but a delta of 0.
        CGPoint d{location.x - touch.previousLocation.x, location.y - touch.previousLocation.y};
        TPoint delta = Transpose(d, isRotated);
        StoreTouch(slot, current.x, current.y, previous.x, previous.y, delta.x, delta.y);
    }
}

void EAGLView::touchesEnded(const std::vector<UITouch>& touches)
{
    EndTouches(touches, true);
}

// As an ended touch, except that the touch count is not lowered.
void EAGLView::touchesCancelled(const std::vector<UITouch>& touches)
{
    EndTouches(touches, false);
}

void EAGLView::EndTouches(const std::vector<UITouch>& touches, bool countDown)
{
    for (const UITouch& touch : touches)
    {
        if (touch.nIdentity != 0 && touch.nIdentity == pFirstTouch)
            ClearTouch(0);
        else if (touch.nIdentity != 0 && touch.nIdentity == pSecondTouch)
            ClearTouch(1);
        // Lowered for each touch in the list, with or without a slot, as touchesBegan raises it
        // for each one.
        if (countDown)
            input::gInputState.nTouchCount -= 1;
    }
}
