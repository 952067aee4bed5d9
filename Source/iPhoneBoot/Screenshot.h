#ifndef SOURCE_IPHONEBOOT_SCREENSHOT_H
#define SOURCE_IPHONEBOOT_SCREENSHOT_H

#include <cstdint>
#include <string>
#include <vector>

// Writes width x height RGBA pixels (top row first) as an RGB PNG. False
// with a message in error when the file cannot be written.
bool WritePNG(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error);

#endif
