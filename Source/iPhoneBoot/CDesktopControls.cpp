#include "iPhoneBoot/CDesktopControls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Core/iphone/CIPhoneClock.h"
#include "Core/iphone/CIPhonePlatform.h"
#include "iPhoneBoot/EAGLView.h"
#include "iPhoneBoot/FlitwingAppDelegate.h"

namespace
{
    // Finger identities of the virtual fingers: one per held key, pad
    // button or stick direction, apart from mouse, touch and script ids.
    const std::uint64_t KEY_FINGER = 0x7100000000000000ull;
    const std::uint64_t PAD_FINGER = 0x7200000000000000ull;
    const std::uint64_t STICK_FINGER = 0x7300000000000000ull;

    // The device at rest, as held for the all-tilt scheme: inside its
    // neutral pitch band, level in roll.
    const double REST_X = -0.6;
    const double ROLL_TILT = 0.5;     // well past the 0.12 turning point
    const double PITCH_TILT = 0.3;    // -0.9 climbs, -0.3 dives
    const float STICK_DEAD_ZONE = 0.15f;
    const float STICK_PRESS = 0.5f;
    const int MAX_SAMPLES_PER_TICK = 25;

    // The top byte holds the kind, bits 16 to 47 the pad and the low 16 bits the code, so pad 2
    // with code 3 adds 0x20003 to the base. The 32-bit cast keeps a negative pad id from spreading
    // into the kind byte.
    std::uint64_t PadSource(std::uint64_t base, SDL_JoystickID pad, unsigned code)
    {
        return base | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pad)) << 16) | code;
    }

    // Searches the values because several sources can hold the same button, such as W and the up
    // arrow; it counts as held until the last one is released.
    template <typename Map>
    bool IsHeld(const Map& held, input::EVirtualButton button)
    {
        for (const auto& entry : held)
            if (entry.second.eButton == button)
                return true;
        return false;
    }

    // Where a virtual finger goes down for the button: its centre as a view
    // point; false when the button is not on screen.
    bool ButtonPoint(input::EVirtualButton button, CGPoint* point)
    {
        float x = 0.0f;
        float y = 0.0f;
        if (!input::GetVirtualButtonCentre(button, &x, &y))
            return false;
        *point = ViewPointFromUISpace(x, y);
        return true;
    }

    // Sums in whole microseconds, rounded to the nearest, and lets the division carry: 0.9 s plus
    // 0.2 s is 1100000, stored as 1 s and 100000 us.
    void AddSeconds(timeval* t, double seconds)
    {
        long long us = static_cast<long long>(t->tv_sec) * 1000000 + t->tv_usec +
                       static_cast<long long>(seconds * 1e6 + 0.5);
        t->tv_sec = static_cast<time_t>(us / 1000000);
        t->tv_usec = static_cast<suseconds_t>(us % 1000000);
    }

    bool NotBefore(const timeval& a, const timeval& b)
    {
        return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_usec >= b.tv_usec);
    }
}

CDesktopControls::CDesktopControls(EAGLView* view, FlitwingAppDelegate* delegate)
    : m_pView(view), m_pDelegate(delegate), m_nPresses(0), m_bHasScriptTilt(false), m_scriptTilt{0.0, 0.0, 0.0},
      m_bSampling(false), m_nextSample{0, 0}
{
}

input::EVirtualButton CDesktopControls::ButtonForKey(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_UP: case SDLK_w: return input::VB_CLIMB;
    case SDLK_DOWN: case SDLK_s: return input::VB_DIVE;
    case SDLK_LEFT: case SDLK_a: return input::VB_LEFT;
    case SDLK_RIGHT: case SDLK_d: return input::VB_RIGHT;
    case SDLK_1: case SDLK_KP_1: return input::VB_SPEED_0;
    case SDLK_2: case SDLK_KP_2: return input::VB_SPEED_1;
    case SDLK_3: case SDLK_KP_3: return input::VB_SPEED_2;
    case SDLK_ESCAPE: case SDLK_p: return input::VB_PAUSE;
    // VB_COUNT stands for no button, and Press ignores it.
    default: return input::VB_COUNT;
    }
}

