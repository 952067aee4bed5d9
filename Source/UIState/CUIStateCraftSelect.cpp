/*
 * Lets the player choose a plane and its colour, and shows the choice as icons, text, bars and a
 * turning 3D model. The Planes table drives it all: its row number is also the icon index and the
 * value kept in gGameOptions.nPlane. Enter lays out the widgets and shows the stored plane; Update
 * turns taps into changes of gGameOptions and then rebinds the preview models from it; Draw paints
 * the 2D widgets first and the lit model last. The options are thus the link between input and
 * preview, and a new choice shows in the same frame.
 */
#include "UIState/CUIStateCraftSelect.h"

#include <GLES/gl.h>

#include "Core/FrameSize.h"
#include "FlitwingOptions.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "Sound/CSoundManager.h"
#include "UIState/CUIStateModeSelect.h"
#include "UIState/CUIStatePlimmetSelect.h"

namespace
{
    // These two lines stay on the panel when Enter finds no valid plane in the options; otherwise
    // ShowPlane replaces them.
    const char* const DefaultMessage1 = "Please";
    const char* const DefaultMessage2 = "Select A Plane.";

    // Two panel lines per plane.
    const char* const MessageList[PLANE_COUNT * 2] = {
        "The 1911 Hartwell 30C (codenamed \"Zudad Edoder\")",
        "is a slow but highly agile biplane.",
        "The 1939 West Aviation WA-Mach 3",
        "(codenamed \"Zadorez\") is a fighter plane.",
        "The 1913 Pemberton 13L (codenamed \"Vir Aze\")",
        "is a light and extremely agile sea plane.",
    };

    const char* const UnknownPlaneName = "\"Aircraft Name\"";

    // Where the propeller sits on each plane's model.
    const math::CVector3D biPropOffset(0.0f, 0.198f, 42.42f);
    const math::CVector3D monoPropOffset(0.0f, -0.699f, 43.67f);
    const math::CVector3D seaPropOffset(0.0f, 8.873f, 33.774f);

    // One row per plane. MessageList must keep the same order, since row k uses its entries 2k and
    // 2k + 1. The propeller offset is held by address, so building the table does not depend on
    // the vectors being constructed first.
    struct TPlane
    {
        int nAtlasX;
        int nAtlasY;
        float fCentreX;
        const char* szName; // quoted, as shown
        int nStats[CUIStateCraftSelect::NUM_ATTRIBUTES];
        GameModels::EModels model;
        const math::CVector3D* pPropOffset;
    };

    const TPlane Planes[PLANE_COUNT] = {
        {336, 944, 190.0f, "\"Zudad Edoder\"", {2, 4, 0}, GameModels::MODEL_CLOUDWALKER_BIPLANE, &biPropOffset},
        {384, 944, 240.0f, "\"Zadorez\"", {5, 2, 4}, GameModels::MODEL_SIROCCO_MONOPLANE, &monoPropOffset},
        {384, 976, 290.0f, "\"Vir Aze\"", {3, 5, 1}, GameModels::MODEL_SEAPIG_SEAPLANE, &seaPropOffset},
    };

    // Icons 48 wide with centres 50 apart leave gaps of 2: they cover x 166 to 214, 216 to 264 and
    // 266 to 314.
    const float ICON_WIDTH = 48.0f;
    const float ICON_HEIGHT = 32.0f;
    const float ICON_Y = 266.0f;

    const float LABEL_X[CUIStateCraftSelect::NUM_ATTRIBUTES] = {140.0f, 240.0f, 340.0f};
    const int LABEL_ATLAS_Y[CUIStateCraftSelect::NUM_ATTRIBUTES] = {802, 770, 738};
    const float BAR_LEFT[CUIStateCraftSelect::NUM_ATTRIBUTES] = {100.0f, 200.0f, 300.0f};
    const float BAR_UNIT = 16.0f;
    const float BAR_HEIGHT = 4.0f;
    const float BAR_Y = 74.0f;
    const int BAR_ATLAS_X = 700;
    const int BAR_ATLAS_TOP = 738;

    const float PREVIEW_SIZE = 96.0f;

    // nPlane comes from the options and may be out of range, so it is tested here before it
    // indexes Planes.
    bool IsPlane(int plane)
    {
        return plane >= 0 && plane < PLANE_COUNT;
    }

