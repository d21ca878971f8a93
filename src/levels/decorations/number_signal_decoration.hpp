#pragma once

#include <string>
#include <string_view>

#include "levels/decorations/decoration.hpp"

/// A board with a number on it, centred on its position. No layout places one: a counting game puts it up.
class NumberSignalDecoration : public Decoration {
public:
    NumberSignalDecoration(Level& level, Point position, std::string_view text);

    void updateScreenPosition(const ScreenCamera& camera) override;

    const std::string text;

private:
    Container sign;
};
