// The Ogg Vorbis reader on arbitrary bytes: the decoded size stays within
// what the file can hold (4096 stereo 16-bit frames per byte) and the
// reader's cap of 64 MiB.
#include "SoundFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const soundfuzz::CTarget target("fuzz_ogg", &snd::CSound::LoadOGG);
    const long long byFile = static_cast<long long>(size) * 4096 * 4;
    const long long cap = 64LL * 1024 * 1024;
    target.Run(data, size, byFile < cap ? byFile : cap);
    return 0;
}
