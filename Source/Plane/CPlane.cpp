#include "Plane/CPlane.h"

CPlane::CPlane()
    : m_bDive(false), m_bClimb(false), m_bLeft(false), m_bRight(false), m_fTargetSpeed(0.0f),
      m_fSpeed(0.0f), m_fSinHeading(0.0f), m_fCosHeading(0.0f), m_fCameraGap(0.0f),
      m_pPropModel(nullptr), m_colour(0.5f, 0.5f, 0.5f, 1.0f), m_nShadowTexture(0),
      m_fEnginePitch(1.0f), m_nEngineSource(static_cast<unsigned>(-1)),
      m_nEngineBuffer(static_cast<unsigned>(-1))
{
}

CPlane::~CPlane() {}

void CPlane::Update(float) {}

void CPlane::Draw() {}

void CPlane::SetModel(mdl::CModelQFM& model, GameModels::EModels) { m_pModel = &model; }

void CPlane::UpdateOriginal(float) {}

void CPlane::UpdateNew(float) {}
