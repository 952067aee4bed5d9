#ifndef SOURCE_GAMEOBJECTS_CGAMEOBJECTRING_H
#define SOURCE_GAMEOBJECTS_CGAMEOBJECTRING_H

#include "GameObjects/CEntity.h"

// A ring of the ring fly-through mode; rings do not move.
class CGameObjectRing : public CEntity
{
public:
    CGameObjectRing();
    ~CGameObjectRing() override;

    void Update(float dt) override;
    void Draw() override;

    int m_nRingType;   // 0 small, 1 large, 2 star; set by the mode
};

#endif
