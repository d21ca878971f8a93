#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetc/audio/band.hpp"
#include "assetc/audio/chord.hpp"

namespace assetc::audio {

/// One player of a score: an instrument, or the drums.
struct Voice {
    std::string instrument;
    double volume = 1;
    double echo = 0;
    int transpose = 0;
    int lowest = 60;    ///< Where its chords and chord degrees start.
    bool duet = false;  ///< It sings a chord note below each written note.

    bool playsDrums() const { return instrument == "drums"; }
};

/// Some bars of chords, and what each voice plays over them.
struct Section {
    SourceLine heading;
    double tempo = 0;
    std::vector<std::vector<Chord>> chords;  ///< By bar; the chords of a bar share it evenly.
    std::map<std::string, std::vector<Bar>> parts;
};

/// A track as it is written, with every bar and every part checked for length.
struct Score {
    Band band;
    double tempo = 120;
    int beatsPerBar = 4;
    int stepsPerBeat = 2;
    double swing = 0;  ///< How late every second step comes, as a share of a step.
    bool loops = true;
    std::map<std::string, Voice> voices;
    std::vector<Section> order;

    int stepsPerBar() const { return beatsPerBar * stepsPerBeat; }
};

Score parseScore(const Source& source, const Band& band);

}  // namespace assetc::audio
