#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"

namespace assetc {

std::vector<std::string> splitWords(std::string_view text);

/// A line of a source file that says something.
struct WordLine {
    std::vector<std::string> words;
    /// "file:line", for messages.
    std::string source;

    /// Throws the reason, together with where the line is.
    [[noreturn]] void fail(std::string_view reason) const;
};

/// Splits a text into lines of words, without blank lines and without what follows a '#'.
std::vector<WordLine> splitLines(std::string_view text, const std::string& file);

/// The value of a text that is one finite number and nothing else.
std::optional<double> parseNumber(std::string_view text);

/// "(320, 176.5)", to a tenth of a pixel.
std::string describe(Point point);
std::string describe(double number);

}  // namespace assetc
