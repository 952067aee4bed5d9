/*
 * Runs one timed or free flight from its setup to its release. Enter builds the plane, then the
 * mode that uses it, and resets the clocks; each Update passes through the finished, paused and
 * countdown gates before it moves the level, copies its score to gGameOptions, and then handles
 * crashes, speed and time-out in that order. The mode owns the plane once it has been added as a
 * game object, so the scene's own plane pointer is only borrowed from then on. Draw sets up the
 * camera, the sound listener and the level, and Exit frees the mode and clears the pointers.
 */
#include "GameState/CGameStateMainGame.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstring>

#include "Camera/CDebugCamera.h"
#include "Camera/CGameCamera.h"
#include "Core/FrameSize.h"
#include "Core/NoName.h"
#include "Core/iphone/CIPhonePlatform.h"
#include "FlitwingOptions.h"
#include "GameModes/CGameModeBalloonBurst.h"
#include "GameModes/CGameModeCoinCollect.h"
#include "GameModes/CGameModeFreeFlight.h"
#include "GameModes/CGameModeRingFlyThrough.h"
#include "Legacy/CModelQFM.h"
#include "Loaders/GameModels.h"
#include "Loaders/GameSounds.h"
#include "Math/CMatrix.h"
#include "Math/MathFunctions.h"
#include "Plane/CPlane.h"
#include "Render/COpenGLES.h"
#include "Sound/CSoundManager.h"
#include "State/CStateManager.h"
#include "UIState/CUIStateGameOverScreen.h"

namespace
{
    using core::NO_HANDLE;
    // A provisional height: PlacePlaneAtStart replaces it with the level's start point before
    // play.
    const float START_HEIGHT = 1000.0f;
    const float BODY_RADIUS = 20.0f;
    const float START_SPEED = 50.0f;
    const double ACCELEROMETER_INTERVAL = 0.02;
    const float NEAR_CLIP = 75.0f;
    const float FAR_CLIP = 15000.0f;

    // The distance camera's eye above and behind the plane, and the chase
    // camera's eye offset in the plane's frame.
    const float DISTANCE_EYE_HEIGHT = 45.0f;
    const float DISTANCE_EYE_BACK = 220.0f;
    // At heading 0 the plane faces along +z, so a negative z puts the eye behind it.
    const math::CVector3D CHASE_OFFSET(0.0f, 30.0f, -150.0f);

    // [mode][difficulty]: seconds of a run.
    const float TIME_LIMITS[GAME_MODE_COUNT][DIFFICULTY_COUNT] = {
        {90.0f, 150.0f, 180.0f}, // free flight (never counted down)
        {90.0f, 150.0f, 180.0f}, // rings
        {180.0f, 150.0f, 60.0f}, // balloons
        {180.0f, 150.0f, 60.0f}, // coins
    };
    // Indexed by gGameInput.nSpeedSetting; Enter selects 1, which is 200.
    const float TARGET_SPEEDS[3] = {150.0f, 200.0f, 300.0f};

    // Plays the sound once unless the handle still holds a source: a handle
    // left holding one (the buffer failed to load) keeps every later sound
    // through it silent.
    void PlayOnce(GameSounds::ESounds sound, const GameSounds::TSoundPlacement& placement, int* source, int* buffer)
    {
        if (*source != NO_HANDLE)
            return;
        GameSounds::StartGameSound(sound, placement, *source, *buffer);
    }

    void SetIdleTimerDisabled(bool disabled)
    {
        // The flag in gGameOptions mirrors what the platform was last told here, so both are set
        // together.
        gGameOptions.bIdleTimerDisabled = disabled ? 1 : 0;
        core::iphone::SetIdleTimerDisabled(disabled);
    }
}

