#ifndef SOURCE_LEVEL_ILEVEL_H
#define SOURCE_LEVEL_ILEVEL_H

#include <vector>

#include "Collision/CSphere.h"
#include "Loaders/GameModels.h"
#include "Math/CVector.h"

class CEntity;
class CQFMCollision;

namespace mdl
{
    class CModelQFM;
}

// The base of the game modes: one run in one location. Owns the objects of
// the level (the plane is added last), borrows the models and the mesh.
class ILevel
{
public:
    ILevel();
    // Disables lights 0 and 1, then deletes every object.
    virtual ~ILevel();
    ILevel(const ILevel&) = delete;
    ILevel& operator=(const ILevel&) = delete;

    virtual void Update(float dt) = 0;
    virtual void Draw() = 0;
    virtual void DrawSkybox() = 0;
    // Debug view of the objects' spheres and the collision mesh.
    virtual void DrawCollisionPrimitives();

    // Textures, collision mesh, fog, sky and light 0 for the location; a
    // location outside 0..4 only stores the model and its culling flag.
    void SetLevelModel(mdl::CModelQFM& model, GameModels::EModels location);
    // Hands the fog to the renderer and enables it.
    void SetupFog();
    // Draws the sky gradient behind what is drawn: where no depth was
    // written yet, writing none. Keeps the matrices, the depth mode and the
    // lighting; fog is set again from the renderer's.
    void SetupBackground() const;
    // False when the level has no mesh.
    bool Collision(const collision::CSphere& sphere);
    // Takes ownership; null is ignored.
    void AddGameObject(CEntity* object);
    // Deletes every object and empties the list.
    void Release();

    int m_nScore;
    mdl::CModelQFM* m_pLevelModel;   // borrowed
    float m_fBeamAngle;              // degrees, location 3 only
    mdl::CModelQFM* m_pBeamModel;    // borrowed, location 3 only
    CQFMCollision* m_pCollision;     // borrowed
    std::vector<CEntity*> m_gameObjects;
    unsigned char m_skyTopColour[4];
    unsigned char m_skyBottomColour[4];
    unsigned int m_nFogMode;
    math::CVector4D m_fogColour;
    float m_fFogStart;
    float m_fFogEnd;
    float m_fFogDensity;
    math::CVector3D m_startPosition;
    float m_fStartHeading;           // degrees

private:
    void SetupTextures(mdl::CModelQFM& model, int location);
    void SetupBeam();
    void SetupLight(int location) const;
};

#endif
