/*
 * Runs the steps of an art source within a scope of variables and files, and looks up what colour
 * letters mean there. `walk` sends each step through `runStep`, which fills in the variables,
 * handles the control words and passes other steps to the visitor. A template call comes back to
 * `walk` with an extended copy of the scope. Loops work on copies too, while `set` changes the
 * scope it is given. `walk` adds a step's place to its faults, but `readGrids` gathers the faults
 * of its rows first.
 */
#include "assetc/art/scope.hpp"

#include <algorithm>

namespace assetc::art {

namespace {

constexpr std::size_t DeepestCall = 32;
/// Steps within steps, through templates and parts: the art goes fifteen deep, and this keeps the compiler's stack
/// far from its end, also under the sanitizers.
constexpr int DeepestWalk = 200;
// Counts across the whole thread, not per scope, so that walks started from within a visitor add
// to the same depth.
thread_local int walksUnderway = 0;
/// Stands in a row for a grid that is shorter than its neighbours.
constexpr std::string_view NoRow = "-";

/// Spells out ranges: "0..3" is 0 1 2 3, and "0..12..4" is 0 4 8 12.
Words listValues(std::span<const std::string> words) {
    Words values;
    for (const std::string& word : words) {
        const std::size_t dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        const std::string limits = word.substr(dots + 2);
        const std::size_t moreDots = limits.find("..");
        const int first = readInt(word.substr(0, dots));
        const int last = readInt(limits.substr(0, moreDots));
        // The sign of the stride is dropped, as the limits alone give the direction: "12..0..4" is
        // 12 8 4 0. A last value that the stride misses is left out, so "0..10..4" is 0 4 8.
        const int stride = moreDots == std::string::npos ? 1 : std::abs(readInt(limits.substr(moreDots + 2)));
        if (stride == 0) throw Fault("the range " + quote(word) + " never ends");
        for (int gone = 0; gone <= std::abs(last - first); gone += stride) {
            values.push_back(std::to_string(last < first ? first - gone : first + gone));
        }
    }
    return values;
}

void runLoop(const Step& step, const Words& words, const Scope& outer, const StepVisitor& visit) {
    if (words.size() < 4 || words[2] != "in") throw Fault("expected: for NAME in VALUE...");
    const Words names = split(words[1], ',');
    for (const std::string& value : listValues(std::span(words).subspan(3))) {
        // Several names share out a value at its commas: `for x,y in 1,2 3,4` runs with x=1 y=2,
        // then x=3 y=4. A single name takes the value whole, commas included.
        const Words values = names.size() == 1 ? Words{value} : split(value, ',');
        if (values.size() != names.size()) throw Fault(quote(value) + " does not fit " + quote(words[1]));
        // A fresh copy for each pass, so what the body sets reaches neither the next pass nor the
        // steps after the loop.
        Scope scope = outer;
        for (std::size_t i = 0; i < names.size(); ++i) scope.variables[names[i]] = values[i];
        walk(step.body, scope, visit);
    }
}

std::string joinFrom(const Words& words, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) text.append(i > first ? " " : "").append(words[i]);
    return text;
}

// `is` and `isnt` compare text, so 1 and 01 differ. Any other condition is joined up again and
// evaluated as a number, where zero means no.
bool holds(const Words& words, const Scope& scope) {
    if (words.size() == 4 && words[2] == "is") return words[1] == words[3];
    if (words.size() == 4 && words[2] == "isnt") return words[1] != words[3];
    return evaluate(joinFrom(words, 1), scope.variables) != 0;
}

void runStep(const Step& step, Scope& scope, const StepVisitor& visit) {
    // Variables are filled in before the text is split, so even the word that selects the branch
    // below can come from one. If no words remain, the nested steps still run.
    const Words words = splitWords(substitute(step.text, scope.variables));
    if (words.empty()) {
        walk(step.body, scope, visit);
    } else if (words[0] == "for") {
        runLoop(step, words, scope, visit);
    } else if (words[0] == "if") {
        if (holds(words, scope)) walk(step.body, scope, visit);
    } else if (words[0] == "set") {
        if (words.size() < 2) throw Fault("expected: set NAME VALUE");
        // This writes to the scope shared by the whole block, so later steps beside this one see
        // the value as well as those nested in it. Without a value the variable becomes empty
        // text.
        scope.variables[words[1]] = joinFrom(words, 2);
        walk(step.body, scope, visit);
    } else {
        visit(step, words, scope);
    }
}

/// Matches the arguments of a call, given in order or as NAME=VALUE, to the parameters of a `def`.
Variables bindArguments(const Words& definition, const Words& call) {
    // Defaults go in first, so that arguments can replace them. With `def box w h=4`, the call
    // `box h=2 9` sets h to 2 by name and gives 9 to w, the first parameter in order. The first
    // two words of the definition and the first of the call are skipped, so they must be there.
    Variables bound;
    Words names;
    for (const std::string& parameter : std::span(definition).subspan(2)) {
        const std::size_t equals = parameter.find('=');
        names.push_back(parameter.substr(0, equals));
        if (equals != std::string::npos) bound[names.back()] = parameter.substr(equals + 1);
    }
    auto next = names.begin();
    for (const std::string& argument : std::span(call).subspan(1)) {
        const std::size_t equals = argument.find('=');
        // An argument counts as named only if the part before '=' is a parameter. Other text with
        // '=' in it is taken in order, whole.
        if (equals != std::string::npos && std::ranges::count(names, argument.substr(0, equals)) > 0) {
            bound[argument.substr(0, equals)] = argument.substr(equals + 1);
        } else if (next != names.end()) {
            bound[*next++] = argument;
        } else {
            throw Fault(quote(argument) + " is one argument too many for " + quote(joinFrom(definition, 1)));
        }
    }
    for (const std::string& name : names) {
        if (!bound.contains(name)) throw Fault(quote(call[0]) + " needs its argument " + quote(name));
    }
    return bound;
}

void addRow(std::vector<Picture>& grids, const Step& row, const Scope& scope) {
    if (!row.body.empty()) throw Fault("the rows of a grid must all be indented alike");
    const Words cells = splitWords(substitute(row.text, scope.variables));
    // The first row to get here decides how many grids stand side by side, and later rows must
    // match it.
    if (grids.empty()) grids.resize(cells.size());
    if (cells.size() != grids.size()) {
        throw Fault("this row holds " + std::to_string(cells.size()) + " grids, the first holds " +
                    std::to_string(grids.size()) + " (write - where a grid has no row)");
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A skipped cell leaves its grid's height alone, so the grid goes on from its own last
        // row. The rows "ab -" and "cd ef" make one grid two high and one grid one high.
        if (cells[i] == NoRow) continue;
        Box& box = grids[i].box;
        const int width = int(cells[i].size());
        if (box.height > 0 && width != box.width) {
            throw Fault("ragged grid: " + quote(cells[i]) + " is " + std::to_string(width) +
                        " wide, the rows above are " + std::to_string(box.width));
        }
        for (int x = 0; x < width; ++x) grids[i].set({x, box.height}, scope.colour(cells[i][x]));
        // The box grows after the whole row is placed, and its height is where the next row goes.
        // The first row sets the width that the check above holds the others to.
        box = {0, 0, width, box.height + 1};
    }
}

}  // namespace

