/*
 * Checks the file helpers against a real temporary directory: making parent directories, replacing
 * a whole file, renaming and removing. Results are read back from the disk, by content, mode bits
 * and directory listing, and not taken from the return value alone. Failures that need a
 * process-wide limit run in a forked child, which reports through its exit status, while the
 * parent then looks at the files left behind.
 */
#include "File/FileSystem.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using testsupport::TempDir;

bool IsDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Follows links, so a link to nothing counts as missing.
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

TEST(FileSystem, CreatesMissingParents)
{
    TempDir dir;
    const std::string deep = dir.File("a/b/c/file.sav");
    EXPECT_TRUE(file::CreateParentDirectories(deep.c_str()));
    EXPECT_TRUE(IsDirectory(dir.File("a/b/c")));
    EXPECT_FALSE(Exists(deep)); // only the directories
    EXPECT_TRUE(file::CreateParentDirectories(deep.c_str())); // already there

    EXPECT_FALSE(file::CreateParentDirectories(""));
    EXPECT_FALSE(file::CreateParentDirectories(nullptr));
    // A bare name has no directory to make, and that counts as failure, not as nothing to do.
    EXPECT_FALSE(file::CreateParentDirectories("no-directory-part"));
}

// The directories made for the save files are the player's alone, as a
// desktop expects of a data directory it creates.
TEST(FileSystem, MadeDirectoriesArePrivate)
{
    TempDir dir;
    ASSERT_TRUE(file::CreateParentDirectories(dir.File("share/flitwing/FWScores.sav").c_str()));
    for (const char* made : {"share", "share/flitwing"})
    {
        SCOPED_TRACE(made);
        struct stat info;
        ASSERT_EQ(0, ::stat(dir.File(made).c_str(), &info));
        // 077 covers the bits of group and others: 0700 passes, 0755 leaves 055 and fails.
        EXPECT_EQ(0u, info.st_mode & 077u);
    }
}

TEST(FileSystem, AFileOnTheWayFails)
{
    TempDir dir;
    dir.Write("plain", {1, 2});
    EXPECT_FALSE(file::CreateParentDirectories(dir.File("plain/file.sav").c_str()));
    // Here the file blocks the way one level further up.
    EXPECT_FALSE(file::CreateParentDirectories(dir.File("plain/sub/file.sav").c_str()));
    EXPECT_EQ((std::vector<unsigned char>{1, 2}), TempDir::Read(dir.File("plain")));
}


// Looks at a link itself, not at its target, and drops the file type bits: a plain file stored as
// 0100600 gives 0600. A missing file gives 0.
unsigned int Mode(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777u) : 0u;
}

TEST(FileSystem, WriteFileReplacingWritesWholeFile)
{
    TempDir dir;
    // Neither docs nor docs/deeper exists yet: the write has to make them.
    const std::string path = dir.File("docs/deeper/data.sav");
    const unsigned char first[3] = {1, 2, 3};
    EXPECT_EQ(0, file::WriteFileReplacing(path.c_str(), first, sizeof(first)));
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3}), TempDir::Read(path));
    EXPECT_EQ(0600u, Mode(path)) << "a save is the player's alone";

    const unsigned char second[2] = {9, 8};
    // The mode asked for applies although the file already exists with 0600.
    EXPECT_EQ(0, file::WriteFileReplacing(path.c_str(), second, sizeof(second), 0644));
    EXPECT_EQ((std::vector<unsigned char>{9, 8}), TempDir::Read(path));
    EXPECT_EQ(0644u, Mode(path));
    EXPECT_EQ(std::vector<std::string>{"data.sav"}, TempDir::Names(dir.File("docs/deeper"))) << "no temporary is left";

    // Writing no bytes is valid and empties the file, so null is fine with length 0; with length 1
    // it fails, as a later test checks.
    EXPECT_EQ(0, file::WriteFileReplacing(path.c_str(), nullptr, 0));
    EXPECT_TRUE(TempDir::Read(path).empty());
}

