/*
 * Renders text in five languages with the system's fonts and checks sizes, pixels and glyph
 * lookups, without comparing against stored pictures. Each test makes its own font object, and
 * expectations are set against other renderings or loose bounds, so they do not hang on one
 * particular font.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_system_font.hpp"

namespace {

class SystemFontTest : public testing::Test {
protected:
    std::unique_ptr<SystemFont> font = makeSdlSystemFont();
};

TEST_F(SystemFontTest, EachLanguageHasItsOwnLettersAndWrapsWithOrWithoutSpaces) {
    struct Case {
        const char* language;
        std::string letter;
        std::string other;
    };
    // The Russian and Turkish samples end in a space to give the wrapping a place to break; the
    // others have none and must break between letters.
    for (const auto& [language, letter, other] :
         {Case{"ja", "ね", "猫"}, {"ko", "고", "양"}, {"zh", "们", "这"}, {"ru", "ж ", "я "}, {"tr", "ğ ", "ş "}}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(font->covers(language));
        TextStyle style{.language = language, .size = 30};
        // Letters that a font lacks would both come out as the same box.
        EXPECT_NE(font->render(letter, style).rgba, font->render(other, style).rgba);

        std::string text;
        for (int count = 0; count < 20; ++count) text += letter;
        const RenderedText line = font->render(text, style);
        style.wrapWidth = 200;
        const RenderedText block = font->render(text, style);
        EXPECT_GT(line.width, 400);
        EXPECT_LE(block.width, 200);
        // Text wider than 400 cannot fit in two lines of 200, so there must be at least three.
        EXPECT_GT(block.height, 2 * line.height);
        EXPECT_EQ(block.rgba.size(), 4U * block.width * block.height);
    }
}

TEST_F(SystemFontTest, TheFontTellsTheLettersItHasFromTheBoxesItDrawsForOthers) {
    // A cuneiform sign, which no font of these languages has, still comes out as a box of some width.
    constexpr char32_t Cuneiform = U'\U00012000';
    for (const auto& [language, letter] : {std::pair{"ja", U'猫'}, {"ko", U'양'}, {"zh", U'这'}, {"ru", U'ж'}, {"tr", U'ğ'}}) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(font->hasGlyph(language, letter));
        EXPECT_TRUE(font->hasGlyph(language, U'A'));
        EXPECT_FALSE(font->hasGlyph(language, Cuneiform));
        // These four bytes are the same sign, U+12000, in UTF-8.
        EXPECT_GT(font->render("\xF0\x92\x80\x80", {.language = language, .size = 30}).width, 0);
    }
    EXPECT_FALSE(font->hasGlyph("tlh", U'A'));
}

TEST_F(SystemFontTest, ACentredTextIsAsWideAsItsLetters) {
    const int plain = font->render("кот", {.language = "ru", .size = 30}).width;
    const int centred = font->render("кот", {.language = "ru", .size = 30, .wrapWidth = 400, .centred = true}).width;
    // The picture must shrink to the text instead of taking the whole wrap width of 400.
    EXPECT_NEAR(centred, plain, 4);
}

TEST_F(SystemFontTest, BadInputDoesNoHarm) {
    EXPECT_FALSE(font->covers("tlh"));
    EXPECT_EQ(font->render("text", {.language = "tlh", .size = 30}).width, 0);
    EXPECT_EQ(font->render("", {.language = "ja", .size = 30}).width, 0);
    // In order: a character cut off at the end, continuation bytes without a lead, bytes that
    // UTF-8 never uses, and an encoded surrogate. The wrap width of 1 is also narrower than any
    // letter, and each must still give a picture.
    for (const char* text :
         {"猫猫猫\xE7\x8C", "\x80\x80\x80\x80 a", "a\xF8\x88\x80\x80\x80\xFF", "a\xED\xA0\x80\n\n"}) {
        EXPECT_GT(font->render(text, {.language = "ja", .size = 30, .wrapWidth = 1}).width, 0);
    }
}

}  // namespace