Colour Scope::colour(char letter) const {
    // The dot is tested before any lookup, so no palette or file can give it a colour. After that
    // the palette comes before the files.
    if (letter == '.') return {};
    if (palette && palette->colours.contains(letter)) return palette->colours.at(letter);
    for (const SourceFile* file : files) {
        if (file->colours.contains(letter)) return file->colours.at(letter);
    }
    throw Fault("unknown colour letter " + quote({&letter, 1}));
}

Colour Scope::colour(std::string_view word) const {
    if (word.size() != 1) throw Fault("expected one colour letter, not " + quote(word));
    return colour(word.front());
}

Ramp Scope::ramp(std::string_view letters) const {
    if (letters.empty()) throw Fault("expected colour letters");
    Ramp colours;
    for (const char letter : letters) colours.push_back(colour(letter));
    return colours;
}

void walk(std::span<const Step> steps, Scope& scope, const StepVisitor& visit) {
    if (steps.empty()) return;
    if (walksUnderway == DeepestWalk) {
        throw Fault("steps nest more than " + std::to_string(DeepestWalk) + " deep here, through templates and parts");
    }
    ++walksUnderway;
    try {
        for (const Step& step : steps) scope.blame(step, [&] { runStep(step, scope, visit); });
    } catch (...) {
        // The count must drop on a fault too, or a caller that catches it and goes on would have
        // less depth left on this thread.
        --walksUnderway;
        throw;
    }
    --walksUnderway;
}

void Template::call(const Step& caller, const Words& words, const Scope& outer, const StepVisitor& visit) const {
    // Each call adds one file to the list, even when it is the same file again, so the length of
    // the list shows how deep the calls go.
    if (outer.files.size() > DeepestCall) throw Fault(quote(words[0]) + " calls itself without end");
    Scope scope = outer;
    // Added at the end, so that colours of the files already listed win over the template's own.
    scope.files.push_back(file);
    // The newest call goes in front, so the message reads from the innermost call outwards.
    scope.callers = "\n  called from " + caller.place + outer.callers;
    // The body also sees the caller's variables, except where a parameter of the same name hides
    // them.
    for (auto& [name, value] : bindArguments(splitWords(definition->text), words)) scope.variables[name] = value;
    walk(definition->body, scope, visit);
}

std::vector<Picture> readGrids(std::span<const Step> rows, const Scope& scope) {
    if (rows.empty()) throw Fault("a grid needs indented rows below it");
    // Every faulty row is told at once, so that a hand-drawn grid is mended in one go.
    std::vector<Picture> grids;
    std::string faults;
    for (const Step& row : rows) {
        try {
            addRow(grids, row, scope);
        } catch (const Fault& fault) {
            faults.append(faults.empty() ? "" : "\n").append(row.place + ": " + fault.what());
        }
    }
    // The callers are the same for all rows, so they are added once, after the last fault.
    if (!faults.empty()) throw SourceError(faults + scope.callers);
    return grids;
}

}  // namespace assetc::art
