/*
 * Lets the player pick a location and previews it as a turning model. The location index in
 * gGameOptions.nLevel ties everything together: it selects the row in Locations, the pair of lines
 * in MessageList and the highlighted button. A tap updates the index, and BindPreviewModel at the
 * end of Update then fetches the matching model, which DrawPreview paints beneath the widgets. The
 * widget work shared with other selection screens goes through CSelectionFurniture, while
 * StartGame hands over to the run.
 */
#include "UIState/CUIStateLevelSelect.h"

#include <GLES/gl.h>

#include "Core/FrameSize.h"
#include "GameState/CGameStateMainGame.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "Sound/CSoundManager.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateMainGame.h"
#include "UIState/CUIStateModeSelect.h"

namespace
{
    // These two lines stay in the panel until a location is shown, so they are seen when Enter
    // finds no valid one in gGameOptions.
    const char* const DefaultMessage1 = "Please";
    const char* const DefaultMessage2 = "Select A Location.";

    // Two panel lines per location.
    const char* const MessageList[LOCATION_COUNT * 2] = {
        "AFK Airport. I once lost me peg leg in",
        "the departure lounge - took me ages to find it!",
        "Golden Fence City, a bustling metropolis.",
        "Too many city folk if you ask me.",
        "Big Shellfish is an abandoned oil rig far out at",
        "sea. The perfect place for hiding me wares.",
        "Guillemot Rock is the trusty old lighthouse.",
        "For us pirates it's worth its weight in gold.",
        "The mysterious floating Ingary Isles.",
        "I wouldn't live there, not with my fear of heights!",
    };

    struct TLocation
    {
        GameModels::EModels model;
        // The icons sit side by side in the atlas, 76 apart, which is LOCATION_SIZE.
        int nAtlasX;
        // The centres are 79 apart, so buttons 76 wide leave a gap of 3.
        float fCentreX;
        // The preview's textures for materials 0 and 1.
        GameTextures::ETextures material0;
        GameTextures::ETextures material1;
        // Vertical offset of the model in the preview. The flying islands are moved down by 2500
        // where the others are raised by 1000.
        float fPreviewHeight;
    };

    // The row number is the location number, so the order must match MessageList and the values
    // kept in nLevel. The oil rig has its two textures the other way round from the rest.
    const TLocation Locations[LOCATION_COUNT] = {
        {GameModels::MODEL_RUNWAY, 0, 82.0f, GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS, 1000.0f},
        {GameModels::MODEL_CITY, 76, 161.0f, GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS, 1000.0f},
        {GameModels::MODEL_OILRIG, 152, 240.0f, GameTextures::TEXTURE_OBJECTS, GameTextures::TEXTURE_LEVELS,
         1000.0f},
        {GameModels::MODEL_COAST, 228, 319.0f, GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS, 1000.0f},
        {GameModels::MODEL_FLYINGISLANDS, 304, 398.0f, GameTextures::TEXTURE_LEVELS, GameTextures::TEXTURE_OBJECTS,
         -2500.0f},
    };

    const float LOCATION_SIZE = 76.0f;
    const float LOCATION_Y = 98.0f;
    const int LOCATION_ATLAS_Y = 114;

    // Guards each table lookup by nLevel, which may hold a value that is no location.
    bool IsLocation(int location)
    {
        return location >= 0 && location < LOCATION_COUNT;
    }
}

CUIStateLevelSelect::CUIStateLevelSelect(CStateManager& manager)
    : CUIStateBase(), IState(manager), m_fPreviewAngle(0.0f), m_pLocationModel(nullptr)
{
}

CUIStateLevelSelect::~CUIStateLevelSelect() = default;

void CUIStateLevelSelect::Enter()
{
    ClearTouchState();
    Furniture().Layout(120.0f, 120, 190, DefaultMessage1, DefaultMessage2);
    // This screen's forward arrow is the taller one that says a run starts.
    SetupStripArrow(m_forwardArrow, 24.0f, 96.0f, 460.0f, 464, 0, 608, 0);

    for (int k = 0; k < LOCATION_COUNT; ++k)
    {
        const TLocation& location = Locations[k];
        CSelectionFurniture::LayoutChoice(m_locationButtons[k], LOCATION_SIZE, LOCATION_SIZE, location.fCentreX,
                                          LOCATION_Y, location.nAtlasX, LOCATION_ATLAS_Y);
    }

    // A location chosen earlier is shown as selected again, without a tap and without writing to
    // gGameOptions.
    const int level = gGameOptions.nLevel;
    if (IsLocation(level))
    {
        ShowLocation(level);
        BindPreviewModel();
        // A run leaves mesh culling on its location's model; the preview
        // draws every mesh.
        if (m_pLocationModel != nullptr)
            m_pLocationModel->SetModelGeneralFlags(0);
    }
}

void CUIStateLevelSelect::Exit()
{
    // Drops the borrowed pointer only; the model stays with the registry.
    m_pLocationModel = nullptr;
}

bool CUIStateLevelSelect::TransitionIn()
{
    return false;
}

bool CUIStateLevelSelect::TransitionOut()
{
    return false;
}