    // Light 0 of the preview: a warm directional light from the upper left,
    // set while the 2D view's translation-only model-view is in force, so its
    // direction holds in eye space.
    void SetupPreviewLight()
    {
        // A fourth component of 0 makes this a direction towards the light, which translation does
        // not change. OpenGL transforms it when it is set, so the camera and the model's turning
        // in DrawPreview leave it where it is.
        static const GLfloat _dirLight[4] = {-1.0f, 1.0f, -1.0f, 0.0f};
        static const GLfloat _lightColour[4] = {1.0f, 0.746f, 0.66f, 1.0f};
        static const GLfloat _lightAmbient[4] = {0.684f, 0.867f, 1.0f, 1.0f};
        static const GLfloat _lightSpec[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, _dirLight);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, _lightColour);
        glLightfv(GL_LIGHT0, GL_AMBIENT, _lightAmbient);
        glLightfv(GL_LIGHT0, GL_SPECULAR, _lightSpec);
        // A cutoff of 180 degrees with exponent 0 means even light in all directions, not a
        // spotlight.
        glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0.0f);
        glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180.0f);
        glEnable(GL_LIGHT0);
    }

    void PutObjectsTexture(mdl::CModelQFM& model)
    {
        const unsigned int texture = GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS);
        model.SetTextureToMaterial(texture, 0, 0);
        model.SetTextureToMaterial(texture, 1, 0);
    }
}

// The angle is set to 0 here and not in Enter, so entering the same object again carries on from
// where the preview stopped.
CUIStateCraftSelect::CUIStateCraftSelect(CStateManager& manager)
    : CUIStateBase(), IState(manager), m_fPreviewAngle(0.0f), m_pPlaneModel(nullptr),
      m_propOffset(0.0f, 0.0f, 0.0f), m_pPropellorModel(nullptr)
{
}

CUIStateCraftSelect::~CUIStateCraftSelect() = default;

void CUIStateCraftSelect::Enter()
{
    ClearTouchState();
    // The layout puts the default lines in the panel, so it must run before ShowPlane, whose lines
    // would otherwise be overwritten.
    Furniture().Layout(176.0f, 0, 218, DefaultMessage1, DefaultMessage2);
    LayoutPlaneWidgets();

    // Replaces the placeholder that LayoutPlaneWidgets has just set. Without a valid stored plane
    // this first name stays, with no icon selected and no bars drawn.
    m_planeName.SetText(Planes[0].szName);
    if (IsPlane(gGameOptions.nPlane))
    {
        ShowPlane(gGameOptions.nPlane);
        // The plane flies with the attributes its bars show, also when the
        // player keeps the plane found here without tapping its icon.
        WritePlaneStats(gGameOptions.nPlane);
    }

    // Binds the models now, with no time passing, so that a Draw before the first Update already
    // has them.
    BindPreviewModels(0.0f);
    SetupPreviewLight();
}

void CUIStateCraftSelect::LayoutPlaneWidgets()
{
    for (int k = 0; k < PLANE_COUNT; ++k)
    {
        const TPlane& plane = Planes[k];
        CSelectionFurniture::LayoutChoice(m_planeIcons[k], ICON_WIDTH, ICON_HEIGHT, plane.fCentreX, ICON_Y,
                                          plane.nAtlasX, plane.nAtlasY);
    }

    m_planeName.m_size = math::CVector2D(392.0f, 28.0f);
    m_planeName.m_position = math::CVector2D(240.0f, 229.0f);
    m_planeName.m_pFont = GameFonts::GetGameFont(GameFonts::FONT_WHITE_20);
    m_planeName.m_bHasFont = m_planeName.m_pFont != nullptr;
    m_planeName.m_nAlignment = 1;
    m_planeName.SetText(UnknownPlaneName);

    for (int c = 0; c < NUM_ATTRIBUTES; ++c)
    {
        LayoutWidget(m_attributeLabels[c], 96.0f, 32.0f, LABEL_X[c], 80.0f, BAR_ATLAS_X, LABEL_ATLAS_Y[c]);
        SetOverlayDrawState(m_attributeLabels[c]);
        for (int v = 1; v <= MAX_ATTRIBUTE; ++v)
        {
            ui::CUIStaticImage& bar = m_attributeBars[c][v - 1];
            const float width = BAR_UNIT * static_cast<float>(v);
            // Adding half the width to the left edge keeps that edge fixed while bars grow. For
            // value 3 in column 0 the width is 48 and the centre 124, so the bar covers x 100 to
            // 148; its picture is the 4-high row at atlas y 738 - 12 = 726.
            LayoutWidget(bar, width, BAR_HEIGHT, BAR_LEFT[c] + width / 2.0f, BAR_Y, BAR_ATLAS_X,
                         BAR_ATLAS_TOP - 4 * v);
            EnableBlending(bar);
        }
    }

    // Covers x 192 to 288 and y 112 to 208, clear of the icons, strips and bottom panel, so a tap
    // on the model cannot also press one of them.
    m_previewButton.m_size = math::CVector2D(PREVIEW_SIZE, PREVIEW_SIZE);
    m_previewButton.m_position = math::CVector2D(240.0f, 160.0f);
    SetHitArea(m_previewButton, PREVIEW_SIZE, PREVIEW_SIZE, 240.0f, 160.0f);
    m_previewButton.m_bImmediate = false;
}

