#pragma once

#include <string>
#include <string_view>

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed sequence gives `ReplacementCharacter`.
char32_t takeUtf8Character(std::string_view& text);

/// The characters of a UTF-8 text. Each malformed sequence becomes one `ReplacementCharacter`.
std::u32string decodeUtf8(std::string_view text);

/// The UTF-8 of one character. One that is no character gives `ReplacementCharacter`'s.
std::string encodeUtf8(char32_t character);
