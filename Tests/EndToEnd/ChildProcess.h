#ifndef FLITWING_TESTS_ENDTOEND_CHILDPROCESS_H
#define FLITWING_TESTS_ENDTOEND_CHILDPROCESS_H

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace endtoend
{
    // A program the test runs beside itself: started with its own
    // environment variables set over the test's, its standard output and
    // error sent to a file, and killed when the object goes while it still
    // runs.
    class ChildProcess
    {
    public:
        using Environment = std::vector<std::pair<std::string, std::string>>;

        ChildProcess() = default;
        ~ChildProcess();
        ChildProcess(const ChildProcess&) = delete;
        ChildProcess& operator=(const ChildProcess&) = delete;

        // argv[0] is the program's path. keepFd, when not -1, stays open in
        // the child (for a server that reports through it). False when the
        // program could not be started.
        bool Start(const std::vector<std::string>& argv, const Environment& environment, const std::string& output,
                   int keepFd = -1);

        // False once the program has ended (or before it started).
        bool IsRunning();

        // The exit code once the program ended within the seconds given; -1
        // when it did not (it is then killed) or did not exit normally.
        int Wait(double seconds);

        // Asks the program to end (SIGTERM) and waits for it as Wait does.
        int Stop(double seconds = 5.0);

        // The running program's id; -1 once it ended or before it started.
        pid_t Pid() const { return m_pid; }

    private:
        pid_t m_pid = -1;
        int m_nExitCode = -1;
    };
}

#endif
