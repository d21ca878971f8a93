/*
 * Checks how text is decoded, measured, wrapped and drawn. Strings go through the decoder, then
 * through lines, areas and tokens, whose measures are compared with pixel counts written out here.
 * The language and the switch for font strings live in the shared Utils, so a test sets them
 * before it builds the text that has to obey them.
 */
#include <gmock/gmock.h>

#include "base/trace.hpp"
#include "base/utf8.hpp"
#include "display/image.hpp"
#include "interfaces/dialogs/token.hpp"
#include "interfaces/texts/game_text.hpp"
#include "interfaces/texts/game_text_area.hpp"
#include "support/game_test.hpp"

using enum TextType;
using TextTest = GameTest;

TEST(Utf8, MalformedBytesBecomeReplacements) {
    EXPECT_EQ(decodeUtf8("aé猫🐈"), U"aé猫🐈");
    // A broken sequence gives one replacement, however many of its bytes are there: the pair C0 AF
    // and the cut-off E7 8C count once each. The dash after C3 is not swallowed as the missing
    // second byte.
    EXPECT_EQ(decodeUtf8("\x80-\xC3-\xC0\xAF-\xFF-\xE7\x8C"), U"\uFFFD-\uFFFD-\uFFFD-\uFFFD-\uFFFD");
}

TEST_F(TextTest, EveryLetterOfTheSixLanguagesIsDrawnAsWideAsItIsSet) {
    for (const TextType type : {TYPE_BIG, TYPE_SMALL_WHITE, TYPE_SMALL_DARK}) {
        const Font& font = Font::of(type);
        std::u32string letters = U"abcdefghijklmnopqrstuvwxyzAIZ0123456789.,:!?'-+*¡¿àáâãäçèéêëìíîïñòóôõöùúûüÿßœ"
                               U"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜŸŒ";
        if (!font.isBig) letters += U"&()@©/%;\"";
        Container line;
        for (const char32_t letter : letters) {
            const Image* glyph = font.addGlyph(line, letter, 0, 0, "");
            ASSERT_TRUE(glyph) << font.prefix << static_cast<int>(letter);
            EXPECT_EQ(glyph->width(), font.getCharWidth(letter)) << font.prefix << static_cast<int>(letter);
        }
    }
}

TEST_F(TextTest, ALineMeasuresItsLettersAndTheGapsBetweenThem) {
    // A width leaves out the gap of 2 after the last letter: "hello" moves the pen by 32 and
    // measures 30, so an empty line comes to 0 - 2 = -2. The broken byte and the cat in the second
    // row add nothing.
    const struct {
        const char* text;
        TextType type;
        int width;
        TextIcon icon = TextIcon::None;
    } cases[] = {
        {"hello", TYPE_SMALL_WHITE, 30},
        {"HEL\xFF猫LO", TYPE_SMALL_DARK, 30},
        {"I\u00A0a", TYPE_SMALL_WHITE, 13},
        {"", TYPE_SMALL_WHITE, -2},
        {"7", TYPE_SMALL_WHITE, 13, TextIcon::Coin},
        {"ok", TYPE_BIG, 29},
    };
    for (const auto& [text, type, width, icon] : cases) {
        // Other text comes first, so that updateText has to drop the old letters and measure
        // afresh.
        GameText line("what was here before", type, icon);
        line.updateText(text);
        EXPECT_EQ(line.WIDTH, width) << text;
    }
    Utils.Lang = Language::German;
    EXPECT_EQ(GameText("ok").WIDTH, 27);
}

TEST_F(TextTest, ALetterTheFontLacksIsLeftOutAndTracedByWhoeverDrewIt) {
    std::vector<std::string> lines;
    const TraceListener listener([&](std::string_view line) { lines.emplace_back(line); });
    // The small fonts draw a capital as its small letter, and they have no eth, nor a euro sign.
    const GameText line("aÐb", TYPE_SMALL_WHITE);
    EXPECT_EQ(line.WIDTH, GameText("ab", TYPE_SMALL_WHITE).WIDTH);
    GameTextArea("€", TYPE_SMALL_WHITE, 100);
    const Token token({.text = "ÐW"}, 0);
    EXPECT_EQ(token.glyphCount(), 1);
    // The code is that of the small letter looked up (Ð is 208, ð is 240), while the symbol is the
    // one from the text.
    EXPECT_THAT(lines, testing::ElementsAre("GameText::generateText - Missing char code 240, symbol = Ð",
                                            "GameText::generateText - Missing char code 8364",
                                            "Token::addChars - Missing char code 240"));
}

TEST_F(TextTest, AnAreaBreaksWhereTheNextWordWouldReachItsEdge) {
    // "hello" moves the pen by 32 and a space by 4; the next "hello" is taken for 22.
    EXPECT_EQ(GameTextArea("hello hello", TYPE_SMALL_WHITE, 59).LINES_AMOUNT, 0);
    // A word wider than the area has no space to break at, so it stays whole.
    EXPECT_EQ(GameTextArea("hellohellohello", TYPE_SMALL_WHITE, 20).LINES_AMOUNT, 0);

    const GameTextArea area("hello hello o", TYPE_SMALL_WHITE, 40, /*centred=*/true);
    // LINES_AMOUNT counts breaks, hence 2 for three lines. Centring shifts a line by half of what
    // it leaves free: (34 - 30) / 2 = 2 for "hello".
    EXPECT_EQ(std::tuple(area.LINES_AMOUNT, area.WIDTH, area.HEIGHT), std::tuple(2, 34, 8));
    std::vector<double> shifts;
    area.forEachChild([&](const Node& line) { shifts.push_back(line.x); });
    EXPECT_EQ(shifts, (std::vector<double>{2, 2, 14}));
}

TEST_F(TextTest, TheSystemFontWrapsWhereThereAreNoSpaces) {
    Utils.Lang = Language::Japanese;
    Utils.EnableFontStrings = true;
    const char* const text = "ねこはすずをさがしてもりのおくへあるいていきました";
    const GameText line(text, TYPE_SMALL_WHITE);
    const GameTextArea area(text, TYPE_SMALL_WHITE, 100);
    EXPECT_GT(line.WIDTH, 200);
    EXPECT_LE(area.WIDTH, 103);
    EXPECT_GT(area.HEIGHT, 2 * line.HEIGHT);
    // Here an empty line measures 0, not the -2 of the small font above.
    EXPECT_EQ(GameText("").WIDTH, 0);
}
