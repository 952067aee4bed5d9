/*
 * Converts a word to a number only if the C library consumed it entirely and without a range
 * error; on failure the caller's value is left alone.
 */
#include "iPhoneBoot/TextNumbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool ParseLong(const std::string& text, long minimum, long maximum, long* value)
{
    // strtol would skip leading blanks and take a sign; neither is a number here.
    if (text.empty() || text[0] == '+' || text[0] == ' ' || text[0] == '\t')
        return false;
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // An overflowing word yields LONG_MAX or LONG_MIN, which a wide range could let through; errno
    // catches it.
    if (errno != 0 || *end != '\0' || parsed < minimum || parsed > maximum)
        return false;
    *value = parsed;
    return true;
}

bool ParseFinite(const std::string& text, double* value)
{
    if (text.empty() || text[0] == ' ' || text[0] == '\t')
        return false;
    errno = 0;
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // strtod accepts "inf" and "nan" without an error, so finiteness needs its own test.
    if (errno != 0 || *end != '\0' || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}
