/*
 * Checks input::CInput against the global gInputState, and the registry of virtual button centres.
 * The CInput tests write flags straight into the global, build a facade and ask it, so the fixture
 * zeroes the global before each of them. The registry test runs without that fixture and clears
 * its own state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Input/CInput.h"
#include "Input/VirtualButtons.h"

namespace
{
    class CInputTest : public ::testing::Test
    {
    protected:
        void SetUp() override { std::memset(&input::gInputState, 0, sizeof(input::gInputState)); }
    };

    TEST_F(CInputTest, ConstructorClearsTheTwoButtonFlagsOnly)
    {
        input::gInputState.bMouseButton[0] = 1;
        input::gInputState.bMouseButton[1] = 1;
        input::gInputState.bMouseButton[2] = 1;
        input::CInput facade;
        EXPECT_EQ(input::gInputState.bMouseButton[0], 0);
        EXPECT_EQ(input::gInputState.bMouseButton[1], 1);
        EXPECT_EQ(input::gInputState.bMouseButton[2], 0);
    }

    TEST_F(CInputTest, IsKeyPressedFollowsTheCaseRules)
    {
        struct Case
        {
            int nSet;    // flag that is set (-1: none)
            int nAsked;
            bool bExpected;
        };
        // Letters match in either case. '[' and '{', like '@' and '`', lie 32 apart just as 'A'
        // and 'a' do, yet must not match, so the folding has to stop at letters. Codes 0 and 255
        // are the ends of the accepted range; -1, 256 and 1000 give false.
        const Case cases[] = {
            {'A', 'a', true},  {'a', 'A', true},  {'a', 'a', true},   {'Z', 'z', true},
            {'B', 'a', false}, {'1', '1', true},  {'1', '2', false},  {'[', '{', false},
            {'@', '`', false}, {255, 255, true},  {0, 0, true},       {-1, 256, false},
            {-1, -1, false},   {-1, 1000, false}, {'q', 'Q' + 1, false},
        };
        for (const Case& c : cases)
        {
            std::memset(input::gInputState.bKeyDown, 0, sizeof(input::gInputState.bKeyDown));
            if (c.nSet >= 0)
                input::gInputState.bKeyDown[c.nSet] = 1;
            // Built after the flag is set, so this also shows that the constructor leaves bKeyDown
            // alone.
            input::CInput facade;
            EXPECT_EQ(facade.IsKeyPressed(c.nAsked), c.bExpected) << "set " << c.nSet << " asked " << c.nAsked;
        }
    }

    TEST_F(CInputTest, GetMouseCursorPositionLeavesTheOutputsAlone)
    {
        input::CInput facade;
        int x = 7;
        int y = 9;
        facade.SetMouseCursorPosition(100, 100);
        facade.GetMouseCursorPosition(&x, &y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }

    TEST(VirtualButtonsTest, CentresAreKnownOnlyWhileRegistered)
    {
        // The centres are global and outlast a test, so the check for an unknown button needs an
        // empty registry first.
        input::ClearVirtualButtons();
        float x = -1.0f;
        float y = -1.0f;
        EXPECT_FALSE(input::GetVirtualButtonCentre(input::VB_DIVE, &x, &y));
        input::SetVirtualButtonCentre(input::VB_DIVE, 34.0f, 102.0f);
        ASSERT_TRUE(input::GetVirtualButtonCentre(input::VB_DIVE, &x, &y));
        EXPECT_FLOAT_EQ(x, 34.0f);
        EXPECT_FLOAT_EQ(y, 102.0f);
        EXPECT_FALSE(input::GetVirtualButtonCentre(input::VB_CLIMB, &x, &y));
        input::ClearVirtualButton(input::VB_DIVE);
        EXPECT_FALSE(input::GetVirtualButtonCentre(input::VB_DIVE, &x, &y));
        // Out-of-range buttons are refused, never written.
        input::SetVirtualButtonCentre(input::VB_COUNT, 1.0f, 1.0f);
        EXPECT_FALSE(input::GetVirtualButtonCentre(input::VB_COUNT, &x, &y));
        // VB_COUNT and -1 lie just past either end of the valid range.
        EXPECT_FALSE(input::GetVirtualButtonCentre(static_cast<input::EVirtualButton>(-1), &x, &y));
    }
}
