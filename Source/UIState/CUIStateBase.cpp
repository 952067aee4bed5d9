/*
 * Lays out widgets and starts the menu sound for the 2D screens. The layout helpers keep nothing
 * of their own: they write size, centre, atlas rectangles and draw flags into widgets the caller
 * owns, mostly through LayoutWidget, with SetLook and SetHitArea adding what a particular widget
 * needs. CheckStrips reads the armed and clicked flags of two strips, so those buttons must be
 * updated before it is called. The state kept per screen is the pair of sound handles, which
 * PlaySound uses as its guard.
 */
#include "UIState/CUIStateBase.h"

#include <GLES/gl.h>

#include "Core/NoName.h"
#include "Input/InputState.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameTextures.h"
#include "Sound/CSoundManager.h"
#include "UI/CUIButton.h"
#include "UI/CUIStaticImage.h"
#include "UI/CUIStaticText.h"

namespace
{
    using core::NO_HANDLE;

    // The furniture's places in the 480x320 UI space and on the UI atlas.
    const float HEADER_Y = 302.0f;
    const float TITLE_HEIGHT = 28.0f;
    // Strips 40 wide centred on 20 and 460 cover x 0 to 40 and 440 to 480, flush with the screen's
    // edges. The 392-wide header and panel, centred on 240, cover 44 to 436 and so clear both
    // strips by 4.
    const float STRIP_WIDTH = 40.0f;
    const float STRIP_HEIGHT = 320.0f;
    const float BACK_X = 20.0f;
    const float FORWARD_X = 460.0f;
    const float STRIP_Y = 160.0f;
    const float ARROW_WIDTH = 24.0f;
    const float ARROW_HEIGHT = 48.0f;
    const float PANEL_ICON_SIZE = 48.0f;
    const float PANEL_LINE_X = 104.0f;
    const float PANEL_LINE_Y[2] = {36.0f, 23.0f};
    const int STRIP_ATLAS_Y = 294;

    // A full-height edge strip at centreX, cut from the atlas at (atlasX,
    // 294), touched where it is drawn, clicking when the press ends.
    void LayoutStrip(ui::CUIButton& button, float centreX, int atlasX)
    {
        CUIStateBase::LayoutWidget(button, STRIP_WIDTH, STRIP_HEIGHT, centreX, STRIP_Y, atlasX, STRIP_ATLAS_Y);
        CUIStateBase::SetHitArea(button, STRIP_WIDTH, STRIP_HEIGHT, centreX, STRIP_Y);
        button.m_bImmediate = false;
    }
}

CUIStateBase::CUIStateBase() : m_nSoundSource(NO_HANDLE), m_nSoundBuffer(NO_HANDLE)
{
}

CUIStateBase::~CUIStateBase() = default;

