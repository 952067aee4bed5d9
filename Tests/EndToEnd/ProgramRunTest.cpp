#include <gtest/gtest.h>

#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace
{
    using endtoend::TraceField;

    class ProgramRunTest : public endtoend::ProgramFixture
    {
    protected:
        std::string Path(const std::string& name) const { return m_dir.File(name); }

        void WriteFile(const std::string& name, const std::string& text) const
        {
            std::ofstream(Path(name)) << text;
        }

        // Runs the program with the documents in the scratch directory.
        int Run(const std::string& args) { return RunHeadless("--documents '" + Path("docs") + "' " + args); }
    };

    struct TImage
    {
        png_uint_32 nWidth = 0;
        png_uint_32 nHeight = 0;
        std::vector<unsigned char> rgba;
    };

    bool ReadPng(const std::string& path, TImage* image)
    {
        png_image png;
        std::memset(&png, 0, sizeof(png));
        png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&png, path.c_str()))
            return false;
        png.format = PNG_FORMAT_RGBA;
        image->nWidth = png.width;
        image->nHeight = png.height;
        image->rgba.resize(PNG_IMAGE_SIZE(png));
        bool ok = png_image_finish_read(&png, nullptr, image->rgba.data(), 0, nullptr) != 0;
        png_image_free(&png);
        return ok;
    }

    TEST_F(ProgramRunTest, HeadlessRunWritesTraceAndScreenshotOfTheMainMenu)
    {
        ASSERT_EQ(Run("--frames 60 --fixed-dt 0.0166667 --seed 7 --screenshot '" + Path("s.png") + "' --trace '" +
                      Path("t.jsonl") + "'"),
                  0)
            << m_stderr;
        std::vector<std::string> lines = ReadLines("t.jsonl");
        ASSERT_EQ(lines.size(), 60u);
        EXPECT_EQ(TraceField(lines[0], "frame"), "0");
        EXPECT_EQ(TraceField(lines[59], "frame"), "59");
        EXPECT_EQ(TraceField(lines[10], "dt"), "0.0166666992");
        EXPECT_EQ(TraceField(lines[10], "game_state"), "\"CGameStateMainMenu\"");
        EXPECT_EQ(TraceField(lines[10], "ui_state"), "\"CUIStateMainMenu\"");
        EXPECT_EQ(TraceField(lines[10], "bPaused"), "0");
        EXPECT_EQ(TraceField(lines[10], "nPlacement"), "-1");
        EXPECT_NE(lines[10].find("\"sounds\":[]"), std::string::npos) << "the idle menu plays nothing";
        // Every registry slot is filled from the built bundle.
        EXPECT_NE(lines[0].find("textures 3/3, models 18/18, collisions 5/5, sounds 15/15, fonts 6/6, layouts 25/25"),
                  std::string::npos)
            << lines[0];
        EXPECT_EQ(lines[1].find("\"assets\""), std::string::npos) << "only the first frame reports the assets";
        EXPECT_EQ(m_stderr.find("slot"), std::string::npos) << "a whole bundle names no asset: " << m_stderr;

        TImage image;
        ASSERT_TRUE(ReadPng(Path("s.png"), &image));
        EXPECT_EQ(image.nWidth, 480u);
        EXPECT_EQ(image.nHeight, 320u);
        // The menu scene's backdrop fills the screen: the UI atlas picture at
        // (0, 674, 240, 160), stretched twice. Left of the logo and the
        // buttons (and of the clouds, which after a second have not drifted
        // that far) it shows as it is in the atlas, whose rows run from the
        // top and whose rectangles count from the bottom.
        const char* bundle = std::getenv("FLITWING_BUNDLE_DIR");
        ASSERT_NE(bundle, nullptr);
        TImage atlas;
        ASSERT_TRUE(ReadPng(std::string(bundle) + "/texture/2d-resource-1.ipng", &atlas));
        ASSERT_EQ(atlas.nWidth, 1024u);
        auto screen = [&image](int x, int y) { return &image.rgba[(static_cast<std::size_t>(319 - y) * 480 + x) * 4]; };
        auto backdrop = [&atlas](int x, int y) {
            const std::size_t row = 1023 - (674 + y / 2);
            return &atlas.rgba[(row * 1024 + static_cast<std::size_t>(x / 2)) * 4];
        };
        for (int y = 0; y < 320; ++y)
        {
            for (int x = 0; x < 90; ++x)
            {
                ASSERT_EQ(std::memcmp(screen(x, y), backdrop(x, y), 3), 0) << x << ", " << y;
            }
        }
        // The logo and the four buttons are drawn over it.
        const int widgets[][2] = {{240, 198}, {240, 64}, {148, 30}, {240, 30}, {332, 30}};
        for (const auto& at : widgets)
        {
            int changed = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -20; dx <= 20; ++dx)
                    changed += std::memcmp(screen(at[0] + dx, at[1] + dy), backdrop(at[0] + dx, at[1] + dy), 3) != 0;
            EXPECT_GT(changed, 41 * 9 / 2) << at[0] << ", " << at[1];
        }
        // Nothing is written to the documents directory at start-up.
        struct stat st;
        EXPECT_NE(stat(Path("docs").c_str(), &st), 0);
    }

    TEST_F(ProgramRunTest, FocusLostAndGainedHaltAndResumeTheGame)
    {
        WriteFile("focus.txt", "3 focus lost\n6 focus gained\n8 focus gained  # already active: nothing\n");
        ASSERT_EQ(Run("--frames 10 --fixed-dt 0.02 --script '" + Path("focus.txt") + "' --trace '" +
                      Path("t.jsonl") + "'"),
                  0)
            << m_stderr;
        std::vector<std::string> lines = ReadLines("t.jsonl");
        ASSERT_EQ(lines.size(), 10u);
        const char* expected = "0001110000";
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(TraceField(lines[i], "bPaused"), std::string(1, expected[i])) << "frame " << i;
    }

    TEST_F(ProgramRunTest, ScriptQuitEndsTheRunAndScriptScreenshotsAreWritten)
    {
        WriteFile("quit.txt", "1 screenshot " + Path("one.png") + "\n4 quit\n");
        ASSERT_EQ(Run("--fixed-dt 0.02 --script '" + Path("quit.txt") + "' --trace '" + Path("t.jsonl") + "'"), 0)
            << m_stderr;
        EXPECT_EQ(ReadLines("t.jsonl").size(), 4u);
        TImage image;
        EXPECT_TRUE(ReadPng(Path("one.png"), &image));
    }

    TEST_F(ProgramRunTest, BadInputStopsBeforeTheFirstFrameWithExitTwo)
    {
        WriteFile("bad.txt", "0 tap 10 10\n# ok so far\n5 tap 10\n");
        struct Case
        {
            std::string args;
            const char* szNamed;
        };
        const Case cases[] = {
            {"--script '" + Path("bad.txt") + "'", "bad.txt:3:"},
            {"--script '" + Path("missing.txt") + "'", "missing.txt"},
            {"--wings 2", "--wings"},
            {"--bundle '" + Path("nowhere") + "'", "nowhere"},
            {"--frames 2 --trace '" + Path("no/such/dir/t.jsonl") + "'", "t.jsonl"},
            {"--bundle '" + Path(std::string(600, 'b')) + "'", "--bundle"},
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(Run(c.args), 2) << c.args;
            EXPECT_NE(m_stderr.find(c.szNamed), std::string::npos) << m_stderr;
        }
        EXPECT_EQ(Run("--frames 2 --trace '" + Path("t.jsonl") + "' --script '" + Path("bad.txt") + "'"), 2);
        struct stat st;
        EXPECT_NE(stat(Path("t.jsonl").c_str(), &st), 0) << "no frame may run";
    }

    TEST_F(ProgramRunTest, DocumentsPathTooLongForTheSaveFilesIsRefused)
    {
        // The documents option is given after the harness's own, so it wins.
        std::string longDir = "/tmp/" + std::string(520, 'd');
        EXPECT_EQ(Run("--frames 1 --documents '" + longDir + "'"), 2);
        EXPECT_NE(m_stderr.find("longer than"), std::string::npos) << m_stderr;
    }

    TEST_F(ProgramRunTest, HelpAndVersionExitZero)
    {
        EXPECT_EQ(Run("--help"), 0);
        EXPECT_EQ(Run("--version"), 0);
    }

    TEST_F(ProgramRunTest, UnwritableScreenshotIsAFailure)
    {
        EXPECT_EQ(Run("--frames 2 --fixed-dt 0.02 --screenshot '" + Path("no/dir/s.png") + "'"), 1);
        EXPECT_NE(m_stderr.find("s.png"), std::string::npos) << m_stderr;
    }
    // A broken asset leaves its slot empty and the game runs on; standard
    // error names each such file once, with why. Without an audio device
    // one line says the game runs silent instead of naming every sound.
    TEST_F(ProgramRunTest, BrokenAssetsAreNamedOnStandardError)
    {
        const char* bundle = std::getenv("FLITWING_BUNDLE_DIR");
        ASSERT_NE(bundle, nullptr);
        const std::string copy = Path("bundle");
        std::filesystem::copy(bundle, copy, std::filesystem::copy_options::recursive);
        std::filesystem::remove(copy + "/layout/city_bb.qfml");
        std::ofstream(copy + "/object/gate2.qfml", std::ios::trunc) << "not a model";
        // The plane would start at a height of 3.6e15: no course.
        std::vector<char> layout(24, 0);
        const float height = 3.6e15f;
        std::memcpy(&layout[4], &height, 4);
        std::ofstream(copy + "/layout/coast_cc.qfml", std::ios::binary | std::ios::trunc)
            .write(layout.data(), static_cast<std::streamsize>(layout.size()));

        ASSERT_EQ(Run("--frames 5 --fixed-dt 0.02 --bundle '" + copy + "' --trace '" + Path("t.jsonl") + "'"), 0)
            << m_stderr;
        // The start-up log names the bundle first.
        EXPECT_EQ(m_stderr, copy + "\n"
                                   "flitwing: object/gate2.qfml: malformed (models slot 14)\n"
                                   "flitwing: layout/city_bb.qfml: missing (layouts slot 16)\n"
                                   "flitwing: layout/coast_cc.qfml: malformed (layouts slot 23)\n");
        EXPECT_EQ(ReadLines("t.jsonl").size(), 5u) << "the game runs on";

        const std::string command = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none '" + endtoend::Binary() +
                                    "' --headless --frames 2 --documents '" + Path("docs") + "' 2>'" +
                                    Path("silent.txt") + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::vector<std::string> silent = ReadLines("silent.txt");
        ASSERT_EQ(silent.size(), 2u);
        EXPECT_EQ(silent[1], "flitwing: no audio device: 15 sounds not loaded; the game runs silent");
    }
}
