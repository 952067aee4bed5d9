/*
 * Stores a byte buffer as a file in two stages: it fills and closes a ".tmp" sibling first, and
 * renames only once every byte is known to be written.
 */
#include "Formats/ReplaceFile.h"

#include <cstdio>

namespace gen {

bool ReplaceFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "assetbuilder: cannot write %s\n", temp.c_str());
        return false;
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show up only here; hence the result
    // counts as much as fwrite's.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(temp.c_str());
        std::fprintf(stderr, "assetbuilder: failed writing %s\n", path.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        std::fprintf(stderr, "assetbuilder: cannot rename %s to %s\n", temp.c_str(), path.c_str());
        return false;
    }
    return true;
}

}  // namespace gen
