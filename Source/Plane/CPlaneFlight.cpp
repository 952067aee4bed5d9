// The plane's two flight models. Both read the control record and the
// chosen pilot's and plane's attributes; the original one also steers the
// distance camera after the plane.
#include "Plane/CPlane.h"

#include <cmath>

#include "Camera/CGameCamera.h"
#include "Math/MathFunctions.h"
#include "SaveData.h"

namespace
{
    const float PLANE_CAMERA_ROTATE_SPEED_FAST = 52.499996f;   // degrees per second
    const float PLANE_CAMERA_ROTATE_SPEED_NORMAL = 30.000002f; // degrees per second
    const float PLANE_CAMERA_VERTICAL_LIFT = 140.0f;           // units per second
    const float PLANE_CAMERA_VERTICAL_MAX_ANGLE = 100.0f;      // a height in units

    const float WORLD_LIMIT = 6000.0f;
    const float PITCH_LIMIT = 50.0f;
    const float ROLL_LIMIT = 50.0f;

    float Limit(float value, float low, float high) { return std::fmax(low, std::fmin(value, high)); }

    // Attribute bonuses; the pilot's attribute weighs ten times the plane's.
    struct TBonuses
    {
        float fSpeed;
        float fAcceleration;
        float fHandling;
    };

    float Bonus(int planeStat, int pilotStat)
    {
        return static_cast<float>(planeStat + 10 * pilotStat) / 100.0f * 25.0f;
    }

    TBonuses ComputeBonuses()
    {
        const int* pilot = gGameOptions.nPilotStats;
        const int* plane = gGameOptions.nPlaneStats;
        return TBonuses{Bonus(plane[0], pilot[2]), Bonus(plane[2], pilot[1]), Bonus(plane[1], pilot[0])};
    }

    bool IsTiltResponse1() { return gGameOptions.nTiltResponse == TILT_RESPONSE_THRESHOLD; }

    bool IsKnownControlType(int type) { return type >= CONTROL_BUTTONS && type < CONTROL_TYPE_COUNT; }

    // Step 1: this step's flags from the control record.
    void ReadFlags(CPlane& plane)
    {
        plane.m_bDive = gGameInput.bDive != 0;
        plane.m_bClimb = gGameInput.bClimb != 0;
        plane.m_bLeft = gGameInput.bLeft != 0;
        plane.m_bRight = gGameInput.bRight != 0;
    }

    // Changes the pitch by the dive/climb flags at rate degrees per second;
    // gives +1 for a dive, -1 for a climb, 0 for neither.
    int PitchInput(CPlane& plane, float dt, float rate)
    {
        if (plane.m_bDive)
        {
            plane.m_attitude.x += dt * rate;
            return 1;
        }
        if (plane.m_bClimb)
        {
            plane.m_attitude.x -= dt * rate;
            return -1;
        }
        return 0;
    }

    void ButtonRoll(CPlane& plane, float dt, float rate)
    {
        if (plane.m_bLeft)
            plane.m_attitude.z -= dt * rate;
        else if (plane.m_bRight)
            plane.m_attitude.z += dt * rate;
    }

    // The tilt sets the bank outright; a positive tilt banks left.
    void TiltRoll(CPlane& plane, float handling)
    {
        const float multiply = 1.0f;
        plane.m_attitude.z = handling + (-(gGameInput.fRollTilt * multiply)) * 50.0f;
    }

    // Steps 5 and 6: turn at half of (handling + bank), then by the flags.
    void Turn(CPlane& plane, float dt, float handling, float roll)
    {
        float& heading = plane.m_attitude.y;
        if (roll < 0.0f)
            heading += dt * 0.5f * (handling - roll);
        else if (roll > 0.0f)
            heading += dt * -0.5f * (handling + roll);

        if (plane.m_bLeft)
            heading += dt * (handling + 25.0f);
        else if (plane.m_bRight)
            heading -= dt * (handling + 25.0f);
    }

    // Step 7 of the original model: the bank levels out, snapping to 0 once
    // it is within one step.
    void LevelRoll(CPlane& plane, float dt, float handling, float roll)
    {
        if (roll == 0.0f)
            return;
        if (roll > 100.0f * dt)
            plane.m_attitude.z = roll - dt * (handling + 100.0f);
        else if (roll < -100.0f * dt)
            plane.m_attitude.z = roll + dt * (handling + 100.0f);
        else
            plane.m_attitude.z = 0.0f;
    }

    // Steps 9 to 12: airspeed, velocity along the heading, the world's edge
    // and the angle ranges.
    void Advance(CPlane& plane, float dt, const TBonuses& bonus)
    {
        const float target = bonus.fSpeed + plane.m_fTargetSpeed;
        const float change = dt * (bonus.fAcceleration + 50.0f);
        if (plane.m_fSpeed < target)
            plane.m_fSpeed = std::fmin(plane.m_fSpeed + change, target);
        if (plane.m_fSpeed > target)
            plane.m_fSpeed = std::fmax(plane.m_fSpeed - change, target);

        float& heading = plane.m_attitude.y;
        const float radians = math::DegToRad(heading);
        plane.m_fSinHeading = std::sin(radians);
        plane.m_fCosHeading = std::cos(radians);
        math::CVector3D& velocity = plane.m_velocity;
        velocity.x = plane.m_fSinHeading * plane.m_fSpeed;
        velocity.z = plane.m_fCosHeading * plane.m_fSpeed;
        velocity.y = (velocity.x != 0.0f || velocity.z != 0.0f) ? -(plane.m_fSpeed / 50.0f) * plane.m_attitude.x
                                                                 : 0.0f;

        const math::CVector3D& at = plane.m_position;
        if (at.x > WORLD_LIMIT || at.x < -WORLD_LIMIT || at.z > WORLD_LIMIT || at.z < -WORLD_LIMIT)
        {
            heading += 180.0f;
            velocity = -velocity;
        }

        if (heading > 360.0f)
            heading -= 360.0f;
        else if (heading < 0.0f)
            heading += 360.0f;
        plane.m_attitude.z = Limit(plane.m_attitude.z, -ROLL_LIMIT, ROLL_LIMIT);
    }

