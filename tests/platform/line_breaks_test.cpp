/*
 * Breaks short texts in several scripts and compares the lines with those expected, then breaks
 * one Japanese sentence at many widths to check fit and completeness. Both tests measure with
 * characterCount, so widths are plain numbers of characters.
 */
#include <gtest/gtest.h>

#include "platform/line_breaks.hpp"

namespace {

// Every character is one unit wide, whatever its bytes.
int characterCount(std::string_view text) {
    int count = 0;
    // Skips UTF-8 continuation bytes, whose top bits are 10, so the three bytes of ね count as one.
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

using Lines = std::vector<std::string>;

TEST(LineBreaksTest, BreaksWhereTheScriptAllows) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        Lines lines;
    };
    // In the full stop case, five characters would fit, but the next line would then begin with
    // the stop, so き moves down with it.
    const Case cases[] = {
        {"spaces, dropped at the break", "the cat sat on", 8, {"the cat", "sat on"}},
        {"a word too long is cut", "abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
        {"kana break anywhere", "ねこがすき", 3, {"ねこが", "すき"}},
        {"a full stop never begins a line", "ねこがすき。いぬ", 5, {"ねこがす", "き。いぬ"}},
        {"an opening bracket moves down", "ねこが「すき」", 4, {"ねこが", "「すき」"}},
        {"a small kana and a long mark stay", "ねこがちょー", 4, {"ねこが", "ちょー"}},
        {"hangul breaks at spaces only", "고양이가 좋아요", 6, {"고양이가", "좋아요"}},
        {"ideographs next to latin", "我有2只猫", 3, {"我有2", "只猫"}},
        {"line feeds stay", "ねこ\n\nいぬ", 9, {"ねこ", "", "いぬ"}},
        {"no room for a closing mark still gives lines", "。。。。", 2, {"。。", "。。"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(breakLines(test.text, test.width, characterCount), test.lines);
    }
}

TEST(LineBreaksTest, EveryLineFitsAndNothingIsLost) {
    const std::string text = "わたしはマリーナ。水好きのネコだって、いるんだから！ゴールまで競争よ！";
    for (int width = 1; width <= 12; ++width) {
        SCOPED_TRACE(width);
        std::string rejoined;
        for (const std::string& line : breakLines(text, width, characterCount)) {
            EXPECT_LE(characterCount(line), width);
            EXPECT_FALSE(line.empty());
            rejoined += line;
        }
        // Holds because the text has no spaces or line feeds, which a break may drop.
        EXPECT_EQ(rejoined, text);
    }
}

}  // namespace
