#ifndef FLITWING_TESTS_SUPPORT_RGBIMAGE_H
#define FLITWING_TESTS_SUPPORT_RGBIMAGE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{
    // An RGB picture, top row first.
    struct RgbImage
    {
        int width = 0;
        int height = 0;
        // The file it came from had an alpha channel.
        bool hadAlpha = false;
        std::vector<std::uint8_t> rgb;

        const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    };

    // A PNG file as RGB; empty (no pixels) when it is missing, not a PNG or
    // not yet complete.
    RgbImage ReadPng(const std::string& path);
}

#endif
