#ifndef FLITWING_TESTS_RENDER_GLRECORDER_H
#define FLITWING_TESTS_RENDER_GLRECORDER_H

#include <sstream>
#include <string>
#include <vector>

// Records the GL calls made by the code under test. The test binary is
// linked with the linker's --wrap for each recorded function, so every call
// passes through a recording wrapper on its way to the real GL.
namespace glrecorder
{
    void Start();
    void Stop();
    // The calls since Start, each as "name(arg,arg,...)".
    const std::vector<std::string>& Calls();
    void Record(const std::string& call);

    inline void AppendArgs(std::ostringstream&) {}

    template <typename T, typename... Rest>
    void AppendArgs(std::ostringstream& out, T first, Rest... rest)
    {
        out << +first;
        if (sizeof...(rest) > 0)
            out << ',';
        AppendArgs(out, rest...);
    }

    // The text a call is recorded as; tests build their expectations with it.
    template <typename... Args>
    std::string Call(const char* name, Args... args)
    {
        std::ostringstream out;
        out << name << '(';
        AppendArgs(out, args...);
        out << ')';
        return out.str();
    }

    // How many recorded calls have the given function name.
    int CountOf(const char* name);
}

#endif
