#include "Loaders/GameCollisions.h"

#include "Legacy/CQFMCollision.h"
#include "Loaders/RegistryList.h"

namespace GameCollisions
{
    const char* const CollisionFiles[COLLISION_COUNT] = {
        "collision/runway_col.qfml",
        "collision/city_col.qfml",
        "collision/oilrig_col.qfml",
        "collision/coast_col.qfml",
        "collision/flyingislands_col.qfml",
    };

    std::vector<CQFMCollision*> CollisionList;

    void LoadGameCollisions()
    {
        // A second load releases what the first one made instead of losing it.
        DeleteGameCollisions();
        // An unreadable file leaves an empty mesh: nothing collides with it.
        Registry::LoadOwned(CollisionList, CollisionFiles,
                            [](CQFMCollision& mesh, const char* path) { mesh.Load(path); });
    }

    CQFMCollision* GetGameCollision(ECollisions collision) { return Registry::Entry<CQFMCollision*>(CollisionList, collision, nullptr); }

    void DeleteGameCollisions() { Registry::DeleteOwned(CollisionList); }
}
