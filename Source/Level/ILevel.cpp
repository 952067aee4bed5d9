#include "Level/ILevel.h"

#include <GLES/gl.h>

#include "Core/FrameSize.h"
#include "GameObjects/CEntity.h"
#include "Legacy/CModelQFM.h"
#include "Legacy/CQFMCollision.h"
#include "Level/LevelTables.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"
#include "Render/Primitives.h"

namespace
{
    const int COAST_LOCATION = 3;
    // Location whose model keeps its two atlases in the other order.
    const int SWAPPED_ATLAS_LOCATION = 2;

    // The landscape space the sky fills, on the portrait view.
    const float SKY_WIDTH = static_cast<float>(core::SCREEN_WIDTH);
    const float SKY_HEIGHT = static_cast<float>(core::SCREEN_HEIGHT);
    // The far end of the 2D view's depth range.
    const float SKY_Z = -1.0f;

    void CopyColour(unsigned char* to, const unsigned char* from)
    {
        for (int i = 0; i < 4; ++i)
            to[i] = from[i];
    }

    bool IsLocation(int location)
    {
        return location >= 0 && location < LOCATION_COUNT;
    }

    // The sky's quad over the landscape screen of the 2D view, bottom colour
    // along its bottom edge, top colour along its top.
    void DrawGradient(const unsigned char* bottom, const unsigned char* top)
    {
        const float vertices[4 * 3] = {
            0.0f, 0.0f, SKY_Z,
            SKY_WIDTH, 0.0f, SKY_Z,
            0.0f, SKY_HEIGHT, SKY_Z,
            SKY_WIDTH, SKY_HEIGHT, SKY_Z,
        };
        unsigned char colours[4 * 4];
        CopyColour(colours + 0, bottom);
        CopyColour(colours + 4, bottom);
        CopyColour(colours + 8, top);
        CopyColour(colours + 12, top);

        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vertices);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }
}

ILevel::ILevel()
    : m_nScore(0),
      m_pLevelModel(nullptr),
      m_fBeamAngle(0.0f),
      m_pBeamModel(nullptr),
      m_pCollision(nullptr),
      m_skyTopColour{0, 0, 0, 255},
      m_skyBottomColour{0, 0, 0, 255},
      m_nFogMode(GL_EXP2),
      m_fogColour(0.0f, 0.0f, 0.0f, 1.0f),
      m_fFogStart(0.0f),
      m_fFogEnd(0.0f),
      m_fFogDensity(0.0f),
      m_startPosition(0.0f, 0.0f, 0.0f),
      m_fStartHeading(0.0f)
{
}

ILevel::~ILevel()
{
    // OpenGL keeps its lights enabled after the level is gone, so they are switched off here for
    // whatever is drawn next.
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
    Release();
}

void ILevel::SetLevelModel(mdl::CModelQFM& model, GameModels::EModels location)
{
    m_pLevelModel = &model;
    // The level's meshes are frustum-tested before they are drawn.
    model.SetModelGeneralFlags(mdl::MODEL_FLAG_CULL_MESHES);
    // The same number indexes the collision list and the fog, sky and light tables, so all of them
    // must follow the order of the locations in EModels.
    const int number = static_cast<int>(location);
    if (!IsLocation(number))
        return;

    SetupTextures(model, number);
    m_pCollision = GameCollisions::GetGameCollision(static_cast<GameCollisions::ECollisions>(number));

    const LevelFog::TLevelFog& fog = LevelFog::LevelFogData[number];
    m_nFogMode = fog.nFogMode;
    m_fogColour = fog.colour;
    m_fFogStart = fog.fStart;
    m_fFogEnd = fog.fEnd;
    m_fFogDensity = fog.fDensity;
    CopyColour(m_skyTopColour, LevelBackground::LevelBackgroundData[number].top);
    CopyColour(m_skyBottomColour, LevelBackground::LevelBackgroundData[number].bottom);

    if (number == COAST_LOCATION)
        SetupBeam();
    SetupLight(number);
}

