#include <gtest/gtest.h>

#include <png.h>
#include <sys/stat.h>

#include <algorithm>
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

    // The docs folder is only named here, not created, which lets a test prove that start-up
    // writes nothing there.
    class ProgramRunTest : public endtoend::ProgramFixture
    {
    protected:
        std::string Path(const std::string& name) const { return m_dir.File(name); }

        void WriteFile(const std::string& name, const std::string& text) const
        {
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before the program starts.
            std::ofstream(Path(name)) << text;
        }

        // Runs the program with the documents in the scratch directory.
        int Run(const std::string& args) { return RunHeadless("--documents '" + Path("docs") + "' " + args); }
    };

    // A decoded picture: four bytes per pixel, top row first, no padding between rows.
    struct TImage
    {
        png_uint_32 nWidth = 0;
        png_uint_32 nHeight = 0;
        std::vector<unsigned char> rgba;
    };

    // Returns false when the file can't be opened or decoded. The size fields may already be set
    // by then, so use the image only after true.
    bool ReadPng(const std::string& path, TImage* image)
    {
        png_image png;
        // libpng's simplified reader expects a cleared structure with only the version filled in.
        std::memset(&png, 0, sizeof(png));
        png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&png, path.c_str()))
            return false;
        // Choosing the format between the two read calls makes libpng convert to RGBA, whatever
        // the file holds. It must come before the resize, because PNG_IMAGE_SIZE depends on it.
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
        // One digit per frame: the loss on frame 3 already shows in that frame's line, and the
        // gain on frame 6 likewise.
        const char* expected = "0001110000";
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(TraceField(lines[i], "bPaused"), std::string(1, expected[i])) << "frame " << i;
    }

    TEST_F(ProgramRunTest, WithoutADisplayAWindowIsRefusedUnlessAskedFor)
    {
        // No display and no driver chosen: SDL would fall back to one that
        // shows nothing, and the game would run unseen.
        const std::string noDisplay = "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY";
        const std::string args = "--documents '" + Path("docs") + "' --frames 3 --trace '" + Path("t.jsonl") + "'";
        EXPECT_EQ(RunProgram(noDisplay, args), 1);
        const std::string message = "no display found; use --headless to run without a window";
        const std::size_t at = m_stderr.find(message);
        EXPECT_NE(at, std::string::npos) << m_stderr;
        EXPECT_EQ(m_stderr.find(message, at + 1), std::string::npos) << "said once";
        EXPECT_TRUE(ReadLines("t.jsonl").empty()) << "no frame may run";

        // --headless asks for no window; a driver the user names is theirs.
        EXPECT_EQ(RunProgram(noDisplay, "--headless " + args), 0) << m_stderr;
        EXPECT_EQ(ReadLines("t.jsonl").size(), 3u);
        EXPECT_EQ(RunProgram("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen", args), 0) << m_stderr;
        EXPECT_EQ(ReadLines("t.jsonl").size(), 3u);
    }

    // The frame after the window gets its focus back (or loses it) is not
    // charged with the wait at the inactive timer's 0.2 s: a ring run's
    // countdown and clock go on from where they stood.
    TEST_F(ProgramRunTest, NoFrameAroundAFocusChangeCarriesTheInactiveWait)
    {
        WriteFile("focus.txt", std::string(endtoend::INTO_A_RING_RUN) + "110 focus lost\n114 focus gained\n");
        // The real clock: no --fixed-dt.
        ASSERT_EQ(Run("--seed 3 --frames 124 --script '" + Path("focus.txt") + "' --trace '" + Path("t.jsonl") + "'"),
                  0)
            << m_stderr;
        const std::vector<std::string> lines = ReadLines("t.jsonl");
        ASSERT_EQ(lines.size(), 124u);
        auto number = [&lines](int frame, const char* key) { return std::atof(TraceField(lines[frame], key).c_str()); };
        ASSERT_EQ(TraceField(lines[100], "ui_state"), "\"CUIStateMainGame\"") << "the run has begun";
        const double active = 1.0 / 60.0 + 1e-4;
        EXPECT_LE(number(110, "dt"), active) << "the first frame at the inactive rate";
        EXPECT_LE(number(114, "dt"), active) << "the first frame with the focus back";
        EXPECT_EQ(TraceField(lines[113], "bPaused"), "1");
        EXPECT_EQ(TraceField(lines[114], "bPaused"), "0");
        EXPECT_LE(number(114, "fCountdown") - number(113, "fCountdown"), active);
        // Every other active frame of the run is one timer tick long, give or
        // take the machine's jitter (a real stall aside: 0.1 s).
        for (int frame = 100; frame < 124; ++frame)
        {
            if (frame < 110 || frame > 114)
            {
                EXPECT_LT(number(frame, "dt"), 0.1) << "frame " << frame;
            }
        }
    }

    TEST_F(ProgramRunTest, ScriptQuitEndsTheRunAndScriptScreenshotsAreWritten)
    {
        WriteFile("quit.txt", "1 screenshot " + Path("one.png") + "\n4 quit\n");
        ASSERT_EQ(Run("--fixed-dt 0.02 --script '" + Path("quit.txt") + "' --trace '" + Path("t.jsonl") + "'"), 0)
            << m_stderr;
        // Frames 0 to 3 are traced, and the quit on frame 4 comes before its line is written. No
        // --frames is given, so the script alone ends the run.
        EXPECT_EQ(ReadLines("t.jsonl").size(), 4u);
        TImage image;
        EXPECT_TRUE(ReadPng(Path("one.png"), &image));
    }

    // Every hostile argument and script line stops the program before the
    // first frame with exit 2 and a message naming it, and writes nothing:
    // no trace, no screenshot, no documents directory.
    TEST_F(ProgramRunTest, BadInputStopsBeforeTheFirstFrameWithExitTwo)
    {
        WriteFile("bad.txt", "0 tap 10 10\n# ok so far\n5 tap 10\n");
        WriteFile("shot.txt", "0 tap 10 10\n3 screenshot " + Path("no/dir/x.png") + "\n");
        WriteFile("tilt.txt", "1 tilt 1e30 1e30 -1e30\n");
        WriteFile("tilt9.txt", "1 tilt 0 9 0\n");
        WriteFile("nul.txt", std::string("0 tap 10 10\n1 qu") + '\0' + "it\n");
        WriteFile("escape.txt", "# \x1b[2J\n");
        WriteFile("a-file", "not a directory");
        ASSERT_EQ(mkfifo(Path("fifo.txt").c_str(), 0600), 0);
        ASSERT_EQ(mkdir(Path("a-dir").c_str(), 0700), 0);
        const std::string overLimit = "/tmp/" + std::string(496 - 5, 'd');
        struct Case
        {
            std::string args;
            std::string named;
        };
        const Case cases[] = {
            {"--script '" + Path("bad.txt") + "'", "bad.txt:3:"},
            {"--script '" + Path("missing.txt") + "'", "missing.txt"},
            {"--script '" + Path("shot.txt") + "'", "shot.txt:2:"},
            {"--script '" + Path("tilt.txt") + "'", "tilt.txt:1:"},
            {"--script '" + Path("tilt9.txt") + "'", "tilt9.txt:1:"},
            {"--script '" + Path("nul.txt") + "'", "nul.txt:2: control byte 0x00"},
            {"--script '" + Path("escape.txt") + "'", "escape.txt:1: control byte 0x1b"},
            {"--script /dev/zero", "/dev/zero is not a regular file"},
            {"--script '" + Path("fifo.txt") + "'", "fifo.txt is not a regular file"},
            {"--script '" + Path("a-dir") + "'", "a-dir is not a regular file"},
            {"--wings 2", "--wings"},
            {"--bundle '" + Path("nowhere") + "'", "nowhere"},
            {"--trace '" + Path("no/such/dir/t.jsonl") + "'", "t.jsonl"},
            {"--bundle '" + Path(std::string(600, 'b')) + "'", "--bundle"},
            {"--documents '" + Path("a-file") + "'", "--documents: the documents path " + Path("a-file")},
            {"--documents '" + Path("a-file/sub") + "'", "a-file is not a directory"},
            {"--documents '" + overLimit + "'", "longer than 495"},
            {"--screenshot '" + Path("no/dir/s.png") + "'", "--screenshot: the directory of " + Path("no/dir/s.png")},
            {"--screenshot '" + Path("a-dir") + "'", "--screenshot: " + Path("a-dir") + " is a directory"},
            {"--fixed-dt 1e-300", "--fixed-dt needs seconds from 0.0001 to 0.5, not '1e-300'"},
            {"--fixed-dt 0.00009", "--fixed-dt"},
        };
        std::vector<std::string> before = testsupport::TempDir::Names(m_dir.Path());
        before.push_back("stderr.txt");
        std::sort(before.begin(), before.end());
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.args);
            EXPECT_EQ(Run("--frames 3 --fixed-dt 0.02 --trace '" + Path("t.jsonl") + "' --screenshot '" +
                          Path("s.png") + "' " + c.args),
                      2);
            EXPECT_NE(m_stderr.find(c.named), std::string::npos) << m_stderr;
            EXPECT_EQ(testsupport::TempDir::Names(m_dir.Path()), before) << "a file was written; a frame may have run";
        }
    }

    TEST_F(ProgramRunTest, DocumentsPathTooLongForTheSaveFilesIsRefused)
    {
        // The documents option is given after the harness's own, so it wins.
        std::string longDir = "/tmp/" + std::string(520, 'd');
        EXPECT_EQ(Run("--frames 1 --documents '" + longDir + "'"), 2);
        // Exit code 2 also covers other bad input, so the message confirms that the length was the
        // reason.
        EXPECT_NE(m_stderr.find("longer than"), std::string::npos) << m_stderr;
    }

    TEST_F(ProgramRunTest, HelpAndVersionExitZero)
    {
        EXPECT_EQ(Run("--help"), 0);
        EXPECT_EQ(Run("--version"), 0);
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