// Only empties the members. Enter does the building, and until then the null plane and level make
// HandleCollision and SetPlaneSpeed do nothing.
CGameStateMainGame::CGameStateMainGame(CStateManager& manager)
    : IState(manager), m_pFreeFlight(nullptr), m_pRingFlyThrough(nullptr), m_pBalloonBurst(nullptr),
      m_pCoinCollect(nullptr), m_bFinished(false), m_bStarted(false), m_fDeltaTime(0.0f), m_pLevel(nullptr),
      m_pPlane(nullptr), m_fTimeLimit(0.0f), m_fElapsedTime(0.0f), m_bCrashed(false), m_fCrashTimer(0.0f),
      m_nCrashSoundSource(NO_HANDLE), m_nCrashSoundBuffer(NO_HANDLE), m_fBeepTimer(0.0f), m_nBeepSoundSource(NO_HANDLE),
      m_nBeepSoundBuffer(NO_HANDLE), m_chaseOffset(0.0f, 0.0f, 0.0f), m_chaseTargetOffset(0.0f, 0.0f, 0.0f)
{
}

// Exit has released the run.
CGameStateMainGame::~CGameStateMainGame() = default;

float CGameStateMainGame::TimeLimit(int mode, int difficulty)
{
    // The check guards the table read below. A limit of 0 in any mode but free flight ends the run
    // on its first played frame, since an elapsed time is then no longer below the limit.
    if (mode < 0 || mode >= GAME_MODE_COUNT || difficulty < 0 || difficulty >= DIFFICULTY_COUNT)
        return 0.0f;
    return TIME_LIMITS[mode][difficulty];
}

int CGameStateMainGame::CrashPenalty(int difficulty)
{
    // Difficulties 0, 1 and 2 cost 1, 2 and 3 points.
    return (difficulty >= 0 && difficulty < DIFFICULTY_COUNT) ? difficulty + 1 : 0;
}

bool CGameStateMainGame::TargetSpeed(int speedSetting, float* speed)
{
    if (speedSetting < 0 || speedSetting > 2)
        return false;
    *speed = TARGET_SPEEDS[speedSetting];
    return true;
}

// Finds the first place the score beats, moves the lower entries down one and writes the new entry
// there. With 30, 20, 10 in the table, a score of 25 gives 30, 25, 20 and returns 2, and the 10 is
// dropped. A score of 20 passes over its equal and replaces the 10, returning 3.
int CGameStateMainGame::RankScore(TRecordEntry* table, int score, int pilot, int plane)
{
    int place = -1;
    for (int i = 0; i < RECORD_PLACES; ++i)
    {
        // The stored score is unsigned, so a score of 0 or less beats no entry, not even an empty
        // one holding 0.
        if (score > static_cast<int>(table[i].nScore))
        {
            place = i;
            break;
        }
    }
    if (place < 0)
        return NO_PLACEMENT;

    // Runs from the bottom up so that each entry is copied before it is overwritten.
    for (int i = RECORD_PLACES - 1; i > place; --i)
        table[i] = table[i - 1];
    TRecordEntry& entry = table[place];
    // The byte count is that of the field, so szName must be no larger than the literal's four
    // bytes, terminator included.
    std::memcpy(entry.szName, "AAA", sizeof(entry.szName));
    entry.nPilot = static_cast<std::uint16_t>(pilot);
    entry.nPlane = static_cast<std::uint16_t>(plane);
    // The table keeps 16 bits, so a score must be at most 65535 to be stored unchanged.
    entry.nScore = static_cast<std::uint16_t>(score);
    return place + 1;
}

