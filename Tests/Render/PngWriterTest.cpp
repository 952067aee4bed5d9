// The PNG writer the screenshot and the gallery share: RGBA in, top row
// first, an opaque RGB file out; a missing picture or path is a failure with
// a message and leaves no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Render/PngWriter.h"
#include "RgbImage.h"
#include "TempDir.h"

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

    const testsupport::RgbImage decoded = testsupport::ReadPng(path);
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_FALSE(decoded.hadAlpha);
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
