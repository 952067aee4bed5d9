/*
 * Synthesises sound effects from oscillators and filtered noise and writes each one as a mono Ogg
 * file. BuildSounds walks the kSounds table, calls each row's generator and hands the samples to
 * the encoder. A typical generator makes layers with Tone or Noise, filters and shapes them, adds
 * them up with MixInto and sets the loudness with Normalise. That step comes last because the
 * layers may add up to more than 1.0. EngineLoop computes its samples directly instead, since its
 * end has to join its start.
 */
#include "Art/Sounds.h"

#include <cmath>
#include <initializer_list>

#include "Art/OggWriter.h"

namespace art
{

    namespace
    {

        constexpr double kPi = 3.141592653589793;

        // A pitched note with a quick attack and an exponential decay.
        Samples Note(double seconds, double freq, Wave wave, double decay, double attack = 0.004)
        {
            Samples s = Tone(seconds, freq, wave);
            // Envelope also fades out the last 5 ms, so a note whose decay outlasts it still ends
            // without a click.
            Envelope(s, attack, decay);
            return s;
        }

        // One note of a Phrase, with times in seconds: at is the start within the phrase, and
        // decay is the time in which the level falls to about 37%.
        struct NoteSpec
        {
            double at;
            double seconds;
            double freq;
            double decay;
        };

        // Notes of one wave mixed at their start times.
        Samples Phrase(Wave wave, std::initializer_list<NoteSpec> notes)
        {
            Samples out;
            for (const NoteSpec& n : notes)
            {
                // out starts empty and MixInto lengthens it as needed, so the phrase ends with its
                // latest note. At a gain of 0.5, two overlapping notes add up to no more than 1.0.
                MixInto(out, Note(n.seconds, n.freq, wave, n.decay), n.at, 0.5);
            }
            return out;
        }

        // A bell-like tone: a few inharmonic partials decaying at different rates.
        Samples Bell(double seconds, double freq, double decay)
        {
            Samples out(SampleCount(seconds), 0.0f);
            // Each row holds a frequency ratio, a gain and a factor on the decay, so higher
            // partials are quieter and die sooner. Bell(0.7, 1046.5, 0.35) gets a second partial
            // of about 2888 Hz at gain 0.5 with a decay of 0.21 s. The gains add up to 1.87, so a
            // mix of bells needs normalising.
            const double partials[][3] = {{1.0, 1.0, 1.0}, {2.76, 0.5, 0.6}, {5.4, 0.25, 0.4}, {8.93, 0.12, 0.25}};
            for (const auto& p : partials)
            {
                Samples s = Tone(seconds, freq * p[0], Wave::Sine);
                Envelope(s, 0.002, decay * p[2]);
                MixInto(out, s, 0.0, p[1]);
            }
            return out;
        }

        Samples Crash()
        {
            const double length = 1.6;
            Samples out(SampleCount(length), 0.0f);
            // The impact: broadband noise closing down from bright to dull.
            Samples noise = Noise(length, 3);
            // The cutoff falls from 6200 Hz at the start towards a floor of 200 Hz.
            LowPass(noise, [](double t) { return 6000.0 * std::exp(-t * 3.0) + 200.0; });
            Envelope(noise, 0.002, 0.35);
            MixInto(out, noise, 0.0, 1.0);
            // A heavy thump that drops in pitch.
            Samples thump = Tone(
                0.5, [](double t) { return 90.0 * std::exp(-t * 4.0) + 30.0; }, Wave::Sine);
            Envelope(thump, 0.002, 0.15);
            MixInto(out, thump, 0.0, 0.9);
            // Metal panels clanging and pieces falling after.
            const double clangs[][3] = {{0.0, 310, 0.25}, {0.12, 520, 0.15}, {0.31, 410, 0.12}, {0.55, 730, 0.08}};
            for (const auto& c : clangs)
            {
                MixInto(out, Bell(0.6, c[1], 0.12), c[0], c[2]);
            }
            Samples rattle = Noise(0.8, 8);
            BandPass(rattle, 2500, 2.0);
            // The sine swings the gain between 0 and 1 nine to ten times a second, which breaks
            // the steady noise into separate bursts, while the exponential makes them die away.
            Shape(rattle, [](double t) { return (0.5 + 0.5 * std::sin(t * 60)) * std::exp(-t * 4); });
            MixInto(out, rattle, 0.35, 0.4);
            Normalise(out, 0.9);
            return out;
        }

