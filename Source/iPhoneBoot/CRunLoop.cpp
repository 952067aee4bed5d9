/*
 * Drives the whole run: Run sets up the view, draws a first frame, then loops over polling SDL
 * events, waiting for the view's timer and drawing. Mouse, touchscreen and script fingers reach
 * the view through the same three touch methods, while keys, pads and tilt go to m_controls. The
 * frame count advanced in DidDrawFrame selects the script events that PrepareFrame applies next.
 * Setting m_bQuit is how events, the script and the frame limit all end the loop.
 */
#include "iPhoneBoot/CRunLoop.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "CFlitwing.h"
#include "iPhoneBoot/CPresenter.h"
#include "iPhoneBoot/CTrace.h"
#include "Render/PngWriter.h"

namespace
{
    // The top byte keeps the sources apart, so a mouse press, a touchscreen finger and a script
    // slot can be down together without sharing an entry in m_fingers.
    const std::uint64_t MOUSE_FINGER = 0x7400000000000000ull;
    const std::uint64_t TOUCH_FINGER = 0x7500000000000000ull;
    const std::uint64_t SCRIPT_FINGER = 0x7600000000000000ull;
}

CGPoint CRunLoop::WindowPoint(float x, float y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_pWindow, &width, &height);
    return WindowToViewPoint(ComputeLetterbox(width, height), x, y);
}

CGPoint CRunLoop::LastPoint(std::uint64_t id, CGPoint fallback) const
{
    const auto finger = m_fingers.find(id);
    return finger != m_fingers.end() ? finger->second : fallback;
}

void CRunLoop::TouchBegan(std::uint64_t id, CGPoint p)
{
    m_fingers[id] = p;
    m_view.touchesBegan({UITouch{id, p, p}});
}

void CRunLoop::TouchMoved(std::uint64_t id, CGPoint p)
{
    // The old point must be read before m_fingers is overwritten, or each move would report the
    // same place twice. An unknown finger gets p for both.
    m_view.touchesMoved({UITouch{id, p, LastPoint(id, p)}});
    m_fingers[id] = p;
}

void CRunLoop::TouchEnded(std::uint64_t id, CGPoint p, bool cancelled)
{
    // Built before the erase below, because LastPoint looks the finger up in m_fingers.
    const UITouch touch{id, p, LastPoint(id, p)};
    if (cancelled)
        m_view.touchesCancelled({touch});
    else
        m_view.touchesEnded({touch});
    m_fingers.erase(id);
}

void CRunLoop::WriteScreenshot(const std::string& path)
{
    std::vector<std::uint8_t> pixels;
    std::string error;
    // If no pixels can be read, WritePNG is not run and error stays empty, which selects the
    // fallback message. A failure does not stop the run; it only turns Run's result into 1.
    if (!m_view.ReadLandscapePixels(&pixels) ||
        !renderer::WritePNG(path, pixels, PICTURE_WIDTH, PICTURE_HEIGHT, &error))
    {
        std::fprintf(stderr, "flitwing: %s\n", error.empty() ? "no frame to save" : error.c_str());
        m_bWriteFailed = true;
    }
}

void CRunLoop::SetActive(bool active)
{
    // Losing focus and being minimized can both arrive for one user action; only a real change is
    // passed on to the delegate.
    if (active == m_bActive)
        return;
    m_bActive = active;
    if (active)
        m_delegate.applicationDidBecomeActive();
    else
        m_delegate.applicationWillResignActive();
}

