#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetc/audio/patch.hpp"

namespace assetc::audio {

/// The words between two bar lines, and where they were written.
using Bar = SourceLine;

/// The instruments, drums and patterns that a score can name.
struct Band {
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Effect> drums;
    std::map<std::string, std::vector<Bar>> patterns;

    /// Takes in an `instrument`, `drum` or `pattern` block. A pattern that is named again goes on.
    void define(const Source& block);
};

Band parseBand(const Source& source);

/// The bars of a line, from its word `first` on.
std::vector<Bar> splitBars(const SourceLine& line, std::size_t first);

}  // namespace assetc::audio
