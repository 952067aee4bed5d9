#include "Loaders/HeapSettings.h"

// Any C library header says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapSettings
{
    namespace
    {
        // glibc's own starting threshold; setting it at all keeps it there.
        constexpr int MMAP_THRESHOLD = 128 * 1024;
    }

    void KeepLargeBuffersMapped()
    {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
#endif
    }
}
