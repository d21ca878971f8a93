/*
 * Calculates numbers, positions and sizes written as text, and fills variables into words.
 * Calculator descends from comparison() through sum() and product() to factor(), each consuming
 * the front of the shared `rest`, so operators handled deeper bind tighter; result() then demands
 * that nothing is left. Variables hold text, which factor() evaluates when it meets their name.
 * The read functions build on evaluate() and throw a Fault for text they cannot use, while
 * isPosition() and isSize() only look at the characters.
 */
#include "assetc/art/expression.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "assetc/art/source.hpp"
#include "base/numbers.hpp"

namespace assetc::art {

namespace {

constexpr double LargestNumber = 1e6;

std::size_t nameLength(std::string_view text) {
    return std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); }) - text.begin();
}

const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) throw Fault("unknown variable " + quote(name));
    return found->second;
}

/// A whole number below `limit` that looks unrelated to its neighbours, and is the same in every build.
double scramble(double seed, double limit) {
    // Unsigned arithmetic wraps in a defined way, so the result depends only on the rounded seed
    // and limit. A limit below 1 counts as 1, which avoids % 0 and gives 0.
    auto bits = std::uint32_t(roundToInt(seed)) + 0x9e3779b9U;
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    return (bits >> 8) % std::uint32_t(std::max(1, roundToInt(limit)));
}

// Needs at least one value, which arguments() ensures. Angles are in degrees.
double callFunction(std::string_view name, const std::vector<double>& values) {
    const double first = values.front();
    if (values.size() == 1) {
        if (name == "sin") return std::sin(first * Pi / 180);
        if (name == "cos") return std::cos(first * Pi / 180);
        if (name == "abs") return std::abs(first);
        if (name == "floor") return std::floor(first);
    }
    if (name == "min") return std::ranges::min(values);
    if (name == "max") return std::ranges::max(values);
    if (name == "rand" && values.size() == 2) return scramble(first, values.back());
    throw Fault("no function " + quote(name) + " takes " + std::to_string(values.size()) + " numbers");
}

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : whole(text), rest(text), variables(variables) {}

    double result() {
        const double value = comparison();
        // Written as a negated <= so that NaN, as from 0/0, fails too. The limit also stops the
        // infinity from a division by 0 before a caller rounds it to an int.
        if (!rest.empty() || !(std::abs(value) <= LargestNumber)) fail();
        return value;
    }

private:
    double comparison() {
        const double left = sum();
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        // The two-character signs are tried before "<" and ">", which would otherwise match their
        // first half and leave the '='. One comparison is read at each level, so 1<2<3 leaves text
        // over and fails.
        if (take("<=")) return left <= sum();
        if (take(">=")) return left >= sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }

    double sum() {
        for (double value = product();;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take("*")) {
                value *= factor();
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                const double period = factor();
                // Rounds the quotient down, so a positive period folds negative values upwards: -1
                // % 8 gives -1 - 8 * -1 = 7.
                value -= period * std::floor(value / period);
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("(")) return arguments().back();
        take("$");
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) {
            const std::string_view name = rest.substr(0, nameLength(rest));
            rest.remove_prefix(name.size());
            // A variable's text is calculated as a whole before it is used, so with n as "1+2",
            // n*2 is 6 and not 4 or 5.
            return take("(") ? callFunction(name, arguments()) : evaluate(valueOf(name, variables));
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{}) fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    std::vector<double> arguments() {
        std::vector<double> values{comparison()};
        while (take(",")) values.push_back(comparison());
        if (!take(")")) fail();
        return values;
    }

    bool take(std::string_view symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        // The blanks are gone by now even if the symbol does not follow. from_chars() in factor()
        // and the test for leftovers in result() rely on this.
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(symbol.size());
        return true;
    }

    [[noreturn]] void fail() const { throw Fault(quote(whole) + " is not a number"); }

    std::string_view whole;
    std::string_view rest;
    const Variables& variables;
};

bool isSum(std::string_view text) {
    // Letters are not accepted, so variables must be filled in before a word can pass. A word that
    // passes, such as "+", may still fail in evaluate().
    return !text.empty() && text.find_first_not_of("0123456789+-*/%().") == std::string_view::npos;
}

bool isPairOfSums(std::string_view word, char separator) {
    const std::size_t middle = word.find(separator);
    return middle != std::string_view::npos && isSum(word.substr(0, middle)) && isSum(word.substr(middle + 1));
}

}  // namespace

double evaluate(std::string_view text, const Variables& variables) {
    return Calculator(text, variables).result();
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t mark = 0; (mark = text.find_first_of("${")) != std::string_view::npos;) {
        result += text.substr(0, mark);
        const bool isBraced = text[mark] == '{' || text.substr(mark).starts_with("${");
        text.remove_prefix((isBraced ? text.find('{') : mark) + 1);
        const std::size_t length = isBraced ? text.find('}') : nameLength(text);
        if (length == std::string_view::npos) throw Fault("a '{' has no '}'");
        const std::string_view inner = text.substr(0, length);
        // A braced variable name goes in as its text, which need not be a number; other braced
        // text is calculated and rounded. With i as 3, "a$i" gives "a3" and "{i*2}" gives "6".
        // What is put in is not searched again.
        const bool isName = !isBraced || variables.contains(inner);
        result += isName ? valueOf(inner, variables) : std::to_string(roundToInt(evaluate(inner, variables)));
        text.remove_prefix(isBraced ? length + 1 : length);
    }
    return result.append(text);
}

int readInt(std::string_view word) {
    return roundToInt(evaluate(word));
}

std::vector<double> readNumbers(std::string_view word, std::size_t least, std::size_t most) {
    std::vector<double> numbers;
    // An empty word counts as no numbers, so it passes only if `least` is 0.
    if (!word.empty()) {
        for (const std::string& piece : split(word, ',')) numbers.push_back(evaluate(piece));
    }
    if (numbers.size() < least || numbers.size() > most) {
        const std::string range = std::to_string(least) + (most > least ? " to " + std::to_string(most) : "");
        throw Fault("expected " + range + " numbers, not " + quote(word));
    }
    return numbers;
}

std::vector<int> readInts(std::string_view word, std::size_t least, std::size_t most) {
    std::vector<int> numbers;
    for (const double number : readNumbers(word, least, most)) numbers.push_back(roundToInt(number));
    return numbers;
}

bool isPosition(std::string_view word) {
    return isPairOfSums(word, ',');
}

Pixel readPosition(std::string_view word) {
    const std::vector<int> numbers = readInts(word, 2, 2);
    return {numbers[0], numbers[1]};
}

bool isSize(std::string_view word) {
    return isPairOfSums(word, 'x');
}

Box readSize(std::string_view word) {
    // Also ensures there is exactly one 'x', as isSum() allows none in either half, so the split
    // below gives two sides. A side of 0 is accepted.
    if (!isSize(word)) throw Fault("expected a size such as 16x8, not " + quote(word));
    const Words sides = split(word, 'x');
    const Box size{0, 0, readInt(sides[0]), readInt(sides[1])};
    if (size.width < 0 || size.height < 0) throw Fault("the size " + quote(word) + " is negative");
    return size;
}

}  // namespace assetc::art