void ILevel::SetupTextures(mdl::CModelQFM& model, int location)
{
    unsigned int first = GameTextures::GetGameTexture(GameTextures::TEXTURE_LEVELS);
    unsigned int second = GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS);
    // For location 2, material 0 gets the objects atlas and material 1 the levels atlas; elsewhere
    // it is the other way round.
    if (location == SWAPPED_ATLAS_LOCATION)
    {
        const unsigned int swap = first;
        first = second;
        second = swap;
    }
    model.SetTextureToMaterial(first, 0, 0);
    model.SetTextureToMaterial(second, 1, 0);
}

void ILevel::SetupBeam()
{
    m_fBeamAngle = 0.0f;
    m_pBeamModel = GameModels::GetGameModel(GameModels::MODEL_BEAM);
    // The beam is optional: when the model is missing m_pBeamModel is null, so code drawing it has
    // to check.
    if (!m_pBeamModel)
        return;
    m_pBeamModel->SetTextureToMaterial(GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS), 0, 0);
    m_pBeamModel->SetModelGeneralFlags(0);
}

// The light's direction is meant to stay fixed relative to the viewer, so it
// is given under an identity modelview whatever the caller left there.
void ILevel::SetupLight(int location) const
{
    const LevelLight::TLevelLight& light = LevelLight::LevelLightData[location];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, light.position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse);
    glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient);
    glLightfv(GL_LIGHT0, GL_SPECULAR, light.specular);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0.0f);
    // A cutoff of 180 degrees means no cone, so the light shines evenly in all directions.
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180.0f);
    glPopMatrix();
    glEnable(GL_LIGHT0);
}

void ILevel::SetupFog()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    gl->SetFogType(m_nFogMode);
    gl->SetFogColour(m_fogColour.x, m_fogColour.y, m_fogColour.z, m_fogColour.w);
    // OpenGL uses the near and far range for linear fog and the density for the exponential modes;
    // both are passed so that m_nFogMode alone decides which counts.
    gl->SetFogNearFarClip(m_fFogStart, m_fFogEnd);
    gl->SetFogDensity(m_fFogDensity);
    gl->m_bFogEnabled = true;
    gl->DrawFog();
}

// The quad lies at the far end of the depth range and passes only where the
// depth is still the cleared value: drawn after the opaque level, it shades
// just the pixels where the sky shows, and the picture is the one a sky drawn
// first would give.
void ILevel::SetupBackground() const
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    const bool lit = gl->IsLightingEnabled();
    const bool depthWrite = gl->IsDepthWriteEnabled();
    const unsigned depthFunc = gl->GetDepthFunc();
    gl->ClearUnitTexture(0);
    // Vertex colours only show with lighting off.
    gl->DisableLighting();
    glDisable(GL_FOG);
    gl->DepthMode(false, GL_LEQUAL);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    gl->LoadOrthographicMatrices();

    DrawGradient(m_skyBottomColour, m_skyTopColour);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    gl->DepthMode(depthWrite, depthFunc);
    gl->DrawFog();
    if (lit)
        gl->EnableLighting();
}

bool ILevel::Collision(const collision::CSphere& sphere)
{
    if (!m_pCollision)
        return false;
    return m_pCollision->Collision(sphere);
}

void ILevel::AddGameObject(CEntity* object)
{
    if (object)
        m_gameObjects.push_back(object);
}

void ILevel::Release()
{
    // Every object must have been allocated with new and added once; a second entry would delete
    // it twice.
    for (CEntity* object : m_gameObjects)
        delete object;
    // Emptying the list lets Release be called again, as the destructor does after an earlier
    // call.
    m_gameObjects.clear();
}

void ILevel::DrawCollisionPrimitives()
{
    for (CEntity* object : m_gameObjects)
    {
        if (!object)
            continue;
        const collision::CSphere& sphere = object->m_sphere;
        glPushMatrix();
        glTranslatef(sphere.vCentre.x, sphere.vCentre.y, sphere.vCentre.z);
        // Green marks an active object, black an inactive one, whose sphere is still drawn.
        if (object->m_bActive)
            glColor4ub(0, 255, 0, 255);
        else
            glColor4ub(0, 0, 0, 255);
        renderer::DrawSphere(sphere.fRadius);
        glPopMatrix();
    }
    if (m_pCollision)
        m_pCollision->Draw();
}
