#include "assetc/art/source.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace assetc::art {

namespace {

constexpr std::array PictureOpeners{"part", "frame", "clip", "grid", "stills", "strip", "group"};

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

Step chain(const std::string& place, std::span<const std::string> clauses, std::vector<Step> below) {
    Step step{place, clauses.front()};
    const auto rest = clauses.subspan(1);
    if (rest.empty()) {
        step.body = std::move(below);
    } else if (std::ranges::count(PictureOpeners, splitWords(step.text).front()) > 0) {
        step.body = std::move(below);
        step.finish.push_back(chain(place, rest, {}));
    } else {
        step.body.push_back(chain(place, rest, std::move(below)));
    }
    return step;
}

/// Takes the lines at `indent`, and all that is nested in them, off the front of `lines`.
std::vector<Step> takeBlock(std::span<const Line>& lines, std::size_t indent) {
    std::vector<Step> block;
    while (!lines.empty() && lines.front().indent >= indent) {
        const Line& line = lines.front();
        if (line.indent != indent) throw SourceError(line.place + ": the indentation matches no line above");
        lines = lines.subspan(1);
        const bool opensBlock = !lines.empty() && lines.front().indent > indent;
        block.push_back(
            chain(line.place, line.clauses, opensBlock ? takeBlock(lines, lines.front().indent) : std::vector<Step>{}));
    }
    return block;
}

}  // namespace

std::vector<Step> parseSource(const std::string& path, std::string_view text) {
    const std::vector<Line> lines = readLines(path, text);
    std::span<const Line> unread = lines;
    return takeBlock(unread, 0);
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
