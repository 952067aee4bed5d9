#ifndef FLITWING_TESTS_SOUND_SOUNDFIXTURES_H
#define FLITWING_TESTS_SOUND_SOUNDFIXTURES_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"

namespace soundtest
{

// A directory of its own for one test, removed with everything in it.
using TempDir = testsupport::TempDir;

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

void PutLE16(std::string* out, std::uint32_t value);
void PutLE32(std::string* out, std::uint32_t value);

// The 16 bytes of a "fmt " chunk's fields.
std::string FormatFields(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate,
                         std::uint32_t bits);
std::string FormatFields(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate,
                         std::uint32_t byteRate, std::uint32_t blockAlign, std::uint32_t bits);

// A RIFF WAVE file assembled chunk by chunk. Sizes may be stated falsely to
// make malformed files.
class WavBuilder
{
public:
    // A chunk whose stated size is its body's; an odd body gets its pad byte.
    WavBuilder& Chunk(const char* id, const std::string& body);
    // A chunk stating `statedSize` whatever its body holds; no pad byte.
    WavBuilder& RawChunk(const char* id, std::uint32_t statedSize, const std::string& body);
    // The whole file; the RIFF size is the true one unless given.
    std::string Build() const;
    std::string Build(std::uint32_t riffSize) const;

private:
    std::string m_chunks;
};

// Samples of a sine wave, interleaved, amplitude 0.5, `frames` per channel.
std::vector<float> SineFrames(int channels, int rate, int frames, float hz);

struct OggParams
{
    int channels = 1;
    int rate = 22050;
    int frames = 4410;
    float hz = 440.0f;
    // When not negative, the last page states this granule position (the
    // stream's length in sample frames) in place of the true one.
    long long statedFrames = -1;
};

// Encodes a sine wave with libvorbisenc into an Ogg Vorbis file's bytes.
std::string EncodeOgg(const OggParams& params);

// What every user of the sound pool does at each play: sets all of the
// source's parameters, attaches the buffer and starts it.
void PlayOnSource(unsigned int source, unsigned int buffer, bool looping);

// What a scenario finds wrong: "" when all holds.
using Scenario = std::string (*)();

// For a death-test statement: sets the environment, runs the scenario and
// ends the process with 0 when it found nothing wrong, else prints what it
// found and ends with 1. Run in the "threadsafe" death-test style, the
// statement gets a freshly started process, so the environment is in place
// before OpenAL reads its configuration (once per process).
[[noreturn]] void RunScenarioAndExit(Scenario scenario,
                                     const std::vector<std::pair<std::string, std::string>>& env);

} // namespace soundtest

#endif
