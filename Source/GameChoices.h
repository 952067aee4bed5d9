#ifndef FLITWING_GAMECHOICES_H
#define FLITWING_GAMECHOICES_H

// The game's counts and the player's choices, named once. The values are the
// numbers that TGameOptions, the save files and the tables indexed by them
// hold, so they are fixed: never renumber them.

constexpr int PILOT_COUNT = 6;
constexpr int PLANE_COUNT = 3;
constexpr int LOCATION_COUNT = 5;

// TGameOptions::nGameMode. The scored modes are 1..3.
enum EGameMode : int
{
    GAME_MODE_FREE_FLIGHT = 0,
    GAME_MODE_RINGS = 1,
    GAME_MODE_BALLOONS = 2,
    GAME_MODE_COINS = 3,
    GAME_MODE_COUNT = 4
};
constexpr int SCORED_MODE_COUNT = GAME_MODE_COUNT - GAME_MODE_RINGS;

// TGameOptions::nDifficulty, saved.
enum EDifficulty : int
{
    DIFFICULTY_EASY = 0,
    DIFFICULTY_MEDIUM = 1,
    DIFFICULTY_HARD = 2,
    DIFFICULTY_COUNT = 3
};

// TGameOptions::nControlType and TGameInput::nControlType, saved.
enum EControlType : int
{
    CONTROL_BUTTONS = 0,
    CONTROL_BUTTONS_AND_TILT = 1, // climb and dive buttons, tilt to turn
    CONTROL_ALL_TILT = 2,
    CONTROL_TYPE_COUNT = 3
};

// TGameOptions::nButtonSide, saved: where the dive and climb buttons sit.
enum EButtonSide : int
{
    BUTTON_SIDE_LEFT = 0,
    BUTTON_SIDE_RIGHT = 1
};

// TGameOptions::nTiltResponse, saved.
enum ETiltResponse : int
{
    TILT_RESPONSE_CLOSE = 0,    // the plane follows the tilt closely
    TILT_RESPONSE_THRESHOLD = 1 // movement starts past a tilt point
};

// TGameOptions::nCameraType and the game camera's type, saved; it also picks
// the plane's flight model.
enum ECameraType : int
{
    CAMERA_DISTANCE = 0, // at a distance, with delayed turns
    CAMERA_CHASE = 1     // behind the plane, following exactly
};

// A record table holds the top three; TGameOptions::nPlacement is the place
// 1..3 a run took, or NO_PLACEMENT.
constexpr int RECORD_PLACES = 3;
constexpr int NO_PLACEMENT = -1;

// Seconds of TGameOptions::fCountdown: a beep and a number every
// COUNTDOWN_STEP, play starts after COUNTDOWN_PLAY, the clock stops at
// COUNTDOWN_END.
constexpr float COUNTDOWN_STEP = 1.0f;
constexpr float COUNTDOWN_PLAY = 3.0f;
constexpr float COUNTDOWN_END = 4.0f;

#endif
