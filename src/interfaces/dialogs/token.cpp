/*
 * Builds a word's glyphs hidden and then shows them one at a time. The constructor fills images,
 * place sets the resting spot that the movements start from, and update does nothing until
 * startRendering has set started. From then on update types first and animates second, and it goes
 * on animating after the last glyph is out. reset undoes both, so that the same token can be
 * played again.
 */
#include "interfaces/dialogs/token.hpp"

#include "base/utf8.hpp"
#include "interfaces/dialogs/text_motion.hpp"
#include "interfaces/texts/font.hpp"
#include "interfaces/texts/system_text.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int CharSpacing = 1;
constexpr int UpdatesPerGlyph = 2;
constexpr SystemText::Layout SystemLayout{.wrapWidth = 140 * SystemText::Fineness, .anchor = {2, 4}};

/// A tint can only darken, so coloured words start from a paler ink than the plain ones.
constexpr Font TintedFont{.prefix = "dialogTintChar_"};

const Font& fontOf(const Word& word) {
    return word.color == White ? Font::of(TextType::TYPE_SMALL_DARK) : TintedFont;
}

}  // namespace

Token::Token(const Word& word, int firstGlyphNumber)
    : breakBefore(word.breakBefore),
      isButton(word.isButton),
      builtAnimation(word.animation),
      animation(word.animation),
      firstGlyphNumber(firstGlyphNumber) {
    if (Utils.EnableFontStrings) {
        addSystemText(word);
    } else if (!isButton) {
        addChars(word);
    }
    for (Node* glyph : images) glyph->visible = false;
}

void Token::addChars(const Word& word) {
    const Font& font = fontOf(word);
    int pen = 0;
    images.reserve(word.text.size());
    reserveOwned(word.text.size());
    for (std::string_view rest = word.text; !rest.empty();) {
        const char32_t character = takeUtf8Character(rest);
        // A space within a word, such as the one that keeps a mark by its word, is as wide as the gap between words.
        if (isSpace(character)) {
            // The glyph before has already moved the pen by CharSpacing, so this brings the gap to
            // exactly font.spacing. A space before the first glyph adds nothing.
            if (pen > 0) pen += font.spacing - CharSpacing;
            continue;
        }
        if (Image* glyph = font.addGlyph(*this, character, pen, 0, "Token::addChars")) {
            glyph->tint = word.color;
            images.push_back(glyph);
            // The width ends at the glyph's edge, while the pen goes one gap further. A character
            // without a glyph moves neither.
            WIDTH = pen + font.getCharWidth(character);
            pen = WIDTH + CharSpacing;
        }
    }
}

void Token::addSystemText(const Word& word) {
    auto& block = emplace<SystemText>(word.text, fontOf(word), SystemLayout);
    // The whole text counts as one glyph, so it appears in a single typing step.
    images.push_back(&block);
    WIDTH = block.WIDTH + CharSpacing;
}

void Token::place(Point position) {
    origin = position;
    setPosition(position);
}

void Token::renderAll() {
    for (Node* glyph : images) glyph->visible = true;
    started = finished = true;
}

void Token::reset() {
    for (Node* glyph : images) {
        glyph->visible = false;
        // Only a wave moves the glyphs themselves. The other animations move the token, which
        // setPosition puts back.
        if (builtAnimation == WordAnimation::WAVE) glyph->y = 0;
    }
    setPosition(origin);
    animation = builtAnimation;
    started = finished = false;
    counter = char_index = 0;
}

void Token::update(const TextMotion& motion) {
    if (!started) return;
    if (!finished) type();
    animate(motion);
}

void Token::type() {
    // Three glyphs show on updates 2, 4 and 6, and the word finishes on the sixth. A word without
    // glyphs finishes on the second, in silence.
    if (++counter < UpdatesPerGlyph) return;
    counter = 0;
    if (char_index < glyphCount()) {
        images[char_index++]->visible = true;
        SoundSystem::PlaySound("hud_font");
    }
    finished = char_index == glyphCount();
}

void Token::animate(const TextMotion& motion) {
    switch (animation) {
        case WordAnimation::NONE: break;
        case WordAnimation::SHAKE: setPosition(origin + motion.shake()); break;
        case WordAnimation::WAVE:
            for (int index = 0; index < glyphCount(); ++index) images[index]->y = motion.wave(firstGlyphNumber + index);
            break;
        case WordAnimation::HOR_WAVE:
            x = origin.x + motion.sway();
            // Stopping only when the sway is 0 lets the word rest in its place without a jump.
            if (motion.isSwayOver() && motion.sway() == 0) animation = WordAnimation::NONE;
            break;
    }
}
