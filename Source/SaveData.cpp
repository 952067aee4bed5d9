#include "SaveData.h"

#include "Camera/CGameCamera.h"
#include "Core/iphone/CIPhonePaths.h"
#include "File/FileIO.h"
#include "File/FileSystem.h"

#include <cstdio>
#include <cstring>

TGameOptions gGameOptions;
TGameInput gGameInput;
TSaveData gSaveData;

static_assert(sizeof(TRecordEntry) == 10, "a record entry is 10 bytes in the records file");
static_assert(sizeof(int) == 4, "the options file holds 32-bit integers");

namespace
{

const std::uint16_t RECORDS_TAG = 1;
const std::uint16_t RECORDS_CHECK = 0x094A;
const std::uint16_t OPTIONS_TAG = 2;
const std::uint16_t OPTIONS_CHECK = 4;

const int RECORD_COUNT = SCORED_MODE_COUNT * DIFFICULTY_COUNT * LOCATION_COUNT * RECORD_PLACES;
const int HEADER_SIZE = 4;
const int RECORDS_FILE_SIZE = HEADER_SIZE + RECORD_COUNT * static_cast<int>(sizeof(TRecordEntry));
const int SAVED_OPTION_COUNT = 5;
const int OPTIONS_FILE_SIZE = HEADER_SIZE + SAVED_OPTION_COUNT * 4;

const char RECORDS_FILE_NAME[] = "FWScores.sav";
const char OPTIONS_FILE_NAME[] = "FWOptions.sav";
static_assert(core::iphone::MAX_DOCUMENTS_PATH_LENGTH + sizeof(OPTIONS_FILE_NAME) + 1 <= SAVE_PATH_SIZE &&
                  sizeof(RECORDS_FILE_NAME) <= sizeof(OPTIONS_FILE_NAME),
              "the longest documents path leaves room for a slash, each name and its terminator");

// Default (pilot, plane) per [mode - 1][location][place].
const std::uint16_t DefaultRecordPilots[SCORED_MODE_COUNT][LOCATION_COUNT][RECORD_PLACES][2] = {
    {{{3, 2}, {0, 1}, {2, 0}}, {{1, 2}, {2, 2}, {4, 1}}, {{0, 2}, {5, 1}, {0, 0}}, {{4, 2}, {1, 1}, {4, 0}},
     {{5, 0}, {4, 2}, {3, 1}}},
    {{{1, 1}, {3, 0}, {1, 2}}, {{0, 0}, {5, 2}, {0, 0}}, {{3, 0}, {2, 0}, {4, 0}}, {{5, 1}, {1, 2}, {0, 1}},
     {{2, 1}, {4, 1}, {1, 2}}},
    {{{0, 0}, {3, 1}, {3, 2}}, {{2, 0}, {4, 0}, {0, 2}}, {{4, 2}, {3, 2}, {1, 2}}, {{0, 0}, {1, 0}, {2, 0}},
     {{3, 2}, {0, 1}, {2, 0}}},
};
const std::uint16_t DefaultRecordScores[RECORD_PLACES] = {50, 20, 10};
const char DefaultRecordNames[RECORD_PLACES][4] = {"ACE", "SKY", "FLY"};

// The n-th entry of the records file: difficulty outermost, then location,
// then place, with the mode innermost.
TRecordEntry& RecordInFileOrder(int k)
{
    const int mode = k % SCORED_MODE_COUNT;
    const int place = (k / SCORED_MODE_COUNT) % RECORD_PLACES;
    const int location = (k / (SCORED_MODE_COUNT * RECORD_PLACES)) % LOCATION_COUNT;
    const int difficulty = k / (SCORED_MODE_COUNT * RECORD_PLACES * LOCATION_COUNT);
    return gSaveData.records[mode][difficulty][location][place];
}

// What may be shown and used as an index: the name ends within its four
// bytes and the pilot and plane are real rows of the icon tables.
void SanitiseRecord(TRecordEntry* entry)
{
    entry->szName[3] = '\0';
    if (entry->nPilot >= PILOT_COUNT)
    {
        entry->nPilot = 0;
    }
    if (entry->nPlane >= PLANE_COUNT)
    {
        entry->nPlane = 0;
    }
}

void PutWord(unsigned char* out, std::uint16_t value)
{
    std::memcpy(out, &value, sizeof(value));
}

// Opens a save file and reads its two header words; true when they are
// `tag` and `check`. On false the file is closed again.
bool OpenSaveFile(const char* path, std::uint16_t tag, std::uint16_t check, file::TFileHandle* h)
{
    if (file::FileOpen(path, file::FILE_READ_BINARY, h) != 1)
    {
        return false;
    }
    std::uint16_t words[2] = {0, 0};
    if (file::FileRead(words, sizeof(words), h) != 1 || words[0] != tag || words[1] != check)
    {
        file::FileClose(h);
        return false;
    }
    return true;
}

// The saved options in file order, and their ranges.
int* SavedOption(TGameOptions* options, int index)
{
    int* const fields[SAVED_OPTION_COUNT] = {&options->nDifficulty, &options->nControlType, &options->nButtonSide,
                                             &options->nTiltResponse, &options->nCameraType};
    return fields[index];
}

const int SavedOptionLimit[SAVED_OPTION_COUNT] = {DIFFICULTY_HARD, CONTROL_ALL_TILT, BUTTON_SIDE_RIGHT,
                                              TILT_RESPONSE_THRESHOLD, CAMERA_CHASE};

} // namespace