// The order matters: the mode's constructor takes the plane, the start point comes from the mode,
// and the camera is placed from the plane's final position. The sound handles must be cleared
// before the first beep, because PlayOnce stays silent while a handle holds a source.
void CGameStateMainGame::Enter()
{
    // The tilt schemes read the accelerometer; the button scheme leaves it off.
    if (gGameOptions.nControlType == CONTROL_BUTTONS)
    {
        core::iphone::SetAccelerometerConnected(false);
    }
    else
    {
        core::iphone::SetAccelerometerConnected(true);
        core::iphone::SetAccelerometerUpdateInterval(ACCELEROMETER_INTERVAL);
    }

    m_bFinished = false;
    // gGameOptions outlives the run, so what the last run left in it is cleared here.
    gGameOptions.nScore = 0;
    gGameOptions.bPaused = 0;
    gGameOptions.nPlacement = NO_PLACEMENT;

    m_pPlane = new CPlane();
    SetupPlaneLook();

    const math::CVector3D startPoint(0.0f, START_HEIGHT, 0.0f);
    m_pPlane->m_sphere = collision::CSphere(startPoint, BODY_RADIUS);
    m_pPlane->SetPosition(startPoint);
    m_pPlane->m_fSpeed = START_SPEED;

    gGameInput.nSpeedSetting = 1;

    CreateLevel();
    PlacePlaneAtStart();
    // Added last, so the plane is updated after every other object.
    m_pLevel->AddGameObject(m_pPlane);

    PlaceCamera();

    m_bStarted = false;
    gGameOptions.fCountdown = 0.0f;
    m_fTimeLimit = TimeLimit(gGameOptions.nGameMode, gGameOptions.nDifficulty);
    gGameOptions.fTimeRemaining = m_fTimeLimit;
    m_fElapsedTime = 0.0f;
    m_bCrashed = false;
    m_fCrashTimer = 0.0f;
    m_fBeepTimer = 0.0f;
    m_nCrashSoundSource = NO_HANDLE;
    m_nCrashSoundBuffer = NO_HANDLE;
    m_nBeepSoundSource = NO_HANDLE;
    m_nBeepSoundBuffer = NO_HANDLE;

    // The first tick sounds at once; AdvanceCountdown plays the later ones.
    PlayBeep(false);
}

void CGameStateMainGame::SetupPlaneLook()
{
    // The selection screens write only valid choices; anything else leaves
    // the plane without a model or with its default tint rather than reading
    // past a table.
    const int plane = gGameOptions.nPlane;
    if (plane >= 0 && plane < PLANE_COUNT)
    {
        // The plane models must stay consecutive in EModels and in the order of nPlane, because
        // the choice is added to the first one's id.
        const GameModels::EModels id = static_cast<GameModels::EModels>(GameModels::MODEL_CLOUDWALKER_BIPLANE + plane);
        mdl::CModelQFM* model = GameModels::GetGameModel(id);
        if (model != nullptr)
            m_pPlane->SetModel(*model, id);
    }

    const int colour = gGameOptions.nPlaneColour;
    if (colour >= 0 && colour < FlitwingOptions::PLANE_COLOUR_COUNT)
        m_pPlane->m_colour = FlitwingOptions::PlaneColourList[colour];
    // The model is shared: the tint stays on it after the run.
    if (m_pPlane->m_pModel != nullptr)
        m_pPlane->m_pModel->SetMaterialColour(0, GL_AMBIENT, m_pPlane->m_colour);
}

// Creates one mode and sets both its own typed pointer and m_pLevel to it. The rest of the scene
// works through m_pLevel, while Exit deletes through the typed pointers. Any mode value not listed
// falls back to free flight.
void CGameStateMainGame::CreateLevel()
{
    switch (gGameOptions.nGameMode)
    {
    case GAME_MODE_RINGS:
        m_pRingFlyThrough = new CGameModeRingFlyThrough(*m_pPlane);
        m_pRingFlyThrough->Initialise();
        m_pLevel = m_pRingFlyThrough;
        break;
    case GAME_MODE_BALLOONS:
        m_pBalloonBurst = new CGameModeBalloonBurst(*m_pPlane);
        m_pBalloonBurst->Initialise();
        m_pLevel = m_pBalloonBurst;
        break;
    case GAME_MODE_COINS:
        m_pCoinCollect = new CGameModeCoinCollect(*m_pPlane);
        m_pCoinCollect->Initialise();
        m_pLevel = m_pCoinCollect;
        break;
    default:
        m_pFreeFlight = new CGameModeFreeFlight(*m_pPlane);
        m_pFreeFlight->Initialise();
        m_pLevel = m_pFreeFlight;
        break;
    }
}

// Used at the start and after each crash. The start point is read from the level every time
// because a mode may move it during play: the ring course sets it to where the last ring was
// passed. Only the heading is restored; the other two angles return to 0.
void CGameStateMainGame::PlacePlaneAtStart()
{
    m_pPlane->SetPosition(m_pLevel->m_startPosition);
    m_pPlane->m_attitude = math::CVector3D(0.0f, m_pLevel->m_fStartHeading, 0.0f);
}

