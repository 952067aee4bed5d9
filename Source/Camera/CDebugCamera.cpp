/*
 * A free-look camera that turns the pointer's distance from the screen centre into a change of
 * view, then puts the pointer back so that the next call measures only new movement. Update
 * applies the pointer before the keys, so the keys move along the direction already turned to.
 */
#include "Camera/CDebugCamera.h"

#include "Core/iphone/CIPhoneScreen.h"
#include "Math/MathFunctions.h"

namespace cam
{
    CDebugCamera gDebugCamera;

    namespace
    {
        // Pointer travel to view change.
        const float POINTER_SENSITIVITY = 0.001f;
        const float PITCH_RANGE = 1500.0f;
        // Key movement, in eye-to-target lengths per second.
        const float KEY_SPEED = 4.0f;
    }

    CDebugCamera::CDebugCamera() : m_bEnabled(1)
    {
        PositionCamera(0, 0, 0, 0, 0, 500, 0, 1, 0);
    }

    void CDebugCamera::Update(float dt)
    {
        if (!m_bEnabled)
            return;
        MoveCameraByMouse(dt);
        if (m_input.IsKeyPressed('w'))
            MoveCamera(KEY_SPEED * dt);
        if (m_input.IsKeyPressed('s'))
            MoveCamera(-KEY_SPEED * dt);
        // A positive strafe moves towards the picture's left.
        if (m_input.IsKeyPressed('a'))
            StrafeCamera(KEY_SPEED * dt);
        if (m_input.IsKeyPressed('d'))
            StrafeCamera(-KEY_SPEED * dt);
    }

    bool CDebugCamera::MoveCameraByMouse(float dt)
    {
        int centreX = 0;
        int centreY = 0;
        core::GetScreenCenter(&centreX, &centreY);
        // Starting from the centre makes a read that writes nothing count as no movement.
        int pointerX = centreX;
        int pointerY = centreY;
        m_input.GetMouseCursorPosition(&pointerX, &pointerY);
        if (pointerX == centreX && pointerY == centreY)
            return false;

        m_input.SetMouseCursorPosition(centreX, centreY);
        // Pitch shifts the target's height instead of turning it: a pointerY 10 below centreY in
        // value raises it by 2 * 10 * 0.001 * 1500 = 30.
        m_target.y += 2.0f * static_cast<float>(centreY - pointerY) * POINTER_SENSITIVITY * PITCH_RANGE;
        const float turn = 2.0f * static_cast<float>(centreX - pointerX) * POINTER_SENSITIVITY;
        RotateView(0.0f, turn, 0.0f);
        // Yaw counts against the turn: a turn of 0.02 radians lowers it by about 1.15 degrees.
        m_fYaw += math::RadToDeg(-turn);
        return true;
    }
}
