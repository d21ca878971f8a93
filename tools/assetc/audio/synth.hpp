#pragma once

#include <vector>

#include "assetc/audio/samples.hpp"

namespace assetc::audio {

enum class Wave { Pulse, Triangle, Sine, Saw, Noise, Metal };

/// Key numbers (69 is 440 Hz) that a note slides through, evenly spread over its length.
using Glide = std::vector<double>;

/// The settings of one chip voice. Times are in seconds and intervals in semitones.
struct Tone {
    Wave wave = Wave::Pulse;
    double duty = 0.5;
    double volume = 1;
    double transpose = 0;

    double attack = 0.003;
    double decay = 0;    ///< How fast the level sinks to `sustain`; 0 holds it.
    double sustain = 0;  ///< A share of the full level.
    double fade = 0;     ///< 1 fades evenly over the note's length, and more fades sooner.
    double release = 0.008;

    double scoop = 0;  ///< How far off its pitch a note starts.
    double vibrato = 0;
    double vibratoDelay = 0;
    double tremolo = 0;  ///< A share of the level.
    double rate = 6;     ///< Of vibrato and tremolo, in hertz.

    Glide lowpass;
    double resonance = 0.7;
    double highpass = 0;  ///< In hertz.
};

double keyOfFrequency(double hertz);

/// One note, held for `seconds` and then released. The same note always gives the same samples.
Samples synthesise(const Tone& tone, const Glide& pitch, double seconds);

}  // namespace assetc::audio
