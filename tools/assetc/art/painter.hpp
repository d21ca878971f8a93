#pragma once

#include <optional>
#include <span>

#include "assetc/art/scope.hpp"

namespace assetc::art {

class Library;

/// Carries out the drawing steps of one picture.
class Painter {
public:
    /// Without a size, the picture's box grows to hold what is placed in it.
    Painter(Library& library, std::optional<Box> size);

    void run(std::span<const Step> steps, Scope scope);
    /// Places `picture` as `options` say: effects, positions, repeats, and what it may cover.
    void place(Picture picture, const Words& options, const Scope& scope);

    Picture take() { return std::move(canvas); }

private:
    void runStep(const Step& step, const Words& words, Scope& scope);
    void runGroup(const Step& step, Words options, const Scope& scope);
    void runEffect(const Words& words, const Scope& scope);
    Picture rowOfParts(Words& arguments, const Scope& scope);
    StepVisitor visitor();

    Library& library;
    bool hasSize;
    Picture canvas;
};

/// Takes the size out of `words`, if there is one.
std::optional<Box> takeSize(Words& words);

/// Whether a step that starts with `word` means something of its own, so that nothing else may have that name.
bool isKeyword(std::string_view word);

}  // namespace assetc::art
