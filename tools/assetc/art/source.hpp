#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/common/text.hpp"

namespace assetc::art {

/// Something wrong in a source, told by code that does not know which line it is working for.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A fault together with its file and line.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One step of an art source, and the steps that hang from it.
struct Step {
    std::string place;  ///< "file:line"
    std::string text;
    /// The indented lines below it. After a step that opens no picture, the rest of its line comes first.
    std::vector<Step> body;
    /// After a step that opens a picture, the rest of its line: done last, to each picture that it makes.
    std::vector<Step> finish;
};

std::vector<Step> parseSource(const std::string& path, std::string_view text);

using Words = std::vector<std::string>;

/// Splits at spaces; "double quotes" hold a word together.
Words splitWords(std::string_view text);

/// A word as error messages show it.
std::string quote(std::string_view word);

}  // namespace assetc::art