        Samples RingNormal()
        {
            Samples out;
            MixInto(out, Bell(0.7, 1046.5, 0.35), 0.0, 0.6);
            MixInto(out, Bell(0.6, 1568.0, 0.3), 0.06, 0.5);
            Samples whoosh = Noise(0.3, 12);
            BandPass(whoosh, 1800, 1.0);
            // Half a sine period over 0.3 s swells from silence and returns to it. The divisor has
            // to match the length given to Noise.
            Shape(whoosh, [](double t) { return std::sin(kPi * t / 0.3); });
            MixInto(out, whoosh, 0.0, 0.3);
            // With a decay of 10 s this hardly changes the level, about 7% down after 0.7 s; what
            // counts is the 5 ms fade that Envelope puts on the end of the whole mix.
            Envelope(out, 0.0, 10.0);
            Normalise(out, 0.8);
            return out;
        }

        Samples RingStar()
        {
            Samples out;
            const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
            for (int i = 0; i < 5; ++i)
            {
                // Notes start 0.07 s apart but last 0.8 s, so all five ring together from 0.28 s
                // to 0.8 s.
                MixInto(out, Bell(0.8, notes[i], 0.3), i * 0.07, 0.5);
            }
            // Shimmer: a high glittering noise tail.
            Samples glitter = Noise(1.0, 17);
            BandPass(glitter, 6000, 3.0);
            Shape(glitter, [](double t) { return (0.6 + 0.4 * std::sin(t * 90)) * std::exp(-t * 3); });
            MixInto(out, glitter, 0.1, 0.4);
            Envelope(out, 0.0, 10.0);
            Normalise(out, 0.85);
            return out;
        }

        Samples BalloonPop()
        {
            Samples pop = Noise(0.12, 21);
            BandPass(pop, 1400, 0.8);
            Envelope(pop, 0.0005, 0.02);
            Samples thump = Tone(
                0.1, [](double t) { return 180.0 - 900.0 * t; }, Wave::Sine);
            Envelope(thump, 0.001, 0.025);
            // The pop itself is the mix buffer. The thump lasts 0.1 s against the pop's 0.12 s, so
            // the length does not change.
            MixInto(pop, thump, 0.0, 0.6);
            Normalise(pop, 0.95);
            return pop;
        }

        Samples Coin()
        {
            // A decay of 1.0 s keeps the first note almost level for its 0.08 s. The second starts
            // at 0.075 s, just as the first's 5 ms end fade begins, so one passes into the other
            // without a gap.
            Samples out = Phrase(Wave::Square, {{0.0, 0.08, 987.8, 1.0}, {0.075, 0.45, 1318.5, 0.15}});
            LowPass(out, 5000);
            Normalise(out, 0.7);
            return out;
        }

        Samples DogTag()
        {
            Samples out;
            // Two thin metal tags clinking on a chain, then a rattle.
            MixInto(out, Bell(0.4, 2300, 0.08), 0.0, 0.5);
            MixInto(out, Bell(0.4, 2750, 0.07), 0.06, 0.45);
            MixInto(out, Bell(0.3, 2450, 0.05), 0.15, 0.3);
            Samples chain = Noise(0.3, 31);
            BandPass(chain, 4500, 2.5);
            // The absolute value dips to silence at each zero of the sine, about 45 times a
            // second, which turns the noise into fast clinks.
            Shape(chain, [](double t) { return std::fabs(std::sin(t * 140)) * std::exp(-t * 10); });
            MixInto(out, chain, 0.02, 0.5);
            Normalise(out, 0.75);
            return out;
        }

        Samples Beep(double seconds, double freq, double vibrato)
        {
            // vibrato is a fraction of the pitch: the 0.004 from Go moves 1760 Hz by about 7 Hz
            // either way, seven times a second.
            Samples s = Tone(
                seconds, [=](double t) { return freq * (1.0 + vibrato * std::sin(t * 2 * kPi * 7)); }, Wave::Square);
            LowPass(s, 3500);
            const double fade = 0.02;
            // The smallest term wins: a 5 ms rise, full level, then a 20 ms fall to zero. A square
            // wave starts and stops at full level, so both ends would click without these ramps.
            Shape(s, [=](double t) { return std::min({1.0, t / 0.005, std::max(0.0, (seconds - t) / fade)}); });
            Normalise(s, 0.55);
            return s;
        }