    void Move(CPlane& plane, float dt)
    {
        plane.m_prevPosition = plane.m_position;
        plane.m_position += plane.m_velocity * dt;
    }

    // The distance camera's turn for a heading gap: fast when far behind,
    // slower when near, and the last degree closed by halves.
    float CameraTurn(float gap, float dt)
    {
        if (gap >= 20.0f)
            return dt * PLANE_CAMERA_ROTATE_SPEED_FAST;
        if (gap <= -20.0f)
            return -dt * PLANE_CAMERA_ROTATE_SPEED_FAST;
        if (gap > 0.95f)
            return dt * PLANE_CAMERA_ROTATE_SPEED_NORMAL;
        if (gap < -0.95f)
            return -dt * PLANE_CAMERA_ROTATE_SPEED_NORMAL;
        return 0.5f * gap;
    }

    void FollowCamera(CPlane& plane, float dt)
    {
        cam::CGameCamera& camera = cam::gGameCamera;
        const float heading = plane.m_attitude.y;
        const float orbit = camera.m_orbitAngles.y;
        float gap = heading - orbit;
        plane.m_fCameraGap = gap;
        if (orbit == heading)
            return;
        if (gap > 180.0f)
            gap -= 360.0f;
        else if (gap < -180.0f)
            gap += 360.0f;
        plane.m_fCameraGap = gap;
        const float turn = CameraTurn(gap, dt);
        if (turn != 0.0f)
            camera.RotateAroundPoint(plane.m_position, 0.0f, math::DegToRad(turn), 0.0f);
    }

    // Step 8 of the original model: at a pitch limit the eye closes on a
    // height above (nose down) or below (nose up) the plane.
    void LimitPitchWithCamera(CPlane& plane)
    {
        float& pitch = plane.m_attitude.x;
        float& eye = cam::gGameCamera.m_position.y;
        const float y = plane.m_position.y;
        if (pitch > PITCH_LIMIT)
        {
            pitch = PITCH_LIMIT;
            const float goal = y + 45.0f + PLANE_CAMERA_VERTICAL_MAX_ANGLE;
            eye = goal + (eye - goal) * 0.1f;
        }
        else if (pitch < -PITCH_LIMIT)
        {
            pitch = -PITCH_LIMIT;
            const float goal = y + 45.0f - PLANE_CAMERA_VERTICAL_MAX_ANGLE;
            eye = goal + (eye - goal) * -0.1f;
        }
    }
}

void CPlane::UpdateOriginal(float dt)
{
    ReadFlags(*this);
    const TBonuses bonus = ComputeBonuses();
    const float handling = bonus.fHandling;
    const int controlType = gGameOptions.nControlType;

    if (IsTiltResponse1())
    {
        const int lift = PitchInput(*this, dt, handling + 70.0f);
        cam::gGameCamera.m_position.y += static_cast<float>(lift) * dt * PLANE_CAMERA_VERTICAL_LIFT;
        ButtonRoll(*this, dt, handling + 300.0f);
    }
    else if (IsKnownControlType(controlType))
    {
        const int lift = PitchInput(*this, dt, handling + 45.0f);
        cam::gGameCamera.m_position.y += static_cast<float>(lift) * 90.0f * dt;
        if (controlType == CONTROL_BUTTONS)
            ButtonRoll(*this, dt, handling + 300.0f);
        else
            TiltRoll(*this, handling);
    }

    const float roll = m_attitude.z;
    Turn(*this, dt, handling, roll);
    LevelRoll(*this, dt, handling, roll);
    LimitPitchWithCamera(*this);
    Advance(*this, dt, bonus);
    Move(*this, dt);
    cam::gGameCamera.Move(m_position - m_prevPosition);
    FollowCamera(*this, dt);
}

void CPlane::UpdateNew(float dt)
{
    ReadFlags(*this);
    const TBonuses bonus = ComputeBonuses();
    const float handling = bonus.fHandling;
    const int controlType = gGameOptions.nControlType;

    if (IsTiltResponse1())
    {
        PitchInput(*this, dt, handling + 70.0f);
        ButtonRoll(*this, dt, handling + (controlType == CONTROL_BUTTONS ? 45.0f : 100.0f));
    }
    else if (IsKnownControlType(controlType))
    {
        PitchInput(*this, dt, handling + 45.0f);
        if (controlType == CONTROL_BUTTONS)
            ButtonRoll(*this, dt, handling + 100.0f);
        else
            TiltRoll(*this, handling);
    }

    Turn(*this, dt, handling, m_attitude.z);
    m_attitude.x = Limit(m_attitude.x, -PITCH_LIMIT, PITCH_LIMIT);
    Advance(*this, dt, bonus);
    Move(*this, dt);
}
