#ifndef FUZZ_SAVE_SUPPORT_H
#define FUZZ_SAVE_SUPPORT_H

// Shared by the save-file fuzz targets: a private documents directory with
// the save paths pointing into it, and the input written there as a file.

#include "SaveData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzzsave
{

// In memory where the machine has it: every input is written as a file.
inline void UsePrivateDocuments(const char* prefix)
{
    struct stat info;
    const bool inMemory = ::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/dev/shm", W_OK) == 0;
    std::string pattern = std::string(inMemory ? "/dev/shm/" : "/tmp/") + prefix + "-XXXXXX";
    if (::mkdtemp(&pattern[0]) == nullptr || BuildSaveFilePaths(pattern.c_str()) != 0)
    {
        std::abort();
    }
    static std::string directory;
    directory = pattern;
    std::atexit([] {
        std::remove(gSaveData.szRecordsPath);
        std::remove(gSaveData.szOptionsPath);
        ::rmdir(directory.c_str());
    });
}

inline void WriteInput(const char* path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr)
    {
        std::abort();
    }
    if (size != 0 && std::fwrite(data, 1, size, f) != size)
    {
        std::abort();
    }
    std::fclose(f);
}

} // namespace fuzzsave

#endif
