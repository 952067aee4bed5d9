/*
 * Turns and shifts the game camera while keeping a running total of its orbit in degrees.
 * RotateAroundPoint adds to the totals without wrapping them; Update wraps them, so a total read
 * in between may lie outside 0 to 360.
 */
#include "Camera/CGameCamera.h"

#include "GameChoices.h"
#include "Math/MathFunctions.h"

namespace cam
{
    CGameCamera gGameCamera;

    CGameCamera::CGameCamera() : m_nCameraType(CAMERA_DISTANCE), m_orbitAngles(0, 0, 0) {}

    void CGameCamera::RotateAroundPoint(math::CVector3D centre, float x, float y, float z)
    {
        CCamera::RotateAroundPoint(centre, x, y, z);
        const float angles[3] = {x, y, z};
        for (unsigned axis = 0; axis < 3; ++axis)
        {
            if (angles[axis] != 0.0f)
                m_orbitAngles[axis] += math::RadToDeg(angles[axis]);
        }
    }

    void CGameCamera::Update(float dt)
    {
        for (unsigned axis = 0; axis < 3; ++axis)
        {
            float& angle = m_orbitAngles[axis];
            // One step per call: 800 becomes 440, then 80 on the next.
            if (angle > 360.0f)
                angle -= 360.0f;
            else if (angle < 0.0f)
                angle += 360.0f;
        }
    }

    void CGameCamera::Move(math::CVector3D offset)
    {
        m_position += offset;
        m_target += offset;
    }
}
