#pragma once

#include <string>
#include <string_view>

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The characters of a UTF-8 text. Each malformed sequence becomes one `ReplacementCharacter`.
std::u32string decodeUtf8(std::string_view text);
