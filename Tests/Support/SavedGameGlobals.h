#ifndef FLITWING_TESTS_SUPPORT_SAVEDGAMEGLOBALS_H
#define FLITWING_TESTS_SUPPORT_SAVEDGAMEGLOBALS_H

#include <cstring>

#include "Camera/CGameCamera.h"
#include "SaveData.h"

namespace testsupport
{
    // A copy of the game's shared options, controls, records and camera: a
    // fixture saves them in SetUp and restores them in TearDown, so a test
    // leaves them as it found them.
    class SavedGameGlobals
    {
    public:
        void Save()
        {
            m_options = gGameOptions;
            m_input = gGameInput;
            std::memcpy(&m_records, &gSaveData, sizeof(gSaveData));
            m_camera = cam::gGameCamera;
        }

        void Restore() const
        {
            gGameOptions = m_options;
            gGameInput = m_input;
            std::memcpy(&gSaveData, &m_records, sizeof(gSaveData));
            cam::gGameCamera = m_camera;
        }

    private:
        TGameOptions m_options;
        TGameInput m_input;
        TSaveData m_records;
        cam::CGameCamera m_camera;
    };
}

#endif
