// The look-at cameras: moving, strafing, turning and the orbit angles.
#include <gtest/gtest.h>

#include <cmath>

#include "Camera/CCamera.h"
#include "Camera/CDebugCamera.h"
#include "Camera/CGameCamera.h"
#include "ExpectVector.h"
#include "Input/InputState.h"

namespace
{
    using testsupport::ExpectVectorNear;
    // The turning calls take radians, while m_orbitAngles counts degrees, so this same quarter
    // turn shows up below as 90.
    const float HALF_PI = 1.5707964f;
    const float TOLERANCE = 1e-4f;
}

TEST(Camera, StartsAtTheOriginLookingAlongZ)
{
    cam::CCamera camera;
    ExpectVectorNear(camera.GetPosition(), {0, 0, 0}, TOLERANCE);
    ExpectVectorNear(camera.GetTarget(), {0, 0, 1}, TOLERANCE);
    ExpectVectorNear(camera.m_upVector, {0, 1, 0}, TOLERANCE);
    EXPECT_EQ(camera.m_fYaw, 0.0f);

    cam::CDebugCamera debug;
    EXPECT_EQ(debug.m_bEnabled, 1);
    ExpectVectorNear(debug.GetTarget(), {0, 0, 500}, TOLERANCE);

    cam::CGameCamera game;
    EXPECT_EQ(game.m_nCameraType, 0);
    ExpectVectorNear(game.m_orbitAngles, {0, 0, 0}, TOLERANCE);
}

TEST(Camera, PositionCameraSetsAllAndClearsYaw)
{
    cam::CCamera camera;
    // A yaw other than zero is set first; otherwise the zero check at the end would pass even if
    // PositionCamera left the yaw alone.
    camera.m_fYaw = 33.0f;
    camera.PositionCamera(1, 2, 3, 4, 5, 6, 0, 0, 1);
    ExpectVectorNear(camera.GetPosition(), {1, 2, 3}, TOLERANCE);
    ExpectVectorNear(camera.GetTarget(), {4, 5, 6}, TOLERANCE);
    ExpectVectorNear(camera.m_upVector, {0, 0, 1}, TOLERANCE);
    EXPECT_EQ(camera.m_fYaw, 0.0f);
}

TEST(Camera, MoveAndStrafe)
{
    cam::CCamera camera;
    camera.PositionCamera(0, 0, 0, 0, 0, 10, 0, 1, 0);
    // The step scales with the length of the view: eye to target is 10 units, so 0.5 moves both by
    // 5 along z and keeps them 10 apart.
    camera.MoveCamera(0.5f);
    ExpectVectorNear(camera.GetPosition(), {0, 0, 5}, TOLERANCE);
    ExpectVectorNear(camera.GetTarget(), {0, 0, 15}, TOLERANCE);

    camera.PositionCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    camera.StrafeCamera(1.0f);
    ExpectVectorNear(camera.GetPosition(), {1, 0, 0}, TOLERANCE);
    ExpectVectorNear(camera.GetTarget(), {1, 0, 1}, TOLERANCE);

    // Heights stay even when the view looks up or down.
    camera.PositionCamera(0, 0, 0, 0, 5, 1, 0, 1, 0);
    // The view is (0, 5, 1), yet the eye moves by exactly (2, 0, 0): the height difference of 5
    // affects neither the direction nor the length of the step.
    camera.StrafeCamera(2.0f);
    ExpectVectorNear(camera.GetPosition(), {2, 0, 0}, TOLERANCE);
    ExpectVectorNear(camera.GetTarget(), {2, 5, 1}, TOLERANCE);
}

TEST(Camera, RotateViewTurnsTheTargetAboutTheEye)
{
    // The eye stands at (1, 2, 3) with the target 10 ahead on z. In the last row, turning about x
    // and then y one after the other would end at (1, -8, 3), since the y turn would no longer
    // find any z offset. The expected (11, -8, 3) needs both turns to start from the original
    // offset.
    struct
    {
        float x, y, z;
        math::CVector3D target;
    } const cases[] = {
        {0, 0, 0, {1, 2, 13}},               // nothing
        {0, HALF_PI, 0, {11, 2, 3}},         // +z towards +x
        {HALF_PI, 0, 0, {1, -8, 3}},         // about x: +z towards -y
        {0, 0, HALF_PI, {1, 2, 13}},         // about z: on the axis, unchanged
        {HALF_PI, HALF_PI, 0, {11, -8, 3}},  // each axis from the same start
    };
    for (const auto& c : cases)
    {
        cam::CCamera camera;
        camera.PositionCamera(1, 2, 3, 1, 2, 13, 0, 1, 0);
        camera.RotateView(c.x, c.y, c.z);
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        ExpectVectorNear(camera.GetTarget(), {c.target.x, c.target.y, c.target.z}, TOLERANCE);
        ExpectVectorNear(camera.GetPosition(), {1, 2, 3}, TOLERANCE);
    }

    // With the target on the eye there is no view vector to turn, and the target must stay where
    // it is.
    cam::CCamera same;
    same.PositionCamera(4, 4, 4, 4, 4, 4, 0, 1, 0);
    same.RotateView(1, 1, 1);
    ExpectVectorNear(same.GetTarget(), {4, 4, 4}, TOLERANCE);
}

