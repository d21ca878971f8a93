#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// How a text is set in the system's font. Sizes are in pixels of the resulting picture.
struct TextStyle {
    /// A locale such as "ja" or "zh-CN". It picks the font.
    std::string_view language;
    int size = 0;
    bool bold = false;
    std::uint32_t colour = 0xFFFFFF;
    /// Lines break at spaces, or between characters where there is no space to break at. 0 never wraps.
    int wrapWidth = 0;
    bool centred = false;
};

/// A picture as wide as the text's widest line and as high as its lines: its size is the text's measure.
struct RenderedText {
    int width = 0;
    int height = 0;
    /// Row by row, four bytes a pixel, not premultiplied.
    std::vector<std::uint8_t> rgba;
};

/// Sets the texts of the languages that the pixel fonts have no letters for.
class SystemFont {
public:
    virtual ~SystemFont() = default;

    /// Whether an installed font has the language's letters.
    virtual bool covers(std::string_view language) = 0;

    /// Whether the font that sets the language draws this letter itself, rather than a box for a letter it lacks.
    virtual bool hasGlyph(std::string_view language, char32_t character) = 0;

    /// Takes UTF-8, malformed or not. An empty text, or a language that is not covered, gives a picture of no size.
    virtual RenderedText render(std::string_view text, const TextStyle& style) = 0;
};
