/*
 * Turns the program's arguments into a TShellOptions and tells the caller whether to run, show the
 * help or version, or report an error. ParseCommandLine goes through the arguments once, splits
 * the --flag=value form, fetches a separate value where the flag needs one and leaves checking and
 * storing it to ApplyValue. The options gather in a local object that reaches the caller only when
 * the answer is COMMANDLINE_RUN.
 */
#include "iPhoneBoot/CommandLine.h"

#include "Core/iphone/CIPhonePaths.h"
#include "iPhoneBoot/TextNumbers.h"

namespace
{
    const char* const USAGE =
        "Usage: flitwing [OPTION]...\n"
        "A small 3D arcade flying game.\n"
        "\n"
        "  --bundle DIR        read the game's assets from DIR\n"
        "  --documents DIR     keep records and options in DIR\n"
        "                      (default $XDG_DATA_HOME/flitwing or ~/.local/share/flitwing)\n"
        "  --windowed          start in a window (the default)\n"
        "  --fullscreen        start full screen\n"
        "  --scale N           window size N x 480x320 (default: the largest that fits, at most 3)\n"
        "  --headless          no window; everything else runs for real\n"
        "  --frames N          stop after N frames and exit\n"
        "  --fixed-dt SECONDS  advance every frame by SECONDS (0.0001 to 0.5);\n"
        "                      with --headless the frames run back to back\n"
        "  --seed N            seed the random numbers with N instead of the time\n"
        "  --script FILE       play input events from FILE (see README)\n"
        "  --trace FILE        write one JSON object per frame to FILE\n"
        "  --screenshot FILE   save the last frame as a 480x320 PNG\n"
        "  --help              show this help and exit\n"
        "  --version           show the version and exit\n"
        "\n"
        "Keys: arrows or WASD fly, 1 2 3 choose the speed, Esc or P pause,\n"
        "F11 or Alt+Enter toggle full screen; the mouse taps the screen.\n";

    // A frame shorter than this would make the game crawl (a value that is 0
    // as a float would stop it for good).
    const double MIN_FIXED_DT = 1e-4;
    // Both limits are also spelled out in the usage text and in the --fixed-dt error message, so
    // the three must change together.
    const double MAX_FIXED_DT = 0.5;

    // Both limits are themselves allowed, and *value is left alone on failure. In the options 0
    // means wall-clock time, so a typed 0 has to be refused here instead of quietly choosing that
    // mode.
    bool ParseSeconds(const std::string& text, double* value)
    {
        double parsed = 0.0;
        if (!ParseFinite(text, &parsed) || parsed < MIN_FIXED_DT || parsed > MAX_FIXED_DT)
            return false;
        *value = parsed;
        return true;
    }

    // The flags that take a value.
    bool TakesValue(const std::string& flag)
    {
        // This list and the branches of ApplyValue belong together: a flag added here without a
        // branch of its own there would be handled as --seed.
        static const char* const flags[] = {"--bundle", "--documents", "--scale", "--frames", "--fixed-dt",
                                            "--seed", "--script", "--trace", "--screenshot"};
        for (const char* f : flags)
            if (flag == f)
                return true;
        return false;
    }

