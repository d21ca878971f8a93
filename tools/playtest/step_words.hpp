#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/direction.hpp"
#include "entities/cats.hpp"

namespace playtest {

/// The words of a step, taken one by one. Throws `std::runtime_error` when the next is not what is asked for.
class StepWords {
public:
    explicit StepWords(std::span<const std::string> words) : words(words) {}

    bool isEmpty() const { return words.empty(); }
    /// Takes the word if it comes next.
    bool take(std::string_view word);
    void expect(std::string_view word);
    std::optional<Direction> takeSide();

    const std::string& word();
    double number();
    /// A whole number from 0 to `most`.
    int count(int most);
    Direction side();
    Cat cat();
    std::span<const std::string> rest();

private:
    [[noreturn]] void refuse(std::string_view wanted) const;

    std::span<const std::string> words;
};

}  // namespace playtest
