/*
 * Turns the text of a route into a tree of steps. `parseFile` splits it into lines, and
 * `takeBlock` takes them off the front of a shared view, calling itself for the lines inside a
 * `repeat` or an `if`. An included file is read on the spot and becomes the body of its `include`
 * step. Other verbs are not checked here.
 */
#include "playtest/route.hpp"

#include <span>

#include "assetc/common/files.hpp"

namespace playtest {

namespace {

using Lines = std::span<const assetc::WordLine>;

// The outermost route has depth 0, so a file at depth 8 can still be read but cannot include
// another.
constexpr int DeepestInclude = 8;

std::vector<Step> parseFile(const std::string& text, const std::filesystem::path& file, int depth);

bool takeIf(Lines& lines, std::string_view word) {
    if (lines.empty() || lines.front().words[0] != word) return false;
    lines = lines.subspan(1);
    return true;
}

/// Takes steps off the front, up to an `else` or an `end`.
std::vector<Step> takeBlock(Lines& lines, const std::filesystem::path& folder, int depth) {
    std::vector<Step> steps;
    while (!lines.empty() && lines.front().words[0] != "end" && lines.front().words[0] != "else") {
        Step step{lines.front()};
        lines = lines.subspan(1);
        const std::string& verb = step.line.words[0];
        if (verb == "include") {
            if (step.line.words.size() != 2) step.line.fail("expected: include FILE");
            if (depth == DeepestInclude) step.line.fail("the route includes itself");
            // The path is relative to the folder of the file that includes it, not to the
            // outermost route.
            const auto file = folder / step.line.words[1];
            step.body = parseFile(assetc::readFile(file), file, depth + 1);
        } else if (verb == "repeat" || verb == "if") {
            // The nested call moves the same `lines` on, so what is in front afterwards is an
            // `else`, an `end` or nothing.
            step.body = takeBlock(lines, folder, depth);
            if (verb == "if" && takeIf(lines, "else")) step.otherwise = takeBlock(lines, folder, depth);
            if (!takeIf(lines, "end")) step.line.fail("has no \"end\"");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<Step> parseFile(const std::string& text, const std::filesystem::path& file, int depth) {
    // `lines` is only a view of `all`, which has to live until the steps have copied their lines.
    const auto all = assetc::splitLines(text, file.string());
    Lines lines = all;
    std::vector<Step> steps = takeBlock(lines, file.parent_path(), depth);
    // `takeBlock` leaves lines over only at an `else` or `end` that no step opened.
    if (!lines.empty()) lines.front().fail("closes nothing");
    return steps;
}

}  // namespace

std::vector<Step> readRoute(const std::filesystem::path& file) {
    return parseRoute(assetc::readFile(file), file);
}

std::vector<Step> parseRoute(const std::string& text, const std::filesystem::path& file) {
    return parseFile(text, file, 0);
}

}  // namespace playtest
