#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"

namespace
{
    struct TPoint
    {
        float fX;
        float fY;
    };

    // Where the screens keep their buttons: a monkey that mostly hits these
    // goes through the selection screens into runs, pause, results, initials,
    // records, options and credits instead of tapping empty space.
    const TPoint ButtonCentres[] = {
        // main menu: play, records, options, credits
        {240, 64}, {148, 30}, {240, 30}, {332, 30},
        // back and forward strips, the pause screen's quit and restart
        {20, 160}, {460, 160}, {460, 160}, {460, 160}, {20, 160},
        // pilots
        {108, 229}, {240, 229}, {372, 229}, {108, 115}, {240, 115}, {372, 115},
        // planes and the turning preview
        {190, 266}, {240, 266}, {290, 266}, {240, 160},
        // modes
        {141, 228}, {339, 228}, {141, 115}, {339, 115},
        // locations and the bottom panel
        {82, 98}, {161, 98}, {240, 98}, {319, 98}, {398, 98}, {240, 30},
        // the run's pause button, the pause screen's resume
        {240, 300}, {240, 300}, {240, 160},
        // initials: the letters' up and down arrows
        {148, 128}, {240, 128}, {332, 128}, {148, 16}, {240, 16}, {332, 16}, {240, 82},
        // records: locations and tables
        {82, 246}, {161, 246}, {240, 246}, {319, 246}, {398, 246}, {128, 156}, {240, 156}, {352, 156},
        // options: one choice from each row's columns
        {204, 232}, {296, 232}, {388, 232}, {204, 198}, {296, 198}, {388, 198}, {227, 164}, {364, 164},
        {227, 130}, {364, 130}, {227, 96}, {365, 96},
    };

    const TPoint Corners[] = {{32, 32}, {448, 32}, {32, 288}, {448, 288}};

    const char* const Keys[] = {"Left", "Right", "Up", "Down", "W", "A", "S", "D", "1", "2", "3", "Escape", "P"};

    // Makes a --script of odd but well-formed player input from a seed: taps
    // (mostly on buttons), drags and several fingers at once, keys held and
    // sometimes never let go, tilts, focus lost and regained, and the main
    // menu's four-corner gesture. One seed always gives the same script.
    class CMonkeyScript
    {
    public:
        CMonkeyScript(unsigned seed, int frames) : m_random(seed), m_nFrames(frames) {}

        std::string Make()
        {
            for (int frame = 1; frame < m_nFrames - 20; frame += Between(1, 12))
                frame = AddEvent(frame);
            return m_out.str();
        }

    private:
        int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
        float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }
        int Until(int frame, int low, int high) { return std::min(frame + Between(low, high), m_nFrames - 1); }

        TPoint Anywhere() { return {Real(0.0f, 479.9f), Real(0.0f, 319.9f)}; }

        TPoint NearButton()
        {
            const TPoint& c = ButtonCentres[Between(0, sizeof(ButtonCentres) / sizeof(ButtonCentres[0]) - 1)];
            return {std::min(479.0f, std::max(0.0f, c.fX + Real(-6.0f, 6.0f))),
                    std::min(319.0f, std::max(0.0f, c.fY + Real(-6.0f, 6.0f)))};
        }

        void Line(int frame, const std::string& rest) { m_out << frame << ' ' << rest << '\n'; }

        static std::string At(const TPoint& p)
        {
            std::ostringstream text;
            text << p.fX << ' ' << p.fY;
            return text.str();
        }

        // Adds one piece of input from the frame on; returns its last frame.
        int AddEvent(int frame)
        {
            const int pick = Between(0, 99);
            if (pick < 4)
                return Fly(StartRun(frame));
            if (pick < 50)
                Line(frame, "tap " + At(NearButton()));
            else if (pick < 58)
                Line(frame, "tap " + At(Anywhere()));
            else if (pick < 66)
                Drag(frame);
            else if (pick < 71)
                Fingers(frame);
            else if (pick < 88)
                Key(frame);
            else if (pick < 94)
                Tilt(frame);
            else if (pick < 97)
                Focus(frame);
            else
                CornerGesture(frame);
            return frame;
        }

