/*
 * Checks the tile grid without starting a level: how pixel sizes become cells, how an area is
 * stamped and how an area is sampled for collision tiles.
 */
#include "levels/level_data.hpp"

#include <gtest/gtest.h>

namespace {

LevelData gridOf(double width, double height) {
    LevelData data;
    data.END_X = width;
    data.END_Y = height;
    data.init();
    return data;
}

// 408 by 392 pixels are 25.5 by 24.5 cells, rounded up to 26 columns and 25 rows. The write to
// column 26 is therefore dropped, while the point (-15, -15) is cut toward zero and still reads
// cell (0, 0).
TEST(LevelData, RoundsItsSizeToCellsAndHasNothingBeyond) {
    LevelData data = gridOf(408, 392);
    data.setTileValueAt(26, 0, TileValue::Solid);

    EXPECT_EQ(data.getTileValueAt(25, 24), TileValue::Empty);
    EXPECT_EQ(data.getTileValueAt({-15, -15}), TileValue::Empty);
    for (auto [column, row] : {std::pair{-1, 0}, {0, -1}, {26, 0}, {0, 25}}) {
        EXPECT_EQ(data.getTileValueAt(column, row), TileValue::Outside) << column << ", " << row;
    }
}

TEST(LevelData, StampsAnAreaOnTheNearestCells) {
    LevelData data = gridOf(128, 128);
    // Position and size are rounded separately: x 1.5 becomes column 2 and width 2.5 becomes 3
    // cells, giving columns 2 to 4. The second area is 7 wide, which rounds to no cells, and
    // stamps nothing.
    data.setTileValueToArea({24, 40, 40, 24}, TileValue::Ice);
    data.setTileValueToArea({0, 0, 7, 64}, TileValue::Ice);

    for (int row = 0; row < data.T_HEIGHT; ++row) {
        for (int column = 0; column < data.T_WIDTH; ++column) {
            const bool stamped = column >= 2 && column <= 4 && row >= 3 && row <= 4;
            EXPECT_EQ(data.getTileValueAt(column, row) == TileValue::Ice, stamped) << column << ", " << row;
        }
    }
}

TEST(LevelData, SpacesItsSamplesByTheirCount) {
    LevelData data = gridOf(256, 64);
    data.setTileValueAt(1, 0, TileValue::Filler);

    // The results fit one sample per 8 pixels of width, spaced by the number of samples. A width
    // of 64 takes 8 samples 8 apart and meets the filler at x 16, and 32 takes 4 samples 4 apart
    // and stops at 12. A width of 128 takes 16 samples 16 apart, so the last falls at x 272,
    // beyond the grid's 256.
    EXPECT_TRUE(data.isAreaContainingCollisionTiles({0, 0, 64, 8}));
    EXPECT_FALSE(data.isAreaContainingCollisionTiles({0, 0, 32, 8})) << "only x 0 to 12 is sampled";
    EXPECT_FALSE(data.isAreaContainingCollisionTiles({16, 0, 7, 8})) << "narrower than a step";
    EXPECT_TRUE(data.isAreaContainingCollisionTiles({32, 0, 128, 8})) << "sampled past its end, out of the grid";
}

}  // namespace
