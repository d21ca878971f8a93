#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace assetc::audio {

inline constexpr int SampleRate = 44100;

/// Mono sound, with full scale at -1 and 1.
using Samples = std::vector<float>;

std::size_t sampleCount(double seconds);

/// Adds `sound` to `mix` from sample `start` on. The mix grows to hold it.
void mixInto(Samples& mix, std::span<const float> sound, std::size_t start, double gain = 1);

/// Adds repeats, `delay` seconds apart, each `gain` times the one before, until they die away.
void addEcho(Samples& sound, double delay, double gain);

/// Cuts a sound to `length` and lays what rang on past it over its start, as it is heard when the sound loops.
void wrapAround(Samples& sound, std::size_t length);

void fadeIn(Samples& sound, double seconds);
void fadeOut(Samples& sound, double seconds);

/// Mean power in decibels below full scale. Deep bass counts for less, as it does to the ear.
double loudness(std::span<const float> sound);

/// The loudness of the loudest tenth of a second: how loud a short sound seems.
double burstLoudness(std::span<const float> sound);

/// Amplifies by `decibels`, and rounds off the peaks that would come near full scale.
void amplify(Samples& sound, double decibels);

}  // namespace assetc::audio
