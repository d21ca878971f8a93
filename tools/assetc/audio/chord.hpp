#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace assetc::audio {

/// A chord symbol such as "F#m7", and the keys that an accompaniment finds in it.
class Chord {
public:
    static std::optional<Chord> parse(std::string_view symbol);

    bool holds(int key) const;

    /// Degree 1, 3, 5, 7, 8, 10 or 12 over the first root at or above `lowest`. A triad's 7 is its octave.
    std::optional<int> degree(int number, int lowest) const;

    /// The whole chord in the octave from `lowest` up, so that one chord moves to the next by small steps.
    std::vector<int> closeVoicing(int lowest) const;

    /// The note that a second singer would take: the nearest of the chord that is a third or more below `key`.
    int below(int key) const;

private:
    Chord(int root, std::vector<int> intervals) : root(root), intervals(std::move(intervals)) {}

    int root;
    std::vector<int> intervals;
};

}  // namespace assetc::audio
