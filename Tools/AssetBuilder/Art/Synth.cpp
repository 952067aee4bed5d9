/*
 * Creates and processes mono sample buffers for building sounds. Tone and Noise make a buffer, and
 * the shaping, filtering, mixing and level functions then change one in place, so they can be
 * chained as a sound needs. Times are in seconds and become sample positions through kSampleRate.
 * Nothing clips the values, so a mix may exceed 1.0 until Normalise scales it.
 */
#include "Art/Synth.h"

#include <algorithm>
#include <cmath>

namespace art
{

    namespace
    {

        constexpr double kTwoPi = 6.283185307179586;

        double WaveAt(Wave wave, double phase)
        {
            // phase counts whole cycles; floor leaves just the fraction, even for a negative
            // phase. Sine starts at 0, while Saw and Triangle start at -1.
            const double p = phase - std::floor(phase);
            switch (wave)
            {
            case Wave::Sine:
                return std::sin(kTwoPi * p);
            case Wave::Square:
                return p < 0.5 ? 1.0 : -1.0;
            case Wave::Saw:
                return 2.0 * p - 1.0;
            case Wave::Triangle:
                return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
            }
            return 0.0;
        }

        double OnePoleCoefficient(double cutoff)
        {
            // The clamp keeps the cutoff above zero and below half the sample rate, so the
            // coefficient stays between 0 and about 0.94 and the filter is stable.
            const double c = std::clamp(cutoff, 1.0, kSampleRate * 0.45);
            return 1.0 - std::exp(-kTwoPi * c / kSampleRate);
        }

    } // namespace

    int SampleCount(double seconds)
    {
        // At least one sample, so a zero length still gives a buffer that is not empty.
        return std::max(1, static_cast<int>(std::lround(seconds * kSampleRate)));
    }

    Samples Tone(double seconds, const std::function<double(double)>& freq, Wave wave)
    {
        Samples out(SampleCount(seconds));
        double phase = 0.0;
        for (size_t i = 0; i < out.size(); ++i)
        {
            const double t = static_cast<double>(i) / kSampleRate;
            out[i] = static_cast<float>(WaveAt(wave, phase));
            // Adding up the phase step by step keeps the wave continuous while freq changes;
            // freq(t) * t would give the wrong pitch during a slide.
            phase += freq(t) / kSampleRate;
        }
        return out;
    }

    Samples Tone(double seconds, double freq, Wave wave)
    {
        return Tone(
            seconds, [freq](double) { return freq; }, wave);
    }

    Samples Noise(double seconds, uint32_t seed)
    {
        Samples out(SampleCount(seconds));
        uint32_t state = seed * 2654435761u + 1u;
        for (float& v : out)
        {
            // Unsigned arithmetic wraps by definition, so a given seed yields the same noise each
            // time. The low bits of such a generator repeat quickly, hence the shift that keeps
            // the top 24; they map to -1.0 up to just under 1.0.
            state = state * 1664525u + 1013904223u;
            v = static_cast<float>((state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0);
        }
        return out;
    }

    void Envelope(Samples& s, double attack, double decay)
    {
        const double fade = 0.005;
        const double total = static_cast<double>(s.size()) / kSampleRate;
        Shape(s,
              [=](double t)
              {
                  // The attack test also prevents a division by zero when attack is 0. After the
                  // attack, a decay of 0.35 brings the gain to 0.37 after 0.35 s and to 0.14 after
                  // 0.7 s.
                  double g = attack > 0.0 && t < attack ? t / attack : std::exp(-(t - attack) / decay);
                  if (t > total - fade)
                  {
                      g *= std::max(0.0, (total - t) / fade);
                  }
                  return g;
              });
    }

    void Shape(Samples& s, const std::function<double(double)>& gain)
    {
        for (size_t i = 0; i < s.size(); ++i)
        {
            s[i] = static_cast<float>(s[i] * gain(static_cast<double>(i) / kSampleRate));
        }
    }

    void LowPass(Samples& s, const std::function<double(double)>& cutoff)
    {
        double y = 0.0;
        for (size_t i = 0; i < s.size(); ++i)
        {
            // The cutoff is evaluated again for each sample so that it can move during the sound.
            const double a = OnePoleCoefficient(cutoff(static_cast<double>(i) / kSampleRate));
            y += a * (s[i] - y);
            s[i] = static_cast<float>(y);
        }
    }

    void LowPass(Samples& s, double cutoff)
    {
        LowPass(s, [cutoff](double) { return cutoff; });
    }

    void HighPass(Samples& s, double cutoff)
    {
        const double a = OnePoleCoefficient(cutoff);
        double low = 0.0;
        for (float& v : s)
        {
            low += a * (v - low);
            // Taking away what the low-pass keeps leaves the highs.
            v = static_cast<float>(v - low);
        }
    }

    void BandPass(Samples& s, double centre, double q)
    {
        const double w0 = kTwoPi * centre / kSampleRate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double b0 = alpha / a0;
        const double b2 = -alpha / a0;
        const double a1 = -2.0 * std::cos(w0) / a0;
        const double a2 = (1.0 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& v : s)
        {
            const double x = v;
            // x1 has no term of its own here, but it must still be stored because it becomes x2
            // for the next sample.
            const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            v = static_cast<float>(y);
        }
    }

    void MixInto(Samples& dst, const Samples& src, double at, double gain)
    {
        // A negative start counts as 0. dst grows with silence when src runs past its end and
        // never shrinks: 0.6 s mixed in at 0.06 s needs 0.66 s.
        const size_t start = static_cast<size_t>(std::max(0.0, at) * kSampleRate);
        if (dst.size() < start + src.size())
        {
            dst.resize(start + src.size(), 0.0f);
        }
        for (size_t i = 0; i < src.size(); ++i)
        {
            dst[start + i] += static_cast<float>(src[i] * gain);
        }
    }

    void Normalise(Samples& s, double peak)
    {
        float max = 0.0f;
        for (float v : s)
        {
            max = std::max(max, std::fabs(v));
        }
        // Silence stays as it is, which avoids a division by zero. Otherwise the gain can raise or
        // lower the level: a maximum of 1.6 with a peak of 0.8 gives 0.5.
        if (max > 0.0f)
        {
            const double g = peak / max;
            for (float& v : s)
            {
                v = static_cast<float>(v * g);
            }
        }
    }

} // namespace art
