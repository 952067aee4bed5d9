/*
 * Runs the application's life cycle: SetLaunchOptions, then Run once for set-up, Execute for each
 * frame and Destroy at the end. Run settles the paths and enters the bundle directory before
 * Create starts the random tables, input, graphics and sound. Run does not loop; frames come from
 * calls to Execute, which share the frame stamps and the measured frame time.
 */
#include "Core/iphone/CIPhoneApp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Core/Endian.h"
#include "Core/iphone/CIPhoneClock.h"
#include "Core/iphone/CIPhonePaths.h"
#include "Input/InputState.h"
#include "Math/RandomTables.h"
#include "Render/COpenGLES.h"
#include "Sound/COpenAL.h"

namespace core
{
    namespace iphone
    {
        timeval frameStartTime;
        timeval frameEndTime;

        namespace
        {
            // Longest step, in seconds, that a frame may report, so a long pause does not turn
            // into one huge movement.
            const float MAX_FRAME_TIME = 0.5f;

            // Copies a path into one of the 512-byte buffers; a path that does
            // not fit leaves the buffer empty rather than cut short.
            void CopyPath(const std::string& path, char* buffer, std::size_t size)
            {
                buffer[0] = '\0';
                // The terminator needs a byte as well: 511 characters fit in 512 bytes, 512 do
                // not.
                if (path.size() < size)
                    std::memcpy(buffer, path.c_str(), path.size() + 1);
            }
        }

        CIPhoneApp::CIPhoneApp()
            : m_fFrameTime(0.0f), m_fFPS(0.0f), m_bHasPreviousFrame(false)
        {
            m_szBundlePath[0] = '\0';
            m_szDocumentsPath[0] = '\0';
            std::snprintf(m_szFPSText, sizeof(m_szFPSText), "%0.02f fps", 0.0);
            m_previousStart.tv_sec = 0;
            m_previousStart.tv_usec = 0;
        }

        CIPhoneApp::~CIPhoneApp() = default;

        // Empty steps that Create, Execute and Destroy call at their fixed points. A non-zero
        // result from Initialise makes Run report failure; the results of the others are not
        // looked at.
        int CIPhoneApp::Initialise() { return 0; }
        int CIPhoneApp::FrameMove() { return 0; }
        int CIPhoneApp::Render() { return 0; }
        int CIPhoneApp::Cleanup() { return 0; }

        void CIPhoneApp::SetLaunchOptions(const TLaunchOptions& options)
        {
            m_launch = options;
            // Selects the virtual or the real clock before the first frame; zero or less means the
            // real one.
            SetFixedFrameTime(options.fFixedFrameTime);
        }

        // Paths the shell did not resolve are looked up here, so a frame run
        // without a shell (tests) gets the same defaults.
        void CIPhoneApp::ResolvePaths()
        {
            std::string error;
            // A path already given is kept as it stands. It should be absolute, because the chdir
            // in Run changes what a relative one refers to. A failed lookup is only reported, and
            // the documents path stays empty.
            if (m_launch.documentsPath.empty() &&
                !ResolveDocumentsPath("", std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                      &m_launch.documentsPath, &error))
                std::fprintf(stderr, "flitwing: %s\n", error.c_str());
        }

        int CIPhoneApp::Run(void* callback, void* data)
        {
            ResolvePaths();

            // The bundle: logged, kept and made the working directory so
            // that every asset path is relative to it.
            if (!m_launch.bundlePath.empty())
            {
                std::fprintf(stderr, "%s\n", m_launch.bundlePath.c_str());
                CopyPath(m_launch.bundlePath, m_szBundlePath, sizeof(m_szBundlePath));
                // A path too long for the buffer was left empty, so the working directory stays
                // unchanged. A failed chdir is reported but does not stop the start.
                if (m_szBundlePath[0] != '\0' && chdir(m_szBundlePath) != 0)
                    std::fprintf(stderr, "flitwing: cannot enter the bundle directory %s\n", m_szBundlePath);
            }

            CopyPath(m_launch.documentsPath, m_szDocumentsPath, sizeof(m_szDocumentsPath));

            return Create() != 0 ? 1 : 0;
        }

        int CIPhoneApp::Create()
        {
            // A given seed makes the tables repeatable from run to run.
            if (m_launch.bHasSeed)
                math::InitRandomTables(m_launch.nSeed);
            else
                math::InitRandomTables();
            core::EndianCheck();

            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            // Has to follow the memset, which would overwrite the marker with 0.
            input::gInputState.nKeyMarker = -1;

            renderer::COpenGL::Initialise();
            renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
            gl->Init();
            gl->SetupPerspectiveView(nUserScreenWidth, nUserScreenHeight);
            gl->SetNearFarClip(1.0f, 10000.0f);
            gl->ClearColour(0.0f, 0.282f, 0.415f, 1.0f);
            gl->EnableSeparateSpecular();

            snd::COpenAL::Initialise();

            // Comes last, so that Initialise can already use graphics, sound and the random
            // tables.
            return Initialise() != 0 ? 1 : 0;
        }

        // Works out the step from one frame start to the next. The first frame on the real clock
        // has no predecessor and gets 0.
        void CIPhoneApp::UpdateFrameTime(const timeval& start)
        {
            if (IsClockFixed())
                m_fFrameTime = static_cast<float>(GetFixedFrameTime());
            else if (!m_bHasPreviousFrame)
                m_fFrameTime = 0.0f;
            else
                m_fFrameTime = static_cast<float>(TimeDifference(m_previousStart, start));
            // Applies to a fixed step as well. A gap of 2 s is reported as 0.5 s, and the rate
            // shown is then 2 fps.
            if (m_fFrameTime > MAX_FRAME_TIME)
                m_fFrameTime = MAX_FRAME_TIME;
            // A first frame of 0 s has no rate; the reading stays at 0.
            m_fFPS = m_fFrameTime > 0.0f ? 1.0f / m_fFrameTime : 0.0f;
            std::snprintf(m_szFPSText, sizeof(m_szFPSText), "%0.02f fps", static_cast<double>(m_fFPS));
            m_previousStart = start;
            m_bHasPreviousFrame = true;
        }

        int CIPhoneApp::Execute()
        {
            // The virtual clock has to move before the start stamp is taken, or the stamp would
            // show the previous frame's time.
            AdvanceFixedClock();
            GetClockTime(&frameStartTime);
            UpdateFrameTime(frameStartTime);

            // Runs after the frame time is updated, so it sees the step of this frame.
            FrameMove();
            renderer::COpenGL::GetInstance()->ClearScreen();
            Render();
            snd::COpenAL::GetInstance()->CheckALErrors();

            GetClockTime(&frameEndTime);
            return 0;
        }

        // Cleanup runs after sound and graphics have been shut down, so it must not depend on
        // either.
        void CIPhoneApp::Destroy()
        {
            snd::COpenAL::Shutdown();
            renderer::COpenGL::Shutdown();
            Cleanup();
        }
    }
}
