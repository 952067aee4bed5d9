#ifndef BASE_CORE_IPHONE_CIPHONEPATHS_H
#define BASE_CORE_IPHONE_CIPHONEPATHS_H

#include <cstddef>
#include <string>

namespace core
{
    namespace iphone
    {
        // Both paths live in 512-byte buffers; the documents path must also
        // leave room for the save-file names the game appends to it (the
        // save paths refuse a longer one by this same limit).
        const std::size_t MAX_PATH_LENGTH = 511;
        const std::size_t MAX_DOCUMENTS_PATH_LENGTH = MAX_PATH_LENGTH - 16;

        // Where the asset bundle is: the given directory, else the installed
        // share/flitwing beside the program's bin directory, else the build
        // tree's bundle. False with a message in error when none is usable.
        bool ResolveBundlePath(const std::string& requested, const std::string& executableDir,
                               const std::string& buildBundle, std::string* path, std::string* error);

        // Where the save files go: the given directory, else
        // $XDG_DATA_HOME/flitwing (unset, empty or relative means
        // $HOME/.local/share). Never "/", never empty, never longer than
        // MAX_DOCUMENTS_PATH_LENGTH, and never a path that is (or passes
        // through) something other than a directory: false with a message
        // when no such directory can be named. Nothing is created.
        bool ResolveDocumentsPath(const std::string& requested, const char* xdgDataHome, const char* home,
                                  std::string* path, std::string* error);

        // path made absolute against the current directory (the bundle
        // becomes the working directory, so relative paths would move).
        std::string MakeAbsolute(const std::string& path);

        bool IsDirectory(const std::string& path);

        // Whether a file the program writes later (a screenshot) can be made
        // at path: its directory exists and is writable, and the path is not
        // a directory. False with a message naming the path.
        bool CheckOutputFile(const std::string& path, std::string* error);
    }
}

#endif
