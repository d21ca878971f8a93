#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "assetc/art/expression.hpp"
#include "assetc/art/picture.hpp"
#include "assetc/art/source.hpp"

namespace assetc::art {

struct Drawing;

/// One art source, and what it has named.
struct SourceFile {
    std::string path;
    std::vector<Step> steps;
    std::map<char, Colour> colours;
    std::map<std::string, const Step*> templates;
    std::map<std::string, Drawing*> drawings;
};

/// What the names in a step mean where it runs.
struct Scope {
    /// The file being drawn for, then the files of the templates that it has called. The first to know a name wins.
    std::vector<SourceFile*> files;
    const SourceFile* palette = nullptr;
    Variables variables;
    std::string atlas;
    /// The lines that called the templates, ready to be added to an error message.
    std::string callers;

    Colour colour(char letter) const;
    Colour colour(std::string_view word) const;
    Ramp ramp(std::string_view letters) const;

    /// Runs `action`, and blames `step` for its faults.
    template <class Action>
    auto blame(const Step& step, Action action) const {
        try {
            return action();
        } catch (const Fault& fault) {
            throw SourceError(step.place + ": " + fault.what() + callers);
        }
    }
};

using StepVisitor = std::function<void(const Step&, const Words&, Scope&)>;

/// Runs `set`, `for` and `if` itself, and hands every other step to `visit` with its variables filled in.
void walk(std::span<const Step> steps, Scope& scope, const StepVisitor& visit);

/// A `def`, and the file that holds it.
struct Template {
    SourceFile* file = nullptr;
    const Step* definition = nullptr;

    /// Walks the template's body, with the rest of `words` as its arguments.
    void call(const Step& caller, const Words& words, const Scope& outer, const StepVisitor& visit) const;
};

/// Reads rows of letters that hold one or more grids side by side.
std::vector<Picture> readGrids(std::span<const Step> rows, const Scope& scope);

}  // namespace assetc::art
