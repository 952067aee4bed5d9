/*
 * Checks that file::ReadRest and file::ReadWholeFile either deliver all the bytes asked for or
 * return false, with the caller's size bound inclusive. Each test writes small files into a
 * temporary directory, reads them back and compares the bytes exactly.
 */
#include "File/WholeFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

class WholeFile : public ::testing::Test
{
protected:
    testsupport::TempDir dir;
};

TEST_F(WholeFile, ReadsWhatIsLeftAfterTheHandlesPosition)
{
    const std::string path = dir.Write("six.bin", {1, 2, 3, 4, 5, 6});
    for (file::EFileType kind : {file::FILE_READ_BINARY, file::FILE_STREAM_READ})
    {
        SCOPED_TRACE(kind);
        file::TFileHandle h;
        ASSERT_EQ(1, file::FileOpen(path.c_str(), kind, &h));
        // Skipping 2 of 6 bytes leaves 4, exactly the bound passed below, so a remainder equal to
        // the limit must be accepted.
        ASSERT_EQ(0, file::FileSeek(2, file::FILE_SEEK_SET, &h));
        // The stale 9 shows that a read replaces the output rather than appending to it.
        Bytes bytes = {9};
        EXPECT_TRUE(file::ReadRest(&h, 4, &bytes));
        EXPECT_EQ(bytes, (Bytes{3, 4, 5, 6}));
        EXPECT_TRUE(file::ReadRest(&h, 4, &bytes)); // at the end: nothing left
        EXPECT_TRUE(bytes.empty());
        file::FileClose(&h);
    }
}

TEST_F(WholeFile, RefusesWhatItCannotReadWhole)
{
    const std::string path = dir.Write("four.bin", {1, 2, 3, 4});
    // Starts non-empty so that the first refusal has to clear it.
    Bytes bytes = {9};
    EXPECT_FALSE(file::ReadWholeFile(path.c_str(), 3, &bytes)) << "more than the bound";
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(file::ReadWholeFile(dir.File("missing.bin").c_str(), 100, &bytes));
    EXPECT_FALSE(file::ReadWholeFile(dir.Path().c_str(), 100, &bytes)) << "a directory";

    file::TFileHandle writer;
    ASSERT_EQ(1, file::FileOpen(dir.File("out.bin").c_str(), file::FILE_WRITE_BINARY, &writer));
    EXPECT_FALSE(file::ReadRest(&writer, 100, &bytes));
    file::FileClose(&writer);
    file::TFileHandle closed;
    EXPECT_FALSE(file::ReadRest(&closed, 100, &bytes));
    EXPECT_FALSE(file::ReadRest(nullptr, 100, &bytes));

    ASSERT_TRUE(file::ReadWholeFile(path.c_str(), 4, &bytes));
    EXPECT_EQ(bytes, (Bytes{1, 2, 3, 4}));
    // The counters already include the opens above, so only the change across the next read is
    // compared: an empty file succeeds with one open and one close.
    const int opened = file::nFilesOpened;
    const int closedCount = file::nFilesClosed;
    ASSERT_TRUE(file::ReadWholeFile(dir.Write("empty.bin", {}).c_str(), 4, &bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(opened + 1, file::nFilesOpened);
    EXPECT_EQ(closedCount + 1, file::nFilesClosed); // nothing left open
}

} // namespace