input::EVirtualButton CDesktopControls::ButtonForPad(std::uint8_t button)
{
    switch (button)
    {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return input::VB_CLIMB;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return input::VB_DIVE;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return input::VB_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return input::VB_RIGHT;
    case SDL_CONTROLLER_BUTTON_X: return input::VB_SPEED_0;
    case SDL_CONTROLLER_BUTTON_A: return input::VB_SPEED_1;
    case SDL_CONTROLLER_BUTTON_B: return input::VB_SPEED_2;
    case SDL_CONTROLLER_BUTTON_START: return input::VB_PAUSE;
    default: return input::VB_COUNT;
    }
}

void CDesktopControls::Press(std::uint64_t source, input::EVirtualButton button)
{
    if (button == input::VB_COUNT || m_held.count(source) != 0)
        return;
    THeld held{button, false, CGPoint{0.0f, 0.0f}, m_nPresses++};
    // A button that is not on screen only tilts (directions) or does nothing.
    held.bTouching = ButtonPoint(button, &held.point);
    m_held[source] = held;
    if (held.bTouching)
        m_pView->touchesBegan({UITouch{source, held.point, held.point}});
}

void CDesktopControls::Release(std::uint64_t source)
{
    auto found = m_held.find(source);
    if (found == m_held.end())
        return;
    const THeld held = found->second;
    m_held.erase(found);
    // Only a finger that went down is lifted, so the touch count stays true.
    if (held.bTouching)
        m_pView->touchesEnded({UITouch{source, held.point, held.point}});
    PressAgainWhereFree();
}

// The touch layer keeps two slots, and a third finger takes slot 1 from
// whoever holds it. A real finger that loses its slot counts for nothing
// until it touches again; a key still held goes down again instead, as
// soon as a slot is free (the longest-held first), at its button's centre
// now, or not at all once the button has left the screen.
void CDesktopControls::PressAgainWhereFree()
{
    while (m_pView->HasFreeTouchSlot())
    {
        const auto waiting = LongestHeldWithoutSlot();
        if (waiting == m_held.end())
            return;
        THeld& held = waiting->second;
        // Lifting the finger that lost its slot keeps the touch count true.
        m_pView->touchesEnded({UITouch{waiting->first, held.point, held.point}});
        held.bTouching = ButtonPoint(held.eButton, &held.point);
        if (held.bTouching)
            m_pView->touchesBegan({UITouch{waiting->first, held.point, held.point}});
    }
}

CDesktopControls::THeldMap::iterator CDesktopControls::LongestHeldWithoutSlot()
{
    auto waiting = m_held.end();
    for (auto it = m_held.begin(); it != m_held.end(); ++it)
    {
        const bool lost = it->second.bTouching && !m_pView->HoldsTouchSlot(it->first);
        if (lost && (waiting == m_held.end() || it->second.nOrder < waiting->second.nOrder))
            waiting = it;
    }
    return waiting;
}

void CDesktopControls::KeyDown(SDL_Keycode key)
{
    Press(KEY_FINGER | static_cast<std::uint32_t>(key), ButtonForKey(key));
}

void CDesktopControls::KeyUp(SDL_Keycode key)
{
    Release(KEY_FINGER | static_cast<std::uint32_t>(key));
}

void CDesktopControls::ControllerButton(SDL_JoystickID pad, std::uint8_t button, bool down)
{
    std::uint64_t source = PadSource(PAD_FINGER, pad, button);
    if (down)
        Press(source, ButtonForPad(button));
    else
        Release(source);
}

void CDesktopControls::ControllerAxis(SDL_JoystickID pad, std::uint8_t axis, std::int16_t value)
{
    // The axis runs from -32768 to 32767, so its lowest value would fall just below -1 without the
    // limit.
    float v = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        m_stickX[pad] = v;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        m_stickY[pad] = v;
    else
        return;
    UpdateStickFingers(pad);
}

// Turns the stick into held directions, two at once on a diagonal: x 0.7 with y -0.6 holds right
// and climb. Negative y is the stick pushed up. It runs on every axis change and relies on Press
// ignoring a held source and Release an unknown one.
void CDesktopControls::UpdateStickFingers(SDL_JoystickID pad)
{
    // A missing axis is added as 0, so a stick that has reported only one axis counts as centred
    // on the other.
    const float x = m_stickX[pad];
    const float y = m_stickY[pad];
    const struct
    {
        bool bPressed;
        input::EVirtualButton eButton;
    } directions[] = {{y < -STICK_PRESS, input::VB_CLIMB},
                      {y > STICK_PRESS, input::VB_DIVE},
                      {x < -STICK_PRESS, input::VB_LEFT},
                      {x > STICK_PRESS, input::VB_RIGHT}};
    for (const auto& d : directions)
    {
        std::uint64_t source = PadSource(STICK_FINGER, pad, static_cast<unsigned>(d.eButton));
        if (d.bPressed)
            Press(source, d.eButton);
        else
            Release(source);
    }
}

