#ifndef FUZZ_SCRATCHFILE_H
#define FUZZ_SCRATCHFILE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <stdlib.h>
#include <unistd.h>

namespace fuzzsupport
{
    // One file in a directory of its own, for loaders that take a path;
    // removed when the fuzzer exits. In memory where there is a tmpfs:
    // rewriting a file on a disk file system every run makes the run wait
    // for the disk.
    class CScratchFile
    {
    public:
        CScratchFile(const char* prefix, const char* fileName)
        {
            for (const char* root : {"/dev/shm", "/tmp"})
            {
                std::string pattern = std::string(root) + "/" + prefix + "-XXXXXX";
                if (mkdtemp(&pattern[0]) != nullptr)
                {
                    m_dir = pattern;
                    m_path = m_dir + "/" + fileName;
                    return;
                }
            }
        }
        ~CScratchFile()
        {
            if (m_dir.empty())
                return;
            std::remove(m_path.c_str());
            rmdir(m_dir.c_str());
        }
        CScratchFile(const CScratchFile&) = delete;
        CScratchFile& operator=(const CScratchFile&) = delete;

        // Writes the bytes as the whole file; false when it cannot.
        bool Write(const std::uint8_t* data, std::size_t size) const
        {
            if (m_path.empty())
                return false;
            std::FILE* f = std::fopen(m_path.c_str(), "wb");
            if (f == nullptr)
                return false;
            const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
            return std::fclose(f) == 0 && written;
        }

        const std::string& Path() const { return m_path; }

    private:
        std::string m_dir;
        std::string m_path;
    };
}

#endif
