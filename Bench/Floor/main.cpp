// The benchmark's floor: the game's context and presentation with nothing
// drawn (see iPhoneBoot/FloorProgram.h).
//
//   flitwing_floor FRAMES [--windowed]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "iPhoneBoot/FloorProgram.h"

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long frames = argc > 1 ? std::strtol(argv[1], &end, 10) : 0;
    const bool windowed = argc > 2 && std::strcmp(argv[2], "--windowed") == 0;
    if (argc < 2 || argc > 3 || end == argv[1] || *end != '\0' || frames <= 0 || (argc == 3 && !windowed))
    {
        std::fprintf(stderr, "usage: flitwing_floor FRAMES [--windowed]\n");
        return 2;
    }
    return RunFloorProgram(frames, windowed);
}
