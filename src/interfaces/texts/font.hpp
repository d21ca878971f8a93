#pragma once

#include <string_view>

#include "display/color.hpp"

class Container;
class Image;

enum class TextType { TYPE_BIG, TYPE_SMALL_WHITE, TYPE_SMALL_DARK };

/// One of the three pixel fonts, and how the system font stands in for it.
struct Font {
    static const Font& of(TextType type);

    /// The big font has only capitals; the small ones have only small letters, and I.
    char32_t getCharCode(char32_t character) const;
    int getCharWidth(char32_t character) const;
    /// How far a space moves the pen.
    int spaceAdvance() const { return spacing - pitch; }

    /// Draws a character with the top of its body at (x, y). Null, and nothing drawn, if the font lacks it: then
    /// `drawer` traces that it found no picture for the code, naming the character too when `naming` it.
    Image* addGlyph(Container& parent, char32_t character, int x, int y, std::string_view drawer,
                    bool naming = false) const;

    std::string_view prefix;
    bool isBig = false;
    int spacing = 6;   ///< The gap between two words.
    int pitch = 2;     ///< The gap between two letters. Big letters share their outline.
    int headroom = 8;  ///< The part of a glyph's picture above its body, for accents.
    int height = 8;
    int lineHeight = 10;
    int systemSize = 30;
    Color systemColour = 0xFFF1E8;
};

constexpr bool isSpace(char32_t character) {
    return character == U' ' || character == U'\u00A0';
}
