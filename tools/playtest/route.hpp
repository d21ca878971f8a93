#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assetc/common/words.hpp"

namespace playtest {

/// One line of a route, with the lines that it governs.
struct Step {
    assetc::WordLine line;
    /// Of a `repeat`, an `if` or an `include`.
    std::vector<Step> body;
    std::vector<Step> otherwise;
};

/// Reads a route and those that it includes. Throws `std::runtime_error`, with the file and line, at a fault.
std::vector<Step> readRoute(const std::filesystem::path& file);
std::vector<Step> parseRoute(const std::string& text, const std::filesystem::path& file);

}  // namespace playtest
