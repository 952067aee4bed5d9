// Feeds arbitrary bytes to the item-layout reader: it must never read past
// the file, allocate beyond what the file holds, or keep records it could not
// read, and rings must come out sorted.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "Loaders/CQFMLayout.h"

namespace
{
    // The input goes through a real file, as the game loads its layouts;
    // memory-backed where the machine has it, and removed at exit.
    const std::string& ScratchPath()
    {
        static std::string path;
        if (path.empty())
        {
            std::string dir = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/fuzz-layout-XXXXXX";
            if (mkdtemp(&dir[0]) == nullptr)
                std::abort();
            path = dir + "/layout.qfml";
            static const std::string directory = dir;
            std::atexit([] {
                std::remove(path.c_str());
                rmdir(directory.c_str());
            });
        }
        return path;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = ScratchPath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return 0;
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    std::fclose(f);
    if (!written)
        return 0;

    CQFMLayout layout;
    layout.Load(path.c_str());
    const std::size_t records = layout.m_timeTrials.size() * CQFMLayout::RING_RECORD_SIZE +
                                layout.m_balloonBursts.size() * CQFMLayout::BALLOON_RECORD_SIZE +
                                layout.m_coinCollects.size() * CQFMLayout::COIN_RECORD_SIZE;
    if (records > size || layout.m_file.bIsOpen != 0)
        std::abort();
    for (std::size_t i = 1; i < layout.m_timeTrials.size(); ++i)
        if (CQFMLayout::SortTimeTrial(layout.m_timeTrials[i], layout.m_timeTrials[i - 1]))
            std::abort();
    return 0;
}
