#ifndef SOURCE_UISTATE_SELECTIONFURNITURE_H
#define SOURCE_UISTATE_SELECTIONFURNITURE_H

#include "Loaders/GameSounds.h"
#include "State/CStateManager.h"
#include "State/IState.h"
#include "UIState/CUIStateBase.h"

namespace ui
{
    class CUIButton;
    class CUIStaticImage;
    class CUIStaticText;
}

// What the selection and options screens share beyond CUIStateBase's
// layout helpers: a view of one screen's furniture widgets (header bar,
// title, both strips with their arrows, the bottom panel with its icon and
// lines, and the page marker where the screen has one) that lays them out,
// updates and draws them in the screens' common order and reads the strips;
// and the radio behaviour of a row of choice buttons. Its screen switch and
// its turn and drawing state of a 3D model serve the other menu screens as
// well.
class CSelectionFurniture
{
public:
    enum EStrip
    {
        STRIP_NONE = CUIStateBase::STRIP_CLICK_NONE,
        STRIP_BACK = CUIStateBase::STRIP_CLICK_BACK,
        STRIP_FORWARD = CUIStateBase::STRIP_CLICK_FORWARD
    };

    CSelectionFurniture(ui::CUIStaticImage& headerBar, ui::CUIStaticImage& title, ui::CUIButton& backStrip,
                        ui::CUIStaticImage& backArrow, ui::CUIButton& forwardStrip,
                        ui::CUIStaticImage& forwardArrow, ui::CUIButton& bottomPanel, ui::CUIStaticImage& panelIcon,
                        ui::CUIStaticText& panelLine1, ui::CUIStaticText& panelLine2,
                        ui::CUIStaticImage* pageMarker);

    // Lays out the furniture with the standard arrows and panel icon, the
    // title (width x 28 from the atlas at (titleX, titleY)) and the greeting
    // in the panel lines.
    void Layout(float titleWidth, int titleX, int titleY, const char* greeting1, const char* greeting2);
    // Header bar, then title.
    void UpdateHeader(float dt);
    // Bottom panel, panel icon, both lines, page marker, back strip and
    // arrow, forward strip and arrow.
    void UpdatePanelAndStrips(float dt);
    void DrawHeader();
    // As UpdatePanelAndStrips, without the page marker, which is never drawn.
    void DrawPanelAndStrips();
    // Lights the arrow of an armed strip and tells which strip clicked, the
    // back strip first.
    EStrip CheckStrips();
    void ShowLines(const char* line1, const char* line2);

    // A choice button width x height at the centre, cut from the UI atlas at
    // (atlasX, atlasY) at its own size, touched where it is drawn, and shown
    // unselected (grey).
    static void LayoutChoice(ui::CUIButton& button, float width, float height, float centreX, float centreY,
                             int atlasX, int atlasY);
    // Index of the first clicked button, or -1.
    static int FirstClicked(const ui::CUIButton* buttons, int count);
    // Shows buttons[selected] as the selection and the others grey.
    static void SelectOnly(ui::CUIButton* buttons, int count, int selected);
    // The turn of a screen's 3D model (the plane and location previews, the
    // secret credits' logo): 25 degrees a second, wrapped once past 360.
    static void TurnPreview(float& angle, float dt);
    // How the location preview and the secret credits' logo draw their
    // model: lit, depth writes on (GL_LESS), alpha test above 0.9, blended,
    // and the fog flag cleared so that the next frame's clear draws none.
    static void BeginLitModelPass();
    // Back to the 2D widgets' state after such a pass: blending and alpha
    // test off, near and far planes 1 and 10000, the orthographic 320x480
    // view, lighting off.
    static void EndLitModelPass();

    // Replaces the screen with a new TScreen on its manager; the screen is
    // deleted inside and the caller must return at once.
    template <class TScreen>
    static void ReplaceScreen(IState& screen)
    {
        CStateManager* manager = screen.m_pManager;
        if (manager != nullptr)
            manager->ChangeState(new TScreen(*manager));
    }

    // Follows a clicked strip of a screen whose strips lead to TBack and
    // TForward, with the strip's sound. True when the screen was replaced:
    // it has been deleted and the caller must return at once.
    template <class TBack, class TForward, class TScreen>
    static bool FollowStrips(EStrip strip, TScreen& screen)
    {
        switch (strip)
        {
        case STRIP_BACK:
            screen.PlaySound(GameSounds::SOUND_MENU_BACK);
            ReplaceScreen<TBack>(screen);
            return true;
        case STRIP_FORWARD:
            screen.PlaySound(GameSounds::SOUND_MENU_FWD);
            ReplaceScreen<TForward>(screen);
            return true;
        case STRIP_NONE:
            break;
        }
        return false;
    }

private:
    ui::CUIStaticImage& m_headerBar;
    ui::CUIStaticImage& m_title;
    ui::CUIButton& m_backStrip;
    ui::CUIStaticImage& m_backArrow;
    ui::CUIButton& m_forwardStrip;
    ui::CUIStaticImage& m_forwardArrow;
    ui::CUIButton& m_bottomPanel;
    ui::CUIStaticImage& m_panelIcon;
    ui::CUIStaticText& m_panelLine1;
    ui::CUIStaticText& m_panelLine2;
    ui::CUIStaticImage* m_pPageMarker;
};

#endif
