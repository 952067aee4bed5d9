/*
 * Checks how three control profiles turn touches, tilt and the button-side option into the flags,
 * tilt values and speed setting of gGameInput. A test places fingers or acceleration in the shared
 * input state, calls Setup once on a profile and then Update, and compares what was written.
 * Because the option and the record are globals, the fixture saves the game's globals first,
 * starts from a fresh record with speed 1 and side 0, and restores them at the end. The last test
 * looks at the virtual buttons instead, whose centres follow the side shown and vanish with the
 * profile.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Input/VirtualButtons.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"
#include "ScreenBaseFixture.h"
#include "UIState/ControlProfile/CControlProfileMainGame1.h"
#include "UIState/ControlProfile/CControlProfileMainGame2.h"
#include "UIState/ControlProfile/CControlProfileMainGame3.h"

namespace
{
    // A finger position in the 480x320 UI space; x < 0 means no finger.
    struct TFinger
    {
        int nX;
        int nY;
    };
    const TFinger NONE = {-1, -1};

    // What the profile wrote into the control record.
    struct TFlags
    {
        // The brace lists in the tables follow this order: {true, false, false, true} means dive
        // and right.
        bool bDive;
        bool bClimb;
        bool bLeft;
        bool bRight;
    };

    class ControlProfile : public screentest::ScreenBaseFixture
    {
    protected:
        void SetUp() override
        {
            ScreenBaseFixture::SetUp();
            // Saved before the assignments below, so that Restore brings back the values from
            // before the test and not the ones set here.
            m_savedGlobals.Save();
            gGameInput = TGameInput();
            gGameInput.nSpeedSetting = 1;
            gGameOptions.nButtonSide = 0;
            // Buttons registered by earlier code would otherwise still answer
            // GetVirtualButtonCentre in this test.
            input::ClearVirtualButtons();
        }

        void TearDown() override
        {
            m_savedGlobals.Restore();
            input::ClearVirtualButtons();
            ScreenBaseFixture::TearDown();
        }

        // Both fingers as the shell leaves them, pressed.
        static void Fingers(TFinger first, TFinger second)
        {
            // Cleared first, so a finger from the previous case does not stay down when this case
            // has none.
            ClearInput();
            if (first.nX >= 0)
                Finger(first.nX, first.nY, true);
            if (second.nX >= 0)
            {
                input::gInputState.touch[1].bDown = 1;
                input::gInputState.touch[1].nX = second.nX;
                input::gInputState.touch[1].nY = second.nY;
            }
            else
            {
                // The absent second touch gets negative coordinates, outside the 480x320 space
                // where the buttons lie.
                input::gInputState.touch[1].nX = -1;
                input::gInputState.touch[1].nY = -1;
            }
        }

        static void Tilt(float pitch, float roll)
        {
            input::gInputState.fAccelX = pitch;
            input::gInputState.fAccelY = roll;
        }

        static TFlags Written()
        {
            // The record's flags are compared with 0, so a nonzero value of whatever size counts
            // as set.
            return TFlags{gGameInput.bDive != 0, gGameInput.bClimb != 0, gGameInput.bLeft != 0,
                          gGameInput.bRight != 0};
        }

        static void ExpectFlags(const TFlags& expected, const char* what)
        {
            const TFlags got = Written();
            EXPECT_EQ(expected.bDive, got.bDive) << what << ": dive";
            EXPECT_EQ(expected.bClimb, got.bClimb) << what << ": climb";
            EXPECT_EQ(expected.bLeft, got.bLeft) << what << ": left";
            EXPECT_EQ(expected.bRight, got.bRight) << what << ": right";
        }

        static void ExpectCentre(input::EVirtualButton button, float x, float y, const char* what)
        {
            float gotX = 0.0f;
            float gotY = 0.0f;
            // A fatal assertion in a helper returns from the helper alone. It keeps the unfilled
            // coordinates from being compared, while the calling test goes on to its next button.
            ASSERT_TRUE(input::GetVirtualButtonCentre(button, &gotX, &gotY)) << what;
            EXPECT_FLOAT_EQ(x, gotX) << what;
            EXPECT_FLOAT_EQ(y, gotY) << what;
        }

    private:
        testsupport::SavedGameGlobals m_savedGlobals;
    };

    TEST_F(ControlProfile, ButtonProfileMapsFingersOnEitherSide)
    {
        // Side 0 has dive and climb at x = 34 and the turns at 378 and 446. Side 1 has the turns
        // at 34 and 102 and the pitch buttons at 446. The turn left button stays left of turn
        // right on both sides, so the layout is not a plain mirror image.
        const struct
        {
            const char* what;
            int nSide;
            TFinger first;
            TFinger second;
            TFlags expected;
        } cases[] = {
            {"side 0 dive", 0, {34, 102}, NONE, {true, false, false, false}},
            {"side 0 climb", 0, {34, 34}, NONE, {false, true, false, false}},
            {"side 0 dive and second finger right", 0, {34, 102}, {446, 70}, {true, false, false, true}},
            {"side 0 left with second finger climb", 0, {378, 70}, {34, 34}, {false, true, true, false}},
            {"side 0 ignores the side-1 turn spots", 0, {102, 70}, NONE, {false, false, false, false}},
            {"side 1 turn left at the left edge", 1, {34, 70}, NONE, {false, false, true, false}},
            {"side 1 turn right beside it", 1, {102, 70}, NONE, {false, false, false, true}},
            {"side 1 dive at the right edge", 1, {446, 102}, NONE, {true, false, false, false}},
            {"side 1 climb by the second finger", 1, {240, 160}, {446, 34}, {false, true, false, false}},
            {"side 1 ignores the side-0 turn spot", 1, {378, 70}, NONE, {false, false, false, false}},
            {"no finger", 0, NONE, NONE, {false, false, false, false}},
        };
        for (const auto& c : cases)
        {
            gGameOptions.nButtonSide = c.nSide;
            // A new profile is set up after the side is chosen, but gGameInput is not reset
            // between cases. Update must therefore also clear flags: the case after "left with
            // second finger climb" expects none, although two were just set.
            CControlProfileMainGame1 profile;
            profile.Setup();
            Fingers(c.first, c.second);
            profile.Update(1.0f / 60.0f);
            ExpectFlags(c.expected, c.what);
        }
    }

    TEST_F(ControlProfile, HeldButtonSetsItsFlagEveryFrameUntilTheFingerLifts)
    {
        CControlProfileMainGame1 profile;
        profile.Setup();
        for (int frame = 0; frame < 5; ++frame)
        {
            Fingers({34, 102}, NONE);
            profile.Update(1.0f / 60.0f);
            ASSERT_TRUE(gGameInput.bDive) << "frame " << frame;
        }
        // The finger's position stays on the dive button and just the press ends, so the flag has
        // to follow the press and not the place.
        Finger(34, 102, false);
        profile.Update(1.0f / 60.0f);
        EXPECT_FALSE(gGameInput.bDive);
    }

    TEST_F(ControlProfile, UnknownButtonSideWritesNoButtonFlags)
    {
        // Side 2 has no layout. The fingers below sit on side 0's climb and right spots while dive
        // and left are preset, so both a wrongly set flag and a wrongly cleared one would show.
        gGameOptions.nButtonSide = 2;
        gGameInput.bDive = 1;
        gGameInput.bLeft = 1;
        CControlProfileMainGame1 buttons;
        buttons.Setup();
        Fingers({34, 34}, {446, 70});
        buttons.Update(0.1f);
        ExpectFlags({true, false, true, false}, "first profile keeps the old flags");

        // Dive, climb and left are now all set before the second profile runs. Roll 0.5 is far
        // enough to turn left, so left stays set and right stays clear.
        gGameInput.bClimb = 1;
        CControlProfileMainGame2 tilt;
        tilt.Setup();
        Tilt(-0.6f, 0.5f);
        tilt.Update(0.1f);
        // Dive and climb stay; the tilt still turns.
        ExpectFlags({true, true, true, false}, "second profile");
    }

    TEST_F(ControlProfile, PitchButtonsOfTheTiltProfileAnswerOnlyToTheFirstFinger)
    {
        // A thumb on speed zone 2 first, then the other on climb (side 0).
        Fingers({352, 18}, {34, 34});

        // The first finger chooses speed 2, but the second finger's climb press is ignored by this
        // profile.
        CControlProfileMainGame2 tilt;
        tilt.Setup();
        tilt.Update(0.1f);
        EXPECT_FALSE(gGameInput.bClimb);
        EXPECT_EQ(2, gGameInput.nSpeedSetting);

        // The speed goes back to 1 so that the 2 expected below must come from the button profile.
        // The fingers are not placed again: both profiles read the same input, and this one
        // accepts climb from the second finger.
        gGameInput.nSpeedSetting = 1;
        CControlProfileMainGame1 buttons;
        buttons.Setup();
        buttons.Update(0.1f);
        EXPECT_TRUE(gGameInput.bClimb);
        EXPECT_EQ(2, gGameInput.nSpeedSetting);
    }

    TEST_F(ControlProfile, TiltProfileTurnsByRollAndPitchesByButtons)
    {
        // The turn limit lies between 0.12 and 0.13: at 0.12 nothing turns, at 0.13 the flag is
        // set. Positive roll turns left, negative roll turns right.
        const struct
        {
            float fRoll;
            bool bLeft;
            bool bRight;
        } cases[] = {
            {0.0f, false, false}, {0.12f, false, false}, {-0.12f, false, false},
            {0.13f, true, false}, {-0.13f, false, true}, {0.9f, true, false},
        };
        CControlProfileMainGame2 profile;
        profile.Setup();
        for (const auto& c : cases)
        {
            // The dive finger is held in each case, so dive comes from the button. The pitch of
            // -0.2 set next must not reach the record, where fPitchTilt stays 0.
            Fingers({34, 102}, NONE);
            Tilt(-0.2f, c.fRoll);
            profile.Update(0.1f);
            EXPECT_FLOAT_EQ(c.fRoll, gGameInput.fRollTilt) << c.fRoll;
            EXPECT_FLOAT_EQ(0.0f, gGameInput.fPitchTilt) << c.fRoll;
            ExpectFlags({true, false, c.bLeft, c.bRight}, "roll");
        }
    }

    TEST_F(ControlProfile, AllTiltProfileHoldsTheNoseInsideTheNeutralBand)
    {
        // The neutral pitch is centred on -0.6, not on 0: 0.05 to either side sets nothing, while
        // 0.1 above dives and 0.1 below climbs. The turn flags are decided separately, so the last
        // case sets dive and right together.
        const struct
        {
            float fPitch;
            float fRoll;
            TFlags expected;
        } cases[] = {
            {-0.65f, 0.0f, {false, false, false, false}},
            {-0.55f, 0.0f, {false, false, false, false}},
            {-0.6f, 0.0f, {false, false, false, false}},
            {-0.5f, 0.0f, {true, false, false, false}},
            {-0.7f, 0.0f, {false, true, false, false}},
            {-0.6f, 0.12f, {false, false, false, false}},
            {-0.6f, 0.2f, {false, false, true, false}},
            {-0.5f, -0.2f, {true, false, false, true}},
        };
        CControlProfileMainGame3 profile;
        profile.Setup();
        for (const auto& c : cases)
        {
            // No finger is down, so the flags can come from the tilt alone.
            ClearInput();
            Tilt(c.fPitch, c.fRoll);
            profile.Update(0.02f);
            EXPECT_FLOAT_EQ(c.fPitch, gGameInput.fPitchTilt);
            EXPECT_FLOAT_EQ(c.fRoll, gGameInput.fRollTilt);
            ExpectFlags(c.expected, "tilt");
        }
    }

    TEST_F(ControlProfile, SpeedZonesChooseTheFirstPressedAndKeepItAfterTheFingerLifts)
    {
        // The zone centres are 112 apart, at x = 128, 240 and 352, so 184 is the border between
        // zones 0 and 1. The upper edge lies between y = 35, which still counts, and y = 37, which
        // does not.
        const struct
        {
            TFinger first;
            TFinger second;
            int nExpected;
        } cases[] = {
            {{128, 18}, NONE, 0},
            {{240, 18}, NONE, 1},
            {{352, 18}, NONE, 2},
            {{352, 18}, {128, 18}, 0}, // zones 2 and 0 together: 0 wins
            {{240, 35}, NONE, 1},
            {{184, 18}, NONE, 2},      // on the edge between two zones: neither
            {{240, 37}, NONE, 2},      // above the zones: unchanged
        };
        CControlProfileMainGame1 profile;
        profile.Setup();
        gGameInput.nSpeedSetting = 2;
        for (const auto& c : cases)
        {
            // Set again for each case: an earlier choice of 0 or 1 would otherwise carry into the
            // cases that expect the speed to stay at 2.
            gGameInput.nSpeedSetting = 2;
            Fingers(c.first, c.second);
            profile.Update(0.1f);
            EXPECT_EQ(c.nExpected, gGameInput.nSpeedSetting) << c.first.nX << "," << c.first.nY;
            // Speed is a setting and not a held button: unlike the dive flag, it must survive an
            // Update after the finger has lifted.
            Finger(c.first.nX, c.first.nY, false);
            profile.Update(0.1f);
            EXPECT_EQ(c.nExpected, gGameInput.nSpeedSetting) << "after lifting";
        }
    }

    TEST_F(ControlProfile, AllTiltSpeedZonesIgnoreTheSecondFinger)
    {
        CControlProfileMainGame3 profile;
        profile.Setup();
        // The first finger rests on no zone and the second on zone 0. The speed must keep the 1
        // given in SetUp.
        Fingers({240, 160}, {128, 18});
        profile.Update(0.1f);
        EXPECT_EQ(1, gGameInput.nSpeedSetting);
    }

    TEST_F(ControlProfile, KeysPressTheButtonsOfTheSideShown)
    {
        {
            // The inner block ends the profile's life before the checks below that its buttons are
            // gone.
            CControlProfileMainGame1 profile;
            profile.Setup();
            profile.Update(0.0f);
            ExpectCentre(input::VB_DIVE, 34.0f, 102.0f, "side 0 dive");
            ExpectCentre(input::VB_CLIMB, 34.0f, 34.0f, "side 0 climb");
            ExpectCentre(input::VB_LEFT, 378.0f, 70.0f, "side 0 left");
            ExpectCentre(input::VB_RIGHT, 446.0f, 70.0f, "side 0 right");
            ExpectCentre(input::VB_SPEED_0, 128.0f, 18.0f, "speed 0");
            ExpectCentre(input::VB_SPEED_2, 352.0f, 18.0f, "speed 2");

            gGameOptions.nButtonSide = 1;
            // The side is changed without a new Setup, so Update itself must move the button
            // centres to the new side.
            profile.Update(0.0f);
            ExpectCentre(input::VB_LEFT, 34.0f, 70.0f, "side 1 left");
            ExpectCentre(input::VB_DIVE, 446.0f, 102.0f, "side 1 dive");
        }
        float x = 0.0f;
        float y = 0.0f;
        EXPECT_FALSE(input::GetVirtualButtonCentre(input::VB_DIVE, &x, &y)) << "cleared with the profile";
        EXPECT_FALSE(input::GetVirtualButtonCentre(input::VB_SPEED_1, &x, &y));

        // The side is still 1 from the block above, which is why climb is expected at x = 446.
        CControlProfileMainGame2 tilt;
        tilt.Setup();
        tilt.Update(0.0f);
        ExpectCentre(input::VB_CLIMB, 446.0f, 34.0f, "tilt profile side 1 climb");
        // Turning is by tilt: the turn keys press no finger.
        EXPECT_FALSE(input::GetVirtualButtonCentre(input::VB_LEFT, &x, &y));
    }
}
