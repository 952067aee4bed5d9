#ifndef TOOLS_ASSETBUILDER_ART_ART_H
#define TOOLS_ASSETBUILDER_ART_ART_H

#include <string>

namespace art
{

    // Writes the three texture atlases (texture/), the sound effects (audio/) and
    // the font (fonts/) into bundleDir, creating the folders. Returns false if any
    // file could not be made or written.
    bool BuildArt(const std::string& bundleDir);

} // namespace art

#endif
