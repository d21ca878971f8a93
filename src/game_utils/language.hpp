#pragma once

#include <string>
#include <string_view>

enum class Language {
    English,
    German,
    Spanish,
    French,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Turkish,
    Chinese
};

/// The language for a locale such as "pt-BR": English, unless the game has been translated for it.
Language fetchLanguage(std::string_view locale);

/// The two letters that name the language, and its string table.
std::string_view languageCode(Language language);
/// The code with the region, where that decides the shape of the letters: "ja", "zh-cn".
std::string fontLocale(Language language);
/// Whether the language has letters that the pixel fonts lack.
bool needsSystemFont(Language language);
