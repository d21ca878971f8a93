#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>

/// A symbol class read as a family and a number: "GrassTile" and 7.
struct NumberedSymbol {
    std::string_view family;
    /// 0 for a class that does not end in a number.
    int number = 0;

    bool isIn(std::string_view name, int first, int last) const {
        return number >= first && number <= last && family == name;
    }
};

inline NumberedSymbol splitNumber(std::string_view symbolClass) {
    // By hand, as every symbol of a level comes this way.
    const auto digit = std::ranges::find_if(symbolClass, [](char letter) { return letter >= '1' && letter <= '9'; });
    if (digit == symbolClass.end()) return {symbolClass};
    const auto start = static_cast<std::size_t>(digit - symbolClass.begin());

    int number = 0;
    const char* const end = symbolClass.data() + symbolClass.size();
    if (std::from_chars(symbolClass.data() + start, end, number).ptr != end) return {symbolClass};
    return {symbolClass.substr(0, start), number};
}