// Puts the camera at the plane again, without which it would stay at the crash site after a
// respawn. Camera types other than these two only have their orbit angles reset.
void CGameStateMainGame::PlaceCamera()
{
    cam::CGameCamera& camera = cam::gGameCamera;
    camera.m_orbitAngles = math::CVector3D(0.0f, 0.0f, 0.0f);
    const math::CVector3D plane = m_pPlane->m_position;
    if (camera.m_nCameraType == CAMERA_DISTANCE)
    {
        // The eye is first set for heading 0 and then swung round the plane by the real heading.
        // For a plane at (0, 1000, 0) it starts at (0, 1045, -220).
        camera.m_position = math::CVector3D(plane.x, plane.y + DISTANCE_EYE_HEIGHT, plane.z - DISTANCE_EYE_BACK);
        camera.m_target = plane;
        camera.RotateAroundPoint(plane, 0.0f, math::DegToRad(m_pPlane->m_attitude.y), 0.0f);
    }
    else if (camera.m_nCameraType == CAMERA_CHASE)
    {
        camera.m_position = plane + CHASE_OFFSET;
        camera.m_target = plane;
        // Only the offsets last: Draw works out the chase camera's position and target from them
        // each frame.
        m_chaseOffset = CHASE_OFFSET;
        m_chaseTargetOffset = math::CVector3D(0.0f, 0.0f, 0.0f);
    }
}

void CGameStateMainGame::PlayBeep(bool go)
{
    // The beep is placed at the camera, so PlaceCamera must have run before the first one.
    const GameSounds::TSoundPlacement settings = {cam::gGameCamera.m_position, 0.01f, 0.0f, true};
    PlayOnce(go ? GameSounds::SOUND_321COUNTDOWN_GO : GameSounds::SOUND_321COUNTDOWN_TICK, settings,
             &m_nBeepSoundSource, &m_nBeepSoundBuffer);
}

void CGameStateMainGame::PlayCrashSound()
{
    const GameSounds::TSoundPlacement settings = {m_pPlane->m_position, 50.0f, 10000.0f, false};
    PlayOnce(GameSounds::SOUND_CRASH, settings, &m_nCrashSoundSource, &m_nCrashSoundBuffer);
}

void CGameStateMainGame::Update(float dt)
{
    m_fDeltaTime = dt;
    // Runs ahead of the gates below, so the camera is still updated while the run is paused or
    // finished.
    cam::gGameCamera.Update(dt);
    if (m_bFinished)
        return;
    if (gGameOptions.bPaused)
    {
        // A halted run freezes here.
        SetIdleTimerDisabled(false);
        return;
    }
    // No touch happens while flying by tilt alone, so keep the screen lit.
    SetIdleTimerDisabled(gGameOptions.nControlType == CONTROL_ALL_TILT);

    AdvanceCountdown(dt);
    if (!m_bStarted)
    {
        // Play begins on the frame after the clock passed 3 s.
        m_bStarted = gGameOptions.fCountdown > COUNTDOWN_PLAY;
        return;
    }

    if (gGameOptions.nGameMode != GAME_MODE_FREE_FLIGHT)
    {
        m_fElapsedTime += m_fDeltaTime;
        // The last frame can take this slightly below zero, as the time-out is tested later in the
        // same Update: a limit of 150 with 150.02 elapsed leaves -0.02.
        gGameOptions.fTimeRemaining = m_fTimeLimit - m_fElapsedTime;
    }

    if (cam::gDebugCamera.m_bEnabled)
        cam::gDebugCamera.Update(dt);

    if (m_pLevel != nullptr)
    {
        // The level moves first, so the collision test below sees the positions reached in this
        // frame.
        m_pLevel->Update(dt);
        gGameOptions.nScore = m_pLevel->m_nScore;
    }

    HandleCollision();
    SetPlaneSpeed();
    HandleGameOver();
}

