#include "File/FileSystem.h"

#include "Core/CoreFunctions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

// Every byte, across short writes and interruptions.
bool WriteAll(int descriptor, const unsigned char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written <= 0)
        {
            errno = written == 0 ? EIO : errno;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes the new file whole, gives it its mode and puts it on the disk
// before anything renames it; closes it either way.
bool FillAndClose(int descriptor, const unsigned char* data, std::size_t size, unsigned int mode)
{
    const bool done = WriteAll(descriptor, data, size) && ::fchmod(descriptor, static_cast<mode_t>(mode)) == 0 &&
                      ::fsync(descriptor) == 0;
    const int reason = errno;
    if (::close(descriptor) != 0 && done)
    {
        return false; // errno is the close's
    }
    errno = reason;
    return done;
}

std::string DirectoryOf(const std::string& path)
{
    const std::string::size_type last = path.find_last_of('/');
    if (last == std::string::npos)
    {
        return ".";
    }
    return last == 0 ? "/" : path.substr(0, last);
}

// Makes the rename itself survive a crash. A file system that cannot sync
// a directory (EINVAL) has nothing more to give.
bool SyncDirectory(const std::string& directory)
{
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
    {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
    return synced;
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

int WriteFileReplacing(const char* path, const void* data, unsigned long size, unsigned int mode)
{
    if (core::IsEmptyString(path) || (data == nullptr && size != 0))
    {
        errno = EINVAL;
        return 1;
    }
    const std::string target(path);
    if (target.find('/') != std::string::npos && !CreateParentDirectories(path))
    {
        return 1;
    }
    // A fresh name every time, made exclusively: whatever already sits at
    // any name beside the file (a link, a directory, a pipe, a temporary
    // left by a killed save) is never opened, and never blocks the save.
    std::string temporary = target + ".XXXXXX";
    const int descriptor = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (descriptor < 0)
    {
        return 1;
    }
    if (!FillAndClose(descriptor, static_cast<const unsigned char*>(data), size, mode) ||
        ::rename(temporary.c_str(), path) != 0)
    {
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        return 1;
    }
    return SyncDirectory(DirectoryOf(target)) ? 0 : 1;
}

} // namespace file
