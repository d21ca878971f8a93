#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "levels/layout_clip.hpp"

/// A small layout drawn in text, a character for each 16-pixel cell. Its bounds and margins are those of the drawing.
///
///     TestLayout(R"(
///         ..........
///         ..C..s..G.
///         ##########)")
///         .where('s', {"YellowSlimeScript", "slime_0", 8, 8})
///         .add({"GroupScript", "", 64, 0, 48, 48})
///
/// Ground:  `#` solid   `=` one-way   `^` ceiling   `*` ice   `o` small cat's hole   `:` filler   `/` `\` slopes
/// Things:  `C` the cat   `E` the exit door   `G` the goal and `S` the secret exit, both centred on their cell
///
/// Any other character is empty air, and can be given a symbol. As in any level, row 0 holds no walls, and walls
/// within two cells of the sides cannot be climbed.
class TestLayout {
public:
    explicit TestLayout(const char* drawing);
    /// For rows that are worked out.
    TestLayout(std::initializer_list<std::string> rows) : TestLayout(std::vector(rows)) {}
    explicit TestLayout(std::vector<std::string> rows);

    /// Nothing but a floor under the last but one row, with the cat in column 3.
    static TestLayout flat(int columns = 40, int rows = 8);

    /// Places the symbol in every cell that holds `mark`. Its x and y count from the cell's top-left corner.
    TestLayout& where(char mark, const LayoutSymbol& symbol);
    /// Places a symbol in level pixels: {class, name, x, y, width, height}. Add `.a = -1` to mirror it.
    TestLayout& add(LayoutSymbol symbol);

    operator LayoutClip() const { return clip; }

private:
    std::vector<std::string> rows;
    LayoutClip clip;
};
