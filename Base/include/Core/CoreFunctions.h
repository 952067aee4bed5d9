#ifndef BASE_CORE_COREFUNCTIONS_H
#define BASE_CORE_COREFUNCTIONS_H

namespace core
{

// Every part SplitPath writes holds at most this many characters plus the
// terminating zero, so buffers of PATH_PART_SIZE bytes suffice.
constexpr int PATH_PART_MAX = 255;
constexpr int PATH_PART_SIZE = PATH_PART_MAX + 1;

// True for a null pointer or an empty string.
bool IsEmptyString(const char* text);

// Splits a path into drive ("C:"), directory (with its trailing separator,
// '/' or '\\'), name and extension (with its dot). Any output may be null and
// is then not written; a null or empty path writes nothing.
void SplitPath(const char* path, char* drive, char* dir, char* name, char* ext);

} // namespace core

#endif
