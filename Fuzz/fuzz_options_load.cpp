// Feeds arbitrary bytes to the options-file loader as "FWOptions.sav".
#include "SaveData.h"
#include "fuzz_save_support.h"

#include <cstdint>
#include <cstdlib>

namespace
{

bool InRange(int value, int high)
{
    return value >= 0 && value <= high;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetDefaultGameOptions();
    if (!fuzzsave::SaveFile("fuzz-options", "FWOptions.sav").Write(data, size))
    {
        std::abort();
    }
    const int result = LoadFlitwingOptions();

    const bool headerOk = size >= 4 && data[0] == 0x02 && data[1] == 0x00 && data[2] == 0x04 && data[3] == 0x00;
    if (!headerOk && result != 1)
    {
        std::abort();
    }
    // Loaded or rejected, every saved option stays a valid index.
    const TGameOptions& o = gGameOptions;
    if (!InRange(o.nDifficulty, 2) || !InRange(o.nControlType, 2) || !InRange(o.nButtonSide, 1) ||
        !InRange(o.nTiltResponse, 1) || !InRange(o.nCameraType, 1) || gGameInput.nControlType != o.nControlType)
    {
        std::abort();
    }
    return 0;
}
