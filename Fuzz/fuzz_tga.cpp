// Feeds arbitrary bytes to the TGA decoder as an open file.
#include "fuzz_texture_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzTextureDecoder(data, size, renderer::TEXTURE_FORMAT_TGA);
}