TGameInput::TGameInput()
    : nControlType(CONTROL_BUTTONS), bDive(0), bClimb(0), bLeft(0), bRight(0), fRollTilt(0.0f), fPitchTilt(0.0f),
      nSpeedSetting(0)
{
}

void SetDefaultGameOptions()
{
    gGameOptions.bGameExited = 0;
    gGameOptions.bIdleTimerDisabled = 0;
    gGameOptions.nPilot = 0;
    gGameOptions.nLevel = 0;
    gGameOptions.nGameMode = GAME_MODE_FREE_FLIGHT;
    gGameOptions.nTiltResponse = TILT_RESPONSE_CLOSE;
    gGameOptions.nCameraType = CAMERA_DISTANCE;
    for (int i = 0; i < 3; ++i)
    {
        gGameOptions.nPilotStats[i] = 1;
        gGameOptions.nPlaneStats[i] = 1;
    }
    gGameOptions.bPaused = 0;
    gGameOptions.fCountdown = 0.0f;
    gGameOptions.fTimeRemaining = 0.0f;
    gGameOptions.nScore = 0;
    gGameOptions.nPlaneColour = 0;
    gGameOptions.nPlacement = NO_PLACEMENT;

    gGameInput.bDive = 0;
    gGameInput.bClimb = 0;
    gGameInput.bLeft = 0;
    gGameInput.bRight = 0;
    gGameInput.nSpeedSetting = 0;
    // Difficulty, control type and button side, and the control record's type.
    ResetSavedOptions();
}

void ResetSavedOptions()
{
    gGameOptions.nDifficulty = DIFFICULTY_MEDIUM;
    gGameOptions.nControlType = CONTROL_BUTTONS_AND_TILT;
    gGameOptions.nButtonSide = BUTTON_SIDE_RIGHT;
    gGameInput.nControlType = CONTROL_BUTTONS_AND_TILT;
}

void SetDefaultRecordTables()
{
    for (int mode = 0; mode < SCORED_MODE_COUNT; ++mode)
    {
        for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; ++difficulty)
        {
            for (int location = 0; location < LOCATION_COUNT; ++location)
            {
                for (int place = 0; place < RECORD_PLACES; ++place)
                {
                    TRecordEntry& entry = gSaveData.records[mode][difficulty][location][place];
                    std::memcpy(entry.szName, DefaultRecordNames[place], sizeof(entry.szName));
                    entry.nPilot = DefaultRecordPilots[mode][location][place][0];
                    entry.nPlane = DefaultRecordPilots[mode][location][place][1];
                    entry.nScore = DefaultRecordScores[place];
                }
            }
        }
    }
}

