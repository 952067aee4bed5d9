/*
 * Checks how score tables and game options are saved to and loaded from two small binary files, by
 * comparing the files with bytes built by hand and the globals with expected values. The code
 * under test works on shared globals, mainly gSaveData, gGameOptions and gGameInput, so the
 * fixture saves them, points the save paths at a temporary directory and sets defaults before a
 * test body runs. A test then changes the globals or plants a file, calls a save or load function,
 * and looks at the return value (0 for success, 1 for failure), the globals and the disk. Damaged,
 * short, oversized and missing files are covered, as are failing writes and unusual directory
 * contents.
 */
#include "Camera/CGameCamera.h"
#include "Core/iphone/CIPhonePaths.h"
#include "FlitwingOptions.h"
#include "SaveData.h"

#include "SavedGameGlobals.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using testsupport::TempDir;

using Bytes = std::vector<unsigned char>;

const int kRecordCount = 135;

// Appends the low byte first whatever the host's byte order, so 0x094A becomes 4A 09.
void PutWord(Bytes* out, std::uint16_t value)
{
    out->push_back(static_cast<unsigned char>(value & 0xFF));
    out->push_back(static_cast<unsigned char>(value >> 8));
}

void PutInt(Bytes* out, std::int32_t value)
{
    // Shifting an unsigned copy gives negative values a well-defined two's complement layout: -5
    // is written as FB FF FF FF.
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
    {
        out->push_back(static_cast<unsigned char>(bits >> shift));
    }
}

// The records file, laid out by hand from the tables: difficulty outermost,
// then location, then place, then mode.
Bytes ExpectedRecordsFile()
{
    // Reads the live tables, so the result is a snapshot of gSaveData at the time of the call.
    // Tests use it both to predict a saved file and to capture what a load left in memory. Its
    // size is 4 header bytes plus 3 * 5 * 3 * 3 = 135 entries of 10 bytes, 1354 in all.
    Bytes bytes;
    PutWord(&bytes, 1);
    PutWord(&bytes, 0x094A);
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        for (int location = 0; location < 5; ++location)
            for (int place = 0; place < 3; ++place)
                for (int mode = 0; mode < 3; ++mode)
                {
                    // The array has mode as its outermost index while the file has it innermost,
                    // so neighbouring entries in the file lie far apart in memory. A plain copy of
                    // the array would give the wrong order.
                    const TRecordEntry& e = gSaveData.records[mode][difficulty][location][place];
                    bytes.insert(bytes.end(), e.szName, e.szName + 4);
                    PutWord(&bytes, e.nPilot);
                    PutWord(&bytes, e.nPlane);
                    PutWord(&bytes, e.nScore);
                }
    return bytes;
}

// Builds a 24-byte options file: two header words, then five 32-bit values starting at offsets 4,
// 8, 12, 16 and 20. Nothing is range-checked, which lets tests build files the loader must refuse.
Bytes OptionsFile(std::int32_t difficulty, std::int32_t control, std::int32_t side, std::int32_t tilt,
                  std::int32_t camera)
{
    Bytes bytes;
    PutWord(&bytes, 2);
    PutWord(&bytes, 4);
    for (std::int32_t value : {difficulty, control, side, tilt, camera})
    {
        PutInt(&bytes, value);
    }
    return bytes;
}

// Every field of every entry different, and in range.
void FillDistinctRecords()
{
    // k runs from 0 to 134 in memory order. For k = 30 the name is "EBV", the pilot 0, the plane 2
    // and the score 1210. The first two letters together differ for each k, and the highest score,
    // 1938, fits in 16 bits, so an entry loaded into the wrong slot shows up.
    int k = 0;
    for (auto& mode : gSaveData.records)
        for (auto& difficulty : mode)
            for (auto& location : difficulty)
                for (TRecordEntry& e : location)
                {
                    e.szName[0] = static_cast<char>('A' + k % 26);
                    e.szName[1] = static_cast<char>('A' + (k / 26) % 26);
                    e.szName[2] = static_cast<char>('Z' - k % 26);
                    e.szName[3] = '\0';
                    e.nPilot = static_cast<std::uint16_t>(k % 6);
                    e.nPlane = static_cast<std::uint16_t>((k / 6) % 3);
                    e.nScore = static_cast<std::uint16_t>(1000 + 7 * k);
                    ++k;
                }
}

