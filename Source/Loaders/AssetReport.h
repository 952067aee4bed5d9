#ifndef SOURCE_LOADERS_ASSETREPORT_H
#define SOURCE_LOADERS_ASSETREPORT_H

#include <string>
#include <vector>

// What the six registries hold after loading, for the start-up log and tests.
namespace AssetReport
{
    // One flag per slot, registries in load order (textures, models,
    // collision meshes, sounds, fonts, layouts): whether the slot holds a
    // usable asset (a loaded model, a mesh with boxes, a font with glyphs, a
    // layout with records, a texture or buffer name that is not -1).
    std::vector<bool> FilledSlots();

    // "assets: textures 3/3, models 18/18, ..." with the filled and total
    // slots of each registry.
    std::string Summary();
}

#endif
