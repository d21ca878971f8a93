/*
 * Finds an installed font for a language through fontconfig and turns text into a cropped RGBA
 * picture with SDL_ttf. A text is first repaired to valid UTF-8, then broken into lines by the
 * game's rules, drawn, converted to a known byte order and cropped to its letters. Fonts are
 * opened on demand and kept by language, size and boldness, so glyph queries and rendering share
 * them. The fontconfig configuration loads with the first font search, which also starts SDL_ttf;
 * fonts must close before SDL_ttf stops.
 */
#include "platform/sdl/sdl_system_font.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "platform/line_breaks.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace {

constexpr int BytesPerPixel = 4;
// In SDL_PIXELFORMAT_RGBA32 the bytes lie in the order red, green, blue, alpha on either
// endianness.
constexpr int AlphaByte = 3;
/// Whether a letter is in a font does not hang on its size, so one size answers for all.
constexpr int GlyphQuerySize = 12;

// The index picks a face in a file that holds several.
struct FontFile {
    std::string path;
    int index = 0;
};

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// A font that has the language for another territory still counts; only a different language is
// refused. The set belongs to the pattern and is not freed here.
bool hasLettersOf(const FcPattern* font, const char* language) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, fcText(language)) != FcLangDifferentLang;
}

// Family and weight are wishes that rank the fonts, while the languages are a condition: the
// best-ranked font with the letters of both wins, even if it is neither of the named families.
std::optional<FontFile> findFont(FcConfig* config, const std::string& language, bool bold) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText("Verdana"));
    FcPatternAddString(wanted.get(), FC_FAMILY, fcText("sans-serif"));
    FcPatternAddString(wanted.get(), FC_LANG, fcText(language.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // The user's configuration has to be applied before the defaults, which fill in what is still
    // unset.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    // FcFalse keeps the fonts that add no new characters to those ranked before them.
    const Owned<FcFontSet, FcFontSetDestroy> bestFirst(FcFontSort(config, wanted.get(), FcFalse, nullptr, &result));
    if (!bestFirst) return std::nullopt;

    for (const FcPattern* font : std::span(bestFirst->fonts, bestFirst->nfont)) {
        // Names and numbers are in Latin letters in every language.
        if (!hasLettersOf(font, language.c_str()) || !hasLettersOf(font, "en")) continue;
        FcChar8* path = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) continue;
        // The path points into the font set, so it is copied before the set is freed. A pattern
        // without an index leaves it at 0.
        FontFile file{reinterpret_cast<const char*>(path)};
        FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
        return file;
    }
    return std::nullopt;
}

// Needs a surface of four bytes a pixel. An x equal to the width is allowed as the end of a row,
// which is how the cropping uses it.
const std::uint8_t* pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch +
           std::ptrdiff_t{x} * BytesPerPixel;
}

bool isColumnBlank(const SDL_Surface& surface, int x) {
    for (int y = 0; y < surface.h; ++y) {
        if (pixelAt(surface, x, y)[AlphaByte] != 0) return false;
    }
    return true;
}

/// SDL_ttf pads wrapped lines to the wrapping width; the game measures a text by its letters.
RenderedText cropped(const SDL_Surface& surface, int top, bool centred) {
    // Left-aligned text keeps its left margin. With ink in columns 30 to 69 of 100, centred text
    // comes out 40 wide and left-aligned text 70.
    int left = 0;
    int right = surface.w;
    while (right > left && isColumnBlank(surface, right - 1)) --right;
    while (centred && left < right && isColumnBlank(surface, left)) ++left;
    // A picture without ink ends here, since the right edge has then moved all the way to the left
    // one.
    if (left == right || top >= surface.h) return {};

    RenderedText text{right - left, surface.h - top};
    for (int y = top; y < surface.h; ++y) {
        // Copying row by row drops the padding that the pitch may add, so the result is tightly
        // packed.
        text.rgba.insert(text.rgba.end(), pixelAt(surface, left, y), pixelAt(surface, right, y));
    }
    return text;
}

/// SDL_ttf's wrapping trusts its input, so a broken sequence must not reach it.
std::string wellFormed(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        FcChar32 code = 0;
        const int length = FcUtf8ToUcs4(fcText(text.data()), &code, static_cast<int>(text.size()));
        // A NUL is replaced too, because the text is later passed on as a C string and would end
        // there. A bad sequence gives up one byte at a time, so "A", a stray 0xFF and "B" become
        // "A", U+FFFD and "B".
        const bool isCharacter = length > 0 && code != 0;
        result += isCharacter ? text.substr(0, length) : "\uFFFD";
        text.remove_prefix(isCharacter ? length : 1);
    }
    return result;
}