// Lifts whatever the pad still holds, so that no finger stays down and no stick keeps tilting
// after it is gone.
void CDesktopControls::ControllerRemoved(SDL_JoystickID pad)
{
    // Keeps the kind and pad bits and drops the code, so one comparison matches all inputs of this
    // pad.
    std::uint64_t mask = 0xff00000000000000ull | (0xffffffffull << 16);
    // Release erases from m_held, which must not happen while the loop walks it, so the ids are
    // collected first.
    std::vector<std::uint64_t> sources;
    for (const auto& entry : m_held)
    {
        std::uint64_t base = entry.first & 0xff00000000000000ull;
        if ((base == PAD_FINGER || base == STICK_FINGER) && (entry.first & mask) == PadSource(base, pad, 0))
            sources.push_back(entry.first);
    }
    for (std::uint64_t source : sources)
        Release(source);
    m_stickX.erase(pad);
    m_stickY.erase(pad);
}

// From this call on, GetReading returns the given tilt and ignores keys and sticks, though their
// touches still go out.
void CDesktopControls::SetScriptTilt(float x, float y, float z)
{
    m_bHasScriptTilt = true;
    m_scriptTilt[0] = x;
    m_scriptTilt[1] = y;
    m_scriptTilt[2] = z;
}

void CDesktopControls::GetReading(double reading[3]) const
{
    if (m_bHasScriptTilt)
    {
        std::copy(m_scriptTilt, m_scriptTilt + 3, reading);
        return;
    }
    double roll = 0.0;
    double pitch = 0.0;
    if (IsHeld(m_held, input::VB_LEFT))
        roll += ROLL_TILT;
    if (IsHeld(m_held, input::VB_RIGHT))
        roll -= ROLL_TILT;
    if (IsHeld(m_held, input::VB_CLIMB))
        pitch -= PITCH_TILT;
    if (IsHeld(m_held, input::VB_DIVE))
        pitch += PITCH_TILT;
    // A stick past 0.5 is also a held direction, so both parts add up: x 0.7 gives -0.5 - 0.35 =
    // -0.85, which the limit below brings back to -0.5. Between 0.15 and 0.5 the tilt follows the
    // stick alone, in proportion.
    for (const auto& stick : m_stickX)
        if (std::fabs(stick.second) > STICK_DEAD_ZONE)
            roll -= stick.second * ROLL_TILT;
    for (const auto& stick : m_stickY)
        if (std::fabs(stick.second) > STICK_DEAD_ZONE)
            pitch += stick.second * PITCH_TILT;
    roll = std::min(std::max(roll, -ROLL_TILT), ROLL_TILT);
    pitch = std::min(std::max(pitch, -PITCH_TILT), PITCH_TILT);
    // Climbing in a full turn gives squares of 0.81 + 0.25 = 1.06, so the max below keeps the
    // root's argument from going negative and z becomes 0.
    reading[0] = REST_X + pitch;
    reading[1] = roll;
    // Gravity keeps its length of 1 g.
    reading[2] = -std::sqrt(std::max(0.0, 1.0 - reading[0] * reading[0] - reading[1] * reading[1]));
}

void CDesktopControls::Tick()
{
    PressAgainWhereFree();
    SampleAccelerometer();
}

void CDesktopControls::SampleAccelerometer()
{
    if (!core::iphone::IsAccelerometerConnected())
    {
        m_bSampling = false;
        return;
    }
    timeval now;
    core::iphone::GetClockTime(&now);
    const double interval = core::iphone::GetAccelerometerUpdateInterval();
    if (!m_bSampling)
    {
        m_bSampling = true;
        m_nextSample = now;
    }
    double reading[3];
    GetReading(reading);
    int delivered = 0;
    while (NotBefore(now, m_nextSample) && delivered < MAX_SAMPLES_PER_TICK)
    {
        m_pDelegate->accelerometerDidAccelerate(reading[0], reading[1], reading[2]);
        AddSeconds(&m_nextSample, interval);
        ++delivered;
    }
    // After a long stall the device does not replay what it missed.
    if (NotBefore(now, m_nextSample))
    {
        m_nextSample = now;
        AddSeconds(&m_nextSample, interval);
    }
}
