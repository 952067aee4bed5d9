// The plane's two flight models, driven through the shared control record
// and the chosen pilot's and plane's attributes: pitch, bank, heading and
// speed over fixed steps, the move along the heading, the world's edge, and
// how the original model steers the distance camera.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Camera/CGameCamera.h"
#include "ExpectVector.h"
#include "Math/CVector.h"
#include "Plane/CPlane.h"
#include "SaveData.h"
#include "SavedGameGlobals.h"

namespace
{
    using testsupport::ExpectVectorNear;
    enum EModel
    {
        ORIGINAL,
        NEW
    };

    const char* ModelName(EModel model) { return model == ORIGINAL ? "original" : "new"; }

    void Step(CPlane& plane, EModel model, float dt)
    {
        if (model == ORIGINAL)
            plane.UpdateOriginal(dt);
        else
            plane.UpdateNew(dt);
    }

    struct TStats
    {
        int pilot[3];
        int plane[3];
    };

    void SetStats(const TStats& stats)
    {
        for (int i = 0; i < 3; ++i)
        {
            gGameOptions.nPilotStats[i] = stats.pilot[i];
            gGameOptions.nPlaneStats[i] = stats.plane[i];
        }
    }

    struct TControls
    {
        bool dive;
        bool climb;
        bool left;
        bool right;
        float tilt;
    };

    void SetControls(const TControls& controls)
    {
        gGameInput.bDive = controls.dive;
        gGameInput.bClimb = controls.climb;
        gGameInput.bLeft = controls.left;
        gGameInput.bRight = controls.right;
        gGameInput.fRollTilt = controls.tilt;
    }

    const TControls NONE = {false, false, false, false, 0.0f};
    const TControls DIVE = {true, false, false, false, 0.0f};
    const TControls CLIMB = {false, true, false, false, 0.0f};
    const TControls LEFT = {false, false, true, false, 0.0f};
    const TControls RIGHT = {false, false, false, true, 0.0f};

    float Distance(const math::CVector3D& a, const math::CVector3D& b)
    {
        return std::sqrt(math::DistanceSquared(a, b));
    }
}

class PlaneFlight : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedGlobals.Save();

        SetStats(TStats{{0, 0, 0}, {0, 0, 0}});
        gGameOptions.nControlType = 0;
        gGameOptions.nTiltResponse = 0;
        SetControls(NONE);
        gGameInput.nSpeedSetting = 1;
        PlaceCamera(math::CVector3D(0.0f, 1045.0f, -220.0f), math::CVector3D(0.0f, 1000.0f, 0.0f));
        cam::gGameCamera.m_nCameraType = 0;
    }

    void TearDown() override
    {
        m_savedGlobals.Restore();
    }

    static void PlaceCamera(const math::CVector3D& eye, const math::CVector3D& target)
    {
        cam::gGameCamera.PositionCamera(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0.0f, 1.0f, 0.0f);
        cam::gGameCamera.m_orbitAngles = math::CVector3D(0.0f, 0.0f, 0.0f);
    }

    // A plane hanging still at (0, 1000, 0): no speed and no target speed,
    // so it neither moves nor moves the camera.
    static void Hover(CPlane& plane)
    {
        plane.m_position = math::CVector3D(0.0f, 1000.0f, 0.0f);
        plane.m_fSpeed = 0.0f;
        plane.m_fTargetSpeed = 0.0f;
    }

    testsupport::SavedGameGlobals m_savedGlobals;
};