TEST(Camera, RotateAroundPointTurnsTheEyeAndCountsDegrees)
{
    cam::CGameCamera camera;
    camera.PositionCamera(0, 0, 10, 0, 0, 0, 0, 1, 0);
    camera.RotateAroundPoint(math::CVector3D(0, 0, 0), 0, HALF_PI, 0);
    ExpectVectorNear(camera.GetPosition(), {10, 0, 0}, TOLERANCE);
    ExpectVectorNear(camera.GetTarget(), {0, 0, 0}, TOLERANCE);
    ExpectVectorNear(camera.m_orbitAngles, {0, 90, 0}, TOLERANCE);

    // The counters add up over calls: x drops to -90 while y keeps the 90 from the turn before,
    // although the pivot is now another point.
    camera.RotateAroundPoint(math::CVector3D(10, 0, 10), -HALF_PI, 0, 0);
    ExpectVectorNear(camera.m_orbitAngles, {-90, 90, 0}, TOLERANCE);

    // The base class turns the eye the same way but counts nothing.
    cam::CCamera plain;
    plain.PositionCamera(0, 0, 10, 0, 0, 0, 0, 1, 0);
    plain.RotateAroundPoint(math::CVector3D(0, 0, 0), 0, HALF_PI, 0);
    ExpectVectorNear(plain.GetPosition(), {10, 0, 0}, TOLERANCE);
}

TEST(Camera, UpdateBringsOrbitAnglesBackOneStepAtATime)
{
    cam::CGameCamera camera;
    // Each Update moves an angle by at most one full turn: -10 becomes 350, and 725 needs two
    // calls, by way of 365, to reach 5. Exactly 360 is left alone.
    camera.m_orbitAngles = math::CVector3D(-10, 725, 360);
    camera.Update(0.016f);
    ExpectVectorNear(camera.m_orbitAngles, {350, 365, 360}, TOLERANCE);
    camera.Update(0.016f);
    ExpectVectorNear(camera.m_orbitAngles, {350, 5, 360}, TOLERANCE);
}

TEST(Camera, MoveShiftsEyeAndTargetAlike)
{
    cam::CGameCamera camera;
    camera.PositionCamera(1, 1, 1, 2, 2, 5, 0, 1, 0);
    // The same world offset goes to both points, so the view vector (1, 1, 4) is unchanged by the
    // move.
    camera.Move(math::CVector3D(1, 2, 3));
    ExpectVectorNear(camera.GetPosition(), {2, 3, 4}, TOLERANCE);
    ExpectVectorNear(camera.GetTarget(), {3, 4, 8}, TOLERANCE);
}

TEST(Camera, DebugCameraStaysPutWithoutPointerOrKeys)
{
    cam::CDebugCamera camera;
    camera.PositionCamera(0, 0, 0, 0, 0, -100, 0, 1, 0);
    EXPECT_FALSE(camera.MoveCameraByMouse(0.1f));
    camera.Update(0.1f);
    ExpectVectorNear(camera.GetTarget(), {0, 0, -100}, TOLERANCE);

    // Keys are read while enabled, and not at all when disabled.
    input::gInputState.bKeyDown['w'] = 1;
    camera.Update(0.25f);
    ExpectVectorNear(camera.GetPosition(), {0, 0, -100}, TOLERANCE);
    camera.m_bEnabled = 0;
    camera.Update(0.25f);
    ExpectVectorNear(camera.GetPosition(), {0, 0, -100}, TOLERANCE);
    // The input state is global, so the key is released here to keep it from steering cameras in
    // later tests.
    input::gInputState.bKeyDown['w'] = 0;
}
