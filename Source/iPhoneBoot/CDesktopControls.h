#ifndef SOURCE_IPHONEBOOT_CDESKTOPCONTROLS_H
#define SOURCE_IPHONEBOOT_CDESKTOPCONTROLS_H

#include <SDL.h>

#include <cstdint>
#include <map>
#include <sys/time.h>

#include "Input/VirtualButtons.h"
#include "iPhoneBoot/UITouch.h"

class EAGLView;
class FlitwingAppDelegate;

// Keys and gamepads on a desktop: buttons press virtual fingers at the
// centres of the on-screen buttons they stand for (through the view's touch
// callbacks), and the held directions or the left stick tilt a virtual
// accelerometer that feeds the delegate's filter while the game has
// connected it.
class CDesktopControls
{
public:
    CDesktopControls(EAGLView* view, FlitwingAppDelegate* delegate);

    void KeyDown(SDL_Keycode key);
    void KeyUp(SDL_Keycode key);
    void ControllerButton(SDL_JoystickID pad, std::uint8_t button, bool down);
    void ControllerAxis(SDL_JoystickID pad, std::uint8_t axis, std::int16_t value);
    void ControllerRemoved(SDL_JoystickID pad);

    // A script holds the device at this raw reading until the next one.
    void SetScriptTilt(float x, float y, float z);

    // Between frames: presses again the held keys and buttons that lost
    // their touch slot to a third finger, where a slot is free now, and
    // delivers the accelerometer samples that are due.
    void Tick();

    // The raw reading the virtual device gives now (in g).
    void GetReading(double reading[3]) const;

    // The virtual-button a key stands for, or VB_COUNT.
    static input::EVirtualButton ButtonForKey(SDL_Keycode key);
    static input::EVirtualButton ButtonForPad(std::uint8_t button);

private:
    void Press(std::uint64_t source, input::EVirtualButton button);
    void Release(std::uint64_t source);
    void PressAgainWhereFree();
    void SampleAccelerometer();
    void UpdateStickFingers(SDL_JoystickID pad);

    EAGLView* m_pView;
    FlitwingAppDelegate* m_pDelegate;
    struct THeld
    {
        input::EVirtualButton eButton;
        bool bTouching;   // a virtual finger went down for it
        CGPoint point;
        unsigned long nOrder;   // when it was pressed, counting presses
    };

    // Held source (its finger identity) -> what it holds.
    using THeldMap = std::map<std::uint64_t, THeld>;
    THeldMap::iterator LongestHeldWithoutSlot();

    THeldMap m_held;
    unsigned long m_nPresses;
    std::map<SDL_JoystickID, float> m_stickX;
    std::map<SDL_JoystickID, float> m_stickY;
    bool m_bHasScriptTilt;
    double m_scriptTilt[3];
    bool m_bSampling;
    timeval m_nextSample;
};

#endif
