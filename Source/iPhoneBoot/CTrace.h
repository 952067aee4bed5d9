#ifndef SOURCE_IPHONEBOOT_CTRACE_H
#define SOURCE_IPHONEBOOT_CTRACE_H

#include <cstdio>
#include <string>
#include <vector>

#include "iPhoneBoot/CSoundWatch.h"

// One JSON object per line and frame: what the game has to show of itself.
// Each group of fields is written by a function of its own in CTrace.cpp,
// so new groups (the run's plane, the sounds of a frame) go in beside them.
class CTrace
{
public:
    CTrace();
    ~CTrace();
    CTrace(const CTrace&) = delete;
    CTrace& operator=(const CTrace&) = delete;

    bool Open(const std::string& path, std::string* error);
    bool IsOpen() const { return m_pFile != nullptr; }

    // The first frame also names how full the asset registries are.
    void WriteFrame(long frame, float dt);
    // False when a write failed since the file was opened.
    bool Close();

    // The JSON line for a frame, as written (without the newline).
    static std::string FormatFrame(long frame, float dt, const std::vector<std::string>& sounds,
                                   bool withAssets);

private:
    std::FILE* m_pFile;
    bool m_bFailed;
    CSoundWatch m_sounds;
};

#endif
