#ifndef FLITWING_FUZZ_SOUNDFUZZTARGET_H
#define FLITWING_FUZZ_SOUNDFUZZTARGET_H

// What the WAV and Ogg fuzz targets share: arbitrary bytes go to a sound
// reader through a real file, as the game loads its sounds. A rejected file
// must leave no data; an accepted one must own exactly the bytes it claims
// (every byte is read, for the sanitizers) and no more than `maxDataSize`.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "Core/Endian.h"
#include "Sound/CSound.h"

namespace soundfuzz
{

class CTarget
{
public:
    using Reader = int (snd::CSound::*)(const char*);

    CTarget(const char* name, Reader reader) : m_reader(reader)
    {
        core::EndianCheck();
        // Memory-backed when the machine has it: a file is written per run.
        const char* base = (access("/dev/shm", W_OK) == 0) ? "/dev/shm/" : "/tmp/";
        std::string pattern = std::string(base) + name + "_XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr)
        {
            std::abort();
        }
        m_dir = pattern;
        m_path = m_dir + "/input";
    }

    ~CTarget()
    {
        std::remove(m_path.c_str());
        rmdir(m_dir.c_str());
    }

    void Run(const std::uint8_t* data, std::size_t size, long long maxDataSize) const
    {
        std::FILE* out = std::fopen(m_path.c_str(), "wb");
        if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
        {
            std::abort();
        }
        snd::CSound sound;
        const int result = (sound.*m_reader)(m_path.c_str());
        if (result != 0 && (sound.m_pData != nullptr || sound.m_nDataSize != 0))
        {
            std::abort();
        }
        if (sound.m_nDataSize < 0 || sound.m_nDataSize > maxDataSize)
        {
            std::abort();
        }
        unsigned int sum = 0;
        for (int i = 0; sound.m_pData != nullptr && i < sound.m_nDataSize; ++i)
        {
            sum += sound.m_pData[i];
        }
        volatile unsigned int sink = sum;
        (void)sink;
    }

private:
    Reader m_reader;
    std::string m_dir;
    std::string m_path;
};

} // namespace soundfuzz

#endif
