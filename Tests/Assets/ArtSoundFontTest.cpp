// The sound effects and the font of the bundle, read with the same libraries
// the game uses.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

using assettest::BundlePath;

// When opened is false the other fields keep their defaults, so tests assert it before they look
// at the rest.
struct Decoded {
    bool opened = false;
    int channels = 0;
    long rate = 0;
    int64_t total = 0;
    int streams = 0;
    std::vector<float> samples;
};

// Opens the file, copies out the stream facts and, on request, the samples. Once ov_fopen has
// succeeded the handle owns the file, and ov_clear closes it.
Decoded Decode(const std::string& path, bool keepSamples)
{
    Decoded out;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        return out;
    }
    out.opened = true;
    const vorbis_info* info = ov_info(&vf, -1);
    out.channels = info ? info->channels : 0;
    out.rate = info ? info->rate : 0;
    out.total = ov_pcm_total(&vf, -1);
    out.streams = static_cast<int>(ov_streams(&vf));
    if (keepSamples) {
        float** pcm = nullptr;
        int section = 0;
        long got = 0;
        // ov_read_float returns the samples read per channel, 0 at the end and a negative number
        // on an error. Both end the loop, so a decoding error shows up as fewer samples than the
        // total.
        while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
            // Only the first channel is kept, which is the whole sound for a mono file. The buffer
            // belongs to the decoder, so the samples are copied before the next read.
            out.samples.insert(out.samples.end(), pcm[0], pcm[0] + got);
        }
    }
    ov_clear(&vf);
    return out;
}

const char* const kSoundFiles[] = {
    "engine.ogg",           "crash.ogg",           "collect_ringnormal.ogg", "collect_ringstar.ogg",
    "balloonpop.ogg",       "collect_coin.ogg",    "collect_dogtag.ogg",     "321countdownTick.ogg",
    "321countdownGO.ogg",   "hiscore_fail.ogg",    "hiscore_success.ogg",    "menu_fwd.ogg",
    "menu_back.ogg",        "menu_select.ogg",     "menu_click.ogg",
};

TEST(ArtSounds, EverySoundIsOneMonoVorbisStreamWithSound)
{
    for (const char* name : kSoundFiles) {
        const Decoded d = Decode(BundlePath(std::string("audio/") + name), true);
        ASSERT_TRUE(d.opened) << name;
        EXPECT_EQ(1, d.channels) << name;
        EXPECT_EQ(1, d.streams) << name;
        EXPECT_GT(d.total, 0) << name;
        EXPECT_EQ(static_cast<size_t>(d.total), d.samples.size()) << name;
        float peak = 0.0f;
        for (float s : d.samples) {
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.2f) << name << " is nearly silent";
        // Lossy coding can overshoot full scale a little, hence a limit slightly above 1.0.
        EXPECT_LE(peak, 1.05f) << name << " clips";
        // One-shot sounds stay short; nothing drags on for long.
        EXPECT_LT(d.total, d.rate * 3) << name;
    }
}

TEST(ArtSounds, EngineLoopJoinsItsEndToItsStart)
{
    const Decoded d = Decode(BundlePath("audio/engine.ogg"), true);
    ASSERT_TRUE(d.opened);
    ASSERT_GT(d.samples.size(), 1000u);
    double meanStep = 0.0;
    // Averages the absolute step between neighbouring samples as a measure of normal movement. The
    // size check above keeps the divisor from being zero.
    for (size_t i = 1; i < d.samples.size(); ++i) {
        meanStep += std::fabs(d.samples[i] - d.samples[i - 1]);
    }
    meanStep /= static_cast<double>(d.samples.size() - 1);
    // Across the loop point the wave moves no more than it does anywhere else.
    const double seam = std::fabs(d.samples.front() - d.samples.back());
    // With a mean step of 0.02 the seam may be up to 0.09. The added 0.01 leaves some room when
    // the wave is very quiet.
    EXPECT_LT(seam, 4.0 * meanStep + 0.01);
    // A whole second, so every partial completes its cycles.
    EXPECT_EQ(d.rate, d.total);
}

TEST(ArtFont, ShippedFontOpensAndScalesToEveryGameSize)
{
    FT_Library library = nullptr;
    ASSERT_EQ(0, FT_Init_FreeType(&library));
    FT_Face face = nullptr;
    ASSERT_EQ(0, FT_New_Face(library, BundlePath("fonts/QuillfenSans.ttf").c_str(), 0, &face));
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    for (int size : {13, 18, 20, 24, 72}) {
        // FreeType takes sizes in 1/64 point, so 13 is passed as 832. At 72 dpi one point is one
        // pixel.
        EXPECT_EQ(0, FT_Set_Char_Size(face, size * 64, size * 64, 72, 72)) << size;
    }
    // Every printable ASCII character has a glyph.
    for (FT_ULong c = 32; c < 127; ++c) {
        // Index 0 is what FreeType returns for a character the font does not map.
        EXPECT_NE(0u, FT_Get_Char_Index(face, c)) << static_cast<char>(c);
    }
    // The face goes first, because closing the library also destroys the faces it still holds.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace
