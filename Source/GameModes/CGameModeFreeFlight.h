#ifndef SOURCE_GAMEMODES_CGAMEMODEFREEFLIGHT_H
#define SOURCE_GAMEMODES_CGAMEMODEFREEFLIGHT_H

#include "GameChoices.h"
#include "GameModes/CGameMode.h"
#include "Math/CVector.h"

class CPlane;

// Free flight: the plane starts at a fixed point of the location; nothing to
// pick up, no score and no end.
class CGameModeFreeFlight : public CGameMode
{
public:
    struct TStartLocation
    {
        math::CVector3D position;
        float fHeading;   // degrees
    };

    // The start point of each location 0..4.
    static const TStartLocation StartLocations[LOCATION_COUNT];

    explicit CGameModeFreeFlight(CPlane& plane);
    ~CGameModeFreeFlight() override;

    // Updates the objects (the plane only) and the level; tests nothing.
    void Update(float dt) override;
    void Draw() override;

    // Sets the start point of the chosen location; any other location keeps
    // the level's start at the origin.
    void Initialise() override;
};

#endif
