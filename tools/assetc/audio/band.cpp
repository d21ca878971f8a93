/*
 * Sorts the blocks of a band source into instruments, drums and patterns by the first word of
 * their headings, and cuts lines into bars.
 */
#include "assetc/audio/band.hpp"

namespace assetc::audio {

void Band::define(const Source& block) {
    const SourceLine& heading = block.front();
    const std::string& kind = heading.word(0);
    if (kind == "instrument") {
        // An instrument or drum that is named again replaces the earlier one, while a pattern
        // grows.
        instruments[heading.word(1)] = parseInstrument(block);
    } else if (kind == "drum") {
        drums[heading.word(1)] = parseEffect(block);
    } else if (kind == "pattern") {
        for (const Bar& bar : splitBars(heading, 2)) patterns[heading.word(1)].push_back(bar);
    } else {
        heading.fail("unknown word '" + kind + "'");
    }
}

Band parseBand(const Source& source) {
    Band band;
    for (const Source& block : splitBlocks(source)) band.define(block);
    return band;
}

std::vector<Bar> splitBars(const SourceLine& line, std::size_t first) {
    // "a b | c" gives the bars {a, b} and {c}. A "|" at either end, or two in a row, leaves a bar
    // without words, which the check below refuses.
    std::vector<Bar> bars{{line.place}};
    for (std::size_t i = first; i < line.words.size(); ++i) {
        if (line.words[i] == "|") {
            bars.push_back({line.place});
        } else {
            bars.back().words.push_back(line.words[i]);
        }
    }
    for (const Bar& bar : bars) {
        if (bar.words.empty()) line.fail("a bar is empty");
    }
    return bars;
}

}  // namespace assetc::audio
