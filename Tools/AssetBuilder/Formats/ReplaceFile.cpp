#include "Formats/ReplaceFile.h"

#include "File/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace gen
{

    bool ReplaceFile(const std::string& path, const std::vector<unsigned char>& bytes)
    {
        // Bundle files are read by whoever runs the game, so readable by all.
        const unsigned int readableByAll = 0644;
        if (file::WriteFileReplacing(path.c_str(), bytes.data(), bytes.size(), readableByAll) != 0)
        {
            std::fprintf(stderr, "assetbuilder: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        return true;
    }

} // namespace gen
