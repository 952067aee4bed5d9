// Compiled into every test program: the suites run headless with OpenAL
// Soft's null driver unless the caller chose otherwise, and know where the
// built program and its bundle are.
#include <cstdlib>

#include "Core/SanitizerDefaults.h"

namespace
{
    struct HeadlessDefaults
    {
        HeadlessDefaults()
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            setenv("ALSOFT_DRIVERS", "null", 0);
            setenv("FLITWING_BUNDLE_DIR", FLITWING_TEST_BUNDLE, 0);
            setenv("FLITWING_BINARY", FLITWING_TEST_BINARY, 0);
        }
    };

    const HeadlessDefaults headlessDefaults;
}