        // A brassy note: saw through a low-pass that opens with the attack.
        Samples Brass(double seconds, double freq, double vibrato)
        {
            Samples s = Tone(
                seconds, [=](double t) { return freq * (1.0 + vibrato * std::sin(t * 2 * kPi * 5.5)); }, Wave::Saw);
            // The cutoff opens from 800 Hz to 3300 Hz in 60 ms, while the attack below takes 20
            // ms, so the note goes on brightening after it has reached full level.
            LowPass(s, [](double t) { return 800.0 + 2500.0 * std::min(1.0, t / 0.06); });
            Shape(s,
                  [=](double t)
                  {
                      const double attack = std::min(1.0, t / 0.02);
                      const double release = std::min(1.0, std::max(0.0, (seconds - t) / 0.08));
                      return attack * release;
                  });
            return s;
        }

        Samples HiscoreFail()
        {
            // The sad trombone: three falling notes and a long wobbling last one.
            Samples out;
            const double notes[][3] = {
                {0.0, 392.0, 0.32}, {0.34, 370.0, 0.32}, {0.68, 349.2, 0.32}, {1.02, 329.6, 0.9}};
            for (int i = 0; i < 4; ++i)
            {
                // Halving the table's frequencies plays the notes an octave lower: 392 Hz sounds
                // as 196 Hz. The last note alone gets the wide vibrato, 2% against 0.4%.
                MixInto(out, Brass(notes[i][2], notes[i][1] / 2, i == 3 ? 0.02 : 0.004), notes[i][0], 0.5);
            }
            Normalise(out, 0.8);
            return out;
        }

        Samples HiscoreSuccess()
        {
            // A rising fanfare ending on a held major chord.
            Samples out;
            const double notes[][3] = {
                {0.0, 523.3, 0.14}, {0.15, 659.3, 0.14}, {0.3, 784.0, 0.14}, {0.45, 1046.5, 0.2}};
            for (const auto& n : notes)
            {
                MixInto(out, Brass(n[2], n[1] / 2, 0.0), n[0], 0.5);
            }
            for (double f : {523.3, 659.3, 784.0, 1046.5})
            {
                // The chord enters at 0.7 s, 50 ms after the last fanfare note ends, with a lower
                // gain because four notes sound at once.
                MixInto(out, Brass(0.9, f / 2, 0.006), 0.7, 0.3);
            }
            MixInto(out, Bell(1.2, 2093.0, 0.4), 0.7, 0.15);
            Normalise(out, 0.85);
            return out;
        }

        Samples Sweep(double seconds, double from, double to, Wave wave)
        {
            // The pitch moves by equal ratios in equal times: halfway from 600 to 1300 Hz it is at
            // about 883 Hz, not 950. Both from and to must be above zero.
            Samples s = Tone(
                seconds, [=](double t) { return from * std::pow(to / from, t / seconds); }, wave);
            LowPass(s, 4000);
            // SampleCount rounds to the nearest sample, so the last t stays below seconds and the
            // base of the power stays positive; a negative base would give NaN.
            Shape(s, [=](double t) { return std::min(1.0, t / 0.004) * std::pow(1.0 - t / seconds, 1.5); });
            Normalise(s, 0.55);
            return s;
        }

        Samples MenuSelect()
        {
            Samples out = Phrase(Wave::Triangle, {{0.0, 0.09, 659.3, 0.06}, {0.08, 0.22, 987.8, 0.08}});
            Normalise(out, 0.6);
            return out;
        }

        Samples MenuClick()
        {
            Samples tick = Note(0.04, 1500, Wave::Sine, 0.008, 0.0005);
            Samples noise = Noise(0.02, 41);
            HighPass(noise, 3000);
            Envelope(noise, 0.0002, 0.003);
            MixInto(tick, noise, 0.0, 0.4);
            Normalise(tick, 0.6);
            return tick;
        }

