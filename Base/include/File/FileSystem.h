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
// leaving a damaged file there, and without writing through anything that
// sits beside it. Missing directories on the way are made. The bytes go to
// a new file of a unique name in the same directory, created exclusively
// with mode 0600 (so no existing name, link or not, is ever opened); every
// write is checked, the file gets `mode`, is synced to the disk and renamed
// over `path` (a link at `path` is replaced, not followed), and then the
// directory is synced. 0 written; 1 failed, with errno saying why, the
// temporary gone and the old file, if any, as it was (or, when only that
// last directory sync failed, the new file in place but perhaps not yet
// safe from a crash).
int WriteFileReplacing(const char* path, const void* data, unsigned long size, unsigned int mode = 0600);

} // namespace file

#endif
