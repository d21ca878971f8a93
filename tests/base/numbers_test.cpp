#include "base/numbers.hpp"

#include <gtest/gtest.h>

#include "base/geometry.hpp"

TEST(Numbers, TheThreeRoundingsDifferBelowZero) {
    EXPECT_EQ(truncToInt(-2.5), -2);
    EXPECT_EQ(floorToInt(-2.5), -3);
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(-2.6), -3);
    EXPECT_EQ(roundToInt(2.5), 3);
}

TEST(Numbers, WhatNoIntCanHoldIsTamed) {
    EXPECT_EQ(truncToInt(std::nan("")), 0);
    EXPECT_EQ(floorToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(-1e300), std::numeric_limits<int>::min());
}

TEST(Rect, MeetsOnlyWithSharedArea) {
    const Rect tile{0, 0, 16, 16};
    EXPECT_TRUE(tile.intersects({15.5, 15.5, 4, 4}));
    EXPECT_FALSE(tile.intersects({16, 0, 4, 4}));
    EXPECT_FALSE(tile.intersects({8, 8, 0, 0}));
    EXPECT_TRUE(tile.contains({0, 0}));
    EXPECT_FALSE(tile.contains({16, 8}));
}
