#ifndef SOURCE_LOADERS_GAMECOLLISIONS_H
#define SOURCE_LOADERS_GAMECOLLISIONS_H

#include <vector>

class CQFMCollision;

// One collision mesh per location; the value is the location number.
namespace GameCollisions
{
    enum ECollisions
    {
        COLLISION_RUNWAY = 0,
        COLLISION_CITY,
        COLLISION_OILRIG,
        COLLISION_COAST,
        COLLISION_FLYINGISLANDS,
        COLLISION_COUNT
    };

    extern const char* const CollisionFiles[COLLISION_COUNT];

    // Owned meshes in table order; null marks an empty slot.
    extern std::vector<CQFMCollision*> CollisionList;

    void LoadGameCollisions();
    CQFMCollision* GetGameCollision(ECollisions collision);
    void DeleteGameCollisions();
}

#endif
