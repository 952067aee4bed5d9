#include "File/FileSystem.h"

#include "Core/CoreFunctions.h"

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

// One level; an existing directory counts as made.
bool MakeDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) == 0)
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
    return std::remove(path) == 0 || errno == ENOENT;
}

} // namespace file
