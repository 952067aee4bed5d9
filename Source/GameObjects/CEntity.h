#ifndef SOURCE_GAMEOBJECTS_CENTITY_H
#define SOURCE_GAMEOBJECTS_CENTITY_H

#include "Collision/CSphere.h"
#include "Math/CVector.h"

namespace mdl
{
    class CModelQFM;
}

// Anything that lives in a level: pick-ups and the player's plane. Moving an
// object does not move its sphere; whoever moves it keeps the sphere in step.
class CEntity
{
public:
    CEntity();
    virtual ~CEntity();
    CEntity(const CEntity&) = delete;
    CEntity& operator=(const CEntity&) = delete;

    virtual void Update(float dt) = 0;
    virtual void Draw() = 0;
    // Sets the position only.
    virtual void SetPosition(math::CVector3D position);

    bool m_bActive;
    mdl::CModelQFM* m_pModel;      // borrowed, may be null
    math::CVector3D m_position;
    math::CVector3D m_rotation;    // degrees; pick-ups use only y
    collision::CSphere m_sphere;   // world coordinates
};

#endif
