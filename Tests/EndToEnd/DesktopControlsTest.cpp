#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Core/iphone/CIPhoneClock.h"
#include "Core/iphone/CIPhonePlatform.h"
#include "Input/InputState.h"
#include "Input/VirtualButtons.h"
#include "iPhoneBoot/CDesktopControls.h"
#include "iPhoneBoot/EAGLView.h"
#include "iPhoneBoot/FlitwingAppDelegate.h"

namespace
{
    class DesktopControlsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            EAGLView::ResetTouchSlots();
            input::ClearVirtualButtons();
            view.SetRotated(true);
            core::iphone::SetFixedFrameTime(0.01);
            core::iphone::SetAccelerometerConnected(false);
            core::iphone::SetAccelerometerUpdateInterval(0.02);
        }

        void TearDown() override
        {
            input::ClearVirtualButtons();
            core::iphone::SetAccelerometerConnected(false);
            core::iphone::SetFixedFrameTime(0.0);
        }

        // The controls take the addresses of the view and the delegate, so both are declared, and
        // thereby constructed, before them.
        EAGLView view;
        FlitwingAppDelegate delegate;
        CDesktopControls controls{&view, &delegate};
        const input::TInputState& s = input::gInputState;
    };

    TEST_F(DesktopControlsTest, KeysPressVirtualFingersAtRegisteredButtons)
    {
        // A key presses the spot registered for its button, so the centre has to be known before
        // the key goes down.
        input::SetVirtualButtonCentre(input::VB_DIVE, 34.0f, 102.0f);
        controls.KeyDown(SDLK_DOWN);
        EXPECT_EQ(s.touch[0].bDown, 1);
        EXPECT_EQ(s.nMouseX, 34);
        EXPECT_EQ(s.nMouseY, 102);
        // A second key on the same button is a second finger.
        controls.KeyDown(SDLK_s);
        EXPECT_EQ(s.touch[1].bDown, 1);
        EXPECT_EQ(s.nTouchCount, 2);
        // Held keys repeat nothing; releasing lifts exactly that finger.
        controls.KeyDown(SDLK_DOWN);
        EXPECT_EQ(s.nTouchCount, 2);
        controls.KeyUp(SDLK_DOWN);
        EXPECT_EQ(s.touch[0].bDown, 0);
        EXPECT_EQ(s.touch[1].bDown, 1);
        controls.KeyUp(SDLK_s);
        EXPECT_EQ(s.nTouchCount, 0);
    }

    TEST_F(DesktopControlsTest, ButtonsNotOnScreenPressNothing)
    {
        // SetUp cleared all button positions, so the pause key has nowhere to press.
        controls.KeyDown(SDLK_p);
        controls.KeyDown(SDLK_q);   // no button at all
        EXPECT_EQ(s.nTouchCount, 0);
        EXPECT_EQ(s.touch[0].bDown, 0);
        // The button appears while the key is held: still nothing to lift.
        input::SetVirtualButtonCentre(input::VB_PAUSE, 440.0f, 290.0f);
        controls.KeyUp(SDLK_p);
        EXPECT_EQ(s.nTouchCount, 0);
    }

    TEST_F(DesktopControlsTest, PadButtonsAndStickPressFingersAndUnplugLiftsThem)
    {
        input::SetVirtualButtonCentre(input::VB_SPEED_2, 352.0f, 18.0f);
        input::SetVirtualButtonCentre(input::VB_LEFT, 378.0f, 70.0f);
        controls.ControllerButton(7, SDL_CONTROLLER_BUTTON_B, true);
        EXPECT_EQ(s.nMouseX, 352);
        // Close to the stick's left end of -32768, so it counts as pushed left and presses that
        // button with a second finger.
        controls.ControllerAxis(7, SDL_CONTROLLER_AXIS_LEFTX, -30000);
        EXPECT_EQ(s.touch[1].bDown, 1);
        EXPECT_EQ(s.touch[1].nX, 378);
        EXPECT_EQ(s.nTouchCount, 2);
        // Unplugging sends no release events, so the removal itself has to lift the fingers this
        // pad holds.
        controls.ControllerRemoved(7);
        EXPECT_EQ(s.nTouchCount, 0);
        EXPECT_EQ(s.touch[0].bDown, 0);
        EXPECT_EQ(s.touch[1].bDown, 0);
    }

    // Keys and one real finger pressed and released in a given order. A
    // third finger takes slot 1 from whoever holds it; a key that loses it
    // presses again as soon as a slot is free, a real finger does not.
    class HeldKeysTest : public DesktopControlsTest
    {
    protected:
        struct TSource
        {
            const char* szName;
            SDL_Keycode nKey;   // 0: the real finger
            input::EVirtualButton eButton;
            int nX, nY;         // where its button (or the finger) is
        };

        static constexpr std::uint64_t REAL_FINGER = 5;

        void SetUp() override
        {
            DesktopControlsTest::SetUp();
            for (const TSource& source : SOURCES)
                if (source.nKey != 0)
                    input::SetVirtualButtonCentre(source.eButton, static_cast<float>(source.nX),
                                                  static_cast<float>(source.nY));
            m_held.clear();
            m_offScreen.clear();
            m_nFingers = 0;
        }

        // "+Up" presses, "-Up" releases; "xLeft" takes the button of Left,
        // which has lost its slot, off the screen, so Left will not press
        // again. F is the real finger. A frame passes after each step.
        void Apply(const std::string& step)
        {
            const std::string name = step.substr(1);
            const TSource& source = Find(name);
            const UITouch finger{REAL_FINGER, Point(source), Point(source)};
            if (step[0] == 'x')
            {
                input::ClearVirtualButton(source.eButton);
                m_offScreen.insert(name);
                m_nFingers -= 1;
            }
            else if (step[0] == '+')
            {
                if (source.nKey == 0)
                    view.touchesBegan({finger});
                else
                    controls.KeyDown(source.nKey);
                m_held.insert(name);
                ++m_nFingers;
            }
            else
            {
                if (source.nKey == 0)
                    view.touchesEnded({finger});
                else
                    controls.KeyUp(source.nKey);
                m_held.erase(name);
                m_nFingers -= m_offScreen.count(name) != 0 ? 0 : 1;
            }
            controls.Tick();
        }

        // The touch count is the fingers down; every slot that is down is
        // held by something still held; while a slot is free, every held key
        // whose button is on screen has a slot.
        void ExpectNothingStuckOrDead(const std::string& where, bool countSettled) const
        {
            if (countSettled)
            {
                EXPECT_EQ(s.nTouchCount, m_nFingers) << where;
            }
            int down = 0;
            for (const input::TTouch& touch : s.touch)
            {
                if (touch.bDown == 0)
                    continue;
                ++down;
                bool owned = false;
                for (const std::string& name : m_held)
                    owned = owned || (touch.nX == Find(name).nX && touch.nY == Find(name).nY);
                EXPECT_TRUE(owned) << where << ": a slot is stuck down at " << touch.nX << ", " << touch.nY;
            }
            for (const std::string& name : m_held)
            {
                if (down < 2 && Find(name).nKey != 0 && m_offScreen.count(name) == 0)
                {
                    EXPECT_TRUE(InSlot(name)) << where << ": " << name << " is held but dead";
                }
            }
        }

        bool InSlot(const std::string& name) const
        {
            const TSource& source = Find(name);
            for (const input::TTouch& touch : s.touch)
                if (touch.bDown != 0 && touch.nX == source.nX && touch.nY == source.nY)
                    return true;
            return false;
        }

        void ReleaseAll()
        {
            const std::set<std::string> held = m_held;
            for (const std::string& name : held)
                Apply("-" + name);
        }

        static CGPoint Point(const TSource& source)
        {
            return ViewPointFromUISpace(static_cast<float>(source.nX), static_cast<float>(source.nY));
        }

        static const TSource& Find(const std::string& name)
        {
            for (const TSource& source : SOURCES)
                if (name == source.szName)
                    return source;
            ADD_FAILURE() << "no source " << name;
            return SOURCES[0];
        }

        static constexpr TSource SOURCES[] = {
            {"Up", SDLK_UP, input::VB_CLIMB, 400, 140}, {"Left", SDLK_LEFT, input::VB_LEFT, 378, 70},
            {"3", SDLK_3, input::VB_SPEED_2, 352, 18},  {"1", SDLK_1, input::VB_SPEED_0, 128, 18},
            {"F", 0, input::VB_COUNT, 200, 200},
        };
        std::set<std::string> m_held;
        std::set<std::string> m_offScreen;
        int m_nFingers = 0;
    };

    TEST_F(HeldKeysTest, NoOrderOfPressesLeavesAKeyStuckOrDead)
    {
        struct Case
        {
            const char* szSteps;
            const char* szInSlots;   // held at the end, each in a slot
        };
        const Case cases[] = {
            {"+Up +Left +3 -3", "Up Left"},
            {"+Up +Left +3 -Up", "Left 3"},
            {"+Up +Left +3 -Left", "Up 3"},
            {"+Up +Left +3 +1 -1", "Up Left"},    // the longest-held goes first
            {"+Up +Left +3 +1 -Up", "Left 1"},
            {"+Up +Left +3 +1 -1 -3", "Up Left"},
            {"+Up +Left +F -F", "Up Left"},       // a real finger took the slot
            {"+F +Up +Left -F", "Up Left"},
            {"+Up +F +Left -Left", "Up"},         // a real finger stays out
            {"+Up +Left +3 xLeft -3", "Up"},      // its button left the screen
        };
        for (const Case& c : cases)
        {
            SetUp();
            std::istringstream steps(c.szSteps);
            for (std::string step; steps >> step;)
            {
                Apply(step);
                // A finger that lost its slot is lifted once a slot frees.
                ExpectNothingStuckOrDead(std::string(c.szSteps) + " at " + step, step[0] != 'x');
            }
            std::istringstream wanted(c.szInSlots);
            for (std::string name; wanted >> name;)
                EXPECT_TRUE(InSlot(name)) << c.szSteps << ": " << name << " holds no slot";
            ReleaseAll();
            EXPECT_EQ(s.nTouchCount, 0) << c.szSteps;
            EXPECT_EQ(s.touch[0].bDown, 0) << c.szSteps;
            EXPECT_EQ(s.touch[1].bDown, 0) << c.szSteps;
            TearDown();
        }
    }

    TEST_F(DesktopControlsTest, RestingReadingIsLevelInsideTheNeutralBand)
    {
        double r[3];
        controls.GetReading(r);
        // The resting reading has length 1, as 0.6^2 + 0.8^2 = 1: gravity alone on a device held
        // at a slant.
        EXPECT_NEAR(r[0], -0.6, 1e-9);
        EXPECT_NEAR(r[1], 0.0, 1e-9);
        EXPECT_NEAR(r[2], -0.8, 1e-9);
        controls.KeyDown(SDLK_LEFT);
        controls.KeyDown(SDLK_UP);
        controls.GetReading(r);
        EXPECT_GT(r[1], 0.12);    // turns left
        EXPECT_LT(r[0], -0.65);   // climbs
        controls.KeyUp(SDLK_LEFT);
        controls.KeyUp(SDLK_UP);
        controls.KeyDown(SDLK_RIGHT);
        controls.KeyDown(SDLK_DOWN);
        controls.GetReading(r);
        EXPECT_LT(r[1], -0.12);   // turns right
        EXPECT_GT(r[0], -0.55);   // dives
        // Right and down are still held here, yet the reading follows the script: a set script
        // tilt goes before the keys.
        controls.SetScriptTilt(0.1f, 0.2f, 0.3f);
        controls.GetReading(r);
        EXPECT_NEAR(r[1], 0.2, 1e-6);
    }

    TEST_F(DesktopControlsTest, SamplesFlowOnlyWhileConnectedAtTheInterval)
    {
        controls.SetScriptTilt(-0.6f, 0.5f, -0.6f);
        for (int i = 0; i < 10; ++i)
        {
            core::iphone::AdvanceFixedClock();
            controls.Tick();
        }
        EXPECT_EQ(s.fAccelY, 0.0f) << "not connected: no samples";

        core::iphone::SetAccelerometerConnected(true);
        // 0.01 s frames, a sample every 0.02 s: 100 frames give 50 samples.
        for (int i = 0; i < 100; ++i)
        {
            controls.Tick();
            core::iphone::AdvanceFixedClock();
        }
        // Each sample closes a tenth of the remaining gap, so 50 samples give about 0.4974. One
        // sample more or less would shift this by more than 0.0002, so the tolerance also checks
        // the count.
        EXPECT_NEAR(s.fAccelY, 0.5 * (1.0 - std::pow(0.9, 50)), 1e-4);
    }
}
