/*
 * Drives the desktop controls with key, controller and script input and looks at what reaches the
 * game's input state. Keys and pad controls become virtual fingers on the touch screen, placed
 * where the game registered its buttons. Held direction keys also tilt a simulated accelerometer,
 * whose samples pass through the delegate's filter. Touch slots, button positions and the clock
 * are global, so the fixture sets them anew for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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
