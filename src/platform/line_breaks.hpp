#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The width of a piece of text, in the units of the wrapping width.
using TextMeasure = std::function<int(std::string_view)>;

/// Cuts a UTF-8 text into lines no wider than `width`. A line feed always ends a line. Lines break at spaces, which
/// are dropped there, and between two characters of a script that writes without spaces (kana, ideographs), but
/// never before a closing mark such as 。or ！, nor after an opening one such as 「. A piece with no such place to
/// break, wider than the line, is cut between characters: a line always takes at least one.
std::vector<std::string> breakLines(std::string_view text, int width, const TextMeasure& measure);
