/*
 * Scans the cells row by row, gathers each unbroken run, and lets a box grow downwards while the
 * next row repeats its run.
 */
#include "assetc/layout/merge_cells.hpp"

#include <algorithm>

#include "levels/tile_value.hpp"

namespace assetc {

std::vector<Rect> mergeCells(int columns, int rows, const std::function<bool(int, int)>& test) {
    std::vector<Rect> boxes;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int first = column;
            while (column < columns && test(column, row)) ++column;
            if (column == first) continue;

            const Rect run{1.0 * first * TileSize, 1.0 * row * TileSize, 1.0 * (column - first) * TileSize, TileSize};
            // Only a run with the same start and width extends a box. Columns 2 to 4 in two rows
            // give one box; if the second row has only 2 and 3, it starts another.
            const auto above = std::ranges::find_if(boxes, [&](const Rect& box) {
                return box.x == run.x && box.width == run.width && box.bottom() == run.y;
            });
            if (above == boxes.end()) {
                boxes.push_back(run);
            } else {
                above->height += TileSize;
            }
        }
    }
    return boxes;
}

}  // namespace assetc
