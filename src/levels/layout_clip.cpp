/*
 * Reads a placed symbol's scale, rotation and flips from its matrix, and whole-number parameters
 * from its name. getParam() cuts out one piece between underscores, trims it, parses it and wraps
 * it to 32 bits.
 */
#include "levels/layout_clip.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/numbers.hpp"

namespace {

// Pieces count from 0: in "a_7_x", index 1 is "7". An index past the last piece gives an empty
// text, which later reads as 0.
std::string_view pieceAt(std::string_view name, int index) {
    for (; index > 0; --index) {
        const auto underscore = name.find('_');
        if (underscore == name.npos) return {};
        name.remove_prefix(underscore + 1);
    }
    return name.substr(0, name.find('_'));
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// The value of a text that is one finite number and nothing else, or 0.
double readAll(std::string_view text, std::chars_format format) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    // The end test turns "12px" into 0, and isfinite() does the same for "inf" and "nan".
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

double readNumber(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        // Digits only, so a sign, a fraction or an exponent after the prefix gives 0, while "0x1F"
        // gives 31.
        const bool isWhole = text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
        return isWhole ? readAll(text, std::chars_format::hex) : 0;
    }
    // from_chars accepts no leading plus. "+5" reads as 5, but "+-5" keeps its plus and so gives
    // 0.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return readAll(text, std::chars_format::general);
}

int wrapToInt(double value) {
    constexpr double IntRange = 4294967296.0;
    // fmod() first brings the value into the range of the 64-bit cast. Fractions are cut towards
    // zero, and 4294967295 becomes -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, IntRange)));
}

}  // namespace

double LayoutSymbol::scaleX() const {
    return std::sqrt(a * a + b * b);
}

double LayoutSymbol::scaleY() const {
    return std::sqrt(c * c + d * d);
}

double LayoutSymbol::rotation() const {
    return std::atan2(b, a) * 180 / Pi;
}

bool LayoutSymbol::isFlipped() const {
    // True only when b adds nothing to the scale: a = -2, b = 0 gives -1, but a = -1, b = 1 gives
    // about -0.71. Testing a < 0 first also avoids dividing by a zero scale.
    return a < 0 && a / scaleX() == -1;
}

bool LayoutSymbol::isFlippedVer() const {
    return d < 0 && d / scaleY() == -1;
}

int LayoutSymbol::getParam(int index) const {
    return wrapToInt(readNumber(trimmed(pieceAt(name, index))));
}
