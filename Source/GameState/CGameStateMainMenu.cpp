#include "GameState/CGameStateMainMenu.h"

#include <GLES/gl.h>

#include "Core/FrameSize.h"
#include "Core/NoName.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"
#include "Render/Quad.h"

namespace
{
    const int ATLAS_SIZE = 1024;
    // The layers' atlas positions are multiples of 64, so a 63-texel cell leaves one texel free
    // before the next: the first layer covers 256 to 318 and the second starts at 320.
    const int CLOUD_SIZE = 63;
    const unsigned CLOUD_COUNT = 5;

    // What tells the three cloud layers apart.
    struct TCloudLayer
    {
        int nAtlasX;
        int nAtlasY;
        int nHalfWidth;
        int nHalfHeight;
        float fLifeMin;
        float fLifeMax;
    };

    const TCloudLayer CloudLayers[3] = {
        {256, 64, 7, 4, 10.0f, 12.0f},
        {320, 64, 7, 2, 10.0f, 10.0f},
        {448, 64, 6, 2, 10.0f, 15.0f},
    };

    // The backdrop picture's rectangle in the UI atlas: (x, y, w, h).
    const int BackdropRect[4] = {0, 674, 240, 160};

    void SetUpCloudLayer(efx::CParticleSystem& system, const TCloudLayer& layer)
    {
        // Enter can run again on a system built earlier, so the old one is torn down before a new
        // one is created.
        system.DestroySystem();
        system.CreateSystem(CLOUD_COUNT, math::CVector3D(0.0f, 0.0f, -1.0f), 1, 1,
                            GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS));
        system.SetTextureUVOffset(layer.nAtlasX, layer.nAtlasY, CLOUD_SIZE, CLOUD_SIZE, ATLAS_SIZE, ATLAS_SIZE);

        system.m_nHalfWidth = layer.nHalfWidth;
        system.m_nHalfHeight = layer.nHalfHeight;
        system.m_fLifeMin = layer.fLifeMin;
        system.m_fLifeMax = layer.fLifeMax;

        system.m_bDepthWrite = false;
        system.m_bAlphaTest = true;
        system.m_nAlphaFunc = GL_GREATER;
        // Fragments with an alpha of 0.1 or less are dropped, so a cloud fading from 0.2 towards 0
        // is gone before its alpha gets there.
        system.m_fAlphaRef = 0.1f;
        system.m_bBlend = true;
        system.m_nBlendSrc = GL_SRC_ALPHA;
        system.m_nBlendDst = GL_ONE_MINUS_SRC_ALPHA;
        system.m_startColourMin = math::CVector4D(1.0f, 1.0f, 1.0f, 0.2f);
        system.m_startColourMax = math::CVector4D(1.0f, 1.0f, 1.0f, 0.2f);
        // Each cloud fades to an alpha from 0 to 0.2. The range is given low
        // end first: the random span runs upward from its first end, so 0.2
        // to 0 would give 0.2 to 0.4 and the clouds would thicken, then pop.
        system.m_endColourMin = math::CVector4D(1.0f, 1.0f, 1.0f, 0.0f);
        system.m_endColourMax = math::CVector4D(1.0f, 1.0f, 1.0f, 0.2f);
        // Negative x carries the clouds to the left. At 10 to 15 units a second, a first-layer
        // cloud living 10 to 12 seconds covers 100 to 180 units.
        system.m_velocityMin = math::CVector3D(-15.0f, 0.0f, 0.0f);
        system.m_velocityMax = math::CVector3D(-10.0f, 0.0f, 0.0f);
        // The x span runs upward from 20: clouds are born right of the view.
        system.m_spread = math::CVector3D(-20.0f, 15.0f, 15.0f);
        system.m_acceleration = math::CVector3D(0.0f, 0.0f, 0.0f);
        system.m_fEmission = 20.0f;
        system.m_bBillboard = true;

        // Comes last, so the system restarts with this layer's values.
        system.Reset();
    }
}

CGameStateMainMenu::CGameStateMainMenu(CStateManager& manager)
    : IState(manager), m_nBackgroundTexture(core::NO_NAME)
{
}

CGameStateMainMenu::~CGameStateMainMenu() = default;

void CGameStateMainMenu::Enter()
{
    SetUpCloudLayer(m_cloudLayer1, CloudLayers[0]);
    SetUpCloudLayer(m_cloudLayer2, CloudLayers[1]);
    SetUpCloudLayer(m_cloudLayer3, CloudLayers[2]);

    m_nBackgroundTexture = GameTextures::GetGameTexture(GameTextures::TEXTURE_2D_RESOURCE);
    renderer::SetAtlasQuadUV(m_backgroundUV, BackdropRect[0], BackdropRect[1], BackdropRect[2], BackdropRect[3],
                             ATLAS_SIZE, ATLAS_SIZE);
}

// Nothing is released here: the cloud systems stay as they are until Enter destroys and rebuilds
// them.
void CGameStateMainMenu::Exit()
{
}

bool CGameStateMainMenu::TransitionIn()
{
    return false;
}

bool CGameStateMainMenu::TransitionOut()
{
    return false;
}

void CGameStateMainMenu::Update(float dt)
{
    m_cloudLayer1.UpdateSystem(dt);
    m_cloudLayer2.UpdateSystem(dt);
    m_cloudLayer3.UpdateSystem(dt);
}

void CGameStateMainMenu::DrawBackground() const
{
    // A 480 by 320 strip in landscape coordinates, so the 240 by 160 picture is drawn at twice its
    // size.
    static const float vertices[12] = {0.0f, 0.0f, 0.0f, 480.0f, 0.0f, 0.0f, 0.0f, 320.0f, 0.0f, 480.0f, 320.0f, 0.0f};
    static const unsigned char colours[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                              255, 255, 255, 255, 255, 255, 255, 255};

    glPushMatrix();
    glTranslatef(0.0f, 0.0f, 1.0f);
    renderer::DrawTexturedQuad(vertices, m_backgroundUV, colours);
    glPopMatrix();
}

void CGameStateMainMenu::Draw()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();

    gl->SetupOrthographicView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    gl->DisableLighting();
    gl->BindTexture(m_nBackgroundTexture);
    gl->DepthMode(false, GL_LESS);
    // First on the cleared frame and writing no depth, the backdrop would pass
    // the depth test everywhere; without it llvmpipe reads no depth for it.
    glDisable(GL_DEPTH_TEST);
    DrawBackground();
    glEnable(GL_DEPTH_TEST);

    gl->DepthMode(true, GL_LESS);
    gl->SetNearFarClip(1.0f, 10000.0f);
    gl->SetupPerspectiveView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    gl->SetLookAt(0.0f, 0.0f, 20.0f, 0.0f, 0.0f, -100.0f);

    m_cloudLayer1.DrawSystem();
    m_cloudLayer2.DrawSystem();
    m_cloudLayer3.DrawSystem();

    // The screen drawn next by the UI manager expects the 2D view.
    gl->SetupOrthographicView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    gl->DisableLighting();
}
