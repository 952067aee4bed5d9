// The PNG writer the screenshot and the gallery share: RGBA in, top row
// first, an opaque RGB file out; a missing picture or path is a failure with
// a message and leaves no file.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Render/PngWriter.h"
#include "TempDir.h"

namespace
{
    struct TDecoded
    {
        int width = 0;
        int height = 0;
        bool hasAlpha = true;
        std::vector<std::uint8_t> rgb;
    };

    TDecoded Decode(const std::string& path)
    {
        TDecoded out;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str()))
            return out;
        out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        image.format = PNG_FORMAT_RGB;
        out.rgb.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr))
            return out;
        out.width = static_cast<int>(image.width);
        out.height = static_cast<int>(image.height);
        return out;
    }
}

TEST(PngWriter, WritesTheRowsTopFirstAndDropsTheAlpha)
{
    const testsupport::TempDir dir;
    const std::string path = dir.File("picture.png");
    // 3 x 2: every pixel its own colour, with alphas that must not matter.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 6; ++i)
    {
        const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(10 * i), static_cast<std::uint8_t>(100 + i),
                                       static_cast<std::uint8_t>(250 - i), static_cast<std::uint8_t>(40 * i)};
        rgba.insert(rgba.end(), pixel, pixel + 4);
    }
    std::string error;
    ASSERT_TRUE(renderer::WritePNG(path, rgba, 3, 2, &error)) << error;

    const TDecoded decoded = Decode(path);
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_FALSE(decoded.hasAlpha);
    std::vector<std::uint8_t> expected;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        expected.insert(expected.end(), rgba.begin() + i, rgba.begin() + i + 3);
    EXPECT_EQ(decoded.rgb, expected);
}

TEST(PngWriter, NoPictureOrNoPlaceIsAFailureThatWritesNothing)
{
    const testsupport::TempDir dir;
    struct Case
    {
        const char* what;
        std::string path;
        int width, height;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"no pixels", dir.File("a.png"), 0, 0, 0},
        {"fewer bytes than the size", dir.File("b.png"), 4, 4, 4 * 4 * 4 - 1},
        {"more bytes than the size", dir.File("c.png"), 4, 4, 4 * 4 * 4 + 4},
        {"a negative size", dir.File("d.png"), -2, -2, 16},
        {"a folder that does not exist", dir.File("missing/e.png"), 2, 2, 16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(renderer::WritePNG(c.path, std::vector<std::uint8_t>(c.bytes, 128), c.width, c.height, &error));
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
}
