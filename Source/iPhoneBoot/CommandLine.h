#ifndef SOURCE_IPHONEBOOT_COMMANDLINE_H
#define SOURCE_IPHONEBOOT_COMMANDLINE_H

#include <string>

// The shell's own command line (the game itself has none).
struct TShellOptions
{
    std::string bundleDir;
    std::string documentsDir;
    bool bWindowed = false;
    bool bFullscreen = false;
    int nScale = 0;            // 0: the largest whole multiple that fits
    bool bHeadless = false;
    long nFrames = 0;          // 0: run until the window closes
    double fFixedDt = 0.0;     // 0: wall-clock frame time
    bool bHasSeed = false;
    unsigned int nSeed = 0;
    std::string scriptFile;
    std::string traceFile;
    std::string screenshotFile;
};

enum ECommandLineResult
{
    COMMANDLINE_RUN,
    COMMANDLINE_HELP,
    COMMANDLINE_VERSION,
    COMMANDLINE_ERROR
};

// Parses argv (argv[0] is the program). File paths are made absolute
// against the current directory, since the bundle becomes the working
// directory later. On COMMANDLINE_ERROR, error names the offending argument.
ECommandLineResult ParseCommandLine(int argc, const char* const* argv, TShellOptions* options,
                                    std::string* error);

const char* GetUsageText();

#endif
