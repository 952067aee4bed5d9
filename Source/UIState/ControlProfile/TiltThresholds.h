#ifndef SOURCE_UISTATE_CONTROLPROFILE_TILTTHRESHOLDS_H
#define SOURCE_UISTATE_CONTROLPROFILE_TILTTHRESHOLDS_H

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
}

#endif
