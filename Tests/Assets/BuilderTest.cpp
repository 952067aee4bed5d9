// The asset builder itself: it writes the same bundle on every run (so a
// rebuild changes nothing) and every file the registries name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AssetFiles.h"
#include "TempDir.h"
#include "Loaders/GameCollisions.h"
#include "Loaders/GameFonts.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Loaders/GameTextures.h"

using namespace assettest;

TEST(AssetBuilder, WritesTheSameBundleEveryTime)
{
    // The builder is looked for relative to the bundle's parent directory, so a bundle elsewhere,
    // for example one named by the environment, leads to a skip and not a failure.
    const std::filesystem::path builder =
        std::filesystem::path(BundleDir()).parent_path() / "Tools" / "AssetBuilder" / "assetbuilder";
    if (!std::filesystem::exists(builder))
        GTEST_SKIP() << "the builder is not in this build tree";
    const testsupport::TempDir scratch;
    const std::filesystem::path out = scratch.File("rebuilt");
    // The quotes keep paths with spaces whole for the shell.
    const std::string command = "\"" + builder.string() + "\" \"" + out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // The list comes from the loaders' own tables, so a file that is registered but not built
    // fails below.
    std::vector<std::string> files;
    for (const auto& row : GameTextures::TextureFiles)
        files.push_back(row.szPath);
    files.insert(files.end(), std::begin(GameModels::ModelFiles), std::end(GameModels::ModelFiles));
    files.insert(files.end(), std::begin(GameCollisions::CollisionFiles), std::end(GameCollisions::CollisionFiles));
    files.insert(files.end(), std::begin(GameSounds::SoundFiles), std::end(GameSounds::SoundFiles));
    files.push_back(GameFonts::FontFiles[0].szFile);
    files.insert(files.end(), std::begin(GameLayouts::LayoutFiles), std::end(GameLayouts::LayoutFiles));
    // Adding or removing a registered file means changing this count as well.
    EXPECT_EQ(files.size(), 67u);
    for (const std::string& rel : files)
    {
        const std::vector<unsigned char> again = ReadBytes((out / rel).string());
        // ReadBytes returns an empty buffer for an unreadable file. Without this check, a file
        // absent from both bundles would compare as equal.
        EXPECT_FALSE(again.empty()) << rel;
        EXPECT_TRUE(again == ReadBytes(BundlePath(rel))) << rel << " differs from the built bundle";
    }
}
