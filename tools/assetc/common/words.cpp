/*
 * Splits text into words and numbered lines, reads numbers, and writes points and numbers for
 * messages. A WordLine carries its place, which its fail puts in front of the reason.
 */
#include "assetc/common/words.hpp"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace assetc {

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

void WordLine::fail(std::string_view reason) const {
    throw std::runtime_error(source + ": " + std::string(reason));
}

std::vector<WordLine> splitLines(std::string_view text, const std::string& file) {
    std::vector<WordLine> lines;
    std::istringstream stream{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        // Cuts at the first '#', even inside a word: "a#b" leaves "a". Without one, the whole line
        // stays.
        std::vector<std::string> words = splitWords(line.substr(0, line.find('#')));
        if (!words.empty()) lines.push_back({std::move(words), file + ':' + std::to_string(number)});
    }
    return lines;
}

// Leaves the complaint to the caller. "1.5px", "inf" and an empty text all give nothing.
std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string describe(Point point) {
    return '(' + describe(point.x) + ", " + describe(point.y) + ')';
}

std::string describe(double number) {
    std::ostringstream text;
    // Adding 0.0 turns a negative zero into a plain one, so -0.04 is written as "0" and not "-0".
    text << std::round(number * 10) / 10 + 0.0;
    return text.str();
}

}  // namespace assetc
