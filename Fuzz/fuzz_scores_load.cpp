// Feeds arbitrary bytes to the records-file loader as "FWScores.sav".
#include "SaveData.h"
#include "fuzz_save_support.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::memset(gSaveData.records, 0, sizeof(gSaveData.records));
    if (!fuzzsave::SaveFile("fuzz-scores", "FWScores.sav").Write(data, size))
    {
        std::abort();
    }
    const int result = LoadFlitwingData();

    const bool headerOk = size >= 4 && data[0] == 0x01 && data[1] == 0x00 && data[2] == 0x4A && data[3] == 0x09;
    if (result != (headerOk ? 0 : 1))
    {
        std::abort();
    }
    // Whatever the file held, every entry is safe to show and to index by.
    for (const auto& mode : gSaveData.records)
        for (const auto& difficulty : mode)
            for (const auto& location : difficulty)
                for (const TRecordEntry& entry : location)
                {
                    if (entry.szName[3] != '\0' || entry.nPilot > 5 || entry.nPlane > 2)
                    {
                        std::abort();
                    }
                }
    return 0;
}
