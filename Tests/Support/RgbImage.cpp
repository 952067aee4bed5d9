/*
 * Decodes a PNG with libpng's simplified API into tightly packed 8-bit RGB; the picture is filled
 * in only after the whole read succeeds, so either early return gives one without pixels.
 */
#include "RgbImage.h"

#include <png.h>

namespace testsupport
{
    RgbImage ReadPng(const std::string& path)
    {
        RgbImage image;
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&png, path.c_str()))
            return image;
        // Taken now because the next line replaces the file's own format with the one wanted.
        const bool hadAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        png.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
        if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
            return image;
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
        image.hadAlpha = hadAlpha;
        image.rgb = std::move(pixels);
        return image;
    }
}
