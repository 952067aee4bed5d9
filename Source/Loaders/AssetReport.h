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

    // One line per slot that FilledSlots finds empty, in the same order:
    // "layout/city_bb.qfml: missing (layouts slot 16)", the file as the
    // registry's table names it (read from the working directory) and why:
    // "missing", "unreadable" (there, but not a file that can be read) or
    // "malformed" (read, but its loader refused it). Without an audio device
    // the sounds that decode are not listed one by one; one line says so.
    std::vector<std::string> EmptySlotLines();

    // Writes EmptySlotLines to standard error, each after "flitwing: ".
    void ReportEmptySlots();
}

#endif
