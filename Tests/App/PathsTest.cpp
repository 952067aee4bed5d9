/*
 * Checks how the documents, bundle and output-file paths are chosen or refused, partly against
 * real files in a scratch directory. The resolvers return false with a reason in the error string,
 * and the tests look for a telling fragment of it instead of the full wording. Environment values
 * are passed as arguments, so the documents cases do not depend on the variables of whoever runs
 * them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Core/iphone/CIPhonePaths.h"
#include "TempDir.h"

namespace
{
    using core::iphone::ResolveBundlePath;
    using core::iphone::ResolveDocumentsPath;

    TEST(PathsTest, DocumentsDirectoryChoices)
    {
        struct Case
        {
            // Empty means that no directory was asked for, as main passes it when the option is
            // absent.
            const char* szRequested;
            const char* szXdg;   // null: unset
            const char* szHome;
            bool bOk;
            const char* szExpected;
        };
        // The order of choice is the requested path, then an absolute XDG directory, then the home
        // directory. Only the last two get a flitwing subdirectory: /data becomes /data/flitwing,
        // while /srv/save/ just loses its slash. A relative XDG value is passed over, and a
        // requested root is refused even though a home is there to fall back on.
        const Case cases[] = {
            {"/srv/save", "/x", "/home/u", true, "/srv/save"},
            {"/srv/save/", nullptr, nullptr, true, "/srv/save"},
            {"", "/data", "/home/u", true, "/data/flitwing"},
            {"", "", "/home/u", true, "/home/u/.local/share/flitwing"},
            {"", nullptr, "/home/u", true, "/home/u/.local/share/flitwing"},
            {"", "relative/dir", "/home/u", true, "/home/u/.local/share/flitwing"},
            {"", nullptr, nullptr, false, ""},
            {"", "", "", false, ""},
            {"/", nullptr, "/home/u", false, ""},
            {"//", nullptr, "/home/u", false, ""},
        };
        for (const Case& c : cases)
        {
            // A marker that no case expects as a result, so a refused call that still writes its
            // output is caught.
            std::string path = "unchanged";
            std::string error;
            bool ok = ResolveDocumentsPath(c.szRequested, c.szXdg, c.szHome, &path, &error);
            EXPECT_EQ(ok, c.bOk) << c.szRequested << " / " << (c.szXdg ? c.szXdg : "unset");
            if (ok)
                EXPECT_EQ(path, c.szExpected);
            else
            {
                EXPECT_EQ(path, "unchanged");
                EXPECT_FALSE(error.empty());
            }
        }
    }

    TEST(PathsTest, DocumentsPathMustLeaveRoomForTheSaveFileNames)
    {
        std::string error;
        std::string path;
        // The slash and MAX - 1 letters make a path of exactly the greatest length; one more
        // letter below must tip it over.
        std::string fits = "/" + std::string(core::iphone::MAX_DOCUMENTS_PATH_LENGTH - 1, 'd');
        EXPECT_TRUE(ResolveDocumentsPath(fits, nullptr, nullptr, &path, &error));
        // /FWOptions.sav has 14 characters, so the directory may take at most 497 of the 511.
        EXPECT_LE(path.size() + std::string("/FWOptions.sav").size(), 511u);
        std::string tooLong = fits + "d";
        EXPECT_FALSE(ResolveDocumentsPath(tooLong, nullptr, nullptr, &path, &error));
        EXPECT_NE(error.find("longer"), std::string::npos);
    }

    // A documents directory may be missing (the first save makes it), but
    // not be, or pass through, a file: every save would fail.
    TEST(PathsTest, DocumentsPathThatIsNoDirectoryIsRefused)
    {
        const testsupport::TempDir scratch;
        const std::string file = scratch.Write("plain", {1});
        std::string path;
        std::string error;
        // In the last two paths the file stands where a directory is needed. For file/sub/deeper
        // even the parent is missing, so the check has to climb further up to find the plain file.
        for (const std::string& bad : {file, file + "/", file + "/sub", file + "/sub/deeper"})
        {
            EXPECT_FALSE(ResolveDocumentsPath(bad, nullptr, nullptr, &path, &error)) << bad;
            EXPECT_NE(error.find("is not a directory"), std::string::npos) << error;
        }
        // One directory that exists, one that is missing, and one whose parent is missing too: all
        // are accepted and come back unchanged.
        for (const std::string& good : {scratch.Path(), scratch.File("new"), scratch.File("new/deeper")})
        {
            EXPECT_TRUE(ResolveDocumentsPath(good, nullptr, nullptr, &path, &error)) << error;
            EXPECT_EQ(path, good);
        }
    }

    TEST(PathsTest, OutputFilesNeedAWritableDirectory)
    {
        const testsupport::TempDir scratch;
        const std::string file = scratch.Write("plain", {1});
        std::string error;
        EXPECT_TRUE(core::iphone::CheckOutputFile(scratch.File("shot.png"), &error)) << error;
        EXPECT_TRUE(core::iphone::CheckOutputFile(file, &error)) << "an existing file is replaced";
        struct Case
        {
            std::string path;
            const char* szWhy;
        };
        // A plain file used as the parent counts as a missing directory. With a trailing slash
        // there is no file name left, so the path is refused as the directory it names.
        const Case cases[] = {
            {scratch.File("missing/shot.png"), "does not exist"},
            {file + "/shot.png", "does not exist"},
            {scratch.Path(), "is a directory"},
            {scratch.Path() + "/", "is a directory"},
        };
        for (const Case& c : cases)
        {
            EXPECT_FALSE(core::iphone::CheckOutputFile(c.path, &error)) << c.path;
            EXPECT_NE(error.find(c.szWhy), std::string::npos) << error;
            EXPECT_NE(error.find(c.path), std::string::npos) << error;
        }
    }

    TEST(PathsTest, BundleIsTheGivenDirectoryOrAFallback)
    {
        const testsupport::TempDir scratch;
        const std::string root = scratch.Path();
        // With an empty root the paths below would start at the top of the file system, and mkdir
        // would work there.
        ASSERT_FALSE(root.empty());
        std::string bin = root + "/bin";
        std::string installed = root + "/share/flitwing";
        std::string build = root + "/build-bundle";
        ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(build.c_str(), 0755), 0);

        std::string path;
        std::string error;
        // Nothing installed: the build tree's bundle.
        EXPECT_TRUE(ResolveBundlePath("", bin, build, &path, &error));
        EXPECT_EQ(path, build);
        // Installed beside the program: preferred.
        ASSERT_EQ(mkdir((root + "/share").c_str(), 0755), 0);
        // mkdir makes one level at a time, so share has to exist before this call.
        ASSERT_EQ(mkdir(installed.c_str(), 0755), 0);
        EXPECT_TRUE(ResolveBundlePath("", bin, build, &path, &error));
        // The path is compared as the resolver joins it, with the .. left in; comparing with
        // installed would fail although both name the same directory.
        EXPECT_EQ(path, bin + "/../share/flitwing");
        // A given directory that does not exist is an error, with no fallback.
        EXPECT_FALSE(ResolveBundlePath(root + "/missing", bin, build, &path, &error));
        // Both fallbacks exist by now, so this refusal shows that neither is tried for a requested
        // directory.
        EXPECT_NE(error.find("does not exist"), std::string::npos);
        // None at all.
        EXPECT_FALSE(ResolveBundlePath("", root + "/nowhere", root + "/nothing", &path, &error));
        // The message names the option that would help, since main prints it as it stands and
        // carries on without assets.
        EXPECT_NE(error.find("--bundle"), std::string::npos);
    }

    TEST(PathsTest, RelativePathsBecomeAbsolute)
    {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
        EXPECT_EQ(core::iphone::MakeAbsolute("/abs/x"), "/abs/x");
        EXPECT_EQ(core::iphone::MakeAbsolute("rel/x"), std::string(cwd) + "/rel/x");
        EXPECT_EQ(core::iphone::MakeAbsolute("./rel"), std::string(cwd) + "/rel");
        // Empty stays empty; turning it into the working directory would make a path that was not
        // given look like a chosen one.
        EXPECT_EQ(core::iphone::MakeAbsolute(""), "");
    }
}
