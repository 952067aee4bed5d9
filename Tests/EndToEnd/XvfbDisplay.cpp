/*
 * Runs an X server as a child process and talks to it over one Xlib connection. Start has to
 * succeed first: it launches the server, learns the display number through a pipe and opens the
 * connection that the other calls use without a check. WaitForWindow finds a window by its process
 * id, and that window is then what Resize and Grab work on. Both waiting calls poll the server
 * until a deadline on the steady clock.
 */
#include "XvfbDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace endtoend
{
    namespace
    {
        // Xvfb from the PATH; empty when it is not installed.
        std::string FindXvfb()
        {
            const char* path = std::getenv("PATH");
            std::istringstream dirs(path != nullptr ? path : "/usr/bin");
            for (std::string dir; std::getline(dirs, dir, ':');)
            {
                const std::string candidate = dir + "/Xvfb";
                // An empty PATH entry is skipped; it would turn into /Xvfb.
                if (!dir.empty() && access(candidate.c_str(), X_OK) == 0)
                    return candidate;
            }
            return "";
        }

        // The display number the server writes to its -displayfd pipe.
        std::string ReadDisplayNumber(int fd, int milliseconds)
        {
            std::string number;
            char c = 0;
            pollfd readable{fd, POLLIN, 0};
            // The time limit holds for each byte, not for the whole number. The newline proves the
            // number complete: 99 and a newline give 99, while a pipe that closes or falls silent
            // after 99 gives an empty string.
            while (poll(&readable, 1, milliseconds) > 0 && read(fd, &c, 1) == 1 && c != '\n')
                number += c;
            return c == '\n' ? number : "";
        }

        unsigned long PidOf(Display* display, Window window)
        {
            const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
            if (pidAtom == None)
                return 0;
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            unsigned long pid = 0;
            // Xlib hands out 32-bit property items as longs, even where a long has 64 bits, hence
            // the cast.
            if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                                   &data) == Success &&
                data != nullptr && count == 1 && format == 32)
                pid = *reinterpret_cast<unsigned long*>(data);
            // Freed apart from the checks above, since data may be set even when they fail.
            if (data != nullptr)
                XFree(data);
            return pid;
        }

        // Looks just at the root's direct children, which are the top-level windows as no window
        // manager wraps them in frames. A window that goes away between the requests fails one of
        // them and is passed over.
        Window MappedWindowOf(Display* display, pid_t pid)
        {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            Window found = 0;
            if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
                return 0;
            for (unsigned int i = 0; i < count && found == 0; ++i)
            {
                XWindowAttributes attributes;
                if (PidOf(display, children[i]) == static_cast<unsigned long>(pid) &&
                    XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                    attributes.map_state == IsViewable)
                    found = children[i];
            }
            if (children != nullptr)
                XFree(children);
            return found;
        }

        // The program's windows come and go while it starts (SDL probes GL
        // with a window of its own): a request about one that just went is
        // not an error of the test. Xlib's default handler would exit.
        int IgnoreXError(Display*, XErrorEvent*)
        {
            return 0;
        }

        // One channel of a pixel by its mask, scaled to 8 bits.
        std::uint8_t Channel(unsigned long pixel, unsigned long mask)
        {
            // Without this a zero mask would never end the loop below.
            if (mask == 0)
                return 0;
            int shift = 0;
            while (((mask >> shift) & 1) == 0)
                ++shift;
            const unsigned long top = mask >> shift;
            // With mask 0xf800 the shift is 11 and top is 31: a channel value of 31 gives 255, and
            // 16 gives 131.
            return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / top);
        }
    }

    XvfbDisplay::~XvfbDisplay()
    {
        // The connection goes first: by default Xlib ends the whole process when it finds its
        // server gone.
        if (m_pDisplay != nullptr)
            XCloseDisplay(m_pDisplay);
        m_server.Stop();
    }

    bool XvfbDisplay::Start(int width, int height, const std::string& log)
    {
        const std::string xvfb = FindXvfb();
        int pipeFds[2];
        if (xvfb.empty() || pipe2(pipeFds, O_CLOEXEC) != 0)
            return false;
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // The server picks a free number and writes it to the pipe. -noreset keeps it from
        // starting afresh when its last client leaves.
        const bool started = m_server.Start({xvfb, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen,
                                             "-nolisten", "tcp", "-noreset"},
                                            {}, log, pipeFds[1]);
        // With this copy closed, a server that exits ends the pipe, and the read below returns at
        // once and not after ten seconds.
        close(pipeFds[1]);
        const std::string number = started ? ReadDisplayNumber(pipeFds[0], 10000) : "";
        close(pipeFds[0]);
        if (number.empty())
            return false;
        m_name = ":" + number;
        // Holds for the whole process, and stays set after this object is gone.
        XSetErrorHandler(IgnoreXError);
        m_pDisplay = XOpenDisplay(m_name.c_str());
        return m_pDisplay != nullptr;
    }

    unsigned long XvfbDisplay::WaitForWindow(pid_t pid, double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline)
        {
            const Window window = MappedWindowOf(m_pDisplay, pid);
            if (window != 0)
            {
                // No window manager hands out the focus: the test does, as
                // a desktop would to a new window.
                XSetInputFocus(m_pDisplay, window, RevertToParent, CurrentTime);
                // Sends the request and waits until the server has handled it, so the focus
                // request is done with on return.
                XSync(m_pDisplay, False);
                return window;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }

    bool XvfbDisplay::Resize(unsigned long window, int width, int height, double seconds)
    {
        // SDL sets the window's size once more just after it first shows
        // it: the new size counts once it has held for a few checks.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Counts checks in a row that found the right place and size, 50 ms apart. Two good checks
        // and then a resize by SDL set it back to 0, and the request is sent again.
        int held = 0;
        while (held < 3 && std::chrono::steady_clock::now() < deadline)
        {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_pDisplay, window, &attributes) == 0)
                return false;
            if (attributes.x == 0 && attributes.y == 0 && attributes.width == width && attributes.height == height)
            {
                ++held;
            }
            else
            {
                held = 0;
                // To the screen's corner: the server reads back only a
                // window that lies wholly on the screen.
                XMoveResizeWindow(m_pDisplay, window, 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height));
                XSync(m_pDisplay, False);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return held >= 3;
    }

    bool XvfbDisplay::Grab(unsigned long window, RgbImage* image)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_pDisplay, window, &attributes) == 0)
            return false;
        // The server refuses a window that is partly off the screen or not shown; with the error
        // handler set in Start, that arrives here as a null result.
        XImage* shot = XGetImage(m_pDisplay, window, 0, 0, static_cast<unsigned>(attributes.width),
                                 static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (shot == nullptr)
            return false;
        image->width = attributes.width;
        image->height = attributes.height;
        image->rgb.assign(static_cast<std::size_t>(image->width) * image->height * 3, 0);
        for (int y = 0; y < image->height; ++y)
        {
            for (int x = 0; x < image->width; ++x)
            {
                const unsigned long pixel = XGetPixel(shot, x, y);
                // Rows follow each other without padding: in an image 100 wide, the pixel at x 2,
                // y 1 starts at byte (100 + 2) * 3 = 306.
                std::uint8_t* out = &image->rgb[(static_cast<std::size_t>(y) * image->width + x) * 3];
                out[0] = Channel(pixel, shot->red_mask);
                out[1] = Channel(pixel, shot->green_mask);
                out[2] = Channel(pixel, shot->blue_mask);
            }
        }
        XDestroyImage(shot);
        return true;
    }
}
