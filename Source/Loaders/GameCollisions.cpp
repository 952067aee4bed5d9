#include "Loaders/GameCollisions.h"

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
        CollisionList.assign(COLLISION_COUNT, nullptr);
    }

    CQFMCollision* GetGameCollision(ECollisions collision) { return CollisionList[collision]; }

    void DeleteGameCollisions()
    {
        for (CQFMCollision*& mesh : CollisionList)
            mesh = nullptr;
    }
}
