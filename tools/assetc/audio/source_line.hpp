#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/common/text.hpp"

namespace assetc::audio {

/// One line of a sound source, split into words, that can blame itself by file and line number.
struct SourceLine {
    std::string place;
    std::vector<std::string> words;

    [[noreturn]] void fail(const std::string& complaint) const;
    const std::string& word(std::size_t index) const;
    double number(std::string_view text) const;
    double positive(std::string_view text) const;
    /// The key number of a note name, where "C4" is 60.
    int note(std::string_view text) const;
};

using Source = std::vector<SourceLine>;

/// A word of the form `name=value`.
struct Setting {
    std::string name;
    std::string value;
};

/// Drops blank lines and comments. A comment starts at a word that starts with '#', so "F#4" is safe.
Source splitSource(const std::string& fileName, const std::string& text);

/// The settings that make up the rest of a line, from its word `first` on.
std::vector<Setting> settingsOf(const SourceLine& line, std::size_t first);

/// Takes a letter and its sharp or flat off the front of `text`, and gives the semitones above C.
std::optional<int> takePitchClass(std::string_view& text);

}  // namespace assetc::audio
