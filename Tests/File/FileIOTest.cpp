/*
 * Exercises the file module on real files in a temporary directory: opening, reading, writing,
 * seeking and closing through a TFileHandle, and splitting paths into a TFile. A handle is opened
 * with a kind, and the kind decides what results mean: the stdio kinds count blocks or items, the
 * stream kinds give bytes when reading and 0 when writing. Successful opens and closes are counted
 * in the globals nFilesOpened and nFilesClosed, so the tests compare them with a value taken
 * beforehand. The typed readers depend on another global, core::eMachineEndian, which decides
 * whether the bytes read are swapped.
 */
#include "File/FileIO.h"

#include "Core/Endian.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using testsupport::TempDir;

using file::TFileHandle;

// Calls EndianCheck on both sides of a test because one test sets core::eMachineEndian to
// big-endian; left in place, that would make the typed reads of later tests come out swapped.
// gtest builds a new fixture for each test, so each also gets a TempDir of its own.
class FileIO : public ::testing::Test
{
protected:
    void SetUp() override { core::EndianCheck(); }
    void TearDown() override { core::EndianCheck(); }

    TempDir dir;
};

TEST_F(FileIO, OpenGivesOneAndMeasuresSize)
{
    const std::string path = dir.Write("five.bin", {1, 2, 3, 4, 5});
    // The two reading kinds must agree on everything checked here; they differ in the results of
    // reads, which ReadResultsByKind covers.
    for (file::EFileType kind : {file::FILE_READ_BINARY, file::FILE_STREAM_READ})
    {
        SCOPED_TRACE(kind);
        TFileHandle h;
        // Other tests in the same process raise this counter as well, so the difference is what
        // counts, not the value.
        const int opened = file::nFilesOpened;
        ASSERT_EQ(1, file::FileOpen(path.c_str(), kind, &h));
        EXPECT_EQ(1, h.bIsOpen);
        EXPECT_EQ(kind, h.eType);
        EXPECT_EQ(5, file::FileSize(&h));
        EXPECT_EQ(opened + 1, file::nFilesOpened);
        EXPECT_EQ(1, file::FileGetC(&h)); // put back at the start
        const int closed = file::nFilesClosed;
        EXPECT_EQ(1, file::FileClose(&h));
        EXPECT_EQ(closed + 1, file::nFilesClosed);
        EXPECT_EQ(0, h.bIsOpen);
        // A second close gives 0 and is not counted, so the two counters stay in step.
        EXPECT_EQ(0, file::FileClose(&h));
        EXPECT_EQ(closed + 1, file::nFilesClosed);
    }
}

TEST_F(FileIO, FailedOpensGiveZeroAndCountNothing)
{
    const std::string missing = dir.File("missing.bin");
    const std::string present = dir.Write("present.bin", {1});
    const std::string noDir = dir.File("no/such/dir/x");
    struct Case
    {
        const char* path;
        // An int and not an EFileType, so that the table can hold 5 and -1, which are refused even
        // though the file exists.
        int kind;
    };
    // An empty or null path is an ordinary failure. The last row shows that a writing kind does
    // not create the missing parents of its target.
    const Case cases[] = {
        {"", file::FILE_READ_BINARY},
        {nullptr, file::FILE_READ_BINARY},
        {missing.c_str(), file::FILE_READ_BINARY},
        {missing.c_str(), file::FILE_STREAM_READ},
        {present.c_str(), 5},
        {present.c_str(), -1},
        {dir.Path().c_str(), file::FILE_READ_BINARY}, // a directory is no file
        {dir.Path().c_str(), file::FILE_STREAM_READ},
        {dir.Path().c_str(), file::FILE_WRITE_BINARY},
        {dir.Path().c_str(), file::FILE_STREAM_WRITE},
        {noDir.c_str(), file::FILE_WRITE_BINARY},
    };
    const int opened = file::nFilesOpened;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path == nullptr ? "(null)" : c.path);
        TFileHandle h;
        EXPECT_EQ(0, file::FileOpen(c.path, static_cast<file::EFileType>(c.kind), &h));
        EXPECT_EQ(0, h.bIsOpen);
    }
    EXPECT_EQ(opened, file::nFilesOpened);
}