bool Exists(const std::string& path)
{
    // Follows symbolic links, so a link whose target is missing counts as not existing.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}


// Each test gets its own documents directory and leaves the globals as it
// found them.
class SaveData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals must be captured before the calls below overwrite them. TearDown runs even
        // if the assertion here fails, so they are put back in that case too.
        m_savedGlobals.Save();
        // Only the path is chosen here. The directory is not created, which leaves that to the
        // first save or to the Write helpers.
        m_documents = m_dir.File("docs");
        ASSERT_EQ(0, BuildSaveFilePaths(m_documents.c_str()));
        SetDefaultGameOptions();
        SetDefaultRecordTables();
    }
    void TearDown() override
    {
        m_savedGlobals.Restore();
    }

    // Follows m_documents, so it stays right when a test moves to another directory. The Write
    // helpers below do not: they put their files under "docs" inside m_dir.
    std::string RecordsPath() const { return m_documents + "/FWScores.sav"; }
    std::string OptionsPath() const { return m_documents + "/FWOptions.sav"; }
    // Plants a records file without going through the saver. The mkdir result is ignored because
    // the directory already exists from the second call on.
    void WriteRecords(const Bytes& bytes)
    {
        ::mkdir(m_documents.c_str(), 0755);
        m_dir.Write("docs/FWScores.sav", bytes);
    }
    void WriteOptions(const Bytes& bytes)
    {
        ::mkdir(m_documents.c_str(), 0755);
        m_dir.Write("docs/FWOptions.sav", bytes);
    }

    TempDir m_dir;
    std::string m_documents;

private:
    testsupport::SavedGameGlobals m_savedGlobals;
};

TEST_F(SaveData, StartUpDefaults)
{
    // These values come from the SetDefaultGameOptions call in SetUp. They are also the baseline
    // that later tests rely on when they expect a field to keep its default.
    EXPECT_EQ(1, gGameOptions.nDifficulty);
    EXPECT_EQ(1, gGameOptions.nControlType);
    EXPECT_EQ(1, gGameOptions.nButtonSide);
    EXPECT_EQ(0, gGameOptions.nTiltResponse);
    EXPECT_EQ(0, gGameOptions.nCameraType);
    EXPECT_EQ(0, gGameOptions.nPilot);
    EXPECT_EQ(0, gGameOptions.nPlaneColour);
    EXPECT_EQ(-1, gGameOptions.nPlacement);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(1, gGameOptions.nPilotStats[i]);
        EXPECT_EQ(1, gGameOptions.nPlaneStats[i]);
    }
    EXPECT_EQ(1, gGameInput.nControlType);
    EXPECT_EQ(0, gGameInput.nSpeedSetting);
    EXPECT_FALSE(gGameInput.bDive || gGameInput.bClimb || gGameInput.bLeft || gGameInput.bRight);

    // A newly constructed TGameInput has control type 0, so the 1 expected above has to come from
    // setting the defaults, not from construction.
    const TGameInput constructed;
    EXPECT_EQ(0, constructed.nControlType);
    EXPECT_EQ(0, constructed.nSpeedSetting);
    EXPECT_EQ(0.0f, constructed.fRollTilt);

    gGameOptions.nDifficulty = 2;
    gGameOptions.nControlType = 0;
    gGameOptions.nButtonSide = 0;
    // Moved away from its default of 0, so that a reset which also touched the camera would be
    // noticed.
    gGameOptions.nCameraType = 1;
    gGameInput.nControlType = 0;
    ResetSavedOptions();
    EXPECT_EQ(1, gGameOptions.nDifficulty);
    EXPECT_EQ(1, gGameOptions.nControlType);
    EXPECT_EQ(1, gGameOptions.nButtonSide);
    EXPECT_EQ(1, gGameOptions.nCameraType); // not one of the three reset
    EXPECT_EQ(1, gGameInput.nControlType);
}

