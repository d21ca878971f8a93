/*
 * Pins down the edge cases of rounding to int, of names with a number appended, and of rectangles
 * that barely touch.
 */
#include "base/numbers.hpp"

#include <gtest/gtest.h>

#include "base/geometry.hpp"
#include "base/numbered_name.hpp"

TEST(Numbers, TheThreeRoundingsDifferBelowZero) {
    EXPECT_EQ(truncToInt(-2.5), -2);
    EXPECT_EQ(floorToInt(-2.5), -3);
    // Halves go up and not away from zero: floor(-2.5 + 0.5) is -2, while 2.5 gives 3.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(-2.6), -3);
    EXPECT_EQ(roundToInt(2.5), 3);
}

TEST(Numbers, WhatNoIntCanHoldIsTamed) {
    EXPECT_EQ(truncToInt(std::nan("")), 0);
    EXPECT_EQ(floorToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(-1e300), std::numeric_limits<int>::min());
}

TEST(NumberedName, WritesTheNumberAfterTheNameAndSurvivesACopy) {
    EXPECT_EQ(NumberedName("dialogChar_", 65).view(), "dialogChar_65");
    EXPECT_EQ(NumberedName("", -7).view(), "-7");
    const NumberedName copied = NumberedName("npc_talk_", 1234567890123L);
    EXPECT_EQ(copied.view(), "npc_talk_1234567890123");
    // Cut short rather than overrun: no picture or text has so long a name.
    const std::string longName(100, 'a');
    // The name gives way and not the number: 43 letters stay and both digits follow.
    EXPECT_EQ(NumberedName(longName, 12).view(), std::string(43, 'a') + "12");
}

TEST(Rect, MeetsOnlyWithSharedArea) {
    const Rect tile{0, 0, 16, 16};
    EXPECT_TRUE(tile.intersects({15.5, 15.5, 4, 4}));
    // Sharing the edge at x 16 is no overlap, and an empty rectangle meets nothing even inside.
    EXPECT_FALSE(tile.intersects({16, 0, 4, 4}));
    EXPECT_FALSE(tile.intersects({8, 8, 0, 0}));
    EXPECT_TRUE(tile.contains({0, 0}));
    EXPECT_FALSE(tile.contains({16, 8}));
}
