#ifndef TOOLS_ASSETBUILDER_ART_SOUNDS_H
#define TOOLS_ASSETBUILDER_ART_SOUNDS_H

#include <string>

#include "Art/Synth.h"

namespace art
{

    // Writes the fifteen sound effects into audioDir as mono Ogg Vorbis files
    // named as the sound registry expects.
    bool BuildSounds(const std::string& audioDir);

    // The engine loop on its own (exactly one second, seamless end to start).
    Samples EngineLoop();

} // namespace art

#endif
