#ifndef BASE_SRC_RENDER_TEXTUREINPUT_H
#define BASE_SRC_RENDER_TEXTUREINPUT_H

#include <cstdint>

#include "File/FileIO.h"

namespace renderer
{
    // No image file may decode to more than this (a 8192 x 8192 RGBA
    // picture), whatever its header claims.
    constexpr std::int64_t MAX_IMAGE_BYTES = 256LL * 1024 * 1024;

    // Bytes left in the file after the handle's position (0 when unknown).
    std::int64_t RemainingBytes(file::TFileHandle* handle);
}

#endif
