#ifndef SOURCE_IPHONEBOOT_EAGLVIEW_H
#define SOURCE_IPHONEBOOT_EAGLVIEW_H

#include <GLES/gl.h>

#include <cstdint>
#include <vector>

#include "iPhoneBoot/CFramePacer.h"
#include "iPhoneBoot/CPresenter.h"
#include "iPhoneBoot/UITouch.h"

struct SDL_Window;

// Told of every frame the view draws, after drawing and before presenting,
// with the framebuffer bound (the shell's trace and screenshots hook in here).
class IFrameObserver
{
public:
    virtual ~IFrameObserver() = default;
    virtual void DidDrawFrame() = 0;
};

// The game's view: the GL ES context, the 320x480 portrait framebuffer the
// game draws into, the frame timer, and the touch callbacks that fill the
// shared input record.
class EAGLView
{
public:
    EAGLView();
    ~EAGLView();   // dealloc
    EAGLView(const EAGLView&) = delete;
    EAGLView& operator=(const EAGLView&) = delete;

    // The drawable's properties (GL ES 1.1, RGBA8, 24-bit depth); set before
    // the window is made.
    static void layerClass();

    // initWithCoder: makes the context, starts the game. False (with a
    // message on standard error) when there is no usable GL ES 1.1 context;
    // the game is then never started.
    bool initWithWindow(SDL_Window* window);

    void layoutSubviews();
    bool createFramebuffer();
    void destroyFramebuffer();
    void drawView();
    void startAnimation();
    void stopAnimation();
    void setAnimationInterval(double interval);
    CFramePacer* animationTimer() { return m_pAnimationTimer; }
    void terminate();

    void touchesBegan(const std::vector<UITouch>& touches);
    void touchesMoved(const std::vector<UITouch>& touches);
    void touchesEnded(const std::vector<UITouch>& touches);
    void touchesCancelled(const std::vector<UITouch>& touches);

    // Whether the finger holds one of the two touch slots, and whether a
    // slot is free (a third finger takes slot 1 from the one holding it).
    bool HoldsTouchSlot(std::uint64_t identity) const;
    bool HasFreeTouchSlot() const;

    void SetFrameObserver(IFrameObserver* observer) { m_pObserver = observer; }

    // The last drawn frame as the player sees it: 480x320 RGBA, top row first.
    bool ReadLandscapePixels(std::vector<std::uint8_t>* rgba);

    // For tests of the touch rules without a context.
    void SetRotated(bool rotated) { isRotated = rotated; }
    static void ResetTouchSlots();

private:
    void StoreTouch(int slot, int x, int y, int prevX, int prevY, int deltaX, int deltaY);
    void ClearTouch(int slot);
    void EndTouches(const std::vector<UITouch>& touches, bool countDown);

    GLint backingWidth;
    GLint backingHeight;
    void* context;
    GLuint viewRenderbuffer;   // the colour texture the game draws into
    GLuint viewFramebuffer;
    GLuint depthRenderbuffer;
    CFramePacer* m_pAnimationTimer;
    double m_animationInterval;
    CGPoint location;
    CGPoint previousLocation;
    bool firstTouch;
    bool isRotated;

    SDL_Window* m_pWindow;
    CPresenter m_presenter;
    IFrameObserver* m_pObserver;
    bool m_bStarted;
};

#endif
