// The benchmark's floor: the game's context and presentation with nothing
// drawn (see iPhoneBoot/FloorProgram.h).
//
//   flitwing_floor FRAMES [--windowed] [--paced]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "iPhoneBoot/FloorProgram.h"

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long frames = argc > 1 ? std::strtol(argv[1], &end, 10) : 0;
    bool windowed = false;
    bool paced = false;
    // The order matters: with no argument end is still null, and argc < 2 settles the result
    // before end is dereferenced. Input like "12x" fails because end stops at the x.
    bool usage = argc < 2 || end == argv[1] || *end != '\0' || frames <= 0;
    for (int i = 2; i < argc && !usage; ++i)
    {
        // A flag matches only while it is still unset, so giving it twice ends in the usage error.
        if (std::strcmp(argv[i], "--windowed") == 0 && !windowed)
            windowed = true;
        else if (std::strcmp(argv[i], "--paced") == 0 && !paced)
            paced = true;
        else
            usage = true;
    }
    if (usage)
    {
        std::fprintf(stderr, "usage: flitwing_floor FRAMES [--windowed] [--paced]\n");
        return 2;
    }
    return RunFloorProgram(frames, windowed, paced);
}
