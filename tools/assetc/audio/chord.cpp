/*
 * Reads a chord symbol into a root and its intervals in semitones, and picks keys from it for
 * accompaniment. Membership is tested with octaves folded away, so it holds for keys of any
 * height.
 */
#include "assetc/audio/chord.hpp"

#include <algorithm>
#include <map>

#include "assetc/audio/source_line.hpp"

namespace assetc::audio {

namespace {

constexpr int Octave = 12;
constexpr int MinorThird = 3;

const std::map<std::string_view, std::vector<int>> Qualities{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},   {"6", {0, 4, 7, 9}},
    {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}},   {"m7b5", {0, 3, 6, 10}},
};

int withinOctave(int semitones) {
    // % keeps the sign of its left side in C++: -1 % 12 is -1, which the second step turns into
    // 11.
    return (semitones % Octave + Octave) % Octave;
}

}  // namespace

std::optional<Chord> Chord::parse(std::string_view symbol) {
    const std::optional<int> root = takePitchClass(symbol);
    // The root has to be off the front of `symbol` by now: "F#m7" is looked up as "m7".
    const auto quality = Qualities.find(symbol);
    if (!root || quality == Qualities.end()) return std::nullopt;
    return Chord(*root, quality->second);
}

bool Chord::holds(int key) const {
    return std::ranges::count(intervals, withinOctave(key - root)) > 0;
}

std::optional<int> Chord::degree(int number, int lowest) const {
    // With root 0 and `lowest` 50, withinOctave(-50) is 10 and the base is 60.
    const int base = lowest + withinOctave(root - lowest);
    switch (number) {
        case 1: return base;
        case 3: return base + intervals[1];
        case 5: return base + intervals[2];
        case 7: return base + (intervals.size() > 3 ? intervals[3] : Octave);
        case 8: return base + Octave;
        case 10: return base + Octave + intervals[1];
        case 12: return base + Octave + intervals[2];
        default: return std::nullopt;
    }
}

std::vector<int> Chord::closeVoicing(int lowest) const {
    std::vector<int> keys;
    // For a C major chord from 55 up this gives 55, 60 and 64: the inversion depends on `lowest`.
    for (int key = lowest; key < lowest + Octave; ++key) {
        if (holds(key)) keys.push_back(key);
    }
    return keys;
}

int Chord::below(int key) const {
    // In C major, 64 starts the search at 61 and ends at 60. It always ends, as every octave holds
    // the root.
    key -= MinorThird;
    while (!holds(key)) --key;
    return key;
}

}  // namespace assetc::audio
