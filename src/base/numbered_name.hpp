#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

/// A name with a number after it, such as "dialogChar_65", written in place: for looking something up without
/// making a string each time. A name too long for it is cut short, and so finds nothing.
class NumberedName {
public:
    NumberedName(std::string_view name, long number) {
        const std::size_t kept = std::min(name.size(), text.size() - NumberRoom);
        std::ranges::copy(name.substr(0, kept), text.begin());
        length = std::to_chars(text.data() + kept, text.data() + text.size(), number).ptr - text.data();
    }

    std::string_view view() const { return {text.data(), length}; }

private:
    static constexpr std::size_t NumberRoom = 21;
    std::array<char, 64> text{};
    std::size_t length = 0;
};