        // The generator takes no arguments, so sounds built from Beep or Sweep need small
        // wrappers, such as Tick, that fix the values.
        struct SoundFile
        {
            const char* name;
            Samples (*make)();
        };

        Samples Tick()
        {
            return Beep(0.15, 880.0, 0.0);
        }

        Samples Go()
        {
            return Beep(0.55, 1760.0, 0.004);
        }

        Samples MenuForward()
        {
            return Sweep(0.12, 600, 1300, Wave::Triangle);
        }

        Samples MenuBack()
        {
            return Sweep(0.12, 1000, 450, Wave::Triangle);
        }

        // In the registry's order.
        const SoundFile kSounds[] = {
            {"engine.ogg", EngineLoop},
            {"crash.ogg", Crash},
            {"collect_ringnormal.ogg", RingNormal},
            {"collect_ringstar.ogg", RingStar},
            {"balloonpop.ogg", BalloonPop},
            {"collect_coin.ogg", Coin},
            {"collect_dogtag.ogg", DogTag},
            {"321countdownTick.ogg", Tick},
            {"321countdownGO.ogg", Go},
            {"hiscore_fail.ogg", HiscoreFail},
            {"hiscore_success.ogg", HiscoreSuccess},
            {"menu_fwd.ogg", MenuForward},
            {"menu_back.ogg", MenuBack},
            {"menu_select.ogg", MenuSelect},
            {"menu_click.ogg", MenuClick},
        };

    } // namespace

    Samples EngineLoop()
    {
        // Exactly one second: every frequency below is a whole number of hertz
        // and the noise is filtered around the loop, so the end joins the start.
        const int n = kSampleRate;
        Samples out(n, 0.0f);
        const double firing = 36.0; // cylinder pulses per second
        for (int i = 0; i < n; ++i)
        {
            const double t = static_cast<double>(i) / kSampleRate;
            // A train of short decaying pulses: the piston beat.
            const double phase = t * firing - std::floor(t * firing);
            // Each pulse holds three sine periods. At its end the sine is back at zero and the
            // decay is down to about 0.0001, so the next pulse starts without a step.
            const double pulse = std::exp(-phase * 9.0) * std::sin(2 * kPi * phase * 3.0);
            const double hum = 0.5 * std::sin(2 * kPi * 72.0 * t) + 0.25 * std::sin(2 * kPi * 108.0 * t) +
                               0.15 * std::sin(2 * kPi * 144.0 * t);
            // The propeller's throb.
            const double throb = 0.75 + 0.25 * std::sin(2 * kPi * 12.0 * t);
            out[i] = static_cast<float>((0.6 * pulse + 0.35 * hum) * throb);
        }
        // Exhaust and air noise, low-passed circularly: run the filter round the
        // loop twice and keep the second lap, so there is no start-up transient.
        const Samples noise = Noise(1.0, 51);
        const double a = 1.0 - std::exp(-2 * kPi * 700.0 / kSampleRate);
        double y = 0.0;
        for (int lap = 0; lap < 2; ++lap)
        {
            for (int i = 0; i < n; ++i)
            {
                // y carries over from the end of the first lap into the second, which makes the
                // filtered noise continuous across the seam. noise holds one second of samples,
                // the same count as n, so i fits both buffers.
                y += a * (noise[i] - y);
                if (lap == 1)
                {
                    const double t = static_cast<double>(i) / kSampleRate;
                    const double gate = 0.6 + 0.4 * std::sin(2 * kPi * firing * t);
                    out[i] += static_cast<float>(0.5 * y * gate);
                }
            }
        }
        // A plain gain leaves the seam intact; the end fade in Envelope would put a dip into every
        // pass of the loop.
        Normalise(out, 0.6);
        return out;
    }

    bool BuildSounds(const std::string& audioDir)
    {
        bool ok = true;
        for (const SoundFile& sound : kSounds)
        {
            const Samples samples = sound.make();
            // The write stands before ok in the expression, so one failed file does not stop the
            // others from being attempted; the result is true only if every write succeeded.
            ok = WriteOggVorbisMono(audioDir + "/" + sound.name, samples, kSampleRate, 0.4f) && ok;
        }
        return ok;
    }

} // namespace art