TEST_F(SaveData, DefaultRecordTables)
{
    // One table to check: mode counts from 1 here and is reduced by one to index the array,
    // location counts from 0, and pairs holds the pilot and plane for each place. The same pairs
    // are expected at all three difficulties.
    struct Case
    {
        int mode;
        int location;
        int pairs[3][2];
    };
    const Case cases[] = {
        {1, 0, {{3, 2}, {0, 1}, {2, 0}}},
        {1, 4, {{5, 0}, {4, 2}, {3, 1}}},
        {2, 1, {{0, 0}, {5, 2}, {0, 0}}},
        {2, 3, {{5, 1}, {1, 2}, {0, 1}}},
        {3, 2, {{4, 2}, {3, 2}, {1, 2}}},
        {3, 4, {{3, 2}, {0, 1}, {2, 0}}},
    };
    const int scores[3] = {50, 20, 10};
    for (const Case& c : cases)
    {
        for (int difficulty = 0; difficulty < 3; ++difficulty)
        {
            for (int place = 0; place < 3; ++place)
            {
                SCOPED_TRACE(testing::Message() << c.mode << "/" << difficulty << "/" << c.location << "/" << place);
                const TRecordEntry& e = gSaveData.records[c.mode - 1][difficulty][c.location][place];
                EXPECT_EQ(c.pairs[place][0], e.nPilot);
                EXPECT_EQ(c.pairs[place][1], e.nPlane);
                EXPECT_EQ(scores[place], e.nScore);
                EXPECT_EQ('\0', e.szName[3]);
                // The default names are not pinned to particular letters. Only their form is
                // checked: three capitals followed by the terminator.
                for (int i = 0; i < 3; ++i)
                {
                    EXPECT_TRUE(e.szName[i] >= 'A' && e.szName[i] <= 'Z');
                }
            }
        }
    }
}

TEST_F(SaveData, PlaneColours)
{
    // One row per colour as red, green, blue and alpha. The loop bound comes from
    // PLANE_COLOUR_COUNT, so a longer colour list needs more rows here. The comparisons are exact,
    // without tolerance.
    const float expected[10][4] = {{0.5f, 0, 0, 1},  {0, 0.5f, 0, 1},    {0, 0, 0.5f, 1},       {0.5f, 0.5f, 0, 1},
                                   {0.5f, 0, 0.5f, 1}, {1, 0.5f, 0.25f, 1}, {1, 1, 1, 1},          {0, 0.5f, 1, 1},
                                   {0.1f, 0.1f, 0.1f, 1}, {0, 0.25f, 0.25f, 1}};
    for (int i = 0; i < FlitwingOptions::PLANE_COLOUR_COUNT; ++i)
    {
        const math::CVector4D& c = FlitwingOptions::PlaneColourList[i];
        EXPECT_EQ(expected[i][0], c.x);
        EXPECT_EQ(expected[i][1], c.y);
        EXPECT_EQ(expected[i][2], c.z);
        EXPECT_EQ(expected[i][3], c.w);
    }
}

