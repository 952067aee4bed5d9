// The menu backdrop scene: its three cloud layers as set up on entry, their
// drift and rebirth in place, and the frame it draws on a real GL ES 1.1
// context with the built bundle's atlases (the backdrop stretched over the
// whole 480x320 screen, the clouds over it).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GLContext.h"
#include "GameState/CGameStateMainMenu.h"
#include "Loaders/GameTextures.h"
#include "Render/COpenGLES.h"
#include "Render/CTexture.h"
#include "State/CStateManager.h"

namespace
{
    const unsigned NO_TEXTURE = static_cast<unsigned>(-1);

    std::string BundleDir()
    {
        const char* dir = std::getenv("FLITWING_BUNDLE_DIR");
        return dir != nullptr ? dir : "";
    }

    // The renderer as the game runs it (landscape turn on), the bundle's
    // atlases in the texture registry, and one menu scene.
    class MenuSceneTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            REQUIRE_GL(m_gl);
            char cwd[4096];
            ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
            m_previousDir = cwd;
            if (chdir(BundleDir().c_str()) != 0)
                GTEST_SKIP() << "the bundle is not built: " << BundleDir();
            m_bInBundle = true;

            renderer::COpenGL::Initialise();
            m_renderer = renderer::COpenGL::GetInstance();
            m_renderer->Init();
            m_renderer->m_bRotated = true;
            m_renderer->SetPerspective(75.0f, 2.0f / 3.0f, 5.0f, 9000.0f);
            GameTextures::LoadGameTextures();
            ASSERT_NE(GameTextures::GetGameTexture(GameTextures::TEXTURE_2D_RESOURCE), NO_TEXTURE);
            ASSERT_NE(GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS), NO_TEXTURE);
            m_scene = new CGameStateMainMenu(m_manager);
            m_scene->Enter();
        }

        void TearDown() override
        {
            delete m_scene;
            if (m_renderer != nullptr)
            {
                GameTextures::DeleteGameTextures();
                renderer::COpenGL::Shutdown();
            }
            if (m_bInBundle)
            {
                EXPECT_EQ(chdir(m_previousDir.c_str()), 0);
            }
        }

        efx::CParticleSystem* Layers() const
        {
            return &m_scene->m_cloudLayer1;
        }

        // One frame of the scene alone: clear, then the scene's Draw.
        void DrawFrame()
        {
            m_renderer->ClearColour(0.0f, 0.282f, 0.415f, 1.0f);
            m_renderer->ClearScreen();
            m_scene->Draw();
        }

        testsupport::GLContext m_gl;
        std::string m_previousDir;
        bool m_bInBundle = false;
        renderer::COpenGL* m_renderer = nullptr;
        CStateManager m_manager;
        CGameStateMainMenu* m_scene = nullptr;
    };

    TEST_F(MenuSceneTest, EnterSetsUpThreeCloudLayersRightOfTheView)
    {
        struct TLayer
        {
            const efx::CParticleSystem* pSystem;
            int nAtlasX;
            int nHalfWidth;
            int nHalfHeight;
            float fLifeMin;
            float fLifeMax;
        };
        const TLayer layers[] = {
            {&m_scene->m_cloudLayer1, 256, 7, 4, 10.0f, 12.0f},
            {&m_scene->m_cloudLayer2, 320, 7, 2, 10.0f, 10.0f},
            {&m_scene->m_cloudLayer3, 448, 6, 2, 10.0f, 15.0f},
        };
        for (const TLayer& layer : layers)
        {
            SCOPED_TRACE(layer.nAtlasX);
            const efx::CParticleSystem& s = *layer.pSystem;
            ASSERT_EQ(s.m_particles.size(), 5u);
            EXPECT_EQ(s.m_nTexture, GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS));
            EXPECT_EQ(s.m_nHalfWidth, layer.nHalfWidth);
            EXPECT_EQ(s.m_nHalfHeight, layer.nHalfHeight);
            EXPECT_FLOAT_EQ(s.m_fLifeMin, layer.fLifeMin);
            EXPECT_FLOAT_EQ(s.m_fLifeMax, layer.fLifeMax);
            // A 63x63 picture at (x, 64) of the 1024x1024 objects atlas.
            EXPECT_FLOAT_EQ(s.m_uv[0].x, layer.nAtlasX / 1024.0f);
            EXPECT_FLOAT_EQ(s.m_uv[0].y, 64.0f / 1024.0f);
            EXPECT_FLOAT_EQ(s.m_uv[3].x, (layer.nAtlasX + 63) / 1024.0f);
            EXPECT_FLOAT_EQ(s.m_uv[3].y, 127.0f / 1024.0f);
            EXPECT_TRUE(s.m_bBillboard);
            EXPECT_FALSE(s.m_bDepthWrite);
            EXPECT_TRUE(s.m_bBlend);
            EXPECT_TRUE(s.m_bAlphaTest);
            EXPECT_FLOAT_EQ(s.m_fAlphaRef, 0.1f);
            EXPECT_FLOAT_EQ(s.m_fEmission, 20.0f);

            for (const efx::CParticle* p : s.m_particles)
            {
                EXPECT_EQ(p->m_fAge, 0.0f);
                EXPECT_GE(p->m_fLife, layer.fLifeMin);
                EXPECT_LE(p->m_fLife, layer.fLifeMax);
                // Reborn around the emitter at the origin: x 20 to 60.
                EXPECT_GE(p->m_position.x, 20.0f);
                EXPECT_LE(p->m_position.x, 60.0f);
                EXPECT_GE(p->m_position.y, -15.0f);
                EXPECT_LE(p->m_position.y, 15.0f);
                EXPECT_GE(p->m_position.z, -15.0f);
                EXPECT_LE(p->m_position.z, 15.0f);
                EXPECT_GE(p->m_velocity.x, -15.0f);
                EXPECT_LE(p->m_velocity.x, -10.0f);
                EXPECT_EQ(p->m_velocity.y, 0.0f);
                EXPECT_EQ(p->m_velocity.z, 0.0f);
                EXPECT_FLOAT_EQ(p->m_colour.w, 0.2f);
                EXPECT_FLOAT_EQ(p->m_colour.x, 1.0f);
                // Each fades to an alpha between 0.2 and 0 over its life.
                const float endAlpha = p->m_colour.w + p->m_colourStep.w * p->m_fLife;
                EXPECT_GE(endAlpha, -1e-6f);
                EXPECT_LE(endAlpha, 0.2f + 1e-6f);
            }
        }

        // The backdrop: (0, 674, 240, 160) of the UI atlas.
        EXPECT_EQ(m_scene->m_nBackgroundTexture, GameTextures::GetGameTexture(GameTextures::TEXTURE_2D_RESOURCE));
        const float expected[4][2] = {{0.0f, 674.0f}, {240.0f, 674.0f}, {0.0f, 834.0f}, {240.0f, 834.0f}};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ(m_scene->m_backgroundUV[i].x, expected[i][0] / 1024.0f) << i;
            EXPECT_FLOAT_EQ(m_scene->m_backgroundUV[i].y, expected[i][1] / 1024.0f) << i;
        }
    }

    TEST_F(MenuSceneTest, EnteringAgainRebuildsTheLayersInsteadOfAddingToThem)
    {
        m_scene->Enter();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Layers()[i].m_particles.size(), 5u) << i;
    }

    TEST_F(MenuSceneTest, CloudsDriftLeftAndAreRebornInPlaceOnTheRight)
    {
        std::vector<const efx::CParticle*> before;
        for (int i = 0; i < 3; ++i)
            before.insert(before.end(), Layers()[i].m_particles.begin(), Layers()[i].m_particles.end());

        // The first update moves every cloud left at 10 to 15 units a second.
        std::vector<float> startX;
        for (const efx::CParticle* p : before)
            startX.push_back(p->m_position.x);
        m_scene->Update(0.5f);
        for (std::size_t i = 0; i < before.size(); ++i)
        {
            const float moved = startX[i] - before[i]->m_position.x;
            EXPECT_GE(moved, 5.0f - 1e-4f) << i;
            EXPECT_LE(moved, 7.5f + 1e-4f) << i;
        }

        // A minute later every cloud has been reborn at least once, always
        // within reach of its birthplace, and no particle was replaced.
        std::vector<bool> reborn(before.size(), false);
        std::vector<float> lastAge;
        for (const efx::CParticle* p : before)
            lastAge.push_back(p->m_fAge);
        for (int frame = 0; frame < 600; ++frame)
        {
            m_scene->Update(0.1f);
            for (std::size_t i = 0; i < before.size(); ++i)
            {
                const efx::CParticle* p = before[i];
                if (p->m_fAge < lastAge[i])
                    reborn[i] = true;
                lastAge[i] = p->m_fAge;
                ASSERT_LE(p->m_position.x, 60.0f);
                ASSERT_GE(p->m_position.x, 20.0f - 15.0f * 15.0f - 1.5f);
            }
        }
        std::vector<const efx::CParticle*> after;
        for (int i = 0; i < 3; ++i)
            after.insert(after.end(), Layers()[i].m_particles.begin(), Layers()[i].m_particles.end());
        EXPECT_EQ(after, before);
        for (std::size_t i = 0; i < reborn.size(); ++i)
            EXPECT_TRUE(reborn[i]) << i;
    }

    // The UI atlas decoded from the bundle, bottom row first.
    struct TAtlas
    {
        renderer::CTexture texture;

        bool Load() { return texture.LoadPNG("texture/2d-resource-1.ipng", nullptr) == 0; }

        std::vector<std::uint8_t> Texel(int column, int row) const
        {
            const int bpp = texture.m_nBytesPerPixel;
            const unsigned char* t = texture.m_pData + (row * texture.m_nWidth + column) * bpp;
            return {t[0], t[1], t[2]};
        }
    };

    // The backdrop texel shown at portrait framebuffer pixel (px, py): the
    // landscape turn puts UI x along the framebuffer's height and UI y along
    // its width; the picture is stretched twice and sampled NEAREST.
    std::vector<std::uint8_t> BackdropTexelAt(const TAtlas& atlas, int px, int py)
    {
        const float uiX = 479.125f - static_cast<float>(py);
        const float uiY = static_cast<float>(px) + 0.125f;
        return atlas.Texel(static_cast<int>(uiX / 2.0f), 674 + static_cast<int>(uiY / 2.0f));
    }

    TEST_F(MenuSceneTest, FirstFrameShowsTheBackdropOverTheWholeScreen)
    {
        TAtlas atlas;
        ASSERT_TRUE(atlas.Load());
        ASSERT_GE(atlas.texture.m_nBytesPerPixel, 3);

        // Just entered: the clouds are not born yet, so only the picture shows.
        DrawFrame();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        int compared = 0;
        for (int px = 1; px < 320; px += 13)
        {
            for (int py = 1; py < 480; py += 17)
            {
                std::vector<std::uint8_t> pixel = m_gl.ReadPixel(px, py);
                pixel.resize(3);
                ASSERT_EQ(pixel, BackdropTexelAt(atlas, px, py)) << px << ", " << py;
                ++compared;
            }
        }
        EXPECT_GT(compared, 600);

        // The scene leaves the 2D view, unlit, for the screen drawn next.
        EXPECT_EQ(m_renderer->GetProjectionMode(), 1);
        EXPECT_FALSE(m_renderer->IsLightingEnabled());
    }

    TEST_F(MenuSceneTest, CloudsShowOverTheBackdropOnceTheyDriftIn)
    {
        TAtlas atlas;
        ASSERT_TRUE(atlas.Load());
        std::srand(21);
        m_scene->Enter();
        for (int frame = 0; frame < 40; ++frame)
            m_scene->Update(0.1f);
        DrawFrame();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        int covered = 0;
        for (int px = 0; px < 320; px += 4)
        {
            for (int py = 0; py < 480; py += 4)
            {
                std::vector<std::uint8_t> pixel = m_gl.ReadPixel(px, py);
                pixel.resize(3);
                if (pixel != BackdropTexelAt(atlas, px, py))
                    ++covered;
            }
        }
        EXPECT_GT(covered, 0) << "no cloud is drawn";
        EXPECT_EQ(m_renderer->GetProjectionMode(), 1);
    }
}