// The constructor's flight state: at rest, level, heading 0.
TEST_F(PlaneFlight, StartsAtRestWithNoControlsAndIdentityOrientation)
{
    CPlane plane;
    EXPECT_TRUE(plane.m_bActive);
    EXPECT_FALSE(plane.m_bDive || plane.m_bClimb || plane.m_bLeft || plane.m_bRight);
    EXPECT_EQ(plane.m_fSpeed, 0.0f);
    EXPECT_EQ(plane.m_fTargetSpeed, 0.0f);
    ExpectVectorNear(plane.m_attitude, math::CVector3D(0, 0, 0), 0.0f, "attitude");
    ExpectVectorNear(plane.m_velocity, math::CVector3D(0, 0, 0), 0.0f, "velocity");
    EXPECT_EQ(plane.m_pPropModel, nullptr);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(plane.m_orientation.m[i], (i % 4 == 0) ? 1.0f : 0.0f) << i;
    EXPECT_EQ(plane.m_colour.x, 0.5f);
    EXPECT_EQ(plane.m_colour.w, 1.0f);
    EXPECT_EQ(plane.m_fEnginePitch, 1.0f);
    EXPECT_EQ(plane.m_nEngineSource, ~0u);
    EXPECT_EQ(plane.m_nEngineBuffer, ~0u);
}

// Each step copies the four flags from the control record, clearing those
// that are no longer held.
TEST_F(PlaneFlight, CopiesTheControlFlagsEveryStep)
{
    for (EModel model : {ORIGINAL, NEW})
    {
        CPlane plane;
        Hover(plane);
        SetControls(TControls{true, true, true, true, 0.0f});
        Step(plane, model, 0.01f);
        EXPECT_TRUE(plane.m_bDive && plane.m_bClimb && plane.m_bLeft && plane.m_bRight) << ModelName(model);
        SetControls(TControls{false, true, false, true, 0.0f});
        Step(plane, model, 0.01f);
        EXPECT_FALSE(plane.m_bDive) << ModelName(model);
        EXPECT_TRUE(plane.m_bClimb) << ModelName(model);
        EXPECT_FALSE(plane.m_bLeft) << ModelName(model);
        EXPECT_TRUE(plane.m_bRight) << ModelName(model);
    }
}

// The three bonuses as the flight shows them: S raises the cruising speed, A
// the rate the airspeed approaches it, G the pitch rate.
TEST_F(PlaneFlight, AttributeBonusesRaiseCruiseAccelerationAndHandling)
{
    struct Case
    {
        TStats stats;
        float speedBonus;
        float accelerationBonus;
        float handlingBonus;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 0}}, 0.0f, 0.0f, 0.0f},
        {{{0, 0, 5}, {5, 0, 0}}, 13.75f, 0.0f, 0.0f},  // pilot 5 and plane 5 in the speed pair
        {{{0, 0, 0}, {5, 0, 0}}, 1.25f, 0.0f, 0.0f},   // the plane alone
        {{{0, 5, 0}, {0, 0, 5}}, 0.0f, 13.75f, 0.0f},  // acceleration pair
        {{{5, 0, 0}, {0, 5, 0}}, 0.0f, 0.0f, 13.75f},  // handling pair
        {{{2, 3, 4}, {1, 2, 3}}, 10.25f, 8.25f, 5.5f}, // (1+40), (3+30), (2+20) quarters
    };
    const float dt = 0.1f;
    for (EModel model : {ORIGINAL, NEW})
    {
        for (const Case& c : cases)
        {
            SetStats(c.stats);
            const std::string what = std::string(ModelName(model)) + " bonuses " +
                                     std::to_string(c.speedBonus) + "/" + std::to_string(c.accelerationBonus) +
                                     "/" + std::to_string(c.handlingBonus);

            CPlane plane;
            plane.m_position = math::CVector3D(0.0f, 1000.0f, 0.0f);
            plane.m_fSpeed = 50.0f;
            plane.m_fTargetSpeed = 200.0f;
            SetControls(DIVE);
            Step(plane, model, dt);
            EXPECT_NEAR(plane.m_fSpeed, 50.0f + dt * (c.accelerationBonus + 50.0f), 1e-4f) << what;
            EXPECT_NEAR(plane.m_attitude.x, dt * (c.handlingBonus + 45.0f), 1e-4f) << what;

            SetControls(NONE);
            for (int i = 0; i < 100; ++i)
                Step(plane, model, dt);
            EXPECT_FLOAT_EQ(plane.m_fSpeed, 200.0f + c.speedBonus) << what;
        }
    }
}

