/*
 * Stateless helpers the game modes call while building a level and while playing it.
 * CurrentLocation and FindLayout turn the player's choice into course data, and ObjectModel
 * supplies the model a placed object draws with. During play PlaneTouches hands the plane's three
 * spheres to SpheresTouch, and a pick-up can then be answered with PlayPickupSound and AddPoints.
 */
#include "GameModes/GameModeCommon.h"

#include "Collision/CSphere.h"
#include "GameObjects/CEntity.h"
#include "Legacy/CModelQFM.h"
#include "Level/LevelTables.h"
#include "Loaders/GameLayouts.h"
#include "Loaders/GameTextures.h"
#include "Loaders/RegistryList.h"
#include "Plane/CPlane.h"
#include "SaveData.h"

namespace
{
    const float PICKUP_REFERENCE_DISTANCE = 500.0f;
    const float PICKUP_MAX_DISTANCE = 10000.0f;
}

namespace gamemodes
{
    int CurrentLocation()
    {
        const int location = gGameOptions.nLevel;
        return (location >= 0 && location < LOCATION_COUNT) ? location : -1;
    }

    CQFMLayout* FindLayout(int index)
    {
        // The registry answers null for an index past its end.
        if (index < 0)
            return nullptr;
        return GameLayouts::GetGameLayout(static_cast<GameLayouts::ELayouts>(index));
    }

    mdl::CModelQFM* ObjectModel(GameModels::EModels id)
    {
        mdl::CModelQFM* model = GameModels::GetGameModel(id);
        const unsigned int atlas = GameTextures::GetGameTexture(GameTextures::TEXTURE_OBJECTS);
        // Without a loaded atlas the model is still returned, with the texture it already had.
        if (model != nullptr && atlas != Registry::NO_NAME)
            model->SetTextureToMaterial(atlas, 0, 0);
        return model;
    }

    bool SpheresTouch(const collision::CSphere& body, const collision::CSphere& leftWing,
                      const collision::CSphere& rightWing, const collision::CSphere& object)
    {
        return body.SphereCollidesWithSphere(object) || leftWing.SphereCollidesWithSphere(object) ||
               rightWing.SphereCollidesWithSphere(object);
    }

    bool PlaneTouches(const CPlane& plane, const CEntity& object)
    {
        // The plane is added to the level's objects too, and its body sphere would touch itself.
        if (&object == &plane)
            return false;
        return SpheresTouch(plane.m_sphere, plane.m_leftWingSphere, plane.m_rightWingSphere, object.m_sphere);
    }

    void PlayPickupSound(int& source, int& buffer, GameSounds::ESounds sound, const math::CVector3D& position)
    {
        const GameSounds::TSoundPlacement placement = {position, PICKUP_REFERENCE_DISTANCE, PICKUP_MAX_DISTANCE,
                                                       false};
        GameSounds::StartGameSound(sound, placement, source, buffer);
    }

    void AddPoints(int& score, int points)
    {
        score += points;
        // Negative points are allowed: a score of 3 with -5 gives -2, which is stored as 0.
        if (score < 0)
            score = 0;
    }
}
