#ifndef TOOLS_ASSETBUILDER_FORMATS_REPLACEFILE_H
#define TOOLS_ASSETBUILDER_FORMATS_REPLACEFILE_H

#include <string>
#include <vector>

namespace gen
{

    // Writes bytes as the whole new content of path through the engine's safe
    // replacing writer, so a failed run never leaves a half-written asset
    // behind and nothing planted beside it is followed. Says what went wrong on
    // stderr and returns false on failure.
    bool ReplaceFile(const std::string& path, const std::vector<unsigned char>& bytes);

} // namespace gen

#endif