// The airspeed moves toward the target at (A + 50) per second and stops on it
// from either side.
TEST_F(PlaneFlight, SpeedMovesTowardTargetWithoutOvershoot)
{
    struct Case
    {
        float speed;
        float target;
        float dt;
        float expected;
    };
    const Case cases[] = {
        {50.0f, 150.0f, 0.1f, 55.0f},   {148.0f, 150.0f, 0.1f, 150.0f}, {300.0f, 150.0f, 0.1f, 295.0f},
        {151.0f, 150.0f, 0.1f, 150.0f}, {200.0f, 200.0f, 0.1f, 200.0f}, {0.0f, 300.0f, 0.5f, 25.0f},
        {150.0f, 300.0f, 1.0f, 200.0f},
    };
    for (EModel model : {ORIGINAL, NEW})
    {
        for (const Case& c : cases)
        {
            CPlane plane;
            plane.m_position = math::CVector3D(0.0f, 1000.0f, 0.0f);
            plane.m_fSpeed = c.speed;
            plane.m_fTargetSpeed = c.target;
            Step(plane, model, c.dt);
            EXPECT_FLOAT_EQ(plane.m_fSpeed, c.expected)
                << ModelName(model) << " from " << c.speed << " to " << c.target;
        }
    }

    // Settling from 50 on the three settings takes (target - 50) / 50 seconds.
    for (float target : {150.0f, 200.0f, 300.0f})
    {
        CPlane plane;
        plane.m_fSpeed = 50.0f;
        plane.m_fTargetSpeed = target;
        const int steps = static_cast<int>((target - 50.0f) / 50.0f * 10.0f + 0.5f);
        for (int i = 0; i < steps - 1; ++i)
            plane.UpdateNew(0.1f);
        EXPECT_LT(plane.m_fSpeed, target);
        plane.UpdateNew(0.1f);
        EXPECT_FLOAT_EQ(plane.m_fSpeed, target);
    }
}

// Pitch input by tilt response and control type, and the original model's
// eye lift that goes with it. The plane hovers, so nothing else moves the eye.
TEST_F(PlaneFlight, PitchInputByTiltResponseAndControlType)
{
    struct Case
    {
        int tiltResponse;
        int controlType;
        TControls controls;
        float pitch;        // after one step of 0.1 s from level
        float originalLift; // the eye's rise in the original model
    };
    const Case cases[] = {
        {1, 0, DIVE, 7.0f, 14.0f},
        {1, 1, CLIMB, -7.0f, -14.0f},
        {1, 5, DIVE, 7.0f, 14.0f}, // tilt response 1 acts on any control type
        {0, 0, DIVE, 4.5f, 9.0f},
        {0, 1, CLIMB, -4.5f, -9.0f},
        {0, 2, DIVE, 4.5f, 9.0f},
        {0, 3, DIVE, 0.0f, 0.0f},  // an unknown control type gives no pitch input
        {0, -1, CLIMB, 0.0f, 0.0f},
        {2, 1, DIVE, 4.5f, 9.0f},  // an unknown tilt response behaves as 0
        {0, 0, TControls{true, true, false, false, 0.0f}, 4.5f, 9.0f}, // dive wins
        {0, 0, NONE, 0.0f, 0.0f},
    };
    for (EModel model : {ORIGINAL, NEW})
    {
        for (const Case& c : cases)
        {
            gGameOptions.nTiltResponse = c.tiltResponse;
            gGameOptions.nControlType = c.controlType;
            SetControls(c.controls);
            PlaceCamera(math::CVector3D(0.0f, 1045.0f, -220.0f), math::CVector3D(0.0f, 1000.0f, 0.0f));
            CPlane plane;
            Hover(plane);
            Step(plane, model, 0.1f);
            const std::string what = std::string(ModelName(model)) + " tilt response " +
                                     std::to_string(c.tiltResponse) + " control " + std::to_string(c.controlType);
            EXPECT_NEAR(plane.m_attitude.x, c.pitch, 1e-5f) << what;
            const float lift = model == ORIGINAL ? c.originalLift : 0.0f;
            EXPECT_NEAR(cam::gGameCamera.m_position.y, 1045.0f + lift, 1e-3f) << what;
            EXPECT_NEAR(cam::gGameCamera.m_target.y, 1000.0f, 1e-3f) << what;
        }
    }
}