void CGameStateMainGame::AdvanceCountdown(float dt)
{
    // The clock runs on after play has begun, until COUNTDOWN_END, and then stops along with the
    // beeps.
    if (gGameOptions.fCountdown >= COUNTDOWN_END)
        return;
    gGameOptions.fCountdown += dt;
    m_fBeepTimer += dt;
    if (m_fBeepTimer >= COUNTDOWN_STEP)
    {
        // The sound is picked by the total clock and not by counting beeps, so long frames cannot
        // put the go sound before COUNTDOWN_PLAY.
        PlayBeep(gGameOptions.fCountdown >= COUNTDOWN_PLAY);
        // The remainder is dropped, so late beeps add up.
        m_fBeepTimer = 0.0f;
    }
}

// Has two phases. While flying it tests for a hit and starts the crash; while crashed it only
// counts up to RESPAWN_DELAY and then puts the plane back. No hit is tested in the second phase,
// so one crash costs its points once. The run's clock does not stop meanwhile, so a crash costs
// time as well.
void CGameStateMainGame::HandleCollision()
{
    if (m_pPlane == nullptr || m_pLevel == nullptr)
        return;

    if (m_bCrashed)
    {
        m_fCrashTimer += m_fDeltaTime;
        if (m_fCrashTimer >= RESPAWN_DELAY)
        {
            PlacePlaneAtStart();
            m_pPlane->m_fSpeed = START_SPEED;
            m_pPlane->m_bActive = true;
            m_bCrashed = false;
            PlaceCamera();
        }
        return;
    }

    // The body is tested before the wing tips, and the first hit ends the tests. The height limit
    // counts as a hit and takes the same path.
    const bool hit = m_pLevel->Collision(m_pPlane->m_sphere) || m_pLevel->Collision(m_pPlane->m_leftWingSphere) ||
                     m_pLevel->Collision(m_pPlane->m_rightWingSphere) || m_pPlane->m_position.y > HEIGHT_LIMIT;
    if (!hit)
        return;

    m_bCrashed = true;
    m_fCrashTimer = 0.0f;
    // The level's score is changed because Update copies it over gGameOptions.nScore each frame,
    // so a deduction made there would be lost. At difficulty 2 a score of 2 would become -1 and is
    // held at 0.
    m_pLevel->m_nScore -= CrashPenalty(gGameOptions.nDifficulty);
    if (m_pLevel->m_nScore < 0)
        m_pLevel->m_nScore = 0;
    // It stops flying and shows its crash effects.
    m_pPlane->m_bActive = false;
    PlayCrashSound();
}

void CGameStateMainGame::SetPlaneSpeed()
{
    float speed = 0.0f;
    // For a setting out of range the plane keeps the target speed it had.
    if (m_pPlane != nullptr && TargetSpeed(gGameInput.nSpeedSetting, &speed))
        m_pPlane->m_fTargetSpeed = speed;
}

void CGameStateMainGame::HandleGameOver()
{
    if (gGameOptions.nGameMode == GAME_MODE_FREE_FLIGHT)
    {
        // Free flight never times out; only the pause screen leaves it.
        m_fTimeLimit = 0.0f;
        return;
    }
    if (m_fElapsedTime < m_fTimeLimit)
        return;

    // Later Updates return early on this flag, so the score is entered in the records only once.
    m_bFinished = true;
    gGameOptions.bPaused = 1;
    snd::CSoundManager::GetInstance()->StopAll();
    // Done before the game-over screen is created, so the placement is already in gGameOptions by
    // then.
    EnterRecord();

    // The HUD is deleted by this switch; this scene stays and draws the
    // frozen world under the game-over screen.
    CStateManager* ui = m_pManager->GetSecondaryStateManager();
    if (ui != nullptr)
        m_pManager->ChangeSecondaryState(new CUIStateGameOverScreen(*ui));
}

void CGameStateMainGame::EnterRecord()
{
    gGameOptions.nPlacement = NO_PLACEMENT;
    const int mode = gGameOptions.nGameMode;
    const int difficulty = gGameOptions.nDifficulty;
    const int location = gGameOptions.nLevel;
    // These values index the record array, so all three are checked first. Free flight has no
    // table, which is why the first index counts from GAME_MODE_RINGS.
    if (mode < GAME_MODE_RINGS || mode >= GAME_MODE_COUNT || difficulty < 0 || difficulty >= DIFFICULTY_COUNT ||
        location < 0 || location >= LOCATION_COUNT)
        return;
    // The success screen writes the file when the player leaves it.
    gGameOptions.nPlacement = RankScore(gSaveData.records[mode - GAME_MODE_RINGS][difficulty][location],
                                        gGameOptions.nScore, gGameOptions.nPilot, gGameOptions.nPlane);
}

