/*
 * Checks that CSound::Load picks its reader from the file name alone. Valid WAV and Ogg bytes are
 * written under nine names, so a refusal can only come from the name, and a null or empty path is
 * refused in the same way.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Endian.h"
#include "File/FileIO.h"
#include "Sound/CSound.h"
#include "SoundFixtures.h"

namespace
{
using soundtest::FormatFields;
using soundtest::WavBuilder;

TEST(SoundLoad, PicksTheReaderByTheExtensionAsSpelled)
{
    core::EndianCheck();
    soundtest::TempDir dir;
    const std::string wav = WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).Chunk("data", "abcd").Build();
    const std::string ogg = soundtest::EncodeOgg(soundtest::OggParams());

    struct Case
    {
        const char* name;
        const std::string* bytes;
        int result;
        // The expected m_nType: 1 after the WAV reader, 2 after the Ogg reader, 0 when Load
        // refuses the name.
        int type;
    };
    const Case cases[] = {
        {"engine.ogg", &ogg, 0, 2},
        {"ENGINE.OGG", &ogg, 0, 2},
        {"tick.wav", &wav, 0, 1},
        {"TICK.WAV", &wav, 0, 1},
        // Contents would decode: only the spelling decides.
        {"engine.Ogg", &ogg, 1, 0},
        {"tick.Wav", &wav, 1, 0},
        {"engine.oga", &ogg, 1, 0},
        {"engine", &ogg, 1, 0},
        {"tick.wav.txt", &wav, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        soundtest::WriteFile(path, *c.bytes);
        // Read before Load, so that an unchanged counter afterwards shows the name was turned down
        // without a counted open.
        const int opened = file::nFilesOpened;

        snd::CSound sound;
        EXPECT_EQ(c.result, sound.Load(path.c_str()));
        EXPECT_EQ(c.type, sound.m_nType);
        if (c.type == 0)
        {
            EXPECT_EQ(opened, file::nFilesOpened) << "opened a file it does not read";
        }
    }
    snd::CSound sound;
    EXPECT_EQ(1, sound.Load(nullptr));
    EXPECT_EQ(1, sound.Load(""));
}

} // namespace