// One step of 0.1 s from level flight at heading 0, G = 0, for each model and
// input scheme: the bank it leaves and the heading it turned to.
TEST_F(PlaneFlight, BankAndTurnByControlSchemeAndModel)
{
    struct Case
    {
        EModel model;
        int tiltResponse;
        int controlType;
        TControls controls;
        float roll;
        float heading;
    };
    const Case cases[] = {
        // Original, buttons at 300/s in, then levelled by 100/s: the turn uses the
        // bank before levelling (0.5 x 30 x 0.1) plus the flag turn (25 x 0.1).
        {ORIGINAL, 0, 0, LEFT, -20.0f, 4.0f},
        {ORIGINAL, 0, 0, RIGHT, 20.0f, 356.0f},
        {ORIGINAL, 1, 2, RIGHT, 20.0f, 356.0f}, // tilt response 1: buttons with any control
        // Original, analogue: tilt -0.4 banks 20 right; levelled to 10.
        {ORIGINAL, 0, 1, TControls{false, false, false, false, -0.4f}, 10.0f, 359.0f},
        {ORIGINAL, 0, 2, TControls{false, false, false, false, 0.4f}, -10.0f, 1.0f},
        // Within one step of level the bank snaps to 0.
        {ORIGINAL, 0, 1, TControls{false, false, false, false, -0.2f}, 0.0f, 359.5f},
        // An unknown control type gives no bank, but the flags still turn.
        {ORIGINAL, 0, 3, LEFT, 0.0f, 2.5f},
        // New: buttons at G + 100 without levelling.
        {NEW, 0, 0, LEFT, -10.0f, 3.0f},
        {NEW, 0, 0, RIGHT, 10.0f, 357.0f},
        // New with tilt response 1: 45/s on buttons, 100/s on other control types.
        {NEW, 1, 0, LEFT, -4.5f, 2.725f},
        {NEW, 1, 1, RIGHT, 10.0f, 357.0f},
        // New, analogue bank set outright and kept.
        {NEW, 0, 2, TControls{false, false, false, false, -0.4f}, 20.0f, 359.0f},
        {NEW, 0, 3, RIGHT, 0.0f, 357.5f},
    };
    for (const Case& c : cases)
    {
        gGameOptions.nTiltResponse = c.tiltResponse;
        gGameOptions.nControlType = c.controlType;
        SetControls(c.controls);
        CPlane plane;
        Hover(plane);
        Step(plane, c.model, 0.1f);
        const std::string what = std::string(ModelName(c.model)) + " tilt response " +
                                 std::to_string(c.tiltResponse) + " control " + std::to_string(c.controlType) +
                                 " tilt " + std::to_string(c.controls.tilt);
        EXPECT_NEAR(plane.m_attitude.z, c.roll, 1e-4f) << what;
        EXPECT_NEAR(plane.m_attitude.y, c.heading, 1e-4f) << what;
    }
}

