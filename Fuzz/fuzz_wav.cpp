// The WAV reader on arbitrary bytes: sample data never exceeds the file.
#include "SoundFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const soundfuzz::CTarget target("fuzz_wav", &snd::CSound::LoadWAV);
    target.Run(data, size, static_cast<long long>(size));
    return 0;
}
