#ifndef BASE_FILE_FILEIO_H
#define BASE_FILE_FILEIO_H

#include <cstdio>
#include <cstring>
#include <fstream>

namespace file
{

// The kind of an open file; it fixes both the mode and the mechanism.
enum EFileType
{
    FILE_READ_BINARY = 0,  // stdio, "rb"
    FILE_WRITE_BINARY = 1, // stdio, "wb" (creates or truncates)
    FILE_STREAM_READ = 2,  // binary input file stream
    FILE_STREAM_WRITE = 3, // binary output file stream (creates or truncates)
    FILE_WRITE_TEXT = 4    // stdio, "wt"
};

// Same numbering as the stdio and stream seek origins.
enum EFileSeekOrigin
{
    FILE_SEEK_SET = 0,
    FILE_SEEK_CUR = 1,
    FILE_SEEK_END = 2
};

constexpr int FILE_PATH_SIZE = 512;
constexpr int FILE_PART_SIZE = 256;

// A path split into its parts.
struct TFile
{
    TFile() { Clear(); }
    ~TFile() { Clear(); }
    TFile(const TFile& other) : TFile() { *this = other; }

    // Copies each part that is non-empty in the source (the drive always),
    // keeping the target's own where the source's is empty; a missing
    // name-with-extension is composed from the name and extension.
    TFile& operator=(const TFile& other);

    void Clear()
    {
        std::memset(szFullPath, 0, sizeof(szFullPath));
        std::memset(szDrive, 0, sizeof(szDrive));
        std::memset(szDir, 0, sizeof(szDir));
        std::memset(szNameExt, 0, sizeof(szNameExt));
        std::memset(szName, 0, sizeof(szName));
        std::memset(szExt, 0, sizeof(szExt));
    }

    char szFullPath[FILE_PATH_SIZE];
    char szDrive[FILE_PART_SIZE];
    char szDir[FILE_PART_SIZE];
    char szNameExt[FILE_PART_SIZE];
    char szName[FILE_PART_SIZE];
    char szExt[FILE_PART_SIZE];
};

// One open (or not yet opened) file. Close it with FileClose: destruction
// closes the streams but not a stdio stream.
struct TFileHandle
{
    TFileHandle() : bIsOpen(0), eType(FILE_READ_BINARY), nSize(0), pFile(nullptr) {}
    ~TFileHandle()
    {
        bIsOpen = 0;
        eType = FILE_READ_BINARY;
        nSize = 0;
        pFile = nullptr;
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    int bIsOpen;
    EFileType eType;
    int nSize;
    std::FILE* pFile;
    std::ifstream inStream;
    std::ofstream outStream;
};

// Diagnostic counters: successful opens, and closes that closed something.
extern int nFilesOpened;
extern int nFilesClosed;

// Zeroes the record and fills it from the path; an empty path or a null
// record does nothing.
void CreateFileStructure(const char* path, TFile* file);

// 1 opened (or already open: path and kind are then not compared), 0 failed.
// Only regular files open (a directory, a pipe or a device gives 0).
int FileOpen(const char* path, EFileType kind, TFileHandle* h);
// 1 closed, 0 nothing to close.
int FileClose(TFileHandle* h);
// 0 done, 1 not open. A text-write handle is not moved and gives 0.
int FileSeek(long offset, EFileSeekOrigin origin, TFileHandle* h);
// True when the path opens for reading (moves both counters when it does).
bool FileExists(const char* path);
// The size in bytes measured at open.
int FileSize(TFileHandle* h);
// The next byte as 0-255, or -1 at the end (and for a handle it cannot read).
int FileGetC(TFileHandle* h);

// Reads: 0 and nothing done when the handle is not open or not of a reading
// kind. Stdio reads give 1 for a whole block (else 0), stream reads the bytes
// read.
int FileRead(void* buffer, unsigned long size, TFileHandle* h);
int FileRead(void* buffer, unsigned long size, unsigned long count, TFileHandle* h);
// Raw bytes: stdio gives the whole items read, streams the bytes read.
int FileReadUChar(void* buffer, unsigned long size, unsigned long count, TFileHandle* h);
int FileReadChar(void* buffer, unsigned long size, unsigned long count, TFileHandle* h);
// Little-endian values, `size` bytes each (1-4 for integers, 4 for floats,
// 12 for vectors), each stored in its own 32-bit (12-byte) slot in the
// machine's order; gives the sum of the per-value read results.
int FileReadUInt(void* buffer, unsigned long size, unsigned long count, TFileHandle* h);
int FileReadFloat(void* buffer, unsigned long size, unsigned long count, TFileHandle* h);
int FileReadVec3D(void* buffer, unsigned long size, unsigned long count, TFileHandle* h);

// Writes: stdio gives 1 for a whole block (or the whole items written);
// output streams write and give 0.
int FileWrite(const void* buffer, unsigned long size, TFileHandle* h);
int FileWrite(const void* buffer, unsigned long size, unsigned long count, TFileHandle* h);

// Pushes what was written to the disk (stdio and output streams): 0 done,
// 1 not open, not a writing kind, or the flush failed.
int FileFlush(TFileHandle* h);

} // namespace file

#endif
