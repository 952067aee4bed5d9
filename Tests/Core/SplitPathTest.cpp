/*
 * Checks how a path is split into drive, directory, name and extension, and the test for empty
 * strings. Split runs the function on buffers filled with a marker, so a test can tell an empty
 * part from one that was never written.
 */
#include "Core/CoreFunctions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

// Each buffer holds 255 characters and the terminator, the limit the cutting test relies on.
struct Parts
{
    char drive[256];
    char dir[256];
    char name[256];
    char ext[256];
};

Parts Split(const char* path)
{
    Parts parts;
    std::memset(&parts, 'x', sizeof(parts)); // unwritten parts stay marked
    for (char* part : {parts.drive, parts.dir, parts.name, parts.ext})
    {
        // Ends each buffer, so that even a part left unwritten can be compared as a string.
        part[255] = '\0';
    }
    core::SplitPath(path, parts.drive, parts.dir, parts.name, parts.ext);
    return parts;
}

TEST(CoreSplitPath, Table)
{
    struct Case
    {
        const char* path;
        const char* drive;
        const char* dir;
        const char* name;
        const char* ext;
    };
    // Both slashes separate directories, and the directory keeps its last one. The extension
    // starts at the last dot after it, dot included, so the dot in "dir.d/" does not count.
    const Case cases[] = {
        {"level/runway/runway.qfml", "", "level/runway/", "runway", ".qfml"},
        {"audio/crash.ogg", "", "audio/", "crash", ".ogg"},
        {"C:\\data\\tex\\sky.png", "C:", "\\data\\tex\\", "sky", ".png"},
        {"C:file.txt", "C:", "", "file", ".txt"},
        {"dir.d/noext", "", "dir.d/", "noext", ""},
        {"a/archive.tar.gz", "", "a/", "archive.tar", ".gz"},
        {"a/.hidden", "", "a/", "", ".hidden"},
        {"plain", "", "", "plain", ""},
        {"name.", "", "", "name", "."},
        {"/abs/dir/", "", "/abs/dir/", "", ""},
        {"mixed\\dir/sep.x", "", "mixed\\dir/", "sep", ".x"},
        {"x", "", "", "x", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const Parts parts = Split(c.path);
        EXPECT_STREQ(c.drive, parts.drive);
        EXPECT_STREQ(c.dir, parts.dir);
        EXPECT_STREQ(c.name, parts.name);
        EXPECT_STREQ(c.ext, parts.ext);
    }
}

TEST(CoreSplitPath, PartsAreCutTo255Characters)
{
    // The directory is 300 characters with its slash, so the cut at 255 also loses the slash.
    const std::string longDir(299, 'd');
    const std::string longName(300, 'n');
    const std::string path = longDir + "/" + longName + ".ext";
    const Parts parts = Split(path.c_str());
    EXPECT_EQ((longDir + "/").substr(0, 255), parts.dir);
    EXPECT_EQ(longName.substr(0, 255), parts.name);
    EXPECT_STREQ(".ext", parts.ext);
}

TEST(CoreSplitPath, NullOutputsAndEmptyPathWriteNothing)
{
    char name[256] = "keep";
    core::SplitPath("a/b.c", nullptr, nullptr, name, nullptr);
    EXPECT_STREQ("b", name);

    const Parts empty = Split("");
    EXPECT_EQ('x', empty.drive[0]);
    EXPECT_EQ('x', empty.dir[0]);
    EXPECT_EQ('x', empty.name[0]);
    EXPECT_EQ('x', empty.ext[0]);
    // A null path leaves the outputs alone, so the earlier "b" survives.
    core::SplitPath(nullptr, name, name, name, name);
    EXPECT_STREQ("b", name);
}

TEST(CoreStrings, IsEmptyString)
{
    EXPECT_TRUE(core::IsEmptyString(nullptr));
    EXPECT_TRUE(core::IsEmptyString(""));
    EXPECT_FALSE(core::IsEmptyString(" "));
}

} // namespace
