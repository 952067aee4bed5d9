#ifndef SOURCE_UISTATE_CUISTATEBASE_H
#define SOURCE_UISTATE_CUISTATEBASE_H

#include "Loaders/GameSounds.h"

namespace ui
{
    class CUIBase;
    class CUIButton;
    class CUIStaticImage;
    class CUIStaticText;
}

// The common base of every 2D screen: its one-shot menu sound. A screen
// derives from CUIStateBase first and IState second.
//
// The static helpers lay out what the screens share: the touch reset every
// Enter starts with, widgets on the UI atlas, and the furniture of the
// selection screens (header bar, back and forward strips with their arrows,
// the bottom panel with its icon and two text lines, the page marker and the
// grey-or-selected choice buttons).
class CUIStateBase
{
public:
    // The size of the UI atlas every screen passes for its rectangles.
    static const int ATLAS_SIZE = 1024;

    // Which edge strip clicked this frame.
    enum EStripClick
    {
        STRIP_CLICK_NONE = 0,
        STRIP_CLICK_BACK,
        STRIP_CLICK_FORWARD
    };

    CUIStateBase();
    virtual ~CUIStateBase();

    // Plays one menu sound at the listener (moved to the origin first).
    // While m_nSoundSource is not -1 nothing starts: a sound whose buffer is
    // missing leaves the source it found there and silences this screen.
    void PlaySound(GameSounds::ESounds id);

    // Starts one sound on a free pool source at the given position (relative
    // to the listener, no fall-off) and hands the source back to the pool.
    // source and buffer keep what was found: source is -1 afterwards
    // unless a source was found but the sound's buffer is missing.
    static void StartSound(GameSounds::ESounds id, float x, float y, float z, int& source, int& buffer);

    // Clears the pointer position and the touch-down flags of the shared
    // input record, so the tap that opened a screen presses nothing on it.
    static void ClearTouchState();

    // Gives the widget the UI atlas, the size and centre, and the normal
    // look from the atlas rectangle (x, y, width, height), y from the bottom.
    static void LayoutWidget(ui::CUIBase& widget, float width, float height, float centreX, float centreY,
                             int atlasX, int atlasY, int atlasWidth, int atlasHeight);
    // As LayoutWidget with the atlas rectangle the size of the quad.
    static void LayoutWidget(ui::CUIBase& widget, float width, float height, float centreX, float centreY,
                             int atlasX, int atlasY);
    // Defines one more look of the widget from a UI atlas rectangle.
    static void SetLook(ui::CUIBase& widget, int state, int atlasX, int atlasY, int atlasWidth, int atlasHeight);
    // Sets the button's touch rectangle.
    static void SetHitArea(ui::CUIButton& button, float width, float height, float centreX, float centreY);
    // Blending on: source alpha, one minus source alpha.
    static void EnableBlending(ui::CUIBase& widget);
    // Blending on and depth writes off (GL_LESS), for a widget that others
    // are drawn over: 2D widgets all lie at one depth, so one that writes
    // depth hides what is drawn over it later.
    static void SetOverlayDrawState(ui::CUIBase& widget);

    // Lights the arrow of an armed strip and tells which strip clicked, the
    // back strip first: its click is taken before the forward strip is
    // looked at.
    static EStripClick CheckStrips(const ui::CUIButton& backStrip, ui::CUIStaticImage& backArrow,
                                   const ui::CUIButton& forwardStrip, ui::CUIStaticImage& forwardArrow);

    // Shared furniture.
    static void SetupHeaderBar(ui::CUIStaticImage& image);
    // The screen's title over the header bar: width x 28 at (240, 302).
    static void SetupTitle(ui::CUIStaticImage& image, float width, int atlasX, int atlasY);
    static void SetupBackStrip(ui::CUIButton& button);
    static void SetupBackArrow(ui::CUIStaticImage& image);
    static void SetupForwardStrip(ui::CUIButton& button);
    static void SetupForwardArrow(ui::CUIStaticImage& image);
    // A strip's arrow of any size: width x height at (centreX, 160) with its
    // normal and lit (highlighted) pictures, the same size on the atlas;
    // blended, and showing the normal picture.
    static void SetupStripArrow(ui::CUIStaticImage& image, float width, float height, float centreX, int normalX,
                                int normalY, int litX, int litY);
    static void SetupBottomPanel(ui::CUIButton& button);
    // The panel icon at (70, 30) with the given 48 x 48 atlas picture
    // (initially (0, 976)).
    static void SetupPanelIcon(ui::CUIStaticImage& image, int atlasX, int atlasY);
    // Line 1 (at (104, 36)) or 2 (at (104, 23)) of the bottom panel: the
    // black 13-point font, left-aligned.
    static void SetupPanelLine(ui::CUIStaticText& text, int line);
    static void SetupPageMarker(ui::CUIStaticImage& image);
    // A choice button: a menu button whose disabled (not selected) tint is
    // grey and half transparent. Position, size and looks are the screen's.
    static void SetupChoiceButton(ui::CUIButton& button);
    // Shows the two panel lines; a null or empty text keeps that line.
    static void SetPanelText(ui::CUIStaticText& line1, ui::CUIStaticText& line2, const char* text1,
                             const char* text2);

    int m_nSoundSource;
    int m_nSoundBuffer;
};

#endif
