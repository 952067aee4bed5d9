#ifndef BASE_CORE_DEBUGASSERT_H
#define BASE_CORE_DEBUGASSERT_H

#include <cstdio>
#include <cstdlib>

// Assertions stay active in every build, the shipped program included: a
// broken invariant stops the program and names where it broke.
#define DBG_ASSERT(expr)                                                                      \
    do                                                                                        \
    {                                                                                         \
        if (!(expr))                                                                          \
        {                                                                                     \
            std::fprintf(stderr, "Assertion failed: %s, function %s, file %s, line %d.\n", #expr, \
                         __func__, __FILE__, __LINE__);                                       \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

#endif