// Holding a bank button in the original model builds the bank at 200/s net
// to the limit; releasing levels it at G + 100 and ends exactly at 0. The new
// model keeps the bank where the button left it.
TEST_F(PlaneFlight, HeldButtonBankBuildsToLimitAndLevelsOnRelease)
{
    const float dt = 1.0f / 60.0f;
    CPlane plane;
    Hover(plane);
    SetControls(LEFT);
    for (int i = 0; i < 6; ++i)
        plane.UpdateOriginal(dt);
    EXPECT_NEAR(plane.m_attitude.z, -20.0f, 1e-3f);
    for (int i = 0; i < 60; ++i)
    {
        plane.UpdateOriginal(dt);
        EXPECT_GE(plane.m_attitude.z, -50.0f);
    }
    EXPECT_FLOAT_EQ(plane.m_attitude.z, -50.0f);

    SetControls(NONE);
    float previous = plane.m_attitude.z;
    int steps = 0;
    while (plane.m_attitude.z != 0.0f && steps < 100)
    {
        plane.UpdateOriginal(dt);
        EXPECT_GT(plane.m_attitude.z, previous);
        EXPECT_LE(plane.m_attitude.z, 0.0f);
        previous = plane.m_attitude.z;
        ++steps;
    }
    EXPECT_EQ(plane.m_attitude.z, 0.0f);
    EXPECT_GE(steps, 29);
    EXPECT_LE(steps, 31); // 50 degrees at 100/s in steps of 1/60 s

    CPlane chase;
    Hover(chase);
    SetControls(LEFT);
    for (int i = 0; i < 3; ++i)
        chase.UpdateNew(0.1f);
    EXPECT_NEAR(chase.m_attitude.z, -30.0f, 1e-4f);
    SetControls(NONE);
    for (int i = 0; i < 10; ++i)
        chase.UpdateNew(0.1f);
    EXPECT_NEAR(chase.m_attitude.z, -30.0f, 1e-4f);
}

// Analogue tilt with a level device banks G degrees right and turns right at
// G degrees per second; a tilt of G / 50 levels the bank and the plane holds
// its heading.
TEST_F(PlaneFlight, LevelDeviceBanksByHandlingBonus)
{
    SetStats(TStats{{2, 0, 0}, {0, 0, 0}}); // G = 5
    gGameOptions.nControlType = 1;
    for (EModel model : {ORIGINAL, NEW})
    {
        CPlane plane;
        Hover(plane);
        SetControls(NONE);
        for (int i = 0; i < 10; ++i)
        {
            gGameInput.fRollTilt = 0.0f;
            Step(plane, model, 0.1f);
        }
        EXPECT_NEAR(plane.m_attitude.y, 355.0f, 1e-3f) << ModelName(model);
        if (model == NEW)
        {
            EXPECT_FLOAT_EQ(plane.m_attitude.z, 5.0f);
        }

        CPlane level;
        Hover(level);
        gGameInput.fRollTilt = 0.1f;
        for (int i = 0; i < 10; ++i)
            Step(level, model, 0.1f);
        EXPECT_NEAR(level.m_attitude.z, 0.0f, 1e-5f) << ModelName(model);
        EXPECT_NEAR(level.m_attitude.y, 0.0f, 1e-4f) << ModelName(model);
    }
}

