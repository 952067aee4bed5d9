/*
 * Assembles WAV files in memory, writes them to a temporary directory, loads them with
 * snd::CSound::LoadWAV and compares the recorded fields and sample bytes. Two tables hold the
 * cases, one for files that must load (result 0) and one for files that must be refused (result
 * 1). RunCases takes each row through the disk and the loader, and ExpectCase judges the outcome.
 * The remaining tests cover the descriptive fields, paths that lead to no file, and using one
 * sound object several times.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>
#include <vector>

#include "Sound/CSound.h"
#include "SoundFixtures.h"

namespace
{
using soundtest::FormatFields;
using soundtest::WavBuilder;

// Recognisable sample bytes: 1, 2, 3, ...
std::string Samples(size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i)
    {
        // The values run from 1 to 250 and then start again, so no sample byte is ever zero. A
        // zero in the loaded data can thus be told apart from a byte that was copied.
        out.push_back(static_cast<char>(1 + i % 250));
    }
    return out;
}

std::string ListChunkBody()
{
    return "INFOINAM\x05\0\0\0tone\0"; // odd-sized sub-chunk keeps the body odd
}

// One file and what loading it must leave in the sound. The name serves both as the trace text and
// as the file's name on disk, so it has to be usable as a file name.
struct WavCase
{
    const char* name;
    std::string file;
    int result;
    int format;           // expected m_nFormat (0: none recorded)
    int dataSize;         // expected m_nDataSize
    // When empty, m_pData must be null. Otherwise exactly this many bytes are compared, zeros
    // included.
    std::string data;     // expected sample bytes; empty: no data at all
};

// Well formed here means that LoadWAV returns 0, which does not promise samples: a float format,
// or a data chunk standing before the fmt chunk, gives success with a size of 0 and no data.
std::vector<WavCase> WellFormedCases()
{
    const std::string pcm16 = Samples(64);
    // The first three frames take 6 bytes and are kept, and the seventh byte must come back as
    // zero in place of the sample value 7. The recorded size still counts all 7 bytes.
    std::string partialFrame = Samples(6);
    partialFrame.push_back('\0'); // 7 bytes of 16-bit mono: the last one is not a whole frame

    // Chunk pads an odd body and RawChunk does not, so the odd sizes 33 and 5 test the end of a
    // chunk with and without the extra byte. The first data chunk wins, with the format known at
    // that point: later data or fmt chunks change nothing. A RIFF size of 4 covers just the "WAVE"
    // tag, so the walk ends before any chunk and even the format stays 0, while an oversized one
    // is bounded by the file's real end.
    return {
        {"fmt_list_data", WavBuilder().Chunk("fmt ", FormatFields(1, 1, 22050, 16))
                              .Chunk("LIST", ListChunkBody())
                              .Chunk("data", pcm16).Build(),
         0, AL_FORMAT_MONO16, 64, pcm16},
        {"mono8", WavBuilder().Chunk("fmt ", FormatFields(1, 1, 11025, 8)).Chunk("data", Samples(33)).Build(),
         0, AL_FORMAT_MONO8, 33, Samples(33)},
        {"stereo8", WavBuilder().Chunk("fmt ", FormatFields(1, 2, 11025, 8)).Chunk("data", Samples(32)).Build(),
         0, AL_FORMAT_STEREO8, 32, Samples(32)},
        {"stereo16", WavBuilder().Chunk("fmt ", FormatFields(1, 2, 44100, 16)).Chunk("data", Samples(40)).Build(),
         0, AL_FORMAT_STEREO16, 40, Samples(40)},
        {"stereo24_taken_as_16", WavBuilder().Chunk("fmt ", FormatFields(1, 2, 44100, 24)).Chunk("data", Samples(36)).Build(),
         0, AL_FORMAT_STEREO16, 36, Samples(36)},
        {"float_format_loads_without_data",
         WavBuilder().Chunk("fmt ", FormatFields(3, 1, 44100, 32)).Chunk("data", Samples(16)).Build(),
         0, 0, 0, ""},
        {"extended_fmt_chunk", WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16) + std::string("\0\0", 2))
                                   .Chunk("data", Samples(8)).Build(),
         0, AL_FORMAT_MONO16, 8, Samples(8)},
        {"data_before_fmt_is_passed_over",
         WavBuilder().Chunk("data", Samples(8)).Chunk("fmt ", FormatFields(1, 1, 8000, 16)).Build(),
         0, AL_FORMAT_MONO16, 0, ""},
        {"smpl_after_data_is_passed_over",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).Chunk("data", Samples(5))
             .Chunk("smpl", std::string(36, '\x7f')).Build(),
         0, AL_FORMAT_MONO8, 5, Samples(5)},
        {"partial_last_frame_left_zero",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16)).RawChunk("data", 7, Samples(7)).Build(),
         0, AL_FORMAT_MONO16, 7, partialFrame},
        {"odd_last_chunk_without_pad_byte",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).RawChunk("data", 5, Samples(5)).Build(),
         0, AL_FORMAT_MONO8, 5, Samples(5)},
        {"second_data_chunk_passed_over",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).Chunk("data", Samples(4))
             .Chunk("data", std::string(4000, '\x55')).Build(),
         0, AL_FORMAT_MONO8, 4, Samples(4)},
        {"fmt_after_the_data_does_not_relabel_it",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).Chunk("data", Samples(6))
             .Chunk("fmt ", FormatFields(1, 2, 8000, 16)).Build(),
         0, AL_FORMAT_MONO8, 6, Samples(6)},
        {"riff_size_past_the_end_walks_to_the_end",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).Chunk("data", Samples(6)).Build(0xffffffffu),
         0, AL_FORMAT_MONO8, 6, Samples(6)},
        // A last chunk that claims more than the file has ends the walk as
        // the file's end does: what was read is kept.
        {"list_size_past_end_of_file",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16)).RawChunk("LIST", 5000, "INFO").Build(),
         0, AL_FORMAT_MONO16, 0, ""},
        {"list_past_end_after_the_data",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16)).Chunk("data", Samples(8))
             .RawChunk("LIST", 0xfffffff0u, "INFO").Build(),
         0, AL_FORMAT_MONO16, 8, Samples(8)},
        {"chunk_past_end_after_the_data",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).Chunk("data", Samples(4))
             .RawChunk("smpl", 4096, "x").Build(),
         0, AL_FORMAT_MONO8, 4, Samples(4)},
        {"riff_size_covering_no_chunk", WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8))
                                            .Chunk("data", Samples(6)).Build(4),
         0, 0, 0, ""},
    };
}

// Files that must give 1, a size of 0 and no data. A data or fmt chunk that claims more bytes than
// the file holds is refused, unlike an overlong LIST or smpl chunk, which the other table accepts.
std::vector<WavCase> MalformedCases()
{
    // Rows that pass byte rate and block align themselves keep the other fields plausible, so that
    // the one bad field must cause the refusal: the file without channels still has a block align
    // of 1. The fmt chunk cut to 14 bytes lacks its last field, the bits per sample. The rate
    // 0x80000000 is one more than a signed 32-bit integer can hold. The 7-byte header is built
    // with an explicit length because it contains zero bytes.
    return {
        {"data_size_past_end_of_file",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16)).RawChunk("data", 100000, Samples(10)).Build(),
         1, 0, 0, ""},
        {"data_size_all_ones",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16)).RawChunk("data", 0xffffffffu, Samples(10)).Build(),
         1, 0, 0, ""},
        {"fmt_size_past_end_of_file",
         WavBuilder().RawChunk("fmt ", 5000, FormatFields(1, 1, 8000, 16)).Build(),
         1, 0, 0, ""},
        {"fmt_shorter_than_its_fields",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16).substr(0, 14)).Chunk("data", Samples(8)).Build(),
         1, 0, 0, ""},
        {"block_align_zero",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 16000, 0, 16)).Chunk("data", Samples(8)).Build(),
         1, 0, 0, ""},
        {"six_channels",
         WavBuilder().Chunk("fmt ", FormatFields(1, 6, 8000, 16)).Chunk("data", Samples(24)).Build(),
         1, 0, 0, ""},
        {"zero_channels",
         WavBuilder().Chunk("fmt ", FormatFields(1, 0, 8000, 8000, 1, 8)).Chunk("data", Samples(8)).Build(),
         1, 0, 0, ""},
        {"sample_rate_beyond_the_field",
         WavBuilder().Chunk("fmt ", FormatFields(1, 1, 0x80000000u, 0x80000000u, 1, 8)).Chunk("data", Samples(8)).Build(),
         1, 0, 0, ""},
        {"shorter_than_the_riff_header", std::string("RIFF\x10\0\0", 7), 1, 0, 0, ""},
        {"empty_file", std::string(), 1, 0, 0, ""},
    };
}

// Compares the sound with its case. The result is passed in because the sound object is not asked
// for it.
void ExpectCase(const WavCase& c, const snd::CSound& sound, int result)
{
    EXPECT_EQ(c.result, result);
    // The format is compared for loaded files alone; what a refused file leaves in m_nFormat is
    // not laid down here. Size and data are checked either way.
    if (c.result == 0)
    {
        EXPECT_EQ(c.format, sound.m_nFormat);
    }
    EXPECT_EQ(c.dataSize, sound.m_nDataSize);
    if (c.data.empty())
    {
        EXPECT_EQ(nullptr, sound.m_pData);
    }
    else
    {
        // Guards the read below. A fatal failure leaves just this function, so RunCases still goes
        // on to the next case.
        ASSERT_NE(nullptr, sound.m_pData);
        // The length is given explicitly because samples are binary: the partial-frame case ends
        // in a zero byte, which a C string comparison would not see.
        EXPECT_EQ(c.data, std::string(reinterpret_cast<const char*>(sound.m_pData), c.data.size()));
    }
}

// The directory outlives all the cases and is removed with its files at the end.
void RunCases(const std::vector<WavCase>& cases)
{
    soundtest::TempDir dir;
    for (const WavCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".wav");
        soundtest::WriteFile(path, c.file);
        // A new sound for each case, so that no format, size or data from the previous file can
        // make a check pass.
        snd::CSound sound;
        const int result = sound.LoadWAV(path.c_str());
        ExpectCase(c, sound, result);
    }
}

TEST(SoundWav, WellFormedFilesLoad)
{
    RunCases(WellFormedCases());
}

TEST(SoundWav, MalformedFilesAreRejectedWithoutData)
{
    RunCases(MalformedCases());
}

TEST(SoundWav, RecordsTheFormatFieldsAndTheFile)
{
    soundtest::TempDir dir;
    const std::string path = dir.File("tone.wav");
    // The LIST chunk between format and data makes sure that the fields are right even when the
    // loader has a chunk to step over.
    const std::string file = WavBuilder().Chunk("fmt ", FormatFields(1, 2, 44100, 16))
                                 .Chunk("LIST", ListChunkBody()).Chunk("data", Samples(16)).Build();
    soundtest::WriteFile(path, file);

    snd::CSound sound;
    ASSERT_EQ(0, sound.LoadWAV(path.c_str()));
    EXPECT_EQ(1, sound.m_nType);
    // The size of the whole file with its headers, not that of the 16 sample bytes.
    EXPECT_EQ(static_cast<int>(file.size()), sound.m_nFileSize);
    // The path is recorded as it was given, and the name is the part after the directory,
    // extension included.
    EXPECT_STREQ(path.c_str(), sound.m_file.szFullPath);
    EXPECT_STREQ("tone.wav", sound.m_file.szNameExt);
    EXPECT_EQ(16, sound.m_nBitsPerSample);
    EXPECT_EQ(44100, sound.m_nFrequency);
    EXPECT_EQ(2, sound.m_nChannels);
    // Two channels of 2 bytes make 4 bytes a frame, so a second takes 44100 * 4 = 176400 bytes.
    EXPECT_EQ(44100 * 4, sound.m_nBytesPerSecond);
}

// A null pointer, an empty path and a file that does not exist all give the same 1 as a malformed
// file. The three calls share one object, which must still hold no data after them.
TEST(SoundWav, MissingOrEmptyPathGivesOne)
{
    snd::CSound sound;
    EXPECT_EQ(1, sound.LoadWAV(nullptr));
    EXPECT_EQ(1, sound.LoadWAV(""));
    EXPECT_EQ(1, sound.LoadWAV("no/such/file.wav"));
    EXPECT_EQ(nullptr, sound.m_pData);
}

TEST(SoundWav, ReloadingDropsTheEarlierSound)
{
    soundtest::TempDir dir;
    const std::string good = dir.File("good.wav");
    const std::string bad = dir.File("bad.wav");
    soundtest::WriteFile(good, WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).Chunk("data", Samples(8)).Build());
    // Its fmt chunk is valid and its data chunk claims 900 bytes but has none, so loading fails at
    // the data, after the format has been read.
    soundtest::WriteFile(bad, WavBuilder().Chunk("fmt ", FormatFields(1, 1, 8000, 8)).RawChunk("data", 900, "").Build());

    snd::CSound sound;
    ASSERT_EQ(0, sound.LoadWAV(good.c_str()));
    ASSERT_NE(nullptr, sound.m_pData);
    // A failed load does not fall back on the sound held before: both the samples and their size
    // must be gone.
    EXPECT_EQ(1, sound.LoadWAV(bad.c_str()));
    EXPECT_EQ(nullptr, sound.m_pData);
    EXPECT_EQ(0, sound.m_nDataSize);

    // The same object must load again after a failure, which also gives Free something to release.
    ASSERT_EQ(0, sound.LoadWAV(good.c_str()));
    EXPECT_EQ(0, sound.Free());
    EXPECT_EQ(nullptr, sound.m_pData);
    // Free is checked for dropping the samples, and Initialise, called after it, for returning the
    // type, format and path to their empty state.
    sound.Initialise();
    EXPECT_EQ(0, sound.m_nType);
    EXPECT_EQ(0, sound.m_nFormat);
    EXPECT_STREQ("", sound.m_file.szFullPath);
}

} // namespace
