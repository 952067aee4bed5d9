/*
 * Turns the command line into a running game: options are parsed, a requested script is read and
 * the bundle and documents directories are settled before the run loop starts. What was settled
 * goes to flitwingApp as launch options, and control then passes to UIApplicationMain until the
 * game ends. A failure in these early steps is reported on stderr and ends with status 2, while
 * the run loop's own status is handed back to the shell. The trace object lives in main and is
 * lent to the run loop by pointer, so it is closed only after the loop has returned.
 */
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CFlitwing.h"
#include "Core/SanitizerDefaults.h"
#include "Core/iphone/CIPhonePaths.h"
#include "iPhoneBoot/CTrace.h"
#include "iPhoneBoot/CommandLine.h"
#include "iPhoneBoot/GLDrawable.h"
#include "iPhoneBoot/ScriptPlayer.h"
#include "iPhoneBoot/UIApplication.h"

#ifndef FLITWING_VERSION
#define FLITWING_VERSION "0"
#endif
#ifndef FLITWING_BUILD_BUNDLE
#define FLITWING_BUILD_BUNDLE ""
#endif

#if defined(__SANITIZE_ADDRESS__)
// SDL keeps the record of the GL library it loaded once for the whole run
// (see UIApplication.cpp), and on X11 libdbus, which SDL talks to, keeps a
// buffer to the end; those allocations are the libraries', not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n";
}

// Stops the leak checker from listing the suppressions it matched, which would otherwise add text
// to stderr at exit.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace
{
    // Kept apart from the 1 of UIApplicationMain, so a calling script can tell a refused request
    // from a run that failed.
    const int EXIT_USAGE = 2;

    // Asks the kernel where the running program is, so the answer depends on neither argv[0] nor
    // the working directory. /opt/game/bin/flitwing gives /opt/game/bin, and a failed read gives
    // an empty string.
    std::string ExecutableDirectory()
    {
        std::vector<char> path(PATH_MAX + 1, '\0');
        // readlink writes no terminating NUL, so the string below is built from the returned
        // length.
        ssize_t length = readlink("/proc/self/exe", path.data(), PATH_MAX);
        if (length <= 0)
            return std::string();
        std::string exe(path.data(), static_cast<std::size_t>(length));
        std::size_t slash = exe.rfind('/');
        return slash == std::string::npos ? std::string() : exe.substr(0, slash);
    }

    int Fail(const std::string& message)
    {
        std::fprintf(stderr, "flitwing: %s\n", message.c_str());
        return EXIT_USAGE;
    }

    // Paths the frame will use, settled before anything starts. A path the
    // user gave that cannot be used stops the program; a default place that
    // cannot be used is reported and the game runs without it.
    bool SettlePaths(const TShellOptions& options, core::iphone::TLaunchOptions* launch, std::string* error)
    {
        std::string message;
        if (!core::iphone::ResolveBundlePath(options.bundleDir, ExecutableDirectory(), FLITWING_BUILD_BUNDLE,
                                             &launch->bundlePath, &message))
        {
            if (!options.bundleDir.empty())
            {
                *error = "--bundle: " + message;
                return false;
            }
            std::fprintf(stderr, "flitwing: %s; running without assets\n", message.c_str());
        }
        // A failed bundle search may have left its text here, and the documents step reports
        // through the same string.
        message.clear();
        // getenv gives null for an unset variable, which the resolver accepts. A directory that
        // does not exist yet draws no warning below, because access would fail on it merely for
        // being absent.
        if (!core::iphone::ResolveDocumentsPath(options.documentsDir, std::getenv("XDG_DATA_HOME"),
                                                std::getenv("HOME"), &launch->documentsPath, &message))
        {
            if (!options.documentsDir.empty())
            {
                *error = "--documents: " + message;
                return false;
            }
            std::fprintf(stderr, "flitwing: %s\n", message.c_str());
        }
        else if (core::iphone::IsDirectory(launch->documentsPath) && access(launch->documentsPath.c_str(), W_OK) != 0)
            std::fprintf(stderr, "flitwing: the documents directory %s is not writable; records and options "
                                 "will not be saved\n",
                         launch->documentsPath.c_str());
        return true;
    }
}

int main(int argc, char** argv)
{
    const auto programStart = std::chrono::steady_clock::now();
    TShellOptions options;
    std::string error;
    switch (ParseCommandLine(argc, argv, &options, &error))
    {
    case COMMANDLINE_ERROR:
        std::fprintf(stderr, "flitwing: %s\nTry 'flitwing --help'.\n", error.c_str());
        return EXIT_USAGE;
    case COMMANDLINE_HELP:
        std::fputs(GetUsageText(), stdout);
        return 0;
    case COMMANDLINE_VERSION:
        std::printf("flitwing %s\n", FLITWING_VERSION);
        return 0;
    case COMMANDLINE_RUN:
        break;
    }

    std::vector<TScriptEvent> script;
    if (!options.scriptFile.empty() && !LoadScript(options.scriptFile, &script, &error))
        return Fail(error);

    core::iphone::TLaunchOptions launch;
    if (!SettlePaths(options, &launch, &error))
        return Fail(error);
    // The flag travels with the number, so a seed of 0 differs from no seed.
    launch.bHasSeed = options.bHasSeed;
    launch.nSeed = options.nSeed;
    launch.fFixedFrameTime = options.fFixedDt;

    LimitRasteriserThreads();

    CTrace trace;
    if (!options.traceFile.empty() && !trace.Open(options.traceFile, &error))
        return Fail(error);

    flitwingApp.SetLaunchOptions(launch);
    int status = UIApplicationMain(options, std::move(script), trace.IsOpen() ? &trace : nullptr, programStart);
    if (!trace.Close())
    {
        std::fprintf(stderr, "flitwing: writing the trace %s failed\n", options.traceFile.c_str());
        // A run that already failed keeps its status; only 0 is turned into 1.
        status = status == 0 ? 1 : status;
    }
    return status;
}