int BuildSaveFilePaths(const char* documentsPath)
{
    gSaveData.szRecordsPath[0] = '\0';
    gSaveData.szOptionsPath[0] = '\0';
    // Neither nothing nor the root: the save files never land in "/".
    if (documentsPath == nullptr || documentsPath[std::strspn(documentsPath, "/")] == '\0')
    {
        return 1;
    }
    // The one limit the path resolver refuses longer paths by: a cut path
    // would name some other file.
    if (std::strlen(documentsPath) > core::iphone::MAX_DOCUMENTS_PATH_LENGTH)
    {
        return 1;
    }
    char records[SAVE_PATH_SIZE];
    char options[SAVE_PATH_SIZE];
    std::snprintf(records, sizeof(records), "%s/%s", documentsPath, RECORDS_FILE_NAME);
    std::snprintf(options, sizeof(options), "%s/%s", documentsPath, OPTIONS_FILE_NAME);
    std::memcpy(gSaveData.szRecordsPath, records, sizeof(records));
    std::memcpy(gSaveData.szOptionsPath, options, sizeof(options));
    return 0;
}

int SaveFlitwingData()
{
    unsigned char image[RECORDS_FILE_SIZE];
    PutWord(image, RECORDS_TAG);
    PutWord(image + 2, RECORDS_CHECK);
    for (int k = 0; k < RECORD_COUNT; ++k)
    {
        std::memcpy(image + HEADER_SIZE + k * sizeof(TRecordEntry), &RecordInFileOrder(k), sizeof(TRecordEntry));
    }
    return file::WriteFileReplacing(gSaveData.szRecordsPath, image, sizeof(image));
}

int LoadFlitwingData()
{
    file::TFileHandle handle;
    if (!OpenSaveFile(gSaveData.szRecordsPath, RECORDS_TAG, RECORDS_CHECK, &handle))
    {
        return 1;
    }
    // A short file leaves the entries it lacks as they were; a part of an
    // entry is not taken.
    for (int k = 0; k < RECORD_COUNT; ++k)
    {
        TRecordEntry entry;
        if (file::FileRead(&entry, sizeof(entry), &handle) != 1)
        {
            break;
        }
        SanitiseRecord(&entry);
        RecordInFileOrder(k) = entry;
    }
    file::FileClose(&handle);
    return 0;
}

int SaveFlitwingOptions()
{
    unsigned char image[OPTIONS_FILE_SIZE];
    PutWord(image, OPTIONS_TAG);
    PutWord(image + 2, OPTIONS_CHECK);
    for (int i = 0; i < SAVED_OPTION_COUNT; ++i)
    {
        const std::int32_t value = *SavedOption(&gGameOptions, i);
        std::memcpy(image + HEADER_SIZE + 4 * i, &value, sizeof(value));
    }
    return file::WriteFileReplacing(gSaveData.szOptionsPath, image, sizeof(image));
}

int LoadFlitwingOptions()
{
    file::TFileHandle handle;
    if (!OpenSaveFile(gSaveData.szOptionsPath, OPTIONS_TAG, OPTIONS_CHECK, &handle))
    {
        return 1;
    }
    // Values the file lacks keep what they were; any value out of its range
    // rejects the whole file, as a wrong header does.
    TGameOptions loaded = gGameOptions;
    for (int i = 0; i < SAVED_OPTION_COUNT; ++i)
    {
        std::int32_t value = 0;
        if (file::FileRead(&value, sizeof(value), &handle) != 1)
        {
            break;
        }
        if (value < 0 || value > SavedOptionLimit[i])
        {
            file::FileClose(&handle);
            return 1;
        }
        *SavedOption(&loaded, i) = value;
    }
    file::FileClose(&handle);

    gGameOptions = loaded;
    gGameInput.nControlType = gGameOptions.nControlType;
    cam::gGameCamera.m_nCameraType = gGameOptions.nCameraType;
    return 0;
}
