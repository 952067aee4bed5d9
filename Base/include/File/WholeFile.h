#ifndef BASE_FILE_WHOLEFILE_H
#define BASE_FILE_WHOLEFILE_H

#include <cstddef>
#include <vector>

#include "File/FileIO.h"

namespace file
{

// Loaders parse from memory: one read brings in what is left of a file, so
// the parsers never go back to the disk for each field.

// The bytes from the handle's position to the size measured at open, in one
// read. False (and `bytes` empty) when the handle cannot be read, the bytes
// left are more than maxBytes, or the read comes up short.
bool ReadRest(TFileHandle* h, std::size_t maxBytes, std::vector<unsigned char>* bytes);

// The whole file at path (opened and closed here), as ReadRest gives it.
bool ReadWholeFile(const char* path, std::size_t maxBytes, std::vector<unsigned char>* bytes);

} // namespace file

#endif
