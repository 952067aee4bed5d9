#ifndef BASE_RENDER_PNGWRITER_H
#define BASE_RENDER_PNGWRITER_H

#include <cstdint>
#include <string>
#include <vector>

namespace renderer
{
    // Writes width x height RGBA pixels (top row first) as an opaque RGB
    // PNG: the alpha channel is dropped. False with a message in error when
    // there is no picture or the file cannot be written.
    bool WritePNG(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
                  std::string* error);
}

#endif
