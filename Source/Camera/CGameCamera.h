#ifndef SOURCE_CAMERA_CGAMECAMERA_H
#define SOURCE_CAMERA_CGAMECAMERA_H

#include "Camera/CCamera.h"

namespace cam
{
    // The in-game camera: the player's camera option and the orbit angles,
    // in degrees, that its turns about a point add up to.
    class CGameCamera : public CCamera
    {
    public:
        CGameCamera();

        // As the base, and each non-zero angle is added to its orbit angle.
        void RotateAroundPoint(math::CVector3D centre, float x, float y, float z) override;
        // Brings each orbit angle one step towards 0 to 360.
        void Update(float dt);
        // Moves eye and target alike.
        void Move(math::CVector3D offset);

        // 0 distance camera with delayed turns, 1 rigid chase camera; also
        // picks the plane's flight model.
        int m_nCameraType;
        math::CVector3D m_orbitAngles;
    };

    extern CGameCamera gGameCamera;
}

#endif
