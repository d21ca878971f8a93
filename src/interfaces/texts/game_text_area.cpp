/*
 * Breaks a text into lines, with a container for each line of pixel glyphs so that centring can
 * move a line as a whole. The pixel path measures the next word at each space and must finish
 * before `centreLines`, which needs the final `WIDTH`. The system path leaves both wrapping and
 * centring to one `SystemText`.
 */
#include "interfaces/texts/game_text_area.hpp"

#include <algorithm>

#include "base/utf8.hpp"
#include "interfaces/texts/system_text.hpp"
#include "utils.hpp"

namespace {

/// Russian words are long, so its paragraphs are set smaller.
constexpr int RussianSize = 24;

/// Leaves out the gaps between the letters, which the panels' layouts count on.
int firstWordWidth(std::u32string_view text, const Font& font) {
    // A small "cat" counts as 5 + 6 + 5 = 16, though it is drawn 20 wide. Without a further space,
    // `find` gives `npos` and the rest of the text is the word.
    int width = 0;
    for (const char32_t character : text.substr(0, text.find(U' '))) width += font.getCharWidth(character);
    return width;
}

}  // namespace

GameTextArea::GameTextArea(std::string_view text, TextType type, int areaWidth, bool centred)
    : line_height(Font::of(type).lineHeight), font(Font::of(type)) {
    if (Utils.EnableFontStrings) {
        setInSystemFont(text, areaWidth, centred);
    } else {
        setInPixelFont(decodeUtf8(text), areaWidth);
        if (centred) centreLines();
    }
}

void GameTextArea::setInPixelFont(std::u32string_view text, int areaWidth) {
    Container* line = &emplace<Container>();
    int pen = 0;
    int furthestPen = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        if (isSpace(character)) {
            pen += font.spaceAdvance();
        } else if (font.addGlyph(*line, character, pen, LINES_AMOUNT * line_height, "GameText::generateText")) {
            // A character without a glyph leaves the pen where it was.
            pen += font.getCharWidth(character) + font.pitch;
        }
        furthestPen = std::max(furthestPen, pen);

        // Lines break only at spaces, so a word wider than the area stays whole. With an area of
        // 128 and the pen at 110, a word of 17 stays and one of 18 moves down. After a final space
        // the remainder is empty and measures 0.
        if (isSpace(character) && pen + firstWordWidth(text.substr(index + 1), font) >= areaWidth) {
            line = &emplace<Container>();
            pen = 0;
            // The containers stay at the same height; this count lowers the glyphs in them, so a
            // third small line is drawn at 2 * 10 = 20.
            ++LINES_AMOUNT;
        }
    }
    WIDTH = furthestPen - font.pitch;
    HEIGHT = font.height;
}

void GameTextArea::centreLines() {
    forEachChild([this](Node& line) { line.x = truncToInt((WIDTH - line.width()) * 0.5); });
}

void GameTextArea::setInSystemFont(std::string_view text, int areaWidth, bool centred) {
    // The wrap width goes over in fine pixels, so 128 becomes 384.
    const SystemText::Layout layout{.size = !font.isBig && Utils.Lang == Language::Russian ? RussianSize : 0,
                                    .wrapWidth = areaWidth * SystemText::Fineness,
                                    .centred = centred,
                                    .anchor = {0, 1}};
    const auto& block = emplace<SystemText>(text, font, layout);
    WIDTH = block.WIDTH;
    HEIGHT = block.HEIGHT;
}
