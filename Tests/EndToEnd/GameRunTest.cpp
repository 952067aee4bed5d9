#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"

namespace
{
    // One frame of the trace, read by key.
    class CFrame
    {
    public:
        explicit CFrame(const std::string& line) : m_line(line) {}

        std::string Text(const std::string& key) const { return endtoend::TraceField(m_line, key); }

        // A missing key gives -99999, so it cannot pass for a real zero. Text that is not a number
        // reads as 0, as atof does.
        double Number(const std::string& key) const
        {
            const std::string text = Text(key);
            return text.empty() ? -99999.0 : std::atof(text.c_str());
        }

        bool Has(const std::string& key) const { return !Text(key).empty(); }

        // True when the frame started the named sound.
        bool Started(const std::string& sound) const
        {
            // Looks only inside the sounds array, up to its closing bracket, so the same word
            // elsewhere in the line does not count. The quotes around the name keep a longer name
            // from matching. If the array is missing, the test for npos comes first and substr is
            // never called.
            const std::size_t at = m_line.find("\"sounds\":[");
            const std::size_t end = m_line.find(']', at);
            return at != std::string::npos && m_line.substr(at, end - at).find("\"" + sound + "\"") != std::string::npos;
        }

    private:
        std::string m_line;
    };

    // Plays a whole game headless: from the main menu through the pilot,
    // plane, mode and location screens into a ring run, flies, pauses and
    // resumes, and reads the trace back.
    class GameRun : public endtoend::ProgramFixture
    {
    protected:
        // Returns the program's exit code. The trace is read even after a failed run, and its
        // lines are appended to m_frames, so a test should play only once.
        int Play(const std::string& script, int frames, const std::string& dt = "0.0166667")
        {
            // The stream is a temporary that is closed at the end of this statement, so the script
            // is fully on disk before the program starts.
            std::ofstream(m_dir.File("script.txt")) << script;
            std::string args = "--fixed-dt " + dt + " --seed 3 --frames " + std::to_string(frames) + " --documents '" +
                               m_dir.File("docs") + "' --script '" + m_dir.File("script.txt") + "' --trace '" +
                               m_dir.File("trace.jsonl") + "'";
            // The bundle path is passed on only if the environment names one; otherwise the
            // program uses its own default.
            const char* bundle = std::getenv("FLITWING_BUNDLE_DIR");
            if (bundle != nullptr)
                args += std::string(" --bundle '") + bundle + "'";
            const int code = RunHeadless(args);
            for (const std::string& line : ReadLines("trace.jsonl"))
                m_frames.emplace_back(line);
            return code;
        }

        // The first frame at or after from whose UI state is the named one; -1 if none.
        int FirstWithScreen(const std::string& screen, int from = 0) const
        {
            // The trace field keeps its JSON quotes, so the wanted name is compared with quotes
            // around it.
            for (int i = from; i < static_cast<int>(m_frames.size()); ++i)
                if (m_frames[i].Text("ui_state") == "\"" + screen + "\"")
                    return i;
            return -1;
        }

        // The options file of a player who chose the given control scheme
        // (medium difficulty, buttons on the default side, distance camera).
        void ChooseControls(int controlType)
        {
            testsupport::SavedGameGlobals saved;
            saved.Save();
            SetDefaultGameOptions();
            gGameOptions.nControlType = controlType;
            const std::string docs = m_dir.File("docs");
            ASSERT_EQ(0, mkdir(docs.c_str(), 0700));
            ASSERT_EQ(0, BuildSaveFilePaths(docs.c_str()));
            ASSERT_EQ(0, SaveFlitwingOptions());
            saved.Restore();
        }

        // The plane's turn between two frames, in degrees a second.
        double TurnRate(int frame) const
        {
            const double turn = m_frames[frame].Number("plane_heading") - m_frames[frame - 1].Number("plane_heading");
            return std::remainder(turn, 360.0) / m_frames[frame].Number("dt");
        }

        std::vector<CFrame> m_frames;
    };