// A link at the file's own name is replaced by the file, never written through.
TEST(FileSystem, WriteFileReplacingReplacesALinkAtItsName)
{
    TempDir dir;
    const std::string victim = dir.Write("victim", {7, 7});
    const std::string path = dir.File("data.sav");
    ASSERT_EQ(0, ::symlink(victim.c_str(), path.c_str()));
    const unsigned char bytes[1] = {1};
    EXPECT_EQ(0, file::WriteFileReplacing(path.c_str(), bytes, sizeof(bytes)));
    struct stat info;
    // With stat this would see the victim through the link and pass for the wrong reason.
    ASSERT_EQ(0, ::lstat(path.c_str(), &info));
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(std::vector<unsigned char>{1}, TempDir::Read(path));
    EXPECT_EQ((std::vector<unsigned char>{7, 7}), TempDir::Read(victim));
}

TEST(FileSystem, WriteFileReplacingFailuresKeepTheOldFile)
{
    TempDir dir;
    const unsigned char bytes[4] = {4, 4, 4, 4};
    const std::string good = dir.Write("good.sav", {1, 2, 3});

    // The temporary cannot be created: no file descriptor is left to open
    // it with (a limit in a child process).
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0)
    {
        // Descriptors already open go on working, but no new one can be opened. The limit ends
        // with the child, which leaves by _exit so that the parent's exit handlers and buffered
        // output are not run twice.
        struct rlimit limit = {0, 0};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::_exit(file::WriteFileReplacing(good.c_str(), bytes, sizeof(bytes)) == 1 && errno == EMFILE ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the failure was not reported, or errno does not say why";
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3}), TempDir::Read(good));

    // The target is a directory: the rename fails and the temporary goes.
    const std::string asDir = dir.File("isdir.sav");
    ASSERT_EQ(0, ::mkdir(asDir.c_str(), 0755));
    EXPECT_EQ(1, file::WriteFileReplacing(asDir.c_str(), bytes, sizeof(bytes)));
    EXPECT_TRUE(IsDirectory(asDir));

    // The directory is a file.
    const std::string blocker = dir.Write("blocker", {7});
    EXPECT_EQ(1, file::WriteFileReplacing((blocker + "/x.sav").c_str(), bytes, sizeof(bytes)));
    EXPECT_EQ(std::vector<unsigned char>{7}, TempDir::Read(blocker));

    EXPECT_EQ(1, file::WriteFileReplacing("", bytes, sizeof(bytes)));
    EXPECT_EQ(1, file::WriteFileReplacing(good.c_str(), nullptr, 1));
    // A temporary left by one of the failures above would show up as a further name.
    EXPECT_EQ((std::vector<std::string>{"blocker", "good.sav", "isdir.sav"}), TempDir::Names(dir.Path()));
}

// A disk that fills up mid-write (file size limit in a child process):
// the failure is reported and the old file survives whole.
TEST(FileSystem, WriteFileReplacingReportsAFullDisk)
{
    TempDir dir;
    const std::string good = dir.Write("good.sav", std::vector<unsigned char>(64, 5));
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0)
    {
        // By default this signal kills a process that writes past its file size limit; when it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Far over the limit of 16 bytes: the system may accept the first 16 and refuse the rest,
        // so a short write must not pass for success.
        const std::vector<unsigned char> big(4096, 9);
        ::_exit(file::WriteFileReplacing(good.c_str(), big.data(), big.size()) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the failed write was reported as success";
    EXPECT_EQ(std::vector<unsigned char>(64, 5), TempDir::Read(good));
    EXPECT_EQ(std::vector<std::string>{"good.sav"}, TempDir::Names(dir.Path()));
}

TEST(FileSystem, RenameAndRemove)
{
    TempDir dir;
    const std::string from = dir.Write("from", {1});
    const std::string to = dir.Write("to", {2});
    EXPECT_TRUE(file::RenameFile(from.c_str(), to.c_str()));
    EXPECT_EQ(std::vector<unsigned char>{1}, TempDir::Read(to));
    // The first rename took the source away.
    EXPECT_FALSE(file::RenameFile(from.c_str(), to.c_str()));
    EXPECT_FALSE(file::RenameFile("", to.c_str()));
    EXPECT_TRUE(file::RemoveFile(to.c_str()));
    EXPECT_TRUE(file::RemoveFile(to.c_str())); // already gone
    EXPECT_FALSE(Exists(to));
}

} // namespace
