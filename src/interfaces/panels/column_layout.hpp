#pragma once

#include "base/geometry.hpp"

/// A panel's columns of buttons: none, one on the left, or one on each side.
enum class Columns { None, Left, Both };

/// Where a panel's title, body and columns rest on this screen, in game pixels.
struct ColumnLayout {
    static constexpr int TitleHeight = 26;

    explicit ColumnLayout(Columns columns);

    int screen_width;
    int body_width;
    int column_width;
    int inner_margin;
    /// From the top of the title to the bottom of the body, which is the height of three square buttons.
    int body_height;
    int outer_x_margin;
    int outer_y_margin;
    /// The framed box under the title.
    Rect body;
};
