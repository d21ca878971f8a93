#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/art/picture.hpp"

namespace assetc::art {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Works out a sum such as "3 + 2 * sin(angle)". Comparisons give 0 or 1.
double evaluate(std::string_view text, const Variables& variables = {});

/// Replaces each `$name` and `{name}` by its value, and each `{sum}` by the nearest whole number.
std::string substitute(std::string_view text, const Variables& variables);

/// A sum, rounded.
int readInt(std::string_view word);
/// Between `least` and `most` sums with commas between them.
std::vector<double> readNumbers(std::string_view word, std::size_t least, std::size_t most);
std::vector<int> readInts(std::string_view word, std::size_t least, std::size_t most);

/// "x,y"
bool isPosition(std::string_view word);
Pixel readPosition(std::string_view word);
/// "WxH", as a box at the origin.
bool isSize(std::string_view word);
Box readSize(std::string_view word);

}  // namespace assetc::art