// Opening through a handle already in use gives 1, just as success does, but leaves the handle as
// it was. The second file differs in size, first byte and kind, so a mix-up would show in the
// checks. To reach another file, a caller has to close the handle first.
TEST_F(FileIO, OpenOnOpenHandleKeepsTheFirstFile)
{
    const std::string first = dir.Write("first.bin", {'A'});
    const std::string second = dir.Write("second.bin", {'B', 'B'});
    TFileHandle h;
    ASSERT_EQ(1, file::FileOpen(first.c_str(), file::FILE_READ_BINARY, &h));
    const int opened = file::nFilesOpened;
    EXPECT_EQ(1, file::FileOpen(second.c_str(), file::FILE_STREAM_READ, &h));
    EXPECT_EQ(opened, file::nFilesOpened);
    EXPECT_EQ(file::FILE_READ_BINARY, h.eType);
    EXPECT_EQ(1, file::FileSize(&h));
    EXPECT_EQ('A', file::FileGetC(&h));
    file::FileClose(&h);
}

// FileExists works by opening the file for a moment, so a hit raises both counters by one, while a
// miss, an empty path or a directory raises neither. The file that is found has no bytes: being
// empty does not make it missing.
TEST_F(FileIO, ExistsOpensAndClosesItsOwnHandle)
{
    const std::string present = dir.Write("present.bin", {});
    int opened = file::nFilesOpened;
    int closed = file::nFilesClosed;
    EXPECT_FALSE(file::FileExists(dir.File("missing").c_str()));
    EXPECT_FALSE(file::FileExists(""));
    EXPECT_FALSE(file::FileExists(dir.Path().c_str()));
    EXPECT_EQ(opened, file::nFilesOpened);
    EXPECT_EQ(closed, file::nFilesClosed);
    EXPECT_TRUE(file::FileExists(present.c_str()));
    EXPECT_EQ(opened + 1, file::nFilesOpened);
    EXPECT_EQ(closed + 1, file::nFilesClosed);
}

// A named pipe where a save file or an asset should be would block the open
// (or its reads) for ever; it is refused like a directory. The test holds
// both ends open itself, so an open that is let through does not block here.
TEST_F(FileIO, NamedPipeDoesNotOpen)
{
    const std::string pipe = dir.File("FWScores.sav");
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    const int ends = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_NE(-1, ends);
    const int opened = file::nFilesOpened;
    // Walks the kinds by number, reading and writing ones alike. A kind added outside this range
    // would not be covered.
    for (int kind = file::FILE_READ_BINARY; kind <= file::FILE_WRITE_TEXT; ++kind)
    {
        SCOPED_TRACE(kind);
        TFileHandle h;
        EXPECT_EQ(0, file::FileOpen(pipe.c_str(), static_cast<file::EFileType>(kind), &h));
        // Gives 0 and does nothing after a refused open; it matters if an open gets through, so
        // that the handle is not left open.
        file::FileClose(&h);
    }
    EXPECT_FALSE(file::FileExists(pipe.c_str()));
    EXPECT_EQ(opened, file::nFilesOpened);
    ::close(ends);
}

