/*
 * Reads typed values off the front of a step's words by shortening a view of them. `take` and
 * `takeSide` leave the words alone when the next one does not match, so a caller can try
 * alternatives; the stricter readers throw through `refuse`.
 */
#include "playtest/step_words.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include "assetc/common/words.hpp"
#include "base/numbers.hpp"

namespace playtest {

bool StepWords::take(std::string_view word) {
    if (isEmpty() || words.front() != word) return false;
    words = words.subspan(1);
    return true;
}

void StepWords::expect(std::string_view word) {
    if (!take(word)) refuse('"' + std::string(word) + '"');
}

std::optional<Direction> StepWords::takeSide() {
    if (take("left")) return LEFT;
    if (take("right")) return RIGHT;
    return std::nullopt;
}

const std::string& StepWords::word() {
    if (isEmpty()) refuse("another word");
    // `exchange` returns the view from before the step forward. The reference is to the route's
    // own string, so it outlives later reads.
    return std::exchange(words, words.subspan(1)).front();
}

double StepWords::number() {
    // Tested before it is taken, so that `refuse` can still quote the word.
    if (isEmpty() || !assetc::parseNumber(words.front())) refuse("a number");
    return *assetc::parseNumber(word());
}

int StepWords::count(int most) {
    const double value = number();
    // Checked before the conversion, so a huge number cannot overflow the `int`, and 7.5 is
    // refused where 7 is the most.
    if (value < 0 || value > most) throw std::runtime_error("expected a number from 0 to " + std::to_string(most));
    return truncToInt(value);
}

Direction StepWords::side() {
    if (const auto side = takeSide()) return *side;
    refuse("left or right");
}

Cat StepWords::cat() {
    // The order has to match `Cat`, since the index is cast to it.
    constexpr std::array<std::string_view, CatCount> Names{"grey", "big", "water", "dark", "small", "glide"};
    for (int index = 0; index < CatCount; ++index) {
        if (take(Names[index])) return static_cast<Cat>(index);
    }
    refuse("grey, big, water, dark, small or glide");
}

std::span<const std::string> StepWords::rest() {
    return std::exchange(words, {});
}

void StepWords::refuse(std::string_view wanted) const {
    throw std::runtime_error("expected " + std::string(wanted) + (isEmpty() ? "" : ", not \"" + words.front() + '"'));
}

}  // namespace playtest