void CUIStateCraftSelect::Exit()
{
    // Just the borrowed pointers are dropped; the next Enter fetches them again through
    // BindPreviewModels.
    m_pPlaneModel = nullptr;
    m_pPropellorModel = nullptr;
}

bool CUIStateCraftSelect::TransitionIn()
{
    return false;
}

bool CUIStateCraftSelect::TransitionOut()
{
    return false;
}

void CUIStateCraftSelect::Update(float dt)
{
    CSelectionFurniture::TurnPreview(m_fPreviewAngle, dt);

    CSelectionFurniture furniture = Furniture();
    furniture.UpdateHeader(dt);
    for (ui::CUIButton& icon : m_planeIcons)
        icon.Update(dt);
    m_planeName.Update(dt);
    for (ui::CUIStaticImage& label : m_attributeLabels)
        label.Update(dt);
    for (auto& column : m_attributeBars)
        for (ui::CUIStaticImage& bar : column)
            bar.Update(dt);
    m_previewButton.Update(dt);
    furniture.UpdatePanelAndStrips(dt);

    // Clicks are read after the widgets have been updated, so the flags are this frame's. A
    // negative result means no icon was clicked.
    const int clicked = CSelectionFurniture::FirstClicked(m_planeIcons, PLANE_COUNT);
    if (clicked >= 0)
    {
        ShowPlane(clicked);
        WritePlaneStats(clicked);
        // ShowPlane and WritePlaneStats take the plane as an argument, but BindPreviewModels and
        // the bars read it from here, so it must be stored before the rebinding below.
        gGameOptions.nPlane = clicked;
        PlaySound(GameSounds::SOUND_MENU_CLICK);
    }

    if (m_previewButton.m_bClicked)
    {
        gGameOptions.nPlaneColour += 1;
        // Past the last colour the choice wraps to 0. The new tint reaches the model through
        // BindPreviewModels at the end of this Update.
        if (gGameOptions.nPlaneColour > FlitwingOptions::PLANE_COLOUR_COUNT - 1)
            gGameOptions.nPlaneColour = 0;
    }

    // True ends the update at once, so no models are bound for a screen being left. A plane or
    // colour tapped in the same frame has already been stored.
    if (CSelectionFurniture::FollowStrips<CUIStatePlimmetSelect, CUIStateModeSelect>(furniture.CheckStrips(), *this))
        return;

    BindPreviewModels(dt);
}

void CUIStateCraftSelect::Draw()
{
    CSelectionFurniture furniture = Furniture();
    furniture.DrawHeader();
    for (ui::CUIButton& icon : m_planeIcons)
        icon.Draw();
    m_planeName.Draw();
    for (ui::CUIStaticImage& label : m_attributeLabels)
        label.Draw();
    DrawAttributeBars();
    furniture.DrawPanelAndStrips();
    // Drawn last because it switches to a perspective view; 2D widgets drawn after it would need
    // their own view set up again.
    DrawPreview();
}

CSelectionFurniture CUIStateCraftSelect::Furniture()
{
    return CSelectionFurniture(m_headerBar, m_title, m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow,
                               m_bottomPanel, m_panelIcon, m_panelLine1, m_panelLine2, &m_pageMarker);
}

