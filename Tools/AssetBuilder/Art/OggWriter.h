#ifndef TOOLS_ASSETBUILDER_ART_OGGWRITER_H
#define TOOLS_ASSETBUILDER_ART_OGGWRITER_H

#include <string>
#include <vector>

namespace art
{

    // Encodes mono samples (-1 .. 1) as one Ogg Vorbis logical stream with
    // libvorbisenc and writes it to path. Returns false if encoding or writing
    // failed (no partial file is left behind).
    bool WriteOggVorbisMono(const std::string& path, const std::vector<float>& samples, int sampleRate,
                            float quality = 0.5f);

} // namespace art

#endif
