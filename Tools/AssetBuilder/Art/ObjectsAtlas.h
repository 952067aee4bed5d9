#ifndef TOOLS_ASSETBUILDER_ART_OBJECTSATLAS_H
#define TOOLS_ASSETBUILDER_ART_OBJECTSATLAS_H

#include <string>

namespace art
{

    // The objects atlas texture/tex-objects-1.ipng (1024 x 1024): particles,
    // cloud puffs, the plane's shadow and the paint of planes, pick-ups, rings,
    // the beam and level props (regions in Art/AtlasLayout.h).
    bool BuildObjectsAtlas(const std::string& path);

} // namespace art

#endif
