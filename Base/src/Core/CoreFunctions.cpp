/*
 * Tests for empty strings and splits a path into drive, directory, name and extension.
 */
#include "Core/CoreFunctions.h"

#include <cstddef>
#include <cstring>

namespace core
{

namespace
{

// Copies [begin, end) into `out`, cut to the part limit, and terminates it.
void CopyPart(char* out, const char* begin, const char* end)
{
    if (out == nullptr)
    {
        return;
    }
    // A buffer needs PATH_PART_MAX + 1 bytes, the last for the terminator.
    std::size_t length = static_cast<std::size_t>(end - begin);
    if (length > static_cast<std::size_t>(PATH_PART_MAX))
    {
        length = PATH_PART_MAX;
    }
    std::memcpy(out, begin, length);
    out[length] = '\0';
}

} // namespace

bool IsEmptyString(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// "C:/data/a.b.txt" gives "C:", "/data/", "a.b" and ".txt". Any output may be null to skip it. A
// null or empty path leaves the outputs untouched.
void SplitPath(const char* path, char* drive, char* dir, char* name, char* ext)
{
    if (IsEmptyString(path))
    {
        return;
    }

    const char* start = path;
    if (path[1] == ':')
    {
        start = path + 2;
    }
    CopyPart(drive, path, start);

    const char* afterSeparator = nullptr;
    const char* lastDot = nullptr;
    const char* end = start;
    for (; *end != '\0'; ++end)
    {
        if (*end == '/' || *end == '\\')
        {
            afterSeparator = end + 1;
        }
        else if (*end == '.')
        {
            lastDot = end;
        }
    }

    const char* nameStart = start;
    if (afterSeparator != nullptr)
    {
        nameStart = afterSeparator;
    }
    CopyPart(dir, start, nameStart);

    // A dot inside a directory is no extension: "a.b/c" has the name "c" and an empty extension.
    // ".cfg" gives an empty name.
    if (lastDot != nullptr && lastDot >= nameStart)
    {
        CopyPart(name, nameStart, lastDot);
        CopyPart(ext, lastDot, end);
    }
    else
    {
        CopyPart(name, nameStart, end);
        CopyPart(ext, end, end);
    }
}

} // namespace core
