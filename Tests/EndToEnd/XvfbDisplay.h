#ifndef FLITWING_TESTS_ENDTOEND_XVFBDISPLAY_H
#define FLITWING_TESTS_ENDTOEND_XVFBDISPLAY_H

#include <sys/types.h>

#include <string>

#include "ChildProcess.h"
#include "RgbImage.h"

struct _XDisplay;

namespace endtoend
{
    using testsupport::RgbImage;

    // A virtual X server (Xvfb) of its own, on a display number it picks
    // itself, and the test's connection to it: finds a program's window,
    // resizes it and reads back what the server shows in it.
    class XvfbDisplay
    {
    public:
        XvfbDisplay() = default;
        ~XvfbDisplay();
        XvfbDisplay(const XvfbDisplay&) = delete;
        XvfbDisplay& operator=(const XvfbDisplay&) = delete;

        // Starts the server with one width x height x 24 screen, its output
        // in log. False when Xvfb is not installed or does not come up.
        bool Start(int width, int height, const std::string& log);
        // ":N", for the programs' DISPLAY.
        const std::string& Name() const { return m_name; }

        // The mapped top-level window of the process, given the input
        // focus; 0 when none shows within the seconds given.
        unsigned long WaitForWindow(pid_t pid, double seconds);
        // Moves the window to the screen's top-left corner at the new size;
        // false when it does not stay so within the seconds given.
        bool Resize(unsigned long window, int width, int height, double seconds);
        // What the server shows in the window; false when it cannot be read.
        bool Grab(unsigned long window, RgbImage* image);

    private:
        ChildProcess m_server;
        _XDisplay* m_pDisplay = nullptr;
        std::string m_name;
    };
}

#endif
