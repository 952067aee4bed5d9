#ifndef BASE_CORE_NONAME_H
#define BASE_CORE_NONAME_H

namespace core
{
    // The OpenGL or OpenAL object name that names nothing: every bit set.
    constexpr unsigned int NO_NAME = 0xFFFFFFFFu;
    // The same value where a name is kept in an int (the sound handles).
    constexpr int NO_HANDLE = -1;
    static_assert(static_cast<unsigned int>(NO_HANDLE) == NO_NAME, "a handle holding nothing is NO_NAME");
}

#endif
