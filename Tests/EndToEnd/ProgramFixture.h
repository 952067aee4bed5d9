#ifndef FLITWING_TESTS_ENDTOEND_PROGRAMFIXTURE_H
#define FLITWING_TESTS_ENDTOEND_PROGRAMFIXTURE_H

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace endtoend
{
    // The program: as the environment names it, else the one this build made.
    inline std::string Binary()
    {
        const char* path = std::getenv("FLITWING_BINARY");
        return path != nullptr && path[0] != '\0' ? path : FLITWING_TEST_BINARY;
    }

    // Script lines from the main menu into a ring run at the airport that
    // starts at about frame 92 (at 60 frames a second).
    inline constexpr const char* INTO_A_RING_RUN =
        "10 tap 240 64\n"   // play
        "30 tap 460 160\n"  // pilot: forward
        "50 tap 460 160\n"  // plane: forward
        "60 tap 339 228\n"  // ring fly-through
        "70 tap 460 160\n"  // mode: forward
        "90 tap 460 160\n"; // location: forward starts the run

    // The raw text of a trace line's field ("\"CUIStateMainMenu\"", "0", ...);
    // empty when the line has no such key.
    inline std::string TraceField(const std::string& line, const std::string& key)
    {
        const std::string marker = "\"" + key + "\":";
        std::size_t at = line.find(marker);
        if (at == std::string::npos)
            return "";
        at += marker.size();
        const std::size_t end = line.find_first_of(",}", at);
        return line.substr(at, end - at);
    }

    // Runs the built program in a scratch directory of its own per test, removed
    // with everything in it; a test is skipped when the program is not built.
    class ProgramFixture : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (access(Binary().c_str(), X_OK) != 0)
                GTEST_SKIP() << "the flitwing program is not built";
        }

        // Runs the program headless, offscreen and silent with the given
        // arguments (quoted by the caller); keeps standard error in m_stderr.
        // Returns the exit code, -1 when the program did not exit.
        int RunHeadless(const std::string& args)
        {
            return RunProgram("SDL_VIDEODRIVER=offscreen", "--headless " + args);
        }

        // Runs the program silent under `env` with the given environment
        // changes ("-u NAME" or "NAME=value", quoted by the caller).
        int RunProgram(const std::string& environment, const std::string& args)
        {
            const std::string command = "env " + environment + " ALSOFT_DRIVERS=null '" + Binary() + "' " + args +
                                        " 2>'" + m_dir.File("stderr.txt") + "' >/dev/null";
            const int status = std::system(command.c_str());
            std::ifstream err(m_dir.File("stderr.txt"));
            std::stringstream text;
            text << err.rdbuf();
            m_stderr = text.str();
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }

        // The lines of a file in the scratch directory; none when it is missing.
        std::vector<std::string> ReadLines(const std::string& name) const
        {
            std::vector<std::string> lines;
            std::ifstream in(m_dir.File(name));
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            return lines;
        }

        testsupport::TempDir m_dir;
        std::string m_stderr;
    };
}

#endif
