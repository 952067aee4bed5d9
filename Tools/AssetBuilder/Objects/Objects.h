#ifndef TOOLS_ASSETBUILDER_OBJECTS_OBJECTS_H
#define TOOLS_ASSETBUILDER_OBJECTS_OBJECTS_H

#include "Geometry/Model.h"

namespace gen
{

    // The three planes: nose along +z, left wing along +x, origin at the
    // fuselage centre. Material 0 is the tinted paint, material 1 the rest.
    Model BuildBiplane();
    Model BuildMonoplane();
    Model BuildSeaplane();

    // Propellers: hub at the origin, blades in the x-y plane, turning about z.
    Model BuildPropeller();   // blades with a translucent blur disc (drawn blended)
    Model BuildPropellerUi(); // opaque blades only (drawn with alpha test)

    Model BuildBalloon();
    Model BuildCoin();
    Model BuildDogTags();
    Model BuildGate(bool large);
    Model BuildStarGate();
    Model BuildBeam();
    Model BuildLogo();

} // namespace gen

#endif