// The pitch stops at +-50; in the original model the eye then closes on a
// height 145 above the plane (nose down) or on the far side of one 55 below
// it (nose up), keeping a tenth of the gap.
TEST_F(PlaneFlight, PitchLimitAndTheEyeHeightItSets)
{
    struct Case
    {
        EModel model;
        float pitch;
        TControls controls;
        float expectedPitch;
        float expectedEye;
    };
    const Case cases[] = {
        // 1045 + 9 lift, then 1145 + (1054 - 1145) x 0.1.
        {ORIGINAL, 49.0f, DIVE, 50.0f, 1135.9f},
        // 1045 - 9, then 945 + (1036 - 945) x -0.1.
        {ORIGINAL, -49.0f, CLIMB, -50.0f, 935.9f},
        {ORIGINAL, 45.0f, DIVE, 49.5f, 1054.0f}, // inside the limit: only the lift
        {ORIGINAL, 60.0f, NONE, 50.0f, 1145.0f - 10.0f},
        {NEW, 49.0f, DIVE, 50.0f, 1045.0f},
        {NEW, -60.0f, NONE, -50.0f, 1045.0f},
    };
    for (const Case& c : cases)
    {
        PlaceCamera(math::CVector3D(0.0f, 1045.0f, -220.0f), math::CVector3D(0.0f, 1000.0f, 0.0f));
        SetControls(c.controls);
        CPlane plane;
        Hover(plane);
        plane.m_attitude.x = c.pitch;
        Step(plane, c.model, 0.1f);
        const std::string what = std::string(ModelName(c.model)) + " from pitch " + std::to_string(c.pitch);
        EXPECT_FLOAT_EQ(plane.m_attitude.x, c.expectedPitch) << what;
        EXPECT_NEAR(cam::gGameCamera.m_position.y, c.expectedEye, 1e-3f) << what;
    }
}

// The move along the heading: the velocity from heading, pitch and speed and
// the position it changes; the vertical speed needs horizontal motion.
TEST_F(PlaneFlight, VelocityFollowsHeadingPitchAndSpeed)
{
    struct Case
    {
        float heading;
        float pitch;
        float speed;
        math::CVector3D velocity;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 200.0f, {0.0f, 0.0f, 200.0f}},
        {90.0f, 0.0f, 100.0f, {100.0f, 0.0f, 0.0f}},  // a growing heading turns towards +x
        {270.0f, 0.0f, 150.0f, {-150.0f, 0.0f, 0.0f}},
        {180.0f, 0.0f, 300.0f, {0.0f, 0.0f, -300.0f}},
        {0.0f, 50.0f, 200.0f, {0.0f, -200.0f, 200.0f}}, // nose down at the limit sinks at 200
        {0.0f, -25.0f, 100.0f, {0.0f, 50.0f, 100.0f}},
        {30.0f, 10.0f, 150.0f, {75.0f, -30.0f, 129.9038f}},
        {0.0f, 50.0f, 0.0f, {0.0f, 0.0f, 0.0f}}, // no speed, no vertical speed
    };
    const float dt = 0.05f;
    for (EModel model : {ORIGINAL, NEW})
    {
        for (const Case& c : cases)
        {
            PlaceCamera(math::CVector3D(0.0f, 1045.0f, -220.0f), math::CVector3D(0.0f, 1000.0f, 0.0f));
            cam::gGameCamera.m_orbitAngles.y = c.heading; // no camera turn
            CPlane plane;
            const math::CVector3D start(100.0f, 1000.0f, -200.0f);
            plane.m_position = start;
            plane.m_attitude = math::CVector3D(c.pitch, c.heading, 0.0f);
            plane.m_fSpeed = c.speed;
            plane.m_fTargetSpeed = c.speed;
            Step(plane, model, dt);
            const std::string what = std::string(ModelName(model)) + " heading " + std::to_string(c.heading) +
                                     " pitch " + std::to_string(c.pitch) + " speed " + std::to_string(c.speed);
            ExpectVectorNear(plane.m_velocity, c.velocity, 1e-3f, what + " velocity");
            ExpectVectorNear(plane.m_prevPosition, start, 0.0f, what + " previous position");
            ExpectVectorNear(plane.m_position, start + c.velocity * dt, 1e-3f, what + " position");
            const float radians = c.heading * 3.14159265f / 180.0f;
            EXPECT_NEAR(plane.m_fSinHeading, std::sin(radians), 1e-5f) << what;
            EXPECT_NEAR(plane.m_fCosHeading, std::cos(radians), 1e-5f) << what;
        }
    }
}

