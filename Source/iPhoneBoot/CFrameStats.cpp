/*
 * Times each frame between BeginFrame and EndFrame, keeps the costs in memory and writes them out
 * as text lines at the end, so no file work falls inside a measured frame. With no path from the
 * environment, the frame calls do nothing and Write reports success.
 */
#include "iPhoneBoot/CFrameStats.h"

#include <cstdio>
#include <cstdlib>

#include "iPhoneBoot/PeakMemory.h"

namespace
{
    double Milliseconds(CFrameStats::Clock::duration d)
    {
        return std::chrono::duration<double, std::milli>(d).count();
    }
}

CFrameStats::CFrameStats(Clock::time_point programStart)
    : m_programStart(programStart), m_fFirstFrameMs(-1.0)
{
    const char* path = std::getenv("FLITWING_BENCH_FILE");
    if (path != nullptr)
        m_path = path;
}

void CFrameStats::BeginFrame()
{
    if (IsEnabled())
        m_frameStart = Clock::now();
}

void CFrameStats::EndFrame()
{
    if (!IsEnabled())
        return;
    Clock::time_point now = Clock::now();
    // Negative means no frame has ended yet, so only the first EndFrame sets this.
    if (m_fFirstFrameMs < 0.0)
        m_fFirstFrameMs = Milliseconds(now - m_programStart);
    m_frameMs.push_back(Milliseconds(now - m_frameStart));
}

bool CFrameStats::Write() const
{
    if (!IsEnabled())
        return true;
    std::FILE* file = std::fopen(m_path.c_str(), "w");
    if (file == nullptr)
        return false;
    std::fprintf(file, "first_frame_ms %.3f\n", m_fFirstFrameMs);
    for (double ms : m_frameMs)
        std::fprintf(file, "frame_ms %.4f\n", ms);
    std::fprintf(file, "peak_rss_kb %ld\n", PeakResidentKilobytes());
    // fclose flushes what is still buffered, so a failure at that point also makes the result
    // false.
    return std::fclose(file) == 0;
}
