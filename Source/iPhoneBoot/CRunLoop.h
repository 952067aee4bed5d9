#ifndef SOURCE_IPHONEBOOT_CRUNLOOP_H
#define SOURCE_IPHONEBOOT_CRUNLOOP_H

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "iPhoneBoot/CDesktopControls.h"
#include "iPhoneBoot/CFrameStats.h"
#include "iPhoneBoot/CommandLine.h"
#include "iPhoneBoot/EAGLView.h"
#include "iPhoneBoot/FlitwingAppDelegate.h"
#include "iPhoneBoot/ScriptPlayer.h"

class CTrace;

// The run loop of one window: delivers lifecycle, touch, key, gamepad and
// script events between frames to the delegate and the view, ticks the
// view's frame timer and writes the trace and screenshots after each frame.
class CRunLoop : public IFrameObserver
{
public:
    CRunLoop(const TShellOptions& options, std::vector<TScriptEvent> script, CTrace* trace,
             CFrameStats::Clock::time_point programStart)
        : m_options(options), m_pTrace(trace), m_controls(&m_view, &m_delegate), m_stats(programStart)
    {
        m_script.SetEvents(std::move(script));
    }

    int Run(SDL_Window* window);

    void DidDrawFrame() override;

private:
    bool PrepareFrame();
    void ApplyScriptEvent(const TScriptEvent& event);
    void HandleEvent(const SDL_Event& event);
    void HandleKey(SDL_Keycode key, std::uint16_t mod, bool down, bool repeat);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetActive(bool active);
    void ToggleFullscreen();
    CGPoint WindowPoint(float x, float y) const;
    // A finger's last place, or `fallback` when it is not down.
    CGPoint LastPoint(std::uint64_t id, CGPoint fallback) const;
    // Hand one finger to the view and keep its last place for the next
    // touch's previous location.
    void TouchBegan(std::uint64_t id, CGPoint p);
    void TouchMoved(std::uint64_t id, CGPoint p);
    void TouchEnded(std::uint64_t id, CGPoint p, bool cancelled = false);
    void WriteScreenshot(const std::string& path);

    const TShellOptions& m_options;
    CTrace* m_pTrace;
    SDL_Window* m_pWindow = nullptr;
    FlitwingAppDelegate m_delegate;
    EAGLView m_view;
    CDesktopControls m_controls;
    CScriptPlayer m_script;
    CFrameStats m_stats;
    std::vector<std::string> m_pendingShots;
    std::map<std::uint64_t, CGPoint> m_fingers;   // last location per finger
    std::map<SDL_JoystickID, SDL_GameController*> m_pads;
    long m_nFrame = 0;
    bool m_bQuit = false;
    bool m_bActive = true;
    bool m_bMouseDown = false;
    bool m_bWriteFailed = false;
};

#endif