// Beyond 6000 on x or z the plane turns about and moves back by the reversed
// velocity in the same step; at exactly 6000 nothing happens.
TEST_F(PlaneFlight, WorldEdgeTurnsThePlaneAbout)
{
    struct Case
    {
        math::CVector3D position;
        float heading;
        bool turns;
    };
    const Case cases[] = {
        {{6000.5f, 500.0f, 0.0f}, 90.0f, true},   {{6000.0f, 500.0f, 0.0f}, 90.0f, false},
        {{-6000.5f, 500.0f, 0.0f}, 270.0f, true}, {{-6000.0f, 500.0f, 0.0f}, 270.0f, false},
        {{0.0f, 500.0f, 6001.0f}, 0.0f, true},    {{0.0f, 500.0f, -6000.25f}, 180.0f, true},
        {{5999.0f, 500.0f, 5999.0f}, 45.0f, false},
    };
    const float dt = 0.1f;
    for (EModel model : {ORIGINAL, NEW})
    {
        for (const Case& c : cases)
        {
            CPlane plane;
            plane.m_position = c.position;
            plane.m_attitude.y = c.heading;
            cam::gGameCamera.m_orbitAngles.y = c.heading;
            plane.m_fSpeed = 100.0f;
            plane.m_fTargetSpeed = 100.0f;
            Step(plane, model, dt);
            const float radians = c.heading * 3.14159265f / 180.0f;
            math::CVector3D forward(std::sin(radians) * 100.0f, 0.0f, std::cos(radians) * 100.0f);
            float heading = c.heading;
            if (c.turns)
            {
                forward = -forward;
                heading += 180.0f;
                if (heading > 360.0f)
                    heading -= 360.0f;
            }
            const std::string what = std::string(ModelName(model)) + " at " + std::to_string(c.position.x) +
                                     ", " + std::to_string(c.position.z);
            EXPECT_NEAR(plane.m_attitude.y, heading, 1e-4f) << what;
            ExpectVectorNear(plane.m_velocity, forward, 1e-3f, what + " velocity");
            ExpectVectorNear(plane.m_position, c.position + forward * dt, 1e-2f, what + " position");
        }
    }
}

// The heading stays in 0..360 by one wrap per step; the bank is held within
// +-50 at the end of each step.
TEST_F(PlaneFlight, HeadingWrapsAndBankIsClamped)
{
    struct Case
    {
        float heading;
        TControls controls;
        float expected;
    };
    const Case cases[] = {
        {359.0f, LEFT, 359.0f + 2.5f + 1.5f - 360.0f},
        {1.0f, RIGHT, 1.0f - 4.0f + 360.0f},
        {360.0f, NONE, 360.0f}, // not above 360: kept
    };
    for (const Case& c : cases)
    {
        CPlane plane;
        Hover(plane);
        plane.m_attitude.y = c.heading;
        cam::gGameCamera.m_orbitAngles.y = c.heading;
        SetControls(c.controls);
        plane.UpdateOriginal(0.1f);
        EXPECT_NEAR(plane.m_attitude.y, c.expected, 1e-3f) << "from " << c.heading;
    }

    gGameOptions.nControlType = 2;
    for (EModel model : {ORIGINAL, NEW})
    {
        for (float tilt : {-3.0f, 3.0f})
        {
            CPlane plane;
            Hover(plane);
            SetControls(TControls{false, false, false, false, tilt});
            Step(plane, model, 0.01f);
            EXPECT_FLOAT_EQ(std::fabs(plane.m_attitude.z), 50.0f) << ModelName(model) << " tilt " << tilt;
        }
    }
}

