#ifndef TOOLS_ASSETBUILDER_ART_SYNTH_H
#define TOOLS_ASSETBUILDER_ART_SYNTH_H

#include <cstdint>
#include <functional>
#include <vector>

namespace art
{

    // Small building blocks for the sound effects: every sound is a buffer of
    // mono float samples at kSampleRate.
    constexpr int kSampleRate = 22050;

    using Samples = std::vector<float>;

    enum class Wave
    {
        Sine,
        Square,
        Saw,
        Triangle
    };

    int SampleCount(double seconds);

    // A tone whose frequency may change over time: freq(t) in Hz, t in seconds.
    Samples Tone(double seconds, const std::function<double(double)>& freq, Wave wave);
    Samples Tone(double seconds, double freq, Wave wave);

    // Seeded white noise in -1 .. 1.
    Samples Noise(double seconds, uint32_t seed);

    // Multiplies by an envelope: attack (linear) then exponential decay with the
    // given time constant; the tail is faded out over the last 5 ms.
    void Envelope(Samples& s, double attack, double decay);
    // Multiplies by an arbitrary gain function of time.
    void Shape(Samples& s, const std::function<double(double)>& gain);
    // One-pole low-pass and high-pass filters (cutoff may vary with time).
    void LowPass(Samples& s, const std::function<double(double)>& cutoff);
    void LowPass(Samples& s, double cutoff);
    void HighPass(Samples& s, double cutoff);
    // Resonant band-pass (biquad) around centre with quality q.
    void BandPass(Samples& s, double centre, double q);

    // Adds src into dst starting at `at` seconds, scaled by gain (dst grows).
    void MixInto(Samples& dst, const Samples& src, double at, double gain);
    // Scales so the peak is `peak`.
    void Normalise(Samples& s, double peak);

} // namespace art

#endif