// Stdio reads give 1 for a whole block, stream reads the bytes they got.
TEST_F(FileIO, ReadResultsByKind)
{
    const std::string path = dir.Write("eight.bin", {1, 2, 3, 4, 5, 6, 7, 8});
    struct Case
    {
        file::EFileType kind;
        int wholeBlock;
        int shortBlock;
        int shortItems;
    };
    // The file has 8 bytes. wholeBlock is a read of 3, shortBlock then asks for 8 with 5 left, and
    // shortItems asks from offset 3 for three items of 2 bytes, again with 5 left.
    const Case cases[] = {
        {file::FILE_READ_BINARY, 1, 0, 2}, // 5 left: 8 bytes fail; two whole 2-byte items
        {file::FILE_STREAM_READ, 3, 5, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        TFileHandle h;
        ASSERT_EQ(1, file::FileOpen(path.c_str(), c.kind, &h));
        unsigned char buffer[16] = {};
        EXPECT_EQ(c.wholeBlock, file::FileRead(buffer, 3, &h));
        EXPECT_EQ(3, buffer[2]);
        EXPECT_EQ(c.shortBlock, file::FileRead(buffer, 8, &h));
        EXPECT_EQ(-1, file::FileGetC(&h)); // at the end

        // The calls before ran into the end of the file, so the seek has to lift that condition as
        // well as move, or the next read would fail.
        EXPECT_EQ(0, file::FileSeek(3, file::FILE_SEEK_SET, &h));
        EXPECT_EQ(c.shortItems, file::FileReadUChar(buffer, 2, 3, &h));
        EXPECT_EQ(4, buffer[0]);

        // Two before the end is offset 6, which holds 7. Reading it moves on to offset 7, and two
        // back from there is offset 5, which holds 6.
        EXPECT_EQ(0, file::FileSeek(-2, file::FILE_SEEK_END, &h));
        EXPECT_EQ(7, file::FileGetC(&h));
        EXPECT_EQ(0, file::FileSeek(-2, file::FILE_SEEK_CUR, &h));
        EXPECT_EQ(6, file::FileGetC(&h));

        EXPECT_EQ(0, file::FileSeek(0, file::FILE_SEEK_SET, &h));
        // The sized form of FileRead takes the whole request as one block: 4 times 2 bytes gives 1
        // with stdio, where FileReadUChar above counted items. The stream kind gives the 8 bytes.
        EXPECT_EQ(c.kind == file::FILE_READ_BINARY ? 1 : 8, file::FileRead(buffer, 4, 2, &h));
        EXPECT_EQ(8, buffer[7]);
        EXPECT_EQ(0, file::FileWrite(buffer, 1, &h)); // not a writing kind
        file::FileClose(&h);
    }
}

// A handle that was never opened makes each call give its own failure value: 1 from seek and
// flush, -1 from FileGetC and 0 from the others. Callers can't test for one common value.
TEST_F(FileIO, ClosedHandleRefusesEverything)
{
    TFileHandle h;
    unsigned char buffer[4] = {9, 9, 9, 9};
    EXPECT_EQ(1, file::FileSeek(0, file::FILE_SEEK_SET, &h));
    EXPECT_EQ(0, file::FileClose(&h));
    EXPECT_EQ(0, file::FileRead(buffer, 4, &h));
    EXPECT_EQ(0, file::FileRead(buffer, 2, 2, &h));
    EXPECT_EQ(0, file::FileReadUChar(buffer, 1, 4, &h));
    EXPECT_EQ(0, file::FileReadChar(buffer, 1, 4, &h));
    EXPECT_EQ(0, file::FileReadUInt(buffer, 4, 1, &h));
    EXPECT_EQ(0, file::FileReadFloat(buffer, 4, 1, &h));
    // Asks for no vectors, because one takes 12 bytes and the buffer has 4.
    EXPECT_EQ(0, file::FileReadVec3D(buffer, 12, 0, &h));
    EXPECT_EQ(0, file::FileWrite(buffer, 4, &h));
    EXPECT_EQ(-1, file::FileGetC(&h));
    EXPECT_EQ(1, file::FileFlush(&h));
    // Still the 9 from the start, so the refused reads stored nothing there.
    EXPECT_EQ(9, buffer[0]);
}

TEST_F(FileIO, WriteResultsByKind)
{
    const unsigned char bytes[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    {
        TFileHandle h;
        const std::string path = dir.File("stdio.bin");
        ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_WRITE_BINARY, &h));
        EXPECT_EQ(0, file::FileSize(&h));
        // The plain form counts the block and gives 1; the sized form after it counts items and
        // gives 2 for two items of 2 bytes.
        EXPECT_EQ(1, file::FileWrite(bytes, 2, &h));
        EXPECT_EQ(2, file::FileWrite(bytes + 2, 2, 2, &h));
        EXPECT_EQ(0, file::FileGetC(&h) + 1); // -1: not a reading kind
        EXPECT_EQ(0, file::FileFlush(&h));
        file::FileClose(&h);
        // Read back after the close, when buffered bytes have reached the file.
        EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 6), TempDir::Read(path));
    }
    {
        TFileHandle h;
        const std::string path = dir.File("stream.bin");
        ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_STREAM_WRITE, &h));
        EXPECT_EQ(0, file::FileWrite(bytes, 3, &h)); // writes, still gives 0
        // As these results carry no count, the proof that both writes arrived is the file's
        // contents, compared after the close.
        EXPECT_EQ(0, file::FileWrite(bytes + 3, 1, 3, &h));
        EXPECT_EQ(0, file::FileFlush(&h));
        file::FileClose(&h);
        EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 6), TempDir::Read(path));
    }
    {
        // A reading handle writes nothing.
        const std::string path = dir.Write("ro.bin", {1});
        TFileHandle h;
        ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_READ_BINARY, &h));
        EXPECT_EQ(0, file::FileWrite(bytes, 1, &h));
        // A flush is refused as well, with the same 1 that a closed handle gives; on the writing
        // kinds above, 0 meant success.
        EXPECT_EQ(1, file::FileFlush(&h));
        file::FileClose(&h);
        EXPECT_EQ(std::vector<unsigned char>{1}, TempDir::Read(path));
    }
    {
        // Text kind: opened and counted like stdio; seeking neither moves nor fails.
        TFileHandle h;
        const std::string path = dir.File("text.txt");
        ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_WRITE_TEXT, &h));
        EXPECT_EQ(0, file::FileSeek(10, file::FILE_SEEK_SET, &h));
        EXPECT_EQ(1, file::FileClose(&h));
    }
}

