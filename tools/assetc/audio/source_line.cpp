/*
 * Splits a sound source into lines of words that remember their file and line number, and turns
 * single words into numbers, notes and settings. The readers report a bad word through
 * SourceLine::fail, which throws with the line's place in front. splitSource keeps no line without
 * words, and SourceLine::word counts on that when it names the last word in its complaint.
 */
#include "assetc/audio/source_line.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetc::audio {

void SourceLine::fail(const std::string& complaint) const {
    throw std::runtime_error(place + ": " + complaint);
}

const std::string& SourceLine::word(std::size_t index) const {
    if (index >= words.size()) fail("something is missing after '" + words.back() + "'");
    return words[index];
}

double SourceLine::number(std::string_view text) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12x" fails. from_chars accepts "inf" and "nan", which
    // isfinite turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        fail("'" + std::string(text) + "' is not a number");
    }
    return value;
}

double SourceLine::positive(std::string_view text) const {
    const double value = number(text);
    if (value <= 0) fail("'" + std::string(text) + "' must be above 0");
    return value;
}

int SourceLine::note(std::string_view text) const {
    // takePitchClass shortens this view, while `text` stays whole for the message.
    std::string_view octave = text;
    const std::optional<int> pitchClass = takePitchClass(octave);
    if (!pitchClass || octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        fail("unknown note '" + std::string(text) + "'");
    }
    // "F#4" gives 12 * (4 + 1) + 6 = 66.
    return 12 * (octave[0] - '0' + 1) + *pitchClass;
}

Source splitSource(const std::string& fileName, const std::string& text) {
    Source source;
    int lineNumber = 0;
    for (const std::string& row : split(text, '\n')) {
        // Blank rows are counted as well, so the number matches the line in the file.
        SourceLine line{fileName + ":" + std::to_string(++lineNumber)};
        std::istringstream words(row);
        for (std::string word; words >> word && !word.starts_with('#');) line.words.push_back(word);
        if (!line.words.empty()) source.push_back(std::move(line));
    }
    return source;
}

std::vector<Setting> settingsOf(const SourceLine& line, std::size_t first) {
    std::vector<Setting> settings;
    for (std::size_t i = first; i < line.words.size(); ++i) {
        const std::vector<std::string> halves = split(line.words[i], '=');
        // split keeps empty pieces, so "volume=" passes here with an empty value, and "a=b=c"
        // fails with three pieces.
        if (halves.size() != 2) line.fail("'" + line.words[i] + "' is not of the form name=value");
        settings.push_back({halves[0], halves[1]});
    }
    return settings;
}

std::optional<int> takePitchClass(std::string_view& text) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: E
    // is at 4, F at 5.
    constexpr std::string_view Keyboard = "C D EF G A B";
    if (text.empty() || Keyboard.find(text[0]) == std::string_view::npos) return std::nullopt;
    const int natural = static_cast<int>(Keyboard.find(text[0]));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    // The sum is not wrapped into 0 to 11. "Cb" gives -1, so "Cb4" becomes 59, just below C4. When
    // no letter is found, `text` is left untouched.
    return natural + accidental;
}

}  // namespace assetc::audio
