/*
 * Renders one note of a Tone into samples. An oscillator makes the raw wave, which passes through
 * the optional low-pass and high-pass filters and is then scaled by the level. Pitch, cutoff and
 * level are worked out block by block from the time since the note began, while oscillator and
 * filters carry their state from sample to sample. Each call starts them afresh from fixed values.
 */
#include "assetc/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace assetc::audio {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ConcertKey = 69;
constexpr double ConcertPitch = 440;
constexpr double ScoopSeconds = 0.03;
// Pitch, level and filter move slowly, so they are worked out once for this many samples.
constexpr std::size_t BlockSize = 16;

// Twelve keys double the frequency: key 81 gives 440 * 2 = 880 Hz.
double frequencyOfKey(double key) {
    return ConcertPitch * std::exp2((key - ConcertKey) / 12);
}

// The glide needs at least one key. With three keys, a progress of 0.75 gives position 1.5,
// halfway between the second and the third. Past 1, as during the release, the last key holds.
double keyAlong(const Glide& glide, double progress) {
    const double position = std::min(progress, 1.0) * (glide.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(glide[index], glide[std::min(index + 1, glide.size() - 1)], position - index);
}

// Has to be tuned before the first sample, because saw divides by the step.
class Oscillator {
public:
    explicit Oscillator(const Tone& tone) : wave(tone.wave), duty(tone.duty) {}

    void tune(double hertz) { step = hertz / SampleRate; }

    double next() {
        // The phase stays from 0 up to 1. Noise shifts once per cycle, so the pitch sets how
        // coarse it sounds.
        for (phase += step; phase >= 1; phase -= 1) shiftNoise();
        switch (wave) {
            // Two saws, one shifted by the duty, cancel to a flat top and bottom. A duty of 0.25
            // gives 1.5 and -0.5, which average to 0 over a cycle.
            case Wave::Pulse: return saw(phase < duty ? phase - duty + 1 : phase - duty) - saw(phase);
            case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
            case Wave::Sine: return std::sin(2 * Pi * phase);
            case Wave::Saw: return saw(phase);
            case Wave::Noise:
            case Wave::Metal: break;
        }
        return noise & 1 ? 1 : -1;
    }

private:
    // The jump is rounded over two samples, or high notes would alias into out-of-tune whistles.
    double saw(double at) const {
        const double ramp = 2 * at - 1;
        // Nearness is 1 at the jump and reaches 0 one step away from it. At the jump the ramp's -1
        // and 1 are both pulled to 0, so the two sides meet.
        const double nearness = 1 - std::min(at, 1 - at) / step;
        return nearness > 0 ? ramp - std::copysign(nearness * nearness, ramp) : ramp;
    }

    // A 15-bit shift register. Metal's tap repeats after 93 steps, and so it rings.
    void shiftNoise() {
        const int tap = wave == Wave::Metal ? 6 : 1;
        noise = (noise >> 1) | (((noise ^ (noise >> tap)) & 1) << 14);
    }

    Wave wave;
    double duty;
    double phase = 0;
    double step = 0;
    // Must not be 0, since the register would then stay 0 and the noise would be silent.
    std::uint32_t noise = 0x5A39;
};

/// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    void tune(double hertz, double resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of
        // the rate.
        gain = std::tan(Pi * std::min(hertz / SampleRate, 0.45));
        damping = 1 / resonance;
        scale = 1 / (1 + gain * (gain + damping));
    }

    double lowpass(double input) {
        band = (bandState + gain * (input - lowState)) * scale;
        const double low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return low;
    }

    // lowpass has to run first, as it refreshes `band`. Both methods advance the state, so one
    // filter serves one of them per sample.
    double highpass(double input) {
        const double low = lowpass(input);
        return input - low - damping * band;
    }

private:
    double gain = 0;
    double damping = 0;
    double scale = 0;
    double band = 0;
    double bandState = 0;
    double lowState = 0;
};

double levelAt(const Tone& tone, double time, double seconds) {
    double level = tone.volume * std::min(time / tone.attack, 1.0);
    // Sinks towards the sustain level: after one decay time, 37% of the way down is still left.
    if (tone.decay > 0) level *= std::lerp(tone.sustain, 1.0, std::exp(-time / tone.decay));
    // Halfway through the note, a fade of 1 leaves 0.5 and a fade of 2 leaves 0.25. It reaches 0
    // at the note's end, so a fading note is silent in its release.
    if (tone.fade > 0) level *= std::pow(std::max(1 - time / seconds, 0.0), tone.fade);
    // Squared, so a quarter of the level is left halfway through the release.
    if (time > seconds) level *= std::pow(std::max(1 - (time - seconds) / tone.release, 0.0), 2);
    return level * (1 - tone.tremolo * (1 - std::cos(2 * Pi * tone.rate * time)) / 2);
}

double bendAt(const Tone& tone, double time) {
    // The sine starts from 0 when the delay ends, so the pitch does not jump.
    const double vibratoTime = std::max(time - tone.vibratoDelay, 0.0);
    return tone.transpose + tone.scoop * std::exp(-time / ScoopSeconds) +
           tone.vibrato * std::sin(2 * Pi * tone.rate * vibratoTime);
}

}  // namespace

double keyOfFrequency(double hertz) {
    return ConcertKey + 12 * std::log2(hertz / ConcertPitch);
}

Samples synthesise(const Tone& tone, const Glide& pitch, double seconds) {
    Samples sound(sampleCount(seconds + tone.release));
    Oscillator oscillator(tone);
    Filter low;
    Filter high;
    // The high-pass takes the default resonance; the tone's own shapes the low-pass alone.
    high.tune(tone.highpass, Tone{}.resonance);

    double level = 0;
    for (std::size_t start = 0; start < sound.size(); start += BlockSize) {
        const std::size_t end = std::min(start + BlockSize, sound.size());
        // The time at the block's end, where the level ramp is to arrive. The last block may be
        // shorter.
        const double time = static_cast<double>(end) / SampleRate;
        oscillator.tune(frequencyOfKey(keyAlong(pitch, time / seconds) + bendAt(tone, time)));
        if (!tone.lowpass.empty()) low.tune(frequencyOfKey(keyAlong(tone.lowpass, time / seconds)), tone.resonance);
        // The level climbs in even steps from where the last block left it, starting at 0, as
        // jumps between blocks would click.
        const double levelStep = (levelAt(tone, time, seconds) - level) / (end - start);

        for (std::size_t i = start; i < end; ++i, level += levelStep) {
            double sample = oscillator.next();
            if (!tone.lowpass.empty()) sample = low.lowpass(sample);
            if (tone.highpass > 0) sample = high.highpass(sample);
            sound[i] = static_cast<float>(sample * level);
        }
    }
    return sound;
}

}  // namespace assetc::audio
