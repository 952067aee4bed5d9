#ifndef SOURCE_CAMERA_CDEBUGCAMERA_H
#define SOURCE_CAMERA_CDEBUGCAMERA_H

#include "Camera/CCamera.h"
#include "Input/CInput.h"

namespace cam
{
    // A free-look development camera, steered by the pointer and keys while
    // enabled. The game switches it off before play begins.
    class CDebugCamera : public CCamera
    {
    public:
        CDebugCamera();

        void Update(float dt);
        // Looks after the pointer and puts it back to the screen centre;
        // false when the pointer is at the centre already.
        bool MoveCameraByMouse(float dt);

        int m_bEnabled;
        input::CInput m_input;
    };

    extern CDebugCamera gDebugCamera;
}

#endif