// The index is not checked here: Enter tests it with IsPlane, and Update passes a clicked icon's
// index. Plane 1, for example, shows MessageList entries 2 and 3.
void CUIStateCraftSelect::ShowPlane(int plane)
{
    CSelectionFurniture::SelectOnly(m_planeIcons, PLANE_COUNT, plane);
    m_planeName.SetText(Planes[plane].szName);
    Furniture().ShowLines(MessageList[2 * plane], MessageList[2 * plane + 1]);
}

void CUIStateCraftSelect::WritePlaneStats(int plane)
{
    for (int i = 0; i < NUM_ATTRIBUTES; ++i)
        gGameOptions.nPlaneStats[i] = Planes[plane].nStats[i];
}

void CUIStateCraftSelect::BindPreviewModels(float dt)
{
    // Cleared first, so an out-of-range plane leaves no plane model and the function returns
    // before the tint.
    m_pPlaneModel = nullptr;
    const int plane = gGameOptions.nPlane;
    if (IsPlane(plane))
    {
        m_pPlaneModel = GameModels::GetGameModel(Planes[plane].model);
        m_pPropellorModel = GameModels::GetGameModel(GameModels::MODEL_PROPELLOR_UI);
        if (m_pPlaneModel != nullptr)
            PutObjectsTexture(*m_pPlaneModel);
        if (m_pPropellorModel != nullptr)
            PutObjectsTexture(*m_pPropellorModel);
        m_propOffset = *Planes[plane].pPropOffset;
    }

    if (m_pPlaneModel == nullptr)
        return;
    // A colour outside the list (never written by this game) keeps the tint.
    const int colour = gGameOptions.nPlaneColour;
    if (colour >= 0 && colour < FlitwingOptions::PLANE_COLOUR_COUNT)
    {
        math::CVector4D tint = FlitwingOptions::PlaneColourList[colour];
        // Tints the ambient colour of material 0 alone. The model belongs to the registry, so the
        // tint stays on it after this screen is left.
        m_pPlaneModel->SetMaterialColour(0, GL_AMBIENT, tint);
    }
    m_pPlaneModel->Update(dt);
}

void CUIStateCraftSelect::DrawAttributeBars()
{
    // The bars follow the plane shown, not the attributes last written.
    const int plane = gGameOptions.nPlane;
    if (!IsPlane(plane))
        return;
    for (int c = 0; c < NUM_ATTRIBUTES; ++c)
    {
        const int value = Planes[plane].nStats[c];
        // Each value has its own bar, so one image is drawn per column. Stats {2, 4, 0} draw bars
        // [0][1] and [1][3] and nothing in the third column; without the test, 0 would index -1.
        if (value >= 1 && value <= MAX_ATTRIBUTE)
            m_attributeBars[c][value - 1].Draw();
    }
}

void CUIStateCraftSelect::DrawPreview()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->AlphaMode(true, GL_GREATER, 0.0f);
    gl->SetNearFarClip(1.0f, 10000.0f);
    gl->SetupPerspectiveView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    // The eye sits 70 up and 175 back, looking down about 22 degrees at the origin, around which
    // the model turns.
    gl->SetLookAt(0.0f, 70.0f, 175.0f, 0.0f, 0.0f, 0.0f);
    snd::CSoundManager* sounds = snd::CSoundManager::GetInstance();
    sounds->SetListenerPosition(0.0f, 0.0f, 0.0f);
    sounds->SetListenerOrientation(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    gl->EnableLighting();
    glEnable(GL_LIGHT0);
    glDisable(GL_LIGHT1);

    glPushMatrix();
    glRotatef(m_fPreviewAngle, 0.0f, 1.0f, 0.0f);
    if (m_pPlaneModel != nullptr)
        m_pPlaneModel->Draw();
    glPushMatrix();
    // Translating inside the rotation keeps the propeller on the turning plane: at 90 degrees an
    // offset of 42.42 along z points along x instead.
    glTranslatef(m_propOffset.x, m_propOffset.y, m_propOffset.z);
    if (m_pPropellorModel != nullptr)
        m_pPropellorModel->Draw();
    glPopMatrix();
    glPopMatrix();

    // Lighting and the alpha test are switched off again for what is drawn next; the perspective
    // view and camera stay in force.
    gl->DisableLighting();
    gl->AlphaMode(false, GL_GREATER, 0.0f);
}
