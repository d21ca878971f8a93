#include "interfaces/texts/font.hpp"

#include <array>
#include <span>
#include <string>

#include "base/numbered_name.hpp"
#include "base/trace.hpp"
#include "base/utf8.hpp"
#include "display/container.hpp"
#include "display/image.hpp"
#include "texture_manager.hpp"
#include "utils.hpp"

namespace {

// In the order of `TextType`.
constexpr Font Fonts[] = {
    {.prefix = "titleFont_",
     .isBig = true,
     .spacing = 8,
     .pitch = -1,
     .headroom = 10,
     .height = 14,
     .lineHeight = 16,
     .systemSize = 60},
    {.prefix = "whiteSmallFontChar_"},
    {.prefix = "dialogChar_", .systemColour = 0x7E2553},
};

struct Widths {
    int width;
    std::u32string_view characters;
};

constexpr int UsualBigWidth = 15;
constexpr Widths BigWidths[] = {{7, U"."}, {8, U"!'¡"}, {12, U"1"}, {14, U"ITZíî"}, {16, U"*-Y"}, {17, U"MW"}};

constexpr int UsualSmallWidth = 5;
constexpr Widths SmallWidths[] = {
    {1, U"!':Ii¡"},        {2, U".í"},  {3, U"(),1lî"}, {4, U"-0234578?jks¿"},
    {6, U"aefßàáâãäèéêõ"}, {7, U"mw©"}, {8, U"@"},      {16, U"&"},
};

constexpr int widthIn(std::span<const Widths> table, char32_t code, int usual) {
    for (const Widths& row : table) {
        if (row.characters.find(code) != std::u32string_view::npos) return row.width;
    }
    return usual;
}

/// The widths of the first 256 codes laid out in full, as a text asks for the width of every letter.
class WidthTable {
public:
    constexpr WidthTable(std::span<const Widths> table, int usual) : table(table), usual(usual) {
        for (char32_t code = 0; code < widths.size(); ++code) widths[code] = widthIn(table, code, usual);
    }

    constexpr int operator()(char32_t code) const {
        return code < widths.size() ? widths[code] : widthIn(table, code, usual);
    }

private:
    std::span<const Widths> table;
    int usual;
    std::array<int, 256> widths{};
};

constexpr WidthTable BigWidthOf(BigWidths, UsualBigWidth);
constexpr WidthTable SmallWidthOf(SmallWidths, UsualSmallWidth);

}  // namespace

const Font& Font::of(TextType type) {
    return Fonts[static_cast<int>(type)];
}

namespace {

/// An accented capital and its small letter. Both fonts draw only one of the pair, under the small letter's code.
char32_t smallAccented(char32_t character) {
    if (character >= U'À' && character <= U'Þ' && character != U'×') return character + (U'à' - U'À');
    if (character == U'Œ') return U'œ';
    if (character == U'Ÿ') return U'ÿ';
    return character;
}

}  // namespace

char32_t Font::getCharCode(char32_t character) const {
    constexpr char32_t CaseShift = U'a' - U'A';
    if (isBig) return character >= U'a' && character <= U'z' ? character - CaseShift : smallAccented(character);
    return character >= U'A' && character <= U'Z' && character != U'I' ? character + CaseShift
                                                                       : smallAccented(character);
}

int Font::getCharWidth(char32_t character) const {
    const char32_t code = getCharCode(character);
    if (!isBig) return SmallWidthOf(code);
    // Titles are longer in the other languages, so they are set tighter.
    return BigWidthOf(code) - (Utils.Lang == Language::English ? 0 : 1);
}

Image* Font::addGlyph(Container& parent, char32_t character, int x, int y, std::string_view drawer, bool naming) const {
    // A text may have hundreds of letters, so their names are not made as strings.
    const NumberedName name(prefix, getCharCode(character));
    const Frame* picture = TextureManager::GetAtlas(Atlas::Hud).find(name.view());
    if (!picture) {
        std::string line = std::string(drawer) + " - Missing char code " + std::to_string(getCharCode(character));
        if (naming) line += ", symbol = " + encodeUtf8(character);
        trace(line);
        return nullptr;
    }
    Image& glyph = parent.emplace<Image>(*picture);
    glyph.setPosition(x, y);
    glyph.pivotY = headroom;
    return &glyph;
}
