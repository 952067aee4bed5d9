#include "File/FileIO.h"

#include "Core/CoreFunctions.h"
#include "Core/Endian.h"

#include <climits>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{

int nFilesOpened = 0;
int nFilesClosed = 0;

namespace
{

// Copies at most size - 1 characters and always terminates.
void CopyString(char* out, std::size_t size, const char* text)
{
    std::size_t length = std::strlen(text);
    if (length > size - 1)
    {
        length = size - 1;
    }
    std::memcpy(out, text, length);
    out[length] = '\0';
}

// "name" + "ext" into a part buffer, cut to fit.
void JoinNameExt(char* out, const char* name, const char* ext)
{
    char joined[FILE_PART_SIZE * 2];
    std::snprintf(joined, sizeof(joined), "%s%s", name, ext);
    CopyString(out, FILE_PART_SIZE, joined);
}

bool IsStdioKind(EFileType kind)
{
    return kind == FILE_READ_BINARY || kind == FILE_WRITE_BINARY || kind == FILE_WRITE_TEXT;
}

int ClampSize(long long size)
{
    if (size < 0)
    {
        return 0;
    }
    return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

// Only regular files open: a directory reads as nothing, and a named pipe or
// a device could block the open or the reads for ever. A path that does not
// exist yet is left to the open itself (the writing kinds create it).
bool IsOpenablePath(const char* path)
{
    struct stat info;
    return ::stat(path, &info) != 0 || S_ISREG(info.st_mode);
}

std::ios_base::seekdir StreamOrigin(EFileSeekOrigin origin)
{
    switch (origin)
    {
    case FILE_SEEK_CUR:
        return std::ios_base::cur;
    case FILE_SEEK_END:
        return std::ios_base::end;
    default:
        return std::ios_base::beg;
    }
}

int OpenStdio(const char* path, EFileType kind, TFileHandle* h)
{
    const char* mode = (kind == FILE_READ_BINARY) ? "rb" : (kind == FILE_WRITE_BINARY ? "wb" : "wt");
    std::FILE* stream = std::fopen(path, mode);
    if (stream == nullptr)
    {
        return 0;
    }
    std::fseek(stream, 0, SEEK_END);
    h->nSize = ClampSize(std::ftell(stream));
    std::fseek(stream, 0, SEEK_SET);
    h->pFile = stream;
    return 1;
}

// Opens an input or output file stream; the size is the distance from the
// position after opening to the end, and the stream is put back at the start.
template <class Stream>
int OpenStream(const char* path, std::ios_base::openmode mode, Stream* stream, TFileHandle* h)
{
    stream->clear();
    stream->open(path, mode | std::ios_base::binary);
    if (!stream->is_open() || !stream->good())
    {
        stream->close();
        stream->clear();
        return 0;
    }
    std::filebuf* buffer = stream->rdbuf();
    const std::streamoff before = buffer->pubseekoff(0, std::ios_base::cur);
    const std::streamoff after = buffer->pubseekoff(0, std::ios_base::end);
    buffer->pubseekoff(0, std::ios_base::beg);
    h->nSize = ClampSize(static_cast<long long>(after - before));
    return 1;
}

// True when the handle is open for reading by one of the reading kinds.
bool CanRead(const TFileHandle* h)
{
    if (h == nullptr || h->bIsOpen != 1)
    {
        return false;
    }
    if (h->eType == FILE_READ_BINARY)
    {
        return h->pFile != nullptr;
    }
    return h->eType == FILE_STREAM_READ && h->inStream.is_open();
}

bool CanWrite(const TFileHandle* h)
{
    if (h == nullptr || h->bIsOpen != 1)
    {
        return false;
    }
    if (h->eType == FILE_WRITE_BINARY)
    {
        return h->pFile != nullptr;
    }
    return h->eType == FILE_STREAM_WRITE && h->outStream.is_open();
}

// size * count, or false when that does not fit the address space.
bool BlockSize(unsigned long size, unsigned long count, std::size_t* total)
{
    if (count != 0 && size > SIZE_MAX / count)
    {
        return false;
    }
    *total = static_cast<std::size_t>(size) * count;
    return true;
}

// Bytes from an input stream; after a short read the stream stays failed
// until the next seek, so later reads give 0.
int StreamRead(void* buffer, std::size_t bytes, TFileHandle* h)
{
    if (bytes == 0)
    {
        return 0;
    }
    h->inStream.read(static_cast<char*>(buffer), static_cast<std::streamsize>(bytes));
    return ClampSize(static_cast<long long>(h->inStream.gcount()));
}

// One block, as FileRead gives it: stdio 1 or 0, streams the bytes read.
int ReadBlock(void* buffer, std::size_t bytes, TFileHandle* h)
{
    if (h->eType == FILE_STREAM_READ)
    {
        return StreamRead(buffer, bytes, h);
    }
    if (bytes == 0)
    {
        return 1;
    }
    return std::fread(buffer, bytes, 1, h->pFile) == 1 ? 1 : 0;
}

int ReadBytes(void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    std::size_t total = 0;
    if (!CanRead(h) || !BlockSize(size, count, &total))
    {
        return 0;
    }
    if (h->eType == FILE_STREAM_READ)
    {
        return StreamRead(buffer, total, h);
    }
    if (size == 0)
    {
        return 0;
    }
    return ClampSize(static_cast<long long>(std::fread(buffer, size, count, h->pFile)));
}

// `count` items of `words` little-endian 32-bit words each (integers or
// floats: both swap as four bytes), `size` bytes read per item. The words
// are zeroed once: a short item lands in the low-order bytes on either byte
// order, and a failed read leaves what the words held before.
int ReadLittleEndianWords(void* buffer, unsigned long size, unsigned long count, unsigned int words,
                          TFileHandle* h)
{
    std::uint32_t item[3] = {0, 0, 0};
    if (!CanRead(h) || size == 0 || size > words * sizeof(std::uint32_t))
    {
        return 0;
    }
    unsigned char* out = static_cast<unsigned char*>(buffer);
    const std::size_t itemBytes = words * sizeof(std::uint32_t);
    int total = 0;
    for (unsigned long i = 0; i < count; ++i)
    {
        total += ReadBlock(item, size, h);
        for (unsigned int w = 0; w < words; ++w)
        {
            const std::uint32_t value = core::EndianSwapInt(item[w], core::ENDIAN_LITTLE);
            std::memcpy(out + i * itemBytes + w * sizeof(value), &value, sizeof(value));
        }
    }
    return total;
}

} // namespace

TFile& TFile::operator=(const TFile& other)
{
    if (this == &other)
    {
        return *this;
    }
    std::memcpy(szDrive, other.szDrive, sizeof(szDrive));
    if (other.szFullPath[0] != '\0')
    {
        std::memcpy(szFullPath, other.szFullPath, sizeof(szFullPath));
    }
    if (other.szDir[0] != '\0')
    {
        std::memcpy(szDir, other.szDir, sizeof(szDir));
    }
    if (other.szName[0] != '\0')
    {
        std::memcpy(szName, other.szName, sizeof(szName));
    }
    if (other.szExt[0] != '\0')
    {
        std::memcpy(szExt, other.szExt, sizeof(szExt));
    }
    if (other.szNameExt[0] != '\0')
    {
        std::memcpy(szNameExt, other.szNameExt, sizeof(szNameExt));
    }
    else if (other.szName[0] != '\0' && other.szExt[0] != '\0')
    {
        JoinNameExt(szNameExt, other.szName, other.szExt);
    }
    return *this;
}

void CreateFileStructure(const char* path, TFile* file)
{
    if (core::IsEmptyString(path) || file == nullptr)
    {
        return;
    }
    file->Clear();
    core::SplitPath(path, file->szDrive, file->szDir, file->szName, file->szExt);
    CopyString(file->szFullPath, sizeof(file->szFullPath), path);
    if (file->szName[0] != '\0' && file->szExt[0] != '\0')
    {
        JoinNameExt(file->szNameExt, file->szName, file->szExt);
    }
}

int FileOpen(const char* path, EFileType kind, TFileHandle* h)
{
    if (core::IsEmptyString(path) || h == nullptr)
    {
        return 0;
    }
    if (h->bIsOpen == 1)
    {
        return 1;
    }
    if (!IsOpenablePath(path))
    {
        return 0;
    }

    int opened = 0;
    if (IsStdioKind(kind))
    {
        opened = OpenStdio(path, kind, h);
    }
    else if (kind == FILE_STREAM_READ)
    {
        opened = OpenStream(path, std::ios_base::in, &h->inStream, h);
    }
    else if (kind == FILE_STREAM_WRITE)
    {
        opened = OpenStream(path, std::ios_base::out | std::ios_base::trunc, &h->outStream, h);
    }
    if (!opened)
    {
        return 0;
    }
    h->bIsOpen = 1;
    h->eType = kind;
    ++nFilesOpened;
    return 1;
}

int FileClose(TFileHandle* h)
{
    if (h == nullptr || h->bIsOpen != 1)
    {
        return 0;
    }
    if (IsStdioKind(h->eType))
    {
        if (h->pFile == nullptr)
        {
            return 0;
        }
        std::fclose(h->pFile);
        h->pFile = nullptr;
    }
    else if (h->eType == FILE_STREAM_READ && h->inStream.is_open())
    {
        h->inStream.close(); // a failed close sets the stream's failed state
    }
    else if (h->eType == FILE_STREAM_WRITE && h->outStream.is_open())
    {
        h->outStream.close();
    }
    else
    {
        return 0;
    }
    h->bIsOpen = 0;
    ++nFilesClosed;
    return 1;
}

int FileSeek(long offset, EFileSeekOrigin origin, TFileHandle* h)
{
    if (h == nullptr || h->bIsOpen != 1)
    {
        return 1;
    }
    switch (h->eType)
    {
    case FILE_READ_BINARY:
    case FILE_WRITE_BINARY:
        if (h->pFile == nullptr)
        {
            return 1;
        }
        std::fseek(h->pFile, offset, static_cast<int>(origin));
        return 0;
    case FILE_STREAM_READ:
        if (!h->inStream.is_open())
        {
            return 1;
        }
        h->inStream.clear(); // a read past the end must not block the seek
        h->inStream.seekg(offset, StreamOrigin(origin));
        return 0;
    case FILE_STREAM_WRITE:
        if (!h->outStream.is_open())
        {
            return 1;
        }
        h->outStream.clear();
        h->outStream.seekp(offset, StreamOrigin(origin));
        return 0;
    default:
        return 0;
    }
}

bool FileExists(const char* path)
{
    if (core::IsEmptyString(path))
    {
        return false;
    }
    TFileHandle handle;
    if (FileOpen(path, FILE_STREAM_READ, &handle) != 1)
    {
        return false;
    }
    FileClose(&handle);
    return true;
}

int FileSize(TFileHandle* h)
{
    return h == nullptr ? 0 : h->nSize;
}

int FileGetC(TFileHandle* h)
{
    if (!CanRead(h))
    {
        return -1;
    }
    if (h->eType == FILE_STREAM_READ)
    {
        const std::ifstream::int_type c = h->inStream.get();
        return c == std::ifstream::traits_type::eof() ? -1 : static_cast<int>(c);
    }
    const int c = std::fgetc(h->pFile);
    return c == EOF ? -1 : c;
}

int FileRead(void* buffer, unsigned long size, TFileHandle* h)
{
    if (!CanRead(h))
    {
        return 0;
    }
    return ReadBlock(buffer, size, h);
}

int FileRead(void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    std::size_t total = 0;
    if (!CanRead(h) || !BlockSize(size, count, &total))
    {
        return 0;
    }
    return ReadBlock(buffer, total, h);
}

int FileReadUChar(void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    return ReadBytes(buffer, size, count, h);
}

int FileReadChar(void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    return ReadBytes(buffer, size, count, h);
}

int FileReadUInt(void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    return ReadLittleEndianWords(buffer, size, count, 1, h);
}

int FileReadFloat(void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    return ReadLittleEndianWords(buffer, size, count, 1, h);
}

int FileReadVec3D(void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    return ReadLittleEndianWords(buffer, size, count, 3, h);
}

int FileWrite(const void* buffer, unsigned long size, TFileHandle* h)
{
    if (size == 0 && CanWrite(h) && h->eType == FILE_WRITE_BINARY)
    {
        return 1; // an empty block is written whole
    }
    return FileWrite(buffer, size, 1, h) == 1 ? 1 : 0;
}

int FileWrite(const void* buffer, unsigned long size, unsigned long count, TFileHandle* h)
{
    std::size_t total = 0;
    if (!CanWrite(h) || !BlockSize(size, count, &total))
    {
        return 0;
    }
    if (h->eType == FILE_STREAM_WRITE)
    {
        h->outStream.write(static_cast<const char*>(buffer), static_cast<std::streamsize>(total));
        return 0;
    }
    if (size == 0 || count == 0)
    {
        return 0;
    }
    return ClampSize(static_cast<long long>(std::fwrite(buffer, size, count, h->pFile)));
}

int FileFlush(TFileHandle* h)
{
    if (h == nullptr || h->bIsOpen != 1)
    {
        return 1;
    }
    if (h->eType == FILE_STREAM_WRITE)
    {
        if (!h->outStream.is_open())
        {
            return 1;
        }
        h->outStream.flush();
        return h->outStream.good() ? 0 : 1;
    }
    const bool stdioWriter = h->eType == FILE_WRITE_BINARY || h->eType == FILE_WRITE_TEXT;
    if (!stdioWriter || h->pFile == nullptr)
    {
        return 1;
    }
    if (std::fflush(h->pFile) != 0 || std::ferror(h->pFile))
    {
        return 1;
    }
    // The data must be on the disk before a rename makes it the file.
    return ::fsync(::fileno(h->pFile)) == 0 ? 0 : 1;
}

} // namespace file
