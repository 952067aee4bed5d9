/*
 * Holds the fixed table of plane colours. A colour choice is stored as an index, so moving an
 * entry changes the colour that an existing choice selects.
 */
#include "FlitwingOptions.h"

namespace FlitwingOptions
{

const math::CVector4D PlaneColourList[PLANE_COLOUR_COUNT] = {
    math::CVector4D(0.5f, 0.0f, 0.0f, 1.0f),   math::CVector4D(0.0f, 0.5f, 0.0f, 1.0f),
    math::CVector4D(0.0f, 0.0f, 0.5f, 1.0f),   math::CVector4D(0.5f, 0.5f, 0.0f, 1.0f),
    math::CVector4D(0.5f, 0.0f, 0.5f, 1.0f),   math::CVector4D(1.0f, 0.5f, 0.25f, 1.0f),
    math::CVector4D(1.0f, 1.0f, 1.0f, 1.0f),   math::CVector4D(0.0f, 0.5f, 1.0f, 1.0f),
    math::CVector4D(0.1f, 0.1f, 0.1f, 1.0f),   math::CVector4D(0.0f, 0.25f, 0.25f, 1.0f),
};

} // namespace FlitwingOptions