void CUIStateLevelSelect::Update(float dt)
{
    CSelectionFurniture::TurnPreview(m_fPreviewAngle, dt);

    CSelectionFurniture furniture = Furniture();
    furniture.UpdateHeader(dt);
    for (ui::CUIButton& button : m_locationButtons)
        button.Update(dt);
    furniture.UpdatePanelAndStrips(dt);

    // The result is an index into the buttons, or negative when none was clicked.
    const int clicked = CSelectionFurniture::FirstClicked(m_locationButtons, LOCATION_COUNT);
    if (clicked >= 0)
    {
        ShowLocation(clicked);
        // Written before BindPreviewModel runs below, so the new model appears in the same frame
        // as the tap.
        gGameOptions.nLevel = clicked;
        PlaySound(GameSounds::SOUND_MENU_CLICK);
    }

    switch (furniture.CheckStrips())
    {
    case CSelectionFurniture::STRIP_BACK:
        PlaySound(GameSounds::SOUND_MENU_BACK);
        CSelectionFurniture::ReplaceScreen<CUIStateModeSelect>(*this);
        // The screen has been replaced by now, so BindPreviewModel must not run on it.
        return;
    case CSelectionFurniture::STRIP_FORWARD:
        // The run's countdown is the sound here.
        StartGame();
        return;
    case CSelectionFurniture::STRIP_NONE:
        break;
    }

    // Repeated every frame, so a model that was not available is looked up again on the next one.
    BindPreviewModel();
}

void CUIStateLevelSelect::Draw()
{
    // Drawn first so that the widgets end up on top of it.
    DrawPreview();

    CSelectionFurniture furniture = Furniture();
    furniture.DrawHeader();
    for (ui::CUIButton& button : m_locationButtons)
        button.Draw();
    furniture.DrawPanelAndStrips();
}

// Builds a short-lived helper around this screen's own widgets. It holds no state worth keeping
// between calls, which is why ShowLocation can use a temporary one.
CSelectionFurniture CUIStateLevelSelect::Furniture()
{
    return CSelectionFurniture(m_headerBar, m_title, m_backStrip, m_backArrow, m_forwardStrip, m_forwardArrow,
                               m_bottomPanel, m_panelIcon, m_panelLine1, m_panelLine2, &m_pageMarker);
}

void CUIStateLevelSelect::ShowLocation(int location)
{
    CSelectionFurniture::SelectOnly(m_locationButtons, LOCATION_COUNT, location);
    Furniture().ShowLines(MessageList[2 * location], MessageList[2 * location + 1]);
}

void CUIStateLevelSelect::BindPreviewModel()
{
    const int level = gGameOptions.nLevel;
    if (!IsLocation(level))
        return;
    const TLocation& location = Locations[level];
    m_pLocationModel = GameModels::GetGameModel(location.model);
    if (m_pLocationModel == nullptr)
        return;
    // Set on the shared model itself, not on a copy, so the textures remain on it after this
    // screen has closed.
    m_pLocationModel->SetTextureToMaterial(GameTextures::GetGameTexture(location.material0), 0, 0);
    m_pLocationModel->SetTextureToMaterial(GameTextures::GetGameTexture(location.material1), 1, 0);
}

void CUIStateLevelSelect::DrawPreview()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->SetNearFarClip(1500.0f, 18000.0f);
    gl->SetupPerspectiveView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    // The camera looks down from in front. The point it looks at is about 6155 away, well inside
    // the clip range of 1500 to 18000.
    gl->SetLookAt(0.0f, 4500.0f, 4000.0f, 0.0f, 0.0f, -200.0f);
    snd::CSoundManager* sounds = snd::CSoundManager::GetInstance();
    sounds->SetListenerPosition(0.0f, 0.0f, 0.0f);
    sounds->SetListenerOrientation(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);

    CSelectionFurniture::BeginLitModelPass();
    glPushMatrix();
    const int level = gGameOptions.nLevel;
    const float height = IsLocation(level) ? Locations[level].fPreviewHeight : 0.0f;
    // The model is shifted along the same vertical axis it turns about, so it spins in place. An
    // invalid location gives height 0.
    glTranslatef(0.0f, height, 0.0f);
    glRotatef(m_fPreviewAngle, 0.0f, 1.0f, 0.0f);
    if (m_pLocationModel != nullptr)
        m_pLocationModel->Draw();
    // Undoes the push above, so the shift and turn do not carry over to later drawing.
    glPopMatrix();
    CSelectionFurniture::EndLitModelPass();
}

void CUIStateLevelSelect::StartGame()
{
    // A run needs both managers; without them this screen stays.
    if (m_pManager == nullptr || m_pManager->GetSecondaryStateManager() == nullptr)
        return;
    CStateManager& manager = *m_pManager;
    // The counterpart of the reset in Enter. The flag is set on the shared model, so it has to be
    // done while this screen still holds the pointer.
    if (m_pLocationModel != nullptr)
        m_pLocationModel->SetModelGeneralFlags(mdl::MODEL_FLAG_CULL_MESHES);
    // The order matters: the run enters the game manager first, and the second call deletes this
    // screen, so it has to be the last step.
    manager.ChangeSecondaryState(new CGameStateMainGame(*manager.GetSecondaryStateManager()));
    manager.ChangeState(new CUIStateMainGame(manager));
}
