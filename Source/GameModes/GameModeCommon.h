#ifndef SOURCE_GAMEMODES_GAMEMODECOMMON_H
#define SOURCE_GAMEMODES_GAMEMODECOMMON_H

#include <functional>

#include "Loaders/GameLayouts.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Math/CVector.h"

class CEntity;
class CPlane;
class CQFMLayout;
class ILevel;

namespace mdl
{
    class CModelQFM;
}

// What the four game modes share: the per-frame pass over the level's
// objects with its pick-up test, the pick-up sound, the drawing of the level
// and the scoring rule.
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

    // Called for an object the plane touched.
    typedef std::function<void(CEntity&)> THitHandler;

    // The location chosen in gGameOptions when it names one of the five
    // locations; -1 otherwise.
    int CurrentLocation();

    // Gives the level the model and set-up of the chosen location; a
    // location outside 0..4 (or a model the registry lacks) leaves the level
    // bare.
    void SetupLocation(ILevel& level);

    // The layout the registry holds at index, or null when the index is
    // outside the registry or the slot is empty.
    CQFMLayout* FindLayout(int index);

    // The model of the registry with the object atlas on its material 0
    // (first layer), as every placed object draws; null when it is missing.
    mdl::CModelQFM* ObjectModel(GameModels::EModels model);

    // True when the plane's body sphere or one of its wing-tip spheres
    // touches the object's sphere (touching counts).
    bool PlaneTouches(const CPlane& plane, const CEntity& object);

    // One frame of the level: each object in list order is first tested
    // against the plane (when onHit is set, the object is active and is not
    // the plane) and handed to onHit on a touch, then updated; then the level
    // model and the beam turn.
    void UpdateLevel(ILevel& level, const CPlane* plane, float dt, const THitHandler& onHit);

    // Draws the level model, the objects (cullObjects: those outside the
    // view frustum are skipped) and the beam, with the level's fog.
    void DrawLevel(ILevel& level, bool cullObjects);

    // The skybox of every mode draws nothing; it leaves lighting off and
    // depth writes on.
    void DrawEmptySkybox();

    // Takes a free pool source into source and the sound's buffer into
    // buffer; only when both are valid plays the sound once at position and
    // sets source back to -1.
    void PlayPickupSound(int& source, int& buffer, GameSounds::ESounds sound, const math::CVector3D& position);

    // Adds points to score; a score below zero becomes 0.
    void AddPoints(int& score, int points);
}

#endif
