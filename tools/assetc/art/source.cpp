#include "assetc/art/source.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace assetc::art {

namespace {

constexpr std::array PictureOpeners{"part", "frame", "clip", "grid", "stills", "strip", "group"};
/// Steps nest by indentation and by ';'. The art has a dozen levels at most; this bound keeps the compiler's stack
/// far from its end, also under the sanitizers, when a line has run away.
constexpr std::size_t DeepestNesting = 64;

struct Line {
    std::string place;
    std::size_t indent = 0;
    Words clauses;
};

std::vector<Line> readLines(const std::string& path, std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& whole : split(text, '\n')) {
        const std::string code = whole.substr(0, whole.find('#'));
        Line line{path + ":" + std::to_string(++number), code.find_first_not_of(' '), split(code, ';')};
        if (code.find('\t') != std::string::npos) throw SourceError(line.place + ": indent with spaces, not tabs");
        std::erase_if(line.clauses, [](const std::string& clause) { return splitWords(clause).empty(); });
        if (!line.clauses.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void checkDepth(const std::string& place, std::size_t depth) {
    if (depth > DeepestNesting) {
        throw SourceError(place + ": steps nest more than " + std::to_string(DeepestNesting) +
                          " deep here, by indentation and ';' together");
    }
}

/// `depth` is how deep the first of `clauses` lies.
Step chain(const std::string& place, std::span<const std::string> clauses, std::vector<Step> below, std::size_t depth) {
    checkDepth(place, depth + clauses.size() - 1);
    Step step{place, clauses.front()};
    const auto rest = clauses.subspan(1);
    if (rest.empty()) {
        step.body = std::move(below);
    } else if (std::ranges::count(PictureOpeners, splitWords(step.text).front()) > 0) {
        step.body = std::move(below);
        step.finish.push_back(chain(place, rest, {}, depth + 1));
    } else {
        step.body.push_back(chain(place, rest, std::move(below), depth + 1));
    }
    return step;
}

/// Takes the lines at `indent`, and all that is nested in them, off the front of `lines`.
std::vector<Step> takeBlock(std::span<const Line>& lines, std::size_t indent, std::size_t depth) {
    std::vector<Step> block;
    while (!lines.empty() && lines.front().indent >= indent) {
        const Line& line = lines.front();
        if (line.indent != indent) throw SourceError(line.place + ": the indentation matches no line above");
        checkDepth(line.place, depth + line.clauses.size() - 1);
        lines = lines.subspan(1);
        const bool opensBlock = !lines.empty() && lines.front().indent > indent;
        std::vector<Step> below;
        if (opensBlock) below = takeBlock(lines, lines.front().indent, depth + line.clauses.size());
        block.push_back(chain(line.place, line.clauses, std::move(below), depth));
    }
    return block;
}

}  // namespace

std::vector<Step> parseSource(const std::string& path, std::string_view text) {
    const std::vector<Line> lines = readLines(path, text);
    // Most likely a failed copy or a full disk, which would otherwise pass without a word.
    if (lines.empty()) throw SourceError(path + ": the file is empty, so it draws none of its pictures");
    std::span<const Line> unread = lines;
    return takeBlock(unread, 0, 1);
}

Words splitWords(std::string_view text) {
    Words words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char letter : text) {
        if (!inQuotes && (letter == ' ' || letter == '\r')) {
            inWord = false;
            continue;
        }
        if (!inWord) words.emplace_back();
        inWord = true;
        if (letter == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += letter;
        }
    }
    return words;
}

std::string quote(std::string_view word) {
    return std::string(1, '\'').append(word) + '\'';
}

}  // namespace assetc::art
