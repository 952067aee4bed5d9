/*
 * Starts each level object active, without a model, at the origin with a sphere of radius 1.
 */
#include "GameObjects/CEntity.h"

CEntity::CEntity()
    : m_bActive(true),
      m_pModel(nullptr),
      m_position(0.0f, 0.0f, 0.0f),
      m_rotation(0.0f, 0.0f, 0.0f),
      m_sphere(math::CVector3D(0.0f, 0.0f, 0.0f), 1.0f)
{
}

CEntity::~CEntity() = default;

void CEntity::SetPosition(math::CVector3D position)
{
    m_position = position;
}