void CUIStateBase::PlaySound(GameSounds::ESounds id)
{
    snd::CSoundManager* sounds = snd::CSoundManager::GetInstance();
    // The listener is reset ahead of the guard, so it moves to the origin even on a call that
    // starts nothing.
    sounds->SetListenerPosition(0.0f, 0.0f, 0.0f);
    sounds->SetListenerOrientation(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    if (m_nSoundSource != NO_HANDLE)
        return;

    // The handles go by reference: what this start leaves in them decides whether the next call
    // gets past the guard.
    StartSound(id, 0.0f, 0.0f, 0.0f, m_nSoundSource, m_nSoundBuffer);
}

void CUIStateBase::StartSound(GameSounds::ESounds id, float x, float y, float z, int& source, int& buffer)
{
    const GameSounds::TSoundPlacement placement = {math::CVector3D(x, y, z), 0.01f, 0.0f, true};
    GameSounds::StartGameSound(id, placement, source, buffer);
}

void CUIStateBase::ClearTouchState()
{
    // 0 would be a real position at the screen's edge, where the strips lie, so -1 stands for no
    // position.
    input::gInputState.nMouseX = -1;
    input::gInputState.nMouseY = -1;
    input::gInputState.bMouseButton[0] = 0;
    input::gInputState.touch[0].bDown = 0;
    input::gInputState.touch[1].bDown = 0;
}

void CUIStateBase::LayoutWidget(ui::CUIBase& widget, float width, float height, float centreX, float centreY,
                                int atlasX, int atlasY, int atlasWidth, int atlasHeight)
{
    widget.SetBaseTexture(GameTextures::GetGameTexture(GameTextures::TEXTURE_2D_RESOURCE));
    widget.m_size = math::CVector2D(width, height);
    widget.m_position = math::CVector2D(centreX, centreY);
    SetLook(widget, ui::GUI_STATE_NORMAL, atlasX, atlasY, atlasWidth, atlasHeight);
}

void CUIStateBase::LayoutWidget(ui::CUIBase& widget, float width, float height, float centreX, float centreY,
                                int atlasX, int atlasY)
{
    // One atlas pixel per UI unit; the casts drop any fraction, so sizes passed here should be
    // whole numbers.
    LayoutWidget(widget, width, height, centreX, centreY, atlasX, atlasY, static_cast<int>(width),
                 static_cast<int>(height));
}

void CUIStateBase::SetLook(ui::CUIBase& widget, int state, int atlasX, int atlasY, int atlasWidth, int atlasHeight)
{
    // The header only forward-declares the widget classes, hence the plain int; the cast is
    // unchecked, so pass a value of EGUIObjectState.
    widget.SetTextureUVOffset(static_cast<ui::EGUIObjectState>(state), atlasX, atlasY, atlasWidth, atlasHeight,
                              ATLAS_SIZE, ATLAS_SIZE);
}

void CUIStateBase::SetHitArea(ui::CUIButton& button, float width, float height, float centreX, float centreY)
{
    // The touch rectangle is separate from the drawn one and LayoutWidget leaves it alone, so
    // moving a button takes both calls.
    button.m_hitSize = math::CVector2D(width, height);
    button.m_hitCentre = math::CVector2D(centreX, centreY);
}

void CUIStateBase::EnableBlending(ui::CUIBase& widget)
{
    widget.SetBlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void CUIStateBase::SetOverlayDrawState(ui::CUIBase& widget)
{
    EnableBlending(widget);
    // Under GL_LESS a fragment at equal depth fails, so a depth written here would reject the
    // widgets drawn on top.
    widget.SetDepthMode(false, GL_LESS);
}

CUIStateBase::EStripClick CUIStateBase::CheckStrips(const ui::CUIButton& backStrip, ui::CUIStaticImage& backArrow,
                                                     const ui::CUIButton& forwardStrip,
                                                     ui::CUIStaticImage& forwardArrow)
{
    if (backStrip.m_bArmed)
        backArrow.m_bHighlight = true;
    // A back click returns before the forward strip is read, so in that frame the forward arrow is
    // not lit here either.
    if (backStrip.m_bClicked)
        return STRIP_CLICK_BACK;
    if (forwardStrip.m_bArmed)
        forwardArrow.m_bHighlight = true;
    return forwardStrip.m_bClicked ? STRIP_CLICK_FORWARD : STRIP_CLICK_NONE;
}

void CUIStateBase::SetupHeaderBar(ui::CUIStaticImage& image)
{
    LayoutWidget(image, 392.0f, TITLE_HEIGHT, 240.0f, HEADER_Y, 0, 414);
    SetOverlayDrawState(image);
}

void CUIStateBase::SetupTitle(ui::CUIStaticImage& image, float width, int atlasX, int atlasY)
{
    LayoutWidget(image, width, TITLE_HEIGHT, 240.0f, HEADER_Y, atlasX, atlasY);
    EnableBlending(image);
}

void CUIStateBase::SetupBackStrip(ui::CUIButton& button)
{
    // The two strip pictures lie side by side on the atlas: x 480 to 520 for back, 520 to 560 for
    // forward.
    LayoutStrip(button, BACK_X, 480);
}

void CUIStateBase::SetupBackArrow(ui::CUIStaticImage& image)
{
    SetupStripArrow(image, ARROW_WIDTH, ARROW_HEIGHT, BACK_X, 488, 128, 632, 128);
}

void CUIStateBase::SetupForwardStrip(ui::CUIButton& button)
{
    LayoutStrip(button, FORWARD_X, 520);
}

void CUIStateBase::SetupForwardArrow(ui::CUIStaticImage& image)
{
    SetupStripArrow(image, ARROW_WIDTH, ARROW_HEIGHT, FORWARD_X, 392, 0, 536, 0);
}

void CUIStateBase::SetupStripArrow(ui::CUIStaticImage& image, float width, float height, float centreX, int normalX,
                                   int normalY, int litX, int litY)
{
    LayoutWidget(image, width, height, centreX, STRIP_Y, normalX, normalY);
    SetLook(image, ui::GUI_STATE_PRESSED, litX, litY, static_cast<int>(width), static_cast<int>(height));
    // Defining the lit look made it current; the arrow starts unlit.
    image.SetCurrentUVCoords(ui::GUI_STATE_NORMAL);
    EnableBlending(image);
}

void CUIStateBase::SetupBottomPanel(ui::CUIButton& button)
{
    // The panel covers y 4 to 56. The 48-unit icon centred on (70, 30) covers x 46 to 94 and y 6
    // to 54 inside it, and the text starts at 104, so these numbers must move together.
    LayoutWidget(button, 392.0f, 52.0f, 240.0f, 30.0f, 432, 956);
    SetHitArea(button, 392.0f, 52.0f, 240.0f, 30.0f);
}

void CUIStateBase::SetupPanelIcon(ui::CUIStaticImage& image, int atlasX, int atlasY)
{
    LayoutWidget(image, PANEL_ICON_SIZE, PANEL_ICON_SIZE, 70.0f, 30.0f, atlasX, atlasY);
    EnableBlending(image);
}

void CUIStateBase::SetupPanelLine(ui::CUIStaticText& text, int line)
{
    const int index = line == 2 ? 1 : 0;
    text.m_position = math::CVector2D(PANEL_LINE_X, PANEL_LINE_Y[index]);
    text.m_pFont = GameFonts::GetGameFont(GameFonts::FONT_BLACK_13);
    text.m_bHasFont = text.m_pFont != nullptr;
    text.m_nAlignment = 0;
}

void CUIStateBase::SetupPageMarker(ui::CUIStaticImage& image)
{
    // Covers y 7 to 15, inside the bottom panel, so it has to be drawn after the panel to be seen.
    LayoutWidget(image, 12.0f, 8.0f, 240.0f, 11.0f, 336, 1000);
    EnableBlending(image);
}

void CUIStateBase::SetupChoiceButton(ui::CUIButton& button)
{
    button.m_bImmediate = false;
    button.m_colourDisabled = ui::TColour{127, 127, 127, 127};
}

void CUIStateBase::SetPanelText(ui::CUIStaticText& line1, ui::CUIStaticText& line2, const char* text1,
                                const char* text2)
{
    line1.SetText(text1);
    line2.SetText(text2);
}
