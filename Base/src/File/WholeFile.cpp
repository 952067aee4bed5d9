/*
 * Reads what is left of an open file, or a whole file by path, into a byte vector, with a cap on
 * its size set by the caller. The path version opens a handle and hands it to the handle version.
 * On failure both leave the vector empty.
 */
#include "File/WholeFile.h"

#include <cstdint>

namespace file
{

namespace
{

// Where reading would go on: -1 when the handle cannot tell.
long long Position(TFileHandle* h)
{
    if (h->eType == FILE_STREAM_READ)
    {
        return static_cast<long long>(h->inStream.tellg());
    }
    return h->pFile != nullptr ? static_cast<long long>(std::ftell(h->pFile)) : -1;
}

} // namespace

bool ReadRest(TFileHandle* h, std::size_t maxBytes, std::vector<unsigned char>* bytes)
{
    bytes->clear();
    if (h == nullptr || h->bIsOpen != 1 || (h->eType != FILE_READ_BINARY && h->eType != FILE_STREAM_READ))
    {
        return false;
    }
    const long long position = Position(h);
    const long long size = FileSize(h);
    // Testing position against size first keeps the subtraction from going negative, which would
    // wrap when made unsigned. With position 10, size 50 and a cap of 40 the read goes ahead; a
    // cap of 39 refuses it.
    if (position < 0 || position > size || static_cast<unsigned long long>(size - position) > maxBytes)
    {
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(size - position);
    if (count == 0)
    {
        return true;
    }
    bytes->resize(count);
    // Stdio gives 1 for the whole block, a stream the bytes it read.
    const int read = FileRead(bytes->data(), count, h);
    const bool whole = h->eType == FILE_STREAM_READ ? static_cast<std::size_t>(read) == count : read == 1;
    if (!whole)
    {
        bytes->clear();
    }
    return whole;
}

bool ReadWholeFile(const char* path, std::size_t maxBytes, std::vector<unsigned char>* bytes)
{
    bytes->clear();
    TFileHandle handle;
    if (!FileOpen(path, FILE_READ_BINARY, &handle))
    {
        return false;
    }
    const bool ok = ReadRest(&handle, maxBytes, bytes);
    FileClose(&handle);
    return ok;
}

} // namespace file