        // From the main menu straight through the selection screens into a
        // run of one of the timed modes at any location; returns the run's
        // first frame.
        int StartRun(int frame)
        {
            const TPoint timedModes[] = {{339, 228}, {141, 115}, {339, 115}};
            const float locationX[] = {82, 161, 240, 319, 398};
            const float difficultyX[] = {204, 296, 388, 388};
            // Now and then through the options first, where a hard game
            // shortens the balloon and coin runs to a minute.
            if (Between(0, 1) == 0)
            {
                Line(frame, "tap 240 30");
                Line(frame + 6, "tap " + At({difficultyX[Between(0, 3)], 232}));
                Line(frame + 12, "tap 460 160");
                frame += 18;
            }
            Line(frame, "tap 240 64");
            Line(frame + 6, "tap 460 160");
            Line(frame + 12, "tap 460 160");
            Line(frame + 18, "tap " + At(timedModes[Between(0, 2)]));
            Line(frame + 24, "tap 460 160");
            Line(frame + 30, "tap " + At({locationX[Between(0, 4)], 98}));
            Line(frame + 36, "tap 460 160");
            return frame + 42;
        }

        // A long stretch of flying keys alone, no taps or pause, so that a
        // run can last until its clock or its goal ends it.
        int Fly(int frame)
        {
            const int end = Until(frame, 200, 1500);
            for (int f = frame; f < end; f += Between(5, 40))
            {
                const std::string name = Keys[Between(0, 10)];
                Line(f, "key " + name + " down");
                Line(std::min(f + Between(2, 30), end), "key " + name + " up");
            }
            return end;
        }

        // One finger down, wandering, then lifted or cancelled.
        void Drag(int frame)
        {
            const int slot = Between(0, 3);
            Line(frame, "down " + std::to_string(slot) + " " + At(Between(0, 1) ? NearButton() : Anywhere()));
            const int end = Until(frame, 1, 40);
            for (int f = frame + 1; f < end; f += Between(1, 4))
                Line(f, "move " + std::to_string(slot) + " " + At(Anywhere()));
            Line(end, (Between(0, 5) == 0 ? "cancel " : "up ") + std::to_string(slot));
        }

        // Two to four fingers down together, moved, and lifted in any order.
        void Fingers(int frame)
        {
            const int count = Between(2, 4);
            for (int slot = 4; slot < 4 + count; ++slot)
            {
                // One draw after the other, so every compiler makes the same script.
                const TPoint at = NearButton();
                Line(frame + Between(0, 2), "down " + std::to_string(slot) + " " + At(at));
            }
            for (int slot = 4; slot < 4 + count; ++slot)
            {
                const int end = Until(frame, 3, 30);
                Line(end - 1, "move " + std::to_string(slot) + " " + At(Anywhere()));
                Line(end, "up " + std::to_string(slot));
            }
        }

        // A key pressed and held a while; now and then never released.
        void Key(int frame)
        {
            const std::string name = Keys[Between(0, sizeof(Keys) / sizeof(Keys[0]) - 1)];
            Line(frame, "key " + name + " down");
            if (Between(0, 9) != 0)
                Line(Until(frame, 1, 60), "key " + name + " up");
        }

        void Tilt(int frame)
        {
            std::ostringstream text;
            text << "tilt " << Real(-2.0f, 2.0f) << ' ' << Real(-2.0f, 2.0f) << ' ' << Real(-2.0f, 2.0f);
            Line(frame, text.str());
        }

        void Focus(int frame)
        {
            Line(frame, "focus lost");
            if (Between(0, 3) != 0)
                Line(Until(frame, 1, 30), "focus gained");
        }

        // The four corners tapped quickly, in a random order.
        void CornerGesture(int frame)
        {
            int order[4] = {0, 1, 2, 3};
            std::shuffle(order, order + 4, m_random);
            for (int k = 0; k < 4; ++k)
                Line(frame + 3 * k, "tap " + At(Corners[order[k]]));
        }

