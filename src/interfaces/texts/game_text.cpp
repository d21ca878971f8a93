/*
 * Sets one line of text, either glyph by glyph along a moving pen or, when
 * `Utils.EnableFontStrings` is on, as a single `SystemText`. The letters sit in a container of
 * their own beside the icon, so new text empties that container and is laid out again from the
 * icon's indent.
 */
#include "interfaces/texts/game_text.hpp"

#include "base/utf8.hpp"
#include "interfaces/texts/system_text.hpp"
#include "picture.hpp"
#include "utils.hpp"

namespace {

struct IconDef {
    Picture picture;
    int indent = 0;
    int systemIndent = 0;  ///< In the system font's fine pixels.
};

// In the order of `TextIcon`.
constexpr IconDef Icons[] = {
    {},
    {"coin_text_symbol"_hud, 9, 27},
    {"bell_text_symbol"_hud, 12, 30},
    {"key_text_symbol"_hud, 13, 31},
};

const IconDef& defOf(TextIcon icon) {
    return Icons[static_cast<int>(icon)];
}

}  // namespace

GameText::GameText(std::string_view text, TextType type, TextIcon icon) : font(Font::of(type)), icon(icon) {
    if (icon != TextIcon::None) emplace<Image>(defOf(icon).picture).pivotY = 1;
    addChild(letters);
    updateText(text);
}

void GameText::updateText(std::string_view text) {
    // These pointers lead to glyphs held by `letters`, so they are dropped before the glyphs are
    // destroyed. In the system font the list stays empty, and `setColor` has nothing to tint.
    images.clear();
    letters.destroyOwnedChildren();
    if (Utils.EnableFontStrings) {
        setInSystemFont(text);
    } else {
        setInPixelFont(text);
    }
}

void GameText::setColor(Color color) {
    for (Image* glyph : images) glyph->tint = color;
}

void GameText::squeezeTo(int width) {
    // Works from the present `WIDTH`, which must not be 0: from 100 to 50 halves `scaleX`, and a
    // later call starts from 50.
    scaleX *= static_cast<double>(width) / WIDTH;
    WIDTH = width;
}

void GameText::setInPixelFont(std::string_view text) {
    int pen = defOf(icon).indent;
    for (const char32_t character : decodeUtf8(text)) {
        if (isSpace(character)) {
            // The letter before has already added its pitch, so the gap comes to `spacing`: 2 + 4
            // = 6 in the small fonts, -1 + 9 = 8 in the big one.
            pen += font.spaceAdvance();
        } else if (Image* glyph = font.addGlyph(letters, character, pen, 0, "GameText::generateText", true)) {
            images.push_back(glyph);
            pen += font.getCharWidth(character) + font.pitch;
        }
    }
    // Takes off the pitch after the last letter: a small "ab" is 6 + 2 + 5 + 2 - 2 = 13.
    WIDTH = pen - font.pitch;
    HEIGHT = font.height;
}

void GameText::setInSystemFont(std::string_view text) {
    // Small text is raised further beside an icon, to stand level with it.
    const double raise = font.isBig ? 3 : icon == TextIcon::None ? 1 : 6;
    const auto& line = letters.emplace<SystemText>(
        text, font, SystemText::Layout{.indent = defOf(icon).systemIndent, .anchor = {0, raise}});
    WIDTH = line.WIDTH;
    HEIGHT = line.HEIGHT;
}
