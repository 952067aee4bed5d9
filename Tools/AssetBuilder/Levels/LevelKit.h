#ifndef TOOLS_ASSETBUILDER_LEVELS_LEVELKIT_H
#define TOOLS_ASSETBUILDER_LEVELS_LEVELKIT_H

#include <functional>

#include "Geometry/Model.h"
#include "World/Boxes.h"

namespace gen
{

    // What one location writes: its model and its solid boxes.
    struct LevelAssets
    {
        Model model;
        CollisionSet collision;
    };

    // Material slots of a level model. The game puts the levels atlas on one of
    // materials 0 and 1 and the objects atlas on the other (swapped on the oil rig).
    struct LevelSlots
    {
        unsigned levels = 0;
        unsigned objects = 1;
        unsigned glow = 2; // untextured, self-lit (lamps)
    };

    // Meshes are cut into square cells of this size so each can be culled.
    constexpr float kLevelCell = 1000.0f;

    std::vector<Material> LevelMaterials(const LevelSlots& slots, Rgba glow);

    // A ground tile: its paint and whether the region's "up" runs along x.
    struct GroundTile
    {
        Paint paint;
        bool alongX = false;
    };

    // The ground or sea at y = 0 out to +-extent: fine tiles of `tile` units
    // inside +-inner, coarse ones beyond; `pick` chooses each tile's paint.
    void Ground(Builder& b, float extent, float inner, float tile, const std::function<GroundTile(float, float)>& pick);

    // The floor box every location has under its ground or sea.
    void AddFloor(CollisionSet& c, float extent);

    // A conifer or round tree standing at p (trunk and canopy), with its box.
    void Tree(Builder& b, CollisionSet& c, unsigned objectsSlot, V3 p, float height, bool conifer);

    // A flat decal quad at height y spanning x0..x1, z0..z1; the region's "up"
    // runs along z unless alongX.
    void Decal(Builder& b, float x0, float x1, float z0, float z1, float y, bool alongX = false);

    // A gabled roof (ridge along x or z) on a box top.
    void GableRoof(Builder& b, V3 lo, V3 hi, float rise, bool ridgeAlongX);

    // A small house: walls from `wall` (in the given slot), a tiled gable roof, and its box.
    void House(Builder& b, CollisionSet& c, unsigned wallSlot, unsigned roofSlot, const art::AtlasRegion& wall, V3 lo,
               V3 hi, float rise, bool ridgeAlongX);

    // A boat afloat at `at`, bow along `heading`: a motor boat with a cabin, or
    // a sailing boat with a mast and sail; with its box.
    void Boat(Builder& b, CollisionSet& c, unsigned objectsSlot, V3 at, float heading, bool sail);

    // What every location's builder starts from and ends with.
    struct LevelBuild
    {
        LevelAssets out;
        LevelSlots s;
        ModelSink sink{kLevelCell};
        Builder b{sink};

        LevelBuild(LevelSlots slots, Rgba glow);
        // The meshes and the floor box under a ground of +-extent.
        LevelAssets Finish(float extent);
    };

    LevelAssets BuildRunway();
    LevelAssets BuildCity();
    LevelAssets BuildOilRig();
    LevelAssets BuildCoast();
    LevelAssets BuildIslands();

} // namespace gen

#endif
