/*
 * Feeds made-up text to two parsers and checks what comes out. The command line becomes an options
 * struct and a result code; the input script becomes a list of events sorted by frame, which a
 * player then hands out as frames are asked for. Both parsers report trouble through an error
 * string, so the tests for bad input check its wording too. The screenshot cases take /tmp as a
 * directory that exists and /no/such/dir as one that does not.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "iPhoneBoot/CommandLine.h"
#include "iPhoneBoot/ScriptPlayer.h"

namespace
{
    // Puts a program name in front, where argv[0] stands, so the tests list just the real
    // arguments. The array has no closing null pointer as main's argv has: the parser must go by
    // the count.
    ECommandLineResult Parse(std::vector<const char*> args, TShellOptions* options, std::string* error)
    {
        args.insert(args.begin(), "flitwing");
        return ParseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
    }

    TEST(CommandLineTest, EveryFlagIsRead)
    {
        TShellOptions o;
        std::string error;
        // Values come both as the next argument and after an equals sign (--documents=/d). An
        // ASSERT, because the fields below mean nothing after a failed parse.
        ASSERT_EQ(Parse({"--bundle", "/b", "--documents=/d", "--fullscreen", "--scale", "2", "--headless", "--frames",
                         "60", "--fixed-dt", "0.0166667", "--seed", "42", "--script", "/s", "--trace", "/t",
                         "--screenshot", "/tmp/p"},
                        &o, &error),
                  COMMANDLINE_RUN)
            << error;
        EXPECT_EQ(o.bundleDir, "/b");
        EXPECT_EQ(o.documentsDir, "/d");
        EXPECT_TRUE(o.bFullscreen);
        EXPECT_EQ(o.nScale, 2);
        EXPECT_TRUE(o.bHeadless);
        EXPECT_EQ(o.nFrames, 60);
        EXPECT_DOUBLE_EQ(o.fFixedDt, 0.0166667);
        EXPECT_TRUE(o.bHasSeed);
        EXPECT_EQ(o.nSeed, 42u);
        EXPECT_EQ(o.scriptFile, "/s");
        EXPECT_EQ(o.traceFile, "/t");
        EXPECT_EQ(o.screenshotFile, "/tmp/p");
        EXPECT_EQ(Parse({"--version"}, &o, &error), COMMANDLINE_VERSION);
        EXPECT_EQ(Parse({"--frames", "3", "--help"}, &o, &error), COMMANDLINE_HELP);
    }

    TEST(CommandLineTest, BadArgumentsAreNamed)
    {
        struct Case
        {
            std::vector<const char*> args;
            const char* szNamed;
        };
        // The second string must occur in the error. 12x is a number with a tail, 4294967296 is
        // one more than 32 unsigned bits hold, and 0.0000999 lies just under the lowest step,
        // 0.0001.
        const std::vector<Case> cases = {
            {{"--fly"}, "--fly"},
            {{"--frames"}, "--frames"},
            {{"--frames", "0"}, "--frames"},
            {{"--frames", "12x"}, "12x"},
            {{"--frames", "-5"}, "--frames"},
            {{"--fixed-dt", "0"}, "--fixed-dt"},
            {{"--fixed-dt", "nan"}, "--fixed-dt"},
            {{"--fixed-dt", "0.9"}, "--fixed-dt"},
            {{"--fixed-dt", "1e-300"}, "0.0001 to 0.5"},
            {{"--fixed-dt", "0.0000999"}, "--fixed-dt"},
            {{"--screenshot", "/no/such/dir/s.png"}, "--screenshot"},
            {{"--screenshot", "/tmp"}, "--screenshot"},
            {{"--seed", "4294967296"}, "--seed"},
            {{"--scale", "0"}, "--scale"},
            {{"--windowed", "--fullscreen"}, "--fullscreen"},
            {{"--headless=yes"}, "--headless=yes"},
            {{"--trace="}, "--trace"},
            {{"game.dat"}, "game.dat"},
        };
        for (const Case& c : cases)
        {
            // Fresh for each case, so text left by an earlier one cannot satisfy the search.
            TShellOptions o;
            std::string error;
            EXPECT_EQ(Parse(c.args, &o, &error), COMMANDLINE_ERROR) << c.szNamed;
            EXPECT_NE(error.find(c.szNamed), std::string::npos) << error;
        }
    }

    TEST(ScriptTest, EventsAreReadAndOrderedByFrame)
    {
        const std::string text =
            "# comment line\n"
            "5 tap 240 160   # trailing comment\n"
            "\n"
            "1 down 0 10.5 20\n"
            "2 move 0 30 40\n"
            "3 up 0\n"
            "3 cancel 1\n"
            "4 tilt -0.6 0.2 -0.8\n"
            "4 key Left down\n"
            "6 focus lost\n"
            "7 focus gained\n"
            "8 screenshot /tmp/x.png\n"
            "9 quit\n";
        std::vector<TScriptEvent> events;
        std::string error;
        ASSERT_TRUE(ParseScript(text, "s.txt", &events, &error)) << error;
        // Eleven lines carry an event, and the tap makes two of its line, a down and an up.
        ASSERT_EQ(events.size(), 12u);
        std::vector<long> frames;
        for (const TScriptEvent& e : events)
            frames.push_back(e.nFrame);
        // The tap is written first but sorts behind frames 1 to 4; its up, two frames after 5,
        // shares frame 7 with a focus line.
        EXPECT_EQ(frames, (std::vector<long>{1, 2, 3, 3, 4, 4, 5, 6, 7, 7, 8, 9}));
        EXPECT_EQ(events[0].eType, TScriptEvent::EVENT_DOWN);
        EXPECT_FLOAT_EQ(events[0].fX, 10.5f);
        // The tap: down at 5 and up at 7 on one finger of its own.
        EXPECT_EQ(events[6].eType, TScriptEvent::EVENT_DOWN);
        // Within a frame the file's order holds: the tap's up comes first.
        EXPECT_EQ(events[8].eType, TScriptEvent::EVENT_UP);
        EXPECT_EQ(events[6].nSlot, events[8].nSlot);
        EXPECT_EQ(events[9].eType, TScriptEvent::EVENT_FOCUS);
        EXPECT_TRUE(events[9].bFlag);
        // Finger 0 belongs to the script's own down, move and up lines; a tap on the same slot
        // could cut into a drag.
        EXPECT_NE(events[6].nSlot, 0);
        EXPECT_EQ(events[5].nKey, SDLK_LEFT);
        EXPECT_TRUE(events[5].bFlag);
        EXPECT_FALSE(events[7].bFlag);
        EXPECT_EQ(events[10].file, "/tmp/x.png");

        CScriptPlayer player;
        player.SetEvents(events);
        EXPECT_TRUE(player.TakeFrame(0).empty());
        EXPECT_EQ(player.TakeFrame(1).size(), 1u);
        // Frame 2 was not asked for, so its move comes out with the up and the cancel of frame 3:
        // skipping a frame loses no event.
        EXPECT_EQ(player.TakeFrame(3).size(), 3u);   // frames 2 and 3
        EXPECT_FALSE(player.IsEmpty());
    }

    TEST(ScriptTest, MalformedLinesAreNamedByNumber)
    {
        // Among them are values just past an edge: x 480, y -1 and a tilt of -8.01. 1e40 is more
        // than a float holds, and of two carriage returns at the end one is too many.
        const char* const bad[] = {
            "tap 1 2",        "x tap 1 2",      "-1 tap 1 2",     "1 tap 1",         "1 tap 480 10",
            "1 tap 10 -1",    "1 down a 1 2",   "1 move 0 1",     "1 up",            "1 tilt 1 2",
            "1 key Nokey up", "1 key Left hold", "1 focus away",  "1 screenshot",    "1 quit now",
            "1 jump",         "1 tap 1e40 2",   "1 down -1 1 1",
            "1 tilt 1e30 1e30 -1e30",         "1 tilt 0 -8.01 0",                 "1 tilt inf 0 0",
            "1 screenshot /no/such/dir/x.png", "1 screenshot /tmp/",              "1 quit\x01",
            "1 quit # \x1b[2J",               "1\vquit",                         "1 quit\r\r",
        };
        for (const char* line : bad)
        {
            std::vector<TScriptEvent> events;
            std::string error;
            const std::string text = "0 quit\n# fine\n" + std::string(line) + "\n";
            EXPECT_FALSE(ParseScript(text, "s.txt", &events, &error)) << line;
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(error.rfind("s.txt:3: ", 0), 0u) << error;
        }
        std::vector<TScriptEvent> events;
        std::string error;
        // The zero byte is added as a char, since a string literal would end the text there.
        EXPECT_FALSE(ParseScript(std::string("0 quit\n1 qu") + '\0' + "it\n", "s.txt", &events, &error));
        EXPECT_EQ(error, "s.txt:2: control byte 0x00 in the line");
    }

    // The edges that stay: a tab between words, a line's closing carriage
    // return, and readings of up to 8 g.
    TEST(ScriptTest, TabsLineEndingsAndStrongReadingsAreAccepted)
    {
        std::vector<TScriptEvent> events;
        std::string error;
        ASSERT_TRUE(ParseScript("1\ttilt 8 -8 0\r\n2 tilt -0.6\t0 -0.8 # fine\r\n", "s.txt", &events, &error))
            << error;
        ASSERT_EQ(events.size(), 2u);
        EXPECT_FLOAT_EQ(events[0].fAccel[0], 8.0f);
        EXPECT_FLOAT_EQ(events[0].fAccel[1], -8.0f);
    }
}
