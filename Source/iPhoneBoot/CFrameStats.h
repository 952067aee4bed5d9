#ifndef SOURCE_IPHONEBOOT_CFRAMESTATS_H
#define SOURCE_IPHONEBOOT_CFRAMESTATS_H

#include <chrono>
#include <string>
#include <vector>

// What the whole-run benchmark reads (Bench/whole_run): the time from the
// program's start to the first presented frame, each frame's cost (update,
// draw and present) and the peak resident memory. Recorded only when the
// environment names a file in FLITWING_BENCH_FILE.
class CFrameStats
{
public:
    using Clock = std::chrono::steady_clock;

    explicit CFrameStats(Clock::time_point programStart);

    bool IsEnabled() const { return !m_path.empty(); }
    void BeginFrame();
    void EndFrame();
    // Writes the file; false when it cannot be written.
    bool Write() const;

private:
    std::string m_path;
    Clock::time_point m_programStart;
    Clock::time_point m_frameStart;
    double m_fFirstFrameMs;
    std::vector<double> m_frameMs;
};

#endif
