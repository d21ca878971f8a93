/*
 * Maps a locale to one of the game's languages and answers questions about that language, all from
 * one table.
 */
#include "game_utils/language.hpp"

#include <algorithm>
#include <cctype>

namespace {

struct LanguageDef {
    Language language;
    std::string_view code;
    // Empty accepts any region. It is compared with a lowered locale, so it must be in lower case,
    // as must `code`.
    std::string_view onlyInRegion;
    bool systemFont = false;
};

constexpr LanguageDef Languages[] = {
    {.language = Language::English, .code = "en"},
    {.language = Language::German, .code = "de"},
    {.language = Language::Spanish, .code = "es"},
    {.language = Language::French, .code = "fr"},
    {.language = Language::Italian, .code = "it"},
    {.language = Language::Portuguese, .code = "pt", .onlyInRegion = "br"},
    {.language = Language::Japanese, .code = "ja", .systemFont = true},
    {.language = Language::Korean, .code = "ko", .systemFont = true},
    {.language = Language::Russian, .code = "ru", .systemFont = true},
    {.language = Language::Turkish, .code = "tr", .systemFont = true},
    {.language = Language::Chinese, .code = "zh", .onlyInRegion = "cn", .systemFont = true},
};

// Relies on a row for each `Language`: a new enumerator needs one too, as the search result is
// dereferenced directly.
const LanguageDef& defOf(Language language) {
    return *std::ranges::find(Languages, language, &LanguageDef::language);
}

}  // namespace

Language fetchLanguage(std::string_view locale) {
    std::string name(locale);
    // `std::tolower` needs a value that fits an unsigned char, hence the type of the parameter.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto dash = name.find('-');
    const std::string code = name.substr(0, dash);
    // "pt-BR" splits into "pt" and "br" and gives Portuguese. A bare "pt" has an empty region,
    // which fails the row's "br" and falls through to English, while "de-AT" gives German, whose
    // row accepts any region.
    const std::string region = dash == std::string::npos ? "" : name.substr(dash + 1);

    for (const LanguageDef& def : Languages) {
        if (def.code == code && (def.onlyInRegion.empty() || def.onlyInRegion == region)) return def.language;
    }
    return Language::English;
}

std::string_view languageCode(Language language) {
    return defOf(language).code;
}

std::string fontLocale(Language language) {
    const LanguageDef& def = defOf(language);
    std::string locale(def.code);
    if (!def.onlyInRegion.empty()) locale.append("-").append(def.onlyInRegion);
    return locale;
}

bool needsSystemFont(Language language) {
    return defOf(language).systemFont;
}