void CRunLoop::ToggleFullscreen()
{
    // Desktop full screen only: the display mode is never switched.
    bool full = (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_pWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void CRunLoop::HandleKey(SDL_Keycode key, std::uint16_t mod, bool down, bool repeat)
{
    // Only presses are caught here. A release goes on to KeyUp, so a Return that was pressed
    // before Alt is still let go in the controls.
    if (down && (key == SDLK_F11 || (key == SDLK_RETURN && (mod & KMOD_ALT) != 0)))
    {
        if (!repeat)
            ToggleFullscreen();
        return;
    }
    if (repeat)
        return;
    if (down)
        m_controls.KeyDown(key);
    else
        m_controls.KeyUp(key);
}

void CRunLoop::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        SetActive(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        SetActive(true);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_bQuit = true;
        break;
    default:
        break;
    }
}

void CRunLoop::HandleEvent(const SDL_Event& e)
{
    switch (e.type)
    {
    case SDL_QUIT:
        m_bQuit = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e.key.keysym.sym, e.key.keysym.mod, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also report touchscreen contacts as a mouse with this id; they are skipped
        // because the finger events below handle the same contact. m_bMouseDown pairs each press
        // with one release and lets motion through only in between.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !m_bMouseDown)
        {
            m_bMouseDown = true;
            TouchBegan(MOUSE_FINGER, WindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && m_bMouseDown)
            TouchMoved(MOUSE_FINGER, WindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && m_bMouseDown)
        {
            m_bMouseDown = false;
            TouchEnded(MOUSE_FINGER, WindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(m_pWindow, &width, &height);
        // SDL gives finger positions as fractions of the window, so they are scaled first: 0.5 in
        // a window 960 wide becomes 480.
        CGPoint p = WindowToViewPoint(ComputeLetterbox(width, height), e.tfinger.x * width, e.tfinger.y * height);
        // Bits 32 to 55 take the low part of the device id and bits 0 to 31 that of the finger id:
        // device 2, finger 5 gives 0x7500000200000005. The masks keep large or negative ids out of
        // the top byte.
        std::uint64_t id = TOUCH_FINGER | ((static_cast<std::uint64_t>(e.tfinger.touchId) & 0xffffff) << 32) |
                           (static_cast<std::uint64_t>(e.tfinger.fingerId) & 0xffffffffull);
        // Motion and lift count only for a finger that was seen going down, so these events give
        // the view no move or end without a begin.
        if (e.type == SDL_FINGERDOWN)
            TouchBegan(id, p);
        else if (m_fingers.count(id) != 0)
        {
            if (e.type == SDL_FINGERMOTION)
                TouchMoved(id, p);
            else
                TouchEnded(id, p);
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // Here which is a device index, while the removal, button and axis events carry an
        // instance id, so the map is keyed by instance id. A pad that cannot be opened is left
        // out.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
            m_pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
    {
        auto pad = m_pads.find(e.cdevice.which);
        m_controls.ControllerRemoved(e.cdevice.which);
        if (pad != m_pads.end())
        {
            SDL_GameControllerClose(pad->second);
            m_pads.erase(pad);
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        m_controls.ControllerButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        m_controls.ControllerAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
        break;
    default:
        break;
    }
}

void CRunLoop::ApplyScriptEvent(const TScriptEvent& event)
{
    // The cast to 32 bits stops a negative slot from sign-extending over the source's top byte.
    const std::uint64_t id = SCRIPT_FINGER | static_cast<std::uint32_t>(event.nSlot);
    switch (event.eType)
    {
    case TScriptEvent::EVENT_DOWN:
        TouchBegan(id, ViewPointFromUISpace(event.fX, event.fY));
        break;
    case TScriptEvent::EVENT_MOVE:
        TouchMoved(id, ViewPointFromUISpace(event.fX, event.fY));
        break;
    case TScriptEvent::EVENT_UP:
    case TScriptEvent::EVENT_CANCEL:
        // The script gives no place for a lift: the finger lifts where it is.
        TouchEnded(id, LastPoint(id, CGPoint{0.0f, 0.0f}), event.eType == TScriptEvent::EVENT_CANCEL);
        break;
    case TScriptEvent::EVENT_TILT:
        m_controls.SetScriptTilt(event.fAccel[0], event.fAccel[1], event.fAccel[2]);
        break;
    case TScriptEvent::EVENT_KEY:
        // With no modifiers passed, a scripted Return never toggles full screen, but a scripted
        // F11 does.
        HandleKey(event.nKey, 0, event.bFlag, false);
        break;
    case TScriptEvent::EVENT_FOCUS:
        SetActive(event.bFlag);
        break;
    case TScriptEvent::EVENT_SCREENSHOT:
        // Only queued, since this frame is not drawn yet; DidDrawFrame saves it.
        m_pendingShots.push_back(event.file);
        break;
    case TScriptEvent::EVENT_QUIT:
        m_bQuit = true;
        break;
    }
}

// Events between frames: the script's for this frame, then the
// accelerometer samples that are due. False when the script quits.
bool CRunLoop::PrepareFrame()
{
    for (const TScriptEvent& event : m_script.TakeFrame(m_nFrame))
    {
        ApplyScriptEvent(event);
        // A quit drops the later events of the same frame, and the caller then skips the draw.
        if (m_bQuit)
            return false;
    }
    // Runs after the script's events, so a tilt set for this frame is in place before samples are
    // delivered.
    m_controls.Tick();
    return true;
}

void CRunLoop::DidDrawFrame()
{
    // Written before the count goes up, so the trace carries the number of the frame just drawn.
    if (m_pTrace != nullptr)
        m_pTrace->WriteFrame(m_nFrame, flitwingApp.GetFrameTime());
    for (const std::string& path : m_pendingShots)
        WriteScreenshot(path);
    m_pendingShots.clear();
    ++m_nFrame;
    // Zero means no limit. With a limit of 3, finishing frame 2 raises the count to 3 and ends the
    // run.
    if (m_options.nFrames > 0 && m_nFrame >= m_options.nFrames)
        m_bQuit = true;
}

int CRunLoop::Run(SDL_Window* window)
{
    m_pWindow = window;
    m_delegate.setWindow(window);
    m_delegate.setGlView(&m_view);
    if (!m_view.initWithWindow(window))
        return 1;
    m_view.SetFrameObserver(this);
    // Needs both options: frames then follow each other without waiting, and the timer is not
    // consulted.
    const bool freeRunning = m_options.bHeadless && m_options.fFixedDt > 0.0;

    if (PrepareFrame())
    {
        m_stats.BeginFrame();
        m_view.layoutSubviews();
        m_stats.EndFrame();
    }
    // The script or a frame limit of 1 can end the run during the first frame; launching is then
    // skipped, though the shutdown steps below still run.
    if (!m_bQuit)
        m_delegate.applicationDidFinishLaunching();

    while (!m_bQuit)
    {
        SDL_Event event;
        while (!m_bQuit && SDL_PollEvent(&event))
            HandleEvent(event);
        if (m_bQuit)
            break;
        // Fetched on each pass rather than kept, since the timer can come and go while the loop
        // runs.
        CFramePacer* timer = m_view.animationTimer();
        if (!freeRunning && timer == nullptr)
        {
            // No timer running: nothing to draw until one starts.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            continue;
        }
        // TakeTick schedules the next tick when it returns true, so a true result must lead to a
        // frame. After the sleep the loop starts over, which polls the input that arrived
        // meanwhile before the tick is taken.
        if (!freeRunning && !timer->TakeTick(CFramePacer::Clock::now()))
        {
            std::this_thread::sleep_until(timer->NextTick());
            continue;
        }
        if (PrepareFrame())
        {
            m_stats.BeginFrame();
            m_view.drawView();
            m_stats.EndFrame();
        }
    }

    // Saved before the delegate is told to terminate, so nothing done there can affect the
    // picture.
    if (!m_options.screenshotFile.empty())
        WriteScreenshot(m_options.screenshotFile);
    m_delegate.applicationWillTerminate();
    for (auto& pad : m_pads)
        SDL_GameControllerClose(pad.second);
    m_pads.clear();
    if (!m_stats.Write())
    {
        std::fprintf(stderr, "flitwing: cannot write the frame statistics\n");
        m_bWriteFailed = true;
    }
    return m_bWriteFailed ? 1 : 0;
}