void CGameStateMainGame::Draw()
{
    renderer::COpenGL* gl = renderer::COpenGL::GetInstance();
    // The level draws its sky behind itself. The frame's clear loaded the
    // perspective with the clip planes of the last view set; the game's own
    // are loaded unless they are the same.
    gl->SetupPerspectiveView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    // Field of view and aspect are passed back as they are; only the clip planes are the game's
    // own.
    gl->SetPerspective(gl->GetFov(), gl->GetAspect(), NEAR_CLIP, FAR_CLIP);
    cam::gDebugCamera.m_bEnabled = 0;

    cam::CGameCamera& camera = cam::gGameCamera;
    if (camera.m_nCameraType == CAMERA_DISTANCE)
    {
        gl->SetLookAt(camera.m_position.x, camera.m_position.y, camera.m_position.z, camera.m_target.x,
                      camera.m_target.y, camera.m_target.z);
    }
    else if (camera.m_nCameraType == CAMERA_CHASE && m_pPlane != nullptr)
    {
        // Turning the picture before the look-at banks it with the plane.
        const math::CVector3D attitude = m_pPlane->m_attitude;
        glRotatef(attitude.z, 0.0f, 0.0f, 1.0f);
        const math::CMatrix3x3 rotation = CPlane::AttitudeMatrix(attitude);
        // The offset is turned by the plane's full attitude, so the eye stays behind and above it
        // in the plane's own frame through climbs and rolls.
        camera.m_position = m_pPlane->m_position + m_chaseOffset * rotation;
        camera.m_target = m_pPlane->m_position + m_chaseTargetOffset * rotation;
        gl->SetLookAt(camera.m_position.x, camera.m_position.y, camera.m_position.z, camera.m_target.x,
                      camera.m_target.y, camera.m_target.z);
    }

    snd::CSoundManager* sounds = snd::CSoundManager::GetInstance();
    sounds->SetListenerPosition(camera.m_position.x, camera.m_position.y, camera.m_position.z);
    const float angle = math::DegToRad(camera.m_orbitAngles.y);
    // The listener faces along the orbit heading, with y up: an angle of 0 gives (0, 0, 1) and 90
    // degrees gives (1, 0, 0).
    sounds->SetListenerOrientation(std::sin(angle), 0.0f, std::cos(angle), 0.0f, 1.0f, 0.0f);

    glColor4ub(255, 255, 255, 255);
    if (m_pLevel != nullptr)
        m_pLevel->Draw();

    // Ready for the screen the UI manager draws next.
    gl->SetupOrthographicView(core::FRAME_WIDTH, core::FRAME_HEIGHT);
    gl->DisableLighting();
}

// CreateLevel filled one of the four typed pointers, so one delete does the work and the others
// act on null. m_pLevel points to that same mode and must not be deleted as well.
void CGameStateMainGame::Exit()
{
    // Each mode deletes its objects, the plane included.
    delete m_pFreeFlight;
    delete m_pRingFlyThrough;
    delete m_pBalloonBurst;
    delete m_pCoinCollect;
    m_pFreeFlight = nullptr;
    m_pRingFlyThrough = nullptr;
    m_pBalloonBurst = nullptr;
    m_pCoinCollect = nullptr;
    m_pLevel = nullptr;
    // Only cleared, because the plane went with the mode's objects.
    m_pPlane = nullptr;

    core::iphone::SetAccelerometerConnected(false);
    gGameOptions.bGameExited = 1;
    // A run flown by tilt alone can end with the idle timer still disabled, since a finished
    // Update returns before it would be set again.
    SetIdleTimerDisabled(false);
}

bool CGameStateMainGame::TransitionIn()
{
    return false;
}

bool CGameStateMainGame::TransitionOut()
{
    return false;
}