    // The buttons scheme with Up and Left held, and 3 tapped: the third
    // finger takes Left's touch slot, as a third finger does, and Left turns
    // the plane again within a frame or two of 3's release.
    TEST_F(GameRun, AHeldKeyTurnsAgainWhenAThirdKeyLetsGo)
    {
        ChooseControls(0);
        const std::string script = std::string(endtoend::INTO_A_RING_RUN) +
            "360 key Up down\n"
            "362 key Left down\n"
            "400 key 3 down\n"
            "403 key 3 up\n"
            "430 key Left up\n"
            "432 key Up up\n";
        ASSERT_EQ(0, Play(script, 440)) << m_stderr;
        ASSERT_EQ(440u, m_frames.size());
        ASSERT_EQ("1", m_frames[360].Text("plane_active")) << "the run is in play";
        // The turn builds up to a steady 65 degrees a second and dies away
        // when nothing holds the turn button.
        const double steady = TurnRate(399);
        EXPECT_NEAR(65.0, steady, 1.0);
        EXPECT_NEAR(steady, TurnRate(385), 0.1);
        EXPECT_LT(TurnRate(403), 0.5 * steady) << "3 holds Left's slot";
        // 3 lets go before frame 403: the turn picks up at once and is back
        // to its steady rate two frames later.
        EXPECT_GT(TurnRate(404), 0.9 * steady);
        for (int frame = 405; frame < 430; ++frame)
            EXPECT_NEAR(steady, TurnRate(frame), 1.5) << "frame " << frame << ": Left turns again";
    }

    TEST_F(GameRun, FromTheMenuIntoARingRunThatCountsDownFliesAndPauses)
    {
        const std::string script = std::string(endtoend::INTO_A_RING_RUN) +
            "400 key Down down\n"
            "440 key Down up\n"
            "460 key Escape down\n"
            "462 key Escape up\n"
            "520 key Escape down\n"
            "522 key Escape up\n";
        ASSERT_EQ(0, Play(script, 600)) << m_stderr;
        ASSERT_EQ(600u, m_frames.size());

        const int run = FirstWithScreen("CUIStateMainGame");
        ASSERT_GT(run, 90) << "the location screen starts the run";
        ASSERT_LT(run, 100);
        const CFrame& first = m_frames[run];
        EXPECT_EQ("\"CGameStateMainGame\"", first.Text("game_state"));
        EXPECT_NEAR(0.0, first.Number("fCountdown"), 0.02);
        EXPECT_TRUE(first.Has("plane_x")) << "the trace shows the plane once a run exists";
        EXPECT_FALSE(m_frames[run - 1].Has("plane_x"));
        const double limit = first.Number("fTimeRemaining");
        EXPECT_GT(limit, 0.0);

        // The countdown: a tick at about 1 s and 2 s, go at about 3 s and
        // again at 4 s; nothing moves or counts before play.
        std::vector<double> ticks;
        std::vector<double> gos;
        int playFrame = -1;
        for (int i = run; i < run + 260; ++i)
        {
            const CFrame& f = m_frames[i];
            if (f.Started("321countdownTick"))
                ticks.push_back(f.Number("fCountdown"));
            if (f.Started("321countdownGO"))
                gos.push_back(f.Number("fCountdown"));
            if (playFrame < 0 && f.Number("fTimeRemaining") < limit)
                playFrame = i;
        }
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_NEAR(1.0, ticks[ticks.size() - 2], 0.05);
        EXPECT_NEAR(2.0, ticks.back(), 0.05);
        ASSERT_EQ(2u, gos.size());
        EXPECT_NEAR(3.0, gos[0], 0.05);
        EXPECT_NEAR(4.0, gos[1], 0.05);
        ASSERT_GT(playFrame, run);
        EXPECT_GT(m_frames[playFrame - 1].Number("fCountdown"), 3.0) << "play starts after the clock passes 3";
        EXPECT_NEAR(first.Number("plane_z"), m_frames[playFrame - 2].Number("plane_z"), 1e-3)
            << "the plane stands still during the countdown";

        // Flying: the plane moves, speeds up towards its cruise and the
        // clock runs down; the dive key lowers it.
        const CFrame& before = m_frames[399];
        const CFrame& dived = m_frames[445];
        EXPECT_EQ("1", before.Text("plane_active"));
        EXPECT_GT(before.Number("plane_speed"), 50.0);
        const double dx = before.Number("plane_x") - first.Number("plane_x");
        const double dz = before.Number("plane_z") - first.Number("plane_z");
        EXPECT_GT(dx * dx + dz * dz, 100.0 * 100.0);
        EXPECT_LT(before.Number("fTimeRemaining"), limit - 1.5);
        EXPECT_LT(dived.Number("plane_y"), before.Number("plane_y") - 5.0);

        // Escape pauses (the pause area's virtual finger) and resumes.
        const int pause = FirstWithScreen("CUIStatePauseScreen", 400);
        ASSERT_GT(pause, 460);
        ASSERT_LT(pause, 470);
        EXPECT_EQ("1", m_frames[pause].Text("bPaused"));
        const double halted = m_frames[pause].Number("fTimeRemaining");
        EXPECT_DOUBLE_EQ(halted, m_frames[pause + 40].Number("fTimeRemaining")) << "the clock stands still";
        EXPECT_DOUBLE_EQ(m_frames[pause].Number("plane_z"), m_frames[pause + 40].Number("plane_z"));
        const int resumed = FirstWithScreen("CUIStateMainGame", pause);
        ASSERT_GT(resumed, 520);
        ASSERT_LT(resumed, 530);
        EXPECT_EQ("0", m_frames[resumed].Text("bPaused"));
        EXPECT_LT(m_frames.back().Number("fTimeRemaining"), halted) << "the same run goes on";
        EXPECT_EQ("\"CGameStateMainGame\"", m_frames.back().Text("game_state"));
    }

