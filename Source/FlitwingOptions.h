#ifndef FLITWING_FLITWINGOPTIONS_H
#define FLITWING_FLITWINGOPTIONS_H

#include "Math/CVector.h"

namespace FlitwingOptions
{

constexpr int PLANE_COLOUR_COUNT = 10;

// The plane tints (red, green, blue, alpha), indexed by the colour choice
// TGameOptions::nPlaneColour.
extern const math::CVector4D PlaneColourList[PLANE_COLOUR_COUNT];

} // namespace FlitwingOptions

#endif
