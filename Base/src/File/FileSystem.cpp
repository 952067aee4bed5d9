/*
 * Creates the directories above a file, renames and removes files, and replaces a file's contents
 * as a whole. WriteFileReplacing ties the helpers together: it makes the parent directories,
 * writes and flushes a temporary file, then renames it over the target, so a failed write leaves
 * the old contents in place. The bool helpers return true on success, while WriteFileReplacing
 * returns 0.
 */
#include "File/FileSystem.h"

#include "Core/CoreFunctions.h"
#include "File/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace file
{

namespace
{

bool IsDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One level, private to the user as data directories are; an existing
// directory counts as made.
bool MakeDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0)
    {
        return true;
    }
    return errno == EEXIST && IsDirectory(path);
}

} // namespace

bool CreateParentDirectories(const char* filePath)
{
    if (core::IsEmptyString(filePath))
    {
        return false;
    }
    const std::string path(filePath);
    const std::string::size_type last = path.find_last_of('/');
    if (last == std::string::npos)
    {
        return false;
    }
    const std::string directory = path.substr(0, last);
    if (directory.empty())
    {
        return true; // the root
    }
    if (IsDirectory(directory))
    {
        return true;
    }
    // Walk down from the top, making each missing level.
    for (std::string::size_type pos = directory.find('/', 1); pos != std::string::npos;
         pos = directory.find('/', pos + 1))
    {
        // For "/a/b/c" the search starts past the root and makes "/a", then "/a/b"; the last level
        // is left to the call after the loop. A doubled slash gives a prefix ending in '/', which
        // is skipped.
        const std::string level = directory.substr(0, pos);
        if (!level.empty() && level.back() != '/' && !MakeDirectory(level))
        {
            return false;
        }
    }
    return MakeDirectory(directory);
}

bool RenameFile(const char* from, const char* to)
{
    if (core::IsEmptyString(from) || core::IsEmptyString(to))
    {
        return false;
    }
    return std::rename(from, to) == 0;
}

bool RemoveFile(const char* path)
{
    if (core::IsEmptyString(path))
    {
        return false;
    }
    // A file that is already absent counts as removed.
    return std::remove(path) == 0 || errno == ENOENT;
}

int WriteFileReplacing(const char* path, const void* data, unsigned long size)
{
    if (core::IsEmptyString(path) || (data == nullptr && size != 0))
    {
        return 1;
    }
    if (!CreateParentDirectories(path))
    {
        return 1;
    }
    // The temporary sits beside the target, so the rename stays within one directory.
    const std::string temporary = std::string(path) + ".tmp";
    TFileHandle handle;
    if (FileOpen(temporary.c_str(), FILE_WRITE_BINARY, &handle) != 1)
    {
        return 1;
    }
    // The flush reaches the disk, so the close has nothing left to fail on.
    const bool written = FileWrite(data, size, &handle) == 1 && FileFlush(&handle) == 0;
    FileClose(&handle);
    if (!written || !RenameFile(temporary.c_str(), path))
    {
        RemoveFile(temporary.c_str());
        return 1;
    }
    return 0;
}

} // namespace file