// The formats are little-endian; the readers hand back the machine's order.
TEST_F(FileIO, TypedReadersOnLittleEndianFixture)
{
    // The reads below take this from front to back without seeking, 4 + 2 + 4 + 12 = 22 bytes, so
    // their order has to match the table.
    const std::vector<unsigned char> fixture = {
        0x78, 0x56, 0x34, 0x12,                         // uint 0x12345678
        0x34, 0x12,                                     // 2-byte uint 0x1234
        0x00, 0x00, 0xC0, 0x3F,                         // float 1.5
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, // vector (1, 2, -4)
        0x00, 0x00, 0x80, 0xC0,
    };
    const std::string path = dir.Write("typed.bin", fixture);
    for (file::EFileType kind : {file::FILE_READ_BINARY, file::FILE_STREAM_READ})
    {
        SCOPED_TRACE(kind);
        TFileHandle h;
        ASSERT_EQ(1, file::FileOpen(path.c_str(), kind, &h));
        // Used as a flag: nonzero for stdio, whose results count values, and zero for the stream
        // kind, whose results count bytes.
        const int perValue = kind == file::FILE_READ_BINARY ? 1 : 0; // stream: bytes

        // All bits start out set, to show whether the 2-byte read clears the upper half: 34 12
        // must give 0x00001234 and not 0xFFFF1234.
        std::uint32_t words[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
        EXPECT_EQ(perValue ? 1 : 4, file::FileReadUInt(words, 4, 1, &h));
        EXPECT_EQ(0x12345678u, words[0]);
        EXPECT_EQ(perValue ? 1 : 2, file::FileReadUInt(words + 1, 2, 1, &h));
        EXPECT_EQ(0x00001234u, words[1]);

        float f = 0.0f;
        EXPECT_EQ(perValue ? 1 : 4, file::FileReadFloat(&f, 4, 1, &h));
        EXPECT_EQ(1.5f, f);

        float v[3] = {};
        // A vector counts as one value of 12 bytes, so stdio gives 1 here and not 3.
        EXPECT_EQ(perValue ? 1 : 12, file::FileReadVec3D(v, 12, 1, &h));
        EXPECT_EQ(1.0f, v[0]);
        EXPECT_EQ(2.0f, v[1]);
        EXPECT_EQ(-4.0f, v[2]);
        file::FileClose(&h);
    }
}

TEST_F(FileIO, TypedReaderSumsResultsAndKeepsShortValues)
{
    // Three 4-byte values wanted, only 6 bytes there.
    const std::string path = dir.Write("short.bin", {1, 0, 0, 0, 2, 0});
    TFileHandle h;
    ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_READ_BINARY, &h));
    std::uint32_t words[3] = {7, 7, 7};
    // The first value is complete, the second finds 2 of its 4 bytes and the third none, so the
    // results add up to 1 + 0 + 0.
    EXPECT_EQ(1, file::FileReadUInt(words, 4, 3, &h));
    EXPECT_EQ(1u, words[0]);
    // The failed reads store the temporary as it then stands: never garbage
    // from outside the call.
    EXPECT_NE(7u, words[1]);
    EXPECT_NE(7u, words[2]);
    file::FileClose(&h);

    // Sizes the readers do not serve store nothing.
    ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_READ_BINARY, &h));
    // Two words, so that even an 8-byte store would stay inside the array, and the first one would
    // show it.
    std::uint32_t untouched[2] = {7, 7};
    EXPECT_EQ(0, file::FileReadUInt(untouched, 5, 1, &h));
    EXPECT_EQ(0, file::FileReadUInt(untouched, 0, 1, &h));
    EXPECT_EQ(0, file::FileReadFloat(untouched, 8, 1, &h));
    EXPECT_EQ(7u, untouched[0]);
    file::FileClose(&h);
}

