/*
 * A look-at camera whose whole view is held in an eye, a target and an up vector. Movement scales
 * the eye-to-target vector, so the distance between the two sets the speed as well as the
 * direction. Turns go through TurnPoint, which gives each axis to a helper that rewrites two
 * components of the point: turning the target looks around, turning the eye orbits.
 */
#include "Camera/CCamera.h"

#include <cmath>

namespace cam
{
    CCamera gCamera;

    namespace
    {
        // v turned about one axis by angle radians (counter-clockwise seen
        // from the axis' positive end); the two components that change are
        // written to out as origin + the turned values.
        void TurnAboutX(const math::CVector3D& v, float angle, const math::CVector3D& origin, math::CVector3D& out)
        {
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            out.y = origin.y + (c * v.y - s * v.z);
            out.z = origin.z + (s * v.y + c * v.z);
        }

        // A quarter turn takes (0, 0, 1) to (1, 0, 0), as c is about 0 and s is 1.
        void TurnAboutY(const math::CVector3D& v, float angle, const math::CVector3D& origin, math::CVector3D& out)
        {
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            out.x = origin.x + (c * v.x + s * v.z);
            out.z = origin.z + (-s * v.x + c * v.z);
        }

        void TurnAboutZ(const math::CVector3D& v, float angle, const math::CVector3D& origin, math::CVector3D& out)
        {
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            out.x = origin.x + (c * v.x - s * v.y);
            out.y = origin.y + (s * v.x + c * v.y);
        }

        // Turns point about origin by the non-zero angles, each axis from the
        // same starting vector (turns do not compose).
        void TurnPoint(math::CVector3D& point, const math::CVector3D& origin, float x, float y, float z)
        {
            // v is a copy because point is also the output. When several angles are set, a later
            // axis overwrites the component it shares with an earlier one: with x and y set, y
            // comes from the x turn, while x and z come from the y turn.
            const math::CVector3D v = point - origin;
            if (x != 0.0f)
                TurnAboutX(v, x, origin, point);
            if (y != 0.0f)
                TurnAboutY(v, y, origin, point);
            if (z != 0.0f)
                TurnAboutZ(v, z, origin, point);
        }
    }

    CCamera::CCamera() : m_fYaw(0.0f)
    {
        // During construction the call could not reach a derived override; the qualifier makes
        // that plain.
        CCamera::PositionCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
    }

    CCamera::~CCamera() {}

    void CCamera::PositionCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ,
                                 float upX, float upY, float upZ)
    {
        m_position = math::CVector3D(eyeX, eyeY, eyeZ);
        m_target = math::CVector3D(targetX, targetY, targetZ);
        m_upVector = math::CVector3D(upX, upY, upZ);
        m_fYaw = 0.0f;
    }

    void CCamera::MoveCamera(float step)
    {
        // v is taken before the eye moves, so both points shift equally and keep their distance.
        // With the target 100 ahead, a step of 0.5 moves both by 50.
        const math::CVector3D v = m_target - m_position;
        m_position += v * step;
        m_target += v * step;
    }

    void CCamera::RotateView(float x, float y, float z)
    {
        const math::CVector3D eye = m_position;
        TurnPoint(m_target, eye, x, y, z);
    }

    void CCamera::RotateAroundPoint(math::CVector3D centre, float x, float y, float z)
    {
        TurnPoint(m_position, centre, x, y, z);
    }

    void CCamera::StrafeCamera(float step)
    {
        // Up cross view gives the sideways direction: (0, 1, 0) and (0, 0, 1) give (1, 0, 0). It
        // is not normalised, so step scales with the eye-to-target distance here too.
        const math::CVector3D w = math::CrossProduct(m_upVector, m_target - m_position);
        m_position.x += w.x * step;
        m_position.z += w.z * step;
        m_target.x += w.x * step;
        m_target.z += w.z * step;
    }
}
