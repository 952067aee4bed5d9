#ifndef TOOLS_ASSETBUILDER_ART_LEVELSATLAS_H
#define TOOLS_ASSETBUILDER_ART_LEVELSATLAS_H

#include <string>

namespace art
{

    // The levels atlas texture/tex-levels-1.ipng (1024 x 1024): opaque, tileable
    // ground, water and building surfaces (regions in Art/AtlasLayout.h).
    bool BuildLevelsAtlas(const std::string& path);

} // namespace art

#endif