TEST_F(SaveData, DefaultOptionsFileBytes)
{
    ASSERT_EQ(0, SaveFlitwingOptions());
    // Tag 2, check word 4, then difficulty, control type and button side at 1, and tilt response
    // and camera type at 0.
    const Bytes expected = {0x02, 0x00, 0x04, 0x00, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(expected, TempDir::Read(OptionsPath()));
    // A successful save must not leave a temporary file of this name behind.
    EXPECT_FALSE(Exists(OptionsPath() + ".tmp"));
}

TEST_F(SaveData, RecordsFileBytesAfterOneRankedEntry)
{
    // A run in the coin mode, hard, at the fourth location, taking first place.
    TRecordEntry& first = gSaveData.records[2][2][3][0];
    // The old entries move down from the bottom up. Copying first into second before second into
    // third would lose the old second entry. Since first is a reference, the old winner has to be
    // copied out before its fields are overwritten below.
    gSaveData.records[2][2][3][2] = gSaveData.records[2][2][3][1];
    gSaveData.records[2][2][3][1] = first;
    std::memcpy(first.szName, "QRS", 4);
    first.nPilot = 4;
    first.nPlane = 1;
    first.nScore = 0x1234;

    ASSERT_EQ(0, SaveFlitwingData());
    const Bytes bytes = TempDir::Read(RecordsPath());
    // Fatal on purpose, because the iterator arithmetic and indexing below would run past the end
    // of a shorter file.
    ASSERT_EQ(1354u, bytes.size());
    EXPECT_EQ((Bytes{0x01, 0x00, 0x4A, 0x09}), Bytes(bytes.begin(), bytes.begin() + 4));
    EXPECT_EQ(ExpectedRecordsFile(), bytes);

    // Entry k = 3 * place + 9 * location + 45 * difficulty + mode - 1.
    const int k = 3 * 0 + 9 * 3 + 45 * 2 + 2;
    const Bytes entry(bytes.begin() + 4 + 10 * k, bytes.begin() + 14 + 10 * k);
    EXPECT_EQ((Bytes{'Q', 'R', 'S', 0, 4, 0, 1, 0, 0x34, 0x12}), entry);

    // The second entry is mode 2, difficulty 0, location 0, place 0.
    const TRecordEntry& second = gSaveData.records[1][0][0][0];
    // Entry 1 starts at byte 14: name at 14, pilot at 18, plane at 20, score at 22. Comparing the
    // low bytes is enough for these small values, and 50 is the default first-place score.
    EXPECT_EQ(0, std::memcmp(&bytes[14], second.szName, 4));
    EXPECT_EQ(second.nPilot, bytes[18]);
    EXPECT_EQ(second.nPlane, bytes[20]);
    EXPECT_EQ(50, bytes[22]);
}

TEST_F(SaveData, RoundTripOfEveryField)
{
    FillDistinctRecords();
    TSaveData saved;
    std::memcpy(&saved, &gSaveData, sizeof(saved));
    // All five options are given values that differ from their defaults, so a field that was not
    // saved or not loaded would show.
    gGameOptions.nDifficulty = 2;
    gGameOptions.nControlType = 2;
    gGameOptions.nButtonSide = 0;
    gGameOptions.nTiltResponse = 1;
    gGameOptions.nCameraType = 1;
    ASSERT_EQ(0, SaveFlitwingData());
    ASSERT_EQ(0, SaveFlitwingOptions());

    // Wiping memory between save and load means that matching values afterwards can only have come
    // from the files.
    std::memset(gSaveData.records, 0, sizeof(gSaveData.records));
    SetDefaultGameOptions();
    ASSERT_EQ(0, LoadFlitwingData());
    ASSERT_EQ(0, LoadFlitwingOptions());

    EXPECT_EQ(0, std::memcmp(saved.records, gSaveData.records, sizeof(saved.records)));
    EXPECT_EQ(2, gGameOptions.nDifficulty);
    EXPECT_EQ(2, gGameOptions.nControlType);
    EXPECT_EQ(0, gGameOptions.nButtonSide);
    EXPECT_EQ(1, gGameOptions.nTiltResponse);
    EXPECT_EQ(1, gGameOptions.nCameraType);
    EXPECT_EQ(2, gGameInput.nControlType); // handed on by the loader
}

TEST_F(SaveData, ShortRecordsFileKeepsWhatItLacks)
{
    FillDistinctRecords();
    const Bytes full = ExpectedRecordsFile();
    std::memset(gSaveData.records, 0, sizeof(gSaveData.records)); // as at start-up

    // The header and the first ten entries, plus half of the eleventh.
    WriteRecords(Bytes(full.begin(), full.begin() + 104 + 5));
    ASSERT_EQ(0, LoadFlitwingData());

    const Bytes loaded = ExpectedRecordsFile();
    EXPECT_TRUE(std::equal(full.begin(), full.begin() + 104, loaded.begin()));
    // The half-read eleventh entry must be dropped whole, so the remaining 1250 bytes stay at the
    // zeros set before the load.
    EXPECT_EQ(Bytes(1354 - 104, 0), Bytes(loaded.begin() + 104, loaded.end()));
}

TEST_F(SaveData, OversizedRecordsFileReadsItsEntries)
{
    FillDistinctRecords();
    Bytes file = ExpectedRecordsFile();
    file.resize(file.size() + 5000, 0xEE);
    // Memory has to differ from the file before the load, or a loader that did nothing would pass.
    SetDefaultRecordTables();
    WriteRecords(file);
    ASSERT_EQ(0, LoadFlitwingData());
    // The 5000 trailing bytes are ignored and do not make the load fail.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 1354), ExpectedRecordsFile());
}

TEST_F(SaveData, RejectedRecordsFilesLeaveTheTables)
{
    const Bytes good = ExpectedRecordsFile();
    // The bad files are made from the default tables, and memory is then filled with other values.
    // If one were wrongly accepted, or partly read before being refused, the comparison with the
    // earlier copy would fail.
    Bytes wrongCheck = good;
    wrongCheck[2] = 0x4B;
    Bytes wrongTag = good;
    wrongTag[0] = 2;
    // Besides the two altered header words: an empty file, a header cut off after three bytes, and
    // a file of the right length whose header is wrong.
    const Bytes cases[] = {wrongCheck, wrongTag, Bytes{}, Bytes{0x01, 0x00, 0x4A}, Bytes(1354, 0xFF)};
    FillDistinctRecords();
    TSaveData before;
    std::memcpy(&before, &gSaveData, sizeof(before));
    for (const Bytes& bytes : cases)
    {
        SCOPED_TRACE(bytes.size());
        WriteRecords(bytes);
        EXPECT_EQ(1, LoadFlitwingData());
        EXPECT_EQ(0, std::memcmp(before.records, gSaveData.records, sizeof(before.records)));
        EXPECT_EQ(bytes, TempDir::Read(RecordsPath())); // nothing written back
    }
    ::unlink(RecordsPath().c_str());
    EXPECT_EQ(1, LoadFlitwingData()); // missing
}

TEST_F(SaveData, LoadedRecordsAreMadeSafeToUse)
{
    Bytes file;
    PutWord(&file, 1);
    PutWord(&file, 0x094A);
    // A name without a terminator, pilot 9 and plane 0xFFFF, with an ordinary score of 5. The file
    // is still accepted: the name is cut to three letters and the two numbers are brought into
    // range. The test fixes the limits (below 6 and below 3), not which replacement is chosen.
    const unsigned char hostile[10] = {'A', 'B', 'C', 'D', 9, 0, 0xFF, 0xFF, 5, 0};
    const unsigned char fine[10] = {'X', 'Y', 'Z', 0, 5, 0, 2, 0, 7, 0};
    file.insert(file.end(), hostile, hostile + 10);
    file.insert(file.end(), fine, fine + 10);
    WriteRecords(file);
    ASSERT_EQ(0, LoadFlitwingData());

    const TRecordEntry& first = gSaveData.records[0][0][0][0];
    EXPECT_STREQ("ABC", first.szName);
    EXPECT_LT(first.nPilot, 6);
    EXPECT_LT(first.nPlane, 3);
    EXPECT_EQ(5, first.nScore);
    // The second entry in the file belongs to the next mode, not the next place, because mode
    // varies fastest. Valid fields must come through unchanged.
    const TRecordEntry& second = gSaveData.records[1][0][0][0];
    EXPECT_STREQ("XYZ", second.szName);
    EXPECT_EQ(5, second.nPilot);
    EXPECT_EQ(2, second.nPlane);
    EXPECT_EQ(7, second.nScore);
}

TEST_F(SaveData, OptionsFileLoadsAndHandsOnControlAndCameraType)
{
    const int cameraBefore = cam::gGameCamera.m_nCameraType;
    // Starts at 0 so that the 1 expected later can only have been handed on by the load.
    cam::gGameCamera.m_nCameraType = 0;
    WriteOptions(OptionsFile(0, 2, 0, 1, 1));
    ASSERT_EQ(0, LoadFlitwingOptions());
    EXPECT_EQ(0, gGameOptions.nDifficulty);
    EXPECT_EQ(2, gGameOptions.nControlType);
    EXPECT_EQ(0, gGameOptions.nButtonSide);
    EXPECT_EQ(1, gGameOptions.nTiltResponse);
    EXPECT_EQ(1, gGameOptions.nCameraType);
    EXPECT_EQ(2, gGameInput.nControlType);
    EXPECT_EQ(1, cam::gGameCamera.m_nCameraType);

    // A rejected file hands nothing on.
    WriteOptions(OptionsFile(0, 0, 0, 0, 5));
    EXPECT_EQ(1, LoadFlitwingOptions());
    EXPECT_EQ(1, cam::gGameCamera.m_nCameraType);
    EXPECT_EQ(2, gGameInput.nControlType);
    cam::gGameCamera.m_nCameraType = cameraBefore;
}

TEST_F(SaveData, ShortOptionsFileKeepsDefaultsForWhatItLacks)
{
    const Bytes full = OptionsFile(2, 0, 0, 1, 1);
    // The cut falls 2 bytes into the button side at offset 12. Difficulty 2 and control type 0 are
    // complete and are used. The other three keep their defaults of 1, 0 and 0, although the full
    // file held 0, 1 and 1.
    WriteOptions(Bytes(full.begin(), full.begin() + 12 + 2)); // two values and a half
    ASSERT_EQ(0, LoadFlitwingOptions());
    EXPECT_EQ(2, gGameOptions.nDifficulty);
    EXPECT_EQ(0, gGameOptions.nControlType);
    EXPECT_EQ(1, gGameOptions.nButtonSide);
    EXPECT_EQ(0, gGameOptions.nTiltResponse);
    EXPECT_EQ(0, gGameOptions.nCameraType);
    EXPECT_EQ(0, gGameInput.nControlType);
}

// Out-of-range values reject the file the way a wrong header does.
TEST_F(SaveData, RejectedOptionsFilesChangeNothing)
{
    Bytes wrongCheck = OptionsFile(1, 1, 1, 0, 0);
    wrongCheck[2] = 5;
    Bytes wrongTag = OptionsFile(1, 1, 1, 0, 0);
    wrongTag[0] = 1;
    // The first four values are valid and three of them differ from the defaults, so a loader that
    // stored values as it read them would be caught when it reached the 7.
    Bytes lateBad = OptionsFile(0, 0, 0, 0, 7);
    // The first rows step just outside each range: difficulty and control type accept 0 to 2, the
    // other three 0 or 1. Negative values are refused as well. The last rows cover bad, missing
    // and cut-off headers.
    const Bytes cases[] = {
        OptionsFile(3, 1, 1, 0, 0),  OptionsFile(-1, 1, 1, 0, 0), OptionsFile(1, 3, 1, 0, 0),
        OptionsFile(1, 1, 2, 0, 0),  OptionsFile(1, 1, 1, 2, 0),  OptionsFile(1, 1, 1, 0, 2),
        OptionsFile(1, 1, 1, 0, -5), lateBad,                      wrongCheck,
        wrongTag,                    Bytes{},                      Bytes{0x02, 0x00},
        Bytes(24, 0xFF),
    };
    for (const Bytes& bytes : cases)
    {
        SCOPED_TRACE(testing::PrintToString(bytes));
        SetDefaultGameOptions();
        // Set away from the default of 0, so a loader that fell back to the defaults on a bad file
        // would be noticed too.
        gGameOptions.nTiltResponse = 1;
        WriteOptions(bytes);
        EXPECT_EQ(1, LoadFlitwingOptions());
        EXPECT_EQ(1, gGameOptions.nDifficulty);
        EXPECT_EQ(1, gGameOptions.nControlType);
        EXPECT_EQ(1, gGameOptions.nButtonSide);
        EXPECT_EQ(1, gGameOptions.nTiltResponse);
        EXPECT_EQ(0, gGameOptions.nCameraType);
        EXPECT_EQ(1, gGameInput.nControlType);
    }
}

TEST_F(SaveData, FirstSaveCreatesTheDocumentsDirectory)
{
    // Neither "a" nor "b" exists yet, so the first save has to create three levels of directories.
    // Loading before that fails and must not create them either.
    const std::string nested = m_dir.File("a/b/flitwing");
    ASSERT_EQ(0, BuildSaveFilePaths(nested.c_str()));
    EXPECT_FALSE(Exists(nested)); // building the paths writes nothing
    EXPECT_EQ(1, LoadFlitwingData());
    EXPECT_EQ(1, LoadFlitwingOptions());
    EXPECT_FALSE(Exists(nested));

    ASSERT_EQ(0, SaveFlitwingOptions());
    EXPECT_TRUE(Exists(nested + "/FWOptions.sav"));
    ASSERT_EQ(0, SaveFlitwingData());
    EXPECT_EQ(1354u, TempDir::Read(nested + "/FWScores.sav").size());
}

TEST_F(SaveData, TooLongOrEmptyDocumentsPathFailsCleanly)
{
    const std::string longPath = m_dir.Path() + "/" + std::string(600 - m_dir.Path().size() - 1, 'd');
    ASSERT_EQ(600u, longPath.size());
    // Adding "/FWOptions.sav" (14 characters) to this path gives 512 characters, while
    // "/FWScores.sav" gives 511. The shorter one must be refused along with the longer, so the two
    // paths are set or cleared together.
    const std::string nearLimit = m_dir.Path() + "/" + std::string(512 - 14 - m_dir.Path().size() - 1, 'n');
    for (const std::string& documents : {longPath, std::string(), nearLimit})
    {
        SCOPED_TRACE(documents.size());
        EXPECT_EQ(1, BuildSaveFilePaths(documents.c_str()));
        // SetUp had already stored usable paths. Clearing them on failure keeps later calls from
        // reading or writing the earlier directory, and the four calls below report failure
        // instead.
        EXPECT_STREQ("", gSaveData.szRecordsPath);
        EXPECT_STREQ("", gSaveData.szOptionsPath);
        EXPECT_EQ(1, SaveFlitwingData());
        EXPECT_EQ(1, SaveFlitwingOptions());
        EXPECT_EQ(1, LoadFlitwingData());
        EXPECT_EQ(1, LoadFlitwingOptions());
    }
    EXPECT_FALSE(Exists(longPath.substr(0, 200)));
    EXPECT_FALSE(Exists(nearLimit));
    // Null and a path made only of slashes are refused like the overlong ones.
    EXPECT_EQ(1, BuildSaveFilePaths(nullptr));
    EXPECT_EQ(1, BuildSaveFilePaths("/"));
    EXPECT_EQ(1, BuildSaveFilePaths("//"));
    EXPECT_STREQ("", gSaveData.szRecordsPath);

    // The longest the path resolver accepts fits, and one more is refused
    // by the same limit. (Split into directories: one name may not pass 255
    // characters.)
    const std::size_t limit = core::iphone::MAX_DOCUMENTS_PATH_LENGTH;
    std::string longest = m_dir.Path();
    // Each pass adds 101 characters and stops while there is still room for a last piece. With 50
    // characters and a limit of 300, for example, the path grows to 151 and 252, and the final
    // slash and 47 letters bring it to exactly 300.
    while (longest.size() + 101 < limit)
    {
        longest += "/" + std::string(100, 'k');
    }
    longest += "/" + std::string(limit - longest.size() - 1, 'k');
    ASSERT_EQ(limit, longest.size());
    EXPECT_EQ(1, BuildSaveFilePaths((longest + "k").c_str()));
    ASSERT_EQ(0, BuildSaveFilePaths(longest.c_str()));
    EXPECT_EQ(longest + "/FWOptions.sav", gSaveData.szOptionsPath);
    // An accepted path must also work in use, including the creation of the nested directories.
    EXPECT_EQ(0, SaveFlitwingOptions());
    EXPECT_EQ(0, LoadFlitwingOptions());
}

TEST_F(SaveData, FailedSaveKeepsTheOldFile)
{
    ASSERT_EQ(0, SaveFlitwingData());
    ASSERT_EQ(0, SaveFlitwingOptions());
    const Bytes oldRecords = TempDir::Read(RecordsPath());
    const Bytes oldOptions = TempDir::Read(OptionsPath());
    // Changes the tables so that a partly or wholly written new file would differ from the old
    // one.
    FillDistinctRecords();
    gGameOptions.nDifficulty = 0;

    // The disk fills up mid-write (a file size limit in a child process).
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0)
    {
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignoring it makes
        // the write fail with an error that the saver can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes is well below the 1354 of the records file, so the write cannot complete. The
        // child exits through _exit, which skips the exit handlers and buffered output inherited
        // from the parent, and returns 0 when the save reported failure as expected.
        struct rlimit limit = {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(SaveFlitwingData() == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // The exit status has a meaning only if the child ended normally, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the failed save was reported as success";
    EXPECT_EQ(oldRecords, TempDir::Read(RecordsPath()));
    // An exact listing also shows that the failed save removed its unfinished file.
    EXPECT_EQ((std::vector<std::string>{"FWOptions.sav", "FWScores.sav"}), TempDir::Names(m_documents));
}

// What may sit beside the save files: each kind is planted at the old fixed
// temporary names and at other likely ones.
enum EPlanted
{
    PLANTED_LINK_TO_A_FILE,
    PLANTED_DANGLING_LINK,
    PLANTED_DIRECTORY,
    PLANTED_FIFO
};

// Whatever is planted is never followed, written or removed, every other
// file stays as it was, and the saves (first and later ones) still succeed.
TEST_F(SaveData, NothingPlantedBesideTheSaveFilesIsFollowedOrWritten)
{
    const std::string victim = m_dir.Write("victim", {'m', 'i', 'n', 'e'});
    // Target of the dangling links. It must stay missing, since writing through such a link could
    // create it.
    const std::string nowhere = m_dir.File("created-through-a-link");
    std::vector<std::string> planted;
    for (const char* save : {"FWScores.sav", "FWOptions.sav"})
    {
        // Combined with the two save names these give 14 entries, such as "FWScores.sav.tmp" and
        // ".FWOptions.sav.swp". "XXXXXX" is taken literally here.
        for (const char* pattern : {"%s.tmp", ".%s.tmp", "%s.new", "%s~", "%s.XXXXXX", "%s.tmp.1", ".%s.swp"})
        {
            char name[64];
            std::snprintf(name, sizeof(name), pattern, save);
            planted.push_back(name);
        }
    }
    for (EPlanted kind : {PLANTED_LINK_TO_A_FILE, PLANTED_DANGLING_LINK, PLANTED_DIRECTORY, PLANTED_FIFO})
    {
        SCOPED_TRACE(kind);
        m_documents = m_dir.MakeDir("docs" + std::to_string(kind));
        ASSERT_EQ(0, BuildSaveFilePaths(m_documents.c_str()));
        for (const std::string& name : planted)
        {
            const std::string path = m_documents + "/" + name;
            const int made = kind == PLANTED_LINK_TO_A_FILE ? ::symlink(victim.c_str(), path.c_str())
                             : kind == PLANTED_DANGLING_LINK ? ::symlink(nowhere.c_str(), path.c_str())
                             : kind == PLANTED_DIRECTORY     ? ::mkdir(path.c_str(), 0700)
                                                             : ::mkfifo(path.c_str(), 0600);
            ASSERT_EQ(0, made) << name;
        }
        // Round 0 saves with no save file present and round 1 replaces an existing one. A FIFO
        // opened for writing with no reader would normally block, so a saver that opened one would
        // hang here.
        for (int round = 0; round < 2; ++round)
        {
            gGameOptions.nDifficulty = round;
            EXPECT_EQ(0, SaveFlitwingData());
            EXPECT_EQ(0, SaveFlitwingOptions());
        }
        EXPECT_EQ(1354u, TempDir::Read(RecordsPath()).size());
        // Byte 4 is the low byte of the difficulty, which is 1 only after the second round.
        EXPECT_EQ(1, TempDir::Read(OptionsPath())[4]) << "the later save is the one kept";
        EXPECT_EQ((Bytes{'m', 'i', 'n', 'e'}), TempDir::Read(victim));
        EXPECT_FALSE(Exists(nowhere));
        std::vector<std::string> expected = planted;
        expected.push_back("FWOptions.sav");
        expected.push_back("FWScores.sav");
        // The lists are compared in order. Equality means that no planted entry was removed and no
        // temporary file was left.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, TempDir::Names(m_documents));
        for (const std::string& name : planted)
        {
            struct stat info;
            // lstat looks at the entry itself. stat would follow the links and report the target's
            // type, or fail on the dangling ones.
            ASSERT_EQ(0, ::lstat((m_documents + "/" + name).c_str(), &info)) << name;
            // A planted directory must also still be empty, in case a file was moved or created
            // inside it.
            const bool same = kind == PLANTED_DIRECTORY ? S_ISDIR(info.st_mode) && TempDir::Names(m_documents + "/" + name).empty()
                              : kind == PLANTED_FIFO    ? S_ISFIFO(info.st_mode)
                                                        : S_ISLNK(info.st_mode);
            EXPECT_TRUE(same) << name;
        }
    }
}

TEST_F(SaveData, DocumentsDirectoryThatIsAFile)
{
    // Written directly through m_dir because WriteRecords would make "docs" a directory. With a
    // regular file in that place, saving and loading must fail and leave its contents alone.
    m_dir.Write("docs", {'k', 'e', 'e', 'p'});
    EXPECT_EQ(1, SaveFlitwingData());
    EXPECT_EQ(1, SaveFlitwingOptions());
    EXPECT_EQ(1, LoadFlitwingData());
    EXPECT_EQ((Bytes{'k', 'e', 'e', 'p'}), TempDir::Read(m_documents));
}

} // namespace
