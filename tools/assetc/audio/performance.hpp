#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetc/audio/score.hpp"

namespace assetc::audio {

/// Every track is brought to this loudness, in decibels.
inline constexpr double TrackLoudness = -15;

/// A stretch of a track, in seconds.
struct TimeSpan {
    double start = 0;
    double end = 0;

    double length() const { return end - start; }
};

struct Note {
    TimeSpan time;
    int key = 0;
    std::string drum;  ///< Struck in place of a key.
};

/// A score laid out in time: what sounds when.
struct Performance {
    double seconds = 0;
    std::vector<std::pair<TimeSpan, Chord>> chords;
    std::map<std::string, std::vector<Note>> notes;  ///< By voice.
};

Performance perform(const Score& score);

/// The mixed track. A loop is exactly as long as its bars; a track played once rings on a little.
Samples renderScore(const Score& score);

}  // namespace assetc::audio
