/*
 * Turns a text into words by carrying one `next` word along: tags change it, and each plain word
 * is a copy of it with its own text. Colour and animation last until they are changed or ended,
 * while a break or a button mark is spent on the first word that follows.
 */
#include "interfaces/dialogs/markup.hpp"

#include <algorithm>

namespace {

/// `[name]` sets the value, and `[/name]` ends whichever of its kind is in force.
template <class Value>
struct Span {
    std::string_view name;
    Value value;
};

constexpr Span<Color> Colours[] = {{"red", 0xFF0000}, {"cyan", 0x99FFFF}, {"yellow", 0xFFFF00}, {"green", 0x00FF00}};

constexpr Span<WordAnimation> Animations[] = {
    {"shake", WordAnimation::SHAKE},
    {"wave", WordAnimation::WAVE},
    {"hor_wave", WordAnimation::HOR_WAVE},
    {"radio", WordAnimation::HOR_WAVE},
};

template <class Value>
void readSpan(std::string_view name, const auto& spans, Value& current, Value plain) {
    for (const Span<Value>& span : spans) {
        if (name == span.name) current = span.value;
        if (name.starts_with('/') && name.substr(1) == span.name) current = plain;
    }
}

void readTag(std::string_view tag, Word& next) {
    // A tag has to stand between spaces: "[red]Hi" does not end in "]", so the whole piece is
    // dropped, word included. Past this check the tag has at least two characters, so size - 2
    // cannot wrap below zero.
    if (!tag.ends_with(']')) return;
    const std::string_view name = tag.substr(1, tag.size() - 2);
    if (name == "br") next.breakBefore = WordBreak::PAGE;
    if (name == "line") next.breakBefore = WordBreak::LINE;
    if (name == "button") next.isButton = true;
    readSpan(name, Colours, next.color, White);
    readSpan(name, Animations, next.animation, WordAnimation::NONE);
}

}  // namespace

std::vector<Word> parseMarkup(std::string_view text) {
    std::vector<Word> words;
    Word next;
    // Running while start equals the size means that an empty text gives one empty word, as does a
    // space at the end.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;

        if (piece.starts_with('[')) {
            readTag(piece, next);
        } else {
            words.push_back(next);
            words.back().text = piece;
            next.breakBefore = WordBreak::NONE;
            next.isButton = false;
        }
    }
    return words;
}