// The original model carries the camera along with the plane's move and
// swings it after the plane's heading by the size of the wrapped gap.
TEST_F(PlaneFlight, OriginalModelTurnsTheCameraAfterTheHeading)
{
    struct Case
    {
        float heading;
        float orbit;
        float dt;
        float gap;  // wrapped
        float turn; // degrees added to the orbit angle
    };
    const Case cases[] = {
        {10.0f, 350.0f, 0.1f, 20.0f, 0.1f * 52.499996f},
        {350.0f, 10.0f, 0.1f, -20.0f, -0.1f * 52.499996f},
        {200.0f, 0.0f, 0.1f, -160.0f, -0.1f * 52.499996f},
        {10.0f, 0.0f, 0.1f, 10.0f, 0.1f * 30.000002f},
        {0.0f, 19.5f, 0.2f, -19.5f, -0.2f * 30.000002f},
        {1.0f, 0.0f, 0.1f, 1.0f, 0.1f * 30.000002f},
        {0.5f, 0.0f, 0.1f, 0.5f, 0.25f},   // the last degree closes by halves
        {0.5f, 0.0f, 0.01f, 0.5f, 0.25f},  // whatever dt is
        {0.0f, 0.95f, 0.1f, -0.95f, -0.475f},
        {45.0f, 45.0f, 0.1f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        CPlane plane;
        Hover(plane);
        plane.m_attitude.y = c.heading;
        PlaceCamera(math::CVector3D(0.0f, 1045.0f, -220.0f), math::CVector3D(0.0f, 1000.0f, 0.0f));
        cam::gGameCamera.m_orbitAngles.y = c.orbit;
        const float radius = Distance(cam::gGameCamera.m_position, plane.m_position);
        plane.UpdateOriginal(c.dt);
        const std::string what = "heading " + std::to_string(c.heading) + " orbit " + std::to_string(c.orbit);
        EXPECT_NEAR(plane.m_fCameraGap, c.gap, 1e-4f) << what;
        EXPECT_NEAR(cam::gGameCamera.m_orbitAngles.y, c.orbit + c.turn, 1e-3f) << what;
        EXPECT_NEAR(Distance(cam::gGameCamera.m_position, plane.m_position), radius, 1e-2f) << what;
    }
}

// The original model moves eye and target by the plane's displacement; the
// new model leaves the camera alone.
TEST_F(PlaneFlight, OnlyTheOriginalModelCarriesTheCamera)
{
    const math::CVector3D eye(0.0f, 1045.0f, -220.0f);
    const math::CVector3D target(0.0f, 1000.0f, 0.0f);
    for (EModel model : {ORIGINAL, NEW})
    {
        PlaceCamera(eye, target);
        CPlane plane;
        plane.m_position = target;
        plane.m_fSpeed = 200.0f;
        plane.m_fTargetSpeed = 200.0f;
        plane.m_attitude.x = 10.0f;
        Step(plane, model, 0.1f);
        const math::CVector3D moved = plane.m_position - plane.m_prevPosition;
        ExpectVectorNear(moved, math::CVector3D(0.0f, -4.0f, 20.0f), 1e-3f, ModelName(model));
        const math::CVector3D expectedEye = model == ORIGINAL ? eye + moved : eye;
        const math::CVector3D expectedTarget = model == ORIGINAL ? target + moved : target;
        ExpectVectorNear(cam::gGameCamera.m_position, expectedEye, 1e-3f, std::string(ModelName(model)) + " eye");
        ExpectVectorNear(cam::gGameCamera.m_target, expectedTarget, 1e-3f, std::string(ModelName(model)) + " target");
        EXPECT_EQ(cam::gGameCamera.m_orbitAngles.y, 0.0f) << ModelName(model);
    }
}

// Pitch, bank and heading persist: nothing levels the pitch.
TEST_F(PlaneFlight, PitchIsNeverLevelledByItself)
{
    for (EModel model : {ORIGINAL, NEW})
    {
        CPlane plane;
        Hover(plane);
        plane.m_attitude.x = 20.0f;
        for (int i = 0; i < 50; ++i)
            Step(plane, model, 0.1f);
        EXPECT_FLOAT_EQ(plane.m_attitude.x, 20.0f) << ModelName(model);
    }
}
