#ifndef SOURCE_IPHONEBOOT_CSOUNDWATCH_H
#define SOURCE_IPHONEBOOT_CSOUNDWATCH_H

#include <string>
#include <vector>

// Tells the trace which sound effects started since the last look. Sounds
// are fire-and-forget, so it watches the pool's sources: a source that now
// plays and did not before, or that the pool has handed out again since (a
// restart), started a sound. A sound that starts and ends between two looks
// is not seen.
class CSoundWatch
{
public:
    // File names (without folder and extension) of the sounds that started.
    std::vector<std::string> TakeStarted();

private:
    struct TSourceSeen
    {
        bool bPlaying = false;
        unsigned int nBuffer = 0;
        unsigned int nHandOuts = 0;
    };

    std::vector<TSourceSeen> m_seen;
};

#endif
