/*
 * Converts between UTF-8 bytes and characters. Decoding repeatedly takes one character off the
 * front of a view until it is empty; the count of leading ones in the first byte tells how many
 * bytes belong to it.
 */
#include "base/utf8.hpp"

#include <bit>

namespace {

constexpr int LongestSequence = 4;
/// By the length of a sequence, the first character that needs that many bytes.
constexpr char32_t Least[LongestSequence + 1] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t LastCharacter = 0x10FFFF;

/// 0 for ASCII, 1 for a byte that continues a sequence, and otherwise the length of the sequence that it begins.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

}  // namespace

char32_t takeUtf8Character(std::string_view& text) {
    const int length = leadingOnes(text.front());
    // Masks off the length bits: for a length of 3, 0x7F >> 3 leaves the low four bits.
    char32_t code = text.front() & (0x7F >> length);
    text.remove_prefix(1);
    if (length == 0) return code;
    // A stray continuation byte or an impossible lead is dropped alone, so decoding always moves
    // on.
    if (length == 1 || length > LongestSequence) return ReplacementCharacter;

    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text: E2 41 gives a replacement, then
        // "A".
        if (text.empty() || leadingOnes(text.front()) != 1) return ReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    return code >= Least[length] && code <= LastCharacter ? code : ReplacementCharacter;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeUtf8Character(text);
    return characters;
}

std::string encodeUtf8(char32_t character) {
    // 0xD800 to 0xDFFF are surrogates, which UTF-8 may not carry.
    if (character > LastCharacter || (character >= 0xD800 && character <= 0xDFFF)) character = ReplacementCharacter;
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80) return {byte(character)};
    // 0xE9 becomes C3 A9: its top bits 3 join 0xC0, its low six bits 0x29 join 0x80.
    if (character < 0x800) return {byte(0xC0 | character >> 6), byte(0x80 | (character & 0x3F))};
    if (character < 0x10000)
        return {byte(0xE0 | character >> 12), byte(0x80 | (character >> 6 & 0x3F)), byte(0x80 | (character & 0x3F))};
    return {byte(0xF0 | character >> 18), byte(0x80 | (character >> 12 & 0x3F)), byte(0x80 | (character >> 6 & 0x3F)),
            byte(0x80 | (character & 0x3F))};
}
