#include "CFlitwing.h"

#include "Camera/CDebugCamera.h"
#include "GameState/CGameStateMainMenu.h"
#include "Loaders/AssetReport.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "Sound/CSoundManager.h"
#include "UIState/CUIStateMainMenu.h"

CFlitwing flitwingApp;

CFlitwing::CFlitwing() = default;

CFlitwing::~CFlitwing() = default;

int CFlitwing::Initialise()
{
    snd::CSoundManager::Initialise();

    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->ClearColour(0.0f, 0.282f, 0.415f, 1.0f);
    gl->SetPerspective(75.0f, 2.0f / 3.0f, 5.0f, 9000.0f);

    cam::gDebugCamera.PositionCamera(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -100.0f, 0.0f, 1.0f, 0.0f);
    cam::gDebugCamera.m_bEnabled = 1;

    // The atlases decode on threads of their own while the rest loads; no
    // other loader needs them.
    renderer::CTextureBatch atlases = GameTextures::StartGameTextures();
    GameModels::LoadGameModels();
    GameCollisions::LoadGameCollisions();
    GameSounds::LoadGameSounds();
    GameFonts::LoadGameFonts();
    GameTextures::LoadGameTextures(atlases);
    GameLayouts::LoadGameLayouts();
    AssetReport::ReportEmptySlots();

    SetDefaultGameOptions();
    // An empty documents path leaves both save paths empty: nothing is
    // loaded, and a later save fails instead of writing at the root.
    BuildSaveFilePaths(m_szDocumentsPath);

    // A missing file fails its load like a rejected one does.
    if (LoadFlitwingData() != 0)
        SetDefaultRecordTables();
    if (LoadFlitwingOptions() != 0)
        ResetSavedOptions();

    m_gameStateManager.ChangeState(new CGameStateMainMenu(m_gameStateManager));
    m_uiStateManager.SetSecondaryManager(&m_gameStateManager);
    m_uiStateManager.ChangeState(new CUIStateMainMenu(m_uiStateManager));
    m_gameStateManager.SetSecondaryManager(&m_uiStateManager);
    return 0;
}

int CFlitwing::FrameMove()
{
    // One reading of the frame time serves sound, game and UI, so all three advance by the same
    // step.
    const float dt = m_fFrameTime;
    snd::CSoundManager::GetInstance()->Update(dt, false);
    m_gameStateManager.Update(dt);
    m_uiStateManager.Update(dt);
    return 0;
}

int CFlitwing::Render()
{
    m_gameStateManager.Draw();
    m_uiStateManager.Draw();
    return 0;
}

int CFlitwing::Cleanup()
{
    m_gameStateManager.ChangeState(nullptr);
    m_uiStateManager.ChangeState(nullptr);
    // The sound manager goes down before the sounds it may still be playing are deleted.
    snd::CSoundManager::Shutdown();
    GameSounds::DeleteGameSounds();
    GameModels::DeleteGameModels();
    GameCollisions::DeleteGameCollisions();
    GameTextures::DeleteGameTextures();
    GameFonts::DeleteGameFonts();
    GameLayouts::DeleteGameLayouts();
    return 0;
}
