/*
 * Feeds made-up touches to EAGLView and checks what lands in the global input::gInputState, then
 * checks the letterbox arithmetic that turns window points into view points. A touch carries
 * portrait coordinates; with rotation on, the view swaps the axes, so portrait (x, y) is stored as
 * (y, x) in the 480x320 landscape space. The finger in slot 0 also drives the mouse fields, while
 * slot 1 holds a further one. The state and the slots outlive a view, so they are reset before a
 * test uses them. The last test joins both halves, from a window click to the stored mouse
 * position.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Input/InputState.h"
#include "iPhoneBoot/CPresenter.h"
#include "iPhoneBoot/EAGLView.h"

namespace
{
    const std::uint64_t FINGER_1 = 11;
    const std::uint64_t FINGER_2 = 22;
    const std::uint64_t FINGER_3 = 33;
    const std::uint64_t FINGER_4 = 44;

    // Gives a touch whose current and previous positions are equal, as for a finger that has not
    // moved. Tests of movement build the UITouch themselves, with the previous position last.
    UITouch At(std::uint64_t id, float x, float y)
    {
        return UITouch{id, CGPoint{x, y}, CGPoint{x, y}};
    }

    class TouchTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            std::memset(&input::gInputState, 0, sizeof(input::gInputState));
            EAGLView::ResetTouchSlots();
            view.SetRotated(true);
        }

        EAGLView view;
        const input::TInputState& s = input::gInputState;
    };

    TEST_F(TouchTest, PortraitPointsAreTransposedIntoTheLandscapeSpace)
    {
        struct Case
        {
            float fX, fY;
            int nX, nY;
        };
        // Coordinates are cut off, not rounded: portrait (300.7, 20.2) gives landscape (20, 300),
        // and 479.9 stays at 479, the last column.
        const Case cases[] = {{300.7f, 20.2f, 20, 300}, {0.0f, 0.0f, 0, 0}, {319.9f, 479.9f, 479, 319}};
        for (const Case& c : cases)
        {
            view.touchesBegan({At(FINGER_1, c.fX, c.fY)});
            EXPECT_EQ(s.nMouseX, c.nX);
            EXPECT_EQ(s.nMouseY, c.nY);
            EXPECT_EQ(s.touch[0].nX, c.nX);
            EXPECT_EQ(s.touch[0].nY, c.nY);
            EXPECT_EQ(s.nPrevMouseX, c.nX);
            EXPECT_EQ(s.bMouseButton[0], 1);
            view.touchesEnded({At(FINGER_1, c.fX, c.fY)});
            // Once the finger is lifted, -1 stands in for its position, since 0 is a valid
            // coordinate.
            EXPECT_EQ(s.nMouseX, -1);
            EXPECT_EQ(s.touch[0].nY, -1);
            EXPECT_EQ(s.bMouseButton[0], 0);
        }
        EXPECT_EQ(s.nTouchCount, 0);
    }

    TEST_F(TouchTest, ThirdFingerTakesSlotOneAndTheSecondIsForgotten)
    {
        view.touchesBegan({At(FINGER_1, 10, 10)});
        view.touchesBegan({At(FINGER_2, 20, 20)});
        view.touchesBegan({At(FINGER_3, 30, 30)});
        // The count follows the touches begun and not the slots, so it reads 3 although slot 1 was
        // taken over.
        EXPECT_EQ(s.nTouchCount, 3);
        EXPECT_EQ(s.touch[1].nX, 30);
        // The second finger holds no slot now: its moves change nothing.
        view.touchesMoved({UITouch{FINGER_2, CGPoint{200, 100}, CGPoint{20, 20}}});
        EXPECT_EQ(s.touch[1].nX, 30);
        EXPECT_EQ(s.touch[0].nX, 10);
        // Slot 1 follows the third finger.
        view.touchesMoved({UITouch{FINGER_3, CGPoint{40, 35}, CGPoint{30, 30}}});
        EXPECT_EQ(s.touch[1].nX, 35);
        EXPECT_EQ(s.touch[1].nY, 40);
        EXPECT_EQ(s.touch[1].nPrevX, 30);
        EXPECT_EQ(s.touch[1].nDeltaX, 5);
        EXPECT_EQ(s.touch[1].nDeltaY, 10);
    }

    TEST_F(TouchTest, LiftingTheFirstFingerFreesSlotZeroForTheNextOne)
    {
        view.touchesBegan({At(FINGER_1, 10, 10)});
        view.touchesBegan({At(FINGER_2, 20, 20)});
        view.touchesEnded({At(FINGER_1, 10, 10)});
        EXPECT_EQ(s.touch[0].bDown, 0);
        EXPECT_EQ(s.touch[1].bDown, 1);
        view.touchesBegan({At(FINGER_3, 50, 60)});
        EXPECT_EQ(s.touch[0].bDown, 1);
        // Taking slot 0 makes the third finger the pointer: portrait (50, 60) becomes mouse (60,
        // 50).
        EXPECT_EQ(s.nMouseX, 60);
        EXPECT_EQ(s.nMouseY, 50);
        EXPECT_EQ(s.touch[1].nX, 20);   // the second finger keeps slot 1
        EXPECT_EQ(s.nTouchCount, 2);
    }

    TEST_F(TouchTest, CancelFreesTheSlotButLeavesTheCount)
    {
        view.touchesBegan({At(FINGER_1, 10, 10), At(FINGER_2, 20, 20)});
        EXPECT_EQ(s.nTouchCount, 2);
        view.touchesCancelled({At(FINGER_2, 20, 20)});
        EXPECT_EQ(s.touch[1].bDown, 0);
        EXPECT_EQ(s.touch[1].nX, -1);
        EXPECT_EQ(s.nTouchCount, 2);   // one higher than the fingers down
        view.touchesEnded({At(FINGER_1, 10, 10)});
        EXPECT_EQ(s.nTouchCount, 1);
        // An ended touch that holds no slot still lowers the count.
        view.touchesEnded({At(FINGER_4, 1, 1)});
        EXPECT_EQ(s.nTouchCount, 0);
    }

    TEST_F(TouchTest, MovingThePointerUpdatesPositionPreviousAndDelta)
    {
        view.touchesBegan({At(FINGER_1, 100, 200)});
        view.touchesMoved({UITouch{FINGER_1, CGPoint{110.5f, 190.9f}, CGPoint{100, 200}}});
        EXPECT_EQ(s.nMouseX, 190);
        EXPECT_EQ(s.nMouseY, 110);
        EXPECT_EQ(s.nPrevMouseX, 200);
        EXPECT_EQ(s.nPrevMouseY, 100);
        // The delta is cut off after the subtraction: 190.9 - 200 is -9.1, stored as -9, although
        // the stored positions 190 and 200 differ by 10.
        EXPECT_EQ(s.nMouseDeltaX, -9);
        EXPECT_EQ(s.nMouseDeltaY, 10);
        EXPECT_EQ(s.touch[0].nX, 190);
        EXPECT_EQ(s.bMouseButton[0], 1);
    }

    TEST(LetterboxTest, PictureIsCentredAtThreeToTwo)
    {
        struct Case
        {
            int nW, nH;
            TLetterbox box;
        };
        // At 1920x1080 the height is the limit: 1080 * 3 / 2 = 1620 wide, and half of the
        // remaining 300 makes a bar of 150. At 480x480 the width is the limit: 320 high, with bars
        // of 80. A window of size 0 still gets a 1x1 box.
        const Case cases[] = {
            {480, 320, {0, 0, 480, 320}},    {960, 640, {0, 0, 960, 640}},  {1920, 1080, {150, 0, 1620, 1080}},
            {480, 480, {0, 80, 480, 320}},   {0, 0, {0, 0, 1, 1}},
        };
        for (const Case& c : cases)
        {
            TLetterbox box = ComputeLetterbox(c.nW, c.nH);
            EXPECT_EQ(box.nX, c.box.nX) << c.nW << "x" << c.nH;
            EXPECT_EQ(box.nY, c.box.nY) << c.nW << "x" << c.nH;
            EXPECT_EQ(box.nWidth, c.box.nWidth) << c.nW << "x" << c.nH;
            EXPECT_EQ(box.nHeight, c.box.nHeight) << c.nW << "x" << c.nH;
        }
    }

    TEST(LetterboxTest, WindowPointsLandWhereTheTouchRulesExpectThem)
    {
        TLetterbox box = ComputeLetterbox(1920, 1080);   // 1620x1080 at x 150
        // The window's bottom-left corner of the picture is UI (0, 0).
        CGPoint p = WindowToViewPoint(box, 150.0f, 1080.0f);
        EXPECT_NEAR(p.x, 0.0f, 0.02f);   // portrait x is the UI y
        EXPECT_NEAR(p.y, 0.0f, 0.02f);   // portrait y is the UI x
        // The centre is UI (240, 160).
        p = WindowToViewPoint(box, 960.0f, 540.0f);
        // Window y runs down while UI y runs up: (960 - 150) * 480 / 1620 = 240 across and (1080 -
        // 540) * 320 / 1080 = 160 up.
        EXPECT_NEAR(p.x, 160.0f, 0.01f);
        EXPECT_NEAR(p.y, 240.0f, 0.01f);
        // On the bars: pulled onto the picture, never outside it.
        p = WindowToViewPoint(box, 0.0f, 0.0f);
        EXPECT_NEAR(p.y, 0.0f, 0.01f);
        // Strictly below 320, because exactly 320 would be stored as a row one past the last.
        EXPECT_LT(p.x, 320.0f);
        p = WindowToViewPoint(box, 1919.0f, 0.0f);
        EXPECT_LT(p.y, 480.0f);
        EXPECT_GT(p.y, 479.0f);

        // Through the view, a click at the picture's top right is (479, 319).
        std::memset(&input::gInputState, 0, sizeof(input::gInputState));
        // This test has no fixture to clear the global state and the slots, so it does that
        // itself.
        EAGLView::ResetTouchSlots();
        EAGLView view;
        view.SetRotated(true);
        // The picture ends at x 1770, so this is just inside: 1619.9 * 480 / 1620 is about 479.97,
        // cut off to 479.
        p = WindowToViewPoint(box, 1769.9f, 0.0f);
        view.touchesBegan({UITouch{5, p, p}});
        EXPECT_EQ(input::gInputState.nMouseX, 479);
        EXPECT_EQ(input::gInputState.nMouseY, 319);
    }
}
