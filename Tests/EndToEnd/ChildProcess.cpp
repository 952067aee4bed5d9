/*
 * Runs one program at a time through fork and execve and follows it by m_pid, which is -1 while
 * there is no child to collect. IsRunning does more than answer: it collects an ended child and
 * stores its exit code. Wait polls it, and Stop sends SIGTERM before waiting. Whichever path
 * collects the child also resets m_pid, so that the id, which the system may reuse, is not
 * signalled later.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace endtoend
{
    namespace
    {
        // The test's environment with the given variables set over it, as
        // "NAME=value" strings for execve (built before the fork: a forked
        // child of a program with threads may not allocate).
        std::vector<std::string> MergedEnvironment(const ChildProcess::Environment& overrides)
        {
            std::vector<std::string> merged;
            for (char** entry = environ; *entry != nullptr; ++entry)
            {
                const std::string text = *entry;
                bool replaced = false;
                // The "=" is part of the comparison, so overriding PATH does not drop a variable
                // named PATH_EXTRA.
                for (const auto& variable : overrides)
                    replaced = replaced || text.compare(0, variable.first.size() + 1, variable.first + "=") == 0;
                if (!replaced)
                    merged.push_back(text);
            }
            for (const auto& variable : overrides)
                merged.push_back(variable.first + "=" + variable.second);
            return merged;
        }

        // The pointers borrow from the strings, which must outlive them unchanged; execve needs
        // the closing null.
        std::vector<char*> Pointers(const std::vector<std::string>& strings)
        {
            std::vector<char*> pointers;
            for (const std::string& text : strings)
                pointers.push_back(const_cast<char*>(text.c_str()));
            pointers.push_back(nullptr);
            return pointers;
        }
    }

    ChildProcess::~ChildProcess()
    {
        Stop();
    }

    bool ChildProcess::Start(const std::vector<std::string>& argv, const Environment& environment,
                             const std::string& output, int keepFd)
    {
        if (argv.empty() || m_pid != -1)
            return false;
        const std::vector<char*> args = Pointers(argv);
        const std::vector<std::string> variables = MergedEnvironment(environment);
        const std::vector<char*> envp = Pointers(variables);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0)
            return false;
        const pid_t pid = fork();
        if (pid == 0)
        {
            // The child: only async-signal-safe calls until exec.
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            // Clears close-on-exec, which would otherwise shut the descriptor at execve.
            if (keepFd >= 0)
                fcntl(keepFd, F_SETFD, 0);
            execve(args[0], args.data(), envp.data());
            // Start has already returned true by then, so a program that cannot be run shows as
            // exit code 127. _exit skips the exit handlers and stream buffers copied from the
            // parent.
            _exit(127);
        }
        close(out);
        if (pid < 0)
            return false;
        m_pid = pid;
        return true;
    }

    bool ChildProcess::IsRunning()
    {
        if (m_pid == -1)
            return false;
        int status = 0;
        // Zero means the child is still running.
        if (waitpid(m_pid, &status, WNOHANG) == 0)
            return true;
        m_pid = -1;
        m_nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }

    int ChildProcess::Wait(double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (IsRunning())
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(m_pid, SIGKILL);
                // SIGKILL cannot be ignored, so this blocking wait ends, and it leaves no zombie.
                waitpid(m_pid, nullptr, 0);
                m_pid = -1;
                m_nExitCode = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return m_nExitCode;
    }

    int ChildProcess::Stop(double seconds)
    {
        // The check must stay: kill with a pid of -1 would signal every process the user may
        // signal.
        if (IsRunning())
            kill(m_pid, SIGTERM);
        return Wait(seconds);
    }
}
