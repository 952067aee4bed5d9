/*
 * Scans Linux's status file for this process line by line.
 */
#include "iPhoneBoot/PeakMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

long PeakResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char line[256];
    long kb = 0;
    // strtol skips leading blanks and stops at the unit: "VmHWM: 5120 kB" gives 5120.
    while (std::fgets(line, sizeof(line), status) != nullptr)
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}
