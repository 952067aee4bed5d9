#ifndef BASE_FILE_FILESYSTEM_H
#define BASE_FILE_FILESYSTEM_H

namespace file
{

// Creates every missing directory on the way to the directory that holds
// `filePath` (the part before its last '/'). True when that directory exists
// afterwards; false when a part of the way is not a directory or cannot be
// made, or the path is empty or has no directory part.
bool CreateParentDirectories(const char* filePath);

// Replaces `to` with `from` in one step (both in the same directory).
bool RenameFile(const char* from, const char* to);

// Removes a file; true when it is gone.
bool RemoveFile(const char* path);

// Writes `size` bytes as the whole new content of `path` without ever
// leaving a damaged file there: missing directories on the way are made,
// the bytes go to "<path>.tmp" beside it, every write is checked, the file
// is flushed to the disk and then renamed over the old one. 0 written,
// 1 failed (the old file, if any, is as it was).
int WriteFileReplacing(const char* path, const void* data, unsigned long size);

} // namespace file

#endif
