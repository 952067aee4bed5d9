#ifndef FLITWING_SAVEDATA_H
#define FLITWING_SAVEDATA_H

#include <cstdint>

#include "GameChoices.h"

// The shared selections and the values of the current run. No constructor:
// gGameOptions starts zeroed and start-up sets the defaults.
struct TGameOptions
{
    std::uint8_t bGameExited;
    std::uint8_t bIdleTimerDisabled;
    int nPilot;        // 0..5
    int nPlane;        // 0..2
    int nLevel;        // location 0..4
    int nGameMode;     // 0 free flight, 1 rings, 2 balloons, 3 coins
    int nDifficulty;   // 0..2, saved
    int nControlType;  // 0..2, saved
    int nButtonSide;   // 0 left, 1 right, saved
    int nTiltResponse; // 0..1, saved
    int nCameraType;   // 0..1, saved
    int nPilotStats[3];
    int nPlaneStats[3];
    std::uint8_t bPaused;
    float fCountdown;
    float fTimeRemaining;
    int nScore;
    int nPlaneColour; // index into FlitwingOptions::PlaneColourList
    int nPlacement;   // 1..3 the place the run took, -1 unplaced
};

// The control record that the HUD's control profile writes and the plane reads.
struct TGameInput
{
    TGameInput();

    int nControlType;
    std::uint8_t bDive;
    std::uint8_t bClimb;
    std::uint8_t bLeft;
    std::uint8_t bRight;
    float fRollTilt;
    float fPitchTilt;
    int nSpeedSetting; // 0, 1 or 2
};

// One place of a record table.
struct TRecordEntry
{
    char szName[4]; // three upper-case letters and a zero byte
    std::uint16_t nPilot;
    std::uint16_t nPlane;
    std::uint16_t nScore;
};
constexpr int SAVE_PATH_SIZE = 512;

struct TSaveData
{
    char szRecordsPath[SAVE_PATH_SIZE]; // "<documents>/FWScores.sav"
    char szOptionsPath[SAVE_PATH_SIZE]; // "<documents>/FWOptions.sav"
    // [mode - 1][difficulty][location][place]
    TRecordEntry records[SCORED_MODE_COUNT][DIFFICULTY_COUNT][LOCATION_COUNT][RECORD_PLACES];
};

extern TGameOptions gGameOptions;
extern TGameInput gGameInput;
extern TSaveData gSaveData;

// Start-up defaults of gGameOptions and gGameInput.
void SetDefaultGameOptions();
// What a missing or rejected options file leaves: difficulty, control type
// and button side 1 again, and the control record's control type 1.
void ResetSavedOptions();
// Fills every record table with the default entries.
void SetDefaultRecordTables();

// Builds both save paths from the documents directory. 0 done; 1 when the
// directory is empty, the root, or longer than the path resolver allows
// (core::iphone::MAX_DOCUMENTS_PATH_LENGTH), and both are then left empty,
// so loading finds nothing and saving fails cleanly.
int BuildSaveFilePaths(const char* documentsPath);

// Records file: 0 written/loaded, 1 failed. A save never damages the file
// already there; a load that fails leaves the tables as they were.
int SaveFlitwingData();
int LoadFlitwingData();
// Options file, likewise. A successful load also hands the control type to
// gGameInput and the camera type to the game camera.
int SaveFlitwingOptions();
int LoadFlitwingOptions();

#endif
