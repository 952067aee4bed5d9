#ifndef SOURCE_CAMERA_CCAMERA_H
#define SOURCE_CAMERA_CCAMERA_H

#include "Math/CVector.h"

namespace cam
{
    // A look-at camera: an eye, a target and an up vector that can be moved,
    // strafed and turned. Turning angles are in radians.
    class CCamera
    {
    public:
        CCamera();
        virtual ~CCamera();

        virtual void PositionCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ,
                                    float upX, float upY, float upZ);
        // Moves eye and target by step times the eye-to-target vector.
        virtual void MoveCamera(float step);
        // Turns the target about the eye, one axis at a time from the same
        // starting direction.
        virtual void RotateView(float x, float y, float z);
        // Turns the eye about centre; the target stays.
        virtual void RotateAroundPoint(math::CVector3D centre, float x, float y, float z);
        // Slides eye and target sideways; heights stay.
        virtual void StrafeCamera(float step);

        math::CVector3D GetPosition() const { return m_position; }
        math::CVector3D GetTarget() const { return m_target; }

        math::CVector3D m_position;
        math::CVector3D m_target;
        math::CVector3D m_upVector;
        float m_fYaw;
    };

    // Nothing uses it; it exists beside the two cameras the game uses.
    extern CCamera gCamera;
}

#endif
