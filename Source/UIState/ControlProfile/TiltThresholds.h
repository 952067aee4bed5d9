#ifndef SOURCE_UISTATE_CONTROLPROFILE_TILTTHRESHOLDS_H
#define SOURCE_UISTATE_CONTROLPROFILE_TILTTHRESHOLDS_H

#include "SaveData.h"

// Filtered accelerometer readings (in g) at which the tilt profiles steer.
// Every comparison with them is strict.
namespace tilt
{
    // Roll: above turns left, below the negative turns right.
    constexpr float TURN = 0.12f;
    // Pitch of the all-tilt scheme: above DIVE dives, below CLIMB climbs;
    // the band between (ends included) holds the nose.
    constexpr float DIVE = -0.55f;
    constexpr float CLIMB = -0.65f;

    // Both tilt profiles turn by the roll reading: it goes to fRollTilt as it
    // is, and sets left above TURN and right below -TURN.
    inline void SteerByRoll(float roll)
    {
        gGameInput.fRollTilt = roll;
        gGameInput.bLeft = roll > TURN;
        gGameInput.bRight = roll < -TURN;
    }
}

#endif
