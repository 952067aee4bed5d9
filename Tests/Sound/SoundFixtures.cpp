/*
 * Makes the inputs and playback steps that the sound tests share. WAV bytes are put together from
 * little-endian fields and chunks, and get their RIFF header last, in Build. Ogg bytes go from
 * SineFrames through the Vorbis encoder to AppendPage, which can replace the length stated by the
 * final page. Sizes and lengths may be given falsely, so that a loader can be tried on malformed
 * files. The rest writes and reads files, plays a buffer on a source, and runs a scenario that
 * ends its process.
 */
#include "SoundFixtures.h"

#include <AL/al.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace soundtest
{

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, because writing to a stream that did not open leaves it in the
    // failed state.
    if (!out)
    {
        throw std::runtime_error("cannot write " + path);
    }
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Appends the low byte first whatever the machine's own order, and drops bits above the sixteenth:
// 0x1234 becomes 34 12.
void PutLE16(std::string* out, std::uint32_t value)
{
    out->push_back(static_cast<char>(value & 0xff));
    out->push_back(static_cast<char>((value >> 8) & 0xff));
}

void PutLE32(std::string* out, std::uint32_t value)
{
    // The low half goes first, so 8000, or 0x1F40, becomes 40 1F 00 00.
    PutLE16(out, value & 0xffff);
    PutLE16(out, value >> 16);
}

std::string FormatFields(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate,
                         std::uint32_t bits)
{
    // Bits are rounded up to whole bytes: 12 bits take 2 bytes, so a stereo frame takes 4, and at
    // 22050 Hz the byte rate is 88200.
    const std::uint32_t align = channels * ((bits + 7) / 8);
    return FormatFields(tag, channels, rate, rate * align, align, bits);
}

// Writes the values as given without checking that they agree, so a test can state a wrong byte
// rate or block size.
std::string FormatFields(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate,
                         std::uint32_t byteRate, std::uint32_t blockAlign, std::uint32_t bits)
{
    std::string out;
    PutLE16(&out, tag);
    PutLE16(&out, channels);
    PutLE32(&out, rate);
    PutLE32(&out, byteRate);
    PutLE16(&out, blockAlign);
    PutLE16(&out, bits);
    return out;
}

WavBuilder& WavBuilder::Chunk(const char* id, const std::string& body)
{
    RawChunk(id, static_cast<std::uint32_t>(body.size()), body);
    // RIFF chunks start at even offsets. The pad byte is not part of the stated size: a body of 3
    // bytes states 3 and takes up 4.
    if (body.size() % 2 != 0)
    {
        m_chunks.push_back('\0');
    }
    return *this;
}

WavBuilder& WavBuilder::RawChunk(const char* id, std::uint32_t statedSize, const std::string& body)
{
    // Copies exactly four characters, so the id must have at least that many; "fmt " needs its
    // trailing space.
    m_chunks.append(id, 4);
    PutLE32(&m_chunks, statedSize);
    m_chunks += body;
    return *this;
}

std::string WavBuilder::Build() const
{
    // The RIFF size leaves out its own 8-byte header but counts "WAVE". A 24-byte format chunk and
    // a 12-byte data chunk give 4 + 36 = 40 in a file of 48 bytes.
    return Build(static_cast<std::uint32_t>(4 + m_chunks.size()));
}

std::string WavBuilder::Build(std::uint32_t riffSize) const
{
    std::string out = "RIFF";
    PutLE32(&out, riffSize);
    out += "WAVE";
    out += m_chunks;
    return out;
}

std::vector<float> SineFrames(int channels, int rate, int frames, float hz)
{
    std::vector<float> samples(static_cast<size_t>(channels) * frames);
    for (int i = 0; i < frames; ++i)
    {
        const float value = 0.5f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
        for (int c = 0; c < channels; ++c)
        {
            // Every channel gets the same value, so a test may compare any one of them with the
            // wave.
            samples[static_cast<size_t>(i) * channels + c] = value;
        }
    }
    return samples;
}

namespace
{
void AppendPage(std::string* out, ogg_page* page, long long statedFrames)
{
    // Only the page that ends the stream is altered, and a negative statedFrames leaves that one
    // alone as well.
    if (statedFrames >= 0 && ogg_page_eos(page))
    {
        unsigned char* header = page->header;
        for (int i = 0; i < 8; ++i)
        {
            // Bytes 6 to 13 of an Ogg page header hold the granule position, low byte first: 6000,
            // or 0x1770, is stored as 70 17 followed by six zero bytes.
            header[6 + i] = static_cast<unsigned char>((static_cast<unsigned long long>(statedFrames) >> (8 * i)) & 0xff);
        }
        // The checksum covers the header, so without a new one a reader would discard the altered
        // page.
        ogg_page_checksum_set(page);
    }
    out->append(reinterpret_cast<const char*>(page->header), page->header_len);
    out->append(reinterpret_cast<const char*>(page->body), page->body_len);
}
} // namespace

std::string EncodeOgg(const OggParams& params)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, params.channels, params.rate, 0.4f) != 0)
    {
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis_encode_init_vbr failed");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);

    std::string out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out even when they do not fill a page, so that the audio begins
    // on a page of its own, as Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        AppendPage(&out, &page, -1);
    }

    const std::vector<float> samples = SineFrames(params.channels, params.rate, params.frames, params.hz);
    const int chunkFrames = 1024;
    int done = 0;
    bool ended = false;
    bool finished = false;
    // Ends when the page marked as end of stream is out, not when the input runs out. With 4410
    // frames the passes submit 1024 four times, then 314, then the end mark.
    while (!finished)
    {
        const int count = std::min(chunkFrames, params.frames - done);
        if (count > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i)
            {
                for (int c = 0; c < params.channels; ++c)
                {
                    buffer[c][i] = samples[static_cast<size_t>(done + i) * params.channels + c];
                }
            }
            vorbis_analysis_wrote(&dsp, count);
            done += count;
        }
        else if (!ended)
        {
            vorbis_analysis_wrote(&dsp, 0); // end of input
            // Keeps the end of input from being signalled a second time if another pass is needed.
            ended = true;
        }
        // The encoder chooses its own block sizes, so one chunk of input may yield no block or
        // several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0)
            {
                ogg_stream_packetin(&stream, &packet);
                // A page per packet: many pages, so a stated length on the
                // last one is not absorbed into the first page's offset.
                while (ogg_stream_flush(&stream, &page) != 0)
                {
                    AppendPage(&out, &page, params.statedFrames);
                    if (ogg_page_eos(&page))
                    {
                        finished = true;
                    }
                }
            }
        }
    }
    // The block depends on the dsp state and the dsp state on the info, so the info is cleared
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

void PlayOnSource(unsigned int source, unsigned int buffer, bool looping)
{
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_REFERENCE_DISTANCE, 50.0f);
    alSourcef(source, AL_MAX_DISTANCE, 10000.0f);
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    // With a position of zero relative to the listener, the sound stays at the listener wherever a
    // test moves it.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // OpenAL refuses to change the buffer of a playing or paused source; such a source keeps the
    // one it has.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
}

void RunScenarioAndExit(Scenario scenario,
                        const std::vector<std::pair<std::string, std::string>>& env)
{
    for (const auto& entry : env)
    {
        // The final 1 replaces a value inherited from the parent process.
        setenv(entry.first.c_str(), entry.second.c_str(), 1);
    }
    const std::string problems = scenario();
    if (!problems.empty())
    {
        std::fprintf(stderr, "%s\n", problems.c_str());
        // _exit skips the usual cleanup at exit, including the flushing of stdio, so the message
        // is pushed out first.
        std::fflush(stderr);
        _exit(1);
    }
    _exit(0);
}

} // namespace soundtest
