/*
 * Turns a drawing into a layout clip. The constructor first adds the level's bounds and camera
 * margins, then the ground, then the things, and keeps the rows, so that `where` can still give
 * symbols to other marks later. Both `where` and `add` return the layout itself for chaining.
 */
#include "support/test_layout.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "levels/tile_value.hpp"

namespace {

constexpr std::pair<char, const char*> Ground[] = {
    {'#', "CollisionArea"},      {'=', "CloudArea"},        {'^', "TopCollisionArea"}, {'*', "IceArea"},
    {'o', "SmallCollisionArea"}, {':', "FooCollisionArea"}, {'\\', "CloudSlopeArea1"}, {'/', "CloudSlopeArea2"},
};

std::vector<std::string> rowsOf(const char* drawing) {
    // Reading word by word drops the indent and the line breaks of a raw string, so a row cannot
    // hold a space.
    std::istringstream text(drawing);
    return {std::istream_iterator<std::string>(text), {}};
}

}  // namespace

TestLayout::TestLayout(const char* drawing) : TestLayout(rowsOf(drawing)) {}

TestLayout::TestLayout(std::vector<std::string> drawing) : rows(std::move(drawing)) {
    // The longest row sets the width, so rows may differ in length, but there must be at least
    // one. Ten columns of 16 pixels put the last one at x 144.
    const double lastColumn = TileSize * (std::ranges::max(rows, {}, &std::string::size).size() - 1.0);
    const double lastRow = TileSize * (rows.size() - 1.0);
    add({"LevelStartScript"}).add({"LevelEndScript", "", lastColumn, lastRow});
    add({"CameraLeftMargin"}).add({"CameraRightMargin", "", lastColumn, 0});

    for (const auto& [mark, symbolClass] : Ground) where(mark, {symbolClass, "", 0, 0, TileSize, TileSize});
    where('C', {"HeroScript", "", TileSize / 2, 0});
    where('E', {"ExitScript"});
    where('G', {"CheckeredSpotScript", "", -TileSize, TileSize});
    where('S', {"SecretSpotScript", "", -TileSize, TileSize});
}

TestLayout TestLayout::flat(int columns, int rows) {
    std::vector<std::string> drawing(rows, std::string(columns, '.'));
    // Needs at least 2 rows and 4 columns. With 8 rows, the cat is in row 6 and the floor is row
    // 7.
    drawing[rows - 2][3] = 'C';
    drawing[rows - 1].assign(columns, '#');
    return TestLayout(std::move(drawing));
}

TestLayout& TestLayout::where(char mark, const LayoutSymbol& symbol) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != mark) continue;
            LayoutSymbol& placed = clip.children.emplace_back(symbol);
            // The symbol's own x is an offset within the cell: 8 in column 3 gives 56.
            placed.x += TileSize * static_cast<double>(column);
            placed.y += TileSize * static_cast<double>(row);
        }
    }
    return *this;
}

TestLayout& TestLayout::add(LayoutSymbol symbol) {
    clip.children.push_back(std::move(symbol));
    return *this;
}
