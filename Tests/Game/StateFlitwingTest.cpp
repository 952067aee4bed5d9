/*
 * Starts the whole application under a GL context and checks the state it leaves in the shared
 * globals, the cameras and the two state managers. Each test follows the order the application
 * needs: launch options first, then Run, then Destroy. One passes a documents directory that does
 * not exist and also steps a single frame; the other removes the environment variables from which
 * a directory could be found.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "CFlitwing.h"
#include "Camera/CDebugCamera.h"
#include "GLContext.h"
#include "GameState/CGameStateMainMenu.h"
#include "Input/InputState.h"
#include "Render/COpenGLES.h"
#include "SaveData.h"
#include "TempDir.h"
#include "UIState/CUIStateMainMenu.h"

namespace
{
    class StateFlitwingTest : public ::testing::Test
    {
    protected:
        testsupport::TempDir m_dir;
        // This is initialised from m_dir, so it must stay declared after it. It is only a path; no
        // directory is created.
        const std::string m_documents = m_dir.File("documents");
    };

    TEST_F(StateFlitwingTest, StartUpWithoutSaveFilesKeepsDefaultsAndWritesNothing)
    {
        // The context is declared before the application, so it is destroyed after it.
        testsupport::GLContext gl;
        REQUIRE_GL(gl);
        CFlitwing app;
        core::iphone::TLaunchOptions options;
        options.documentsPath = m_documents;
        // A fixed seed keeps the run repeatable.
        options.bHasSeed = true;
        options.nSeed = 1;
        app.SetLaunchOptions(options);
        EXPECT_EQ(app.Run(nullptr, nullptr), 0);

        EXPECT_EQ(std::string(gSaveData.szRecordsPath), m_documents + "/FWScores.sav");
        EXPECT_EQ(std::string(gSaveData.szOptionsPath), m_documents + "/FWOptions.sav");
        EXPECT_EQ(gGameOptions.nDifficulty, 1);
        EXPECT_EQ(gGameOptions.nControlType, 1);
        EXPECT_EQ(gGameOptions.nButtonSide, 1);
        EXPECT_EQ(gGameInput.nControlType, 1);
        EXPECT_EQ(gGameOptions.nPlacement, -1);
        EXPECT_FLOAT_EQ(cam::gDebugCamera.GetTarget().z, -100.0f);
        EXPECT_FLOAT_EQ(cam::gDebugCamera.GetPosition().z, 0.0f);
        EXPECT_EQ(cam::gDebugCamera.m_bEnabled, 1);
        struct stat st;
        // stat must fail: finding no save files may not lead to the directory being created.
        EXPECT_NE(stat(m_documents.c_str(), &st), 0) << "start-up must create nothing";

        // Both scenes are in place, the first screen has cleared the pointer.
        EXPECT_NE(dynamic_cast<const CGameStateMainMenu*>(app.GetGameStateManager().GetCurrentState()), nullptr);
        // The cast gives null both for a missing state and for one of another type, so one check
        // covers both.
        EXPECT_NE(dynamic_cast<const CUIStateMainMenu*>(app.GetUIStateManager().GetCurrentState()), nullptr);
        EXPECT_EQ(input::gInputState.nMouseX, -1);
        EXPECT_EQ(input::gInputState.nMouseY, -1);
        EXPECT_EQ(input::gInputState.nKeyMarker, -1);

        // The game's projection holds through the frame's rebuild.
        EXPECT_EQ(app.Execute(), 0);
        renderer::COpenGL* renderer = renderer::COpenGL::GetInstance();
        EXPECT_FLOAT_EQ(renderer->GetFov(), 75.0f);
        EXPECT_FLOAT_EQ(renderer->GetAspect(), 2.0f / 3.0f);
        // The first frame drew the menu over the black the context starts with.
        const std::vector<std::uint8_t> pixel = gl.ReadPixel(100, 100);
        // The channels are added as int, so the sum cannot wrap; one lit channel is enough.
        EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 0);

        app.Destroy();
        // Destroy must leave both managers without a current state.
        EXPECT_EQ(app.GetGameStateManager().GetCurrentState(), nullptr);
        EXPECT_EQ(app.GetUIStateManager().GetCurrentState(), nullptr);
        app.Destroy();   // the second shut-down finds nothing to do
    }

    TEST_F(StateFlitwingTest, NoDocumentsDirectoryLeavesTheSavePathsEmpty)
    {
        testsupport::GLContext gl;
        REQUIRE_GL(gl);
        CFlitwing app;
        core::iphone::TLaunchOptions options;
        options.documentsPath = "";
        app.SetLaunchOptions(options);
        // Without HOME and XDG_DATA_HOME the frame finds no documents directory.
        const char* const names[] = {"HOME", "XDG_DATA_HOME"};
        // The values are copied because the pointer from getenv may not outlive changes to the
        // environment. wasSet keeps an unset variable apart from one set to an empty text.
        std::string saved[2];
        bool wasSet[2];
        for (int i = 0; i < 2; ++i)
        {
            const char* value = std::getenv(names[i]);
            wasSet[i] = value != nullptr;
            saved[i] = wasSet[i] ? value : "";
            unsetenv(names[i]);
        }
        app.Run(nullptr, nullptr);
        // The environment is restored before the first check, so a failure cannot pass the change
        // on to other tests. Variables that were unset stay unset.
        for (int i = 0; i < 2; ++i)
            if (wasSet[i])
                setenv(names[i], saved[i].c_str(), 1);
        EXPECT_STREQ(app.GetDocumentsPath(), "");
        EXPECT_STREQ(gSaveData.szRecordsPath, "");
        EXPECT_STREQ(gSaveData.szOptionsPath, "");
        // Saving then fails instead of writing at the root of the file system.
        EXPECT_NE(SaveFlitwingOptions(), 0);
        struct stat st;
        // An empty directory joined with the file name would give exactly this path.
        EXPECT_NE(stat("/FWOptions.sav", &st), 0);
        app.Destroy();
    }
}