/// SDL_ttf breaks lines only at spaces, or anywhere at all; the game's own rules know where Japanese and Chinese may
/// break. The lines come back joined by line feeds, which SDL_ttf keeps when it wraps at no width.
std::string wrapped(TTF_Font* font, const std::string& text, int width) {
    if (width <= 0) return text;
    const auto measure = [font](std::string_view run) {
        int runWidth = 0;
        int runHeight = 0;
        // The run is a view into a longer text, so it is copied to get its own terminator.
        TTF_SizeUTF8(font, std::string(run).c_str(), &runWidth, &runHeight);
        return runWidth;
    };
    const std::vector<std::string> lines = breakLines(text, width, measure);
    std::string joined = lines.front();
    for (std::size_t index = 1; index < lines.size(); ++index) joined.append("\n").append(lines[index]);
    return joined;
}

class SdlSystemFont : public SystemFont {
public:
    SdlSystemFont() = default;
    SdlSystemFont(const SdlSystemFont&) = delete;
    SdlSystemFont& operator=(const SdlSystemFont&) = delete;
    ~SdlSystemFont() override {
        // Members are destroyed only after this body, which would close the fonts after TTF_Quit.
        // A loaded configuration is the sign that TTF_Init was called.
        fonts.clear();
        if (config) TTF_Quit();
    }

    // The result is not kept, so each call searches the fonts again.
    bool covers(std::string_view language) override { return fileFor(language, false).has_value(); }

    bool hasGlyph(std::string_view language, char32_t character) override {
        TTF_Font* font = fontFor({.language = language, .size = GlyphQuerySize});
        return font && TTF_GlyphIsProvided32(font, character) != 0;
    }

    RenderedText render(std::string_view text, const TextStyle& style) override {
        TTF_Font* font = fontFor(style);
        if (!font) return {};

        // Set at every call, because styles that differ only in alignment share one cached font.
        TTF_SetFontWrappedAlign(font, style.centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        // The casts keep the low eight bits: 0xFF8040 gives 255, 128 and 64.
        const SDL_Color colour{Uint8(style.colour >> 16), Uint8(style.colour >> 8), Uint8(style.colour), 255};
        // A line always has room for one letter, however wide.
        const int wrapWidth = style.wrapWidth > 0 ? std::max(style.wrapWidth, 2 * style.size) : 0;
        const OwnedSurface lines(TTF_RenderUTF8_Blended_Wrapped(font, wrapped(font, wellFormed(text), wrapWidth).c_str(), colour, 0));
        if (!lines) return {};

        const OwnedSurface rgba(SDL_ConvertSurfaceFormat(lines.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return {};
        // Fonts differ in their headroom. Without it, every language stands on the same first baseline.
        return cropped(*rgba, std::max(0, TTF_FontAscent(font) - style.size), style.centred);
    }

private:
    // If the configuration cannot be loaded it stays null, and the next call tries again.
    std::optional<FontFile> fileFor(std::string_view language, bool bold) {
        if (!config) {
            config.reset(FcInitLoadConfigAndFonts());
            if (!config) return std::nullopt;
            TTF_Init();
        }
        return findFont(config.get(), std::string(language), bold);
    }

    // Null when no font was found or it could not be opened. That entry stays in the map, so a
    // failed search is not repeated for the same key. The map keeps ownership of the font.
    TTF_Font* fontFor(const TextStyle& style) {
        const auto [entry, isNew] = fonts.try_emplace({std::string(style.language), style.size, style.bold});
        if (isNew) {
            if (const auto file = fileFor(style.language, style.bold)) {
                entry->second.reset(TTF_OpenFontIndex(file->path.c_str(), style.size, file->index));
            }
        }
        return entry->second.get();
    }

    Owned<FcConfig, FcConfigDestroy> config;
    /// By language, size and boldness.
    std::map<std::tuple<std::string, int, bool>, Owned<TTF_Font, TTF_CloseFont>> fonts;
};

}  // namespace

std::unique_ptr<SystemFont> makeSdlSystemFont() {
    return std::make_unique<SdlSystemFont>();
}
