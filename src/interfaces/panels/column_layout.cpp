/*
 * Works out a panel's sizes in game pixels from the screen and the number of button columns. The
 * column width is settled first, narrowed until three square buttons and their margins fit the
 * screen's height, because the margins, the total height and the body's box all follow from it.
 */
#include "interfaces/panels/column_layout.hpp"

#include "base/numbers.hpp"
#include "utils.hpp"

namespace {

/// Of the screen's width, by the number of columns.
constexpr double BodyShares[] = {0.9, 0.73, 0.58};
constexpr double ColumnShare = 0.15;
constexpr double MarginPerColumnWidth = 0.2;

int marginFor(int columnWidth) {
    return truncToInt(columnWidth * MarginPerColumnWidth);
}

int heightFor(int columnWidth) {
    // A column 72 wide has margins of 14, and so a height of 216 + 28 = 244.
    return 3 * columnWidth + 2 * marginFor(columnWidth);
}

}  // namespace

ColumnLayout::ColumnLayout(Columns columns) {
    const int count = static_cast<int>(columns);
    const int screenHeight = truncToInt(Utils.SCREEN_HEIGHT * Utils.GFX_INV_SCALE);
    screen_width = truncToInt(Utils.SCREEN_WIDTH * Utils.GFX_INV_SCALE);
    body_width = truncToInt(screen_width * BodyShares[count]);

    column_width = truncToInt(screen_width * ColumnShare);
    // On a very wide screen, three such buttons would not fit one above the other.
    while (heightFor(column_width) > screenHeight) --column_width;
    inner_margin = marginFor(column_width);
    body_height = heightFor(column_width);

    const int columnRoom = column_width + inner_margin;
    // What the body and columns leave is split between both sides: on a screen 480 wide with one
    // column, (480 - 350 - 86) / 2 gives 22.
    outer_x_margin = (screen_width - body_width - count * columnRoom) / 2;
    outer_y_margin = (screenHeight - body_height) / 2;

    const int titleRoom = TitleHeight + inner_margin;
    body = Rect(outer_x_margin + (count > 0 ? columnRoom : 0), outer_y_margin + titleRoom, body_width,
                body_height - titleRoom);
}
