/*
 * Drives ui::CUIButton by writing finger positions into the global input::gInputState, calling
 * Update with a chosen frame time and comparing the button's public fields. Input has to be
 * written before Update and the fields read after it, frame by frame. Since the input state is
 * shared, the fixture clears it around each test and the table loops clear it again for each row.
 * The tests cover click timing, the edges of the touch rectangle, the second finger, hold time,
 * the enabled and visible flags, and the choice of texture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Input/InputState.h"
#include "UI/CUIButton.h"

namespace
{
    // One frame of input as the shell leaves it: where the first finger is
    // and whether it is down; the second slot stays empty.
    struct Frame
    {
        int x;
        int y;
        bool down;
        // Seconds handed to Update; the release delay is counted in these, so no test depends on
        // real time.
        float dt;
        bool armed;   // expected after Update
        bool clicked; // expected after Update
    };

    // The frames go in order to one button, so an expected flag depends on the frames before it as
    // well as on its own.
    struct Scenario
    {
        const char* name;
        // Copied to m_bImmediate: the button then clicks while it is pressed instead of after a
        // release.
        bool immediate;
        std::vector<Frame> frames;
    };

    void ClearInput()
    {
        std::memset(&input::gInputState, 0, sizeof(input::gInputState));
        // After the memset alone the pointer and both fingers would rest at (0, 0), a point a
        // touch rectangle may contain. At -1 they lie outside the rectangles used here.
        input::gInputState.nMouseX = -1;
        input::gInputState.nMouseY = -1;
        input::gInputState.touch[0].nX = -1;
        input::gInputState.touch[0].nY = -1;
        input::gInputState.touch[1].nX = -1;
        input::gInputState.touch[1].nY = -1;
    }

    // Writes one finger both as the mouse with its first button and as touch slot 0, so the two
    // agree. Slot 1 keeps what it had, which lets a test set the second finger separately.
    void SetFirstFinger(int x, int y, bool down)
    {
        input::gInputState.nMouseX = x;
        input::gInputState.nMouseY = y;
        input::gInputState.bMouseButton[0] = down ? 1 : 0;
        input::gInputState.touch[0].bDown = down ? 1 : 0;
        input::gInputState.touch[0].nX = x;
        input::gInputState.touch[0].nY = y;
    }

    // A 40 x 40 touch rectangle around (100, 100): inside is 80 < x < 120.
    ui::CUIButton MakeButton(bool immediate)
    {
        ui::CUIButton button;
        button.m_hitCentre = math::CVector2D(100.0f, 100.0f);
        button.m_hitSize = math::CVector2D(40.0f, 40.0f);
        button.m_bImmediate = immediate;
        return button;
    }

    // Clears on both sides of a test: before it, so that no leftover press counts, and after it,
    // because the global input outlives the fixture.
    class ButtonTest : public ::testing::Test
    {
    protected:
        void SetUp() override { ClearInput(); }
        void TearDown() override { ClearInput(); }
    };

    // An armed button clicks once the finger has been off it for 0.01 s, and the click ends the
    // arming. Sliding out of the rectangle counts as leaving it, even with the finger still down.
    TEST_F(ButtonTest, ClickTimingFollowsTheReleaseDelay)
    {
        // A frame row reads x, y, down, dt, armed, clicked; x = 100 is inside the rectangle and x
        // = 150 outside. With short frames the time after release reaches 0.004, 0.008 and 0.012
        // s, so the third release frame clicks and the fourth is quiet. In the slide-back scenario
        // the last two frames outside alone make 0.004 + 0.008 = 0.012 s. An immediate button
        // repeats its click on each pressed frame and has no release to wait for.
        const std::vector<Scenario> scenarios = {
            {"tap inside, release frame of 0.02 s clicks at once",
             false,
             {{100, 100, true, 0.02f, true, false},
              {100, 100, false, 0.02f, false, true},
              {100, 100, false, 0.02f, false, false}}},
            {"release frame of exactly 0.01 s clicks at once",
             false,
             {{100, 100, true, 0.01f, true, false}, {100, 100, false, 0.01f, false, true}}},
            {"short frames add up to the delay",
             false,
             {{100, 100, true, 0.004f, true, false},
              {100, 100, false, 0.004f, true, false},
              {100, 100, false, 0.004f, true, false},
              {100, 100, false, 0.004f, false, true},
              {100, 100, false, 0.004f, false, false}}},
            {"a long press clicks only after it ends",
             false,
             {{100, 100, true, 0.5f, true, false},
              {100, 100, true, 0.5f, true, false},
              {100, 100, true, 0.5f, true, false},
              {100, 100, false, 0.02f, false, true}}},
            {"sliding off clicks",
             false,
             {{100, 100, true, 0.02f, true, false}, {150, 100, true, 0.02f, false, true}}},
            {"sliding back inside before the delay keeps it armed",
             false,
             {{100, 100, true, 0.004f, true, false},
              {150, 100, true, 0.004f, true, false},
              {100, 100, true, 0.004f, true, false},
              {150, 100, true, 0.004f, true, false},
              {150, 100, false, 0.008f, false, true}}},
            {"a press beside the button does nothing",
             false,
             {{150, 100, true, 0.02f, false, false}, {150, 100, false, 0.02f, false, false}}},
            {"a press that slides in arms it",
             false,
             {{150, 100, true, 0.02f, false, false},
              {100, 100, true, 0.02f, true, false},
              {100, 100, false, 0.02f, false, true}}},
            {"a resting pointer inside without a finger does nothing",
             false,
             {{100, 100, false, 0.02f, false, false}, {100, 100, false, 0.02f, false, false}}},
            {"immediate: a click on every pressed frame, never armed",
             true,
             {{100, 100, true, 0.02f, false, true},
              {100, 100, true, 0.02f, false, true},
              {100, 100, false, 0.02f, false, false},
              {150, 100, true, 0.02f, false, false},
              {100, 100, true, 0.02f, false, true}}},
        };

        for (const Scenario& scenario : scenarios)
        {
            SCOPED_TRACE(scenario.name);
            ClearInput();
            // Made new for each scenario but kept across its frames, because arming and the
            // counted delay carry over from one Update to the next.
            ui::CUIButton button = MakeButton(scenario.immediate);
            for (std::size_t i = 0; i < scenario.frames.size(); ++i)
            {
                SCOPED_TRACE(testing::Message() << "frame " << i);
                const Frame& frame = scenario.frames[i];
                SetFirstFinger(frame.x, frame.y, frame.down);
                // Update works out m_bClicked afresh, so a click can be seen for one frame only
                // and must be checked before the next call.
                button.Update(frame.dt);
                EXPECT_EQ(button.m_bArmed, frame.armed);
                EXPECT_EQ(button.m_bClicked, frame.clicked);
            }
        }
    }

    TEST_F(ButtonTest, TouchRectangleExcludesItsEdges)
    {
        struct Case
        {
            // Centre and full size, not a corner or half size. The rectangle (240, 30, 393, 52)
            // starts at x = 240 - 196.5 = 43.5, so 43 misses and 44 hits.
            float cx, cy, w, h;
            int x, y;
            bool touched;
        };
        // Points on the border are outside: a width of 40 around 100 takes 81 to 119 and leaves
        // out 80 and 120. The rectangle (20, 160, 40, 320) spans 0 to 40 by 0 to 320, so x = 0 and
        // y = 320 miss, and so does the no-finger position (-1, -1).
        const Case cases[] = {
            {100, 100, 40, 40, 80, 100, false},  {100, 100, 40, 40, 81, 100, true},
            {100, 100, 40, 40, 119, 100, true},  {100, 100, 40, 40, 120, 100, false},
            {100, 100, 40, 40, 100, 80, false},  {100, 100, 40, 40, 100, 81, true},
            {100, 100, 40, 40, 100, 119, true},  {100, 100, 40, 40, 100, 120, false},
            {20, 160, 40, 320, 0, 160, false},   {20, 160, 40, 320, 1, 1, true},
            {20, 160, 40, 320, 39, 319, true},   {20, 160, 40, 320, 40, 160, false},
            {20, 160, 40, 320, 20, 320, false},  {20, 160, 40, 320, -1, -1, false},
            {240, 30, 393, 52, 44, 30, true},    {240, 30, 393, 52, 43, 30, false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "rect (" << c.cx << ", " << c.cy << ", " << c.w << ", " << c.h
                                            << ") point (" << c.x << ", " << c.y << ")");
            ClearInput();
            ui::CUIButton button;
            button.m_hitCentre = math::CVector2D(c.cx, c.cy);
            button.m_hitSize = math::CVector2D(c.w, c.h);
            SetFirstFinger(c.x, c.y, true);
            button.Update(0.02f);
            // With the finger down and the button not immediate, one Update settles all three
            // flags alike; the tests with a lifted finger tell them apart.
            EXPECT_EQ(button.m_bTouched, c.touched);
            EXPECT_EQ(button.m_bPressed, c.touched);
            EXPECT_EQ(button.m_bArmed, c.touched);
        }
    }

    TEST_F(ButtonTest, SecondTouchPressesOnlyWhenAskedFor)
    {
        struct Case
        {
            const char* name;
            // Copied to m_bSecondTouch, which makes the position of touch slot 1 count as well as
            // that of the first finger.
            bool secondTouch;
            int firstX;
            bool firstDown;
            int secondX;
            bool secondDown;
            bool touched;
            bool pressed;
        };
        // Position and pressing are judged apart. Touched asks whether a tested position is
        // inside; pressed also asks for a finger that is down, which need not be the one inside.
        // So a first position resting at 100 with only the second finger down at 300 is pressed,
        // even with the second position not tested. In the last row a position is inside but
        // nothing is down, which gives touched without pressed.
        const Case cases[] = {
            {"second finger inside, first elsewhere", true, 300, true, 100, true, true, true},
            {"second finger inside, first lifted", true, 300, false, 100, true, true, true},
            {"second finger inside, not tested", false, 300, true, 100, true, false, false},
            {"first finger inside, second elsewhere", true, 100, true, 300, true, true, true},
            {"first finger inside, only the second is down", false, 100, false, 300, true, true, true},
            {"both outside", true, 300, true, 300, true, false, false},
            {"second slot inside but no finger down", true, 300, false, 100, false, true, false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            ClearInput();
            // Immediate, so that a press shows as a click in the same Update and m_bClicked can be
            // compared with the pressed column.
            ui::CUIButton button = MakeButton(true);
            button.m_bSecondTouch = c.secondTouch;
            SetFirstFinger(c.firstX, 100, c.firstDown);
            input::gInputState.touch[1].nX = c.secondX;
            // Both fingers share y = 100, the centre row, so x alone decides who is inside.
            input::gInputState.touch[1].nY = 100;
            input::gInputState.touch[1].bDown = c.secondDown ? 1 : 0;
            button.Update(0.02f);
            EXPECT_EQ(button.m_bTouched, c.touched);
            EXPECT_EQ(button.m_bPressed, c.pressed);
            EXPECT_EQ(button.m_bClicked, c.pressed);
        }
    }

    TEST_F(ButtonTest, HoldTimeGrowsWhilePressedInsideAndResetsOnLift)
    {
        ui::CUIButton button = MakeButton(false);
        SetFirstFinger(100, 100, true);
        // The frame times are quarters, which floats hold exactly, so the sums 0.5 and 0.75 carry
        // no rounding.
        button.Update(0.25f);
        button.Update(0.25f);
        EXPECT_FLOAT_EQ(button.m_fHoldTime, 0.5f);

        // Sliding off leaves Update's count alone (drawing resets it).
        SetFirstFinger(150, 100, true);
        button.Update(0.25f);
        EXPECT_FLOAT_EQ(button.m_fHoldTime, 0.5f);

        // Coming back inside goes on from 0.5 instead of starting over, which gives 0.75.
        SetFirstFinger(100, 100, true);
        button.Update(0.25f);
        EXPECT_FLOAT_EQ(button.m_fHoldTime, 0.75f);

        // The lift clears the count in its own frame; that frame's 0.25 s is not added.
        SetFirstFinger(100, 100, false);
        button.Update(0.25f);
        EXPECT_FLOAT_EQ(button.m_fHoldTime, 0.0f);
    }

    TEST_F(ButtonTest, DisabledButtonStillClicksAndInvisibleOneNeverDoes)
    {
        // Both buttons read the same global finger and differ in one flag each, so a different
        // outcome comes from that flag.
        ui::CUIButton disabled = MakeButton(false);
        disabled.m_bEnabled = false;
        ui::CUIButton invisible = MakeButton(false);
        invisible.m_bVisible = false;

        SetFirstFinger(100, 100, true);
        disabled.Update(0.02f);
        invisible.Update(0.02f);
        EXPECT_TRUE(disabled.m_bArmed);
        EXPECT_FALSE(invisible.m_bArmed);
        EXPECT_FALSE(invisible.m_bPressed);

        // The 0.02 s frame passes the release delay at once, so the disabled button clicks here.
        // The invisible one was never armed and has no click to deliver.
        SetFirstFinger(100, 100, false);
        disabled.Update(0.02f);
        invisible.Update(0.02f);
        EXPECT_TRUE(disabled.m_bClicked);
        EXPECT_FALSE(invisible.m_bClicked);
    }

    TEST_F(ButtonTest, LookFollowsEnabledAndArmed)
    {
        // Distinct atlas columns per look, so the current look can be told
        // by the left texture coordinate.
        const float normalU = 0.0f;
        // The left coordinate is the pixel column over the atlas width: 256 / 1024 = 0.25 for the
        // disabled look and 512 / 1024 = 0.5 for the pressed one.
        const float disabledU = 0.25f;
        const float pressedU = 0.5f;
        struct Case
        {
            const char* name;
            bool immediate;
            bool enabled;
            bool defineDisabled;
            bool definePressed;
            bool press;
            float expectedU;
        };
        // Armed comes before not enabled, and a look that was not set falls back to the normal
        // one. The immediate button is pressed in its row but does not arm, so it keeps the normal
        // look.
        const Case cases[] = {
            {"enabled, idle", false, true, true, true, false, normalU},
            {"not enabled shows the disabled look", false, false, true, true, false, disabledU},
            {"not enabled without a disabled look keeps the normal one", false, false, false, true, false, normalU},
            {"armed shows the pressed look", false, true, true, true, true, pressedU},
            {"armed and not enabled shows the pressed look", false, false, true, true, true, pressedU},
            {"armed without a pressed look shows the normal one", false, true, true, false, true, normalU},
            {"an immediate button never shows the pressed look", true, true, true, true, true, normalU},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            ClearInput();
            ui::CUIButton button = MakeButton(c.immediate);
            button.m_bEnabled = c.enabled;
            // Leaving out the call is how a row makes a look undefined.
            if (c.definePressed)
                button.SetTextureUVOffset(ui::GUI_STATE_PRESSED, 512, 0, 64, 64, 1024, 1024);
            if (c.defineDisabled)
                button.SetTextureUVOffset(ui::GUI_STATE_DISABLED, 256, 0, 64, 64, 1024, 1024);
            // Set last in each row, yet rows still expect 0.25 or 0.5, so the state of the button
            // decides the look and not the latest call.
            button.SetTextureUVOffset(ui::GUI_STATE_NORMAL, 0, 0, 64, 64, 1024, 1024);
            SetFirstFinger(100, 100, c.press);
            // One Update is enough both to arm the button and to bring m_currentUV up to date.
            button.Update(0.02f);
            EXPECT_FLOAT_EQ(button.m_currentUV[0].x, c.expectedU);
        }
    }
}
