#ifndef SOURCE_IPHONEBOOT_TEXTNUMBERS_H
#define SOURCE_IPHONEBOOT_TEXTNUMBERS_H

#include <string>

// Whole words only: "12x", "" and out-of-range values are refused.
bool ParseLong(const std::string& text, long minimum, long maximum, long* value);
bool ParseFinite(const std::string& text, double* value);

#endif
