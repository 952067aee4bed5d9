#ifndef SOURCE_GAMEMODES_GAMEMODECOMMON_H
#define SOURCE_GAMEMODES_GAMEMODECOMMON_H

#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Math/CVector.h"

namespace collision
{
    class CSphere;
}

class CEntity;
class CPlane;
class CQFMLayout;

namespace mdl
{
    class CModelQFM;
}

// Small rules the game modes share: the chosen location and layout, the
// models of placed objects, the pick-up test, the pick-up sound and scoring.
namespace gamemodes
{
    // Radius of the pick-up spheres, by object.
    const float RING_LARGE_RADIUS = 40.0f;
    const float RING_SMALL_RADIUS = 20.0f;
    const float RING_STAR_RADIUS = 80.0f;
    const float BALLOON_RADIUS = 35.0f;
    const float COIN_RADIUS = 30.0f;

    // Turning speed of the lighthouse beam, degrees per second.
    const float BEAM_TURN_RATE = 100.0f;

    // The location chosen in gGameOptions when it names one of the five
    // locations; -1 otherwise.
    int CurrentLocation();

    // The layout the registry holds at index, or null when the index is
    // outside the registry or its slot is empty.
    CQFMLayout* FindLayout(int index);

    // The registry's model with the object atlas on its material 0 (first
    // layer), as every placed object draws; null when the slot is empty.
    mdl::CModelQFM* ObjectModel(GameModels::EModels model);

    // True when one of the three spheres touches the object's sphere
    // (touching counts), tested in order; the later ones are not tested once
    // one touches.
    bool SpheresTouch(const collision::CSphere& body, const collision::CSphere& leftWing,
                      const collision::CSphere& rightWing, const collision::CSphere& object);

    // The plane's body sphere, then its wing-tip spheres, against the
    // object's sphere; never when the object is the plane itself. The plane's
    // own active flag is not consulted.
    bool PlaneTouches(const CPlane& plane, const CEntity& object);

    // Takes a free pool source into source and the sound's buffer into
    // buffer; only when both are valid plays the sound once at position and
    // sets source back to -1.
    void PlayPickupSound(int& source, int& buffer, GameSounds::ESounds sound, const math::CVector3D& position);

    // Adds points to score; a score below zero becomes 0.
    void AddPoints(int& score, int points);
}

#endif