        std::mt19937 m_random;
        int m_nFrames;
        std::ostringstream m_out;
    };

    std::string EnvironmentOr(const char* name, const std::string& fallback)
    {
        const char* value = std::getenv(name);
        return value != nullptr && value[0] != '\0' ? value : fallback;
    }

    // "A-B,C,...": the seeds to run; a longer hunt sets FLITWING_MONKEY_SEEDS.
    // The two by default reach a hard minute's run and its results quickly.
    std::vector<unsigned> Seeds()
    {
        std::istringstream items(EnvironmentOr("FLITWING_MONKEY_SEEDS", "14,170"));
        std::vector<unsigned> seeds;
        for (std::string item; std::getline(items, item, ',');)
        {
            const std::size_t dash = item.find('-');
            const unsigned first = static_cast<unsigned>(std::strtoul(item.c_str(), nullptr, 10));
            const unsigned last = dash == std::string::npos
                                      ? first
                                      : static_cast<unsigned>(std::strtoul(item.c_str() + dash + 1, nullptr, 10));
            for (unsigned s = first; s <= last && seeds.size() < 100000; ++s)
                seeds.push_back(s);
        }
        return seeds;
    }

    bool Exists(const std::string& path)
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }

    class MonkeyRun : public endtoend::ProgramFixture
    {
    protected:
        void SetUp() override
        {
            ProgramFixture::SetUp();
            m_globals.Save();
        }

        void TearDown() override { m_globals.Restore(); }

        // Runs the program on the seed's script in a fresh documents folder.
        int Run(unsigned seed, int frames)
        {
            m_script = CMonkeyScript(seed, frames).Make();
            std::ofstream(m_dir.File("monkey.script")) << m_script;
            if (!KeptAs(seed).empty())
                std::ofstream(KeptAs(seed) + ".script") << m_script;
            m_documents = m_dir.MakeDir("docs-" + std::to_string(seed));
            std::string args = "--fixed-dt 0.05 --seed " + std::to_string(seed) + " --frames " +
                               std::to_string(frames) + " --documents '" + m_documents + "' --script '" +
                               m_dir.File("monkey.script") + "'";
            const char* bundle = std::getenv("FLITWING_BUNDLE_DIR");
            if (bundle != nullptr)
                args += std::string(" --bundle '") + bundle + "'";
            return RunHeadless(args);
        }

        // Each save is either absent or exactly the size the game writes and
        // accepted by the game's own loader.
        void ExpectValidSaves()
        {
            const std::string records = m_documents + "/FWScores.sav";
            const std::string options = m_documents + "/FWOptions.sav";
            ASSERT_EQ(0, BuildSaveFilePaths(m_documents.c_str()));
            if (Exists(records))
            {
                EXPECT_EQ(1354u, testsupport::TempDir::Read(records).size());
                EXPECT_EQ(0, LoadFlitwingData()) << "the records file is rejected";
            }
            if (Exists(options))
            {
                EXPECT_EQ(24u, testsupport::TempDir::Read(options).size());
                EXPECT_EQ(0, LoadFlitwingOptions()) << "the options file is rejected";
            }
        }

        // Where a longer hunt keeps each seed's script, and a failing seed's
        // output, so a run can be replayed by hand; empty when not asked.
        static std::string KeptAs(unsigned seed)
        {
            const std::string keep = EnvironmentOr("FLITWING_MONKEY_KEEP", "");
            return keep.empty() ? "" : keep + "/monkey-" + std::to_string(seed);
        }

        static int Failures()
        {
            return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        }

        testsupport::SavedGameGlobals m_globals;
        std::string m_script;
        std::string m_documents;
    };

    TEST(MonkeyScript, OneSeedAlwaysGivesTheSameWellFormedScript)
    {
        const std::string first = CMonkeyScript(7, 2000).Make();
        EXPECT_EQ(first, CMonkeyScript(7, 2000).Make());
        EXPECT_NE(first, CMonkeyScript(8, 2000).Make());

        // Every kind of input shows up, and no event falls past the last frame.
        for (const char* verb : {" tap ", " down ", " move ", " up ", " key ", " tilt ", " focus "})
            EXPECT_NE(std::string::npos, first.find(verb)) << verb;
        std::istringstream lines(first);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LT(std::atoi(line.c_str()), 2000) << line;
    }

    // Random play through the real program: every seed exits cleanly, with
    // no sanitizer report, and leaves only valid save files behind.
    TEST_F(MonkeyRun, RandomPlayExitsCleanlyAndLeavesValidSaves)
    {
        const int frames = std::atoi(EnvironmentOr("FLITWING_MONKEY_FRAMES", "1450").c_str());
        for (const unsigned seed : Seeds())
        {
            SCOPED_TRACE("monkey seed " + std::to_string(seed));
            const int failuresBefore = Failures();
            EXPECT_EQ(0, Run(seed, frames)) << m_stderr;
            EXPECT_EQ(std::string::npos, m_stderr.find("Sanitizer")) << m_stderr;
            EXPECT_EQ(std::string::npos, m_stderr.find("runtime error")) << m_stderr;
            ExpectValidSaves();
            if (Failures() != failuresBefore && !KeptAs(seed).empty())
                std::ofstream(KeptAs(seed) + ".stderr") << m_stderr;
        }
    }
}
