#ifndef BASE_CORE_IPHONE_CIPHONEAPP_H
#define BASE_CORE_IPHONE_CIPHONEAPP_H

#include <sys/time.h>

#include <string>

#include "Core/iphone/CIPhoneScreen.h"

namespace core
{
    namespace iphone
    {
        extern timeval frameStartTime;
        extern timeval frameEndTime;

        // What the platform shell found on the command line, handed to the
        // frame before Run. Empty paths mean "the default place".
        struct TLaunchOptions
        {
            std::string bundlePath;     // resolved bundle directory
            std::string documentsPath;  // resolved documents directory
            bool bHasSeed = false;
            unsigned int nSeed = 0;
            double fFixedFrameTime = 0.0; // seconds; 0: the real clock
        };

        // The application frame the platform view drives: Run once, Execute
        // once per timer tick, Destroy at the end (twice is harmless).
        class CIPhoneApp
        {
        public:
            CIPhoneApp();
            virtual int Initialise();
            virtual int FrameMove();
            virtual int Render();
            virtual int Cleanup();
            virtual ~CIPhoneApp();

            void SetLaunchOptions(const TLaunchOptions& options);

            int Run(void* callback, void* data);
            int Create();
            int Execute();
            void Destroy();

            float GetFrameTime() const { return m_fFrameTime; }
            // The next frame is timed as the first one (0 s): the wait before
            // it was no time the game played (the frame timer was changed).
            void RestartFrameClock() { m_bHasPreviousFrame = false; }
            float GetFPS() const { return m_fFPS; }
            const char* GetFPSText() const { return m_szFPSText; }
            const char* GetBundlePath() const { return m_szBundlePath; }
            const char* GetDocumentsPath() const { return m_szDocumentsPath; }

        protected:
            // Frame-time rule, split out so that it can be checked alone:
            // interval since the previous frame's start, at most 0.5 s, 0 for
            // the first frame, or the fixed step when one is set.
            void UpdateFrameTime(const timeval& start);

            char m_szBundlePath[512];
            char m_szDocumentsPath[512];
            float m_fFrameTime;
            float m_fFPS;
            char m_szFPSText[36];

        private:
            void ResolvePaths();

            TLaunchOptions m_launch;
            timeval m_previousStart;
            bool m_bHasPreviousFrame;
        };
    }
}

#endif
