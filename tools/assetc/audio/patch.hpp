#pragma once

#include <vector>

#include "assetc/audio/source_line.hpp"
#include "assetc/audio/synth.hpp"

namespace assetc::audio {

/// Tones that sound together at whatever pitch a score asks for.
using Instrument = std::vector<Tone>;

/// A sound with pitches and a length of its own: a game effect or a drum.
struct Effect {
    /// One tone playing a run of notes.
    struct Layer {
        Tone tone;
        std::vector<Glide> notes;
        double seconds = 0;
        double start = 0;
        double spacing = 0;
    };

    std::vector<Layer> layers;
    double loudness = -14;
    double echo = 0;
    double echoDelay = 0.09;
};

/// Cuts a source into blocks: a heading, and the lines of tones below it.
std::vector<Source> splitBlocks(const Source& source);

Instrument parseInstrument(const Source& block);
Effect parseEffect(const Source& block);

Samples renderNote(const Instrument& instrument, int key, double seconds);

/// At the loudness that the effect asks for, from silence to silence.
Samples renderEffect(const Effect& effect);

}  // namespace assetc::audio
