#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "CFlitwing.h"
#include "Render/COpenGLES.h"
#include "iPhoneBoot/EAGLView.h"

#if defined(__SANITIZE_ADDRESS__)
// As in the program: SDL's record of the GL library, loaded for good below.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2-2.0.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace
{
    // The real view on SDL's offscreen driver: the game draws a frame into
    // the portrait framebuffer and the view presents it.
    class PresentStateTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_Init(SDL_INIT_VIDEO) != 0)
                GTEST_SKIP() << "no SDL video: " << SDL_GetError();
            EAGLView::layerClass();
            // Kept loaded, as the program does, so the GL driver's own memory
            // is not mistaken for a leak when SDL shuts down.
            SDL_GL_LoadLibrary(nullptr);
            m_pWindow = SDL_CreateWindow("test", 0, 0, 480, 320, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (m_pWindow == nullptr)
                GTEST_SKIP() << "no GL window: " << SDL_GetError();
        }

        void TearDown() override
        {
            if (m_pWindow != nullptr)
                SDL_DestroyWindow(m_pWindow);
            SDL_Quit();
        }

        SDL_Window* m_pWindow = nullptr;
    };

    GLboolean Enabled(GLenum cap)
    {
        return glIsEnabled(cap);
    }

    TEST_F(PresentStateTest, PresentingLeavesTheRenderersCachedStateTrue)
    {
        core::iphone::TLaunchOptions options;
        options.fFixedFrameTime = 0.02;
        options.bundlePath = FLITWING_TEST_BUNDLE;
        flitwingApp.SetLaunchOptions(options);
        {
            EAGLView view;
            ASSERT_TRUE(view.initWithWindow(m_pWindow));
            renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
            EXPECT_TRUE(gl->m_bRotated);

            view.layoutSubviews();
            view.drawView();
            // The portrait picture comes out in landscape, the right way up:
            // the menu's sky at the top, its fields at the bottom.
            std::vector<std::uint8_t> pixels;
            ASSERT_TRUE(view.ReadLandscapePixels(&pixels));
            ASSERT_EQ(pixels.size(), 480u * 320u * 4u);
            const std::uint8_t* sky = &pixels[(10 * 480 + 10) * 4];
            const std::uint8_t* field = &pixels[(310 * 480 + 10) * 4];
            EXPECT_GT(sky[2], sky[0]) << "blue sky at the top left";
            EXPECT_GT(field[1], field[2]) << "green field at the bottom left";

            // Leave state that differs from GL's defaults in the cache, the
            // way a screen's drawing would, then draw and present frames.
            gl->BlendMode(true, GL_ONE, GL_ONE);
            gl->AlphaMode(true, GL_GREATER, 0.5f);
            gl->EnableLighting();
            gl->DepthMode(false, GL_LEQUAL);
            view.drawView();

            // Whatever the frame's drawing changed, GL ends it in the state
            // the renderer's cache records.
            EXPECT_EQ(Enabled(GL_BLEND) == GL_TRUE, gl->IsBlendEnabled());
            EXPECT_EQ(Enabled(GL_ALPHA_TEST) == GL_TRUE, gl->IsAlphaTestEnabled());
            EXPECT_EQ(Enabled(GL_LIGHTING) == GL_TRUE, gl->IsLightingEnabled());
            EXPECT_EQ(Enabled(GL_DEPTH_TEST), GL_TRUE);
            EXPECT_EQ(Enabled(GL_CULL_FACE), GL_TRUE);
            GLboolean depthMask = GL_TRUE;
            glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
            EXPECT_EQ(depthMask == GL_TRUE, gl->IsDepthWriteEnabled());
            GLint value = 0;
            glGetIntegerv(GL_DEPTH_FUNC, &value);
            EXPECT_EQ(static_cast<unsigned>(value), gl->GetDepthFunc());
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
            unsigned recorded = gl->GetUnitTexture(0);
            EXPECT_EQ(static_cast<unsigned>(value), recorded == static_cast<unsigned>(-1) ? 0u : recorded);
            GLint viewport[4] = {0, 0, 0, 0};
            glGetIntegerv(GL_VIEWPORT, viewport);
            EXPECT_EQ(viewport[2], 320);
            EXPECT_EQ(viewport[3], 480);

            gl->DepthMode(true, GL_LESS);
            gl->DisableLighting();
            gl->AlphaMode(false, GL_GREATER, 0.0f);
            gl->BlendMode(false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            view.terminate();
        }
        // The view's release ran the shut-down a second time, harmlessly.
        EXPECT_EQ(flitwingApp.GetGameStateManager().GetCurrentState(), nullptr);
        flitwingApp.SetLaunchOptions(core::iphone::TLaunchOptions());
    }
}