    TEST_F(GameRun, ABalloonRunTimesOutIntoTheGameOverScreenOverTheFrozenScene)
    {
        // Frames last half a second here, so the taps can follow each other much more closely than
        // in the run above.
        const std::string script =
            "2 tap 240 64\n"
            "6 tap 460 160\n"
            "10 tap 460 160\n"
            "14 tap 141 115\n" // balloon burst
            "18 tap 460 160\n"
            "22 tap 460 160\n";
        // 360 frames of 0.5 s give 180 s of game time. The run needs 9 frames of countdown and 150
        // / 0.5 = 300 of play, so it ends before the trace does.
        ASSERT_EQ(0, Play(script, 360, "0.5")) << m_stderr;
        const int run = FirstWithScreen("CUIStateMainGame");
        ASSERT_GT(run, 0);
        const double limit = m_frames[run].Number("fTimeRemaining");
        EXPECT_DOUBLE_EQ(150.0, limit) << "balloons at medium difficulty";

        const int over = FirstWithScreen("CUIStateGameOverScreen", run);
        ASSERT_GT(over, run);
        // Countdown: 8 half-second frames and one to start; then the limit.
        EXPECT_NEAR(run + 9 + limit / 0.5, over, 2.0);
        const CFrame& end = m_frames[over];
        EXPECT_EQ("\"CGameStateMainGame\"", end.Text("game_state")) << "the run stays as the scene";
        EXPECT_EQ("1", end.Text("bPaused"));
        // Time falls in steps of half a second, so the last one may land on zero or go below it.
        EXPECT_LE(end.Number("fTimeRemaining"), 0.0);
        // Compared as text. The test does not fix the result: -1 and the places 1 to 3 are all
        // accepted.
        const std::string placement = end.Text("nPlacement");
        EXPECT_TRUE(placement == "-1" || placement == "1" || placement == "2" || placement == "3") << placement;

        // No input follows the last tap at frame 22, so the final frame must match the one in
        // which the run ended.
        const CFrame& later = m_frames.back();
        EXPECT_EQ("\"CUIStateGameOverScreen\"", later.Text("ui_state")) << "it waits for a tap";
        EXPECT_DOUBLE_EQ(end.Number("fTimeRemaining"), later.Number("fTimeRemaining"));
        EXPECT_DOUBLE_EQ(end.Number("plane_z"), later.Number("plane_z")) << "the world is frozen";
    }
}
