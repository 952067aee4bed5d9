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

} // namespace file

#endif
