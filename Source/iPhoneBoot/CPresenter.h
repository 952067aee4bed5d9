#ifndef SOURCE_IPHONEBOOT_CPRESENTER_H
#define SOURCE_IPHONEBOOT_CPRESENTER_H

#include <GLES/gl.h>

#include "Core/FrameSize.h"
#include "iPhoneBoot/UITouch.h"

struct SDL_Window;

// The landscape picture the player sees, in pixels.
const int PICTURE_WIDTH = core::SCREEN_WIDTH;
const int PICTURE_HEIGHT = core::SCREEN_HEIGHT;

// Where the 480x320 landscape picture lies in a window, in pixels.
struct TLetterbox
{
    int nX;
    int nY;   // from the top of the window
    int nWidth;
    int nHeight;
};

// The largest 3:2 rectangle centred in a window of the given size.
TLetterbox ComputeLetterbox(int windowWidth, int windowHeight);

// A window position (pixels from the top left) as a portrait view point;
// positions on the bars are pulled onto the picture's edge.
CGPoint WindowToViewPoint(const TLetterbox& box, float windowX, float windowY);

// Shows the portrait colour texture turned into the landscape window. It
// draws with a GL context of its own that shares the texture with the
// game's, so no GL state of the game's context (and so none of the
// renderer's cached state) is touched by presenting.
class CPresenter
{
public:
    CPresenter();
    ~CPresenter();

    // With the game's context current: makes the presenting context, then
    // makes the game's current again.
    bool Init(SDL_Window* window, void* gameContext);
    void Release();

    // Draws texture letterboxed into the window and swaps; the game's
    // context is current again afterwards.
    void Present(GLuint texture);

private:
    SDL_Window* m_pWindow;
    void* m_pContext;
    void* m_pGameContext;
    GLint m_nFilter;
};

#endif
