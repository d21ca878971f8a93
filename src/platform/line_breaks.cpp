#include "platform/line_breaks.hpp"

#include <algorithm>
#include <cstdint>

namespace {

struct Character {
    std::size_t start = 0;
    std::size_t end = 0;
    char32_t code = 0;
};

/// A broken sequence counts as one character of its first byte; the font shows it as it can.
std::vector<Character> charactersOf(std::string_view text) {
    std::vector<Character> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t end = at + 1;
        for (; end < at + length && end < text.size(); ++end) {
            const auto next = static_cast<std::uint8_t>(text[end]);
            if (next >> 6 != 0x2) break;
            code = code << 6 | (next & 0x3F);
        }
        if (end != at + length) {
            end = at + 1;
            code = lead;
        }
        characters.push_back({at, end, code});
        at = end;
    }
    return characters;
}

/// Scripts whose words run together, so that a line may end between any two of their characters.
bool writesWithoutSpaces(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) ||   // radicals, CJK punctuation, kana, ideographs
           (code >= 0xF900 && code <= 0xFAFF) ||   // compatibility ideographs
           (code >= 0xFF00 && code <= 0xFFEF) ||   // full-width forms
           (code >= 0x20000 && code <= 0x3FFFF);   // the rarer ideographs
}

/// Marks that close a phrase, or that belong to the character before them, and so never begin a line.
bool neverBeginsLine(char32_t code) {
    constexpr std::u32string_view closing =
        U"、。，．・：；？！）］｝〉》」』】〕〗〙〛”’ー…‥～々ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U",.:;?!)]}%";
    return closing.find(code) != std::u32string_view::npos;
}

/// Marks that open a phrase and so never end a line.
bool neverEndsLine(char32_t code) {
    constexpr std::u32string_view opening = U"（［｛〈《「『【〔〖〘〚“‘([{";
    return opening.find(code) != std::u32string_view::npos;
}

bool isSpace(char32_t code) {
    return code == U' ' || code == 0xA0 || code == 0x3000;
}

/// Whether a line may end between characters `before` and `after`, where neither is a space.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (!writesWithoutSpaces(before) && !writesWithoutSpaces(after)) return false;
    return !neverBeginsLine(after) && !neverEndsLine(before);
}

void breakParagraph(std::string_view text, int width, const TextMeasure& measure, std::vector<std::string>& lines) {
    const std::vector<Character> characters = charactersOf(text);
    std::size_t first = 0;
    while (first < characters.size() && isSpace(characters[first].code)) ++first;
    if (first == characters.size()) {
        lines.emplace_back();
        return;
    }
    while (first < characters.size()) {
        // The longest run from `first` that fits, ending at a place where a line may end.
        std::size_t lastFit = first;
        std::size_t breakAt = 0;
        std::size_t resume = 0;
        for (std::size_t end = first + 1; end <= characters.size(); ++end) {
            const std::string_view run = text.substr(characters[first].start, characters[end - 1].end - characters[first].start);
            if (end > first + 1 && measure(run) > width && !isSpace(characters[end - 1].code)) break;
            lastFit = end;
            if (end == characters.size()) {
                breakAt = end;
                resume = end;
            } else if (isSpace(characters[end].code)) {
                breakAt = end;
                resume = end + 1;
            } else if (!isSpace(characters[end - 1].code) && mayBreakBetween(characters[end - 1].code, characters[end].code)) {
                breakAt = end;
                resume = end;
            }
        }
        if (breakAt == 0) {
            breakAt = lastFit;
            resume = lastFit;
        }
        std::size_t last = breakAt;
        while (last > first && isSpace(characters[last - 1].code)) --last;
        lines.emplace_back(text.substr(characters[first].start, characters[last - 1].end - characters[first].start));
        first = resume;
        while (first < characters.size() && isSpace(characters[first].code)) ++first;
    }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    while (true) {
        const std::size_t feed = text.find('\n');
        breakParagraph(text.substr(0, feed), width, measure, lines);
        if (feed == std::string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return lines;
}
