#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/color.hpp"

enum class WordAnimation { NONE, SHAKE, WAVE, HOR_WAVE };
enum class WordBreak { NONE, LINE, PAGE };

/// A word of a balloon, and what the tags before it have asked for.
struct Word {
    std::string text;
    Color color = White;
    WordAnimation animation = WordAnimation::NONE;
    WordBreak breakBefore = WordBreak::NONE;
    /// Shows nothing, and keeps a button's room free.
    bool isButton = false;
};

/// Splits a text at every space, and reads its tags. Whatever begins with "[" is a tag, known or not.
std::vector<Word> parseMarkup(std::string_view text);
