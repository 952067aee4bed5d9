// The benchmark's frame probe, loaded with LD_PRELOAD into the game or the
// floor program. It stands in front of the GL draw calls and the buffer
// swap and records, for every presented frame: the wall time and the
// process's CPU time (all threads, Mesa's included) since the previous
// swap, and the draw calls and triangles issued. At exit it writes them to
// the file named by FLITWING_PROBE_FILE, with the time from exec to the
// first presented frame (FLITWING_PROBE_EXEC_NS: the wall clock, in ns,
// just before exec) and the peak resident memory.
#include <GLES/gl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "iPhoneBoot/PeakMemory.h"

namespace
{
    struct TFrame
    {
        double fWallMs;
        double fCpuMs;
        long nDraws;
        long nTriangles;
    };

    double Milliseconds(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }

    long TrianglesOf(GLenum mode, GLsizei count)
    {
        switch (mode)
        {
        case GL_TRIANGLES:
            return count / 3;
        case GL_TRIANGLE_STRIP:
        case GL_TRIANGLE_FAN:
            return count > 2 ? count - 2 : 0;
        default:
            return 0;
        }
    }

    // Everything the probe keeps; one per process.
    class CProbe
    {
    public:
        CProbe() : m_fLastWall(Milliseconds(CLOCK_MONOTONIC)), m_fLastCpu(Milliseconds(CLOCK_PROCESS_CPUTIME_ID)) {}
        ~CProbe() { Write(); }

        void Draw(GLenum mode, GLsizei count)
        {
            ++m_nDraws;
            m_nTriangles += TrianglesOf(mode, count);
        }

        void Swapped()
        {
            const double wall = Milliseconds(CLOCK_MONOTONIC);
            const double cpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
            if (m_frames.empty())
            {
                m_fFirstFrameMs = Milliseconds(CLOCK_REALTIME);
                const GLubyte* renderer = glGetString(GL_RENDERER);
                m_renderer = renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "unknown";
            }
            m_frames.push_back({wall - m_fLastWall, cpu - m_fLastCpu, m_nDraws, m_nTriangles});
            m_fLastWall = wall;
            m_fLastCpu = cpu;
            m_nDraws = 0;
            m_nTriangles = 0;
        }

    private:
        void Write() const
        {
            const char* path = std::getenv("FLITWING_PROBE_FILE");
            if (path == nullptr)
                return;
            std::FILE* file = std::fopen(path, "w");
            if (file == nullptr)
                return;
            const char* exec = std::getenv("FLITWING_PROBE_EXEC_NS");
            if (exec != nullptr && !m_frames.empty())
                std::fprintf(file, "first_frame_ms %.3f\n", m_fFirstFrameMs - std::strtod(exec, nullptr) * 1e-6);
            std::fprintf(file, "peak_rss_kb %ld\n", PeakResidentKilobytes());
            std::fprintf(file, "renderer %s\n", m_renderer.c_str());
            for (const TFrame& f : m_frames)
                std::fprintf(file, "frame %.4f %.4f %ld %ld\n", f.fWallMs, f.fCpuMs, f.nDraws, f.nTriangles);
            std::fclose(file);
        }

        double m_fLastWall;
        double m_fLastCpu;
        double m_fFirstFrameMs = 0.0;
        long m_nDraws = 0;
        long m_nTriangles = 0;
        std::string m_renderer;
        std::vector<TFrame> m_frames;
    };

    CProbe& Probe()
    {
        static CProbe probe;
        return probe;
    }

    template <typename T>
    T Next(const char* name)
    {
        return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
    }

    // Made before main, so the clocks start at load.
    const bool probeStarted = (Probe(), true);
}

extern "C" {

GL_API void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    static auto real = Next<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    Probe().Draw(mode, count);
    real(mode, first, count);
}

GL_API void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static auto real = Next<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    Probe().Draw(mode, count);
    real(mode, count, type, indices);
}

DECLSPEC void SDLCALL SDL_GL_SwapWindow(SDL_Window* window)
{
    static auto real = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    real(window);
    Probe().Swapped();
}

}
