#ifndef FLITWING_FUZZ_SOUNDFUZZTARGET_H
#define FLITWING_FUZZ_SOUNDFUZZTARGET_H

// What the WAV and Ogg fuzz targets share: arbitrary bytes go to a sound
// reader through a real file, as the game loads its sounds. A rejected file
// must leave no data; an accepted one must own exactly the bytes it claims
// (every byte is read, for the sanitizers) and no more than `maxDataSize`.
#include <cstdint>
#include <cstdlib>

#include "Core/Endian.h"
#include "ScratchFile.h"
#include "Sound/CSound.h"

namespace soundfuzz
{

class CTarget
{
public:
    using Reader = int (snd::CSound::*)(const char*);

    CTarget(const char* name, Reader reader) : m_file(name, "input"), m_reader(reader) { core::EndianCheck(); }

    void Run(const std::uint8_t* data, std::size_t size, long long maxDataSize) const
    {
        if (!m_file.Write(data, size))
        {
            std::abort();
        }
        snd::CSound sound;
        const int result = (sound.*m_reader)(m_file.Path().c_str());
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
    fuzzsupport::CScratchFile m_file;
    Reader m_reader;
};

} // namespace soundfuzz

#endif
