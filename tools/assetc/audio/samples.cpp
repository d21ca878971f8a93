/*
 * The arithmetic on sample buffers that rendering is built from: mixing, echo, looping, fades,
 * loudness and gain. Most functions change the buffer in place, and some change its length, so a
 * caller fades after adding echo or wrapping, and measures loudness before calling amplify().
 */
#include "assetc/audio/samples.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc::audio {

namespace {

constexpr double Inaudible = 0.01;
constexpr double BassCutoff = 100;
constexpr double BurstSeconds = 0.1;
constexpr double SilentPower = 1e-12;
constexpr double LimiterKnee = 0.55;
// Lossy encoding overshoots the peaks that it is given, so they stop well short of full scale.
constexpr double LimiterCeiling = 0.82;

double energy(std::span<const float> sound) {
    constexpr double Follow = 2 * std::numbers::pi * BassCutoff / SampleRate;
    double bass = 0;
    double sum = 0;
    for (const float sample : sound) {
        // `bass` trails the sound as a simple low-pass filter, so the difference leaves mostly
        // what lies above the cutoff.
        bass += (sample - bass) * Follow;
        sum += (sample - bass) * (sample - bass);
    }
    return sum;
}

double decibelsOf(double power) {
    // The floor gives silence -120 decibels, where the logarithm of 0 would be minus infinity.
    return 10 * std::log10(std::max(power, SilentPower));
}

template <typename Iterator>
void rampUp(Iterator sample, std::size_t count) {
    // Four samples are scaled by 0, 0.25, 0.5 and 0.75. Given reverse iterators, the same loop
    // fades out and ends at 0.
    for (std::size_t i = 0; i < count; ++i) *sample++ *= static_cast<float>(i) / count;
}

}  // namespace

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

void mixInto(Samples& mix, std::span<const float> sound, std::size_t start, double gain) {
    // Growing may move the buffer, so the pointer is taken afterwards. The new samples are silent.
    mix.resize(std::max(mix.size(), start + sound.size()));
    float* target = mix.data() + start;
    for (const float sample : sound) *target++ += sample * gain;
}

void addEcho(Samples& sound, double delay, double gain) {
    if (gain <= 0) return;
    const std::size_t gap = sampleCount(delay);
    // Counts the repeats until they sink to 0.01: a gain of 0.5 gives 6. `gain` must be below 1,
    // where the logarithm is 0.
    const auto repeats = static_cast<std::size_t>(std::log(Inaudible) / std::log(gain));
    sound.resize(sound.size() + gap * repeats);
    // Runs forwards over its own results, so each repeat feeds the next.
    for (std::size_t i = gap; i < sound.size(); ++i) sound[i] += sound[i - gap] * gain;
}

void wrapAround(Samples& sound, std::size_t length) {
    // The remainder lets a tail longer than the loop go round several times.
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

void fadeIn(Samples& sound, double seconds) {
    rampUp(sound.begin(), std::min(sampleCount(seconds), sound.size()));
}

void fadeOut(Samples& sound, double seconds) {
    rampUp(sound.rbegin(), std::min(sampleCount(seconds), sound.size()));
}

double loudness(std::span<const float> sound) {
    return decibelsOf(energy(sound) / sound.size());
}

double burstLoudness(std::span<const float> sound) {
    const std::size_t window = sampleCount(BurstSeconds);
    double most = 0;
    // The windows overlap by three quarters, so a burst across the border of one lies almost whole
    // in another.
    for (std::size_t start = 0; start < sound.size(); start += window / 4) {
        most = std::max(most, energy(sound.subspan(start, std::min(window, sound.size() - start))));
    }
    // Dividing by a full window, even for a shorter sound, makes a very brief click count as
    // quieter.
    return decibelsOf(most / window);
}

void amplify(Samples& sound, double decibels) {
    constexpr double Room = LimiterCeiling - LimiterKnee;
    const double gain = std::pow(10, decibels / 20);
    for (float& sample : sound) {
        sample *= gain;
        const double excess = std::abs(sample) - LimiterKnee;
        // Up to the knee a sample is only scaled; beyond it tanh bends the curve smoothly towards
        // the ceiling. A peak of 1 becomes about 0.80, and none passes 0.82.
        if (excess > 0) sample = std::copysign(LimiterKnee + Room * std::tanh(excess / Room), sample);
    }
}

}  // namespace assetc::audio
