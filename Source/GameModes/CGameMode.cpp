#include "GameModes/CGameMode.h"

#include <GLES/gl.h>

#include <cstddef>

#include "GameModes/GameModeCommon.h"
#include "GameObjects/CEntity.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/CQFMLayout.h"
#include "Loaders/GameModels.h"
#include "Render/COpenGLES.h"

namespace
{
    // Level texels below this alpha are cut out (foliage, fences).
    const float LEVEL_ALPHA_REFERENCE = 0.9f;
    // Where the lighthouse beam of the coast stands.
    const float BEAM_X = 1500.0f;
    const float BEAM_Y = 850.264f;
    const float BEAM_Z = 0.0f;
    const float FULL_TURN = 360.0f;

    renderer::COpenGL& Renderer()
    {
        return *renderer::COpenGL::GetInstance();
    }

    void BlendOn()
    {
        Renderer().BlendMode(true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void BlendOff()
    {
        Renderer().BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    bool InView(const CEntity& object)
    {
        const collision::CSphere& sphere = object.m_sphere;
        return Renderer().SphereInFrustum(sphere.vCentre.x, sphere.vCentre.y, sphere.vCentre.z, sphere.fRadius);
    }
}

CGameMode::CGameMode(CPlane& plane) : m_pPlane(&plane)
{
    const int location = gamemodes::CurrentLocation();
    // A negative location stops here, before the cast; a null model below likewise leaves the
    // level without its set-up.
    if (location < 0)
        return;
    // The location number doubles as the model id, so the level models must keep the same numbers
    // as the locations.
    const GameModels::EModels id = static_cast<GameModels::EModels>(location);
    mdl::CModelQFM* model = GameModels::GetGameModel(id);
    if (model != nullptr)
        SetLevelModel(*model, id);
}

CGameMode::~CGameMode()
{
}

void CGameMode::DrawSkybox()
{
    renderer::COpenGL& renderer = Renderer();
    renderer.DisableLighting();
    renderer.DepthMode(false, GL_LESS);
    renderer.DepthMode(true, GL_LESS);
}

void CGameMode::Shutdown()
{
}

void CGameMode::Reset()
{
}

void CGameMode::StartAt(const CQFMLayout& layout)
{
    m_startPosition = layout.m_startPosition;
    m_fStartHeading = layout.m_fStartHeading;
}

void CGameMode::UpdateLevel(float dt, const THitHandler& onHit)
{
    // Indexed: a hit handler never adds objects, but the list is read afresh.
    for (std::size_t i = 0; i < m_gameObjects.size(); ++i)
    {
        CEntity* object = m_gameObjects[i];
        if (object == nullptr)
            continue;
        // The handler, plane and active checks come first; the plane check also guards the
        // dereference in the touch test.
        if (onHit && m_pPlane != nullptr && object->m_bActive &&
            gamemodes::PlaneTouches(*m_pPlane, *object))
            onHit(*object);
        // The object is used again after its handler has run, so a handler must not delete it.
        // Changes the handler made are already in force for this update.
        object->Update(dt);
    }
    if (m_pLevelModel != nullptr)
        m_pLevelModel->Update(dt);
    m_fBeamAngle += gamemodes::BEAM_TURN_RATE * dt;
    // One subtraction is enough while a frame turns the beam by less than a full circle: 361.5
    // becomes 1.5.
    if (m_fBeamAngle > FULL_TURN)
        m_fBeamAngle -= FULL_TURN;
}

void CGameMode::DrawLevel(bool cullObjects)
{
    DrawSkybox();
    // DrawSkybox leaves lighting off, so it has to come back on before the level and its objects
    // are drawn.
    Renderer().EnableLighting();
    SetupFog();
    DrawLevelModel();
    DrawObjects(cullObjects);
    // GL fog stays on for the rest of the frame; the next clear turns it off.
    Renderer().m_bFogEnabled = false;
    // The beam is blended over the picture, so it follows the level and objects that show through
    // it.
    DrawBeam();
}

// Every texel the level models use is opaque and their materials' alpha is
// 1, so the alpha test and blending change none of their pixels: the meshes
// whose file settings say so are drawn without them, nearest first, and only
// the rest (none in today's levels) with them.
void CGameMode::DrawLevelModel()
{
    renderer::COpenGL& renderer = Renderer();
    glPushMatrix();
    if (m_pLevelModel != nullptr)
        m_levelDraw.DrawOpaque(*m_pLevelModel, renderer.GetEye());
    // After the opaque meshes, before anything that blends over the sky.
    SetupBackground();
    renderer.AlphaMode(true, GL_GEQUAL, LEVEL_ALPHA_REFERENCE);
    BlendOn();
    if (m_pLevelModel != nullptr)
        m_levelDraw.DrawCutOut(*m_pLevelModel);
    glPopMatrix();
    BlendOff();
    renderer.AlphaMode(false, GL_GEQUAL, LEVEL_ALPHA_REFERENCE);
}

void CGameMode::DrawObjects(bool cullObjects)
{
    for (CEntity* object : m_gameObjects)
    {
        if (object == nullptr)
            continue;
        if (cullObjects && !InView(*object))
            continue;
        object->Draw();
    }
}

void CGameMode::DrawBeam()
{
    BlendOn();
    glPushMatrix();
    // Translating before rotating turns the beam about its own origin; the other order would swing
    // it around the world's.
    glTranslatef(BEAM_X, BEAM_Y, BEAM_Z);
    glRotatef(m_fBeamAngle, 0.0f, 1.0f, 0.0f);
    if (m_pBeamModel != nullptr)
        m_pBeamModel->Draw();
    glPopMatrix();
    BlendOff();
}
