/*
 * Turns a list of placed symbols into lines of tab-separated text and back again. Encoding and
 * decoding walk the same two field tables, so the columns stay in one order in both directions.
 * Loading builds the asset path, fetches the text and hands it to the decoder.
 */
#include "levels/layout_file.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <stdexcept>

#include "platform/assets.hpp"

namespace {

constexpr std::array BoxFields{&LayoutSymbol::x, &LayoutSymbol::y, &LayoutSymbol::width, &LayoutSymbol::height};
constexpr std::array TransformFields{&LayoutSymbol::a, &LayoutSymbol::b, &LayoutSymbol::c, &LayoutSymbol::d};

using Fields = std::span<double LayoutSymbol::*const>;

/// Takes the text up to the next separator off the front.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator `find` gives `npos`, and the rest of the text is taken, so a last field
    // needs no tab after it.
    const std::string_view taken = text.substr(0, text.find(separator));
    // The extra 1 drops the separator: "12\t34" leaves "34". The next call then removes 2
    // characters, not 3.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

void readNumbers(std::string_view& line, LayoutSymbol& symbol, Fields fields) {
    for (const auto field : fields) {
        const std::string_view number = takeUntil(line, '\t');
        // An empty field is an error too, so a line with too few columns throws.
        if (std::from_chars(number.data(), number.data() + number.size(), symbol.*field).ec != std::errc{}) {
            throw std::runtime_error("damaged layout at a " + symbol.symbolClass);
        }
    }
}

void writeNumbers(std::string& text, const LayoutSymbol& symbol, Fields fields) {
    for (const auto field : fields) {
        // The shortest exact form of a double takes at most 24 characters.
        std::array<char, 32> digits;
        text += '\t';
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), symbol.*field).ptr);
    }
}

}  // namespace

LayoutClip loadLayout(const Assets& assets, std::string_view name) {
    return decodeLayout(assets.get(layoutPath(name)));
}

std::string layoutPath(std::string_view name) {
    return "levels/" + std::string(name) + ".layout";
}

std::string encodeLayout(const LayoutClip& layout) {
    std::string text;
    for (const LayoutSymbol& symbol : layout.children) {
        text += symbol.symbolClass + '\t' + symbol.name;
        writeNumbers(text, symbol, BoxFields);
        const bool isIdentity = symbol.a == 1 && symbol.b == 0 && symbol.c == 0 && symbol.d == 1;
        if (!isIdentity) writeNumbers(text, symbol, TransformFields);
        text += '\n';
    }
    return text;
}

LayoutClip decodeLayout(std::string_view text) {
    LayoutClip layout;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        LayoutSymbol& symbol = layout.children.emplace_back();
        symbol.symbolClass = takeUntil(line, '\t');
        symbol.name = takeUntil(line, '\t');
        readNumbers(line, symbol, BoxFields);
        // Nothing left after the height means that the identity defaults of `LayoutSymbol` stand.
        if (!line.empty()) readNumbers(line, symbol, TransformFields);
    }
    return layout;
}