    // Expects a flag that TakesValue accepts. When it returns false, error holds the full message;
    // when it returns true, the option is stored.
    bool ApplyValue(const std::string& flag, const std::string& value, TShellOptions* o, std::string* error)
    {
        long number = 0;
        if (flag == "--bundle" || flag == "--documents" || flag == "--script" || flag == "--trace" ||
            flag == "--screenshot")
        {
            // An inline form such as "--trace=" arrives here with an empty value.
            if (value.empty())
            {
                *error = flag + " needs a non-empty path";
                return false;
            }
            std::string path = core::iphone::MakeAbsolute(value);
            if (flag == "--bundle")
                o->bundleDir = path;
            else if (flag == "--documents")
                o->documentsDir = path;
            else if (flag == "--script")
                o->scriptFile = path;
            else if (flag == "--trace")
                o->traceFile = path;
            else
                o->screenshotFile = path;
            // The screenshot is written after the last frame: a place it
            // cannot go is found now, before anything runs.
            if (flag == "--screenshot" && !core::iphone::CheckOutputFile(path, error))
            {
                *error = "--screenshot: " + *error;
                return false;
            }
            return true;
        }
        if (flag == "--scale")
        {
            if (!ParseLong(value, 1, 8, &number))
            {
                *error = "--scale needs a whole number from 1 to 8, not '" + value + "'";
                return false;
            }
            o->nScale = static_cast<int>(number);
            return true;
        }
        if (flag == "--frames")
        {
            // 0 is refused because nFrames uses it for running until the window closes, the
            // opposite of a frame limit.
            if (!ParseLong(value, 1, 1000000000L, &number))
            {
                *error = "--frames needs a whole number of at least 1, not '" + value + "'";
                return false;
            }
            o->nFrames = number;
            return true;
        }
        if (flag == "--fixed-dt")
        {
            if (!ParseSeconds(value, &o->fFixedDt))
            {
                *error = "--fixed-dt needs seconds from 0.0001 to 0.5, not '" + value + "'";
                return false;
            }
            return true;
        }
        // --seed
        if (!ParseLong(value, 0, 4294967295L, &number))
        {
            *error = "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
            return false;
        }
        // 0 is a valid seed, so a flag of its own records that one was given.
        o->bHasSeed = true;
        o->nSeed = static_cast<unsigned int>(number);
        return true;
    }
}

const char* GetUsageText()
{
    return USAGE;
}

ECommandLineResult ParseCommandLine(int argc, const char* const* argv, TShellOptions* options,
                                    std::string* error)
{
    // A later flag overwrites an earlier one: "--scale 2 --scale 3" leaves 3.
    TShellOptions parsed;
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        std::string flag = arg;
        std::string value;
        bool hasInlineValue = false;
        // The split is at the first equals sign, so "--trace=a=b.txt" gives the value "a=b.txt".
        // An argument that does not begin with two dashes is never split.
        std::size_t equals = arg.find('=');
        if (arg.compare(0, 2, "--") == 0 && equals != std::string::npos)
        {
            flag = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            hasInlineValue = true;
        }

        if (TakesValue(flag))
        {
            if (!hasInlineValue)
            {
                if (i + 1 >= argc)
                {
                    *error = flag + " needs a value";
                    return COMMANDLINE_ERROR;
                }
                // The next argument is taken as it stands, even when it looks like a flag, and the
                // loop then steps over it: "--trace --headless" names a trace file "--headless".
                value = argv[++i];
            }
            if (!ApplyValue(flag, value, &parsed, error))
                return COMMANDLINE_ERROR;
            continue;
        }
        // The flags that remain take no value, so "--headless=1" is turned away, with the whole
        // argument in the message.
        if (hasInlineValue)
        {
            *error = "unknown option '" + arg + "'";
            return COMMANDLINE_ERROR;
        }
        if (flag == "--windowed")
            parsed.bWindowed = true;
        else if (flag == "--fullscreen")
            parsed.bFullscreen = true;
        else if (flag == "--headless")
            parsed.bHeadless = true;
        else if (flag == "--help" || flag == "-h")
            help = true;
        else if (flag == "--version")
            version = true;
        else
        {
            *error = "unknown option '" + arg + "'";
            return COMMANDLINE_ERROR;
        }
    }
    // Checked after the loop, so the order of the two flags does not matter.
    if (parsed.bWindowed && parsed.bFullscreen)
    {
        *error = "--windowed and --fullscreen exclude each other";
        return COMMANDLINE_ERROR;
    }
    // Help and version are answered only once the whole line has parsed: "--help --bogus" is an
    // error. With both given, help wins.
    if (help)
        return COMMANDLINE_HELP;
    if (version)
        return COMMANDLINE_VERSION;
    *options = parsed;
    // For each other result the caller's options stay as they were.
    return COMMANDLINE_RUN;
}
