/*
 * Feeds CSound::LoadOGG with streams that EncodeOgg makes in memory, and checks the resulting
 * fields, the decoded samples and the state left by a failure. The bytes can be cut or given a
 * false length before the fixture writes them to its own directory. A result of 0 means loaded and
 * 1 means rejected, and a rejected sound is expected to hold no data.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Endian.h"
#include "File/FileIO.h"
#include "Sound/CSound.h"
#include "SoundFixtures.h"

namespace
{
using soundtest::EncodeOgg;
using soundtest::OggParams;

class SoundOgg : public ::testing::Test
{
protected:
    void SetUp() override { core::EndianCheck(); }

    // Returns the full path, ready for LoadOGG. Writing the same name again replaces the old
    // contents, which the tests that loop over one file name depend on.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.File(name);
        soundtest::WriteFile(path, bytes);
        return path;
    }

    soundtest::TempDir m_dir;
};

// Decoded 16-bit samples of channel 0 as the machine reads them.
std::vector<std::int16_t> Channel0(const snd::CSound& sound)
{
    std::vector<std::int16_t> out;
    // The stride skips the other channels: a stereo frame is 4 bytes, so channel 0 sits at offsets
    // 0, 4, 8 and so on. The sound must have been loaded first, because a channel count of zero
    // would give a stride of zero.
    const int frameBytes = 2 * sound.m_nChannels;
    for (int offset = 0; offset + frameBytes <= sound.m_nDataSize; offset += frameBytes)
    {
        std::int16_t value;
        // Copying the two bytes avoids reading the byte buffer through a pointer of another type
        // or alignment.
        std::memcpy(&value, sound.m_pData + offset, sizeof(value));
        out.push_back(value);
    }
    return out;
}

TEST_F(SoundOgg, MonoAndStereoGiveTheirFormatsAndSizes)
{
    struct Case
    {
        int channels;
        int rate;
        int frames;
        int format;
    };
    // Sizes follow as frames * channels * 2: 8820 bytes for the first case, 32000 for the second,
    // and 2 for the shortest stream, a single mono frame.
    const Case cases[] = {
        {1, 22050, 4410, AL_FORMAT_MONO16},
        {2, 44100, 8000, AL_FORMAT_STEREO16},
        {1, 8000, 1, AL_FORMAT_MONO16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.channels);
        OggParams params;
        params.channels = c.channels;
        params.rate = c.rate;
        params.frames = c.frames;
        const std::string bytes = EncodeOgg(params);
        const std::string path = Write("tone.ogg", bytes);

        snd::CSound sound;
        ASSERT_EQ(0, sound.LoadOGG(path.c_str()));
        EXPECT_EQ(2, sound.m_nType);
        EXPECT_EQ(static_cast<int>(bytes.size()), sound.m_nFileSize);
        EXPECT_STREQ("tone.ogg", sound.m_file.szNameExt);
        EXPECT_EQ(c.format, sound.m_nFormat);
        EXPECT_EQ(c.channels, sound.m_nChannels);
        EXPECT_EQ(c.rate, sound.m_nFrequency);
        EXPECT_EQ(0, sound.m_nBytesPerSecond);
        EXPECT_EQ(c.frames * c.channels * 2, sound.m_nDataSize);
        EXPECT_NE(nullptr, sound.m_pData);
    }
}

// The decoded samples are the encoded sine in the machine's byte order: read
// back as native 16-bit values they follow the wave closely (swapped bytes
// would read as noise of full scale).
TEST_F(SoundOgg, SamplesComeOutInTheMachinesByteOrder)
{
    OggParams params;
    params.channels = 2;
    params.rate = 22050;
    // Integer division gives 5512 frames, a quarter of a second or about 75 periods at 300 Hz.
    params.frames = 22050 / 4;
    params.hz = 300.0f;
    const std::string path = Write("sine.ogg", EncodeOgg(params));

    snd::CSound sound;
    ASSERT_EQ(0, sound.LoadOGG(path.c_str()));
    const std::vector<std::int16_t> decoded = Channel0(sound);
    const std::vector<float> expected = soundtest::SineFrames(2, params.rate, params.frames, params.hz);
    ASSERT_EQ(static_cast<size_t>(params.frames), decoded.size());

    double error = 0.0;
    int peak = 0;
    for (int i = 0; i < params.frames; ++i)
    {
        // The expected samples are interleaved for two channels, so index i * 2 is channel 0.
        // Dividing by 32768 brings the decoded value to the same -1 to 1 scale.
        error += std::fabs(decoded[i] / 32768.0 - expected[static_cast<size_t>(i) * 2]);
        peak = std::max(peak, std::abs(static_cast<int>(decoded[i])));
    }
    // Vorbis is lossy, so the mean error is bounded instead of compared with zero. The sine's
    // amplitude of 0.5 should peak near 16384, and the limits below leave room for coding loss on
    // both sides.
    EXPECT_LT(error / params.frames, 0.02);
    EXPECT_GT(peak, 14000);
    EXPECT_LT(peak, 19000);
}

TEST_F(SoundOgg, StatedLengthBeyondTheStreamKeepsTheSizeAndSilence)
{
    OggParams params;
    params.frames = 2000;
    params.statedFrames = 6000;
    const std::string path = Write("long.ogg", EncodeOgg(params));

    snd::CSound sound;
    ASSERT_EQ(0, sound.LoadOGG(path.c_str()));
    // The size follows the stated 6000 mono frames, 12000 bytes, although only 2000 frames were
    // encoded.
    ASSERT_EQ(6000 * 2, sound.m_nDataSize);
    const std::vector<std::int16_t> decoded = Channel0(sound);
    // Past the last decoded block (at most 2048 frames beyond the input).
    for (size_t i = 2000 + 2048; i < decoded.size(); ++i)
    {
        ASSERT_EQ(0, decoded[i]) << "frame " << i;
    }
}

TEST_F(SoundOgg, HostileOrBrokenStreamsFailCleanly)
{
    OggParams huge;
    huge.frames = 1000;
    huge.statedFrames = 1LL << 40; // a size that overflows any buffer
    OggParams large;
    large.frames = 1000;
    // At 2 bytes a frame this is 80,000,000 bytes, which an int can hold, so a check for overflow
    // alone would let it through. The length has to be weighed against the size of the file.
    large.statedFrames = 40000000; // fits in memory but not in a file this small
    OggParams surround;
    // EncodeOgg throws if the encoder refuses its parameters, so this stream is well formed and
    // the rejection has to come from LoadOGG.
    surround.channels = 3;
    OggParams normal;
    const std::string good = EncodeOgg(normal);

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"overflowing_length", EncodeOgg(huge)},
        {"length_beyond_what_the_file_can_hold", EncodeOgg(large)},
        {"three_channels", EncodeOgg(surround)},
        {"cut_inside_the_headers", good.substr(0, 200)},
        {"not_ogg", std::string(4096, 'x')},
        {"empty", std::string()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = Write(std::string(c.name) + ".ogg", c.bytes);
        snd::CSound sound;
        EXPECT_EQ(1, sound.LoadOGG(path.c_str()));
        EXPECT_EQ(nullptr, sound.m_pData);
        EXPECT_EQ(0, sound.m_nDataSize);
    }
}

// A file cut short anywhere after its headers never reads past what it has:
// it loads with the length its last whole page states, or is rejected.
TEST_F(SoundOgg, TruncatedStreamsDecodeWhatTheyHaveOrFail)
{
    OggParams params;
    params.channels = 2;
    params.frames = 20000;
    const std::string good = EncodeOgg(params);
    // Cuts in steps of an eighth. When the size is not a multiple of eight, the final cut drops
    // just the remainder: 1003 bytes give cuts at 125, 250 and on to 1000.
    for (size_t cut = good.size() / 8; cut < good.size(); cut += good.size() / 8)
    {
        SCOPED_TRACE(cut);
        const std::string path = Write("cut.ogg", good.substr(0, cut));
        snd::CSound sound;
        const int result = sound.LoadOGG(path.c_str());
        if (result == 0)
        {
            // A stereo frame takes 4 bytes, so the full length would be 80000. The last page,
            // which states that length, is damaged or missing in each cut, so the size must come
            // out smaller, and in whole frames.
            EXPECT_LT(sound.m_nDataSize, params.frames * 4);
            EXPECT_EQ(0, sound.m_nDataSize % 4);
        }
        else
        {
            EXPECT_EQ(1, result);
            EXPECT_EQ(nullptr, sound.m_pData);
        }
    }
}

TEST_F(SoundOgg, TheDecoderClosesTheFileOnce)
{
    const std::string path = Write("once.ogg", EncodeOgg(OggParams()));
    const int opened = file::nFilesOpened;
    snd::CSound sound;
    ASSERT_EQ(0, sound.LoadOGG(path.c_str()));
    EXPECT_EQ(opened + 1, file::nFilesOpened);
    // These calls reuse an object that already holds a loaded sound; a null path and a missing
    // file are still reported as 1.
    EXPECT_EQ(1, sound.LoadOGG(nullptr));
    EXPECT_EQ(1, sound.LoadOGG("no/such/file.ogg"));
}

} // namespace
