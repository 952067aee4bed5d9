// The gallery command draws every model through the engine into contact
// sheets; a sheet that comes out blank means the models or atlases broke.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "RgbImage.h"
#include "TempDir.h"

namespace
{
    // Distinct colours in a PNG, or -1 when it cannot be read.
    int DistinctColours(const std::string& path)
    {
        const testsupport::RgbImage image = testsupport::ReadPng(path);
        if (image.rgb.empty())
            return -1;
        std::set<unsigned> colours;
        for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3 * 7)
            colours.insert(image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]);
        return static_cast<int>(colours.size());
    }
}

TEST(Gallery, DrawsContactSheetsOfEveryModelAndAtlas)
{
    const std::filesystem::path bundle = assettest::BundleDir();
    const std::filesystem::path gallery = bundle.parent_path() / "gallery";
    if (!std::filesystem::exists(gallery))
        GTEST_SKIP() << "the gallery program is not built";
    const testsupport::TempDir scratch;
    const std::filesystem::path out = scratch.File("sheets");
    const std::string command = "\"" + gallery.string() + "\" \"" + bundle.string() + "\" \"" + out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* sheet : {"objects.png", "levels.png"})
        EXPECT_GT(DistinctColours((out / sheet).string()), 500) << sheet;
    for (const char* atlas : {"atlas-tex-levels-1.png", "atlas-tex-objects-1.png", "atlas-2d-resource-1.png"})
        EXPECT_TRUE(std::filesystem::exists(out / atlas)) << atlas;
}

// A sheet that cannot be written is a failure, not "contact sheets written".
TEST(Gallery, UnwritableSheetsAreAFailure)
{
    const std::filesystem::path bundle = assettest::BundleDir();
    const std::filesystem::path gallery = bundle.parent_path() / "gallery";
    if (!std::filesystem::exists(gallery))
        GTEST_SKIP() << "the gallery program is not built";
    const testsupport::TempDir scratch;
    const std::filesystem::path out = scratch.File("sheets");
    std::filesystem::create_directories(out / "objects.png"); // a directory where a sheet must go
    const std::string command =
        "\"" + gallery.string() + "\" \"" + bundle.string() + "\" \"" + out.string() + "\" > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_GT(DistinctColours((out / "levels.png").string()), 500) << "the other sheets are still drawn";
}