// On a big-endian host the same bytes still come out as the same values.
TEST_F(FileIO, TypedReadersSwapOnBigEndianHost)
{
    const std::string path = dir.Write("be.bin", {0x34, 0x12, 0x78, 0x56, 0x34, 0x12});
    // Overrides the detected byte order for the rest of this test; the fixture's TearDown runs
    // EndianCheck again to undo it.
    core::eMachineEndian = core::ENDIAN_BIG;
    TFileHandle h;
    ASSERT_EQ(1, file::FileOpen(path.c_str(), file::FILE_READ_BINARY, &h));
    std::uint32_t word = 0;
    file::FileReadUInt(&word, 2, 1, &h);
    // This test runs on a little-endian machine pretending to be big-endian:
    // the bytes are reversed, which is what a real big-endian host needs.
    EXPECT_EQ(0x34120000u, word);
    file::FileReadUInt(&word, 4, 1, &h);
    EXPECT_EQ(0x78563412u, word);
    file::FileClose(&h);
}

TEST(FileStructure, SplitsAndJoins)
{
    struct Case
    {
        const char* path;
        const char* dir;
        const char* nameExt;
        const char* name;
        const char* ext;
    };
    // The directory keeps its trailing slash and the extension its dot. A dot in a directory name
    // starts no extension, a name that begins with its one dot is all extension, and szNameExt
    // stays empty unless both name and extension are there.
    const Case cases[] = {
        {"audio/crash.ogg", "audio/", "crash.ogg", "crash", ".ogg"},
        {"level/runway/runway.qfml", "level/runway/", "runway.qfml", "runway", ".qfml"},
        {"dir.d/noext", "dir.d/", "", "noext", ""},
        {"a/.hidden", "a/", "", "", ".hidden"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        file::TFile f;
        file::CreateFileStructure(c.path, &f);
        EXPECT_STREQ(c.path, f.szFullPath);
        EXPECT_STREQ("", f.szDrive);
        EXPECT_STREQ(c.dir, f.szDir);
        EXPECT_STREQ(c.nameExt, f.szNameExt);
        EXPECT_STREQ(c.name, f.szName);
        EXPECT_STREQ(c.ext, f.szExt);
    }

    // An empty path and a null target are ignored, so kept still holds the parts from its first
    // call.
    file::TFile kept;
    file::CreateFileStructure("x/y.z", &kept);
    file::CreateFileStructure("", &kept);
    file::CreateFileStructure("a/b.c", nullptr);
    EXPECT_STREQ("x/y.z", kept.szFullPath);

    // 602 characters are more than the fields take: the full path is cut to 511 and the name with
    // its extension to 255, each followed by a terminator.
    const std::string longPath = std::string(600, 'p') + ".e";
    file::CreateFileStructure(longPath.c_str(), &kept);
    EXPECT_EQ(511u, std::strlen(kept.szFullPath));
    EXPECT_EQ(255u, std::strlen(kept.szNameExt));
}

TEST(FileStructure, AssignmentKeepsTargetPartsWhereSourceIsEmpty)
{
    file::TFile target;
    file::CreateFileStructure("C:old/dir/old.png", &target);
    // The fields not set below rely on a new TFile starting out empty.
    file::TFile source;
    std::strcpy(source.szName, "new");
    std::strcpy(source.szExt, ".tga");
    target = source;
    EXPECT_STREQ("", target.szDrive); // the drive is always copied
    EXPECT_STREQ("C:old/dir/old.png", target.szFullPath);
    EXPECT_STREQ("old/dir/", target.szDir);
    EXPECT_STREQ("new", target.szName);
    EXPECT_STREQ(".tga", target.szExt);
    // The source's szNameExt is empty, but the old one is not kept, as it would no longer fit; it
    // is put together from "new" and ".tga".
    EXPECT_STREQ("new.tga", target.szNameExt); // composed

    file::TFile copy(target);
    EXPECT_STREQ("new.tga", copy.szNameExt);
    EXPECT_STREQ("old/dir/", copy.szDir);
}

} // namespace
